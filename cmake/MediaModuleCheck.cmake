# The SDL module is opened only for what needs it: a headless run that draws no picture loads no SDL
# library, a screenshot opens the module (found beside the executable) and writes a PNG, and an
# executable without the module beside it fails the screenshot with a line naming the file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/alone)

function(run_game out code)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files ${ARGN}
                  --headless --scene 1-01 --frames 2 --data-dir ${WORK}/data
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out} "${stdout}${stderr}" PARENT_SCOPE)
  set(${code} ${rc} PARENT_SCOPE)
endfunction()

run_game(plain rc ${PLATFORMER})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless run exited with ${rc}:\n${plain}")
endif()
if(plain MATCHES "file=[^ ]*(SDL|platformer_sdl)")
  string(REGEX MATCHALL "file=[^ ]*(SDL|platformer_sdl)[^ ]*" loaded "${plain}")
  message(FATAL_ERROR "a headless run without a screenshot loaded ${loaded}")
endif()

run_game(shot rc ${PLATFORMER} --screenshot ${WORK}/shot.png)
if(NOT rc EQUAL 0 OR NOT shot MATCHES "file=[^ ]*libplatformer_sdl.so")
  message(FATAL_ERROR "the screenshot run (exit ${rc}) did not open the module:\n${shot}")
endif()
file(READ ${WORK}/shot.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${WORK}/shot.png is not a PNG (starts ${signature})")
endif()

# A hard link keeps the path the executable was started by, so it looks for the module in `alone`.
file(CREATE_LINK ${PLATFORMER} ${WORK}/alone/platformer COPY_ON_ERROR)
run_game(alone rc ${WORK}/alone/platformer --screenshot ${WORK}/alone.png)
if(rc EQUAL 0 OR NOT alone MATCHES "Cannot open [^\n]*alone/libplatformer_sdl.so")
  message(FATAL_ERROR "without the module the screenshot run exited with ${rc}:\n${alone}")
endif()
if(EXISTS ${WORK}/alone.png)
  message(FATAL_ERROR "without the module a screenshot was still written")
endif()
file(REMOVE_RECURSE ${WORK})
