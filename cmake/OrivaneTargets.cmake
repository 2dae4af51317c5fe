# Library targets follow the layers, each using only the layers below it:
#
#   ui (Qt), tools          hosts of a session
#   commands                the handlers of every window
#   session                 state, window model, services, file channels
#   analysis, plot          pure computations and display lists
#   readers                 pure data-file readers
#   numerics, text          pure helpers
#
# tools/check-layers.sh (a test) refuses an include that reaches up a layer.

function(orivane_library name)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(files)
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  endif()
endfunction()

function(orivane_link name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

orivane_library(orivane_text text)
orivane_library(orivane_numerics numerics)
orivane_link(orivane_numerics orivane_text)
orivane_library(orivane_readers readers)
orivane_link(orivane_readers orivane_numerics orivane_text)
# Instruments' files: XML through pugixml, zip archives through libzip (Debian libpugixml-dev,
# libzip-dev).
# libzip through pkg-config: Debian's CMake file of libzip also wants its command-line tools.
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(orivane_readers PRIVATE PkgConfig::LIBZIP PUBLIC pugixml::pugixml)
orivane_library(orivane_plot plot)
orivane_link(orivane_plot orivane_numerics orivane_text)
orivane_library(orivane_analysis analysis)
orivane_link(orivane_analysis orivane_readers orivane_plot orivane_numerics orivane_text)
orivane_library(orivane_session session)
orivane_link(orivane_session orivane_analysis orivane_readers orivane_plot orivane_numerics orivane_text)
orivane_library(orivane_commands commands)
orivane_link(orivane_commands orivane_session)
target_compile_definitions(orivane_commands PRIVATE ORIVANE_VERSION="${PROJECT_VERSION}")

# The headless scenario runner is plain C++ over the session. Its main() stays out of the
# library, which the full program and the tests link as well.
file(GLOB RUNNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/runner/*.cpp)
list(FILTER RUNNER_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(orivane_runner STATIC ${RUNNER_SOURCES})
target_include_directories(orivane_runner PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(orivane_runner PUBLIC orivane_commands)
# `orivane_headless --script FILE`: the runner without Qt, for the scenario tests.
add_executable(orivane_headless ${CMAKE_SOURCE_DIR}/tools/runner/main.cpp)
target_link_libraries(orivane_headless PRIVATE orivane_runner)

# `orivane-convert`: instruments' data files to the program's text format, parsed by CLI11
# (Debian libcli11-dev). It joins the program's front as its `convert` subcommand.
find_package(CLI11 REQUIRED)
add_executable(orivane_convert ${CMAKE_SOURCE_DIR}/tools/convert/Convert.cpp
                               ${CMAKE_SOURCE_DIR}/tools/convert/main.cpp)
set_target_properties(orivane_convert PROPERTIES OUTPUT_NAME orivane-convert)
target_include_directories(orivane_convert PRIVATE ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(orivane_convert PRIVATE orivane_session CLI11::CLI11)

if(ORIVANE_BUILD_UI)
  add_subdirectory(src/ui)
endif()

# Sample data is copied next to the program in the build tree and installed beside it.
file(GLOB SAMPLE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.xyp)
foreach(f ${SAMPLE_DATA})
  get_filename_component(n ${f} NAME)
  configure_file(${f} ${ORIVANE_SHARE_DIR}/${n} COPYONLY)
endforeach()
install(FILES ${SAMPLE_DATA} DESTINATION share/orivane)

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
endif()
