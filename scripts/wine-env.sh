# Sourced by the scripts that run Wine: a throwaway prefix and home inside the
# build tree, and a Chinese locale so that the ANSI code page is 936 (GBK).
: "${BUILD_DIR:=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"
export WINEPREFIX="${WINEPREFIX:-$BUILD_DIR/wine/prefix}"
export HOME="${WINE_HOME:-$BUILD_DIR/wine/home}"
export LC_ALL=zh_CN.UTF-8
export LANG=zh_CN.UTF-8
export WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or Gecko installers, and no menu entries made on the Linux side for
# the links that the tests create.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
mkdir -p "$WINEPREFIX" "$HOME"

# A persistent wineserver and one warm-up run, both detached from our stdio:
# otherwise Wine's services inherit the caller's pipes and the caller hangs.
wine_bench_up() {
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

wine_bench_down() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
}
