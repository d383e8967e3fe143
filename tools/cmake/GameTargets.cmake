# Clang 14's function sanitizer cannot compile coroutines ("Cannot represent a difference across
# sections"), so it is left out for the sources that hold one.
function(game_coroutine_flags)
  if(NOT (GAME_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15))
    return()
  endif()
  foreach(source ${ARGN})
    file(STRINGS ${source} coroutine REGEX "co_(await|yield|return)" LIMIT_COUNT 1)
    if(coroutine)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=function)
    endif()
  endforeach()
endfunction()

# Only tests, benchmarks and fuzz targets know the checkout's folder (they read its files, and
# it is their resource root); the libraries and the game do not, so the same commit builds the
# same objects in any folder.
function(game_knows_checkout target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tools/cmake/CheckoutResourceRoot.cpp)
  target_compile_definitions(${target} PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# Every layer is one static library made of every source under its folders, so that
# adding a file never needs an edit here.
set(GAME_ALL_LIBRARIES "" CACHE INTERNAL "")

function(game_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources ${CMAKE_SOURCE_DIR}/tools/cmake/Empty.cpp)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  game_coroutine_flags(${sources})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set(GAME_ALL_LIBRARIES ${GAME_ALL_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# Each folder under tests/ that holds sources is one test executable, named after its path
# (tests/Engine/Core -> test_Engine_Core), so that one area's tests build on their own.
function(game_test_folders root)
  include(GoogleTest)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  set(dirs "")
  foreach(file ${all})
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" target ${rel})
    string(REGEX REPLACE "^tests" "test" target ${target})
    file(GLOB sources ${dir}/*.cpp)
    game_coroutine_flags(${sources})
    add_executable(${target} ${sources})
    # Each area links only the layers it tests, so one area's unfinished code never blocks another's tests.
    if(rel MATCHES "^tests/Platform")
      set(links EnginePlatform)
    elseif(rel MATCHES "^tests/GameController")
      set(links GameState)
    elseif(rel MATCHES "^tests/Engine")
      set(links EngineTesting)
    elseif(rel MATCHES "^tests/Scenes")
      set(links EngineTesting GameStories SceneFormat)
    elseif(rel MATCHES "^tests/(Window|Screens)")
      set(links EngineTesting GameStories EngineBackendSdl)
    else()
      set(links EngineTesting GameStories)
    endif()
    target_link_libraries(${target} PRIVATE ${links} GTest::gtest GTest::gmock GTest::gtest_main)
    game_knows_checkout(${target})
    if(rel MATCHES "^tests/Window")
      # The installed-game test runs the install.
      target_compile_definitions(${target} PRIVATE GAME_CMAKE_COMMAND="${CMAKE_COMMAND}")
      # Real windows and mouse clicks keep to real time: one game at a time, so that window
      # tests do not slow one another between a click and the screen it waits for.
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 RESOURCE_LOCK window)
    else()
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
endfunction()

# One benchmark executable per source under bench/.
function(game_benchmarks root)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  foreach(file ${sources})
    get_filename_component(stem ${file} NAME_WE)
    add_executable(bench_${stem} ${file})
    # The backend too: some benchmarks make pictures as the window does, without a window.
    target_link_libraries(bench_${stem} PRIVATE EngineTesting GameStories EngineBackendSdl benchmark::benchmark
                                                benchmark::benchmark_main)
    game_knows_checkout(bench_${stem})
  endforeach()
endfunction()

# One libFuzzer executable per source under fuzz/ (fuzz/SaveFilesFuzz.cpp -> fuzz_SaveFiles);
# tools/fuzz.sh runs them on the shipped files.
function(game_fuzz_targets root)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*Fuzz.cpp)
  foreach(file ${sources})
    get_filename_component(stem ${file} NAME_WE)
    string(REGEX REPLACE "Fuzz$" "" stem ${stem})
    game_coroutine_flags(${file})
    add_executable(fuzz_${stem} ${file})
    target_link_libraries(fuzz_${stem} PRIVATE EngineTesting GameStories)
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    game_knows_checkout(fuzz_${stem})
  endforeach()
endfunction()
