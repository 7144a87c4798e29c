#!/usr/bin/env bash
# Resident memory of a fresh start: quillon with a new home on a 1920 x 1080 screen, measured 3 s after
# it was started, with the default scalable card set. Prints "rss-mib N".
# Usage: bench/card_memory.sh BUILD/quillon   (starts its own Xvfb through xvfb-run when there is no display)
set -euo pipefail
quillon="${1:?path to quillon}"
if [ -z "${CARD_MEMORY_INNER:-}" ]; then
  exec env CARD_MEMORY_INNER=1 xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$@"
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Quillon"
chmod 700 "$XDG_RUNTIME_DIR"
# A fresh start is maximised; that takes a window manager (openbox), without one the window keeps
# its normal size and the cards are smaller.
wm=""
if command -v openbox > /dev/null; then
  openbox > /dev/null 2>&1 &
  wm=$!
  sleep 1
  printf '[Cards]\nConfirm_On_Exit=0\n' > "$XDG_CONFIG_HOME/Quillon/Quillon.conf"
else
  echo "card_memory: no openbox, the window is not maximised" >&2
  printf '[Cards]\nRunMaximized=0\nConfirm_On_Exit=0\n' > "$XDG_CONFIG_HOME/Quillon/Quillon.conf"
fi
"$quillon" > /dev/null 2>&1 &
pid=$!
sleep 3
rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2> /dev/null || true
[ -n "$wm" ] && kill "$wm" 2> /dev/null
echo "rss-mib $((rss_kib / 1024))"
