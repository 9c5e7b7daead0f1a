# The program's layers run one way, and its folders are its layers: core/ (corvane_core, no Qt)
# under print/ (corvane_print, Qt Gui) under ui/ (corvane_ui, the windows) under app/
# (corvane_shell and the program); cli/ (corvane-report) stands on core/ and print/, and nothing
# includes it. Among the windows, a folder of ui/ may use ui/platform/ and itself, never another
# window's folder; in the core, a folder uses only those below it. Each layer may use only its Qt modules: core none, print and cli QtCore and
# QtGui, ui and app also QtWidgets, QtPrintSupport and QtSvg.
#
# Every include is read, in any form: "…" or <…>, with blanks before or after the #, with ..;
# a quoted name is looked for beside the file, then from the top of the tree. A header of the
# tree included as <…> is a fault of its own. A Qt header is known by the module folder it is in.
# The test also checks that each file of a library lies in that library's folder.
#   cmake -DSOURCE=<tree> -DLAYERS=<build>/layers.txt -DQT_INCLUDE=<qt6 include folder>
#         [-DPLANT=<file>|<include line>] -P layers_test.cmake
# LAYERS is written when the build is configured: "<target> <path from the tree>" for each source
# of each library and program. PLANT adds an include line to a file, to show that the test sees it.

cmake_minimum_required(VERSION 3.25)

set(folder_corvane_core core)
set(folder_corvane_print print)
set(folder_corvane_ui ui)
set(folder_corvane_shell app)
set(folder_corvane-loads app)
set(folder_corvane-report cli)

set(uses_core core)
set(uses_print core print)
set(uses_cli core print cli)
set(uses_ui core print ui)
set(uses_app core print ui app)

set(qt_core "")
set(qt_print QtCore QtGui)
set(qt_cli QtCore QtGui)
set(qt_ui QtCore QtGui QtWidgets QtPrintSupport QtSvg)
set(qt_app ${qt_ui})

set(faults "")

# Each library's files in its own folder.
file(STRINGS ${LAYERS} entries)
foreach(entry ${entries})
  string(REPLACE " " ";" parts "${entry}")
  list(GET parts 0 target)
  list(GET parts 1 path)
  if(path MATCHES "^build" OR NOT DEFINED folder_${target})
    continue() # made by the build
  endif()
  if(NOT path MATCHES "^${folder_${target}}/")
    list(APPEND faults "${path} is built into ${target}, whose folder is ${folder_${target}}/")
  endif()
endforeach()

# The Qt module a header of Qt's is in, or nothing for a header that is not Qt's.
function(qt_module_of header out)
  if(header MATCHES "^(Qt[A-Za-z]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    return()
  endif()
  file(GLOB found LIST_DIRECTORIES false "${QT_INCLUDE}/Qt*/${header}")
  if(found)
    list(GET found 0 first)
    string(REGEX REPLACE ".*/(Qt[A-Za-z]+)/[^/]+$" "\\1" module "${first}")
    set(${out} ${module} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The layer of a path from the top of the tree: its first folder.
function(layer_of path out)
  string(REGEX MATCH "^[^/]+" first "${path}")
  set(${out} ${first} PARENT_SCOPE)
endfunction()

# Within the core the same: state/ under site/ under the loads (seismic/, wind/, snow/,
# occupancy/, side by side) under documents/, which assembles them.
set(core_level_state 0)
set(core_level_site 1)
set(core_level_seismic 2)
set(core_level_wind 2)
set(core_level_snow 2)
set(core_level_occupancy 2)
set(core_level_documents 3)

# The window folder of a path in ui/ ("platform" for the windowing layer).
function(window_of path out)
  string(REGEX MATCH "^ui/[^/]+" folder "${path}")
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

set(sources "")
foreach(layer core print cli ui app)
  file(GLOB_RECURSE found RELATIVE ${SOURCE} ${SOURCE}/${layer}/*.cpp ${SOURCE}/${layer}/*.h)
  list(APPEND sources ${found})
endforeach()

foreach(path ${sources})
  layer_of(${path} own)
  get_filename_component(folder ${path} DIRECTORY)
  file(STRINGS ${SOURCE}/${path} lines REGEX "^[ \t]*#[ \t]*include")
  if(PLANT)
    string(FIND "${PLANT}" "|" bar)
    string(SUBSTRING "${PLANT}" 0 ${bar} planted_in)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${PLANT}" ${after} -1 planted)
    if(planted_in STREQUAL path)
      list(APPEND lines "${planted}")
    endif()
  endif()
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(form ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    # A header of the tree: beside the file (quoted only), else from the top.
    set(header "")
    if(form STREQUAL "\"" AND EXISTS ${SOURCE}/${folder}/${name})
      cmake_path(SET header NORMALIZE "${folder}/${name}")
    elseif(EXISTS ${SOURCE}/${name} AND NOT IS_DIRECTORY ${SOURCE}/${name})
      cmake_path(SET header NORMALIZE "${name}")
    endif()
    if(header)
      if(form STREQUAL "<")
        list(APPEND faults "${path}: ${name} is the tree's own header, included as <${name}>")
      endif()
      layer_of(${header} theirs)
      if(NOT theirs IN_LIST uses_${own})
        list(APPEND faults "${path} (${own}/): ${name} (${theirs}/)")
      elseif(own STREQUAL "core" AND theirs STREQUAL "core")
        string(REGEX REPLACE "^core/([^/]+).*" "\\1" mine "${path}")
        string(REGEX REPLACE "^core/([^/]+).*" "\\1" other "${header}")
        if(NOT other STREQUAL mine AND
           NOT core_level_${other} LESS core_level_${mine})
          list(APPEND faults "${path} (core/${mine}/): ${name} (core/${other}/, not below it)")
        endif()
      elseif(own STREQUAL "ui" AND theirs STREQUAL "ui")
        window_of(${path} mine)
        window_of(${header} other)
        if(NOT other STREQUAL mine AND NOT other STREQUAL "ui/platform")
          list(APPEND faults "${path} (${mine}/): ${name} (another window's folder)")
        endif()
      endif()
      continue()
    endif()
    qt_module_of(${name} module)
    if(module AND NOT module IN_LIST qt_${own})
      list(APPEND faults "${path} (${own}/): ${name} (${module}, not a module of ${own}/)")
    endif()
  endforeach()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  # Indented, each fault stays on its line.
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "Includes that run up the layers:\n  ${faults}")
endif()
