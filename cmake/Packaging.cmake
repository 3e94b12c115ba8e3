# The Debian package, built with `cpack -G DEB` from a configured build tree.
# Library dependencies are read off the program by dpkg-shlibdeps; the font
# the program draws its texts with, and the Wayland plugin, are added by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tictactoe)
set(CPACK_PACKAGE_VENDOR "${TTT_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "Tarvessa s.a.s. <games@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tic tac toe against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop game of tic tac toe on a three by three board against the\n\
computer, at four levels. Each result is announced and counted for as\n\
long as the game runs; nothing is stored.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Games, in the non-free area: the program's terms (LICENSE) allow giving it
# away but neither selling nor changing it, and Debian's free software
# guidelines ask for both.
set(CPACK_DEBIAN_PACKAGE_SECTION non-free/games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.com/tictactoe)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# The Wayland platform plugin: without it a Wayland session runs the program
# through Xwayland, and a session with no X server cannot start it at all.
# Recommends, not Depends: on X11 the program needs nothing from it, and apt
# installs recommendations by default.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# Installed under /usr, the program finds Qt in the system's library paths;
# the relative search path that Qt's project setup gives installed
# executables would only be a stray RPATH in the package.
set_target_properties(tictactoe PROPERTIES INSTALL_RPATH "")

include(CPack)
