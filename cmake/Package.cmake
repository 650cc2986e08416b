# The Debian package, built with CPack (`cpack` in the build directory).
# Included last, after every install rule.

set(CPACK_PACKAGE_NAME tictactoe)
set(CPACK_PACKAGE_VENDOR "The Tic Tac Toe developers")
set(CPACK_PACKAGE_CONTACT "${TICTACTOE_CONTACT}")
# Debian's synopsis: a phrase without an article or a final full stop.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tic-tac-toe for two people or against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop game of tic-tac-toe for one or two people. Two people can share\n\
one screen, X always moving first, or one person plays X against the\n\
computer. The window keeps the score of wins and ties and paints a winning\n\
line green.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${TICTACTOE_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps turns the libraries the binary links into the exact
# package dependencies of the machine it is built on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond those libraries: GTK draws its theme's check box from SVG images,
# whose loader is only a recommendation of GTK's.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "librsvg2-common")

include(CPack)
