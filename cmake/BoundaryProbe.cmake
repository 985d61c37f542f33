cmake_minimum_required(VERSION 3.22)
# Builds the control (core headers only) and the probe (a window header) with
# the core's include path: the control must build, the probe must fail
# because the window header is not found.
#   cmake -DBINARY_DIR=<build folder> -P BoundaryProbe.cmake
function(build target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${target}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

build(uvo_boundary_control rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The control, which includes core headers only, does not build:\n${out}")
endif()
build(uvo_boundary_window_header rc out)
if(rc EQUAL 0)
  message(FATAL_ERROR "A core file that includes mainwindow/editor.h was built: "
    "the windows' headers are on the core's include path.")
endif()
if(NOT out MATCHES "mainwindow/editor\\.h[^\n]*(No such file|not found)")
  message(FATAL_ERROR "The probe failed, but not for want of the window header:\n${out}")
endif()
message(STATUS "The core does not see mainwindow/editor.h.")
