# Hardened code generation for the optimised builds (Release, RelWithDebInfo):
# fortified libc calls, stack canaries, stack-clash probes, control-flow
# protection, position-independent executables and a read-only, eagerly bound
# relocation table. Debug builds are left plain so that sanitizers and
# debuggers see the code as written. Include before any target is created.
include(CheckPIESupported)

option(TTT_HARDENING "Harden Release and RelWithDebInfo builds" ON)

if(TTT_HARDENING)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # Adds -pie to executables that have POSITION_INDEPENDENT_CODE set.
    check_pie_supported(OUTPUT_VARIABLE ttt_pie_message LANGUAGES CXX)
    if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
        message(WARNING "Position-independent executables not supported: ${ttt_pie_message}")
    endif()

    set(ttt_hardened_config "$<CONFIG:Release,RelWithDebInfo>")
    # _FORTIFY_SOURCE only works with optimisation, which these two configs
    # have; undefine first so a level set by the toolchain cannot clash.
    add_compile_options(
        "$<${ttt_hardened_config}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
        "$<${ttt_hardened_config}:-fstack-protector-strong>"
        "$<${ttt_hardened_config}:-fstack-clash-protection>")
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
        add_compile_options("$<${ttt_hardened_config}:-fcf-protection>")
    endif()
    add_link_options("$<${ttt_hardened_config}:LINKER:-z,relro;LINKER:-z,now>")
endif()
