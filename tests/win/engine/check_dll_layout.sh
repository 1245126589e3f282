#!/usr/bin/env bash
# The built engine: exactly the six undecorated exports at their ordinals, the three
# shared data sections (the settings block of the given size, 88 bytes for ZARVO.dll;
# the lists of excluded programs and program rules, of the given size; the count of records, one word),
# each zero in the file, no thread-local storage (its callbacks would run on every
# thread of every hooked process), and exactly the system functions the engine calls,
# so no C run-time comes along.
#   check_dll_layout.sh ENGINE.dll BLOCK-SIZE LIST-SIZE OBJDUMP
set -euo pipefail
dll=$1
block_size=$2
list_size=$3
objdump=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$("$objdump" -h "$dll")
private=$("$objdump" -p "$dll")

# Each name with its ordinal: the first four keep the ordinals they always had (1 to 4,
# objdump counts from 0), for any caller that binds by number.
names=$(printf '%s\n' "$private" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    sed -n 's/^\s*\[ *\([0-9]*\)\] \(.*\)$/\1 \2/p' | sort)
expected=$(printf '%s\n' "0 ZARVOSetData" "1 ZARVOSetHeaderWidth" "2 ZARVOSetHook" "3 ZARVOUnsetHook" \
    "4 ZARVOSetExcludedPrograms" "5 ZARVOSetProgramRules" | sort)
[ "$names" = "$expected" ] || fail "exports are: $(echo $names)"

# check_shared_section NAME SIZE: present, of that size, writable, shared, all zero.
check_shared_section() {
    local name=$1 want=$2 section size flags contents
    section=$(printf '%s\n' "$headers" | grep -A1 -E "^\s*[0-9]+ \\$name ") || fail "no $name section"
    size=$(printf '%s\n' "$section" | awk 'NR == 1 { print $3 }')
    [ "$((16#$size))" -eq "$want" ] || fail "$name is 0x$size bytes"
    flags=$(printf '%s\n' "$section" | sed -n 2p)
    for flag in CONTENTS ALLOC LOAD DATA SHARED; do
        [[ $flags == *"$flag"* ]] || fail "$name lacks $flag: $flags"
    done
    [[ $flags != *READONLY* ]] || fail "$name is read-only"
    contents=$("$objdump" -s -j "$name" "$dll" | sed -n 's/^ [0-9a-f]\{8,16\} \(\([0-9a-f]\{8\} \)\{1,4\}\).*/\1/p' | tr -d ' \n')
    [ "${#contents}" -eq $((want * 2)) ] || fail "$name holds ${#contents} hex digits"
    [[ $contents =~ ^0+$ ]] || fail "$name is not all zero"
}
check_shared_section .MYDATA "$block_size"
check_shared_section .EXCLUDE "$list_size"
check_shared_section .RECGEN 4

imports=$(printf '%s\n' "$private" | awk '
    /DLL Name:/ { dll = toupper($3) }
    /^\t[0-9a-f]+\t +[0-9]+ / { print dll "!" $3 }' | sort)
# The class's window procedure is read through the pointer-sized function on x86_64.
class_long=USER32.DLL!GetClassLongW
[[ $objdump == x86_64* ]] && class_long=USER32.DLL!GetClassLongPtrW
expected_imports=$(printf '%s\n' KERNEL32.DLL!GetCurrentProcessId KERNEL32.DLL!GetCurrentThreadId \
    KERNEL32.DLL!GetModuleFileNameW \
    KERNEL32.DLL!GetDriveTypeW KERNEL32.DLL!GetLongPathNameW \
    KERNEL32.DLL!GetModuleHandleExW KERNEL32.DLL!GetProcAddress KERNEL32.DLL!GetTickCount \
    KERNEL32.DLL!GlobalAddAtomA KERNEL32.DLL!lstrcmpA "$class_long" \
    USER32.DLL!CallNextHookEx USER32.DLL!CharLowerBuffW USER32.DLL!EnumChildWindows USER32.DLL!EnumWindows \
    USER32.DLL!GetClassNameA USER32.DLL!GetParent USER32.DLL!GetPropA USER32.DLL!GetSystemMetrics \
    USER32.DLL!GetWindowLongA USER32.DLL!RemovePropA USER32.DLL!SetPropA \
    USER32.DLL!GetWindowThreadProcessId USER32.DLL!IsWindowVisible USER32.DLL!PostMessageA USER32.DLL!RedrawWindow \
    USER32.DLL!RegisterWindowMessageA USER32.DLL!SendMessageA USER32.DLL!SendMessageTimeoutA \
    USER32.DLL!SetWindowLongA USER32.DLL!SetWindowsHookExA USER32.DLL!UnhookWindowsHookEx | sort)
[ "$imports" = "$expected_imports" ] || fail "imports differ:
$(diff <(echo "$expected_imports") <(echo "$imports") | grep '^[<>]')"

tls=$(printf '%s\n' "$private" | awk '/Thread Storage Directory/ { print $3 $4 }')
[[ $tls =~ ^0+$ ]] || fail "has a TLS directory: $tls"
echo "ok: 6 exports, .MYDATA $block_size, .EXCLUDE $list_size and .RECGEN 4 bytes shared and zero, no TLS, imports: $(echo $imports)"
