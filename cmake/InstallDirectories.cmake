# Run by `cmake --install` before any file is installed: notes which of the
# install's directories (TICTACTOE_INSTALL_DIRECTORIES, relative to the
# prefix unless absolute) and of their parents do not exist yet. PostInstall
# records them, so that the uninstall removes the directories the install
# made and leaves those that were there before.

set(TICTACTOE_NEW_DIRECTORIES "")
foreach(directory IN LISTS TICTACTOE_INSTALL_DIRECTORIES)
    if(NOT IS_ABSOLUTE "${directory}")
        set(directory "${CMAKE_INSTALL_PREFIX}/${directory}")
    endif()
    set(directory "$ENV{DESTDIR}${directory}")
    while(NOT EXISTS "${directory}")
        list(APPEND TICTACTOE_NEW_DIRECTORIES "${directory}")
        get_filename_component(directory "${directory}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES TICTACTOE_NEW_DIRECTORIES)
