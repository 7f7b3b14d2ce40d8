# Configures and builds the libFuzzer targets with clang in build/fuzz (the "fuzz" preset).
execute_process(COMMAND ${CMAKE_COMMAND} --preset fuzz WORKING_DIRECTORY ${SOURCE}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz build failed:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset fuzz -j ${JOBS} --target fuzz_scene fuzz_record fuzz_replay fuzz_wav
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets failed:\n${out}\n${err}")
endif()
foreach(target scene record replay wav)
  file(MAKE_DIRECTORY ${SOURCE}/build/fuzz/corpus/${target} ${SOURCE}/build/fuzz/findings)
endforeach()
