# Runs brimvale-script on SCRIPT and checks its exit status and standard error.
execute_process(COMMAND ${RUNNER} ${SCRIPT} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr:\n${err}")
endif()
string(FIND "${err}" "${PATTERN}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr lacks '${PATTERN}':\n${err}")
endif()
