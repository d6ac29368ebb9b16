# What `cmake --install` puts under the prefix, and the Debian package that CPack makes of it. The program finds its
# shipped files in ../share/hexharbour beside its own folder; its QML and pictures are compiled in.
include(GNUInstallDirs)

install(TARGETS hexharbour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/hexharbour DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES content/desktop/${HEXHARBOUR_BUNDLE_IDENTIFIER}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/pictures/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${HEXHARBOUR_BUNDLE_IDENTIFIER}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexharbour)
set(CPACK_PACKAGE_CONTACT "Corvane <games@corvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Port strategy game on a hex map")
set(CPACK_PACKAGE_DESCRIPTION "Develop a port on a hex map, round by round, for People, Profit and Planet.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps finds the libraries that the program links. Besides them it loads the QML modules that its documents
# import, with those that they import in turn, the SVG plugin for its pictures, and the two fonts of its theme.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(runtime_packages qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
    qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-window libqt6svg6 fonts-inter
    fonts-font-awesome)
list(JOIN runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
