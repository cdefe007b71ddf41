# The tools that run on the build machine (the archive writer, among others)
# are built with its native compiler, as a project of their own, in the same run.
include(ExternalProject)

set(HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host)
ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
  BINARY_DIR ${HOST_TOOLS_DIR}
  CMAKE_ARGS
    -DCMAKE_C_COMPILER=gcc
    -DCMAKE_CXX_COMPILER=g++
    -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS ${CMAKE_COMMAND} --build <BINARY_DIR> --target rarpack
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

# The native reader's extraction benchmark is built with everything, but not
# when only setup.exe is asked for.
add_custom_target(host_benchmarks ALL
  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS ${CMAKE_COMMAND} --build ${HOST_TOOLS_DIR} --target bench_extract
  DEPENDS host_tools
  USES_TERMINAL)

# The archive writer: the payload and the test fixtures are packed with it.
# Whatever runs it depends on the host_tools target.
set(RARPACK ${HOST_TOOLS_DIR}/rarpack/rarpack)

# The archive reader once more, built with clang as a libFuzzer target.
set(READER_FUZZ_DIR ${CMAKE_BINARY_DIR}/reader-fuzz)
ExternalProject_Add(reader_fuzzer
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/unrar/native
  BINARY_DIR ${READER_FUZZ_DIR}
  CMAKE_ARGS
    -DCMAKE_CXX_COMPILER=clang++
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)
set(READER_FUZZER ${READER_FUZZ_DIR}/fuzz_reader)
