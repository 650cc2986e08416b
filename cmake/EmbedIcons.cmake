# The application icon's pictures, compiled into the program as raw RGBA
# pixels (generated/icons.h, made with gdk-pixbuf-csource, which comes with
# GTK's development files), so that the window carries the game's icon
# wherever the program runs from, the build tree or any install prefix, and
# nothing is decoded at start-up. 256 px is left out: no window manager draws
# a window's own icon that large, and GDK would paint it into the legacy icon
# pixmap at every start.

find_program(GDK_PIXBUF_CSOURCE gdk-pixbuf-csource REQUIRED)
set(TICTACTOE_WINDOW_ICON_SIZES 16 24 32 48 64 128)
set(TICTACTOE_ICONS_HEADER ${PROJECT_BINARY_DIR}/generated/icons.h)
set(icon_pictures "")
foreach(size ${TICTACTOE_WINDOW_ICON_SIZES})
    list(APPEND icon_pictures
        ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/org.example.TicTacToe.png)
endforeach()
# The lists go to the script with "," between their items.
string(REPLACE ";" "," sizes "${TICTACTOE_WINDOW_ICON_SIZES}")
string(REPLACE ";" "," pictures "${icon_pictures}")
add_custom_command(OUTPUT ${TICTACTOE_ICONS_HEADER}
    COMMAND ${CMAKE_COMMAND} -DCSOURCE=${GDK_PIXBUF_CSOURCE} -DOUTPUT=${TICTACTOE_ICONS_HEADER}
        -DSIZES=${sizes} -DPICTURES=${pictures}
        -P ${PROJECT_SOURCE_DIR}/cmake/WriteIconsHeader.cmake
    DEPENDS ${icon_pictures} ${PROJECT_SOURCE_DIR}/cmake/WriteIconsHeader.cmake
    COMMENT "Embedding the window's icon")
# The header by itself, for tools that read the sources without building them
# (tools/lint.sh).
add_custom_target(tictactoe_icons DEPENDS ${TICTACTOE_ICONS_HEADER})
