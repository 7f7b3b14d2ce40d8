# Plays one replay headless at one frame time against a fresh data folder; the game checks the
# replay's "expect" block and exits non-zero (naming what did not hold) when it fails.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${PLATFORMER} --headless --scene ${SCENE} --replay ${REPLAY} --dt ${DT} --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "platformer:[^\n]*" lines "${stdout}${stderr}")
  list(JOIN lines "\n" summary)
  message(FATAL_ERROR "replay ${REPLAY} on scene ${SCENE} at --dt ${DT} failed (exit ${rc}):\n${summary}")
endif()
