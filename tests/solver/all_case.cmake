# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# brimvale-solve --all (SOLVER) on the three walks of walks.txt: a first run
# writes a proof of every level into a fresh folder (DIR), each replayed by
# brimvale-script (RUNNER); a designer's longer proof of level 2 (PLANTED) is
# put in its place, and a second run reports exactly that level's shortcut
# and keeps the proof.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${SOLVER} ${SET} --all --out-dir ${DIR} --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\n3 levels: 3 solved, 0 with no solution, 0 given up, 0 refused; 0 shortcuts\n$")
  message(FATAL_ERROR "first run: exit status ${status}\n${out}${err}")
endif()
foreach(n 01 02 03)
  execute_process(COMMAND ${RUNNER} ${DIR}/level_${n}.script RESULT_VARIABLE replayed ERROR_VARIABLE why)
  if(NOT replayed EQUAL 0)
    message(FATAL_ERROR "${DIR}/level_${n}.script does not replay: ${why}")
  endif()
endforeach()
file(COPY ${PLANTED} DESTINATION ${DIR})
file(READ ${PLANTED} planted)
execute_process(COMMAND ${SOLVER} ${SET} --all --out-dir ${DIR} --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "shortcut: [^\n]*" shortcuts "${out}")
if(NOT status EQUAL 0 OR NOT shortcuts STREQUAL "shortcut: level 2 \"Second\" wins in 2 moves; its proof takes 4"
   OR NOT out MATCHES "\n3 levels: 3 solved, 0 with no solution, 0 given up, 0 refused; 1 shortcut\n$")
  message(FATAL_ERROR "second run: exit status ${status}, shortcuts '${shortcuts}'\n${out}${err}")
endif()
file(READ ${DIR}/level_02.script kept)
if(NOT kept STREQUAL planted)
  message(FATAL_ERROR "the designer's proof of level 2 was not kept")
endif()
