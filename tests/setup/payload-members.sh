#!/usr/bin/env bash
# The payload holds vextorin.exe and Uninstall.exe at its top level, as an
# independent reader sees it; a payload packed here from the product also holds
# the built programs and resources unchanged, the uninstaller as its first member.
# Usage: payload-members.sh ARCHIVE [BIN_DIR PRODUCT_SOURCE_DIR RESOURCE...]
set -euo pipefail
archive=$1
members=$(bsdtar -tf "$archive")
status=0
for required in vextorin.exe Uninstall.exe; do
  if ! grep -qxF "$required" <<<"$members"; then
    echo "missing at the top level: $required" >&2
    status=1
  fi
done
[ $# -ge 3 ] || exit $status

# The product packed here has its uninstaller first.
first=$(head -n 1 <<<"$members")
if [ "$first" != Uninstall.exe ]; then
  echo "the first member is $first, not Uninstall.exe" >&2
  status=1
fi

bin=$2 source=$3
shift 3
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
bsdtar -xf "$archive" -C "$unpacked"
compare() {
  if ! cmp -s "$1" "$2"; then echo "differs from the build: $2" >&2; status=1; fi
}
compare "$bin/vextorin.exe" "$unpacked/vextorin.exe"
compare "$bin/Uninstall.exe" "$unpacked/Uninstall.exe"
for resource in "$@"; do compare "$source/$resource" "$unpacked/$resource"; done
exit $status
