# Writes OUTPUT, a header with the raw pixels of each of PICTURES (PNG files
# of the sizes SIZES) as gdk-pixbuf-csource gives them, and a table of them.
# Run by cmake -P from cmake/EmbedIcons.cmake, which puts "," between the
# items of each list.

string(REPLACE "," ";" SIZES "${SIZES}")
string(REPLACE "," ";" PICTURES "${PICTURES}")

set(content "// Generated from data/icons/hicolor by cmake/WriteIconsHeader.cmake.\n\n")
string(APPEND content "#ifndef TICTACTOE_ICONS_H\n#define TICTACTOE_ICONS_H\n\n")
string(APPEND content "#include <glib.h>\n\n")
set(table "")
foreach(size picture IN ZIP_LISTS SIZES PICTURES)
    execute_process(COMMAND ${CSOURCE} --macros --raw --name=icon${size} ${picture}
        OUTPUT_VARIABLE pixels RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gdk-pixbuf-csource could not read ${picture}")
    endif()
    string(APPEND content "${pixels}\n")
    string(APPEND table "    { ${size}, ICON${size}_ROWSTRIDE, ICON${size}_PIXEL_DATA },\n")
endforeach()
string(APPEND content "struct IconPicture\n{\n    int size;\n    int rowstride;\n")
string(APPEND content "    const guint8* pixels; // RGBA, 8 bits each\n};\n\n")
string(APPEND content "const IconPicture iconPictures[] = {\n${table}};\n\n#endif // TICTACTOE_ICONS_H\n")
file(WRITE ${OUTPUT}.new "${content}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
