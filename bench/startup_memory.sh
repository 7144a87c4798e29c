#!/usr/bin/env bash
# Resident memory of a fresh start, beside GNOME AisleRiot's Klondike (another program, used only as a
# yardstick): on one 1920 x 1080 Xvfb screen with openbox, each program starts in turn with a new home,
# and its VmRSS is read 5 s later. Prints every run, then the medians and Quillon's share of
# AisleRiot's.
#
# AisleRiot is measured twice a run. The first GTK 3 program on a display probes OpenGL for its visuals
# (here Mesa's software renderer with LLVM, about 54 MiB resident) and leaves the answer on the root
# window (GDK_VISUALS); GTK programs started after it skip the probe. "aisleriot-mib" is AisleRiot as
# the first GTK program on the display (the property removed before it starts), "aisleriot-warm-mib"
# AisleRiot started after it, as on a desktop where other GTK programs already ran. "ratio" is
# Quillon's share of the first, "warm-ratio" of the second:
#   run 1 quillon-mib 52.1 aisleriot-mib 108.4 aisleriot-warm-mib 54.0 ratio 0.481 warm-ratio 0.965
#   quillon-rss-mib 52.1 aisleriot-rss-mib 108.4 aisleriot-warm-rss-mib 54.0 ratio 0.481 warm-ratio 0.965
# Usage: bench/startup_memory.sh BUILD/quillon [RUNS]   (starts its own Xvfb through xvfb-run)
set -euo pipefail
quillon="${1:?path to quillon}"
runs="${2:-5}"
settle="${STARTUP_MEMORY_SECONDS:-5}"
if [ -z "${STARTUP_MEMORY_INNER:-}" ]; then
  sol=/usr/games/sol
  if [ ! -x "$sol" ]; then
    echo "startup_memory: installing aisleriot, the yardstick"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends aisleriot > /dev/null
  fi
  exec env STARTUP_MEMORY_INNER=1 xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$@"
fi
if ! command -v openbox > /dev/null; then
  echo "startup_memory: openbox is missing (apt-get install openbox): without a window manager no window is maximised" >&2
  exit 1
fi
openbox > /dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2> /dev/null || true' EXIT
sleep 1

# Starts the command with a new home, waits, and prints its VmRSS in KiB ("-" when it did not last).
resident_after_start() {
  local home pid kib
  home="$(mktemp -d)"
  mkdir -p "$home/config/Quillon" "$home/data" "$home/cache" "$home/run"
  chmod 700 "$home/run"
  printf '[Cards]\nConfirm_On_Exit=0\n' > "$home/config/Quillon/Quillon.conf"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/run" "$@" > /dev/null 2>&1 &
  pid=$!
  sleep "$settle"
  kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2> /dev/null || true)
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  rm -rf "$home"
  echo "${kib:--}"
}

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

median() {
  sort -n | awk '{ a[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

ours=()
theirs=()
warm=()
for run in $(seq 1 "$runs"); do
  q=$(resident_after_start "$quillon")
  xprop -root -remove GDK_VISUALS 2> /dev/null || true
  s=$(resident_after_start /usr/games/sol --variation klondike)
  w=$(resident_after_start /usr/games/sol --variation klondike)
  if [ "$q" = "-" ] || [ "$s" = "-" ] || [ "$w" = "-" ]; then
    echo "run $run: a program ended before it was measured (quillon $q, aisleriot $s and $w)" >&2
    continue
  fi
  ours+=("$q")
  theirs+=("$s")
  warm+=("$w")
  echo "run $run quillon-mib $(mib "$q") aisleriot-mib $(mib "$s") aisleriot-warm-mib $(mib "$w")" \
    "ratio $(ratio "$q" "$s") warm-ratio $(ratio "$q" "$w")"
done
if [ "${#ours[@]}" -eq 0 ]; then
  echo "startup_memory: no run measured" >&2
  exit 1
fi
q=$(printf '%s\n' "${ours[@]}" | median)
s=$(printf '%s\n' "${theirs[@]}" | median)
w=$(printf '%s\n' "${warm[@]}" | median)
echo "quillon-rss-mib $(mib "$q") aisleriot-rss-mib $(mib "$s") aisleriot-warm-rss-mib $(mib "$w")" \
  "ratio $(ratio "$q" "$s") warm-ratio $(ratio "$q" "$w")"
