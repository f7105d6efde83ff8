# One ctest entry per GoogleTest suite instead of one per test. Every test process first loads
# the game's shared libraries (the audio, image and XML libraries pull in some sixty more) and
# runs their initialisers, which costs more than most tests themselves; a suite's tests share one
# process. The suites named slow are still run one test per entry, so that ctest -j can spread
# them over the processors and none holds up the end of the run.
#
# After linking, the executable lists its tests (--gtest_list_tests) and
# cmake/suite_tests_write.cmake writes the entries: "<folder>/<Suite>" running --gtest_filter=
# <Suite>.*, or "<folder>/<Suite>.<Test>" for a slow suite's tests. A failing entry's output
# (ctest --output-on-failure) names each failed test as GoogleTest prints it.

set(QUARRENDEL_SUITE_TESTS_WRITER ${CMAKE_CURRENT_LIST_DIR}/suite_tests_write.cmake)

# quarrendel_suite_tests(<target> FOLDER <name> [SLOW_SUITES <suite>...] [ENVIRONMENT <var=value>...])
function(quarrendel_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SLOW_SUITES;ENVIRONMENT")
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  set(tests_file ${base}_tests.cmake)
  set(include_file ${base}_include.cmake)
  add_custom_command(
    TARGET ${target} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_FOLDER=${arg_FOLDER}"
            -D "SLOW_SUITES=${arg_SLOW_SUITES}"
            -D "TEST_ENVIRONMENT=${arg_ENVIRONMENT}"
            -D "WORKING_DIR=${CMAKE_BINARY_DIR}"
            -D "CTEST_FILE=${tests_file}"
            -P ${QUARRENDEL_SUITE_TESTS_WRITER}
    VERBATIM)
  # An executable that failed to build still shows in ctest, as a test that cannot run; test.sh's
  # sanitizer pass, which builds only some executables, leaves those out by this name.
  file(WRITE ${include_file}
       "if(EXISTS \"${tests_file}\")\n"
       "  include(\"${tests_file}\")\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
