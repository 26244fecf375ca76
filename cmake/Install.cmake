# Installing the game as a desktop system expects it: the binary in games/
# (a folder on Debian's PATH), what the game reads at run time in
# share/darkrooms/assets (found from the binary as ../share/darkrooms/assets),
# the desktop entry, the icon in every size of the hicolor theme, the AppStream
# metadata and a manual page. CPack makes a Debian package and a .tar.gz of the
# same tree (scripts/release.sh).
include(GNUInstallDirs)

set(DR_APP_ID org.darkrooms.darkrooms)
set(DR_INSTALL_BINDIR games CACHE STRING "Where the game's binary is installed, under the prefix")
set(DR_HOMEPAGE "" CACHE STRING
  "The game's web page (https://...): names the homepage and the screenshots in the AppStream metadata; empty leaves them out")

# This version's release date and summary come from its entry in CHANGELOG.md.
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md DR_CHANGELOG_LINES ENCODING UTF-8)
set(DR_RELEASE_DATE "")
set(DR_RELEASE_SUMMARY "")
set(in_entry FALSE)
foreach(line IN LISTS DR_CHANGELOG_LINES)
  if(line MATCHES "^## ")
    if(in_entry)
      break()
    endif()
    if(line MATCHES "^## ${PROJECT_VERSION} - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
      set(DR_RELEASE_DATE ${CMAKE_MATCH_1})
      set(in_entry TRUE)
    endif()
  elseif(in_entry AND DR_RELEASE_SUMMARY STREQUAL "" AND NOT line STREQUAL "")
    set(DR_RELEASE_SUMMARY "${line}")
  endif()
endforeach()
if(DR_RELEASE_DATE STREQUAL "" OR DR_RELEASE_SUMMARY STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md: no entry '## ${PROJECT_VERSION} - YYYY-MM-DD' with a summary line for this version")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)

# Screenshots sit beside the page; scripts/release.sh takes them with the game.
set(DR_METAINFO_URLS "")
if(NOT DR_HOMEPAGE STREQUAL "")
  string(REGEX REPLACE "/+$" "" page "${DR_HOMEPAGE}")
  string(CONCAT DR_METAINFO_URLS
    "  <url type=\"homepage\">${page}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The guest room at night</caption>\n"
    "      <image>${page}/screenshots/guest-room.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>An object opened, its text printing</caption>\n"
    "      <image>${page}/screenshots/event-panel.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The sister's room upstairs</caption>\n"
    "      <image>${page}/screenshots/nursery.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>")
endif()

set(DR_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${DR_APP_ID}.metainfo.xml.in
  ${DR_PACKAGING_OUT}/${DR_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/darkrooms.6 ${DR_PACKAGING_OUT}/darkrooms.6 @ONLY)

install(TARGETS darkrooms RUNTIME DESTINATION ${DR_INSTALL_BINDIR})
# The art and sound sources are build inputs; the game reads what they make.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/darkrooms/assets
  REGEX "/assets/(art|sounds)$" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${DR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DR_PACKAGING_OUT}/${DR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DR_PACKAGING_OUT}/darkrooms.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 16 32 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/generated/sprites/icon/icon_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${DR_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/darkrooms)

set(CPACK_PACKAGE_NAME darkrooms)
set(CPACK_PACKAGE_VENDOR "The Dark Rooms team")
set(CPACK_PACKAGE_CONTACT "The Dark Rooms team <darkrooms@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-episode pixel-art escape adventure in a dark house")
set(CPACK_PACKAGE_DESCRIPTION
  "It is night, the house is dark and the older sister is no longer there. Walk a child through two rooms, open what they hold, read what was left behind and solve the small puzzles of the story. Made for touch, also played with a mouse, the keyboard or a gamepad; every text is in Korean, English, Japanese, Chinese and Spanish.")
set(CPACK_PACKAGE_FILE_NAME darkrooms-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_PACKAGE_INSTALL_DIRECTORY darkrooms)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pixel font is read at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-unifont)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackPerGenerator.cmake)
include(CPack)
