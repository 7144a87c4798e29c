#!/usr/bin/env bash
# Fails while a text marked for translation in the sources has no finished translation in one of
# the catalogues: each catalogue is brought up to date with the sources in a scratch copy (as
# `update_translations` would), and every unfinished or empty entry is listed.
# Usage: translations_complete.sh <lupdate> <src folder> <catalogue.ts>... -- <lupdate options>...
set -euo pipefail

lupdate="$1"
src="$2"
shift 2
catalogues=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do catalogues+=("$1"); shift; done
shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "${catalogues[@]}"; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent "$@" "$src" -ts "$copy"
  missing=$(awk '
    /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
    /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
    /<translation type="unfinished"/ || /<translation><\/translation>/ || /<translation\/>/ {
      print "  " context ": " source
    }' "$copy")
  total=$(grep -c "<source>" "$copy" || true)
  if [ -n "$missing" ]; then
    echo "FAIL: $(basename "$ts") lacks $(printf '%s\n' "$missing" | wc -l) of $total translations:"
    printf '%s\n' "$missing"
    status=1
  else
    echo "ok: $(basename "$ts") translates all $total texts"
  fi
done
exit $status
