#!/usr/bin/env bash
# Starts the real quillon under Xvfb, plays with real X mouse and keyboard events, stops it through
# the single-instance channel, and checks what it left in its data and settings folders. The last
# screenshot is kept as an artifact in the output folder.
set -euo pipefail

quillon="$1"
out="${2:-$(pwd)/e2e-artifacts}"
mkdir -p "$out"
source "$(dirname "$0")/e2e_common.sh"
e2e_fresh_home
e2e_settings <<'CONF'
[Cards]
Game=108
RunMaximized=0
Confirm_New_Game=0
CardSize=1
ClickSteps=6
DragSteps=6
CONF

run_session() {
  "$quillon" > "$out/quillon.log" 2>&1 &
  local pid=$!
  # The game selection greets the player; Klondike (the stored game) is chosen: Down then Up
  # returns to it through the list, Enter deals it.
  if ! e2e_wait_window "^Select Solitaire$" > /dev/null; then
    echo "FAIL: the game selection did not open at start"; kill "$pid" 2>/dev/null || true; return 1
  fi
  echo "ok: the game selection opened at start"
  sleep 0.5
  import -window root "$out/select-solitaire.png"
  e2e_answer_selection Down Up Return
  local win=""
  win=$(e2e_wait_window "^Quillon  -  " 100) || true
  if [ -z "$win" ]; then
    echo "FAIL: no game was dealt from the selection"; kill "$pid" 2>/dev/null || true; return 1
  fi
  sleep 1
  title=$(xdotool getwindowname "$win")
  echo "window: $title"
  case "$title" in *Klondike*) ;; *) echo "FAIL: unexpected title '$title'"; return 1 ;; esac

  # F2 deals a new game; the stock is clicked twice (two cards to the waste); a drag from the waste to
  # the middle of the table is either accepted somewhere or slides back; Ctrl+Z undoes.
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key F2
  # The deal is on the table once the stock shows (a loaded machine takes a while).
  local sx="" sy=""
  for _ in $(seq 1 50); do
    sleep 0.2
    import -window root "$out/after-deal.png"
    read -r sx sy < <(e2e_stock_position "$out/after-deal.png") || true
    [ -n "$sx" ] && break
  done
  if [ -z "$sx" ]; then echo "FAIL: no stock on the table after New Game"; kill "$pid" 2>/dev/null || true; return 1; fi
  # Clicks are ignored while cards fly (the deal's aces go up by themselves): wait for a still table.
  local before="" now=""
  for _ in $(seq 1 40); do
    now=$(import -window root rgb:- | md5sum)
    [ "$now" = "$before" ] && break
    before="$now"
    sleep 0.3
  done
  xdotool mousemove "$sx" "$sy" click 1
  sleep 0.4
  xdotool mousemove "$sx" "$sy" click 1
  sleep 0.4
  xdotool mousemove $((sx + 110)) "$sy" mousedown 1 mousemove $((sx + 140)) $((sy + 60)) \
    mousemove $((sx + 200)) $((sy + 200)) mousemove $((sx + 210)) $((sy + 210)) mouseup 1
  sleep 0.6
  xdotool key ctrl+z
  sleep 0.4
  import -window root "$out/screenshot.png"

  # A second start only brings the first to the front and ends at once.
  if ! timeout 10 "$quillon" > /dev/null 2>&1; then echo "FAIL: the second start did not end cleanly"; return 1; fi
  if ! kill -0 "$pid" 2>/dev/null; then echo "FAIL: the first instance went away"; return 1; fi
  echo "ok: a second start ended and the first kept running"

  # Stop it as a second start with -STOP would: the running window closes and saves.
  "$quillon" -STOP
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then echo "FAIL: quillon did not stop"; kill "$pid"; return 1; fi
  wait "$pid" || { echo "FAIL: quillon exited with an error"; cat "$out/quillon.log"; return 1; }
}

fail=0
run_session || fail=1

data="$XDG_DATA_HOME/Quillon"
for f in goptions.dat tolvarcust.dat tolvarstatn.dat tolvarlog.dat; do
  if [ -s "$data/$f" ]; then echo "ok: $f written"; else echo "FAIL: $f missing"; fail=1; fi
done
if grep -q '^Game=108' "$XDG_CONFIG_HOME/Quillon/Quillon.conf"; then echo "ok: settings written"; else
  echo "FAIL: settings not written"; fail=1; fi
# "/CLEAR" resets the settings but keeps the start counter.
if "$quillon" /CLEAR && ! grep -q '^Game=' "$XDG_CONFIG_HOME/Quillon/Quillon.conf" \
   && grep -q '^u=' "$XDG_CONFIG_HOME/Quillon/Quillon.conf"; then
  echo "ok: /CLEAR reset the settings and kept the start counter"
else
  echo "FAIL: /CLEAR"; fail=1
fi
for d in Decks Backgrounds Games; do
  [ -d "$data/$d" ] || { echo "FAIL: data folder $d missing"; fail=1; }
done
echo "screenshot: $out/screenshot.png"
exit $fail
