# Writes a test executable's ctest entries, one per suite (see cmake/suite_tests.cmake); run
# after linking with cmake -P and -D TEST_EXECUTABLE, TEST_FOLDER, SLOW_SUITES, TEST_ENVIRONMENT,
# WORKING_DIR and CTEST_FILE.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}${listing_errors}")
endif()

# A suite line is "Suite." and a test line "  Test", either followed by "  # " and a type or value
# (free text, which may hold any character and is dropped here). Names themselves are C++
# identifiers joined by '/' for parameters; anything else means the listing was not understood.
# Brackets and semicolons, which only a type or value may hold, would split CMake's list wrongly.
string(REGEX REPLACE "[][;]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Running main\\(\\) from " OR line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "  # .*$" "" name "${line}")
  if(name MATCHES "^  ")
    string(STRIP "${name}" name)
    if(suite STREQUAL "" OR NOT name MATCHES "^[A-Za-z0-9_/]+$")
      message(FATAL_ERROR "${TEST_EXECUTABLE}: unexpected test line in its listing: '${line}'")
    endif()
    list(APPEND "tests_of_${suite}" "${name}")
  elseif(name MATCHES "^([A-Za-z0-9_/]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
  else()
    message(FATAL_ERROR "${TEST_EXECUTABLE}: unexpected suite line in its listing: '${line}'")
  endif()
endforeach()

list(REMOVE_DUPLICATES suites)
foreach(slow IN LISTS SLOW_SUITES)
  if(NOT slow IN_LIST suites)
    message(FATAL_ERROR "${TEST_EXECUTABLE} has no suite ${slow}, which its CMake names as slow")
  endif()
endforeach()

# Marked skipped only when every test of the entry skipped itself: a skipped test beside a failed
# or passed one leaves the entry failed or passed.
set(skip_regex [=["\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]*\n)*$"]=])
# ctest -j starts the dearest entries first; without run times of its own (a fresh build folder)
# it goes by COST: a slow suite's tests first, then the suites with the most tests.
set(slow_cost 1000)

set(script "")
function(add_entry name filter cost)
  string(APPEND script
         "add_test([==[${TEST_FOLDER}/${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
         "set_tests_properties([==[${TEST_FOLDER}/${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
         " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==] COST ${cost} SKIP_REGULAR_EXPRESSION ${skip_regex})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()
# Disabled tests stay listed in ctest's summary as disabled, as they would one per entry.
function(add_disabled_entry name)
  string(APPEND script
         "add_test([==[${TEST_FOLDER}/${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${name}]==]"
         " --gtest_also_run_disabled_tests)\n"
         "set_tests_properties([==[${TEST_FOLDER}/${name}]==] PROPERTIES DISABLED TRUE)\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS suites)
  set(enabled "")
  foreach(test IN LISTS "tests_of_${suite}")
    if("${suite}.${test}" MATCHES "(^|/|\\.)DISABLED_")
      add_disabled_entry("${suite}.${test}")
    else()
      list(APPEND enabled "${test}")
    endif()
  endforeach()
  list(LENGTH enabled count)
  if(count EQUAL 0)
    continue()
  elseif(suite IN_LIST SLOW_SUITES)
    foreach(test IN LISTS enabled)
      add_entry("${suite}.${test}" "${suite}.${test}" ${slow_cost})
    endforeach()
  else()
    add_entry("${suite}" "${suite}.*" ${count})
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
