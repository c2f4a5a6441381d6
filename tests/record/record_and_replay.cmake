# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Records every behaviour script and every level proof with
# `brimvale-script --record`, and replays each recording: the recording ends
# with the state and rows of the board the script left, so a replay that goes
# anywhere else fails. The scripts, their level sets and the assets are copied
# into WORKDIR in their own folders, so that their relative paths hold beside
# the recordings.
include(${CMAKE_CURRENT_LIST_DIR}/../run_report.cmake)
file(REMOVE_RECURSE ${WORKDIR})
file(COPY ${SOURCE}/tests/scripts ${SOURCE}/tests/levelset ${SOURCE}/tests/record DESTINATION ${WORKDIR}/tests)
file(COPY ${SOURCE}/assets DESTINATION ${WORKDIR})
file(GLOB_RECURSE scripts ${WORKDIR}/tests/*.script)
list(SORT scripts)
list(LENGTH scripts total)
if(total LESS 10)
  message(FATAL_ERROR "only ${total} scripts found under ${WORKDIR}/tests")
endif()

set(boxes 0)
foreach(script IN LISTS scripts)
  file(RELATIVE_PATH name ${WORKDIR}/tests ${script})
  set(recording ${script}.recorded)
  execute_process(COMMAND ${RUNNER} --record ${recording} ${script}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
  if(status EQUAL 0)
    execute_process(COMMAND ${RUNNER} ${recording} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
    file(READ ${recording} text)
    string(FIND "${text}" "during-box" at)
    if(NOT at EQUAL -1)
      math(EXPR boxes "${boxes} + 1")
    endif()
  endif()
  report_run(${name} "${status}" "${said}")
endforeach()
report_runs(${total} "recordings did not replay")
if(boxes EQUAL 0)
  message(FATAL_ERROR "no recording ran an event inside a box")
endif()
message("all ${total} recordings replayed; ${boxes} of them ran events inside boxes")
