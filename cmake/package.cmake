# The Debian package that `make deb` builds with CPack: the installed files under /usr.
set(ZUFTEST_MAINTAINER "zuftest maintainers <maintainers@users.noreply.c-seed-6dc91d47.example>"
    CACHE STRING "The Debian package's maintainer")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuftest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZUFTEST_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write paper tests in a guided console dialogue")
# One paragraph, in lines short enough for the control file.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "zuftest asks a teacher, section by section, for the items of a paper\n"
       "test: a header, general directions, true/false statements,\n"
       "multiple-choice questions, matching sections, completion statements,\n"
       "short-answer and essay questions. It writes them, numbered and laid out\n"
       "for printing with answer blanks and ruled lines, into a plain-text file.\n"
       "The directions that head the sections come from an editable text file,\n"
       "and the answers can be recorded in a file and replayed to rebuild or\n"
       "resume a test.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
