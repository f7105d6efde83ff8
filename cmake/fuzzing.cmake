# The libFuzzer harnesses under tests/fuzz/<reader>/harness.cpp, one executable fuzz_<reader>
# each. Configure a separate build folder with clang and QUARRENDEL_FUZZ=ON: everything is then
# built with AddressSanitizer, UBSan and the fuzzer's coverage; tests/fuzz/run.sh runs them.
option(QUARRENDEL_FUZZ "Build the libFuzzer harnesses (clang only)" OFF)

if(QUARRENDEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUARRENDEL_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  # Every object the harnesses link is instrumented, so the game's own readers are what is fuzzed.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # FatalError throws instead of ending the process (platform/fatal.h).
  add_compile_definitions(QUARRENDEL_FUZZING)

  function(quarrendel_add_fuzzers)
    file(GLOB fuzz_support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/support/*.cpp)
    file(GLOB fuzz_harnesses CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*/harness.cpp)
    set(fuzz_targets "")
    foreach(harness ${fuzz_harnesses})
      get_filename_component(dir ${harness} DIRECTORY)
      get_filename_component(reader ${dir} NAME)
      add_executable(fuzz_${reader} ${harness} ${fuzz_support_sources})
      target_include_directories(fuzz_${reader} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
      target_link_libraries(fuzz_${reader} PRIVATE quarrendel PkgConfig::ZLIB)
      target_link_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer)
      set_target_properties(fuzz_${reader} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
      list(APPEND fuzz_targets fuzz_${reader})
    endforeach()
    add_custom_target(fuzzers DEPENDS ${fuzz_targets})
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quarrendel_add_fuzzers)
endif()
