#!/usr/bin/env bash
# Starts the real quillon under Xvfb on a French desktop (LANG=fr_FR.UTF-8, no language chosen in the
# settings): the game selection greets the player in French and the menu bar is French.
#   language_e2e.sh QUILLON [OUTPUT_FOLDER]
set -euo pipefail
quillon="$1"
out="${2:-$(pwd)/e2e-artifacts}"
mkdir -p "$out"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
home="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Quillon"
chmod 700 "$XDG_RUNTIME_DIR"
cat > "$XDG_CONFIG_HOME/Quillon/Quillon.conf" <<'CONF'
[Cards]
Game=108
RunMaximized=0
Confirm_On_Exit=0
CONF
unset LC_ALL LANGUAGE LC_MESSAGES
export LANG=fr_FR.UTF-8 QUILLON_PRINT_MENUS=1
log="$out/language-e2e.log"
"$quillon" > "$log" 2>&1 &
pid=$!

select=""
for _ in $(seq 1 150); do
  select=$(xdotool search --name "^Choisir une r.+ussite$" 2>/dev/null | head -1 || true)
  [ -n "$select" ] && break
  sleep 0.1
done
if [ -z "$select" ]; then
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
