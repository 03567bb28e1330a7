# Shared target settings: warnings everywhere, errors where we control the compiler, optional
# sanitizers.
# A player's build with another compiler must never fail on a warning that compiler adds, so
# -Werror is opt-in; CI and scripts/test switch it on.
option(ZARVO_WERROR "Treat compiler warnings as errors" OFF)
set(ZARVO_WARNINGS -Wall -Wextra)
if(ZARVO_WERROR)
  list(APPEND ZARVO_WARNINGS -Werror)
endif()

if(ZARVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizer run is where the debug checks (assert) must run too.
  foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
    string(REGEX REPLACE "(^| )[-/]DNDEBUG( |$)" " " CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

# ThreadSanitizer cannot be combined with AddressSanitizer: use its own build directory.
option(ZARVO_TSAN "Build with ThreadSanitizer" OFF)
if(ZARVO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# zarvo_library(<name> DIR <dir> [DEPS <targets>...])
# One static library from every .cpp below DIR; headers are included as "<layer>/<module>/x.h"
# from the repository root, so the folder path is the include path.
function(zarvo_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT sources)
    # Header-only modules.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZARVO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# zarvo_test(<name> DIR <dir> [DEPS <targets>...])
# One GoogleTest binary from every .cpp below DIR, registered with CTest.
function(zarvo_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZARVO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zarvo_test_main)
  target_compile_definitions(${name} PRIVATE ZARVO_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# zarvo_framework_library(<name> DEPS <targets>... [REGISTER <function> HEADER <header>])
# A framework library from every .cpp of the calling folder. With REGISTER, start-up calls
# <function>(engine::TypeRegistry&) (declared in <header>) to register the library's types.
function(zarvo_framework_library name)
  cmake_parse_arguments(ARG "" "REGISTER;HEADER" "DEPS" ${ARGN})
  zarvo_library(${name} DIR ${CMAKE_CURRENT_SOURCE_DIR} DEPS ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY ZARVO_FRAMEWORK_LIBRARIES ${name})
  if(ARG_REGISTER)
    set_property(GLOBAL APPEND PROPERTY ZARVO_TYPE_REGISTRARS "${name}|${ARG_REGISTER}|${ARG_HEADER}")
  endif()
endfunction()

# zarvo_type_registrar(TARGET <library> REGISTER <function> HEADER <header>): the same for a
# library outside the framework. The game binary links every library that declares one.
function(zarvo_type_registrar)
  cmake_parse_arguments(ARG "" "TARGET;REGISTER;HEADER" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZARVO_TYPE_REGISTRARS "${ARG_TARGET}|${ARG_REGISTER}|${ARG_HEADER}")
endfunction()
