# Runs brimvale-script on every level_*.script in PROOFS; fails listing each
# proof that did not end with exit status 0, with what the runner said.
file(GLOB proofs ${PROOFS}/level_*.script)
list(SORT proofs)
list(LENGTH proofs total)
if(total EQUAL 0)
  message(FATAL_ERROR "no level_*.script proofs in ${PROOFS}")
endif()

set(failed "")
foreach(proof IN LISTS proofs)
  get_filename_component(name ${proof} NAME)
  execute_process(COMMAND ${RUNNER} ${proof}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    list(APPEND failed ${name})
    message("${name}: exit status ${status}\n${said}")
  endif()
endforeach()

if(failed)
  list(LENGTH failed nfailed)
  string(REPLACE ";" " " failed "${failed}")
  message(FATAL_ERROR "${nfailed} of ${total} proofs failed: ${failed}")
endif()
message("all ${total} proofs passed")
