# The desktop integration and the Debian package. `cmake --install` places the program,
# its desktop entry, its AppStream metainfo and its icons; `cpack` builds curvata_<version>_<arch>.deb.
include(GNUInstallDirs)

set(CURVATA_APP_ID io.github.curvata.Curvata)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(icon_svg ${packaging_dir}/${CURVATA_APP_ID}.svg)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)

# The PNG sizes are rendered from the one hand-drawn SVG at build time.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders Curvata's icons; install librsvg2-bin (scripts/install-deps does).")
endif()
set(icon_pngs "")
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  set(png ${icon_dir}/${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${CURVATA_APP_ID}.png)
endforeach()

# The windows show the same icon; AppIcon() reads it from here.
qt_add_resources(curvata_ui_qt app_icon PREFIX /icons/app BASE ${icon_dir} FILES ${icon_pngs})

install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The desktop entry and the metainfo in every language of the catalogue; the release the
# metainfo names is the project's version.
file(GLOB packaging_po CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(translate_file ${PROJECT_SOURCE_DIR}/tools/catalogue/translate-file)
set(desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/${CURVATA_APP_ID}.desktop)
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${CURVATA_APP_ID}.metainfo.xml)
configure_file(${packaging_dir}/${CURVATA_APP_ID}.metainfo.xml.in ${metainfo}.in @ONLY)
add_custom_command(OUTPUT ${desktop_entry}
  COMMAND ${translate_file} desktop ${packaging_dir}/${CURVATA_APP_ID}.desktop.in ${desktop_entry} ${packaging_po}
  DEPENDS ${packaging_dir}/${CURVATA_APP_ID}.desktop.in ${packaging_po} ${translate_file})
add_custom_command(OUTPUT ${metainfo}
  COMMAND ${translate_file} xml ${metainfo}.in ${metainfo} ${packaging_po}
  DEPENDS ${metainfo}.in ${packaging_po} ${translate_file})
add_custom_target(translated_desktop_files ALL DEPENDS ${desktop_entry} ${metainfo})
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/curvata RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME curvata)
set(CPACK_PACKAGE_VENDOR "The Curvata developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Learn to read a graph as the picture of an event")
set(CPACK_PACKAGE_DESCRIPTION [[
Curvata teaches students to read a graph as the picture of an event. Three
curves in red, green and blue share one pair of axes, a short story sits
under them, and the student picks the curve that tells the story. A wrong
pick says what that curve shows instead. A short scripted introduction
comes first.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Curvata developers")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/curvata/curvata)
# dpkg-shlibdeps names the libraries the binary links; the fonts stand in for the ones its windows name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-crosextra-caladea")
# Qt's own words (the save dialog's) in the student's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
