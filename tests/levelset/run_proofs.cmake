# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Runs brimvale-script on every level_*.script in PROOFS; fails listing each
# proof that did not end with exit status 0, with what the runner said.
include(${CMAKE_CURRENT_LIST_DIR}/../run_report.cmake)
file(GLOB proofs ${PROOFS}/level_*.script)
list(SORT proofs)
list(LENGTH proofs total)
if(total EQUAL 0)
  message(FATAL_ERROR "no level_*.script proofs in ${PROOFS}")
endif()

foreach(proof IN LISTS proofs)
  get_filename_component(name ${proof} NAME)
  execute_process(COMMAND ${RUNNER} ${proof}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
  report_run(${name} "${status}" "${said}")
endforeach()
report_runs(${total} "proofs failed")
message("all ${total} proofs passed")
