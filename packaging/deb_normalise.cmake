# Run by cpack after it made the .deb (CPACK_POST_BUILD_SCRIPTS). CPack gives the members
# of the .deb's ar archive the modes of its temporary files, that is the packager's umask;
# Debian's own dpkg-deb writes 100644, and so does this, so the umask changes no byte.
foreach(deb ${CPACK_PACKAGE_FILES})
  if(NOT deb MATCHES "[.]deb$")
    continue()
  endif()
  file(SIZE "${deb}" end)
  set(at 8)  # after "!<arch>\n"; each member is a 60-byte header, its data, a pad to even
  while(at LESS end)
    file(READ "${deb}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    if(NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR " tessaro: ${deb}: no ar member header at byte ${at}")
    endif()
    if(NOT mode STREQUAL "100644  ")
      math(EXPR mode_at "${at} + 40")
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "100644  "
        COMMAND dd "of=${deb}" bs=1 seek=${mode_at} count=8 conv=notrunc status=none
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
