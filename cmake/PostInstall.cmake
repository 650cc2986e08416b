# Run by `cmake --install` after the files are in place: refreshes the icon
# cache and the desktop database, so that a running desktop shows the new
# entry with its icon. Staged installs (DESTDIR set, as CPack does too) are
# skipped: there the system's package manager refreshes the caches itself.
# TICTACTOE_INSTALL_DATADIR is set by the install rules before this runs.

if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()

set(datadir "${TICTACTOE_INSTALL_DATADIR}")
if(NOT IS_ABSOLUTE "${datadir}")
    set(datadir "${CMAKE_INSTALL_PREFIX}/${datadir}")
endif()

find_program(TICTACTOE_ICON_CACHE_TOOL gtk-update-icon-cache)
if(TICTACTOE_ICON_CACHE_TOOL)
    message(STATUS "Updating the icon cache: ${datadir}/icons/hicolor")
    execute_process(COMMAND ${TICTACTOE_ICON_CACHE_TOOL} --quiet --ignore-theme-index --force
        "${datadir}/icons/hicolor")
endif()

find_program(TICTACTOE_DESKTOP_DATABASE_TOOL update-desktop-database)
if(TICTACTOE_DESKTOP_DATABASE_TOOL)
    message(STATUS "Updating the desktop database: ${datadir}/applications")
    execute_process(COMMAND ${TICTACTOE_DESKTOP_DATABASE_TOOL} --quiet "${datadir}/applications")
endif()
