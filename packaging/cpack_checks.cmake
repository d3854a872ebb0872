# Read by cpack for each generator. Without dpkg-shlibdeps CPack would quietly make a .deb
# whose Depends lacks every library the binary links.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(TESSARO_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT TESSARO_DPKG_SHLIBDEPS)
    message(FATAL_ERROR " tessaro: dpkg-shlibdeps not found; install dpkg-dev (scripts/setup.sh does)")
  endif()
endif()

# The same sources give the same package: CPack dates every file in it SOURCE_DATE_EPOCH.
# When the packager has not set it, it is the last commit's time, or outside a git checkout
# the date of the changelog's newest entry, never the time of the build.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(epoch)
  execute_process(COMMAND git -C "${CPACK_TESSARO_SOURCE_DIR}" rev-parse --show-toplevel
    OUTPUT_VARIABLE toplevel OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND toplevel STREQUAL CPACK_TESSARO_SOURCE_DIR)
    execute_process(COMMAND git -C "${CPACK_TESSARO_SOURCE_DIR}" log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_TESSARO_SOURCE_DIR}/packaging/changelog" -S Timestamp
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR " tessaro: no date for the package's files: neither git nor dpkg-parsechangelog gave one; set SOURCE_DATE_EPOCH")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
