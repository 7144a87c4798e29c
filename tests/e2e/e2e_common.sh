# Sourced by the end-to-end scripts: a fresh home for quillon's runs, and the X helpers they share.

# A temporary home, removed at exit (with the window manager in $wm, if one was started), holding the
# XDG folders quillon reads and writes; LeakSanitizer's suppressions for the sanitised builds. The
# scripts look for English window titles: the settings choose English and the desktop's language is
# set aside, so that neither a language file beside the program nor a French desktop changes them.
e2e_fresh_home() {
  export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  home="$(mktemp -d)"
  wm=""
  trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$home"' EXIT
  export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Quillon" "$XDG_DATA_HOME/Quillon"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset LANGUAGE LC_MESSAGES
  export LC_ALL=C.UTF-8 LANG=C.UTF-8
  e2e_settings < /dev/null
}

# The settings file, from standard input; English unless it names a language ("LocalizerExt").
e2e_settings() {
  local conf="$XDG_CONFIG_HOME/Quillon/Quillon.conf"
  cat > "$conf"
  grep -q '^LocalizerExt=' "$conf" && return 0
  if grep -q '^\[Cards\]$' "$conf"; then
    sed -i 's/^\[Cards\]$/[Cards]\nLocalizerExt=EXE/' "$conf"
  else
    printf '[Cards]\nLocalizerExt=EXE\n' >> "$conf"
  fi
}

# e2e_wait_window PATTERN [TENTHS]: prints the first window whose name matches PATTERN, waiting up to
# TENTHS tenths of a second (default 150); fails when none appears.
e2e_wait_window() {
  local id=""
  for _ in $(seq 1 "${2:-150}"); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# e2e_answer_selection KEY...: the game selection greets the player at start; give it the focus and
# type KEY... into it (Return deals the game it shows). Fails when the selection does not open.
e2e_answer_selection() {
  local select
  select=$(e2e_wait_window "^Select Solitaire$") || return 1
  sleep 0.5
  xdotool windowactivate --sync "$select" 2>/dev/null || xdotool windowfocus --sync "$select" 2>/dev/null || true
  xdotool key "$@"
}

# The stock is the top-left pile: the first card-coloured (white or back-blue) pixel column left of
# the table's green, found on a screenshot row 60 pixels below the toolbar; nothing while the table
# is empty.
e2e_stock_position() {
  local png="$1"
  # Crop a band of the table and look for the first non-green pixel from the left.
  /usr/bin/convert "$png" -crop 1000x1+0+140 txt:- | awk -F'[ ,:()]+' '
    NR > 1 && !found {
      r = $3; g = $4; b = $5;
      # The felt is green with some grain; cards (white faces, red backs, grey edges) are not.
      if (!(g > r + 40 && g > b + 20)) { print $1 + 30, 140; found = 1 }
    }'
}
