# Library targets follow the layers, each using only the layers below it:
#
#   ui (Qt), tools          hosts of a session
#   script                  the scenario language, its interpreter and transcript
#   commands                the handlers of every window
#   session                 state, window model, services, file channels
#   analysis, plot, export  pure computations, display lists and their pictures
#   readers                 pure data-file readers
#   numerics, text          pure helpers
#   platform                what the system gives beyond the standard library (loading libraries)
#
# A library links only the layers it uses, and sees only their headers: each layer has its own
# include root in the build tree (include/LAYER/LAYER, a link to src/LAYER), given to whoever
# links the layer. An include that reaches up a layer, or into a layer not linked, is then a
# compile error; tools/check-layers.sh (a test) says the same for the whole tree in one pass.

# The include root of a layer: a folder holding only a link to the layer's own sources.
function(orivane_include_root target dir)
  set(root ${CMAKE_BINARY_DIR}/include/${dir})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# orivane_layer(DIR USES layer...): the static library orivane_DIR (alias Orivane::DIR) of the
# sources of src/DIR, linking the layers it uses.
function(orivane_layer dir)
  cmake_parse_arguments(L "" "" "USES" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  add_library(orivane_${dir} STATIC ${files})
  add_library(Orivane::${dir} ALIAS orivane_${dir})
  orivane_include_root(orivane_${dir} ${dir})
  foreach(used ${L_USES})
    target_link_libraries(orivane_${dir} PUBLIC Orivane::${used})
  endforeach()
endfunction()

# orivane_load_when_needed(TARGET PKG DEFINE): TARGET compiles against the headers of the
# pkg-config module found as PKG but does not link it; it opens the library at run time by the
# soname given to its code as DEFINE. cairo and libzip are loaded so: between them they bring
# some twenty libraries whose loading would cost every run, though few runs need them.
function(orivane_load_when_needed target pkg define)
  target_include_directories(${target} PRIVATE ${${pkg}_INCLUDE_DIRS})
  list(GET ${pkg}_LINK_LIBRARIES 0 library)
  get_filename_component(real ${library} REALPATH)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${real} OUTPUT_VARIABLE dump ERROR_QUIET)
  if(dump MATCHES "SONAME +([^ \n]+)")
    set(soname ${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "No soname found in ${real} (${pkg})")
  endif()
  target_compile_definitions(${target} PRIVATE ${define}="${soname}")
  # The package holding it, which dpkg-shlibdeps cannot see in what the programs link: Debian
  # names a library's package after its soname (libcairo.so.2 in libcairo2).
  string(REPLACE ".so." "" package ${soname})
  set_property(GLOBAL APPEND PROPERTY ORIVANE_LOADED_PACKAGES ${package})
endfunction()

# What the layers link from the system, found here so that every folder below sees it.
# The vector sine of the geometry model's rays, and the threads its scan is shared among.
find_package(Threads REQUIRED)
find_library(SLEEF_LIBRARY sleef REQUIRED)
# Instruments' files: XML through pugixml (its static library, which spares the start the loading
# of one more C++ library), zip archives through libzip (Debian libpugixml-dev, libzip-dev).
# libzip through pkg-config: Debian's CMake file of libzip also wants its command-line tools.
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Pictures of the plots: a display list drawn through cairo (Debian libcairo2-dev) as PNG, SVG
# and PDF, with no window system, so that the window and the headless hosts make the same files.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# The fit uses Boost.Math's minimiser (header-only).
find_path(BOOST_MATH_MINIMA boost/math/tools/minima.hpp REQUIRED)
# The batch layer's options and their checks are CLI11's, so that the command and the Python
# module refuse the same values with the same messages; its reports are JSON and CSV.
find_package(CLI11 CONFIG REQUIRED)
find_package(nlohmann_json REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)

# Each layer's library is declared in its folder (src/LAYER/CMakeLists.txt), in the order of the
# layers from the bottom; its orivane_layer(... USES ...) call is also what tools/check-layers.sh
# reads.
foreach(layer text platform numerics readers plot export analysis session commands script batch)
  add_subdirectory(src/${layer})
endforeach()

# `orivane_headless --script FILE`: the runner without Qt, for the scenario tests.
add_executable(orivane_headless ${CMAKE_SOURCE_DIR}/tools/runner/main.cpp)
target_link_libraries(orivane_headless PRIVATE Orivane::script)

# `orivane`: the one program a user starts. A plain C++ front that runs the scenario runner,
# --version, --help and the subcommands itself, with no Qt library loaded, and hands every other
# command line to the window program (orivane-window, beside it in the build tree, in
# libexec/orivane once installed). Its subcommands are the files of tools/orivane.
# `analyze` is compiled once, for the front and for the tests that run it in process.
add_library(orivane_analyze_command OBJECT ${CMAKE_SOURCE_DIR}/tools/orivane/Analyze.cpp)
target_link_libraries(orivane_analyze_command PUBLIC Orivane::script Orivane::batch CLI11::CLI11)
target_include_directories(orivane_analyze_command PUBLIC ${CMAKE_SOURCE_DIR}/tools/orivane)
file(GLOB FRONT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/orivane/*.cpp)
list(REMOVE_ITEM FRONT_SOURCES ${CMAKE_SOURCE_DIR}/tools/orivane/Analyze.cpp)
add_executable(orivane ${FRONT_SOURCES})
target_link_libraries(orivane PRIVATE orivane_analyze_command)
file(RELATIVE_PATH ORIVANE_WINDOW_RELATIVE_DIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orivane)
target_compile_definitions(orivane PRIVATE ORIVANE_VERSION="${PROJECT_VERSION}"
                                           ORIVANE_WINDOW_RELATIVE_DIR="${ORIVANE_WINDOW_RELATIVE_DIR}")
# orivane_headless is not installed: `orivane --script` is the same runner.
install(TARGETS orivane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A good part of the start of the programs without a window is the dynamic loader binding the C++
# runtime's symbols (about 2 of 8 ms on the development machine), so they take the runtime into
# the program, as every program takes pugixml. Not under the sanitizers, whose runtime must see
# the C++ runtime's allocations, and not for the window program, which shares it with Qt.
if(NOT ORIVANE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  foreach(program orivane orivane_headless)
    target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
  endforeach()
endif()

if(ORIVANE_BUILD_UI)
  add_subdirectory(src/ui)
endif()

# Sample data is copied next to the program in the build tree and installed beside it.
file(GLOB SAMPLE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.xyp)
foreach(f ${SAMPLE_DATA})
  get_filename_component(n ${f} NAME)
  configure_file(${f} ${ORIVANE_SHARE_DIR}/${n} COPYONLY)
endforeach()
install(FILES ${SAMPLE_DATA} DESTINATION ${CMAKE_INSTALL_DATADIR}/orivane)

# The user guide (docs/) is installed with the program's data, not in its documentation folder,
# which a system may leave out; it is copied to the same place in the build tree, where Help >
# User Guide finds it the same way. The pages for the program's developers (fuzzing, the
# performance work in docs/dev) are not the users'.
set(GUIDE_DIR ${CMAKE_SOURCE_DIR}/docs)
file(GLOB_RECURSE GUIDE_FILES CONFIGURE_DEPENDS RELATIVE ${GUIDE_DIR} ${GUIDE_DIR}/*.md
     ${GUIDE_DIR}/*.png)
list(FILTER GUIDE_FILES EXCLUDE REGEX "^(dev/|fuzzing\\.md$)")
# The README, the way in for a newcomer, goes beside the guide.
list(APPEND GUIDE_FILES ../README.md)
foreach(f ${GUIDE_FILES})
  get_filename_component(sub ${f} DIRECTORY)
  get_filename_component(name ${f} NAME)
  if(sub STREQUAL "..")
    set(sub "")
  endif()
  configure_file(${GUIDE_DIR}/${f} ${ORIVANE_SHARE_DIR}/guide/${sub}/${name} COPYONLY)
  install(FILES ${GUIDE_DIR}/${f} DESTINATION ${CMAKE_INSTALL_DATADIR}/orivane/guide/${sub})
endforeach()

# The sample data in data/ is the output of a small generator: the target sample_data remakes it
# there, and the test sample_data_current fails when the committed files no longer match it.
add_executable(orivane_samplegen ${CMAKE_SOURCE_DIR}/tools/samplegen/SampleGen.cpp)
add_custom_target(sample_data COMMAND orivane_samplegen ${CMAKE_SOURCE_DIR}/data VERBATIM
                  COMMENT "Remaking the sample data in data/")
if(ORIVANE_BUILD_TESTS)
  add_test(NAME sample_data_current
           COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:orivane_samplegen>
                   -DDATA=${CMAKE_SOURCE_DIR}/data -DWORK=${CMAKE_BINARY_DIR}/samplegen-check
                   -P ${CMAKE_SOURCE_DIR}/tools/samplegen/CheckSampleData.cmake)
  add_test(NAME layers COMMAND bash ${CMAKE_SOURCE_DIR}/tools/check-layers.sh ${CMAKE_SOURCE_DIR})
  add_test(NAME layers_follow_cmake
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/CheckLayersTest.sh ${CMAKE_SOURCE_DIR})
endif()
