# Read by cpack for each generator. Without dpkg-shlibdeps CPack would quietly make a .deb
# whose Depends lacks every library the binary links.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(TESSARO_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT TESSARO_DPKG_SHLIBDEPS)
    message(FATAL_ERROR " tessaro: dpkg-shlibdeps not found; install dpkg-dev (scripts/setup.sh does)")
  endif()
endif()
