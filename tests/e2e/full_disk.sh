#!/usr/bin/env bash
# A full disk during the close:
#   full_disk.sh tmpfs|file-limit CLOSE_CYCLE_DRIVER QUILLON_CLI PROGRAM_FOLDER
# tmpfs: a real small file system, a tmpfs mounted in a private user and mount namespace (no root
# needed where the system allows such namespaces; skipped otherwise). file-limit: no privileges at all:
# the session runs under a file size limit (RLIMIT_FSIZE with SIGXFSZ ignored), so that every write
# past the limit fails (EFBIG) where a full disk's would (ENOSPC).
# The player's data is copied there and the real window makes a move and closes. Room for the small
# files only: the statistics cannot be written, the player is told so, the old statistics stay whole
# and the game is auto-saved. No room at all: nothing changes on the disk, the player is told about
# every file and that the game could be neither saved nor counted, and the game auto-saved before is
# still there.
set -euo pipefail

mode=$1
driver=$2
cli=$3
program=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" QUILLON_PROGRAM_FOLDER="$program" QT_QPA_PLATFORM=offscreen \
       ASAN_OPTIONS=detect_leaks=0

case $mode in
  tmpfs)
    if ! unshare -rm true 2> /dev/null; then
      echo "full_disk: this user cannot mount a small file system; skipped"
      exit 77
    fi
    ;;
  file-limit) ;;
  *)
    echo "full_disk: unknown mode $mode" >&2
    exit 2
    ;;
esac

fail() {
  echo "full_disk: $*" >&2
  exit 1
}

data=Quillon
stats="$data/tolvarstatn.dat"

# A first session on the ordinary disk: every data file exists, with a game auto-saved.
XDG_DATA_HOME="$work/data" "$driver" 2 > /dev/null
cp -a "$work/data" "$work/before"

# One session with ROOM (some: for the small files only; none) in the data folder; its messages and its
# data afterwards in OUT.
session() {
  local room=$1 out=$2
  mkdir -p "$out"
  if [ "$mode" = tmpfs ]; then
    local free=0
    [ "$room" = some ] && free=48
    mkdir -p "$work/small"
    unshare -rm bash -c '
      set -e
      small=$1 before=$2 out=$3 free=$4 driver=$5
      mount -t tmpfs -o size=2m quillon-small "$small"
      cp -a "$before" "$small/data"
      dd if=/dev/zero of="$small/filler" bs=4k 2> /dev/null || true
      [ "$free" -gt 0 ] && truncate -s "-${free}k" "$small/filler"
      XDG_DATA_HOME="$small/data" "$driver" 1 --go-on --answer "&Quit Anyway" > "$out/output"
      cp -a "$small/data" "$out/data"
    ' session "$work/small" "$work/before" "$out" "$free" "$driver"
  else
    # Files up to LIMIT KiB: the statistics (the one large file) do not fit.
    local limit=0
    [ "$room" = some ] && limit=$(( $(stat -c %s "$work/before/$stats") / 1024 - 1 ))
    cp -a "$work/before" "$out/data"
    # The output goes through a pipe, which no file size limit holds.
    ( ulimit -f "$limit"
      trap '' XFSZ
      XDG_DATA_HOME="$out/data" exec "$driver" 1 --go-on --answer "&Quit Anyway" ) | cat > "$out/output"
  fi
}


# Room for the small files, not for the statistics.
session some "$work/some"
grep -q "^message: These files could not be written (the disk may be full):.*tolvarstatn.dat" "$work/some/output" \
  || fail "no message naming the statistics: $(cat "$work/some/output")"
# The game went on is the one restored from the auto-save, which writes no provisional loss at its first
# move (its auto-save stands for it until it is counted): the close's question is the only message.
[ "$(grep -c '^message:' "$work/some/output")" -eq 1 ] || fail "messages other than the close's: $(cat "$work/some/output")"
grep -q "asg.lpg" "$work/some/output" && fail "the auto-save was reported, though it had room"
cmp "$work/before/$stats" "$work/some/data/$stats" || fail "the statistics changed"
ls "$work/some/data/$data"/*.tmp 2> /dev/null && fail "temporary files left behind"
"$cli" open "$work/some/data/$data/asg.lpg" > /dev/null || fail "the game was not auto-saved"
cmp -s "$work/before/$data/asg.lpg" "$work/some/data/$data/asg.lpg" && fail "the auto-save holds the old game"

# No room at all.
session none "$work/none"
grep -q "^message: These files could not be written.*tolvarstatn.dat.*asg.lpg (the game in progress could be neither saved nor counted)" \
  "$work/none/output" || fail "no message naming the statistics and the lost auto-save: $(cat "$work/none/output")"
diff -r "$work/before/$data" "$work/none/data/$data" || fail "files changed on a full disk"
"$cli" open "$work/none/data/$data/asg.lpg" > /dev/null || fail "the game auto-saved before is gone"
echo "full_disk ($mode): a full disk loses nothing and is reported"
