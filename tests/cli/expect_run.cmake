# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Runs PROGRAM with ARGS (a list joined by '|') in an empty folder WORKDIR and
# checks its exit status, that its standard output holds OUT and its standard
# error ERR (either may be left empty), and that it wrote no file there.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} WORKING_DIRECTORY ${WORKDIR} TIMEOUT 60
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
foreach(stream out err)
  string(TOUPPER ${stream} wanted)
  if(NOT "${${wanted}}" STREQUAL "")
    string(FIND "${${stream}}" "${${wanted}}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "std${stream} lacks '${${wanted}}':\n${${stream}}")
    endif()
  endif()
endforeach()
file(GLOB written ${WORKDIR}/* ${WORKDIR}/.*)
if(written)
  message(FATAL_ERROR "the program wrote ${written}")
endif()
