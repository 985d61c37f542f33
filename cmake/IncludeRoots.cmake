# Include roots: each layer of the program sees only the folders it may use.
# A root is a folder of the build tree holding links to source folders, so
# that "model/appstate.h" is found through the core's root while
# "mainwindow/editor.h" is not there to be found from a core file.
#
#   uvo_include_root(<root> <base folder> <folder>...)
# makes ${UVO_INCLUDE_ROOTS}/<root>/<folder> a link to <base folder>/<folder>
# for every folder that exists, and sets UVO_ROOT_<root> to the root's path.
set(UVO_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

function(uvo_include_root root base)
  set(dir ${UVO_INCLUDE_ROOTS}/${root})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder ${ARGN})
    if(IS_DIRECTORY ${base}/${folder})
      file(CREATE_LINK ${base}/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(UVO_ROOT_${root} ${dir} PARENT_SCOPE)
endfunction()

# The folders of each layer, from the bottom up.
set(UVO_CORE_FOLDERS platform model geometry export windowrules)
set(UVO_WIDGET_FOLDERS widgets)
set(UVO_WINDOW_FOLDERS mainwindow dialogs texture)
