cmake_minimum_required(VERSION 3.22)
# Checks the includes of the sources against the layers:
# - the core (model, geometry, export) includes no header of the platform
#   layer (widgets), of the windows (mainwindow, dialogs, texture) or of the
#   help finder (skimdoc), and no Qt Widgets header;
# - the platform layer includes no header of the windows, and the help finder
#   none of the editor's windows;
# - no include climbs out of its folder with "../";
# - no header under tests/ bears the name of a header under src/, so a test
#   can never pick up its own copy of a source header.
#   cmake -DSOURCE_DIR=<source folder> -P CheckBoundary.cmake
set(problems "")

function(check_folder folder forbidden_regex)
  file(GLOB files ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
        set(inc ${CMAKE_MATCH_1})
        if(inc MATCHES "${forbidden_regex}" OR inc MATCHES "(^|/)\\.\\./")
          file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
          list(APPEND problems "${rel} includes ${inc}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(windows "^(mainwindow|dialogs|texture|skimdoc)/")
foreach(folder platform model geometry export windowrules)
  check_folder(${folder} "${windows}|^widgets/|^Q(Widget|Dialog|MainWindow|Application|ScrollBar|CheckBox|Label|PushButton)\\b|^QtWidgets")
endforeach()
check_folder(widgets "${windows}")
check_folder(skimdoc "^(mainwindow|dialogs|texture)/")

file(GLOB_RECURSE source_headers ${SOURCE_DIR}/src/*.h)
set(names "")
foreach(h ${source_headers})
  get_filename_component(n ${h} NAME)
  list(APPEND names ${n})
endforeach()
file(GLOB_RECURSE test_headers ${SOURCE_DIR}/tests/*.h)
foreach(h ${test_headers})
  get_filename_component(n ${h} NAME)
  if(n IN_LIST names)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${h})
    list(APPEND problems "${rel} bears the name of a source header")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The layers' boundaries are crossed:\n  ${text}")
endif()
message(STATUS "Every layer includes only the layers below it.")
