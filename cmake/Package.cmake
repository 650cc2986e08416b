# The Debian package, built with CPack (`cpack` in the build directory).
# Included last, after every install rule.

set(CPACK_PACKAGE_NAME tictactoe)
set(CPACK_PACKAGE_VENDOR "The Tic Tac Toe developers")
set(CPACK_PACKAGE_CONTACT "The Tic Tac Toe developers <tictactoe@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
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

include(CPack)
