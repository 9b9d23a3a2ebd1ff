# The Debian package of the installed files (scripts/package.sh runs cpack):
# build/telvo-view_<version>_<architecture>.deb. Its dependencies are the
# libraries dpkg-shlibdeps finds in the programs, plus the fonts the reports
# measure with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME telvo-view)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Telvo View developers")
set(CPACK_PACKAGE_CONTACT "The Telvo View developers <telvo-view@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "view, print and export the counts of people-counting devices")
set(CPACK_PACKAGE_INSTALL_DIRECTORY telvo-view)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Debian wants the lines of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Telvo View shows the visitor counts that people-counting devices write,
one text file per device and day. It adds up the sensors of each device's
zones per half hour, day, week, month and quarter, and compares this year's
weeks with last year's. Tables export as comma-separated text, charts save
as bitmaps, and every view prints as a one-page report.

The package holds the desktop program telvo-view and telvo-export, which
writes the same tables, reports and charts from the command line.")

include(CPack)
