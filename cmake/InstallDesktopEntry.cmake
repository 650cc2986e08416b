# Run by `cmake --install`: writes the desktop entry for the prefix of this
# install, whose Exec names the installed program by its full path. The
# prefix is only known now: `cmake --install --prefix` and CPack choose it.
# The install rules set the TICTACTOE_ variables used here before it runs.

set(bindir "${TICTACTOE_INSTALL_BINDIR}")
if(NOT IS_ABSOLUTE "${bindir}")
    set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
set(datadir "${TICTACTOE_INSTALL_DATADIR}")
if(NOT IS_ABSOLUTE "${datadir}")
    set(datadir "${CMAKE_INSTALL_PREFIX}/${datadir}")
endif()

set(TICTACTOE_EXEC "${bindir}/tictactoe")
get_filename_component(name "${TICTACTOE_DESKTOP_TEMPLATE}" NAME_WLE)
set(entry "$ENV{DESTDIR}${datadir}/applications/${name}")
message(STATUS "Installing: ${entry}")
configure_file("${TICTACTOE_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
