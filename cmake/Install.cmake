# Desktop integration and installation: the Windows resources, the macOS
# bundle, and the files by which a Linux desktop finds, shows and documents
# the game. Included at the end of the top-level CMakeLists.txt.

include(GNUInstallDirs)

# One reverse-DNS id names the desktop entry, the icon, the AppStream
# metainfo and the macOS bundle.
set(TICTACTOE_APP_ID org.example.TicTacToe)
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

install(TARGETS tictactoe
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

# The metainfo and the manual page carry the version and the home page of
# this build.
configure_file(${TICTACTOE_DATA_DIR}/${TICTACTOE_APP_ID}.metainfo.xml.in
    ${TICTACTOE_GENERATED_DIR}/${TICTACTOE_APP_ID}.metainfo.xml @ONLY)
configure_file(${TICTACTOE_DATA_DIR}/tictactoe.6.in
    ${TICTACTOE_GENERATED_DIR}/tictactoe.6 @ONLY)

if(UNIX AND NOT APPLE)
    install(FILES ${TICTACTOE_DATA_DIR}/${TICTACTOE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TICTACTOE_GENERATED_DIR}/${TICTACTOE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${TICTACTOE_DATA_DIR}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES ${TICTACTOE_GENERATED_DIR}/tictactoe.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

    # After a direct install, the desktop's caches are refreshed (not after a
    # staged one: see PostInstall.cmake).
    install(CODE "set(TICTACTOE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/PostInstall.cmake)
endif()

# ---- checks of the files above ----

if(TICTACTOE_TESTS)
    add_test(NAME DesktopEntryIsValid
        COMMAND desktop-file-validate ${TICTACTOE_DATA_DIR}/${TICTACTOE_APP_ID}.desktop)
    add_test(NAME MetainfoIsValid
        COMMAND appstreamcli validate --no-net
            ${TICTACTOE_GENERATED_DIR}/${TICTACTOE_APP_ID}.metainfo.xml)
    add_test(NAME DesktopEntryMatchesTheWindowClass
        COMMAND ${PROJECT_SOURCE_DIR}/tests/window_class.sh $<TARGET_FILE:tictactoe>
            ${TICTACTOE_DATA_DIR}/${TICTACTOE_APP_ID}.desktop)
    add_test(NAME IconHasEverySize
        COMMAND ${PROJECT_SOURCE_DIR}/tests/icons.sh ${TICTACTOE_DATA_DIR}/icons/hicolor
            ${TICTACTOE_APP_ID})
    add_test(NAME WindowsResourcesCompile
        COMMAND ${PROJECT_SOURCE_DIR}/tests/windows_resources.sh
            ${TICTACTOE_GENERATED_DIR}/tictactoe.rc)
    add_test(NAME InstallAndPackageHoldTheirFiles
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check-package.sh ${PROJECT_BINARY_DIR})
endif()
