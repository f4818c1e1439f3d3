#!/bin/sh
# The program on Wayland natively, under a headless Weston of its own, asked for or found by
# WAYLAND_DISPLAY alone: it opens its main window
# as a Wayland toplevel with its title and the application id that compositors match to its
# desktop entry, and draws it. Reads the client's side of the protocol (WAYLAND_DEBUG).
#   wayland_test.sh PROGRAM APP-ID
set -eu
program=$1
app_id=$2

. "$(dirname "$0")/script_support.sh"
command -v weston >/dev/null || fail "weston is missing; scripts/install-deps.sh installs it"

XDG_RUNTIME_DIR="$work/runtime"
export XDG_RUNTIME_DIR
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
weston --backend=headless-backend.so --socket=wayland-soranagi --idle-time=0 \
  >"$work/weston.log" 2>&1 &
started="$!"
eventually test -S "$XDG_RUNTIME_DIR/wayland-soranagi" || fail "weston did not start: $(cat "$work/weston.log")"

# Asked for Wayland, and found from WAYLAND_DISPLAY alone, with no X server and no request.
for platform in wayland ""; do
  : >"$work/protocol.log"
  env ${platform:+QT_QPA_PLATFORM=$platform} WAYLAND_DISPLAY=wayland-soranagi WAYLAND_DEBUG=client \
    "$program" 2>"$work/protocol.log" &
  client=$!
  started="$started $client"

  said() { grep -qF -- "$1" "$work/protocol.log"; }
  eventually said '.set_title("ソラナギ？")' || fail "${platform:-no platform asked}: no toplevel titled ソラナギ？: $(tail -n 5 "$work/protocol.log")"
  said ".set_app_id(\"$app_id\")" || fail "the toplevel's application id is not $app_id"
  # Drawn: a buffer attached to a surface after the compositor configured the toplevel.
  eventually sh -c "sed -n '/xdg_toplevel@[0-9]*\\.configure/,\$p' '$work/protocol.log' | grep -q 'wl_surface@[0-9]*\\.attach(wl_buffer'" ||
    fail "the main window was never drawn"
  kill "$client"
  wait "$client" 2>/dev/null || true
done
echo "the Wayland test passed"
