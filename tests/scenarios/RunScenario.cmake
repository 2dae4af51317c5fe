cmake_policy(SET CMP0053 NEW)
# Runs one scenario and compares its transcript and exit status with what the scenario expects.
#
#   cmake -DRUNNER=orivane_headless -DSCENARIO=x.scn -DSANDBOX=dir -DSHARE=dir -DSOURCE=dir -P RunScenario.cmake
#
# The run is sealed off from the user's own settings: it starts in an empty SANDBOX directory,
# which is also its HOME, with XDG_CONFIG_HOME and XDG_DATA_HOME inside it. A scenario names
# paths through placeholders, replaced in the script before the run and put back into the
# transcript before the comparison, so that the expected transcripts hold on every machine:
#   @SANDBOX@  the sandbox (HOME)
#   @SHARE@    the program's sample data in the build tree (share/orivane)
#   @SOURCE@   the top of the source tree
# With ORIVANE_UPDATE_SCENARIOS=1 in the environment a differing transcript replaces the
# .expected file instead of failing (review the change before committing it).

foreach(var RUNNER SCENARIO SANDBOX SHARE SOURCE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunScenario.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(dir ${SCENARIO} DIRECTORY)
get_filename_component(name ${SCENARIO} NAME_WE)
set(expected_file ${dir}/${name}.expected)

file(READ ${SCENARIO} script)
set(status 0)
string(REGEX MATCH "(^|\n)#[ \t]*status:[ \t]*([0-9]+)" found "${script}")
if(found)
  set(status ${CMAKE_MATCH_2})
endif()

file(REMOVE_RECURSE ${SANDBOX})
file(MAKE_DIRECTORY ${SANDBOX})
string(REPLACE "@SANDBOX@" "${SANDBOX}" script "${script}")
string(REPLACE "@SHARE@" "${SHARE}" script "${script}")
string(REPLACE "@SOURCE@" "${SOURCE}" script "${script}")
set(run_script ${SANDBOX}/${name}.scn)
file(WRITE ${run_script} "${script}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${SANDBOX} XDG_CONFIG_HOME=${SANDBOX}/config
          XDG_DATA_HOME=${SANDBOX}/data TZ=UTC LC_ALL=C
          ${RUNNER} --script ${run_script}
  WORKING_DIRECTORY ${SANDBOX}
  OUTPUT_VARIABLE transcript
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)

# The longer paths first: the sandbox and the share directory may lie inside the source tree.
string(REPLACE "${SANDBOX}" "@SANDBOX@" transcript "${transcript}")
string(REPLACE "${SHARE}" "@SHARE@" transcript "${transcript}")
string(REPLACE "${SOURCE}" "@SOURCE@" transcript "${transcript}")
set(actual_file ${SANDBOX}/${name}.actual)
file(WRITE ${actual_file} "${transcript}")

set(expected "")
if(EXISTS ${expected_file})
  file(READ ${expected_file} expected)
endif()

set(failures "")
if(NOT "${transcript}" STREQUAL "${expected}")
  if("$ENV{ORIVANE_UPDATE_SCENARIOS}" STREQUAL "1")
    file(WRITE ${expected_file} "${transcript}")
    message(STATUS "${name}: wrote ${expected_file}")
  else()
    execute_process(COMMAND diff -u ${expected_file} ${actual_file} OUTPUT_VARIABLE difference)
    string(APPEND failures "transcript differs from ${name}.expected:\n${difference}\n")
  endif()
endif()
if(NOT "${result}" STREQUAL "${status}")
  string(APPEND failures "exit status ${result}, expected ${status}\n")
endif()
if(errors)
  message(STATUS "standard error:\n${errors}")
endif()
if(failures)
  message(FATAL_ERROR "${name}: ${failures}")
endif()
