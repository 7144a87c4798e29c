#!/usr/bin/env bash
# A fresh start on two screens: quillon starts maximised (under a window manager) with the default
# scalable card set, and the cards it deals take a width that fits each screen. The width is measured
# on a screenshot: the run of card pixels across the first tableau pile.
#   card_width_e2e.sh QUILLON [OUTPUT_FOLDER]
# It starts its own Xvfb (xvfb-run) and window manager (openbox) for each screen.
set -euo pipefail
quillon="$1"
out="${2:-$(pwd)/e2e-artifacts}"
mkdir -p "$out"

if [ "${CARD_WIDTH_INNER:-}" = "" ]; then
  fail=0
  widths=()
  for screen in 1024x768 1920x1080; do
    line=$(CARD_WIDTH_INNER="$screen" xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$quillon" "$out") || fail=1
    echo "$line"
    widths+=("$(echo "$line" | awk '/^card-width/ {print $2}')")
  done
  small="${widths[0]:-0}" large="${widths[1]:-0}"
  if [ "$fail" = 0 ] && [ "$small" -ge 16 ] && [ "$large" -gt "$small" ]; then
    echo "ok: the larger screen gives larger cards ($small < $large pixels)"
  else
    echo "FAIL: card widths '$small' and '$large'"; fail=1
  fi
  exit $fail
fi

screen="$CARD_WIDTH_INNER"
source "$(dirname "$0")/e2e_common.sh"
e2e_fresh_home
# A fresh start but for a plain table and the set's own back, so that the cards stand out from the
# table; Klondike, so that the stock is the top-left pile.
e2e_settings <<'CONF'
[Cards]
Game=108
Pattern_Type=0
Fade=0
BoardColor=32768
Back=13
Confirm_On_Exit=0
CONF
openbox > /dev/null 2>&1 &
wm=$!
sleep 1
"$quillon" > "$out/card-width-$screen.log" 2>&1 &
pid=$!
# The game selection greets the player: Enter deals the game it shows.
e2e_answer_selection Return || true
win=$(e2e_wait_window "^Quillon  -  " 100) || true
if [ -z "$win" ]; then echo "FAIL: the window did not appear on $screen"; kill "$pid" 2>/dev/null; exit 1; fi
sleep 3
shot="$out/card-width-$screen.png"
import -window root "$shot"
"$quillon" -STOP
wait "$pid" || true

# The table's green is RGB (0, 128, 0). Down the screen's left quarter: the first row whose left edge
# is table starts the table (below the menu and the toolbar); then come the stock (the top row's
# first pile), a gap of table, and the first tableau pile: a single face-up card, or the outline of
# an empty pile when the deal's first card was an ace that went straight up. Its width is the first
# run of card pixels 12 rows below its top edge; for an outline, from its left line to its right one.
read -r width height < <(/usr/bin/convert "$shot" -crop "$(( ${screen%x*} / 4 ))x$(( ${screen#*x} * 2 / 3 ))+0+0" txt:- |
  awk -F'[ ,:()]+' '
    NR == 1 { next }
    { x = $1; y = $2; r = $3; g = $4; b = $5
      table = (r < 20 && g > 110 && g < 145 && b < 20)
      if (x == 2 && table && tableTop == "") tableTop = y
      if (x > 2 && !table && !(y in start)) start[y] = x
      if (x > 2 && table && (y in start) && !(y in end)) end[y] = x
      if (x > 2 && !table && (y in end) && !(y in after)) after[y] = x
      if (y > last) last = y
    }
    END {
      phase = 0  # 0 table above the stock, 1 the stock, 2 the gap, 3 the tableau
      for (y = tableTop + 1; y <= last && phase < 3; ++y) {
        card = (y in start)
        if (phase == 0 && card) phase = 1
        else if (phase == 1 && !card) phase = 2
        else if (phase == 2 && card) { phase = 3; top = y }
      }
      row = top + 12
      if (phase < 3 || !(row in end)) { print 0, 0; exit }
      width = end[row] - start[row]
      if (width < 8 && (row in after)) width = after[row] - start[row] + 1
      print width, top
    }')
echo "card-width $width on $screen (tableau top at y=$height) $shot"
