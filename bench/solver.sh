#!/usr/bin/env bash
# The solver on many deals, in one run:
#  1. FreeCell shuffles 1..N (our own deals), every solution replayed through the game by quillon-cli
#     itself and once more through `quillon-cli play` here; total time next to fc-solve -l lg given the
#     same deals, both one process per deal; solution lengths side by side; last line "ratio R"
#     (our time over fc-solve's), the two taken deal by deal in turn. Beside them, `quillon-cli deal`
#     of the same deals: what a process costs before it searches.
#  2. Klondike (three-card and one-card), Spider and Yukon, shuffles 1..M: the share decided (winnable
#     or proven unwinnable) within the time per deal, the median time, and the most memory one search
#     held (the solver stops at 1 GiB; the resident size of the process is measured too).
#  3. Random shuffles (R FreeCell, K Klondike, from a printed seed): every move list solve returns wins
#     through `quillon-cli play`.
# Usage: bench/solver.sh <build-dir> [N=1000] [M=1000] [seconds=2] [R=100] [K=50] [seed=random] [S=M]
#   (S: the Spider deals of section 2, most of which run to the time limit)
#   (a section whose counts are all 0 is left out)
#   <build-dir>: a Release build (quillon-cli). fc-solve comes with freecell-solver-bin
#   (scripts/install-deps --bench).
set -euo pipefail
export LC_ALL=C  # $EPOCHREALTIME with a decimal point
build=${1:-build-rel}
freecells=${2:-1000}
others=${3:-1000}
seconds=${4:-2}
randomFreecells=${5:-100}
randomKlondikes=${6:-50}
seed=${7:-$RANDOM}
spiders=${8:-$others}
cli=$build/quillon-cli
[ -x "$cli" ] || { echo "solver.sh: $cli is missing" >&2; exit 1; }
command -v fc-solve >/dev/null || { echo "solver.sh: fc-solve is missing (scripts/install-deps --bench)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- FreeCell beside fc-solve -------------------------------------------------------------------------
for n in $(seq 1 "$freecells"); do
  "$cli" deal 32 "$n" | awk '$2 ~ /^D1\[/ { $1 = $2 = $3 = ""; sub(/^ +/, ""); print }' > "$work/board$n"
done

# Deal by deal, each program in turn, so that a change in the machine's load falls on both alike.
: > "$work/times"
for n in $(seq 1 "$freecells"); do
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
for n in $(seq 1 "$freecells"); do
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
echo "FreeCell shuffles 1..$freecells (our deals)"
awk -v t="$ours" -v w="$won" -v r="$replayed" -v m="$ourMoves" \
  'BEGIN { printf "  quillon-cli solve: %.2f s, %d won (%d replayed through play), mean length %.1f moves\n", t, w, r, w ? m / w : 0 }'
awk -v t="$theirs" -v w="$theirWon" -v m="$theirMoves" \
  'BEGIN { printf "  fc-solve -l lg:    %.2f s, %d solved, mean length %.1f moves\n", t, w, w ? m / w : 0 }'
awk -v d="$dealt" 'BEGIN { printf "  quillon-cli deal, the same deals (process start and the deal alone): %.2f s\n", d }'
grep -c '^quillon-cli: unwinnable' "$work/ours.err" | sed 's/^/  proven unwinnable by quillon-cli: /' || true
freecellRatio=$(echo "scale=3; $ours / $theirs" | bc)

# ---- Klondike, Spider, Yukon ------------------------------------------------------------------------
# Each deal: verdict, seconds, search memory (MiB) from the statistics line, and the process's
# largest resident size (KiB) from /usr/bin/time.
decided() {
  local count=$1 game=$2 label=$3 custom=("${@:4}")
  : > "$work/stats"
  for n in $(seq 1 "$count"); do
    /usr/bin/time -f "rss %M" -o "$work/rss" "$cli" solve "${custom[@]}" "$game" "$n" --seconds "$seconds" \
      > /dev/null 2> "$work/err" || true
    local line
    line=$(grep '^quillon-cli: ' "$work/err" | tail -n 1)
    echo "$line $(cat "$work/rss")" >> "$work/stats"
  done
  local median
  median=$(awk '{ for (i = 1; i <= NF; ++i) if ($i == "time") print $(i + 1) }' "$work/stats" | sort -g |
           awk '{ t[NR] = $1 } END { print NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }')
  awk -v label="$label" -v total="$count" -v med="$median" '
    { verdict = $2; sub(/;$/, "", verdict)
      for (i = 1; i <= NF; ++i) { if ($i == "memory") m = $(i + 1); if ($i == "rss") r = $(i + 1) }
      if (m > maxm) maxm = m; if (r > maxr) maxr = r
      if (verdict == "winnable") w++; else if (verdict == "unwinnable") u++ }
    END { printf "%s: %.1f%% decided (%d winnable, %d unwinnable, %d unknown), median %.3f s, search memory at most %.0f MiB, resident at most %.0f MiB\n",
                 label, 100 * (w + u) / total, w, u, total - w - u, med, maxm, maxr / 1024 }' "$work/stats"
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

if [ "$others" -gt 0 ]; then
  echo "At most $seconds s and 1 GiB per deal"
  decided "$others" 108 "  Klondike, three cards, shuffles 1..$others"
  decided "$others" 0 "  Klondike, one card, shuffles 1..$others" --custom "$work/custgame.dat"
  if [ "$spiders" -gt 0 ]; then decided "$spiders" 181 "  Spider (four suits), shuffles 1..$spiders"; fi
  decided "$others" 221 "  Yukon, shuffles 1..$others"
fi

# ---- Random shuffles through play ----------------------------------------------------------------------
randomDeals() {
  local game=$1 count=$2 label=$3 returned=0 won=0 refused=""
  for n in $(awk -v s="$seed$game" -v c="$count" 'BEGIN { srand(s); for (i = 0; i < c; ++i) printf "%d\n", rand() * 4294967295 }'); do
    "$cli" solve "$game" "$n" --seconds "$seconds" > "$work/random" 2>/dev/null || true
    [ "$(tail -n 1 "$work/random")" = "tick" ] || continue
    returned=$((returned + 1))
    if "$cli" play "$game" "$n" "$work/random" 2>/dev/null | tail -n 1 | grep -q ' won$'; then
      won=$((won + 1))
    else
      refused="$refused $n"
    fi
  done
  echo "$label: $count random shuffles, $returned move lists returned, $won of them won through play${refused:+ (not won:$refused)}"
}
if [ "$randomFreecells" -gt 0 ] || [ "$randomKlondikes" -gt 0 ]; then
  echo "Random shuffles (seed $seed), at most $seconds s each"
  randomDeals 32 "$randomFreecells" "  FreeCell"
  randomDeals 108 "$randomKlondikes" "  Klondike, three cards"
fi
echo "ratio $freecellRatio"
