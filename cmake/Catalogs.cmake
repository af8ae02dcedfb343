# SPDX-License-Identifier: MIT
# Languages as data: each catalog (a gettext PO file) is compiled by content/CompileCatalog.py into a
# C++ source of constants, with a header that lists the languages in the order given.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

# Sets VARIABLE to the sources made from the CATALOGS into FOLDER (and FOLDER/GameLanguages.hpp).
function(hangman_compile_catalogs variable)
  cmake_parse_arguments(ARG "" "FOLDER" "CATALOGS" ${ARGN})
  set(template ${PROJECT_SOURCE_DIR}/po/hangman.pot)
  set(compiler ${PROJECT_SOURCE_DIR}/src/content/CompileCatalog.py)
  set(sources "")
  foreach(catalog IN LISTS ARG_CATALOGS)
    get_filename_component(stem ${catalog} NAME_WE)
    list(APPEND sources ${ARG_FOLDER}/${stem}.cpp)
  endforeach()
  file(MAKE_DIRECTORY ${ARG_FOLDER})
  add_custom_command(OUTPUT ${sources} ${ARG_FOLDER}/GameLanguages.hpp
    COMMAND ${Python3_EXECUTABLE} ${compiler} ${template} ${ARG_FOLDER} ${ARG_CATALOGS}
    DEPENDS ${compiler} ${template} ${ARG_CATALOGS}
    COMMENT "Compiling the languages' catalogs" VERBATIM)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
