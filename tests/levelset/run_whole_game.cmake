# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Plays the whole set in one game, as a player would: the proofs one after the
# other from level 1 to the credits, without passwords, so that whatever one
# level leaves behind (keys are kept for good) meets the next level.
file(GLOB proofs ${PROOFS}/level_*.script)
list(SORT proofs)

set(game "file ${PROOFS}/../../assets/levels/Brimvale.txt\nrnd fill 0\nstart\n")
foreach(proof IN LISTS proofs)
  file(STRINGS ${proof} lines)
  # Each proof's head opens the set and jumps to its level; here the game does
  # both once. The head ends where the proof first checks the state it reached.
  set(in_head TRUE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^expect state ")
      set(in_head FALSE)
    endif()
    if(NOT in_head)
      string(APPEND game "${line}\n")
    endif()
  endforeach()
endforeach()

file(WRITE ${WORKDIR}/whole_game.script "${game}")
execute_process(COMMAND ${RUNNER} ${WORKDIR}/whole_game.script
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the whole game did not play through (exit status ${status}):\n${said}")
endif()
message("the whole game plays from level 1 to the credits")
