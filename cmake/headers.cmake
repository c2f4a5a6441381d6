# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Each library's headers are seen only by what links it. A library's include
# folder lies in the build tree and holds links to its own headers alone, at
# the paths the code includes them by ("levels/tiles.h"); no target has the
# source tree itself as an include folder. So a file can include a header of
# its own library or of one it links, and any other include fails to compile:
# the layers are the links between the libraries.

# brimvale_headers(TARGET [FOLDER sub] [HEADERS a.h ...] [EXCEPT b.h ...])
# Gives TARGET the headers of the folder of this CMakeLists.txt (or of its
# subfolder FOLDER): every *.h there, a header added later too, or only the
# HEADERS named; never those named after EXCEPT, which another library of the
# same folder owns.
function(brimvale_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "HEADERS;EXCEPT")
  set(source ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_FOLDER)
    set(source ${source}/${arg_FOLDER})
  endif()
  if(NOT arg_HEADERS)
    file(GLOB arg_HEADERS CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
  endif()
  if(arg_EXCEPT)
    list(REMOVE_ITEM arg_HEADERS ${arg_EXCEPT})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source})
  # Made afresh at every configure, so that no link outlives its header.
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS arg_HEADERS)
    file(CREATE_LINK ${source}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
