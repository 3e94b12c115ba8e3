# The Windows program's resources: its icon, written at build time from the
# design's board icon by a tool built for the machine that builds
# (tools/host, through ExternalProject, since the cross compiler's programs
# do not run here), its manifest (dpi awareness, no elevation, the Windows
# versions it knows) and its version information, all compiled by windres
# into one object file.
#   ttt_windows_resources(TARGET): links that object into TARGET.
# Include from the folder that creates TARGET, after the top-level file has
# set PROJECT_VERSION, TTT_RELEASE_DATE and TTT_ICON_SIZES.
include_guard(GLOBAL)
include(ExternalProject)

get_filename_component(ttt_windows_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

find_program(TTT_WINDRES NAMES ${CMAKE_RC_COMPILER} x86_64-w64-mingw32-windres REQUIRED)

set(ttt_host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(ttt_export_ico ${ttt_host_tools_dir}/ttt_export_ico)
# Built with the host's default compiler: none of this project's toolchain
# settings are passed on. BUILD_ALWAYS lets the host build decide what
# changed; the icon is written again only when the tool was relinked.
ExternalProject_Add(ttt_host_tools
    SOURCE_DIR ${ttt_windows_root}/tools/host
    PREFIX ${ttt_host_tools_dir}-ep
    BINARY_DIR ${ttt_host_tools_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTTT_WARNINGS_AS_ERRORS=${TTT_WARNINGS_AS_ERRORS}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${ttt_export_ico}
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)

function(ttt_windows_resources target)
    set(source ${ttt_windows_root}/win32/resources)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
    set(ttt_ico ${dir}/tictactoe.ico)
    set(ttt_manifest ${dir}/tictactoe.manifest)
    set(object ${dir}/tictactoe-resources.o)

    # VERSIONINFO wants four numbers, the manifest a dotted four-part version.
    string(REPLACE "." ";" parts "${PROJECT_VERSION}.0.0.0")
    list(SUBLIST parts 0 4 parts)
    list(JOIN parts "," ttt_version_commas)
    list(JOIN parts "." ttt_version4)
    configure_file(${source}/tictactoe.manifest.in ${ttt_manifest} @ONLY)
    configure_file(${source}/tictactoe.rc.in ${dir}/tictactoe.rc @ONLY)

    add_custom_command(OUTPUT ${ttt_ico}
        COMMAND ${ttt_export_ico} ${ttt_ico} ${TTT_ICON_SIZES}
        DEPENDS ttt_host_tools ${ttt_export_ico}
        COMMENT "Writing the board icon to tictactoe.ico"
        VERBATIM)
    add_custom_command(OUTPUT ${object}
        COMMAND ${TTT_WINDRES} --input-format=rc --output-format=coff -i ${dir}/tictactoe.rc -o ${object}
        DEPENDS ${dir}/tictactoe.rc ${ttt_ico} ${ttt_manifest}
        COMMENT "Compiling the icon, manifest and version resources"
        VERBATIM)
    target_sources(${target} PRIVATE ${object})
    # For the installer and the tests: the icon file the program carries.
    set_target_properties(${target} PROPERTIES TTT_ICON_FILE ${ttt_ico})
endfunction()
