#!/usr/bin/env bash
# Every shipped program and library loads on Windows XP SP3 and later: it imports
# only from DLLs that XP has, none of the functions below that came later, and its
# header asks for no newer system (5.1 for 32-bit files, 5.2 for 64-bit ones, XP
# x64 being 5.2).
#   check_xp_loadable.sh FOLDER...
set -euo pipefail

# DLLs every XP SP3 system has and the shipped files may import from. OLE32.DLL:
# TOLVANI makes and reads its Startup shortcut through the shell's link object, which
# only COM hands out (CoInitializeEx, CoCreateInstance, CoUninitialize: NT 4 and later).
xp_dlls=" KERNEL32.DLL USER32.DLL GDI32.DLL ADVAPI32.DLL SHELL32.DLL COMCTL32.DLL MSVCRT.DLL OLE32.DLL "

# Functions that XP SP3 does not export, with where each one's first system is
# stated: the "Minimum supported client" of its page in Microsoft's Win32 API
# reference (learn.microsoft.com). Those the toolchain's run-times can reach come
# first.
later_functions=(
    KERNEL32.DLL!GetTickCount64                 # Vista (sysinfoapi.h)
    KERNEL32.DLL!InitializeCriticalSectionEx    # Vista (synchapi.h)
    KERNEL32.DLL!InitOnceExecuteOnce            # Vista (synchapi.h)
    KERNEL32.DLL!InitOnceBeginInitialize        # Vista (synchapi.h)
    KERNEL32.DLL!InitOnceComplete               # Vista (synchapi.h)
    KERNEL32.DLL!InitializeSRWLock              # Vista (synchapi.h)
    KERNEL32.DLL!AcquireSRWLockExclusive        # Vista (synchapi.h)
    KERNEL32.DLL!AcquireSRWLockShared           # Vista (synchapi.h)
    KERNEL32.DLL!ReleaseSRWLockExclusive        # Vista (synchapi.h)
    KERNEL32.DLL!ReleaseSRWLockShared           # Vista (synchapi.h)
    KERNEL32.DLL!TryAcquireSRWLockExclusive     # Windows 7 (synchapi.h)
    KERNEL32.DLL!InitializeConditionVariable    # Vista (synchapi.h)
    KERNEL32.DLL!SleepConditionVariableCS       # Vista (synchapi.h)
    KERNEL32.DLL!SleepConditionVariableSRW      # Vista (synchapi.h)
    KERNEL32.DLL!WakeConditionVariable          # Vista (synchapi.h)
    KERNEL32.DLL!WakeAllConditionVariable       # Vista (synchapi.h)
    KERNEL32.DLL!GetSystemTimePreciseAsFileTime # Windows 8 (sysinfoapi.h)
    KERNEL32.DLL!FlsAlloc                       # Vista (fibersapi.h)
    KERNEL32.DLL!FlsFree                        # Vista (fibersapi.h)
    KERNEL32.DLL!FlsGetValue                    # Vista (fibersapi.h)
    KERNEL32.DLL!FlsSetValue                    # Vista (fibersapi.h)
    KERNEL32.DLL!CreateEventExW                 # Vista (synchapi.h)
    KERNEL32.DLL!CreateMutexExW                 # Vista (synchapi.h)
    KERNEL32.DLL!CreateSemaphoreExW             # Vista (synchapi.h)
    KERNEL32.DLL!GetThreadId                    # Vista (processthreadsapi.h)
    KERNEL32.DLL!GetProcessIdOfThread           # Vista (processthreadsapi.h)
    KERNEL32.DLL!QueryFullProcessImageNameW     # Vista (winbase.h)
    KERNEL32.DLL!K32GetModuleFileNameExW        # Windows 7 (psapi.h)
    KERNEL32.DLL!GetErrorMode                   # Vista (errhandlingapi.h)
    KERNEL32.DLL!SetThreadErrorMode             # Windows 7 (errhandlingapi.h)
    KERNEL32.DLL!SetThreadStackGuarantee        # Vista (processthreadsapi.h)
    KERNEL32.DLL!GetLocaleInfoEx                # Vista (winnls.h)
    KERNEL32.DLL!LCMapStringEx                  # Vista (winnls.h)
    KERNEL32.DLL!CompareStringEx                # Vista (stringapiset.h)
    KERNEL32.DLL!GetUserDefaultLocaleName       # Vista (winnls.h)
    KERNEL32.DLL!GetFinalPathNameByHandleW      # Vista (fileapi.h)
    KERNEL32.DLL!CreateSymbolicLinkW            # Vista (winbase.h)
    KERNEL32.DLL!Wow64DisableWow64FsRedirection # Vista; XP only in its x64 edition (wow64apiset.h)
    KERNEL32.DLL!Wow64RevertWow64FsRedirection  # Vista; XP only in its x64 edition (wow64apiset.h)
    KERNEL32.DLL!IsWow64Process2                # Windows 10 1709 (wow64apiset.h)
    KERNEL32.DLL!SetDefaultDllDirectories      # Windows 8, Windows 7 with KB2533623 (libloaderapi.h)
    KERNEL32.DLL!AddDllDirectory                # Windows 8, Windows 7 with KB2533623 (libloaderapi.h)
    ADVAPI32.DLL!RegGetValueW                   # Vista; XP only in its x64 edition (winreg.h)
    ADVAPI32.DLL!RegGetValueA                   # Vista; XP only in its x64 edition (winreg.h)
    USER32.DLL!SetProcessDPIAware               # Vista (winuser.h)
    USER32.DLL!ChangeWindowMessageFilter        # Vista (winuser.h)
    USER32.DLL!ChangeWindowMessageFilterEx      # Windows 7 (winuser.h)
    USER32.DLL!GetDpiForWindow                  # Windows 10 1607 (winuser.h)
    USER32.DLL!SetProcessDpiAwarenessContext    # Windows 10 1703 (winuser.h)
    USER32.DLL!AddClipboardFormatListener       # Vista (winuser.h)
    SHELL32.DLL!Shell_NotifyIconGetRect         # Windows 7 (shellapi.h)
    SHELL32.DLL!SHGetKnownFolderPath            # Vista (shlobj_core.h)
    COMCTL32.DLL!TaskDialog                     # Vista (commctrl.h)
    COMCTL32.DLL!TaskDialogIndirect             # Vista (commctrl.h)
    COMCTL32.DLL!LoadIconMetric                 # Vista (commctrl.h)
)

