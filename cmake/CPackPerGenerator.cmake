# The Debian package installs under /usr; the archive is the installed tree
# itself (games/, share/), to unpack anywhere and run from there.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/")
endif()
