#!/usr/bin/env bash
# Starts the real quillon under Xvfb with French chosen in the settings ("LocalizerExt" = "FRA") on a
# German desktop: the desktop's language is not consulted, the game selection greets the player in
# French and the menu bar is French. Then, still in French, a saved deal is opened and a move is
# played with the keyboard alone: the card search finds the two of diamonds, Space picks it up, a
# second search finds the three of clubs, Space drops it there; the game saved at the close shows it.
#   language_e2e.sh QUILLON QUILLON_CLI [OUTPUT_FOLDER]
set -euo pipefail
quillon="$1"
cli="$2"
out="${3:-$(pwd)/e2e-artifacts}"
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
Save_On_Exit=1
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

# Klondike shuffle 5: the two of diamonds tops the fifth pile (deck 12), the three of clubs the third
# (deck 10).
echo -n | "$cli" play 108 5 - --save "$home/five.tolvar" > /dev/null
"$quillon" "$home/five.tolvar" > "$out/language-e2e-keys.log" 2>&1 &
pid=$!
if ! win=$(e2e_wait_window "^Quillon  -  Klondike \\[#5\\]$"); then
  echo "FAIL: the saved deal did not open"
  exit 1
fi
# A start that opens a saved game goes straight to it: no game selection comes up over it.
if select=$(e2e_wait_window "^Choisir une r.+ussite$" 20); then
  echo "FAIL: the game selection came up over the saved game"
  exit 1
fi
echo "ok: the saved game opened without the game selection"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key ctrl+v 2 d space ctrl+v 3 c space
# The card flies in a moment; the close then saves the game with the move.
sleep 2
import -window root "$out/language-keys.png"
"$quillon" -STOP
wait "$pid" || true
pid=""
saved="$XDG_DATA_HOME/Quillon/asg.lpg"
if [ ! -s "$saved" ]; then
  echo "FAIL: no game was saved at the close, so no move was played"
  exit 1
fi
table=$("$cli" open "$saved")
if ! grep -q "^10 D1\[3\] 4: .* 3C 2D$" <<< "$table" || ! grep -q "^12 D1\[5\] 4: .* 7S$" <<< "$table"; then
  echo "FAIL: the two of diamonds is not on the three of clubs:"
  echo "$table"
  exit 1
fi
echo "ok: a move played with the keyboard card search"
