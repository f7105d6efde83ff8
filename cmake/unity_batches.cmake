# Unity batches: a target's files compiled several to one translation unit, so the precompiled
# header is loaded, the project's headers parsed and the templates they share instantiated once a
# batch instead of once a file. The price is that a batch's files share one anonymous namespace:
# scripts/check-unity-names.py runs before the target compiles and stops the build, naming both
# files, when two of its files declare the same private name (an overload quietly chosen from the
# other file included), when a private name meets a global one from another file's header, or when
# a file leaves a macro defined or reaches into the next file with a using-directive.
# QUARRENDEL_UNITY=OFF compiles every file on its own again.

option(QUARRENDEL_UNITY "Compile the game library, its tests and the asset generator in unity batches" ON)
# Sixteen files a batch compile the whole build in a sixth less processor time than eight and
# still leave some forty batches to share between the cores; a changed file recompiles its
# batch's other files, which QUARRENDEL_UNITY=OFF avoids while working on one.
set(QUARRENDEL_UNITY_BATCH_SIZE 16 CACHE STRING "Files per unity batch")
# The check needs only a Python 3 interpreter. A pyenv shim on the PATH starts a shell and pyenv
# itself on every call, seconds each, and FindPython calls it a dozen times: the build asks the
# interpreter found once for its own path and runs that.
if(NOT QUARRENDEL_PYTHON3 OR NOT EXISTS "${QUARRENDEL_PYTHON3}")
  find_program(QUARRENDEL_PYTHON3_ON_PATH NAMES python3 REQUIRED)
  execute_process(COMMAND ${QUARRENDEL_PYTHON3_ON_PATH} -c "import sys; print(sys.executable)"
                  OUTPUT_VARIABLE python3_itself OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS "${python3_itself}")
    message(FATAL_ERROR "${QUARRENDEL_PYTHON3_ON_PATH} does not run: the build needs Python 3")
  endif()
  set(QUARRENDEL_PYTHON3 ${python3_itself} CACHE FILEPATH "Python 3 interpreter the build runs its checks with" FORCE)
endif()

# A batch of each folder's files alone, the folder's files shared evenly between as few batches
# as the batch size allows: inside a batch the compiler resolves one file's calls to another, so
# only batches that keep to one folder let scripts/check-symbol-floors.py see every call between
# the game's floors.
function(quarrendel_folder_batches target sources)
  set(folders "")
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(REGEX REPLACE "/.*" "" folder "${relative}")
    list(APPEND folders ${folder})
    list(APPEND files_of_${folder} ${source})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    list(LENGTH files_of_${folder} count)
    math(EXPR batches "(${count} + ${QUARRENDEL_UNITY_BATCH_SIZE} - 1) / ${QUARRENDEL_UNITY_BATCH_SIZE}")
    set(index 0)
    foreach(source ${files_of_${folder}})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${folder}_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# quarrendel_unity_batches(target [ONE_FOLDER_A_BATCH])
function(quarrendel_unity_batches target)
  if(NOT QUARRENDEL_UNITY)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "ONE_FOLDER_A_BATCH" "" "")
  get_target_property(sources ${target} SOURCES)
  set(batched "")
  foreach(source ${sources})
    get_source_file_property(kept_apart ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT source MATCHES "\\.cpp$" OR kept_apart)
      continue()
    endif()
    # A file that defines a macro or opens a namespace to the file scope is compiled on its own:
    # either would reach into every file batched after it.
    file(STRINGS ${source} leaks REGEX "^[ \t]*#[ \t]*define[ \t]|^using[ \t]+namespace[ \t]")
    if(leaks)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      list(APPEND batched ${source})
    endif()
  endforeach()
  if(arg_ONE_FOLDER_A_BATCH)
    quarrendel_folder_batches(${target} "${batched}")
  else()
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${QUARRENDEL_UNITY_BATCH_SIZE})
  endif()
  # gcc takes a batched file for a header and warns of every test fixture in an anonymous namespace.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)

  # The check also reads the project headers the batched files include, for their global names.
  file(GLOB_RECURSE project_headers CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/shell/*.h ${CMAKE_SOURCE_DIR}/gui/*.h
       ${CMAKE_SOURCE_DIR}/profiles/*.h ${CMAKE_SOURCE_DIR}/fonts/*.h ${CMAKE_SOURCE_DIR}/cardplay/*.h
       ${CMAKE_SOURCE_DIR}/campaign/*.h ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/tools/*.h ${CMAKE_SOURCE_DIR}/tests/*.h)
  set(script ${CMAKE_SOURCE_DIR}/scripts/check-unity-names.py)
  set(stamp ${CMAKE_BINARY_DIR}/unity_names/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/unity_names
    COMMAND ${QUARRENDEL_PYTHON3} ${script} --stamp ${stamp}
            --root ${CMAKE_SOURCE_DIR} --root ${CMAKE_SOURCE_DIR}/tests ${target} ${batched}
    DEPENDS ${script} ${batched} ${project_headers}
    COMMENT "Checking that ${target}'s unity batches share no private names"
    VERBATIM)
  add_custom_target(${target}_unity_names DEPENDS ${stamp})
  add_dependencies(${target} ${target}_unity_names)
endfunction()
