# run_step(WHAT COMMAND...), for the scripts that configure, build and run
# projects: runs COMMAND and sets step_output to what it wrote to standard
# output; where it fails, stops, naming WHAT and giving all it wrote.
function(run_step what)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status}):\n${output}${errors}")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()
