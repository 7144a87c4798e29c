#!/usr/bin/env bash
# Start-up as a player sees it: from launching the program to the first picture of its window that is
# not one flat colour, watched from outside through X DAMAGE (bench/first_paint). Quillon and GNOME
# AisleRiot's Klondike (another program, used only as a yardstick) start in turns on the same display,
# each time with a fresh home, and the medians are printed side by side.
# Usage: bench/startup.sh BUILD/quillon [RUNS]   (needs an X display; `make bench` starts Xvfb)
set -euo pipefail
quillon="${1:?path to quillon}"
runs="${2:-9}"
if [ "$runs" -lt 7 ]; then
  echo "startup.sh: at least 7 runs" >&2
  exit 2
fi
observer="$(dirname "$quillon")/bench/first_paint"
if [ ! -x "$observer" ]; then
  echo "startup.sh: $observer is missing (it needs libxdamage-dev)" >&2
  exit 1
fi
sol=/usr/games/sol
if [ ! -x "$sol" ]; then
  echo "startup.sh: installing aisleriot, the yardstick"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends aisleriot > /dev/null
fi

# Runs the command under the observer with a fresh home; prints the milliseconds, or "-" on failure.
observe() {
  local home ms
  home="$(mktemp -d)"
  mkdir -p "$home/config/Quillon" "$home/data" "$home/cache" "$home/run"
  chmod 700 "$home/run"
  printf '[Cards]\nGame=108\nRunMaximized=0\nConfirm_On_Exit=0\n' > "$home/config/Quillon/Quillon.conf"
  ms=$(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
       XDG_RUNTIME_DIR="$home/run" "$observer" 20000 "$@" 2>/dev/null) || ms="-"
  rm -rf "$home"
  echo "$ms"
}

median() {
  grep -v '^-$' | sort -n | awk '{ a[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}

ours=()
theirs=()
for _ in $(seq 1 "$runs"); do
  ours+=("$(observe "$quillon")")
  theirs+=("$(observe "$sol" --variation klondike)")
done
q=$(printf '%s\n' "${ours[@]}" | median)
a=$(printf '%s\n' "${theirs[@]}" | median)
echo "runs: $runs each, launch to the first picture of the window (ms), seen through X DAMAGE"
echo "Quillon:             median $q  [${ours[*]}]"
echo "AisleRiot Klondike:  median $a  [${theirs[*]}]"
awk -v q="$q" -v a="$a" 'BEGIN { if (q != "-" && a != "-" && a > 0) printf "Quillon / AisleRiot: %.2f\n", q / a }'
