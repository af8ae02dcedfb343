# SPDX-License-Identifier: MIT
# Runs one file of the page's browser tests with node's test runner.
#   -DNODE=node -DTEST=file.test.mjs -DPACKAGES=tests/web/node_modules/playwright-core -DSITE=build-web/site
#   -DNATIVE=path of the desktop program, whose build id the page must have
#   -DENGINE=the browser engine, for the suite that runs in each (chromium, firefox or webkit)
set(missing "")
if(NOT EXISTS "${PACKAGES}")
  set(missing "${PACKAGES} (npm ci --prefix tests/web)")
elseif(NOT EXISTS "${SITE}/index.html")
  set(missing "${SITE} (bash scripts/web.sh --build)")
endif()
if(missing)
  if(DEFINED ENV{HANGMAN_REQUIRE_WEB})
    message(FATAL_ERROR "missing: ${missing}")
  endif()
  message("SKIPPED: missing ${missing}")
  return()
endif()
execute_process(COMMAND "${NATIVE}" --build-id OUTPUT_VARIABLE build_id OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND "${NATIVE}" --version OUTPUT_VARIABLE version)
string(REGEX REPLACE "^hangman ([^\n]*)\n.*" "\\1" version "${version}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env HANGMAN_SITE=${SITE} HANGMAN_BUILD_ID=${build_id} HANGMAN_CMAKE=${CMAKE_COMMAND}
                        HANGMAN_VERSION=${version}
                        HANGMAN_ENGINE=${ENGINE}
                        "${NODE}" --test "${TEST}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST} failed")
endif()
