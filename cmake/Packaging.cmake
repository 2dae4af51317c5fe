# `cpack -G DEB` in the build tree: one Debian package for each component of what
# `cmake --install` places, under /usr: `orivane` (the programs and their data) and, when the
# Python module is built, `python3-orivane`, which Debian's Python policy wants apart. Their
# dependencies are the packages of the shared libraries they load, found by dpkg-shlibdeps
# (Debian dpkg-dev), so they follow whatever the build linked, and those of the libraries the
# programs open when first needed.
set(CPACK_PACKAGE_NAME orivane)
set(CPACK_PACKAGE_VENDOR "The Orivane developers")
set(CPACK_PACKAGE_CONTACT "${ORIVANE_CONTACT}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
# Each package's summary is the first line of its description (CPack would put one summary on
# every package).
# Debian shows the description's lines as they are: each within 80 columns.
set(CPACK_DEBIAN_ORIVANE_DESCRIPTION
    "measure crystallographic texture from X-ray diffraction scans
Orivane reads a Bragg peak and the rocking curve (omega scan) taken at it,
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ORIVANE_PACKAGE_NAME orivane)
set(CPACK_DEBIAN_ORIVANE_PACKAGE_SECTION science)
# The libraries opened only when needed (cairo, libzip) are named here.
get_property(loaded GLOBAL PROPERTY ORIVANE_LOADED_PACKAGES)
list(JOIN loaded ", " CPACK_DEBIAN_ORIVANE_PACKAGE_DEPENDS)

if(ORIVANE_PYTHON)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-orivane)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SOURCE orivane)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The extension is built for one interpreter version; numpy is imported by the package.
  get_property(python_depends GLOBAL PROPERTY ORIVANE_PYTHON_DEPENDS)
  list(JOIN python_depends ", " CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "Python 3 module for measuring crystallographic texture from X-ray scans
The module orivane reads the scan files Orivane reads (its own text format,
XRDML, Bruker RAW, UXD and BRML, Rigaku RAS and RASX) into numpy arrays, and
analyses peak and rocking-curve pairs as Orivane's batch analysis does,
returning its records and curves; the March-Dollase model and its fit are
offered alone too.")
endif()
# Qt's display plugins (xcb) come with its GUI library's package, which the window's libraries
# bring in.
include(CPack)
