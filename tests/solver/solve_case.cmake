# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Runs brimvale-solve (SOLVER) with ARGS (separated by |) and checks its exit
# status, that its last line of standard output matches LAST (a regular
# expression), that its standard output matches OUT somewhere, and that its
# standard error holds SAID. With INTERRUPT (seconds, separated by commas) it
# is run once for each and sent Ctrl+C after that long, as `timeout` sends it
# (to the program and to its process group); with REPLAY the proof it wrote
# there is played by brimvale-script (RUNNER), which must exit 0.
string(REPLACE "|" ";" args "${ARGS}")
set(moments "")
if(INTERRUPT)
  string(REPLACE "," ";" moments "${INTERRUPT}")
else()
  set(moments none)
endif()
foreach(moment IN LISTS moments)
  set(command ${SOLVER} ${args})
  if(NOT moment STREQUAL "none")
    set(command timeout --preserve-status -s INT ${moment} ${command})
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS} (Ctrl+C: ${moment})\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  string(REGEX REPLACE "\n$" "" trimmed "${out}")
  string(REGEX REPLACE "^.*\n" "" last "${trimmed}")
  if(DEFINED LAST AND NOT last MATCHES "${LAST}")
    message(FATAL_ERROR "last line '${last}' does not match '${LAST}' (Ctrl+C: ${moment})\nstdout:\n${out}")
  endif()
  if(DEFINED OUT AND NOT out MATCHES "${OUT}")
    message(FATAL_ERROR "stdout does not match '${OUT}':\n${out}")
  endif()
  if(DEFINED SAID)
    string(FIND "${err}" "${SAID}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "stderr lacks '${SAID}':\n${err}")
    endif()
  endif()
endforeach()
if(REPLAY)
  execute_process(COMMAND ${RUNNER} ${REPLAY} RESULT_VARIABLE replayed OUTPUT_QUIET ERROR_VARIABLE why)
  if(NOT replayed EQUAL 0)
    message(FATAL_ERROR "the proof ${REPLAY} did not replay: ${why}")
  endif()
endif()
