#!/bin/sh
# The program itself in real windows, on an X server of its own, bare or with a window manager
# that draws frames: text in through the clipboard, 実行, text out through the clipboard; the
# failure box and the About window seen by their titles and outer frames; the marks read as a
# screen reader reads them, over AT-SPI; the main window maximised; 1,000,000 characters pasted
# and converted, and a keystroke after them (their times are printed, to read: the benchmark
# ui_conv_bench keeps the figures); the main window's minimum size; the end from the menu and from
# the close box, both with exit code 0. Saves pictures of the windows, frames included, as
# PICTURES-main.png, PICTURES-failure.png, PICTURES-marked.png, PICTURES-about.png,
# PICTURES-maximised.png and PICTURES-million.png.
#   window_test.sh PROGRAM CLOSE-REQUEST PICTURES [WINDOW-MANAGER]
set -eu
# A session bus of its own, for the screen readers' bus that it starts.
if [ -z "${SORANAGI_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || {
    echo "FAIL: dbus-run-session is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  }
  SORANAGI_SESSION_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi
program=$1
close_request=$2
pictures=$3
window_manager=${4:-}

. "$(dirname "$0")/script_support.sh"
for tool in Xvfb xdotool xclip xprop xwininfo import $window_manager; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done

# No locale variables at all, as on a fresh machine: the titles must be right under any locale.
for variable in $(env | sed -n 's/^\(LANG\|LANGUAGE\|LC_[A-Z_]*\)=.*/\1/p'); do
  unset "$variable"
done

# Xvfb picks a free display number itself and writes it once it takes connections. It must not
# reset when the program's first run ends, or the second could not connect while it does.
Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
started="$!"
eventually test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(cat "$work/display")"
XDG_RUNTIME_DIR="$work/runtime"
export DISPLAY XDG_RUNTIME_DIR
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
if [ -n "$window_manager" ]; then
  "$window_manager" >"$work/window-manager.log" 2>&1 &
  started="$started $!"
  # It announces itself on the root window once it manages windows.
  eventually sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "$window_manager did not start: $(cat "$work/window-manager.log")"
fi

visible() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
is_visible() { [ -n "$(visible "$1")" ]; }
is_gone() { ! is_visible "$1"; }

# The outer frame "left top width height": the client area and the window manager's frame around
# it, if any (left, right, top, bottom). xwininfo, as xdotool counts a frame's offset twice.
outer_frame() {
  set -- $(xwininfo -id "$1" | sed -n 's/.*\(Absolute upper-left [XY]\|Width\|Height\): *//p') \
    $(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
  [ $# -eq 8 ] || set -- "$1" "$2" "$3" "$4" 0 0 0 0
  echo "$(($1 - $5)) $(($2 - $7)) $(($3 + $5 + $6)) $(($4 + $7 + $8))"
}

frame_is() { [ "$(outer_frame "$1")" = "$2" ]; }

# The exact title, with nothing appended, and the outer frame, which a window manager settles
# shortly after the window appears. (The window was found by its legacy title, WM_NAME.)
check_window() {
  window=$1 title=$2 frame=$3
  [ "$(xdotool getwindowname "$window")" = "$title" ] ||
    fail "the window's title is '$(xdotool getwindowname "$window")', not '$title'"
  eventually frame_is "$window" "$frame" ||
    fail "$title: the outer frame is $(outer_frame "$window"), not $frame"
}

start_program() {
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>>"$work/program.log" &
  program_pid=$!
  started="$started $program_pid"
  eventually is_visible 'ソラナギ？' || fail "the main window did not open: $(cat "$work/program.log")"
  main=$(visible 'ソラナギ？')
}

# Waits for the program to end and checks that its exit code is 0. Two minutes at most: after
# 1,000,000 characters the sanitizer build takes its time to free them and check for leaks.
check_exit() {
  since=$(date +%s)
  while kill -0 "$program_pid" 2>/dev/null; do
    [ $(($(date +%s) - since)) -lt 120 ] || fail "the program did not end after $1"
    sleep 0.1
  done
  code=0
  wait "$program_pid" || code=$?
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code after $1"
}

clipboard() { xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }

# Puts the text on the clipboard; xclip serves it until the program takes the clipboard over.
copy_to_clipboard() {
  printf %s "$1" | xclip -i -selection clipboard -t UTF8_STRING -quiet >/dev/null 2>&1 &
  started="$started $!"
  eventually clipboard_is "$1" || fail "xclip did not take the clipboard"
}

# A picture of a window with its frame, as the user sees it.
picture() {
  sleep 0.3
  set -- $(outer_frame "$1") "$2"
  import -window root -crop "$3x$4+$1+$2" +repage "$pictures-$5.png"
}

# Clicks at a place in the main window, in the window's own coordinates.
click() {
  xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" "$1" "$2" click 1
}
# Places inside the controls, the menu bar's height included.
input_box="300 100"
output_box="300 220"
execute_button="80 242"

paste_input() {
  copy_to_clipboard "$1"
  click $input_box
  xdotool key ctrl+a ctrl+v
}
check_output() {
  click $output_box
  xdotool key ctrl+a ctrl+c
  eventually clipboard_is "$1" || fail "the output box shows '$(clipboard)', not '$1'"
}

start_program
check_window "$main" 'ソラナギ？' '363 250 466 309'

# The "二銭銅貨" cipher and encryption, the choices at start.
paste_input 'キャンプ。'
click $execute_button
check_output '弥、南仏、阿陀仏、仏、南阿弥仏、無陀仏、'
xdotool key ctrl+End
picture "$main" main

# The "算盤が恋を語る話" cipher: Tab from the output box reaches the cipher kinds, Down picks the
# second. が cannot be encrypted, so the failure box opens, over the output of the rest.
click $output_box
xdotool key Tab Down
paste_input 'がっこう'
click $execute_button
eventually is_visible '変換できない文字が含まれています' || fail "the failure box did not open"
box=$(visible '変換できない文字が含まれています')
[ "$(xdotool getwindowname "$box")" = '変換できない文字が含まれています' ] ||
  fail "the failure box's title is '$(xdotool getwindowname "$box")'"
picture "$box" failure
xdotool windowfocus --sync "$box"
xdotool key Return
eventually is_gone '変換できない文字が含まれています' || fail "Enter did not close the failure box"
check_output '432513'
picture "$main" marked  # が, which could not be converted, is underlined in the input box

# A screen reader finds the mark as text attributes of the input box: が is a misspelling,
# っこう carries nothing.
attributes() {
  /usr/bin/python3 -W ignore "$(dirname "$0")/text_attributes.py" soranagi 入力 "$@" 2>>"$work/atspi.log"
}
# The bus answers a question now and then with nothing while the registry settles: asked again.
marked() { attributes 0 | grep -q '^0 0 1 .*invalid=spelling'; }
unmarked() { [ "$(attributes 1)" = "1 1 4" ]; }
eventually marked ||
  fail "が is not a marked stretch for screen readers: '$(attributes 0)' $(cat "$work/atspi.log")"
eventually unmarked ||
  fail "っこう carries attributes: '$(attributes 1)' $(cat "$work/atspi.log")"
echo "a screen reader reads at が: $*"

# Alt+H, A opens the About window, centred on the main window; Escape closes it, and so does
# Enter, which presses OK.
xdotool windowfocus --sync "$main"
xdotool key alt+h a
eventually is_visible 'バージョン情報' || fail "the About window did not open"
about=$(visible 'バージョン情報')
check_window "$about" 'バージョン情報' '436 283 320 243'
picture "$about" about
xdotool windowfocus --sync "$about"
xdotool key Escape
eventually is_gone 'バージョン情報' || fail "Escape did not close the About window"
xdotool windowfocus --sync "$main"
xdotool key alt+h a
eventually is_visible 'バージョン情報' || fail "the About window did not open again"
xdotool windowfocus --sync "$(visible 'バージョン情報')"
xdotool key Return
eventually is_gone 'バージョン情報' || fail "Enter did not close the About window"

# Maximised (by a double click on the title bar, or where nothing frames the window, sized to the
# screen), the boxes take the room.
toggle_maximised() {
  set -- $(outer_frame "$main")
  xdotool mousemove $(($1 + $3 / 2)) $(($2 + 6)) click --repeat 2 --delay 100 1
}
if [ -n "$window_manager" ]; then toggle_maximised; else xdotool windowsize "$main" 1280 800; fi
wide() { set -- $(outer_frame "$main"); [ "$3" -ge 1200 ]; }
eventually wide || fail "the main window did not maximise: $(outer_frame "$main")"
picture "$main" maximised

# 1,000,000 characters with 273 k pieces that the abacus cipher cannot convert, pasted: the times
# from the press of 実行 to the failure box, which follows the painted output and marks, and from
# a keystroke after it to the next window it opens.
million=$(awk 'BEGIN { s = "今日はがっこうへ行く。"; while (length(s) < 1000000) s = s s; print substr(s, 1, 1000000) }')
paste_input "$million"
now_ms() { date +%s%3N; }
# Waits for a window for two minutes at most: the sanitizer build lays the text out slowly.
wait_for_window() {
  since=$(now_ms)
  until is_visible "$1"; do
    [ $(($(now_ms) - since)) -lt 120000 ] || fail "$2"
    sleep 0.05
  done
}
pressed=$(now_ms)
click $execute_button
wait_for_window '変換できない文字が含まれています' "no failure box after 1,000,000 characters"
boxed=$(now_ms)
xdotool windowfocus --sync "$(visible '変換できない文字が含まれています')"
xdotool key Return
eventually is_gone '変換できない文字が含まれています' || fail "Enter did not close the failure box"
picture "$main" million
click $input_box
typed=$(now_ms)
xdotool key a alt+h a
wait_for_window 'バージョン情報' "no answer to a keystroke after 1,000,000 characters"
answered=$(now_ms)
echo "1,000,000 characters: $((boxed - pressed)) ms from 実行 to the failure box," \
  "$((answered - typed)) ms from a keystroke to the next window it opens"
xdotool windowfocus --sync "$(visible 'バージョン情報')"
xdotool key Return
eventually is_gone 'バージョン情報' || fail "Enter did not close the About window"
if [ -n "$window_manager" ]; then toggle_maximised; else xdotool windowsize "$main" 466 309; fi

# Shrunk as far as the window manager lets it, the main window keeps the room of its controls:
# the right and bottom edges of the text boxes and 実行 with the layout's margin, and a menu bar.
if [ -n "$window_manager" ]; then
  xdotool windowsize "$main" 120 80
  sleep 0.5
  set -- $(outer_frame "$main")
  [ "$3" -ge 449 ] && [ "$4" -ge 265 ] || fail "the main window could be shrunk to $3 x $4"
fi

# 終了 from the menu ends the program with exit code 0.
xdotool windowfocus --sync "$main"
xdotool key alt+m x
check_exit "終了"

# So does the close box, which a window manager turns into a request to close.
start_program
"$close_request" "$main"
check_exit "the close box"
echo "the window test passed; the pictures are $pictures-*.png"
