# Runs the first case a benchmark program lists, one pass, and fails when the program
# fails or the case reports an error.
execute_process(COMMAND ${BENCHMARK} --benchmark_list_tests=true
                OUTPUT_VARIABLE cases RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${BENCHMARK} could not list its cases")
endif()
string(REGEX MATCH "^[^\n]+" first "${cases}")
if(first STREQUAL "")
  message(FATAL_ERROR "${BENCHMARK} lists no case")
endif()
string(REGEX REPLACE "([][.*+?^$(){}|\\\\])" "\\\\\\1" pattern "${first}")
execute_process(COMMAND ${BENCHMARK} "--benchmark_filter=^${pattern}$" --benchmark_min_time=0
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
message("${output}${errors}")
if(NOT status EQUAL 0 OR output MATCHES "ERROR OCCURRED" OR "${output}${errors}" MATCHES "Failure")
  message(FATAL_ERROR "${first} failed")
endif()
if(NOT output MATCHES "${pattern}")
  message(FATAL_ERROR "${first} did not run")
endif()
