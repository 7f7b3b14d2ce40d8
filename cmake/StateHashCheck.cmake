# Plays one replay twice from the same stored record and seed and checks that both runs print the
# same state hash (objects, counters and the stored settings at the end).
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})

function(run_game out)
  execute_process(COMMAND ${PLATFORMER} --headless ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "platformer ${ARGN} exited with ${rc}:\n${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

# The record is made once, so both plays start from the same creation date.
run_game(ignored --scene ${SCENE} --frames 1 --seed 1 --data-dir ${DATA}/start)
set(hashes)
foreach(run first second)
  file(COPY ${DATA}/start/ DESTINATION ${DATA}/${run})
  run_game(out --scene ${SCENE} --replay ${REPLAY} --seed 1 --state-hash --data-dir ${DATA}/${run})
  string(REGEX MATCH "state hash ([0-9a-f]+)" found "${out}")
  if(NOT found)
    message(FATAL_ERROR "no state hash printed:\n${out}")
  endif()
  list(APPEND hashes ${CMAKE_MATCH_1})
endforeach()
list(GET hashes 0 first)
list(GET hashes 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same replay ended in two states: ${first} and ${second}")
endif()
message(STATUS "both plays ended in state ${first}")
