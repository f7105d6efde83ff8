# The libFuzzer harnesses under tests/fuzz/<reader>/harness.cpp, one executable fuzz_<reader>
# each. Configure a separate build folder with clang and QUARRENDEL_FUZZ=ON: everything is then
# built with AddressSanitizer, UBSan and the fuzzer's coverage; tests/fuzz/run.sh runs them.
# Tests built in the same folder run under the same sanitizers (test.sh's sanitizer pass).
option(QUARRENDEL_FUZZ "Build the libFuzzer harnesses (clang only)" OFF)

if(QUARRENDEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUARRENDEL_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  # Every object the harnesses link is instrumented, so the game's own readers are what is fuzzed.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  function(quarrendel_add_fuzzers)
    file(GLOB fuzz_support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/support/*.cpp)
    file(GLOB fuzz_harnesses CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*/harness.cpp)
    # Compiled once for every harness; objects, not an archive, so that the support's own
    # FatalError is linked ahead of the game library's.
    add_library(fuzz_support OBJECT ${fuzz_support_sources})
    target_include_directories(fuzz_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/fuzz)
    target_link_libraries(fuzz_support PUBLIC quarrendel PkgConfig::ZLIB)
    set(fuzz_targets "")
    foreach(harness ${fuzz_harnesses})
      get_filename_component(dir ${harness} DIRECTORY)
      get_filename_component(reader ${dir} NAME)
      add_executable(fuzz_${reader} ${harness})
      target_link_libraries(fuzz_${reader} PRIVATE fuzz_support quarrendel PkgConfig::ZLIB)
      target_link_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer)
      # Harnesses driven by the shipped data read it from the generated game folder.
      target_compile_definitions(fuzz_${reader} PRIVATE QUARRENDEL_GAME_DIR="${QUARRENDEL_TEST_GAME_DIR}")
      set_target_properties(fuzz_${reader} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
      list(APPEND fuzz_targets fuzz_${reader})
    endforeach()
    add_custom_target(fuzzers DEPENDS ${fuzz_targets})
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quarrendel_add_fuzzers)
endif()
