#!/usr/bin/env bash
# Runs one Windows program under Wine with the test bench's environment.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
# Bring the bench up when nobody has (a test run from an IDE, say).
if ! pgrep -f 'system32\\services\.exe' >/dev/null 2>&1; then wine_bench_up; fi
exec wine "$@"
