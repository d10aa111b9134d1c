# cmake -D BUILD_DIR=... -D TARGET=... -D HEADER=... -P expect_missing_header.cmake
# Builds TARGET and passes only when its build fails because HEADER is not found.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(status EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled: ${HEADER} is within its reach")
endif()
string(REGEX MATCH "[^\n]*${HEADER}: No such file or directory" found "${output}")
if(NOT found)
  message(FATAL_ERROR "${TARGET} failed to build, but not because ${HEADER} is out of reach")
endif()
message("As expected: ${found}")
