#!/usr/bin/env bash
# The solver on many deals, all of them random shuffle numbers drawn from a printed seed (never a
# fixed range, which the solver could have been tuned on):
#  1. FreeCell: N shuffles, every solution replayed through the game by quillon-cli itself and once
#     more through `quillon-cli play` here; total time next to fc-solve -l lg given the same deals,
#     both one process per deal, taken deal by deal in turn; solution lengths side by side; last line
#     "ratio R" (our time over fc-solve's). Beside them, `quillon-cli deal` of the same deals: what a
#     process costs before it searches. Then the same in one process, both solvers linked into
#     bench/fc_solve_bench (libfreecell-solver), every list of ours replayed to a win.
#  2. Klondike (three-card and one-card), Spider, Yukon and Open Yukon, M shuffles each (S for
#     Spider), solved in one process by `quillon-cli solve GAME LIST --jobs J`: the share decided
#     (winnable or proven unwinnable) within the time per deal, the median time, and the most memory
#     one search held (the solver stops at 1 GiB; the resident size of the process is measured too).
#     With LONG set, the deals left unknown are given LONG seconds each: the share decided within LONG.
# Usage: bench/solver.sh <build-dir> [N=1000] [M=1000] [seconds=2] [seed=random] [S=M] [LONG=0] [J=2]
#   (a section whose counts are all 0 is left out; LONG=30 gives the shares within 30 s)
#   <build-dir>: a Release build (quillon-cli). fc-solve comes with freecell-solver-bin
#   (scripts/install-deps --bench).
set -euo pipefail
export LC_ALL=C  # $EPOCHREALTIME with a decimal point
build=${1:-build-rel}
freecells=${2:-1000}
others=${3:-1000}
seconds=${4:-2}
seed=${5:-}
[ -n "$seed" ] || seed=$RANDOM$RANDOM
spiders=${6:-$others}
long=${7:-0}
jobs=${8:-2}
cli=$build/quillon-cli
[ -x "$cli" ] || { echo "solver.sh: $cli is missing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "seed $seed (bench/solver.sh $build $freecells $others $seconds $seed $spiders $long $jobs gives the same deals)"

# COUNT shuffle numbers in 1..4294967295 for GAME, from the seed; each from two 16-bit halves, as
# mawk's int() and %d stop at 2^31 - 1.
shuffles() {
  awk -v s="$seed$1" -v c="$2" 'BEGIN { srand(s); for (i = 0; i < c; ++i) {
      n = int(rand() * 65536) * 65536 + int(rand() * 65536); printf "%.0f\n", n ? n : 1 } }'
}

