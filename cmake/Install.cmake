# `cmake --install build --prefix DIR` lays the game out as DIR/bin/moonsum with its content under
# DIR/share/moonsum, where the game looks when there is no resources/ folder beside it.
include(GNUInstallDirs)

install(TARGETS moonsum RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Art and sound are read baked; their sources stay behind.
install(DIRECTORY ${RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/moonsum/resources
    PATTERN art EXCLUDE
    PATTERN sounds EXCLUDE)
install(DIRECTORY ${BAKED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/moonsum/baked)

install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/moonsum.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BAKED_DIR}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME moonsum.png)
install(FILES ${RESOURCE_DIR}/art/app/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME moonsum.svg)
