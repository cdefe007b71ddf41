#!/usr/bin/env bash
# The build takes a payload of exactly the limit and refuses one byte more, and
# one past 4 GiB, naming the limit, before anything is assembled. The payloads
# are sparse files, so they take no room on the disk.
# Usage: payload-limit.sh SOURCE_DIR LIMIT
set -uo pipefail
source_dir=$1 limit=$2
check="$source_dir/cmake/CheckPayloadSize.cmake"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$*" >&2; status=1; }
expect_refusal() {  # output of a refused check or build, which CMake wraps
  tr -s ' \n' '  ' <<<"$1" | grep -q "at most $limit bytes ($((limit / 1048576)) MiB)" || fail "no limit named in: $1"
}

truncate -s "$limit" "$work/at-limit.rar"
cmake -DARCHIVE="$work/at-limit.rar" -DLIMIT="$limit" -DSTAMP="$work/at-limit.stamp" -P "$check" \
  || fail "a payload of exactly the limit was refused"
[ -f "$work/at-limit.stamp" ] || fail "no stamp for a payload of exactly the limit"

for size in $((limit + 1)) $((4 * 1024 * 1024 * 1024 + 1)); do
  truncate -s "$size" "$work/over.rar"
  if out=$(cmake -DARCHIVE="$work/over.rar" -DLIMIT="$limit" -DSTAMP="$work/over.stamp" -P "$check" 2>&1); then
    fail "a payload of $size bytes was taken"
  fi
  expect_refusal "$out"
  [ ! -f "$work/over.stamp" ] || fail "a stamp for a payload of $size bytes"
done

# The same through a build of its own: it stops at the check, before the
# archive is assembled into the program.
truncate -s $((limit + 1)) "$work/over.rar"
cmake -S "$source_dir" -B "$work/build" -DBUILD_TESTING=OFF -DQUILLMERE_PAYLOAD="$work/over.rar" >/dev/null \
  || fail "the build with a payload over the limit did not configure"
if out=$(cmake --build "$work/build" --target payload 2>&1); then
  fail "the build took a payload over the limit"
fi
expect_refusal "$out"
[ -z "$(find "$work/build" -name 'Payload.S.obj')" ] || fail "the payload was assembled all the same"
exit $status
