# Qt's moc step of a target watches only the files it read the last time it
# ran. A target whose sources are globbed gets a new file without any change
# to the files the step watches, so in an existing build a new Q_OBJECT class
# would get no meta-object code and its program would not link.
# uvo_autogen_follows(target sources...) removes the step's stamp whenever the
# list of sources differs from the one of the last configure, so that the
# step runs again and reads every file.
function(uvo_autogen_follows target)
  set(known_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(known "")
  if(EXISTS ${known_file})
    file(READ ${known_file} known)
  endif()
  if(NOT known STREQUAL "${ARGN}")
    file(WRITE ${known_file} "${ARGN}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
