# korvel_header_check(<name> FOLDERS ... DEPS ...) — an object library that compiles every
# header under FOLDERS on its own: one generated source per header that includes only
# that header, so a header that leans on what its includer happened to include first
# fails here. Not part of `all`; CI builds it (`--target <name>`).
function(korvel_header_check name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
         "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}/${header}.cpp")
      # By its full path: a test's header may be found only beside its tests.
      file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n")
      list(APPEND sources "${source}")
    endforeach()
  endforeach()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  korvel_target_defaults(${name})
endfunction()
