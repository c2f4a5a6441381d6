# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Runs PROGRAM with ARGS (a list; INPUT, when set, is its standard input) and
# checks its exit status and that its output, standard output and error
# together, shows PATTERN.
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} ${input_option}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; output:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${PATTERN}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output lacks '${PATTERN}':\n${out}${err}")
endif()
