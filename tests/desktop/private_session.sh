# shellcheck shell=bash disable=SC2154,SC2034  # checker comes from the caller, launcher goes to it
# Sourced by the checks that run the program with a private D-Bus session and accessibility
# bus, on a private X server or a Wayland compositor: tests/desktop/check-accessibility,
# tests/desktop/check-desktop, tests/desktop/check-wayland. The caller names itself in $checker.

require() {  # commands that must be there
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$checker: $tool is missing; run scripts/install-deps" >&2; exit 2; }
  done
  # Debian's Python packages serve the system interpreter, not one first on the PATH.
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "$checker: python3-pyatspi is missing; run scripts/install-deps" >&2; exit 2; }
}

xvfb=""
start_xvfb() {  # folder for its files, screen size such as 1280x1024; exports DISPLAY
  Xvfb -displayfd 3 -screen 0 "${2}x24" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  [ -s "$1/display" ] || { cat "$1/xvfb.log" >&2; echo "$checker: Xvfb did not start" >&2; return 1; }
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
}

stop_xvfb() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" || true; }
  xvfb=""
}

launcher=""
start_accessibility_bus() {  # inside the private D-Bus session; sets launcher and prints the bus
  local address
  address=$(dbus-send --session --print-reply=literal --reply-timeout=10000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress) || { echo "$checker: the AT-SPI bus did not start" >&2; return 1; }
  # The launcher takes its bus and the registry down with it.
  launcher=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus | awk '{print $2}')
  echo "AT-SPI bus: ${address// /}"
}

run_on_screen() {  # folder, screen size, seconds, arguments of "$0" in the D-Bus session
  local run=$1 size=$2 status=0
  shift 2
  mkdir -m 700 "$run"
  # The accessibility bus and its registry take DISPLAY from the session bus, so the X server comes first.
  start_xvfb "$run" "$size" || return 1
  run_in_session "$run" "$@" || status=$?
  stop_xvfb
  return "$status"
}

run_in_session() {  # folder, seconds, arguments of "$0" in a private D-Bus session
  local run=$1 limit=$2 status=0
  shift 2
  # The buses' own chatter goes to a log, shown only when the check fails; "$0" writes to 3 and 4.
  XDG_RUNTIME_DIR=$run timeout -k 5 "$limit" dbus-run-session -- "$0" "$@" 3>&1 4>&2 >"$run/session.log" 2>&1 ||
    status=$?
  [ "$status" -ne 0 ] || return 0
  [ "$status" -ne 124 ] || echo "$checker: stopped after $limit s" >&2
  echo "--- log of the buses:" >&2
  cat "$run/session.log" >&2
  echo "--- log of the program:" >&2
  cat "$run/program.log" >&2 2>/dev/null || true
  return "$status"
}
