#!/usr/bin/env bash
# The built ZARVO.dll: exactly the four undecorated exports, the 88-byte shared
# data section, and imports from system DLLs only.
set -euo pipefail
dll=$1
objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$("$objdump" -h "$dll")
private=$("$objdump" -p "$dll")

names=$(printf '%s\n' "$private" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
expected=$(printf '%s\n' ZARVOSetData ZARVOSetHeaderWidth ZARVOSetHook ZARVOUnsetHook)
[ "$names" = "$expected" ] || fail "exports are: $(echo $names)"

section=$(printf '%s\n' "$headers" | grep -A1 -E '^\s*[0-9]+ \.MYDATA ') || fail "no .MYDATA section"
size=$(printf '%s\n' "$section" | awk 'NR == 1 { print $3 }')
[ "$((16#$size))" -eq 88 ] || fail ".MYDATA is 0x$size bytes"
flags=$(printf '%s\n' "$section" | sed -n 2p)
for flag in CONTENTS ALLOC LOAD DATA SHARED; do
    [[ $flags == *"$flag"* ]] || fail ".MYDATA lacks $flag: $flags"
done
[[ $flags != *READONLY* ]] || fail ".MYDATA is read-only"
contents=$("$objdump" -s -j .MYDATA "$dll" | sed -n 's/^ [0-9a-f]\{8\} \(\([0-9a-f]\{8\} \)\{1,4\}\).*/\1/p' | tr -d ' \n')
[ "${#contents}" -eq 176 ] || fail ".MYDATA holds ${#contents} hex digits"
[[ $contents =~ ^0+$ ]] || fail ".MYDATA is not all zero"

imports=$(printf '%s\n' "$private" | sed -n 's/^\s*DLL Name: //p' | tr 'a-z' 'A-Z' | sort)
for name in $imports; do
    case "$name" in
        KERNEL32.DLL|USER32.DLL|MSVCRT.DLL|NTDLL.DLL|ADVAPI32.DLL|API-MS-WIN-*) ;;
        *) fail "imports $name" ;;
    esac
done
echo "ok: 4 exports, .MYDATA 88 bytes shared and zero, imports: $(echo $imports)"
