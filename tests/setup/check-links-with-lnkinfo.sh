#!/usr/bin/env bash
# Writes the product's links under Wine, then reads the .lnk files from the
# Linux side with lnkinfo: an independent reader of the file format.
set -uo pipefail
writer="$1"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/wine-env.sh"

mapfile -t links < <(wine "$writer" </dev/null 2>/dev/null | tr -d '\r')
[ "${#links[@]}" -eq 2 ] || { echo "writer printed ${#links[@]} paths"; exit 1; }
startMenu=$(winepath -u "${links[0]}" 2>/dev/null)
desktop=$(winepath -u "${links[1]}" 2>/dev/null)

failures=0
field() { lnkinfo "$1" | sed -n "s/^\t$2[[:space:]]*: //p" | head -n 1; }
expect() {  # file, field, expected value
    local actual
    actual=$(field "$1" "$2")
    if [ "$actual" != "$3" ]; then
        echo "$(basename "$(dirname "$1")")/$(basename "$1"): $2 is '$actual', expected '$3'"
        failures=$((failures + 1))
    fi
}

description='Quillmere，让装修更简单'
for file in "$startMenu" "$desktop"; do
    [ -f "$file" ] || { echo "missing link $file"; exit 1; }
    expect "$file" 'Local path' 'C:\Apps\tolvan\vextorin.exe'
    expect "$file" 'Description' "$description"
done

expect "$startMenu" 'Working directory' ''
expect "$startMenu" 'Icon location' ''

expect "$desktop" 'Working directory' 'C:\Apps\tolvan\\'
expect "$desktop" 'Icon location' 'C:\Apps\tolvan\\vextorin.exe'
expect "$desktop" 'Icon index' '0'
expect "$desktop" 'Command line arguments' ''

# This lnkinfo reports 0 for every show command, so that field is read from
# the header itself: a little-endian 32-bit value at offset 60.
showCommand() { od -An -tu4 -j60 -N4 "$1" | tr -d ' '; }
for pair in "$startMenu:5" "$desktop:0"; do
    file=${pair%:*}
    if [ "$(showCommand "$file")" != "${pair##*:}" ]; then
        echo "$(basename "$(dirname "$file")"): show command $(showCommand "$file"), expected ${pair##*:}"
        failures=$((failures + 1))
    fi
done

rm -f "$startMenu" "$desktop"
[ "$failures" -eq 0 ] && echo "both links read back as written"
exit "$failures"
