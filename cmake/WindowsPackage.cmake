# The Windows downloads, made by the target ttt_windows_dist in dist/ of
# the cross build: the bare program as a portable download, and the
# installer (NSIS, packaging/windows/installer.nsi) that installs that same
# file, both named with the version:
#   tictactoe-<version>-win64-portable.exe, tictactoe-<version>-win64-setup.exe
# The downloads carry the program without symbols whatever the build type
# (a RelWithDebInfo build's own tictactoe.exe keeps them for debugging).
# Not part of the default build: the program builds without NSIS.
# TTT_WINDOWS_DIST names the folder.
include_guard(GLOBAL)

set(TTT_WINDOWS_DIST ${CMAKE_BINARY_DIR}/dist)
set(ttt_setup ${TTT_WINDOWS_DIST}/tictactoe-${PROJECT_VERSION}-win64-setup.exe)
set(ttt_portable ${TTT_WINDOWS_DIST}/tictactoe-${PROJECT_VERSION}-win64-portable.exe)
get_filename_component(ttt_windows_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(ttt_nsi ${ttt_windows_root}/packaging/windows/installer.nsi)

find_program(TTT_MAKENSIS makensis)
if(TTT_MAKENSIS)
    set(ttt_makensis ${TTT_MAKENSIS})
else()
    # Fails when the installer is asked for, naming the package.
    set(ttt_makensis ${CMAKE_COMMAND} -E echo "no makensis: install the Debian package nsis (scripts/deps.sh windows)"
        COMMAND ${CMAKE_COMMAND} -E false)
endif()

# The version in the four parts that Windows version records want.
string(REPLACE "." ";" ttt_version4 "${PROJECT_VERSION}.0.0.0")
list(SUBLIST ttt_version4 0 4 ttt_version4)
list(JOIN ttt_version4 "." ttt_version4)
# The licence as the installer's licence page shows it: each paragraph on
# one line, which the page wraps to its own width.
set(ttt_licence_page ${CMAKE_BINARY_DIR}/licence-page.txt)
add_custom_command(OUTPUT ${ttt_licence_page}
    COMMAND ${CMAKE_COMMAND} -DIN=${ttt_windows_root}/LICENSE -DOUT=${ttt_licence_page}
            -P ${ttt_windows_root}/cmake/UnwrapText.cmake
    DEPENDS ${ttt_windows_root}/LICENSE ${ttt_windows_root}/cmake/UnwrapText.cmake
    COMMENT "Writing the licence for the installer's licence page"
    VERBATIM)
add_custom_command(OUTPUT ${ttt_setup}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TTT_WINDOWS_DIST}
    COMMAND ${ttt_makensis} -V2 -NOCD
            -DVERSION=${PROJECT_VERSION} -DVERSION4=${ttt_version4}
            -DPROGRAM=${ttt_portable}
            -DICON=$<TARGET_PROPERTY:tictactoe,TTT_ICON_FILE>
            -DLICENSE=${ttt_licence_page}
            -DPUBLISHER=${TTT_PUBLISHER}
            -DOUTFILE=${ttt_setup}
            ${ttt_nsi}
    DEPENDS ${ttt_portable} ${ttt_nsi} ${ttt_licence_page}
    COMMENT "Making the installer dist/tictactoe-${PROJECT_VERSION}-win64-setup.exe"
    VERBATIM)
add_custom_command(OUTPUT ${ttt_portable}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TTT_WINDOWS_DIST}
    COMMAND ${CMAKE_STRIP} --strip-all -o ${ttt_portable} $<TARGET_FILE:tictactoe>
    DEPENDS tictactoe
    COMMENT "Writing the program without symbols to dist/tictactoe-${PROJECT_VERSION}-win64-portable.exe"
    VERBATIM)
add_custom_target(ttt_windows_dist DEPENDS ${ttt_setup} ${ttt_portable})
