# Sourced by the scripts that run Wine: a prefix and home of our own inside the
# build tree, whatever the caller's environment names (WINEPREFIX, HOME, the
# XDG folders), and a Chinese locale so that the ANSI code page is 936 (GBK).
: "${BUILD_DIR:=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"

# wine_use_folder FOLDER: the prefix is FOLDER/prefix and the home FOLDER/home.
# The prefix links the user's desktop to that home, so a desktop link lands there.
wine_use_folder() {
  export WINEPREFIX="$1/prefix"
  export HOME="$1/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$WINEPREFIX" "$HOME"
}
wine_use_folder "$BUILD_DIR/wine"

# The system's Wine, with no server, loader or DLL folder of the caller's.
unset WINEARCH WINESERVER WINELOADER WINEDLLPATH
export LC_ALL=zh_CN.UTF-8
export LANG=zh_CN.UTF-8
export WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or Gecko installers, and no menu entries made on the Linux side for
# the links that the tests create.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Ids of the running processes of this prefix, or of those whose command line
# matches the pattern $1: every Wine process carries the prefix it belongs to.
wine_prefix_pids() {
  local pid
  for pid in $(pgrep -u "$(id -u)" -f -- "${1:-.}"); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
  return 0
}

# 宋体 is not installed under Wine, whose fallback draws it at 12 px without
# hinting and loses strokes; WenQuanYi Zen Hei Sharp has bitmap strikes at that
# size. The programs still ask for 宋体; the prefix answers with the sharp face,
# in the dialogs and message boxes (MS Shell Dlg) as well.
wine_map_fonts() {
  local file="$WINEPREFIX/fonts.reg" face='"WenQuanYi Zen Hei Sharp"'
  {
    printf '\xff\xfe'
    iconv -f UTF-8 -t UTF-16LE <<EOF
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"宋体"=$face
"SimSun"=$face
"新宋体"=$face
"NSimSun"=$face

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"MS Shell Dlg"=$face
"MS Shell Dlg 2"=$face
EOF
  } >"$file"
  wine regedit /S "Z:${file//\//\\}" </dev/null >/dev/null 2>&1 || true
}

# Creates the prefix when it is new and maps its fonts, detached from our stdio:
# otherwise Wine's services inherit the caller's pipes and the caller hangs.
wine_prefix_prepare() {
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
  wine_map_fonts
}

# A persistent wineserver and the prepared prefix, for many runs in a row.
wine_bench_up() {
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine_prefix_prepare
}

wine_bench_down() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
}
