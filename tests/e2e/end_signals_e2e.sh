#!/usr/bin/env bash
# The signals that end a program (SIGTERM at shut-down, SIGHUP, SIGINT) close the window as a player's
# close would, without the exit question: with "Save game on exit" on, the game in progress is
# auto-saved and the settings and the other files are written. A second signal during the close ends
# the program at once; a write past the file size limit is reported, not fatal; a stop request during
# the start-up message ends the program without opening anything after it. Runs under Xvfb.
set -euo pipefail

quillon="$1"
source "$(dirname "$0")/e2e_common.sh"
e2e_fresh_home
data="$XDG_DATA_HOME/Quillon"
conf="$XDG_CONFIG_HOME/Quillon/Quillon.conf"
fail=0

settings() {
  e2e_settings <<'CONF'
[Cards]
Game=108
Save_On_Exit=1
Confirm_On_Exit=1
RunMaximized=0
CONF
}

# wait_gone PID: waits up to ten seconds for the process to end; its exit status in $status.
wait_gone() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    kill -9 "$1"; wait "$1" 2>/dev/null || true; status=none; return 1
  fi
  status=0
  wait "$1" || status=$?
}

# start_game LOG [LIMIT]: starts quillon (under a file size limit of LIMIT KiB), deals Klondike from
# the game selection and clicks the stock, so that a game is in progress.
start_game() {
  # The output goes through a pipe, which no file size limit holds.
  ( ulimit -f "${2:-unlimited}"; exec "$quillon" ) > >(cat > "$1") 2>&1 &
  pid=$!
  if ! e2e_answer_selection Return; then echo "FAIL: the game selection did not open"; kill -9 "$pid"; return 1; fi
  if ! e2e_wait_window "^Quillon  -  " > /dev/null; then echo "FAIL: no game window"; kill -9 "$pid"; return 1; fi
  local sx="" sy=""
  for _ in $(seq 1 50); do
    sleep 0.3
    read -r sx sy < <(import -window root png:- | e2e_stock_position png:-) || true
    [ -n "$sx" ] && break
  done
  if [ -z "$sx" ]; then echo "FAIL: no stock on the table"; kill -9 "$pid"; return 1; fi
  sleep 1  # the deal's own moves (aces going up) are over
  xdotool mousemove "$sx" "$sy" click 1
  sleep 1
}

# 1. Each end signal mid-game: no question, the game auto-saved, the files written, exit status 0.
for sig in TERM HUP INT; do
  rm -rf "$data" && mkdir -p "$data"
  settings
  start_game "$home/$sig.log" || { fail=1; continue; }
  kill -"$sig" "$pid"
  if ! wait_gone "$pid"; then echo "FAIL: SIG$sig did not end quillon"; fail=1; continue; fi
  missing=""
  for f in asg.lpg tolvarstatn.dat tolvarcust.dat goptions.dat sound.dat custgame.dat; do
    [ -s "$data/$f" ] || missing="$missing $f"
  done
  grep -q '^Version=2.4' "$conf" || missing="$missing Quillon.conf"
  if [ "$status" = 0 ] && [ -z "$missing" ]; then
    echo "ok: SIG$sig saved the game in progress and wrote the settings and the data files"
  else
    echo "FAIL: SIG$sig: exit status $status, not written:$missing"; cat "$home/$sig.log"; fail=1
  fi
done

# 2. A second signal before the close is over ends the program at once, by that signal. (Two signals
#    of one kind sent together may arrive as one: a hang-up and a terminate never do.)
rm -rf "$data" && mkdir -p "$data"
settings
if start_game "$home/twice.log"; then
  kill -HUP "$pid"; kill -TERM "$pid"
  if wait_gone "$pid" && { [ "$status" = 129 ] || [ "$status" = 143 ]; }; then
    echo "ok: a second signal ended quillon at once"
  else
    echo "FAIL: a second signal: exit status $status (expected 129 or 143)"; cat "$home/twice.log"; fail=1
  fi
else
  fail=1
fi

# 3. A file size limit too small for the statistics: the close reports what it could not write (on
#    standard error: nobody is asked anything) and the program ends normally.
rm -rf "$data" && mkdir -p "$data"
settings
limit_status=none
if start_game "$home/limit.log" 8; then
  kill -TERM "$pid"
  wait_gone "$pid" || true
  limit_status=$status
fi
if [ "$limit_status" = 0 ] && grep -q "could not be written" "$home/limit.log"; then
  echo "ok: writes past the file size limit were reported and quillon ended normally"
else
  echo "FAIL: under a file size limit: exit status $limit_status"; cat "$home/limit.log"; fail=1
fi

# 4. A stop request or a signal while the start-up message about a damaged file is on screen: the
#    program ends within seconds and opens nothing after the message (no game selection).
for how in STOP TERM; do
  rm -rf "$data" && mkdir -p "$data"
  settings
  head -c 300 /dev/urandom > "$data/custgame.dat"
  "$quillon" > "$home/damaged-$how.log" 2>&1 &
  pid=$!
  if ! e2e_wait_window "^Quillon$" > /dev/null; then
    echo "FAIL: no start-up message"; kill -9 "$pid" 2>/dev/null; cat "$home/damaged-$how.log"; fail=1; continue
  fi
  sleep 0.5
  if [ "$how" = STOP ]; then "$quillon" -STOP; else kill -TERM "$pid"; fi
  if wait_gone "$pid" && [ "$status" = 0 ]; then
    echo "ok: $how during the start-up message ended quillon"
  else
    echo "FAIL: $how during the start-up message: exit status $status"; cat "$home/damaged-$how.log"; fail=1
  fi
  if xdotool search --name "^Select Solitaire$" > /dev/null 2>&1; then
    echo "FAIL: the game selection opened after $how"; fail=1
  fi
done
exit $fail
