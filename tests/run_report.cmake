# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# The report of a test that runs a program once for each of many files: a run
# that fails is told at once, with what the program said; at the end one line
# names every failed run, and fails the test.
#
#   include(${CMAKE_CURRENT_LIST_DIR}/../run_report.cmake)
#   foreach(...)  execute_process(...)  report_run(${name} "${status}" "${said}")
#   report_runs(${total} "proofs failed")     -> "2 of 31 proofs failed: a b"

set(failed_runs "")

function(report_run name status said)
  if(NOT status EQUAL 0)
    message("${name}: exit status ${status}\n${said}")
    set(failed_runs ${failed_runs} ${name} PARENT_SCOPE)
  endif()
endfunction()

function(report_runs total what)
  if(failed_runs)
    list(LENGTH failed_runs count)
    string(REPLACE ";" " " names "${failed_runs}")
    message(FATAL_ERROR "${count} of ${total} ${what}: ${names}")
  endif()
endfunction()
