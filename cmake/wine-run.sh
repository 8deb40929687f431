#!/bin/sh
# Runs a Windows program under Wine (a 64-bit prefix; 32-bit programs run through wine32)
# with a private prefix in the build folder.
#   wine-run.sh WINE_DIR PROGRAM [ARGS...]   (CMAKE_CROSSCOMPILING_EMULATOR)
#   wine-run.sh WINE_DIR --check             (make the prefix, fail loudly if Wine cannot start)
#   wine-run.sh WINE_DIR --stop              (end this prefix's Wine session now)
# WINE_DIR holds the prefix and a generated Russian locale: with ru_RU the ANSI code
# page of Wine is 1251, as on the target systems. Nothing outside WINE_DIR is changed.
set -eu

die() { echo "wine-run: $*" >&2; exit 1; }

[ $# -ge 2 ] || die "usage: wine-run.sh WINE_DIR PROGRAM [ARGS...] | --check | --stop"
wine_dir=$1; shift
mkdir -p "$wine_dir"
wine_dir=$(cd "$wine_dir" && pwd)

wine=$(command -v wine64 2>/dev/null || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
[ -x "$wine" ] || die "wine64 is not installed (apt-get install wine64)"
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver 2>/dev/null) || die "wineserver is not installed"

export WINEPREFIX="$wine_dir/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko downloads, no menu entries, no windows on a display.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
# A test that shows windows names its (virtual) display, in a prefix of its own.
if [ -n "${FISCAL_WINE_DISPLAY:-}" ]; then export DISPLAY=$FISCAL_WINE_DISPLAY; fi
# Whatever Wine writes for the user stays in WINE_DIR too.
export HOME="$wine_dir/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME"
export LOCPATH="$wine_dir/locale"
export LC_ALL=ru_RU.UTF-8
export LANG=ru_RU.UTF-8

if [ "$1" = "--stop" ]; then
    [ -d "$WINEPREFIX" ] && "$wineserver" -k 2>/dev/null || true
    exit 0
fi

make_prefix() {
    if [ ! -f "$LOCPATH/ru_RU.UTF-8/LC_CTYPE" ]; then
        mkdir -p "$LOCPATH"
        localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8" >/dev/null 2>&1 \
            || [ -f "$LOCPATH/ru_RU.UTF-8/LC_CTYPE" ] \
            || die "cannot generate the ru_RU.UTF-8 locale (package locales, /usr/share/i18n)"
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        rm -rf "$WINEPREFIX"
        timeout 300 "$wine" wineboot.exe -i </dev/null >"$wine_dir/wineboot.log" 2>&1 || true
        timeout 60 "$wineserver" -w || true
        [ -f "$WINEPREFIX/system.reg" ] \
            || die "Wine cannot start: no prefix made in $WINEPREFIX (see $wine_dir/wineboot.log)"
    fi
}

# Wine's own services start with the first program of a session and inherit its output;
# a caller that reads that output to its end (CTest listing the test cases) would wait
# for them. So the session is started here with its output elsewhere, and it lingers a
# while after the last program so that a test run keeps one session.
start_session() {
    if "$wineserver" -p"${FISCAL_WINE_LINGER:-20}" 2>/dev/null; then
        timeout 120 "$wine" wineboot.exe </dev/null >/dev/null 2>&1 || true
    fi
}

# ctest -j starts several programs at once: one of them makes the prefix and the session.
exec 9>"$wine_dir/setup.lock"
flock 9
make_prefix
start_session
flock -u 9
exec 9>&-

if [ "$1" = "--check" ]; then
    out=$(timeout 120 "$wine" cmd.exe /c echo wine-ok 2>&1 | tr -d '\r') || true
    case "$out" in
        *wine-ok*) echo "wine-run: Wine runs in $WINEPREFIX" ;;
        *) die "Wine cannot start programs in $WINEPREFIX: $out" ;;
    esac
    exit 0
fi

# A program that Wine fails to start (a session that is ending as it starts) exits at once
# without a word; such a run is made once more. A program that ran prints, so a real failure
# is never run twice.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for try in 1 2; do
    status=0
    "$wine" "$@" >"$out" || status=$?
    cat "$out"
    [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ "$try" -eq 1 ] || exit "$status"
    echo "wine-run: $1 ended with $status before printing anything; starting it once more" >&2
done
