#!/usr/bin/env bash
# Every DLL a shipped program or library imports statically is one that Windows
# takes from its system folder whatever lies beside the program, so a copy planted
# in the program's folder is never loaded in its place. A library outside the list
# is loaded at run time by full path from the system folder instead.
#   check_known_dlls.sh FOLDER...
set -euo pipefail

# The known DLLs of XP SP3 and of every later system. Microsoft publishes no fixed
# list: its "Dynamic-link library search order" (learn.microsoft.com) names the
# registry key HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs,
# whose entries vary by version, and says a known DLL's own imports are taken from
# the system folder too. The names below are entries of that key on XP SP3 and
# later, except:
#   NTDLL.DLL   mapped into every process before any import is resolved;
#   MSVCRT.DLL  an entry from Windows 7 on; on XP an import of the known DLLs
#               shell32 and ole32, and so known as their dependency.
# VERSION.DLL is an entry on XP but not from Vista on.
known_dlls=" KERNEL32.DLL USER32.DLL GDI32.DLL ADVAPI32.DLL SHELL32.DLL COMDLG32.DLL OLE32.DLL OLEAUT32.DLL MSVCRT.DLL NTDLL.DLL "

source "$(dirname "${BASH_SOURCE[0]}")/shipped_files.sh"

# COMCTL32.DLL is no known DLL, but a program whose manifest asks for common
# controls 6 gets it from the side-by-side store (WinSxS), not from its folder.
binds_common_controls_6() {
    grep -aPzq '<assemblyIdentity[^>]*name="Microsoft\.Windows\.Common-Controls"[^>]*version="6\.0\.0\.0"' "$1"
}

check_file() {
    local file=$1 dll imports
    imports=$(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name:/ { print toupper($3) }')
    [ -n "$imports" ] || { fail "$file: no imports found"; return; }
    for dll in $imports; do
        if [[ $known_dlls == *" $dll "* ]]; then continue; fi
        if [ "$dll" = COMCTL32.DLL ] && binds_common_controls_6 "$file"; then continue; fi
        fail "$file imports $dll, which Windows may load from the program's folder"
    done
    echo "checked $(basename "$file"):" $imports
}

check_shipped_files "$@"
