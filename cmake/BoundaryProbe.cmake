cmake_minimum_required(VERSION 3.22)
# Builds a control and a probe, both with the include path of one library: the
# control (headers of the library's folder and of those below) must build, the
# probe (the header of a folder above) must fail because that header is not
# found.
#   cmake -DBINARY_DIR=<build folder> -DCONTROL=<target> -DPROBE=<target>
#         -DPROBE_SOURCE=<the probe's file> -P BoundaryProbe.cmake
function(build target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${target}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

file(STRINGS ${PROBE_SOURCE} includes REGEX "^#include \"")
if(NOT includes MATCHES "^#include \"([^\"]+)\"$")
  message(FATAL_ERROR "The probe ${PROBE_SOURCE} must include exactly one header.")
endif()
set(header ${CMAKE_MATCH_1})

build(${CONTROL} rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The control ${CONTROL}, which includes headers of its own folder and of "
    "those below only, does not build:\n${out}")
endif()
build(${PROBE} rc out)
if(rc EQUAL 0)
  message(FATAL_ERROR "${PROBE}, which includes ${header}, was built: "
    "that header is on the include path of a folder below it.")
endif()
string(REPLACE "." "\\." header_regex "${header}")
if(NOT out MATCHES "${header_regex}[^\n]*(No such file|not found)")
  message(FATAL_ERROR "The probe failed, but not for want of ${header}:\n${out}")
endif()
message(STATUS "${PROBE} does not see ${header}.")
