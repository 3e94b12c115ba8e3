# Hardened code generation for the optimised builds (Release, RelWithDebInfo):
# fortified libc calls, stack canaries, stack-clash probes, control-flow
# protection, position-independent executables and a read-only, eagerly bound
# relocation table. Debug builds are left plain so that sanitizers and
# debuggers see the code as written. Include before any target is created.
# The Windows cross build gets the same canaries, fortified calls and probes
# (MinGW's GCC takes them from its libssp, linked in statically), and the PE
# counterparts of the ELF link flags: address space layout randomisation
# with high entropy and non-executable data.
# WebAssembly needs none of it: its call stack lies outside the memory a
# program can address, so return addresses cannot be overwritten, there
# is no executable to place at random, and its libc has no canaries'
# guard (__stack_chk_guard) to link.
include(CheckPIESupported)

option(TTT_HARDENING "Harden Release and RelWithDebInfo builds" ON)
if(EMSCRIPTEN)
    return()
endif()

if(TTT_HARDENING AND NOT WIN32)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # Adds -pie to executables that have POSITION_INDEPENDENT_CODE set.
    check_pie_supported(OUTPUT_VARIABLE ttt_pie_message LANGUAGES CXX)
    if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
        message(WARNING "Position-independent executables not supported: ${ttt_pie_message}")
    endif()
endif()

if(TTT_HARDENING)
    set(ttt_hardened_config "$<CONFIG:Release,RelWithDebInfo>")
    # _FORTIFY_SOURCE only works with optimisation, which these two configs
    # have; undefine first so a level set by the toolchain cannot clash.
    add_compile_options(
        "$<${ttt_hardened_config}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
        "$<${ttt_hardened_config}:-fstack-protector-strong>"
        "$<${ttt_hardened_config}:-fstack-clash-protection>")
    if(WIN32)
        # Windows checks no indirect-branch landing pads, and its shadow
        # stacks need a PE flag (CETCOMPAT) that GNU ld cannot set, so
        # -fcf-protection would add code that protects nothing there.
        # The canaries' guard and the fortified calls live in libssp, which
        # the GCC driver links only when it sees the option at link time.
        add_link_options(
            "$<${ttt_hardened_config}:-fstack-protector-strong>"
            "$<${ttt_hardened_config}:LINKER:--dynamicbase;LINKER:--nxcompat;LINKER:--high-entropy-va>")
    else()
        if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
            add_compile_options("$<${ttt_hardened_config}:-fcf-protection>")
        endif()
        add_link_options("$<${ttt_hardened_config}:LINKER:-z,relro;LINKER:-z,now>")
    endif()
endif()

# Not hardening, but a link flag of the same kind: the Windows program links
# libgcc, libstdc++, winpthread and libssp statically, so the .exe needs no
# DLL beside the system's, in every build type.
if(WIN32)
    add_link_options(-static)
endif()
