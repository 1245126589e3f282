#!/usr/bin/env bash
# Runs a command in this project's Wine environment: a display (Xvfb when none is
# set), a 32-bit prefix made once, no install dialogs. A first argument ending in
# .exe runs under wine; anything else (ctest, a test script) runs with the same
# environment. Everything started here is stopped here, by process id.
#
#   tools/wine-run.sh prog.exe args...      tools/wine-run.sh ctest --test-dir build/win
#
# ZARVO_WINE_ARCH=win64 runs in a 64-bit prefix instead (default build/wineprefix64),
# where 32- and 64-bit programs run side by side, as on 64-bit Windows.
# WINEPREFIX picks another prefix (default: build/wineprefix in the checkout).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

run_target() {
    case "$1" in
        *.exe|*.EXE) exec wine "$@" ;;
        *) exec "$@" ;;
    esac
}

arch=${ZARVO_WINE_ARCH:-win32}
case "$arch" in
    win32) default_prefix=$root/build/wineprefix ;;
    win64) default_prefix=$root/build/wineprefix64 ;;
    *) echo "wine-run.sh: ZARVO_WINE_ARCH is win32 or win64, not $arch" >&2; exit 2 ;;
esac

# Nested call (CTest's emulator inside a harnessed ctest): reuse what is running.
# A call for the other kind of prefix inside a harness gets a prefix and a
# wineserver of its own on the same display.
if [ -n "${ZARVO_HARNESS:-}" ]; then
    [ "$ZARVO_HARNESS" = "$arch" ] && run_target "$@"
    unset WINEPREFIX
fi

# Wine names Unix files in the code set of the shell's locale. When LANG (or LC_ALL)
# names a locale this machine has not generated, that is ASCII and no file or folder
# with a non-ASCII name can be made; take the UTF-8 code set then, as the file names
# on disk are written. Wine's own locale does not change: it is en-US either way.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    unset LC_ALL
    export LC_CTYPE=C.UTF-8
fi

export WINEPREFIX=${WINEPREFIX:-$default_prefix}
export WINEARCH=$arch
export WINEDEBUG=-all
# winemenubuilder would turn every shortcut a test saves under the Start Menu into a
# desktop entry of the Linux user's.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export ZARVO_HARNESS=$arch

xvfb_pid=
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display itself and names it once it takes connections, so two
    # harnesses started at the same moment never share one.
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    n=
    read -r n <"$fifo" || true
    rm -f "$fifo"
    [ -n "$n" ] || { echo "wine-run.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$n"
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1
    # Japanese UI fonts map to the installed IPA face, as a Japanese system has them.
    # From a UTF-16 .reg file: Wine reads non-ASCII command-line arguments in the code
    # page of the shell's locale, which garbles the names when LANG names a locale this
    # machine has not generated.
    reg_file="$WINEPREFIX/drive_c/font-replacements.reg"
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        for face in 'ＭＳ Ｐゴシック' 'MS PGothic' 'ＭＳ ゴシック' 'MS Gothic' 'MS UI Gothic'; do
            printf '"%s"="IPAPGothic"\r\n' "$face"
        done
    } | { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$reg_file"
    wine regedit /S 'C:\font-replacements.reg' >/dev/null 2>&1
    rm -f "$reg_file"
    # A program that crashes just ends: no debugger starts. Wine's children share the
    # Unix output of whoever started them, so winedbg (which stays as long as its dialog,
    # or for good when it cannot attach) would keep a test's output pipe open and its
    # runner waiting; and the crashed program would wait for it, answering nothing.
    # Wine's taskmgr crashes now and then when it is closed while its refresh runs.
    for view in 32 64; do
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' \
            /f /reg:$view >/dev/null 2>&1 || true
    done
    wineserver -w
fi

# Wine's boot (wineboot) starts what the Startup folder holds: a TOLVANI.lnk that a
# stopped test left would start a test program or a copy of TOLVANI. Wine spells the
# folder "StartUp" on disk.
if [ -d "$WINEPREFIX/drive_c/users" ]; then
    find "$WINEPREFIX/drive_c/users" -ipath '*/Start Menu/Programs/Startup/TOLVANI.lnk' -prune -exec rm -rf {} +
fi

# One wineserver and one set of Wine's own services (devices, desktop) for the whole
# run, started here with no inherited output: a service started by a test would hold
# the test's output pipe open and its runner would wait for it forever.
wineserver -p >/dev/null 2>&1 </dev/null || true
wine rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1 </dev/null || true

set +e
case "$1" in
    *.exe|*.EXE) wine "$@" ;;
    *) "$@" ;;
esac
status=$?
exit $status
