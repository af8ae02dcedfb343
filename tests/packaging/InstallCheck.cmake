# SPDX-License-Identifier: MIT
# Installs the build as a packager would (cmake --install into a folder of its own) and checks what a
# desktop reads of it with the desktop's own validators: the .desktop file (desktop-file-validate),
# the metainfo (appstreamcli validate --pedantic), and the tree as a software centre finds the
# component in it, its .desktop file and its icons (appstreamcli validate-tree). Each must say nothing
# but that it is valid. Skipped when a validator is missing, unless HANGMAN_REQUIRE_TOOLS is set.
#   -DBUILD=the build tree -DWORK=a scratch folder -DAPP_ID=the application id
#   -DDESKTOP_VALIDATE=desktop-file-validate -DAPPSTREAMCLI=appstreamcli
foreach(tool IN ITEMS DESKTOP_VALIDATE APPSTREAMCLI)
  if(NOT EXISTS "${${tool}}")
    if(DEFINED ENV{HANGMAN_REQUIRE_TOOLS})
      message(FATAL_ERROR "missing: ${tool} (apt-get install desktop-file-utils appstream)")
    endif()
    message("SKIPPED: missing ${tool} (apt-get install desktop-file-utils appstream)")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/usr
                OUTPUT_QUIET ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${error}")
endif()

# Runs a validator, which must succeed and print no line but those it prints when all is well.
function(validate allowed)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
  string(STRIP "${out}${err}" said)
  string(REPLACE ";" "," lines "${said}")
  string(REPLACE "\n" ";" lines "${lines}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(NOT line STREQUAL "" AND NOT line MATCHES "${allowed}")
      set(failed "${line}")
    endif()
  endforeach()
  if(failed)
    message(FATAL_ERROR "${ARGN}:\n${said}")
  endif()
  message(STATUS "${ARGN}: ${said}")
endfunction()

set(share ${WORK}/usr/share)
validate("^$" ${DESKTOP_VALIDATE} ${share}/applications/${APP_ID}.desktop)
validate("Validation was successful\\.$" ${APPSTREAMCLI} validate --no-net --pedantic ${share}/metainfo/${APP_ID}.metainfo.xml)
validate("Validation was successful\\.$|^${APP_ID}\\.metainfo\\.xml$" ${APPSTREAMCLI} validate-tree --no-net --pedantic ${WORK})
