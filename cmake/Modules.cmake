# Shared build settings and the helpers that turn a source folder into a library or a test binary.

add_library(platformer_warnings INTERFACE)
target_compile_options(platformer_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(PLATFORMER_WERROR)
  target_compile_options(platformer_warnings INTERFACE -Werror)
endif()

# Programs take each of the project's archives whole, once: a type that registers itself is never
# dropped for being unnamed in code.
set(CMAKE_CXX_LINK_EXECUTABLE
    "${PROJECT_SOURCE_DIR}/cmake/link-whole-archives.sh ${CMAKE_BINARY_DIR} <CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")

# platformer_module(NAME DIR... [DEPS targets...])
# One library from every .cpp under the given folders (relative to the current source dir).
# Folders that hold no sources yet give an empty library, so a module can land one piece at a time.
function(platformer_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet.\n")
    set(sources ${stub})
  endif()
  # Static, and linked whole into every program (below), so that every type's self-registration
  # runs even when nothing names the type in code, and the loader has no project symbols to bind
  # at start-up.
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE platformer_warnings)
endfunction()

# platformer_tests(NAME DIR LIBS...)
# One GoogleTest binary from every .cpp under DIR, each test reported to ctest on its own.
function(platformer_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} platformer_test_support GTest::gtest GTest::gmock platformer_warnings)
  target_compile_definitions(${name} PRIVATE PLATFORMER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "PLATFORMER_ASSETS=${PROJECT_SOURCE_DIR}/assets;PLATFORMER_DATA_DIR=${CMAKE_BINARY_DIR}/test-data")
endfunction()
