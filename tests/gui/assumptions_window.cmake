# ---------------------------------------------------------------------------------------
# Assumptions window: offscreen window test and the end-to-end check through AT-SPI
# ---------------------------------------------------------------------------------------
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

# A window test that opens sensitivity charts, with the chart module as built, since the
# test program does not sit beside it.
function(kel_chart_window_test name)
  add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE gui_test_support)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  kel_target_settings(${name})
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

# The real program on a private Xvfb display, driven with xdotool and read through the
# accessibility bus as a screen reader reads it.
add_test(NAME e2e_accessibility
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh /usr/bin/python3
                 ${PROJECT_SOURCE_DIR}/tests/e2e/assumptions_accessibility.py
                 $<TARGET_FILE:KELCPHproj>)
set_tests_properties(e2e_accessibility PROPERTIES TIMEOUT 120)

# The sensitivity chart from a field's menu, with a real right click: the chart module is
# found beside the program and loaded.
add_test(NAME e2e_sensitivity_chart
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh /usr/bin/python3
                 ${PROJECT_SOURCE_DIR}/tests/e2e/sensitivity_chart.py $<TARGET_FILE:KELCPHproj>)
set_tests_properties(e2e_sensitivity_chart PROPERTIES TIMEOUT 120)

# An SVG picture pasted from another program: the SVG module is found beside the program
# and loaded.
add_test(NAME e2e_svg_paste
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh /usr/bin/python3
                 ${PROJECT_SOURCE_DIR}/tests/e2e/svg_paste.py $<TARGET_FILE:KELCPHproj>)
set_tests_properties(e2e_svg_paste PROPERTIES TIMEOUT 120)

# Return and keypad Enter on the focused button of either window, as real X keys.
add_test(NAME e2e_keyboard_buttons
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh /usr/bin/python3
                 ${PROJECT_SOURCE_DIR}/tests/e2e/keyboard_buttons.py $<TARGET_FILE:KELCPHproj>)
set_tests_properties(e2e_keyboard_buttons PROPERTIES TIMEOUT 120)

# The stacking order on an X server without a window manager: the assumptions window
# and the failure box in front, the box owned by the window still shown.
add_test(NAME e2e_window_stacking
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh /usr/bin/python3
                 ${PROJECT_SOURCE_DIR}/tests/e2e/window_stacking.py $<TARGET_FILE:KELCPHproj>)
set_tests_properties(e2e_window_stacking PROPERTIES TIMEOUT 120)

# RETURN clicked while the keyboard focus is in the other window still commits the field.
add_test(NAME e2e_inactive_return
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh /usr/bin/python3
                 ${PROJECT_SOURCE_DIR}/tests/e2e/inactive_return.py $<TARGET_FILE:KELCPHproj>)
set_tests_properties(e2e_inactive_return PROPERTIES TIMEOUT 120)

# Seeded random X input against the sanitizer build: clicks of every button in both
# windows, spin arrows held, keys, typed text, focus switches, hostile clipboards.
if(KEL_SANITIZE)
  add_test(NAME monkey_events
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh /usr/bin/python3
                   ${PROJECT_SOURCE_DIR}/tests/e2e/monkey.py $<TARGET_FILE:KELCPHproj>
                   --events 2000 --seed 20261212 --memory-every 1000)
  set_tests_properties(monkey_events PROPERTIES TIMEOUT 900)
endif()
# --------------------------- end of assumptions window tests ---------------------------
