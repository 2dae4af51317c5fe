# Library targets follow the layers, each using only the layers below it:
#
#   ui (Qt), tools          hosts of a session
#   script                  the scenario language, its interpreter and transcript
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
orivane_library(orivane_plot plot)
orivane_link(orivane_plot orivane_numerics orivane_text)
orivane_library(orivane_analysis analysis)
orivane_link(orivane_analysis orivane_readers orivane_plot orivane_numerics orivane_text)
orivane_library(orivane_session session)
orivane_link(orivane_session orivane_analysis orivane_readers orivane_plot orivane_numerics orivane_text)
orivane_library(orivane_commands commands)
orivane_link(orivane_commands orivane_session)
target_compile_definitions(orivane_commands PRIVATE ORIVANE_VERSION="${PROJECT_VERSION}")

# The scenario language, its interpreter and the transcript: plain C++ over the commands, used by
# the headless runner, the window program's tours and the tests.
orivane_library(orivane_script script)
orivane_link(orivane_script orivane_commands)
# `orivane_headless --script FILE`: the runner without Qt, for the scenario tests.
add_executable(orivane_headless ${CMAKE_SOURCE_DIR}/tools/runner/main.cpp)
target_link_libraries(orivane_headless PRIVATE orivane_script)

# `orivane`: the one program a user starts. A plain C++ front that runs the scenario runner,
# --version, --help and the subcommands itself, with no Qt library loaded, and hands every other
# command line to the window program (orivane-window, beside it in the build tree, in
# libexec/orivane once installed). Its subcommands are the files of tools/orivane.
find_package(CLI11 CONFIG REQUIRED)
file(GLOB FRONT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/orivane/*.cpp)
add_executable(orivane ${FRONT_SOURCES})
target_link_libraries(orivane PRIVATE orivane_script)
target_link_libraries(orivane PRIVATE CLI11::CLI11)
file(RELATIVE_PATH ORIVANE_WINDOW_RELATIVE_DIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orivane)
target_compile_definitions(orivane PRIVATE ORIVANE_VERSION="${PROJECT_VERSION}"
                                           ORIVANE_WINDOW_RELATIVE_DIR="${ORIVANE_WINDOW_RELATIVE_DIR}")
install(TARGETS orivane orivane_headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

# The user guide (docs/) is installed with the program, and copied beside it in the build tree,
# where Help > User Guide finds it the same way.
set(GUIDE_DIR ${CMAKE_SOURCE_DIR}/docs)
file(GLOB_RECURSE GUIDE_FILES CONFIGURE_DEPENDS RELATIVE ${GUIDE_DIR} ${GUIDE_DIR}/*.md
     ${GUIDE_DIR}/*.png)
foreach(f ${GUIDE_FILES})
  configure_file(${GUIDE_DIR}/${f} ${CMAKE_BINARY_DIR}/share/doc/orivane/${f} COPYONLY)
  get_filename_component(sub ${f} DIRECTORY)
  install(FILES ${GUIDE_DIR}/${f} DESTINATION ${CMAKE_INSTALL_DOCDIR}/${sub})
endforeach()
# The README (which the first-use guidance names, and which describes the scenario language) and
# the licence go beside the guide.
foreach(f README.md LICENSE)
  configure_file(${CMAKE_SOURCE_DIR}/${f} ${CMAKE_BINARY_DIR}/share/doc/orivane/${f} COPYONLY)
  install(FILES ${CMAKE_SOURCE_DIR}/${f} DESTINATION ${CMAKE_INSTALL_DOCDIR})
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
endif()
