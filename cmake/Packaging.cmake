# `cpack -G DEB` in the build tree: the Debian package `orivane` of everything `cmake --install`
# places, under /usr. Its dependencies are the packages of the shared libraries the programs load,
# found by dpkg-shlibdeps (Debian dpkg-dev), so they follow whatever the build linked, and those
# of the libraries the programs open when first needed.
set(CPACK_PACKAGE_NAME orivane)
set(CPACK_PACKAGE_VENDOR "The Orivane developers")
set(CPACK_PACKAGE_CONTACT "${ORIVANE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "measure crystallographic texture from X-ray diffraction scans")
# Debian shows the description's lines as they are: each within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Orivane reads a Bragg peak and the rocking curve (omega scan) taken at it,
in its own text format or the files diffractometers write (XRDML, Bruker RAW,
UXD and BRML, Rigaku RAS and RASX), corrects the rocking curve for defocusing
and absorption and integrates it into the volume fraction of textured
material, with plots, a log and result files. The window program and a batch
analysis with no window are included.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build's debugging information stays in the build tree.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries opened only when needed (cairo, libzip) are named here.
get_property(loaded GLOBAL PROPERTY ORIVANE_LOADED_PACKAGES)
list(JOIN loaded ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's display plugins (xcb) come with its GUI library's package, which the window's libraries
# bring in.
include(CPack)
