# Library targets follow the layers: text and numerics are pure and stand alone;
# the analysis core (session, data files, selection, analyses, plot engine) links them;
# only the window layer links Qt.

function(orivane_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

orivane_sources(TEXT_SOURCES text)
add_library(orivane_text STATIC ${TEXT_SOURCES})
target_include_directories(orivane_text PUBLIC ${CMAKE_SOURCE_DIR}/src)

orivane_sources(NUMERICS_SOURCES numerics)
add_library(orivane_numerics STATIC ${NUMERICS_SOURCES})
target_link_libraries(orivane_numerics PUBLIC orivane_text)

orivane_sources(CORE_SOURCES app datafile selection peak texture results studies plot)
add_library(orivane_core STATIC ${CORE_SOURCES})
target_link_libraries(orivane_core PUBLIC orivane_numerics orivane_text)
target_compile_definitions(orivane_core PRIVATE ORIVANE_VERSION="${PROJECT_VERSION}")

# The headless scenario runner is plain C++ over the session. Its main() stays out of the
# library, which the full program and the tests link as well.
file(GLOB RUNNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/runner/*.cpp)
list(FILTER RUNNER_SOURCES EXCLUDE REGEX "/main\\.cpp$")
if(RUNNER_SOURCES)
  add_library(orivane_runner STATIC ${RUNNER_SOURCES})
  target_include_directories(orivane_runner PUBLIC ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(orivane_runner PUBLIC orivane_core)
  # `orivane_headless --script FILE`: the runner without Qt, for the scenario tests.
  add_executable(orivane_headless ${CMAKE_SOURCE_DIR}/tools/runner/main.cpp)
  target_link_libraries(orivane_headless PRIVATE orivane_runner)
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
endif()
