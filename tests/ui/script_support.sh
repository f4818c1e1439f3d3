# What the window test scripts share, read with `.`: failing with a message, a work folder and the
# processes started, both cleaned up at the end, and retrying a check.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
started=""
# Waits for each process to end, so that the next server to take the same display does not lose
# its socket to the clean-up of this one.
cleanup() {
  for pid in $started; do kill "$pid" 2>/dev/null || true; done
  for pid in $started; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Retries a command every tenth of a second, for ten seconds at most.
eventually() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || return 1
    sleep 0.1
  done
}
