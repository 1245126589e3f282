#!/bin/sh
# Runs the test program with its windows left to Wine rather than to a window
# manager: with none on the virtual display, Wine waits two seconds for one at every
# hide. The setting is per program and read when the program starts.
program=$1
shift
wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$(basename "$program")\\X11 Driver" \
    /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
exec wine "$program" "$@"
