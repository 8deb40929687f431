# Sourced by the test scripts that run a program against the emulator program.
#   start_emulator EMULATOR LINK OUTPUT   starts it behind the link LINK, its lines in OUTPUT;
#                                         sets emulator_pid; fails when it does not start
#   stop_emulator                         ends it (safe when it never started)
emulator_pid=

start_emulator() {
  local emulator=$1 link=$2 output=$3
  "$emulator" --link "$link" >"$output" 2>&1 &
  emulator_pid=$!
  for _ in $(seq 100); do
    grep -q '^link: ' "$output" && return 0
    kill -0 "$emulator_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the emulator did not start:" >&2
  cat "$output" >&2
  return 1
}

stop_emulator() {
  if [ -n "$emulator_pid" ]; then
    kill "$emulator_pid" 2>/dev/null || true
    wait "$emulator_pid" 2>/dev/null || true
  fi
}
