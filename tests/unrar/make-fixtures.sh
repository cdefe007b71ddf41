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
printf 'not an archive\n' > "$out/plain.txt"
: > "$out/empty.rar"
