# Checks that every test CTest lists has a name of words, so that `ctest -R` can pick it
# out from build to build: a table's row named by its row (not numbered /0, /1, ...) and no
# printed parameter (GoogleTest's "GetParam() = ..." with its bytes or addresses).
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build dir> -P check_test_names.cmake
execute_process(COMMAND "${CTEST}" -N WORKING_DIRECTORY "${BUILD_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ctest -N failed")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(unnamed "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "Test +#[0-9]+: (.*)$")
    set(name "${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
    if(name MATCHES "GetParam|/[0-9]+$|/[0-9]+ |0x[0-9a-fA-F]")
      string(APPEND unnamed "\n  ${name}")
    endif()
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N listed no tests")
endif()
if(NOT unnamed STREQUAL "")
  message(FATAL_ERROR "Tests without a row name (give the table's INSTANTIATE_TEST_SUITE_P a name generator):${unnamed}")
endif()
message(STATUS "${count} tests, every one named")
