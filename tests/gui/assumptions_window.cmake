# ---------------------------------------------------------------------------------------
# Assumptions window and sensitivity chart window: offscreen window tests (the real
# program's end-to-end tests are in tests/e2e)
# ---------------------------------------------------------------------------------------
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

# A window test that opens sensitivity charts, with the chart module as built, since the
# test program does not sit beside it.
function(kel_chart_window_test name)
  add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE gui_test_support)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  kel_target_settings(${name})
  kel_use_window_test_headers(${name})
  target_compile_definitions(${name} PRIVATE KEL_SENSITIVITY_MODULE="$<TARGET_FILE:kel-sensitivity>")
  add_dependencies(${name} kel-sensitivity)
endfunction()

kel_chart_window_test(assumptions_window_test)
# The sensitivity chart window; its failed save needs a full device, which the harness
# mounts.
kel_chart_window_test(sensitivity_window_test)
add_test(NAME sensitivity_window_test
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-full-folder.sh
                 $<TARGET_FILE:sensitivity_window_test>)
set_tests_properties(sensitivity_window_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                                        TIMEOUT 120)

# An unanswered modal box would hang the run: the timeout ends it.
add_test(NAME assumptions_window_test COMMAND assumptions_window_test)
set_tests_properties(assumptions_window_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                                        TIMEOUT 120)

# --------------------------- end of assumptions window tests ---------------------------
