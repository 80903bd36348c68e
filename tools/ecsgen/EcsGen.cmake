# corvane_generate_model(TARGET <lib> DECL <dir> [NO_CHECKS] [DEPS ...])
# Generates the data model from the .toml declarations in DECL into ${CMAKE_CURRENT_BINARY_DIR}/generated and
# builds it as the static library <lib> (with every hand-written .cpp of DECL). The generator reruns whenever
# it or a declaration changes; a declaration whose counts, indices or orders are off fails the build.
set(CORVANE_ECSGEN_DIR ${CMAKE_CURRENT_LIST_DIR})

function(corvane_generate_model)
  cmake_parse_arguments(ARG "NO_CHECKS" "TARGET;DECL" "DEPS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(GLOB decls CONFIGURE_DEPENDS "${ARG_DECL}/*.toml")
  file(GLOB generator CONFIGURE_DEPENDS "${CORVANE_ECSGEN_DIR}/*.py")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CORVANE_ECSGEN_DIR}/ecsgen.py --decl ${ARG_DECL} --list-sources
    OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ecsgen could not list the sources of ${ARG_DECL}")
  endif()
  set(sources "")
  foreach(rel IN LISTS listed)
    list(APPEND sources ${out}/${rel})
  endforeach()
  set(flags "")
  if(ARG_NO_CHECKS)
    set(flags --no-checks)
  endif()
  # The stamp is the output; the sources are byproducts, so that files the generator leaves unchanged (it only
  # rewrites what differs) do not recompile.
  add_custom_command(
    OUTPUT ${out}/ecsgen.stamp
    BYPRODUCTS ${sources} ${out}/sources.txt
    COMMAND ${Python3_EXECUTABLE} ${CORVANE_ECSGEN_DIR}/ecsgen.py --decl ${ARG_DECL} --out ${out} ${flags}
            --stamp ${out}/ecsgen.stamp
    DEPENDS ${decls} ${generator}
    COMMENT "Generating the data model from ${ARG_DECL}"
    VERBATIM)
  file(GLOB_RECURSE handwritten CONFIGURE_DEPENDS "${ARG_DECL}/*.cpp")
  add_custom_target(${ARG_TARGET}_generate DEPENDS ${out}/ecsgen.stamp)
  add_library(${ARG_TARGET} STATIC ${sources} ${handwritten})
  add_dependencies(${ARG_TARGET} ${ARG_TARGET}_generate)
  target_include_directories(${ARG_TARGET} PUBLIC ${out})
  target_link_libraries(${ARG_TARGET} PUBLIC ${ARG_DEPS})
endfunction()
