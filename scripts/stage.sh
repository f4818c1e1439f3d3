#!/bin/bash
# Runs one stage of a make target with its output kept in a log, and says in one line what it
# does and how it ended, so that a run reads as a list of stages. When the stage fails, the end of
# its log follows, so that the reason is on the screen too.
#   stage.sh LOG TITLE COMMAND [ARG ...]
# The line reads "TITLE ... done (12 s)"; a command that prints a result on file descriptor 3
# (ctest-result.sh does) has it in place of "done".
set -uo pipefail
log=$1
title=$2
shift 2
mkdir -p "$(dirname "$log")"

start=$(date +%s)
printf '%s ... ' "$title"
# The result through a file, not a pipe: a program that a stage leaves running (a test's bus
# daemon) must not keep the stage from ending.
said_file=$(mktemp)
trap 'rm -f "$said_file"' EXIT
"$@" 3>"$said_file" >"$log" 2>&1
status=$?
said=$(tail -n 1 "$said_file")
seconds=$(($(date +%s) - start))

if [ "$status" -eq 0 ]; then
  echo "${said:-done} (${seconds} s)"
  exit 0
fi
echo "FAILED after ${seconds} s${said:+: $said}; the end of $log:"
tail -n 60 "$log" | sed 's/^/  | /'
exit "$status"
