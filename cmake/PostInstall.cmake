# Run by `cmake --install` after the files are in place: refreshes the icon
# cache and the desktop database, so that a running desktop shows the new
# entry with its icon, and records what the uninstall is to remove beside the
# installed files. Staged installs (DESTDIR set, as CPack does too) leave the
# caches alone: there the system's package manager refreshes them itself.
# The install rules set the TICTACTOE_ variables used here before it runs.

include(${CMAKE_CURRENT_LIST_DIR}/DesktopCaches.cmake)

# Refreshes a cache with the function of DesktopCaches.cmake that refreshes
# it. A cache that this install writes anew belongs to it, and so goes into
# the install manifest with the installed files. So does one that the
# previous install from this build directory wrote, whose manifest is still
# there.
function(tictactoe_refresh_cache cache refresh)
    set(ours FALSE)
    if(NOT EXISTS "${cache}")
        set(ours TRUE)
    elseif(EXISTS "${TICTACTOE_BINARY_DIR}/install_manifest.txt")
        file(STRINGS "${TICTACTOE_BINARY_DIR}/install_manifest.txt" previous)
        # (list(FIND), not IN_LIST: install scripts run without the project's policies)
        list(FIND previous "${cache}" index)
        if(index GREATER -1)
            set(ours TRUE)
        endif()
    endif()
    get_filename_component(directory "${cache}" DIRECTORY)
    cmake_language(CALL ${refresh} "${directory}")
    if(ours AND EXISTS "${cache}")
        set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${cache}" PARENT_SCOPE)
    endif()
endfunction()

if("$ENV{DESTDIR}" STREQUAL "")
    set(datadir "${TICTACTOE_INSTALL_DATADIR}")
    if(NOT IS_ABSOLUTE "${datadir}")
        set(datadir "${CMAKE_INSTALL_PREFIX}/${datadir}")
    endif()
    tictactoe_refresh_cache("${datadir}/icons/hicolor/icon-theme.cache"
        tictactoe_refresh_icon_cache)
    tictactoe_refresh_cache("${datadir}/applications/mimeinfo.cache"
        tictactoe_refresh_desktop_database)
endif()

# The directories this install made (see InstallDirectories.cmake), added to
# those that earlier installs from this build directory made and that are
# still there.
set(record "${TICTACTOE_BINARY_DIR}/install_directories.txt")
set(directories "")
if(EXISTS "${record}")
    file(STRINGS "${record}" earlier)
    foreach(directory IN LISTS earlier)
        if(IS_DIRECTORY "${directory}")
            list(APPEND directories "${directory}")
        endif()
    endforeach()
endif()
list(APPEND directories ${TICTACTOE_NEW_DIRECTORIES})
list(REMOVE_DUPLICATES directories)
list(JOIN directories "\n" directories)
file(WRITE "${record}" "${directories}")
