#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Windows tests under
# Wine with code page 936 on a private Xvfb display, the host tests natively.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR="${BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

# The bench gets its own prefix for every run, so no state leaks between runs.
rm -rf "$BUILD_DIR/wine"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash "$root/scripts/run-ctest.sh" "$@"
