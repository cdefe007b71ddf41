#!/usr/bin/env bash
# Builds the source trees of the unrar.dll tests and packs them with rarpack.
#   make-fixtures.sh RARPACK OUTDIR
set -euo pipefail
rarpack=$1
out=$2
rm -rf "$out"
mkdir -p "$out/tree/docs/nested" "$out/tree/empty" "$out/gbk" "$out/single"

printf 'first member\r\n' > "$out/tree/readme.txt"
: > "$out/tree/docs/zero.bin"
# Larger than one read buffer, so data arrives in several pieces.
head -c 700001 /dev/urandom > "$out/tree/docs/nested/random.bin"
printf 'read only\n' > "$out/tree/locked.txt"
chmod a-w "$out/tree/locked.txt"
printf '中文内容\n' > "$out/tree/安装说明.txt"
touch -d '2021-03-04 05:06:08' "$out/tree/readme.txt" "$out/tree/locked.txt"

printf 'gbk\n' > "$out/gbk/说明.txt"
printf 'one\n' > "$out/single/one.txt"

"$rarpack" "$out/tree.rar" "$out/tree"
"$rarpack" --large "$out/large.rar" "$out/tree"
"$rarpack" --ansi-names "$out/ansi.rar" "$out/gbk"
"$rarpack" "$out/unicode.rar" "$out/gbk"
"$rarpack" "$out/single.rar" "$out/single"
"$rarpack" "$out/climb.rar" \
  --add '..\..\escape.txt' "$out/single/one.txt" \
  --add 'C:\drive.txt' "$out/single/one.txt" \
  --add '\rooted\abs.txt' "$out/single/one.txt" \
  --add 'a\..\..\up.txt' "$out/single/one.txt" \
  --add 'b/../../fwd.txt' "$out/single/one.txt" \
  --add '..' "$out/single/one.txt"
# Names whose second byte of 誠 (D5 5C) is a backslash byte: at the end of a
# file name, in a folder name's middle and at its end, and two folders deep;
# with and without folder entries, as GBK alone and with the Unicode part.
mkdir -p "$out/twobyte/folder"
for member in plain x y z w after; do printf '%s\n' "$member" > "$out/twobyte/$member"; done
twobyte_files=(--add 'plain.txt' "$out/twobyte/plain" --add 'x誠' "$out/twobyte/x")
twobyte_files+=(--add 'd誠x\y.txt' "$out/twobyte/y" --add 'd誠\z.txt' "$out/twobyte/z")
twobyte_files+=(--add 'd誠\e誠\w.txt' "$out/twobyte/w" --add 'after.txt' "$out/twobyte/after")
twobyte_folders=(--add 'plain.txt' "$out/twobyte/plain" --add 'x誠' "$out/twobyte/x")
twobyte_folders+=(--add 'd誠x' "$out/twobyte/folder" --add 'd誠x\y.txt' "$out/twobyte/y")
twobyte_folders+=(--add 'd誠' "$out/twobyte/folder" --add 'd誠\z.txt' "$out/twobyte/z")
twobyte_folders+=(--add 'd誠\e誠' "$out/twobyte/folder" --add 'd誠\e誠\w.txt' "$out/twobyte/w")
twobyte_folders+=(--add 'after.txt' "$out/twobyte/after")
"$rarpack" "$out/twobyte-unicode.rar" "${twobyte_files[@]}"
"$rarpack" --ansi-names "$out/twobyte-ansi.rar" "${twobyte_files[@]}"
"$rarpack" "$out/twobyte-folders-unicode.rar" "${twobyte_folders[@]}"
"$rarpack" --ansi-names "$out/twobyte-folders-ansi.rar" "${twobyte_folders[@]}"

# Reserved device names in every form Windows reads as the device, each
# followed by a plain member that must still be written.
devices=()
for name in NUL aux COM1 com9 COM0 LPT1 lpt0 CON PRN CONIN\$ conout\$ nul.txt 'Con.tar.gz' 'NUL.' \
            'aux  ' 'prn. .' 'lpt3 .log' 'sub\COM2' 'CON\inner.txt' 'd誠\nul'; do
  devices+=(--add "$name" "$out/single/one.txt" --add 'next.txt' "$out/single/one.txt")
done
"$rarpack" "$out/devices.rar" "${devices[@]}"
lookalikes=()
for name in COM10 nul1.txt CONSOLE xnul auxiliary.txt LPT .nul; do
  lookalikes+=(--add "$name" "$out/single/one.txt")
done
"$rarpack" "$out/lookalikes.rar" "${lookalikes[@]}"

printf 'not an archive\n' > "$out/plain.txt"
: > "$out/empty.rar"
