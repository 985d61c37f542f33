cmake_minimum_required(VERSION 3.22)
# Installs the build into a folder of its own and checks the install tree:
# both programs in the program folder beside its data and help, their links
# in bin/, the desktop entries, and the type of the project files that the
# editor's desktop entry names, known to the desktop's database.
#   cmake -DBINARY_DIR=<build> -DLIBDIR=<lib> -DBINDIR=<bin> -DDATADIR=<share>
#         -P CheckInstall.cmake
set(prefix ${BINARY_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(problems "")
foreach(f ${LIBDIR}/uvo/uvo ${LIBDIR}/uvo/skimdoc ${LIBDIR}/uvo/data/uvoobj.dat
          ${LIBDIR}/uvo/help/Index.html ${LIBDIR}/uvo/objects ${LIBDIR}/uvo/tips.txt ${LIBDIR}/uvo/tips.de.txt
          ${BINDIR}/uvo ${BINDIR}/skimdoc
          ${DATADIR}/applications/uvo.desktop ${DATADIR}/applications/skimdoc.desktop
          ${DATADIR}/icons/hicolor/48x48/apps/uvo.png ${DATADIR}/icons/hicolor/48x48/apps/skimdoc.png
          ${DATADIR}/mime/packages/uvo.xml)
  if(NOT EXISTS ${prefix}/${f})
    list(APPEND problems "missing: ${f}")
  endif()
endforeach()

# The links in bin/ lead to the programs in their folder.
foreach(p uvo skimdoc)
  if(IS_SYMLINK ${prefix}/${BINDIR}/${p})
    file(REAL_PATH ${prefix}/${BINDIR}/${p} target)
    file(REAL_PATH ${prefix}/${LIBDIR}/uvo/${p} program)
    if(NOT target STREQUAL program)
      list(APPEND problems "${BINDIR}/${p} leads to ${target}")
    endif()
  else()
    list(APPEND problems "${BINDIR}/${p} is no link")
  endif()
endforeach()

# Every type that the editor's entry names is one that the install defines.
file(READ ${prefix}/${DATADIR}/applications/uvo.desktop entry)
set(named "")
if(entry MATCHES "\nMimeType=([^\n]*)")
  string(REGEX MATCHALL "[^;\r]+" named "${CMAKE_MATCH_1}")
endif()
file(READ ${prefix}/${DATADIR}/mime/packages/uvo.xml xml)
if(NOT named)
  list(APPEND problems "the desktop entry names no type of the project files")
endif()
foreach(type ${named})
  if(NOT xml MATCHES "<mime-type type=\"${type}\">")
    list(APPEND problems "the desktop entry names ${type}, which nothing installs")
  endif()
endforeach()
if(NOT xml MATCHES "<glob pattern=\"\\*\\.uvo\"/>")
  list(APPEND problems "the project type does not name *.uvo")
endif()

# The install made the desktop's type database know it (where the tools are
# installed: shared-mime-info, desktop-file-utils).
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  file(READ ${prefix}/${DATADIR}/mime/globs2 globs)
  foreach(type ${named})
    if(NOT globs MATCHES "${type}:\\*\\.uvo")
      list(APPEND problems "the type database has no *.uvo for ${type}")
    endif()
  endforeach()
endif()

# And the desktop's list of which program opens which type names the editor.
find_program(UPDATE_DESKTOP update-desktop-database)
if(UPDATE_DESKTOP)
  file(READ ${prefix}/${DATADIR}/applications/mimeinfo.cache cache)
  foreach(type ${named})
    if(NOT cache MATCHES "\n${type}=([^\n]*;)?uvo\\.desktop;")
      list(APPEND problems "the desktop's list does not open ${type} with uvo.desktop")
    endif()
  endforeach()
endif()

file(REMOVE_RECURSE ${prefix})
if(problems)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "The install tree is not whole:\n  ${text}")
endif()
