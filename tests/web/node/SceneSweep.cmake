# SPDX-License-Identifier: MIT
# Included by ctest (see tests/CMakeLists.txt): a node comparison for every scene of the program on each
# seed. Needs NATIVE, NODE, WEB_PROGRAM, RUN_CMAKE and SWEEP_DIR.
execute_process(COMMAND "${NATIVE}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "--scene INT:INT in \\[0 - ([0-9]+)\\]")
  add_test(node.scene-count "${RUN_CMAKE}" -E echo "no scene range in the help of ${NATIVE}")
  set_tests_properties(node.scene-count PROPERTIES WILL_FAIL TRUE)
  return()
endif()
set(last_scene ${CMAKE_MATCH_1})
foreach(seed IN ITEMS 0 1 2 3 4 7 11 42 1000 123456789 18446744073709551615)
  foreach(scene RANGE 0 ${last_scene})
    set(name node.seed${seed}.scene${scene})
    add_test(${name} "${RUN_CMAKE}" "-DNATIVE=${NATIVE}" "-DNODE=${NODE}" "-DWEB_PROGRAM=${WEB_PROGRAM}"
             "-DSCRIPT=${SWEEP_DIR}/sweep.txt" "-DARGS=--headless --seed ${seed} --scene ${scene}"
             -P "${SWEEP_DIR}/Compare.cmake")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
  endforeach()
endforeach()
