# Runs kel-trips on the sample file, once by name and once on standard input, and checks
# the exit status and the row of the sample's rail trip. LAUNCHER, when set, runs
# kel-trips (an emulator for a cross build).
set(rail_row "160,690,470,160,1,54,010203040506141829364354,Rail,42796,1465,1154,3143,47308,65,34,29,39,2846,722,347,")

function(check_run label status output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${label}: exit status ${status}")
  endif()
  string(FIND "${output}" "ox,oy,dx,dy,entry,exit,route,kind," header_at)
  string(FIND "${output}" "${rail_row}\n" rail_at)
  if(NOT header_at EQUAL 0 OR rail_at EQUAL -1)
    message(FATAL_ERROR "${label}: unexpected output:\n${output}")
  endif()
endfunction()

execute_process(COMMAND ${LAUNCHER} "${KEL_TRIPS}" "${SAMPLE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output)
check_run("file argument" "${status}" "${output}")

execute_process(COMMAND ${LAUNCHER} "${KEL_TRIPS}" -
                INPUT_FILE "${SAMPLE}" RESULT_VARIABLE status OUTPUT_VARIABLE output)
check_run("standard input" "${status}" "${output}")
