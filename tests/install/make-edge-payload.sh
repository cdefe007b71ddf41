#!/usr/bin/env bash
# The product once more, with members that have broken installations before:
# folder names whose last character (誠, D5 5C in GBK) ends in the byte of "\",
# and a member that is unpacked read-only.
#   make-edge-payload.sh RARPACK OUT.rar VEXTORIN.EXE UNINSTALL.EXE
set -euo pipefail
rarpack=$1 out=$2
stage="$out.stage"
rm -rf "$stage" "$out"
mkdir -p "$stage/d誠/e誠" "$stage/d誠x"
cp "$3" "$4" "$stage/"
printf 'z\n' > "$stage/d誠/z.txt"
printf 'w\n' > "$stage/d誠/e誠/w.txt"
printf 'y\n' > "$stage/d誠x/y.txt"
printf 'x\n' > "$stage/x誠"
printf 'read only\n' > "$stage/locked.txt"
chmod a-w "$stage/locked.txt"
printf 'after\n' > "$stage/zz-after.txt"
# Members only, no folder entries: the folders are made on the way to the files.
members=()
for member in Uninstall.exe vextorin.exe 'd誠\z.txt' 'd誠\e誠\w.txt' 'd誠x\y.txt' x誠 locked.txt zz-after.txt; do
  members+=(--add "$member" "$stage/${member//\\//}")
done
"$rarpack" "$out" "${members[@]}"
