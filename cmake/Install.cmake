# cmake --install build --prefix PREFIX: the game to PREFIX/bin, its tables,
# pictures and music to PREFIX/share/deadline, a menu entry and the icon.
include(GNUInstallDirs)
set(DEADLINE_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/deadline)

install(TARGETS deadline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${DEADLINE_SHARE_DIR}/data)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${DEADLINE_SHARE_DIR}/assets
        PATTERN ".*" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The entry starts the installed binary by its full path, so a prefix off the
# PATH works from the menu too; the prefix is the one given at install time.
install(CODE "
  set(DEADLINE_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/deadline\")
  configure_file(\"${CMAKE_SOURCE_DIR}/dist/deadline.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/dist/deadline.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_BINARY_DIR}/dist/deadline.desktop\")
")
