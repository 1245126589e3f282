#!/usr/bin/env bash
# The built engine: exactly the five undecorated exports, the shared data section of
# the given size (88 bytes for ZARVO.dll), no thread-local storage (its callbacks
# would run on every thread of every hooked process), and exactly the system
# functions the engine calls, so no C run-time comes along.
#   check_dll_layout.sh ENGINE.dll BLOCK-SIZE OBJDUMP
set -euo pipefail
dll=$1
block_size=$2
objdump=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$("$objdump" -h "$dll")
private=$("$objdump" -p "$dll")

names=$(printf '%s\n' "$private" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
expected=$(printf '%s\n' ZARVOSetData ZARVOSetExcludedPrograms ZARVOSetHeaderWidth ZARVOSetHook ZARVOUnsetHook)
[ "$names" = "$expected" ] || fail "exports are: $(echo $names)"

section=$(printf '%s\n' "$headers" | grep -A1 -E '^\s*[0-9]+ \.MYDATA ') || fail "no .MYDATA section"
size=$(printf '%s\n' "$section" | awk 'NR == 1 { print $3 }')
[ "$((16#$size))" -eq "$block_size" ] || fail ".MYDATA is 0x$size bytes"
flags=$(printf '%s\n' "$section" | sed -n 2p)
for flag in CONTENTS ALLOC LOAD DATA SHARED; do
    [[ $flags == *"$flag"* ]] || fail ".MYDATA lacks $flag: $flags"
done
[[ $flags != *READONLY* ]] || fail ".MYDATA is read-only"
contents=$("$objdump" -s -j .MYDATA "$dll" | sed -n 's/^ [0-9a-f]\{8,16\} \(\([0-9a-f]\{8\} \)\{1,4\}\).*/\1/p' | tr -d ' \n')
[ "${#contents}" -eq $((block_size * 2)) ] || fail ".MYDATA holds ${#contents} hex digits"
[[ $contents =~ ^0+$ ]] || fail ".MYDATA is not all zero"

imports=$(printf '%s\n' "$private" | awk '
    /DLL Name:/ { dll = toupper($3) }
    /^\t[0-9a-f]+\t +[0-9]+ / { print dll "!" $3 }' | sort)
expected_imports=$(printf '%s\n' KERNEL32.DLL!GetCurrentThreadId KERNEL32.DLL!GetTickCount KERNEL32.DLL!lstrcmpA \
    USER32.DLL!CallNextHookEx USER32.DLL!EnumChildWindows USER32.DLL!EnumWindows USER32.DLL!GetClassNameA \
    USER32.DLL!GetParent USER32.DLL!GetSystemMetrics USER32.DLL!GetWindowLongA USER32.DLL!GetWindowThreadProcessId \
    USER32.DLL!IsWindowVisible USER32.DLL!PostMessageA USER32.DLL!RedrawWindow \
    USER32.DLL!RegisterWindowMessageA USER32.DLL!SendMessageA USER32.DLL!SendMessageTimeoutA \
    USER32.DLL!SetWindowLongA USER32.DLL!SetWindowsHookExA USER32.DLL!UnhookWindowsHookEx | sort)
[ "$imports" = "$expected_imports" ] || fail "imports differ:
$(diff <(echo "$expected_imports") <(echo "$imports") | grep '^[<>]')"

tls=$(printf '%s\n' "$private" | awk '/Thread Storage Directory/ { print $3 $4 }')
[[ $tls =~ ^0+$ ]] || fail "has a TLS directory: $tls"
echo "ok: 5 exports, .MYDATA $block_size bytes shared and zero, no TLS, imports: $(echo $imports)"
