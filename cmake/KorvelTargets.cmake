# Shared settings for every target of the project.

set(KORVEL_WARNINGS -Wall -Wextra)
set(KORVEL_SANITIZERS -fsanitize=address,undefined,float-cast-overflow)
# Float results must not depend on the compiler: no fusing of a * b + c into one
# multiply-add (rounded once, not twice) where one compiler does and another does not, so
# recordings replay alike with g++ and clang at every optimisation level.
set(KORVEL_FLOAT_MODEL -ffp-contract=off)

function(korvel_target_defaults target)
  target_compile_options(${target} PRIVATE ${KORVEL_WARNINGS} ${KORVEL_FLOAT_MODEL})
  if(KORVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(KORVEL_SANITIZE)
    # float-cast-overflow (a float converted to an integer that cannot hold it) is named
    # apart: clang counts it in `undefined`, g++ (12, the CI compiler) does not.
    target_compile_options(${target} PRIVATE ${KORVEL_SANITIZERS} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PRIVATE ${KORVEL_SANITIZERS})
  endif()
endfunction()

# korvel_library(<name> SOURCES ... [DEPS ...]) — a static library whose include root
# is the project root, so headers are included as "platform/scene/SceneObject.h".
function(korvel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  korvel_target_defaults(${name})
endfunction()

# korvel_test(<name> SOURCES ... DEPS ...) — one GoogleTest executable per module.
function(korvel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} korvel_test_support GTest::gtest GTest::gtest_main)
  korvel_target_defaults(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "KORVEL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# korvel_parted_library(<name> DEPS ... PARTS ...) — a static library made of the part
# folders that exist; each part's CMakeLists.txt adds its sources with
# target_sources(<name> PRIVATE ...). Nothing is defined until a part exists.
function(korvel_parted_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PARTS" ${ARGN})
  set(present "")
  foreach(part IN LISTS ARG_PARTS)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${part}/CMakeLists.txt")
      list(APPEND present ${part})
    endif()
  endforeach()
  if(NOT present)
    return()
  endif()
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  korvel_target_defaults(${name})
  foreach(part IN LISTS present)
    add_subdirectory(${part})
  endforeach()
endfunction()

# korvel_test_parts(PARTS ...) — adds the test folders of the parts that exist.
function(korvel_test_parts)
  cmake_parse_arguments(ARG "" "" "PARTS" ${ARGN})
  foreach(part IN LISTS ARG_PARTS)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${part}/CMakeLists.txt")
      add_subdirectory(${part})
    endif()
  endforeach()
endfunction()
