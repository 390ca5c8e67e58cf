# The Debian package: `cpack -G DEB` in the build folder makes tarvix_<version>_<arch>.deb with
# the program, the command-line tool, the simulator, the desktop entry, the PED file type and
# the icon, under /usr. Its run-time dependencies are computed by dpkg-shlibdeps (dpkg-dev).

# A native package's own documents: the copyright notice, the change log and the manual pages
# (gzip -9n, no time stamp inside, as Debian wants them).
set(TARVIX_PACKAGE_DOCS ${PROJECT_BINARY_DIR}/package-docs)
file(MAKE_DIRECTORY ${TARVIX_PACKAGE_DOCS})
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog.in ${TARVIX_PACKAGE_DOCS}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${TARVIX_PACKAGE_DOCS}/changelog RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
    message(WARNING "gzip failed: the package's change log is missing")
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${TARVIX_PACKAGE_DOCS}/changelog.gz
        DESTINATION share/doc/tarvix COMPONENT package)
# A short manual page for each program.
foreach(page tarvix tarvix-cli tarvix-sensor-sim)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/package/${page}.1 ${TARVIX_PACKAGE_DOCS}/${page}.1 @ONLY)
    execute_process(COMMAND gzip -9nf ${TARVIX_PACKAGE_DOCS}/${page}.1)
    install(FILES ${TARVIX_PACKAGE_DOCS}/${page}.1.gz DESTINATION share/man/man1 COMPONENT package)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kelmor)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Data logger for the Varento pedal effort sensor")
# Below the synopsis (the summary above); cpack indents each line and marks the empty one.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Downloads one brake test from the hand-held pedal force sensor over a serial\n"
    "line and shows it as a force-over-time graph and a time/force table with\n"
    "average and peak. Tests are saved and opened as PED files, exported as CSV\n"
    "and Excel XLS, copied to the clipboard and printed as a report.\n"
    "\n"
    "The package holds the program (tarvix), the command-line tool (tarvix-cli)\n"
    "and a sensor simulator on a pseudo-terminal (tarvix-sensor-sim).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tarvix_1.10.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelmor Support <support@kelmor.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kelmor.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt SQL's drivers are plug-ins, which dpkg-shlibdeps cannot see: the test archive's SQLite file
# needs one, a shared PostgreSQL archive the other. The print system's and the workbook's
# libraries are opened when first used, so dpkg-shlibdeps cannot see them either.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libcups2, libgsf-1-114")
# Reports are set in Calibri's metric twin; the about box's link opens through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito, xdg-utils, libqt6sql6-psql")
set(CPACK_STRIP_FILES ON)
include(CPack)
