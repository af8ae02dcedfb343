# SPDX-License-Identifier: MIT
# Settings of the WebAssembly build (emcmake cmake -S . -B build-web).

set(HANGMAN_SYSTEM_INCLUDE "/usr/include" CACHE PATH "Where the header-only libraries are installed")

# An interface target whose include folder holds a link to just one library's headers.
function(hangman_header_library target)
  cmake_parse_arguments(ARG "" "" "LINKS;DIRECTORIES" ${ARGN})
  string(REPLACE "::" "-" folder_name ${target})
  set(root ${PROJECT_BINARY_DIR}/headers/${folder_name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARG_LINKS)
    if(NOT EXISTS ${HANGMAN_SYSTEM_INCLUDE}/${folder})
      message(FATAL_ERROR "${HANGMAN_SYSTEM_INCLUDE}/${folder} is missing (run bash scripts/setup.sh)")
    endif()
    file(CREATE_LINK ${HANGMAN_SYSTEM_INCLUDE}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} INTERFACE ${root} ${ARG_DIRECTORIES})
endfunction()

hangman_header_library(CLI11::CLI11 LINKS CLI)
hangman_header_library(nlohmann_json::nlohmann_json LINKS nlohmann)
# utfcpp's own folder holds nothing but the library.
hangman_header_library(utf8::cpp DIRECTORIES ${HANGMAN_SYSTEM_INCLUDE}/utf8cpp)

# C++ exceptions as WebAssembly exceptions: catchable, and far cheaper than the JavaScript kind.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# No type names in the module: nothing asks a type its name, and the names of every handler's type were
# a third of its data.
add_compile_options(-fno-rtti)
add_link_options(-fno-rtti)
# libc++ 13 has coroutines only as <experimental/coroutine> (platform/Coroutine.hpp).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Small over fast: every phone downloads every byte, and a frame costs microseconds of it either way.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
