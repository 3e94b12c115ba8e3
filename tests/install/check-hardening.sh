#!/usr/bin/env bash
# Reads a built executable with readelf and fails unless every hardening
# measure of the optimised builds shows in it: PIE, eager binding, RELRO,
# stack canaries, fortified libc calls and, on x86, control-flow protection.
# usage: check-hardening.sh EXECUTABLE BUILD_TYPE [C++ COMPILER]
# Exits 77 (skipped) for builds that are not hardened (Debug, sanitizers).
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"

bin=$1 config=${2:-} cxx=${3:-c++}
case $config in
Release | RelWithDebInfo) ;;
*) echo "skipped: '${config:-no build type}' builds are not hardened"; exit 77 ;;
esac

header=$(readelf -hW "$bin")
dynamic=$(readelf -dW "$bin")
segments=$(readelf -lW "$bin")
imports=$(readelf --dyn-syms -W "$bin" | awk '$7 == "UND" { print $8 }')
notes=$(readelf -nW "$bin")

check "position-independent executable (type DYN)" grep -q 'Type: *DYN' <<<"$header"
check "position-independent executable (FLAGS_1 PIE)" grep -Eq 'FLAGS_1.*\<PIE\>' <<<"$dynamic"
check "eager binding (BIND_NOW)" grep -Eq '\<BIND_NOW\>' <<<"$dynamic"
check "read-only relocations (GNU_RELRO)" grep -q 'GNU_RELRO' <<<"$segments"
check "stack protector (__stack_chk_fail)" grep -q '^__stack_chk_fail@' <<<"$imports"
check "fortified libc calls (__*_chk)" grep -Eq '^__[a-z0-9_]+_chk@' <<<"$(grep -v '^__stack_chk_fail@' <<<"$imports")"

if grep -q 'Machine: *Advanced Micro Devices X86-64' <<<"$header"; then
    if grep -Eq 'x86 feature:.*IBT.*SHSTK' <<<"$notes"; then
        echo "ok      control-flow protection (IBT, SHSTK property)"
    elif ! readelf -nW "$("$cxx" -print-file-name=Scrt1.o)" 2>/dev/null | grep -q 'x86 feature:.*IBT'; then
        # The linker marks the program only when every object in it is
        # marked; a C library whose start files are not leaves the mark off
        # whatever the compiler did. The compiled code still carries the
        # landing pads, so check those at the program's own entry point.
        echo "note    the C library's start files carry no IBT/SHSTK mark, so no program linked here can;"
        echo "        checking the compiled landing pads instead"
        check "control-flow protection (endbr64 at main)" \
            grep -Eq '^ *[0-9a-f]+:.*endbr64' <<<"$(objdump -d --no-show-raw-insn --disassemble=main "$bin" | sed -n '/<main>:/,/^$/p' | sed -n 2p)"
    else
        echo "FAILED  control-flow protection (IBT, SHSTK property)"
        check_failed=1
    fi
fi

exit "$check_failed"
