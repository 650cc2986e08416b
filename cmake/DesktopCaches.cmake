# The desktop's caches of the directories the game installs into, refreshed
# by their own tools where those are installed: the icon theme's cache of
# DIRECTORY (an icons/hicolor), and the desktop database of DIRECTORY (an
# applications). Included by the install and uninstall scripts, which refresh
# them alike. Each function returns quietly where its tool is missing.

function(tictactoe_refresh_icon_cache directory)
    find_program(TICTACTOE_ICON_CACHE_TOOL gtk-update-icon-cache)
    if(TICTACTOE_ICON_CACHE_TOOL)
        message(STATUS "Updating the icon cache: ${directory}")
        execute_process(COMMAND ${TICTACTOE_ICON_CACHE_TOOL} --quiet --ignore-theme-index
            --force "${directory}")
    endif()
endfunction()

function(tictactoe_refresh_desktop_database directory)
    find_program(TICTACTOE_DESKTOP_DATABASE_TOOL update-desktop-database)
    if(TICTACTOE_DESKTOP_DATABASE_TOOL)
        message(STATUS "Updating the desktop database: ${directory}")
        execute_process(COMMAND ${TICTACTOE_DESKTOP_DATABASE_TOOL} --quiet "${directory}")
    endif()
endfunction()
