#!/usr/bin/env bash
# Time to decode and rescale the 54 faces of a scalable card set (about 500 x 726 JPEGs) to 110
# pixels wide with the high-quality resampler, next to libvips' vips_thumbnail on the same files,
# both measured in this run (fastest of several rounds, each in one process).
# Usage: bench/rescale.sh <build-dir>   (a Release build with -DQUILLON_BENCH=ON)
set -euo pipefail
build=${1:-build-bench}
ours=$build/bench/rescale_faces
theirs=$build/bench/vips_thumbnails
for tool in "$ours" "$theirs"; do
  [ -x "$tool" ] || { echo "rescale.sh: $tool is missing (libvips-dev installed? QUILLON_BENCH=ON?)" >&2; exit 1; }
done
faces=$(mktemp -d)
trap 'rm -rf "$faces"' EXIT
made=$("$ours" make-faces "$faces")
files=("$faces"/face*.jpg)
rounds=15
quillon_ms=$("$ours" 110 $rounds "${files[@]}" 2>/dev/null)
vips_ms=$("$theirs" 110 $rounds "${files[@]}" 2>/dev/null)
echo "faces: $made (JPEG), target width 110, best of $rounds rounds"
echo "quillon (decode at DCT scale + area resampler r=2.7): $quillon_ms ms"
echo "libvips $(pkg-config --modversion vips 2>/dev/null || echo '?') (vips_thumbnail): $vips_ms ms"
awk -v a="$quillon_ms" -v b="$vips_ms" 'BEGIN { printf "ratio %.2f\n", a / b }'
