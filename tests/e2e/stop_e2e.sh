#!/usr/bin/env bash
# "-STOP" with the default settings: it closes a running instance past the exit question (the close
# sequence runs and records the game in progress), and it ends one that is still showing a start-up
# message, without writing anything. Runs under Xvfb.
set -euo pipefail

quillon="$1"
source "$(dirname "$0")/e2e_common.sh"
e2e_fresh_home
data="$XDG_DATA_HOME/Quillon"
fail=0

stop_and_wait() {  # pid; the exit status of the stopped instance
  "$quillon" -STOP
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "FAIL: quillon did not stop"; kill -9 "$1"; return 1
  fi
  wait "$1"
}

# 1. A running game, default settings: no question, the close sequence runs.
"$quillon" > "$home/run1.log" 2>&1 &
pid=$!
# The game selection greets the player: Enter deals the game it shows.
if ! e2e_answer_selection Return; then echo "FAIL: the game selection did not open"; kill -9 "$pid"; exit 1; fi
if ! win=$(e2e_wait_window "^Quillon  -  "); then echo "FAIL: the window did not appear"; kill -9 "$pid"; exit 1; fi
sleep 1
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key F2
sleep 0.5
if stop_and_wait "$pid"; then echo "ok: -STOP closed the window with the exit question on"; else
  echo "FAIL: the stopped instance exited with an error"; cat "$home/run1.log"; fail=1; fi
if [ -s "$data/tolvarstatn.dat" ] && grep -q '^Version=2.4' "$XDG_CONFIG_HOME/Quillon/Quillon.conf"; then
  echo "ok: the close sequence wrote the statistics and the settings"
else
  echo "FAIL: the close sequence did not run"; fail=1
fi

# 2. A start-up message on screen (a statistics file of another program): -STOP ends the program and
#    nothing is written over that file.
printf '\003v99 not statistics' > "$data/tolvarstatn.dat"
before=$(md5sum < "$data/tolvarstatn.dat")
"$quillon" > "$home/run2.log" 2>&1 &
pid=$!
if ! e2e_wait_window "^Quillon$" > /dev/null; then echo "FAIL: no start-up message"; kill -9 "$pid"; exit 1; fi
sleep 0.5
if stop_and_wait "$pid"; then echo "ok: -STOP ended the program past its start-up message"; else
  echo "FAIL: the program stopped during start-up exited with an error"; cat "$home/run2.log"; fail=1; fi
if [ "$(md5sum < "$data/tolvarstatn.dat")" = "$before" ]; then echo "ok: nothing was written"; else
  echo "FAIL: the statistics file was rewritten"; fail=1; fi
exit $fail
