#!/usr/bin/env bash
# Start-up to the first painted table: runs the real quillon under Xvfb several times with a fresh
# data folder each time and prints the median, as measured inside the process (from main() to the
# first paint that shows cards) and from outside (launch to exit right after that paint).
set -euo pipefail
quillon="${1:?path to quillon}"
runs="${2:-7}"

one_run() {
  local home
  home="$(mktemp -d)"
  mkdir -p "$home/config/Quillon" "$home/run"
  chmod 700 "$home/run"
  printf '[Cards]\nGame=108\nRunMaximized=0\nConfirm_On_Exit=0\n' > "$home/config/Quillon/Quillon.conf"
  local t0 t1 out
  t0=$(date +%s%N)
  out=$(XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
        QUILLON_EXIT_AFTER_FIRST_PAINT=1 "$quillon" 2>/dev/null | grep first-paint-ms || true)
  t1=$(date +%s%N)
  rm -rf "$home"
  echo "${out#first-paint-ms } $(( (t1 - t0) / 1000000 ))"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

inner=()
outer=()
for _ in $(seq 1 "$runs"); do
  read -r i o < <(one_run)
  inner+=("$i")
  outer+=("$o")
done
echo "runs: $runs"
echo "first painted table, inside the process (ms): median $(printf '%s\n' "${inner[@]}" | median)  [${inner[*]}]"
echo "launch to exit after the first paint (ms):    median $(printf '%s\n' "${outer[@]}" | median)  [${outer[*]}]"