# ---- FreeCell beside fc-solve -------------------------------------------------------------------------
if [ "$freecells" -gt 0 ]; then
  command -v fc-solve >/dev/null || { echo "solver.sh: fc-solve is missing (scripts/install-deps --bench)" >&2; exit 1; }
  mapfile -t deals < <(shuffles 32 "$freecells")
  for n in "${deals[@]}"; do
    "$cli" deal 32 "$n" | awk '$2 ~ /^D1\[/ { $1 = $2 = $3 = ""; sub(/^ +/, ""); print }' > "$work/board$n"
  done

  # Deal by deal, each program in turn, so that a change in the machine's load falls on both alike.
  : > "$work/times"
  for n in "${deals[@]}"; do
    a=$EPOCHREALTIME
    "$cli" solve 32 "$n" --seconds 60 > "$work/ours$n" 2>> "$work/ours.err" || true
    b=$EPOCHREALTIME
    fc-solve -l lg -p -t -sam "$work/board$n" > "$work/theirs$n" 2>/dev/null || true
    c=$EPOCHREALTIME
    "$cli" deal 32 "$n" > /dev/null
    d=$EPOCHREALTIME
    echo "$a $b $c $d" >> "$work/times"
  done
  read -r ours theirs dealt < <(awk '{ o += $2 - $1; t += $3 - $2; d += $4 - $3 }
                                     END { printf "%.6f %.6f %.6f\n", o, t, d }' "$work/times")

  won=0 replayed=0 ourMoves=0 theirWon=0 theirMoves=0
  for n in "${deals[@]}"; do
    if [ "$(tail -n 1 "$work/ours$n")" = "tick" ]; then
      won=$((won + 1))
      ourMoves=$((ourMoves + $(grep -vc '^tick$' "$work/ours$n")))
      "$cli" play 32 "$n" "$work/ours$n" 2>/dev/null | tail -n 1 | grep -q ' won$' && replayed=$((replayed + 1))
    fi
    if grep -q "This game is solveable" "$work/theirs$n"; then
      theirWon=$((theirWon + 1))
      theirMoves=$((theirMoves + $(grep -c '^Move' "$work/theirs$n")))
    fi
  done
  echo "FreeCell, $freecells random shuffles"
  awk -v t="$ours" -v w="$won" -v r="$replayed" -v m="$ourMoves" \
    'BEGIN { printf "  quillon-cli solve: %.2f s, %d won (%d replayed through play), mean length %.1f moves\n", t, w, r, w ? m / w : 0 }'
  awk -v t="$theirs" -v w="$theirWon" -v m="$theirMoves" \
    'BEGIN { printf "  fc-solve -l lg:    %.2f s, %d solved, mean length %.1f moves\n", t, w, w ? m / w : 0 }'
  awk -v d="$dealt" 'BEGIN { printf "  quillon-cli deal, the same deals (process start and the deal alone): %.2f s\n", d }'
  grep -c '^quillon-cli: unwinnable' "$work/ours.err" | sed 's/^/  proven unwinnable by quillon-cli: /' || true
  freecellRatio=$(echo "scale=3; $ours / $theirs" | bc)
  # The same comparison in one process (no process start on either side), on deals of its own seed.
  if [ -x "$build/bench/fc_solve_bench" ]; then
    "$build/bench/fc_solve_bench" "$freecells" "$seed" | tee "$work/inprocess" | sed 's/^ratio /  in one process: ratio /'
    freecellRatio="$freecellRatio (one process per deal), $(tail -n 1 "$work/inprocess" | cut -d' ' -f2) (in one process)"
  else
    echo "  (no in-process comparison: $build/bench/fc_solve_bench is missing; libfreecell-solver-dev)"
  fi
fi

# ---- Klondike, Spider, Yukon: one process per game --------------------------------------------------
# The numbers on standard input as the list `solve` takes for a batch ("N-N" for a single one, which
# alone would be solved as one deal with its moves).
asList() {
  local list
  list=$(paste -sd, -)
  case "$list" in *,*) echo "$list" ;; *) echo "$list-$list" ;; esac
}
# LABEL GAME COUNT [--custom FILE INDEX]: the batch's summary, and the resident size of the process.
decided() {
  local label=$1 game=$2 count=$3 custom=("${@:4}")
  [ "$count" -gt 0 ] || return 0
  local list
  list=$(shuffles "$game${custom[*]:+c}" "$count" | asList)
  /usr/bin/time -f "%M" -o "$work/rss" "$cli" solve "${custom[@]}" "$game" "$list" --jobs "$jobs" \
    --seconds "$seconds" > "$work/batch" 2> "$work/batch.err" || true
  if ! tail -n 1 "$work/batch" | grep -q '^summary: '; then
    echo "$label: the batch failed: $(head -n 3 "$work/batch.err")"
    return 0
  fi
  # summary: N deals, W winnable, U unwinnable, K unknown, P% decided, median T s, most memory M MiB, ...
  tail -n 1 "$work/batch" | tr -d ',' | awk -v label="$label" -v s="$seconds" -v rss="$(tail -n 1 "$work/rss")" '
    { printf "%s: %s decided within %s s (%d winnable, %d unwinnable, %d unknown of %d), median %s s, search memory at most %.0f MiB, resident at most %.0f MiB\n",
             label, $10, s, $4, $6, $8, $2, $13, $17, rss / 1024 }'
  if [ "$long" != 0 ]; then
    local unknown
    unknown=$(awk '$2 == "unknown" { print $1 }' "$work/batch" | asList)
    if [ "$unknown" = "-" ]; then
      echo "    within $long s: every deal was decided within $seconds s"
      return 0
    fi
    "$cli" solve "${custom[@]}" "$game" "$unknown" --jobs "$jobs" --seconds "$long" > "$work/long" 2>/dev/null || true
    awk -v total="$count" -v long="$long" -v before="$(awk '$2 != "unknown" && !/^summary/' "$work/batch" | wc -l)" '
      /^summary: / { next }
      { if ($2 == "winnable") w++; else if ($2 == "unwinnable") u++; else k++; if ($9 > m) m = $9 }
      END { printf "    within %s s: %.1f%% decided (of the %d left unknown: %d winnable, %d unwinnable, %d still unknown; search memory at most %.0f MiB)\n",
                   long, 100 * (before + w + u) / total, w + u + k, w, u, k, m }' "$work/long"
  fi
}

# A one-card Klondike with the standard redeals, as a custom game of its own.
printf '\x0a\x00\x00\x00\x03\x00\x00\x00\x15\x00\x00\x00' > "$work/custgame.dat"
python3 - "$work/custgame.dat" <<'EOF'
import struct, sys
name = b"Klondike one card"
record = struct.pack("<i", 108) + bytes([len(name)]) + name.ljust(29, b"\0") + bytes(10)
record += struct.pack("<11i", 1, 2, 1, 7, 34, 2, 2, 4, 0, 1, 0) + struct.pack("<i", 0) + bytes(9 + 3)
assert len(record) == 104, len(record)
with open(sys.argv[1], "ab") as f:
    f.write(record + struct.pack("<ii", 31, 99))
EOF

if [ "$others" -gt 0 ] || [ "$spiders" -gt 0 ]; then
  echo "Random shuffles, at most $seconds s and 1 GiB per deal, $jobs deals at a time"
  decided "  Klondike, three cards" 108 "$others"
  decided "  Klondike, one card" 0 "$others" --custom "$work/custgame.dat"
  decided "  Spider (four suits)" 181 "$spiders"
  decided "  Yukon" 221 "$others"
  decided "  Open Yukon" 514 "$others"
fi
if [ "$freecells" -gt 0 ]; then echo "ratio $freecellRatio"; fi
