# Removes what the last `cmake --install` from a build directory put in
# place: the files its install_manifest.txt lists (with the desktop caches
# that the install wrote anew), then the directories that the installs made
# and that are left empty. Caches that were there before the install stay,
# refreshed without the game's entry and icons.
#
#   cmake --build BUILD_DIR --target uninstall
#   cmake -D TICTACTOE_BINARY_DIR=BUILD_DIR -P cmake/Uninstall.cmake

set(manifest "${TICTACTOE_BINARY_DIR}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
    message(FATAL_ERROR "Nothing to remove: ${manifest} does not exist "
        "(it is written by `cmake --install ${TICTACTOE_BINARY_DIR}`).")
endif()
file(STRINGS "${manifest}" files)

set(refresh "")
foreach(file IN LISTS files)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing: ${file}")
        file(REMOVE "${file}")
    else()
        message(STATUS "Already gone: ${file}")
    endif()
    # The caches of the directories the desktop entry and the icons were in.
    if(file MATCHES "^(.*/applications)/[^/]+\\.desktop$")
        list(APPEND refresh "${CMAKE_MATCH_1}/mimeinfo.cache")
    elseif(file MATCHES "^(.*/icons/hicolor)/")
        list(APPEND refresh "${CMAKE_MATCH_1}/icon-theme.cache")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/DesktopCaches.cmake)
list(REMOVE_DUPLICATES refresh)
foreach(cache IN LISTS refresh)
    get_filename_component(directory "${cache}" DIRECTORY)
    if(NOT EXISTS "${cache}")
        continue()
    elseif(cache MATCHES "icon-theme\\.cache$")
        tictactoe_refresh_icon_cache("${directory}")
    else()
        tictactoe_refresh_desktop_database("${directory}")
    endif()
endforeach()

# Deepest first, so that a directory's own new subdirectories are gone when
# it is looked at.
set(record "${TICTACTOE_BINARY_DIR}/install_directories.txt")
if(EXISTS "${record}")
    file(STRINGS "${record}" directories)
    list(SORT directories ORDER DESCENDING)
    foreach(directory IN LISTS directories)
        if(IS_DIRECTORY "${directory}" AND NOT IS_SYMLINK "${directory}")
            file(GLOB entries LIST_DIRECTORIES true "${directory}/*" "${directory}/.*")
            if(NOT entries)
                message(STATUS "Removing: ${directory}/")
                file(REMOVE_RECURSE "${directory}")
            endif()
        endif()
    endforeach()
    file(REMOVE "${record}")
endif()
