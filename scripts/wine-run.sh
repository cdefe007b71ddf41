#!/usr/bin/env bash
# Runs one Windows program under Wine with the test bench's environment.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
# Bring the bench up when nobody has (a test run from an IDE, say): our own
# prefix's services, not those of another Wine on the machine.
if [ -z "$(wine_prefix_pids 'system32\\services\.exe')" ]; then wine_bench_up; fi

# The program's output goes through a file of its own: a process that Wine
# starts on its behalf may inherit its standard handles and outlive it, and
# would then hold the caller's pipe open long after the program has ended.
output=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
wine "$@" </dev/null >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit "$status"
