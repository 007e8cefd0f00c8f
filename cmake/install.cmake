# What `cmake --install` puts under its prefix: the program, and with ZUFTEST_INSTALL_DOCS its
# man page, the user's README (README.md without the sections on building from the sources),
# the changelog and the examples. The Debian package installs the documents by debhelper's
# lists instead (debian/zuftest.*), from the same files.
include(GNUInstallDirs)

install(TARGETS zuftest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(ZUFTEST_USER_README ${PROJECT_BINARY_DIR}/README.md)
add_custom_command(
  OUTPUT ${ZUFTEST_USER_README}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/README.md -DOUTPUT=${ZUFTEST_USER_README}
          -P ${PROJECT_SOURCE_DIR}/cmake/user_readme.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/user_readme.cmake
  COMMENT "Writing the user's README")
add_custom_target(zuftest_user_readme ALL DEPENDS ${ZUFTEST_USER_README})

option(ZUFTEST_INSTALL_DOCS "Install the man page, the user's README, the changelog and the examples" ON)
if(ZUFTEST_INSTALL_DOCS)
  install(FILES ${PROJECT_SOURCE_DIR}/doc/zuftest.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The user's README is written again as it is installed, so that an install after a build of
  # the program alone (make install) has it too, and as README.md now reads.
  install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" -DSOURCE=${PROJECT_SOURCE_DIR}/README.md
                  -DOUTPUT=${ZUFTEST_USER_README} -P ${PROJECT_SOURCE_DIR}/cmake/user_readme.cmake
                  COMMAND_ERROR_IS_FATAL ANY)")
  install(FILES ${ZUFTEST_USER_README} ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
endif()

# The shells' completions, where each shell looks for them: bash-completion's completions
# folder, zsh's vendor-completions (site-functions outside /usr) and fish's
# vendor_completions.d. The Debian package installs the bash one by dh_bash-completion.
option(ZUFTEST_INSTALL_BASH_COMPLETION "Install the bash completion" ON)
if(ZUFTEST_INSTALL_BASH_COMPLETION)
  install(FILES ${PROJECT_SOURCE_DIR}/completions/zuftest.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME zuftest)
endif()
# The prefix is known only when installing (cmake --install --prefix): the folder is chosen then.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(zsh_folder vendor-completions)
  else()
    set(zsh_folder site-functions)
  endif()
  file(INSTALL \"${PROJECT_SOURCE_DIR}/completions/_zuftest\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${zsh_folder}\")")
install(FILES ${PROJECT_SOURCE_DIR}/completions/zuftest.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
