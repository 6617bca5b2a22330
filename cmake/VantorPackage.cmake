# The Debian package: what `cmake --install` puts under the prefix, under /usr, with the shared
# libraries' packages found from the binary (dpkg-shlibdeps) and the interface font's package.
# Built with: (cd build/release && cpack), after the release build (see the README).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Quolmet")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculators for players of a fantasy online role-playing game")
# Lines that fit 80 columns once the control file indents them, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION "Small Korean calculators opened from one main menu: skill damage, level
penalty, HP absorb, rotation damage, skill cost, stats, honor rank and chat
text colour.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quolmet <vantor@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANTOR_MAKER_BLOG_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every window is drawn in NanumBarunGothic; without it "." can read as ",".
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-nanum)
# A Wayland desktop (GNOME and KDE Plasma by default) runs the program natively with Qt's plugin;
# Qt's own texts (a text box's right-click menu) are Korean with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

# For Windows: a zip and an installer instead.
if(WIN32)
  include(VantorWindowsPackage)
endif()

include(CPack)
