# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Writes the build id: a hash of every file under src/, by path and content, so that the desktop build
# and the web build of the same sources carry the same id. The file is rewritten only when it changes.
#   -DSOURCE_DIR=src -DOUTPUT=generated/BuildId.cpp
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(SORT files)
set(listing "")
foreach(file IN LISTS files)
  file(SHA256 ${SOURCE_DIR}/${file} hash)
  string(APPEND listing "${file} ${hash}\n")
endforeach()
string(SHA256 id "${listing}")
string(SUBSTRING "${id}" 0 16 id)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "// Made by cmake/BuildId.cmake; not to be edited.
#include \"runner/BuildId.hpp\"

namespace hangman::runner {

std::string_view BuildId() { return \"@id@\"; }

} // namespace hangman::runner
" @ONLY)
