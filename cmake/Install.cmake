# `make install PREFIX=...` (cmake --install): the game, its art, a desktop entry and its icon,
# where desktop environments look for them:
#   PREFIX/bin/lixo-no-lugar
#   PREFIX/share/lixo-no-lugar/assets/        (found by the game from ../share/lixo-no-lugar)
#   PREFIX/share/applications/lixo-no-lugar.desktop
#   PREFIX/share/icons/hicolor/scalable/apps/lixo-no-lugar.svg
include(GNUInstallDirs)
install(TARGETS lixo-no-lugar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lixo-no-lugar/assets)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/lixo-no-lugar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The entry names the installed program by its full path, known only when installing (the
# prefix may be given then).
install(CODE "
    set(LNL_BIN \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lixo-no-lugar\")
    configure_file(\"${CMAKE_SOURCE_DIR}/assets/desktop/lixo-no-lugar.desktop.in\"
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/lixo-no-lugar.desktop\"
                   @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/lixo-no-lugar.desktop\")
")
