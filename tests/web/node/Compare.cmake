# SPDX-License-Identifier: MIT
# Runs the desktop program and the WebAssembly build of it under node on the same command line and
# script, and fails unless both print byte for byte the same and end with the same status.
#   -DNATIVE=path -DNODE=path -DWEB_PROGRAM=path/hangman.js -DSCRIPT=file -DARGS="--headless ..."
# A case file of the command-line tests may stand for SCRIPT and ARGS: its "# args:" line is read.
if(NOT EXISTS "${WEB_PROGRAM}")
  if(DEFINED ENV{HANGMAN_REQUIRE_WEB})
    message(FATAL_ERROR "${WEB_PROGRAM} is missing: build it with bash scripts/web.sh --build")
  endif()
  message("SKIPPED: ${WEB_PROGRAM} is missing (bash scripts/web.sh --build makes it)")
  return()
endif()
if(NOT NODE)
  message(FATAL_ERROR "node is not installed")
endif()

# Builds from other sources differ for that reason alone: no use comparing what they print.
execute_process(COMMAND "${NATIVE}" --build-id OUTPUT_VARIABLE native_id ERROR_QUIET TIMEOUT 60)
execute_process(COMMAND "${NODE}" --no-experimental-fetch "${WEB_PROGRAM}" --build-id OUTPUT_VARIABLE web_id
                ERROR_QUIET TIMEOUT 60)
if(NOT native_id STREQUAL web_id)
  message(FATAL_ERROR "rebuild the web build: `bash scripts/web.sh --build`")
endif()

if(NOT DEFINED ARGS)
  file(STRINGS "${SCRIPT}" args_line REGEX "^# args: ")
  string(REGEX REPLACE "^# args: " "" ARGS "${args_line}")
endif()
separate_arguments(args UNIX_COMMAND "${ARGS}")

execute_process(COMMAND "${NATIVE}" ${args} INPUT_FILE "${SCRIPT}" RESULT_VARIABLE native_status
                OUTPUT_VARIABLE native_out ERROR_VARIABLE native_err TIMEOUT 120)
execute_process(COMMAND "${NODE}" --no-experimental-fetch "${WEB_PROGRAM}" ${args} INPUT_FILE "${SCRIPT}"
                RESULT_VARIABLE web_status OUTPUT_VARIABLE web_out ERROR_VARIABLE web_err TIMEOUT 120)

set(failures "")
if(NOT native_status STREQUAL web_status)
  string(APPEND failures "status: native ${native_status}, node ${web_status}\n")
endif()
foreach(stream IN ITEMS out err)
  if(NOT native_${stream} STREQUAL web_${stream})
    string(LENGTH "${native_${stream}}" native_length)
    string(LENGTH "${web_${stream}}" web_length)
    # The first place where they part.
    set(at 0)
    while(at LESS native_length AND at LESS web_length)
      string(SUBSTRING "${native_${stream}}" ${at} 1 a)
      string(SUBSTRING "${web_${stream}}" ${at} 1 b)
      if(NOT a STREQUAL b)
        break()
      endif()
      math(EXPR at "${at} + 1")
    endwhile()
    math(EXPR from "${at} - 60")
    if(from LESS 0)
      set(from 0)
    endif()
    string(SUBSTRING "${native_${stream}}" ${from} 200 native_part)
    string(SUBSTRING "${web_${stream}}" ${from} 200 web_part)
    string(APPEND failures "standard ${stream} differs at character ${at} (native ${native_length}, node "
                           "${web_length} characters):\n  native: ${native_part}\n  node:   ${web_part}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${ARGS} < ${SCRIPT}\n${failures}")
endif()
string(LENGTH "${native_out}" length)
message("same output (${length} characters, status ${native_status})")
