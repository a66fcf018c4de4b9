# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder, after building it.
# Shared-library dependencies come from dpkg-shlibdeps; the window's face comes from
# fonts-dejavu-extra, which no library names.
set(VARNEL_MAINTAINER "The Varnel developers <varnel@varnel.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VENDOR "The Varnel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game: five stones in a line against three dice")
# The long description as Debian shows it: lines under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Varnel is a board game for one player against three special dice. Every"
       "number the dice show drops a blue stone into that column of a nine by nine"
       "board; the player answers each throw with two red stones. Five red stones"
       "in a line win, four blue stones in a line lose. The game keeps a record of"
       "games won, lost and drawn, and a betting account.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)

include(CPack)
