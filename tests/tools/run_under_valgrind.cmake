# Runs kel-trips on the sample trips under valgrind memcheck and without it, with a few
# assumption sets that reach halves and failures, and requires the same output and no
# memcheck errors. Only meaningful with the software extended type: valgrind runs x87
# code at 53-bit precision, and there the x87 build's 55 px trip gives 3834 m, not 3833.
file(READ "${SAMPLE}" trips)
set(input "${WORK_DIR}/valgrind_trips.txt")
file(WRITE "${input}" "${trips}0 0 55 0\n100 100 155 100\n")

set(assumption_sets
    "--set=RailSpeed=120"
    "--set=RailSpeed=9 --set=CarRoadSpeed=27 --set=MaxiRoadSpeed=63"
    "--set=CarRoadEfficiency=0"
    "--set=CarFillFactor=2147483647 --json")

foreach(label IN LISTS assumption_sets)
  string(REPLACE " " ";" arguments "${label}")
  execute_process(COMMAND "${KEL_TRIPS}" ${arguments} "${input}"
                  RESULT_VARIABLE plain_status OUTPUT_VARIABLE plain_output)
  execute_process(COMMAND "${VALGRIND}" --tool=memcheck --error-exitcode=99 --leak-check=full
                          --errors-for-leak-kinds=definite,indirect --quiet
                          "${KEL_TRIPS}" ${arguments} "${input}"
                  RESULT_VARIABLE checked_status OUTPUT_VARIABLE checked_output
                  ERROR_VARIABLE checked_errors)
  if(NOT plain_status EQUAL 0 OR NOT checked_status EQUAL 0)
    message(FATAL_ERROR "${label}: exit status ${plain_status} plain, ${checked_status} under "
                        "valgrind\n${checked_errors}")
  endif()
  if(NOT plain_output STREQUAL checked_output)
    message(FATAL_ERROR "${label}: output differs under valgrind:\n${plain_output}\n"
                        "---- under valgrind ----\n${checked_output}")
  endif()
  string(LENGTH "${plain_output}" length)
  message(STATUS "${label}: ${length} bytes, same under valgrind")
endforeach()
