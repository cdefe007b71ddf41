#!/usr/bin/env bash
# Archives written by rarpack, read back by an independent reader (bsdtar):
# the same member list, and every file extracted byte for byte the same.
#   bsdtar-check.sh RARPACK
set -euo pipefail
rarpack=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

src="$work/src"
mkdir -p "$src/sub/deeper" "$src/empty folder"
printf 'hello\n' > "$src/a.txt"
: > "$src/sub/zero.bin"
head -c 3000017 /dev/urandom > "$src/sub/deeper/big.bin"
printf '中文\n' > "$src/安装 说明.txt"
touch -d '2020-02-29 23:58:58' "$src/a.txt"

expected=$(cd "$src" && find . -mindepth 1 | sed 's|^\./||' | sort)
for options in "" "--large"; do
  archive="$work/out$options.rar"
  # shellcheck disable=SC2086
  "$rarpack" $options "$archive" "$src"
  listed=$(bsdtar -tf "$archive" | sed 's|/$||' | sort)
  if [ "$listed" != "$expected" ]; then
    echo "member list differs (options: '$options')"; diff <(echo "$expected") <(echo "$listed"); exit 1
  fi
  rm -rf "$work/x"; mkdir "$work/x"
  bsdtar -xf "$archive" -C "$work/x"
  diff -r "$src" "$work/x"
  # The DOS time keeps even seconds: the stamp survives unchanged.
  [ "$(stat -c %Y "$src/a.txt")" = "$(stat -c %Y "$work/x/a.txt")" ] || { echo "time differs"; exit 1; }
done
# --first puts a top-level entry, with its tree, ahead of the names before it.
"$rarpack" --first sub "$work/first.rar" "$src"
order=$(bsdtar -tf "$work/first.rar" | sed 's|/$||' | head -n 3 | tr '\n' ' ')
if [ "$order" != "sub sub/deeper sub/deeper/big.bin " ]; then
  echo "--first did not lead: $order"; exit 1
fi
[ "$(bsdtar -tf "$work/first.rar" | sed 's|/$||' | sort)" = "$expected" ] || { echo "--first changed the members"; exit 1; }
echo "bsdtar reads rarpack's archives as written"
