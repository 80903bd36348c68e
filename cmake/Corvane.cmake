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

# corvane_test_area(AREA [LIBS ...] [LABELS ...]): one GoogleTest executable of every .cpp in the calling
# folder, each test registered with ctest under the area's label.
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
  set(labels ${area} ${ARG_LABELS})
  # The properties pass through set_tests_properties, which would split a plain list into separate words.
  string(REPLACE ";" "\\;" labels "${labels}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${labels}" ENVIRONMENT "CORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
