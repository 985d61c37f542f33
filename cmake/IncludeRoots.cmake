# Include roots: each folder of the program sees only itself and the folders
# below it. A root is a folder of the build tree holding links to source
# folders, so that "model/appstate.h" is found through the root of every
# folder above the model while "export/macro.h" is not there to be found from
# a file of the model.
#
#   uvo_include_root(<root> <base folder> <folder>...)
# makes ${UVO_INCLUDE_ROOTS}/<root>/<folder> a link to <base folder>/<folder>
# for every folder that exists, and sets UVO_ROOT_<root> to the root's path.
#
#   uvo_layer_roots(<base folder>)
# makes the root of every folder of UVO_LAYER_FOLDERS: the folder and all
# before it in that list (UVO_ROOT_<folder>).
set(UVO_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
file(REMOVE_RECURSE ${UVO_INCLUDE_ROOTS})  # no root of an earlier layout stays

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

# The folders of the program, from the bottom up. The core, widget-free:
#   platform     the services of the system: files, settings, texts, number
#                forms, the desktop, the user's folders, bitmaps, and the
#                channel through which the core asks the user;
#   model        the document: records, catalogue, project files, clipboard,
#                lamps, palette, the program's state;
#   geometry     points, polygons, the drawing of the views and the preview;
#   export       the macro export, the BGL preview and the assistant's checks;
#   windowrules  what the windows do, without widgets: the commands of the
#                menus, keys and mouse, the start-up and exit, the rules of
#                the property panels and of the dialogs.
# The windows:
#   widgets      the platform layer of the windows;
#   texture      the texture dialog and its copy dialog;
#   dialogs      the other dialogs (the palette dialog uses the texture
#                dialog's pictures);
#   mainwindow   the main window, which opens every dialog.
set(UVO_CORE_FOLDERS platform model geometry export windowrules)
set(UVO_WIDGET_FOLDERS widgets)
set(UVO_WINDOW_FOLDERS texture dialogs mainwindow)
set(UVO_LAYER_FOLDERS ${UVO_CORE_FOLDERS} ${UVO_WIDGET_FOLDERS} ${UVO_WINDOW_FOLDERS})

function(uvo_layer_roots base)
  set(below "")
  foreach(folder ${UVO_LAYER_FOLDERS})
    list(APPEND below ${folder})
    uvo_include_root(${folder} ${base} ${below})
    set(UVO_ROOT_${folder} ${UVO_ROOT_${folder}} PARENT_SCOPE)
  endforeach()
endfunction()
