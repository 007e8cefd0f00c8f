# What `cmake --install` puts under its prefix: the program, its man page and the README.
include(GNUInstallDirs)

install(TARGETS zuftest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ZUFTEST_MAN_PAGE ${PROJECT_SOURCE_DIR}/doc/zuftest.1)
if(ZUFTEST_GZIP_MAN)
  # As Debian wants it: compressed at the highest level, with no name or time stamp inside,
  # so the same page always gives the same bytes.
  find_program(GZIP gzip REQUIRED)
  set(compressed ${PROJECT_BINARY_DIR}/zuftest.1.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${GZIP} -9 -n -c ${ZUFTEST_MAN_PAGE} > ${compressed}
    DEPENDS ${ZUFTEST_MAN_PAGE}
    COMMENT "Compressing the man page")
  add_custom_target(zuftest_man ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${ZUFTEST_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
