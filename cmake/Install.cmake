# Desktop integration and installation: the Windows resources, the macOS
# bundle, and the files by which a Linux desktop finds, shows and documents
# the game. Included by the top-level CMakeLists.txt before the tests, which
# check these files.

# A Linux install keeps the program where Debian keeps games (games/, beside
# bin/); the desktop entry names it by its full path, so that it starts from
# any prefix, /usr/games as well as ~/.local/games. CMAKE_INSTALL_BINDIR=bin
# puts it with other programs instead. A value given on the command line
# without a type is left to GNUInstallDirs, which keeps it relative to the
# prefix: set() with the type PATH would make it absolute against the
# directory cmake was started in.
if(UNIX AND NOT APPLE AND NOT DEFINED CACHE{CMAKE_INSTALL_BINDIR})
    set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the program is installed (games)")
endif()
include(GNUInstallDirs)

# One reverse-DNS id names the AppStream component, the icon and the macOS
# bundle. The desktop entry is named after the program instead: the toolkit
# gives the running window the program's name as its Wayland app_id and as
# its X11 WM_CLASS instance, and desktop shells look the entry up by that.
set(TICTACTOE_APP_ID org.example.TicTacToe)
set(TICTACTOE_DESKTOP_ID tictactoe)
set(TICTACTOE_CONTACT "The Tic Tac Toe developers <tictactoe@example.org>")
set(TICTACTOE_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(TICTACTOE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# ---- Windows: icon, version record and the toolkit's resources ----

# Configured on every platform, so that the resource script can be checked
# with a cross windres where it is not built.
set(TICTACTOE_ICO_FILE ${TICTACTOE_DATA_DIR}/windows/tictactoe.ico)
configure_file(${TICTACTOE_DATA_DIR}/windows/tictactoe.rc.in
    ${TICTACTOE_GENERATED_DIR}/tictactoe.rc @ONLY)
if(WIN32)
    enable_language(RC)
    target_sources(tictactoe PRIVATE ${TICTACTOE_GENERATED_DIR}/tictactoe.rc)
    if(MSVC)
        # The resources carry the toolkit's DPI-aware manifest; a second one
        # from the linker would clash with it.
        target_link_options(tictactoe PRIVATE /MANIFEST:NO)
    endif()
endif()

# ---- macOS: the application bundle ----

if(APPLE)
    set(TICTACTOE_ICNS_FILE ${TICTACTOE_DATA_DIR}/macos/tictactoe.icns)
    target_sources(tictactoe PRIVATE ${TICTACTOE_ICNS_FILE})
    set_source_files_properties(${TICTACTOE_ICNS_FILE}
        PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    # CFBundleShortVersionString allows three numbers only; the full version
    # goes into the build number.
    set_target_properties(tictactoe PROPERTIES
        MACOSX_BUNDLE_GUI_IDENTIFIER ${TICTACTOE_APP_ID}
        MACOSX_BUNDLE_BUNDLE_NAME "Tic Tac Toe"
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING
            ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}
        MACOSX_BUNDLE_LONG_VERSION_STRING ${PROJECT_VERSION}
        MACOSX_BUNDLE_INFO_STRING "${PROJECT_DESCRIPTION}"
        MACOSX_BUNDLE_COPYRIGHT "Copyright (C) 2026 the Tic Tac Toe developers"
        MACOSX_BUNDLE_ICON_FILE tictactoe.icns)
endif()

# ---- installation ----

if(UNIX AND NOT APPLE)
    # The directories the install puts files in, for the uninstall to remove
    # those that the install made and that it leaves empty.
    file(GLOB icon_sizes RELATIVE ${TICTACTOE_DATA_DIR}/icons/hicolor
        ${TICTACTOE_DATA_DIR}/icons/hicolor/*)
    set(install_directories ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications
        ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6 ${CMAKE_INSTALL_DOCDIR})
    foreach(size IN LISTS icon_sizes)
        list(APPEND install_directories ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
    endforeach()
    install(CODE "set(TICTACTOE_INSTALL_DIRECTORIES \"${install_directories}\")
        set(TICTACTOE_BINARY_DIR \"${PROJECT_BINARY_DIR}\")")
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDirectories.cmake)

    # Removes what the last install from this build directory put in place.
    add_custom_target(uninstall
        COMMAND ${CMAKE_COMMAND} -D TICTACTOE_BINARY_DIR=${PROJECT_BINARY_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
        VERBATIM)
endif()

install(TARGETS tictactoe
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

# The metainfo and the manual page carry the version and the home page of
# this build.
configure_file(${TICTACTOE_DATA_DIR}/${TICTACTOE_APP_ID}.metainfo.xml.in
    ${TICTACTOE_GENERATED_DIR}/${TICTACTOE_APP_ID}.metainfo.xml @ONLY)
configure_file(${TICTACTOE_DATA_DIR}/tictactoe.6.in
    ${TICTACTOE_GENERATED_DIR}/tictactoe.6 @ONLY)

# The desktop entry as an install under the configured prefix holds it; the
# install itself writes it again for the prefix it is given.
set(TICTACTOE_DESKTOP_TEMPLATE ${TICTACTOE_DATA_DIR}/${TICTACTOE_DESKTOP_ID}.desktop.in)
set(TICTACTOE_DESKTOP_FILE ${TICTACTOE_GENERATED_DIR}/${TICTACTOE_DESKTOP_ID}.desktop)
set(TICTACTOE_EXEC ${CMAKE_INSTALL_FULL_BINDIR}/tictactoe)
configure_file(${TICTACTOE_DESKTOP_TEMPLATE} ${TICTACTOE_DESKTOP_FILE} @ONLY)

# The licence in Debian's machine-readable form, its text taken from LICENSE:
# the paragraph under the copyright line, indented, blank lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE TICTACTOE_LICENSE_TEXT)
string(REGEX REPLACE "^.*Copyright[^\n]*\n\n" "" TICTACTOE_LICENSE_TEXT "${TICTACTOE_LICENSE_TEXT}")
string(STRIP "${TICTACTOE_LICENSE_TEXT}" TICTACTOE_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" TICTACTOE_LICENSE_TEXT "${TICTACTOE_LICENSE_TEXT}")
string(REPLACE "\n" "\n " TICTACTOE_LICENSE_TEXT " ${TICTACTOE_LICENSE_TEXT}")
configure_file(${TICTACTOE_DATA_DIR}/copyright.in ${TICTACTOE_GENERATED_DIR}/copyright @ONLY)

if(UNIX AND NOT APPLE)
    # Manual pages and the changelog are installed compressed, as man and
    # Debian expect them: gzip's best compression, without a time stamp or
    # file name, so that the same sources give the same files.
    find_program(TICTACTOE_GZIP gzip REQUIRED)
    set(TICTACTOE_MANUAL_PAGE ${TICTACTOE_GENERATED_DIR}/tictactoe.6.gz)
    set(TICTACTOE_CHANGELOG ${TICTACTOE_GENERATED_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${TICTACTOE_MANUAL_PAGE}
        COMMAND ${TICTACTOE_GZIP} -9 -n -k -f ${TICTACTOE_GENERATED_DIR}/tictactoe.6
        DEPENDS ${TICTACTOE_GENERATED_DIR}/tictactoe.6 VERBATIM)
    include(${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
    tictactoe_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md
        ${TICTACTOE_GENERATED_DIR}/changelog tictactoe "${TICTACTOE_CONTACT}")
    add_custom_command(OUTPUT ${TICTACTOE_CHANGELOG}
        COMMAND ${TICTACTOE_GZIP} -9 -n -k -f ${TICTACTOE_GENERATED_DIR}/changelog
        DEPENDS ${TICTACTOE_GENERATED_DIR}/changelog VERBATIM)
    add_custom_target(tictactoe_compressed_docs ALL
        DEPENDS ${TICTACTOE_MANUAL_PAGE} ${TICTACTOE_CHANGELOG})

    install(CODE "set(TICTACTOE_DESKTOP_TEMPLATE \"${TICTACTOE_DESKTOP_TEMPLATE}\")
        set(TICTACTOE_APP_ID \"${TICTACTOE_APP_ID}\")
        set(TICTACTOE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
        set(TICTACTOE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)
    install(FILES ${TICTACTOE_GENERATED_DIR}/${TICTACTOE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${TICTACTOE_DATA_DIR}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES ${TICTACTOE_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${TICTACTOE_GENERATED_DIR}/copyright ${TICTACTOE_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

    # After a direct install, the desktop's caches are refreshed (not after a
    # staged one: see PostInstall.cmake); then the directories the install
    # made are noted for the uninstall.
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/PostInstall.cmake)
endif()
