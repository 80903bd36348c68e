# corvane_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR (an interface library while
# DIR holds headers only). Includes are relative to DIR's parent root (platform/ or src/).
function(corvane_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    set(scope INTERFACE)
  endif()
  set(${name}_SCOPE ${scope} PARENT_SCOPE)
endfunction()

# corvane_test_area(AREA [LIBS ...] [LABELS LABEL]): one GoogleTest executable (test_AREA) of every .cpp in the
# calling folder, each test registered with ctest under the label LABEL, or AREA when none is given.
function(corvane_test_area area)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${area})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # One label per test: the area's name, or the area it belongs to when LABELS names one (the discovered
  # tests' properties cannot carry a list).
  set(labels ${area})
  if(ARG_LABELS)
    list(GET ARG_LABELS 0 labels)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${labels}" ENVIRONMENT "CORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# corvane_layer(NAME ROOT DIRS dir... [EXCLUDE regex...] [DEPS ...]): the library of one layer of the system
# (docs/layers.txt): every .cpp below the given folders of ROOT (folders that do not exist yet are skipped),
# an interface library while they hold headers only. DEPS are the layer below it and outside libraries.
function(corvane_layer name root)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    if(IS_DIRECTORY ${root}/${dir})
      file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${root}/${dir}/*.cpp")
      list(APPEND sources ${dir_sources})
    elseif(EXISTS ${root}/${dir})
      list(APPEND sources ${root}/${dir})
    endif()
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ex}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} PUBLIC ${root})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${root})
  endif()
endfunction()
