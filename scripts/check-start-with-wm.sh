#!/usr/bin/env bash
# Starts the program STARTS times (10 when not given) with the README's
# command for a virtual display with a window manager, while a busy loop
# runs on every core, and checks each time that the start-up window
# (form 1) comes on the screen, managed by the window manager, within
# TIMEOUT seconds (60 when not set); then closes it as a user does (Alt+F4)
# and checks that the program ends. Installs the packages it needs when
# they are missing and builds the program first.
#   bash scripts/check-start-with-wm.sh [STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/as-root.sh

starts=${1:-10}
timeout=${TIMEOUT:-60}
case $starts$timeout in
  '' | *[!0-9]*) echo "STARTS and TIMEOUT must be whole numbers" >&2; exit 2 ;;
esac
# The title of form 1, anchored so that forms 10 to 19 do not match.
form1_title='форма 1$'

needed=(xvfb-run:xvfb openbox:openbox xwininfo:x11-utils xprop:x11-utils xdotool:xdotool)
missing=()
for entry in "${needed[@]}"; do
  command -v "${entry%%:*}" >/dev/null 2>&1 || missing+=("${entry#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
bash scripts/build.sh celvan

# The command as the README gives it, run as it stands.
readme_command=$(grep -m1 '^xvfb-run .*openbox' README.md) || {
  echo "README.md gives no xvfb-run command with openbox" >&2
  exit 2
}
echo "command: $readme_command"

load_pids=()
runner=
stop_all() {
  [ -n "$runner" ] && kill "$runner" 2>/dev/null || true
  [ ${#load_pids[@]} -gt 0 ] && kill "${load_pids[@]}" 2>/dev/null || true
}
trap stop_all EXIT
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  load_pids+=($!)
done
echo "load: a busy loop on each of $(nproc) cores"

# descendant NAME PID: the process named NAME under PID, at any depth.
descendant() {
  local child found
  for child in $(pgrep -P "$2"); do
    if [ "$(cat "/proc/$child/comm" 2>/dev/null)" = "$1" ]; then
      echo "$child"
      return 0
    fi
    found=$(descendant "$1" "$child") && { echo "$found"; return 0; }
  done
  return 1
}

# waits (polling, up to TIMEOUT seconds) until COMMAND... succeeds.
within_timeout() {
  local deadline=$((SECONDS + timeout))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

# The display of process PID (xvfb-run chose its number and authority file).
use_display_of() {
  local variable
  while IFS= read -r -d '' variable; do
    case $variable in DISPLAY=* | XAUTHORITY=*) export "${variable?}" ;; esac
  done <"/proc/$1/environ"
}

program_started() { program=$(descendant celvan "$runner"); }
form1_shown() { window=$(xdotool search --onlyvisible --name "$form1_title" 2>/dev/null | head -1) && [ -n "$window" ]; }
managed() { xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }
ended() { ! kill -0 "$runner" 2>/dev/null; }

# The state of form 1 when it did not come on the screen.
describe_form1() {
  local id
  id=$(xdotool search --name "$form1_title" 2>/dev/null | head -1) || true
  if [ -z "$id" ]; then
    echo "form 1 was not created"
  else
    echo "form 1 (window $id) was created:$(xwininfo -id "$id" | grep 'Map State')"
  fi
}

failures=0
for start in $(seq "$starts"); do
  sh -c "$readme_command" >/dev/null 2>&1 &
  runner=$!
  begun=$SECONDS
  result=
  if ! within_timeout program_started; then
    result="the program did not start"
  else
    use_display_of "$program"
    if ! within_timeout form1_shown; then
      result="form 1 not on the screen after $timeout s; $(describe_form1)"
    elif ! within_timeout managed; then
      result="form 1 on the screen but not managed by the window manager"
    else
      shown_after=$((SECONDS - begun))
      timeout "$timeout" xdotool windowactivate --sync "$window" key alt+F4 >/dev/null 2>&1 || true
      if within_timeout ended; then
        echo "start $start: form 1 on the screen after ${shown_after} s, closed with Alt+F4, the program ended"
      else
        result="form 1 on the screen after ${shown_after} s, but Alt+F4 did not end the program"
      fi
    fi
  fi
  if [ -n "$result" ]; then
    echo "start $start: FAILED: $result"
    failures=$((failures + 1))
    [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  fi
  wait "$runner" 2>/dev/null || true
  runner=
  program=
done

echo "$((starts - failures)) of $starts starts showed form 1"
[ "$failures" -eq 0 ]
