#!/usr/bin/env bash
# Starts the real quillon under Xvfb with French chosen in the settings ("LocalizerExt" = "FRA") on a
# German desktop: the desktop's language is not consulted, the game selection greets the player in
# French and the menu bar is French.
#   language_e2e.sh QUILLON [OUTPUT_FOLDER]
set -euo pipefail
quillon="$1"
out="${2:-$(pwd)/e2e-artifacts}"
mkdir -p "$out"
source "$(dirname "$0")/e2e_common.sh"
e2e_fresh_home
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
e2e_settings <<'CONF'
[Cards]
Game=108
RunMaximized=0
Confirm_On_Exit=0
LocalizerExt=FRA
CONF
unset LC_ALL
export LANG=de_DE.UTF-8 LANGUAGE=de QUILLON_PRINT_MENUS=1
log="$out/language-e2e.log"
"$quillon" > "$log" 2>&1 &
pid=$!

if ! select=$(e2e_wait_window "^Choisir une r.+ussite$"); then
  echo "FAIL: no French game selection at start (windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' ';'))"
  exit 1
fi
echo "ok: the game selection is French"
sleep 0.5
import -window root "$out/language-select.png"
xdotool windowfocus --sync "$select" 2>/dev/null || true
xdotool key --window "$select" Return 2>/dev/null || xdotool key Return

menus=""
for _ in $(seq 1 150); do
  menus=$(grep -a "^menus: " "$log" | head -1 || true)
  [ -n "$menus" ] && break
  sleep 0.1
done
import -window root "$out/language-window.png"
"$quillon" -STOP
wait "$pid" || true
pid=""
expected="menus: &Partie|&Jeu|&Affichage|Séquence|&Options|&Aide"
if [ "$menus" != "$expected" ]; then
  echo "FAIL: menu bar '$menus', expected '$expected'"
  exit 1
fi
echo "ok: $menus"
