# Checks cmake/suite_tests_write.cmake against a stand-in test executable and ctest's own verdicts:
# which entries are written, that an entry whose tests all skipped is reported skipped while one
# with a failure beside a skip fails, that disabled tests stay listed, and that a slow suite the
# listing lacks or a listing it cannot read stops the writer. Run with cmake -D WORK_DIR=<dir> -P.
cmake_minimum_required(VERSION 3.25)
set(writer ${CMAKE_CURRENT_LIST_DIR}/suite_tests_write.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Listing values hold brackets and semicolons, which CMake lists treat specially.
file(WRITE "${WORK_DIR}/fake_tests.sh" [=[#!/bin/sh
case "$1" in
  --gtest_list_tests)
    printf 'Running main() from gtest_main.cc\nAllSkip.\n  A\n  B\nMixed.\n  Skips\n  Fails\nPasses.\n  One\n  DISABLED_Off\n'
    printf 'Slow.\n  First\n  Second\nInst/Param.\n  Case/0  # GetParam() = [1; "x"]\n  Case/1  # GetParam() = ]\n'
    ;;
  --gtest_filter=AllSkip.*)
    printf '[  PASSED  ] 0 tests.\n[  SKIPPED ] 2 tests, listed below:\n[  SKIPPED ] AllSkip.A\n[  SKIPPED ] AllSkip.B\n'
    ;;
  --gtest_filter=Mixed.*)
    printf '[  PASSED  ] 0 tests.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Mixed.Skips\n'
    printf '[  FAILED  ] 1 test, listed below:\n[  FAILED  ] Mixed.Fails\n\n 1 FAILED TEST\n'
    exit 1
    ;;
  --gtest_filter=Passes.*|--gtest_filter=Slow.First|--gtest_filter=Slow.Second|--gtest_filter=Inst/Param.*)
    printf '[  PASSED  ] 1 test.\n'
    ;;
  *) echo "unexpected arguments: $*"; exit 2 ;;
esac
]=])
file(CHMOD "${WORK_DIR}/fake_tests.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${WORK_DIR}/broken_tests.sh" "#!/bin/sh\nprintf 'Suite.\\n  Good\\n  not a name\\n'\n")
file(CHMOD "${WORK_DIR}/broken_tests.sh" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(write_entries executable slow status_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -D "TEST_EXECUTABLE=${WORK_DIR}/${executable}" -D TEST_FOLDER=fake
            -D "SLOW_SUITES=${slow}" -D "TEST_ENVIRONMENT=A=1;B=2" -D "WORKING_DIR=${WORK_DIR}"
            -D "CTEST_FILE=${WORK_DIR}/tests.cmake" -P ${writer}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  set(${status_var} ${status} PARENT_SCOPE)
endfunction()

set(failures "")
macro(fail message)
  list(APPEND failures "${message}")
endmacro()

write_entries(fake_tests.sh "Slow;Missing" status)
if(status EQUAL 0)
  fail("a slow suite the executable lacks must stop the writer")
endif()
write_entries(broken_tests.sh "" status)
if(status EQUAL 0)
  fail("a listing line that is no test name must stop the writer")
endif()

write_entries(fake_tests.sh "Slow" status)
if(NOT status EQUAL 0)
  fail("the writer failed on a good listing")
endif()
file(WRITE "${WORK_DIR}/CTestTestfile.cmake" "include(\"${WORK_DIR}/tests.cmake\")\n")
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE listed)
foreach(entry fake/AllSkip fake/Mixed "fake/Passes.DISABLED_Off (Disabled)" fake/Passes fake/Slow.First
              fake/Slow.Second fake/Inst/Param)
  string(FIND "${listed}" ": ${entry}\n" at)
  if(at EQUAL -1)
    fail("no entry ${entry}")
  endif()
endforeach()
if(NOT listed MATCHES "Total Tests: 7\n")
  fail("seven entries expected:\n${listed}")
endif()

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE ran ERROR_VARIABLE ran)
if(NOT ran MATCHES "fake/AllSkip \\(Skipped\\)")
  fail("an entry whose tests all skipped is reported skipped")
endif()
if(NOT ran MATCHES "fake/Mixed \\(Failed\\)")
  fail("a failure beside a skip fails the entry")
endif()
if(NOT ran MATCHES "1 tests failed out of 6")
  fail("only the mixed entry fails:\n${ran}")
endif()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "suite entries as expected")
