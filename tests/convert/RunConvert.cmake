# Runs `orivane convert` as a user does and checks its files, its output and its exit status.
#
#   cmake -DORIVANE=orivane -DDATA=dir -DWORK=dir -P RunConvert.cmake
#
# DATA holds the XRDML pair made from the sample data (tests/scenarios/formats-data).

foreach(var ORIVANE DATA WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunConvert.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)
set(failures "")

# Runs the command; checks its status and that its standard output / error hold a text.
function(expect status out_text err_text)
  execute_process(COMMAND ${ORIVANE} convert ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  if(NOT result EQUAL status)
    set(failures "${failures}\nconvert ${ARGN}: status ${result}, not ${status}\n${err}" PARENT_SCOPE)
    return()
  endif()
  if(out_text AND NOT out MATCHES "${out_text}")
    set(failures "${failures}\nconvert ${ARGN}: no '${out_text}' in\n${out}" PARENT_SCOPE)
  endif()
  if(err_text AND NOT err MATCHES "${err_text}")
    set(failures "${failures}\nconvert ${ARGN}: no '${err_text}' in\n${err}" PARENT_SCOPE)
  endif()
endfunction()

set(rock "${DATA}/textured rocking curve.xrdml")
set(peak "${DATA}/textured peak.xrdml")

# The list, the scan written to standard output with its header keywords, the files written.
expect(0 "scan 1: XRDML 2.1: Omega scan from -15 to 15, 301 points, 2Theta=41.68" "" --list "${rock}")
expect(0 " 2theta = 41.68[\r\n]+ I = 0.5[\r\n]+ R = 0.2[\r\n]+-15 118[\r\n]+-14.9 124[\r\n]" ""
       "${rock}" -o -)
expect(0 "" "" "${rock}" "${peak}" -o ${WORK}/out)
foreach(name "textured rocking curve.xyp" "textured peak.xyp")
  if(NOT EXISTS "${WORK}/out/${name}")
    set(failures "${failures}\nno ${name} written")
  endif()
endforeach()
file(READ "${WORK}/out/textured rocking curve.xyp" text)
# Files we write end their lines in CR LF.
file(READ "${WORK}/out/textured rocking curve.xyp" head LIMIT 200 HEX)
if(NOT head MATCHES "0d0a20746865746120")
  set(failures "${failures}\nthe lines do not end in CR LF")
endif()
if(NOT text MATCHES "^c Textured alumina, corundum 006 omega scan")
  set(failures "${failures}\nthe comment is not the text's first line:\n${text}")
endif()

# A missing and a damaged file fail (status 1) and are named; the good one is still written.
file(WRITE ${WORK}/cut.xrdml "<?xml version=\"1.0\"?><xrdMeasurements><xrdMeasurement><scan")
expect(1 "" "missing.xrdml: cannot be opened" ${WORK}/missing.xrdml "${peak}" -o ${WORK})
expect(1 "" "cut.xrdml: the XML ends before its elements are closed" ${WORK}/cut.xrdml -o -)
expect(1 "" "holds no scan 2 \\(it holds 1\\)" "${peak}" --scan 2 -o -)
# A file that yields no points, or angles the analysis would refuse, is no conversion.
file(WRITE ${WORK}/words.xyp "c words only\r\nnothing here\r\n")
file(WRITE ${WORK}/flat.xyp "c flat\r\n10 1\r\n10 2\r\n10 3\r\n")
expect(1 "" "words.xyp: scan 1 holds no points" ${WORK}/words.xyp -o -)
expect(1 "" "flat.xyp: scan 1: angles must rise or fall at a fixed step \\(10 is followed by 10\\)"
       ${WORK}/flat.xyp -o -)
file(WRITE ${WORK}/far.xyp "c far\r\n4294967296 1\r\n4294967297 2\r\n4294967298 3\r\n")
file(WRITE ${WORK}/huge.xyp "c huge\r\n10 1\r\n11 1e400\r\n12 3\r\n")
expect(1 "" "far.xyp: scan 1: point 1 holds an angle beyond a full turn" ${WORK}/far.xyp -o -)
expect(1 "" "huge.xyp: scan 1: point 2 holds a count beyond the range of numbers" ${WORK}/huge.xyp
       -o -)
# Written out in full, a count of 1E+32 would have more digits than the text format reads back.
file(WRITE ${WORK}/long.xyp "c long\r\n10 1\r\n11 1.4412945152574783E+32\r\n12 3\r\n")
expect(1 "" "long.xyp: scan 1: point 2 holds a count of more than 30 digits" ${WORK}/long.xyp -o -)
# Bad usage: no input, an unknown option, a scan number of 0, an output that is no directory.
expect(2 "" "" )
expect(2 "" "" --frobnicate "${peak}")
expect(2 "" "" --scan 0 "${peak}")
expect(2 "" "is not a directory" "${peak}" -o ${WORK}/missing-dir)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
