# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Every level of the game's own set can be won at a human pace, 3 world ticks
# and 3 hold ticks after every key (about four keys a second): brimvale-solve
# finds a win for each level that has a proof in PROOFS. Fails naming every
# level that could not be won.
include(${CMAKE_CURRENT_LIST_DIR}/../run_report.cmake)
file(GLOB proofs ${PROOFS}/level_*.script)
list(SORT proofs)
list(LENGTH proofs total)
foreach(proof IN LISTS proofs)
  get_filename_component(name ${proof} NAME)
  string(REGEX REPLACE "^level_0*([0-9]+)\\.script$" "\\1" level ${name})
  execute_process(COMMAND ${SOLVER} ${LEVELS} ${level} --ticks-per-key 3 --threads 2
                          --max-memory 1024 --quiet
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  report_run(level_${level} "${status}" "${said}")
endforeach()
report_runs(${total} "levels not won at 3 ticks a key")
message("every level can be won at 3 ticks a key")
