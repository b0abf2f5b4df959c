# as_root COMMAND...: runs the command as root: directly when the script
# already runs as root, through sudo otherwise. A user other than root on a
# machine without sudo is told what needs root, and the script stops.
# Sourced by the scripts that install Debian packages.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "This step needs root ($*): run the script as root, or install sudo." >&2
    exit 1
  fi
}

# install_packages PACKAGE...: installs the Debian packages given, with
# apt's log kept in a file rather than on the screen: one line says what is
# being installed, and the log is shown only when the install fails.
install_packages() {
  local log
  log=$(mktemp)
  echo "Installing $# Debian packages: $*"
  if ! (as_root apt-get update -qq && as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@") \
      >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Installing the packages failed (apt's log above)." >&2
    exit 1
  fi
  rm -f "$log"
}
