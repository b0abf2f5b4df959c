#!/usr/bin/env bash
# Runs PROGRAM [ARGUMENTS...] on a virtual X display of its own (Xvfb,
# 1280x800, 24 bits; the server picks a free display number itself, so runs
# in parallel do not meet), with the window manager openbox on it when
# --window-manager is given: the program starts once openbox manages the
# display. Ends what it started and returns the program's status.
#   run-on-display.sh [--window-manager] PROGRAM [ARGUMENTS...]
set -euo pipefail

window_manager=false
if [ "${1:-}" = --window-manager ]; then
  window_manager=true
  shift
fi
needed=(Xvfb xdotool)
$window_manager && needed+=(openbox xprop)
for tool in "${needed[@]}"; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "$tool is missing: bash scripts/install-deps.sh installs it" >&2
    exit 1
  }
done

folder=$(mktemp -d)
server=
manager=
end_all() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap end_all EXIT

# waits (polling, up to 30 s) until COMMAND... succeeds.
within_bound() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
server=$!
server_ready() { [ -s "$folder/display" ] || ! kill -0 "$server" 2>/dev/null; }
within_bound server_ready && [ -s "$folder/display" ] || {
  echo "Xvfb did not start:" >&2
  cat "$folder/server.log" >&2
  exit 1
}
export DISPLAY=":$(head -1 "$folder/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

if $window_manager; then
  # openbox with its own default settings, not those of the user running the tests.
  XDG_CONFIG_HOME="$folder/config" openbox --sm-disable >"$folder/manager.log" 2>&1 &
  manager=$!
  managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  within_bound managing || {
    echo "openbox does not manage the display:" >&2
    cat "$folder/manager.log" >&2
    exit 1
  }
fi

status=0
"$@" || status=$?
exit $status
