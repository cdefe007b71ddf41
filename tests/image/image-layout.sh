#!/usr/bin/env bash
# The shipped images as the loader sees them: setup.exe aligned to pages in the
# file as in memory (so that its payload is mapped from the file, not copied)
# and large-address-aware; none of the images carries symbols or debug sections.
# Usage: image-layout.sh OBJDUMP SETUP.EXE OTHER_IMAGE...
set -uo pipefail
objdump=$1 setup=$2
shift 2
status=0
fail() { echo "$*" >&2; status=1; }

headers=$("$objdump" -p "$setup")
field() { awk -v name="$1" '$1 == name { print $2; exit }' <<<"$headers"; }
[ "$(field FileAlignment)" = 00001000 ] || fail "setup.exe: file alignment $(field FileAlignment), not a page"
[ "$(field SectionAlignment)" = 00001000 ] || fail "setup.exe: section alignment $(field SectionAlignment), not a page"
characteristics=$(awk '$1 == "Characteristics" { print $2; exit }' <<<"$headers")
(( (characteristics & 0x20) != 0 )) || fail "setup.exe: not large-address-aware (characteristics $characteristics)"

# Every section of setup.exe starts on a page of the file.
while read -r name offset; do
  (( (16#$offset & 0xFFF) == 0 )) || fail "setup.exe: section $name at file offset $offset, not on a page"
done < <("$objdump" -h "$setup" | awk '$1 ~ /^[0-9]+$/ && $6 != "00000000" { print $2, $6 }')

for image in "$setup" "$@"; do
  sections=$("$objdump" -h "$image" | awk '$1 ~ /^[0-9]+$/ { print $2 }')
  if grep -q '^\.debug' <<<"$sections"; then
    fail "$(basename "$image"): carries debug sections: $(grep '^\.debug' <<<"$sections" | tr '\n' ' ')"
  fi
  symbols=$("$objdump" -t "$image")
  if grep -q '^\[ *[0-9]*\]' <<<"$symbols"; then fail "$(basename "$image"): carries a symbol table"; fi
done
exit $status
