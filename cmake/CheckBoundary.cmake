cmake_minimum_required(VERSION 3.22)
# Checks the includes of the sources against the order of the folders:
# - LAYERS lists the folders of src/ from the bottom up (platform ...
#   mainwindow); a file of one of them includes headers of its own folder and
#   of the folders before it only, never one of a folder after it, of the
#   help finder (skimdoc) or of the program's start (app);
# - the core (the folders before widgets) includes no Qt Widgets header;
# - the help finder includes only the platform services, the widgets and its
#   own headers; the program's start includes no header of the help finder;
# - every folder of src/ that holds sources is one of these;
# - a file includes a header of its own folder by its bare name, and no
#   include climbs out of its folder with "../";
# - no header under tests/ bears the name of a header under src/, so a test
#   can never pick up its own copy of a source header.
#   cmake -DSOURCE_DIR=<source folder> "-DLAYERS=<folder;...>" -P CheckBoundary.cmake
set(problems "")

# check_folder(<folder> <the folders it may not include>...)
function(check_folder folder)
  set(forbidden ${ARGN})
  file(GLOB files ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
        continue()
      endif()
      set(inc ${CMAKE_MATCH_1})
      if(inc MATCHES "(^|/)\\.\\./")
        list(APPEND problems "${rel} includes ${inc}, climbing out of its folder")
      elseif(inc MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 STREQUAL folder AND line MATCHES "\"")
        list(APPEND problems "${rel} includes ${inc}: a header of its own folder goes by its bare name")
      elseif(inc MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST forbidden)
        list(APPEND problems "${rel} includes ${inc}, a header of a folder above it")
      elseif(core AND inc MATCHES "^Q(Widget|Dialog|MainWindow|Application|ScrollBar|CheckBox|Label|PushButton)([A-Z]|$)|^QtWidgets")
        list(APPEND problems "${rel} includes ${inc}, a header of Qt Widgets")
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

if(NOT LAYERS)
  message(FATAL_ERROR "LAYERS, the folders of src/ from the bottom up, is not given.")
endif()
list(FIND LAYERS widgets widgets_at)
set(above ${LAYERS})
set(index 0)
foreach(folder ${LAYERS})
  list(REMOVE_AT above 0)
  set(core FALSE)
  if(index LESS widgets_at)
    set(core TRUE)
  endif()
  check_folder(${folder} ${above} skimdoc app)
  math(EXPR index "${index} + 1")
endforeach()
set(core FALSE)
set(skimdoc_forbidden ${LAYERS} app)
list(REMOVE_ITEM skimdoc_forbidden platform widgets)
check_folder(skimdoc ${skimdoc_forbidden})
check_folder(app skimdoc)

# Every folder that holds sources has its place.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(s ${sources})
  get_filename_component(folder ${s} DIRECTORY)
  if(NOT folder IN_LIST LAYERS AND NOT folder STREQUAL "skimdoc" AND NOT folder STREQUAL "app")
    list(APPEND problems "src/${s} lies in a folder that is in no layer (cmake/IncludeRoots.cmake)")
  endif()
endforeach()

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
message(STATUS "Every folder includes only its own and the folders below it.")