source "$(dirname "${BASH_SOURCE[0]}")/shipped_files.sh"

check_file() {
    local file=$1 headers format objdump limit
    format=$(x86_64-w64-mingw32-objdump -f "$file" | sed -n 's/.*file format //p')
    case "$format" in
        pei-i386) objdump=i686-w64-mingw32-objdump; limit=501 ;;
        pei-x86-64) objdump=x86_64-w64-mingw32-objdump; limit=502 ;;
        *) fail "$file: not a PE file ($format)"; return ;;
    esac
    headers=$("$objdump" -p "$file")
    for field in OSystemVersion SubsystemVersion; do
        local major minor
        major=$(printf '%s\n' "$headers" | awk -v f="Major$field" '$1 == f { print $2 }')
        minor=$(printf '%s\n' "$headers" | awk -v f="Minor$field" '$1 == f { print $2 }')
        [ $((major * 100 + minor)) -le $limit ] || fail "$file: $field $major.$minor"
    done

    local imports
    imports=$(printf '%s\n' "$headers" | awk '
        /DLL Name:/ { dll = toupper($3); print dll "!" }
        /^\t[0-9a-f]+\t +[0-9]+ / { print dll "!" $3 }')
    while IFS= read -r entry; do
        [[ $xp_dlls == *" ${entry%%!*} "* ]] || fail "$file imports from ${entry%%!*}"
    done < <(printf '%s\n' "$imports" | grep '!$')
    for later in "${later_functions[@]}"; do
        if printf '%s\n' "$imports" | grep -qxF "$later"; then fail "$file imports $later"; fi
    done
    echo "checked $(basename "$file"): $format, $(printf '%s\n' "$imports" | grep -vc '!$') imports"
}

check_shipped_files "$@"
