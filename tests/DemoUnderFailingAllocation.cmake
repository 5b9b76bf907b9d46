# Runs the demo once for each allocation it makes, with that one allocation
# failing (through the LD_PRELOAD library PRELOAD). Each run must either write
# the exact transcript and exit 0, or exit otherwise: never exit 0 with
# different output.
#
# Expects: DEMO, PRELOAD, TRANSCRIPT, and EMULATOR (qemu-user) where the demo
# is built for another machine. qemu-user hands the preload to the demo's
# loader, not its own.

file(READ ${TRANSCRIPT} transcript)
if(EMULATOR)
    set(preload QEMU_SET_ENV=LD_PRELOAD=${PRELOAD})
else()
    set(preload LD_PRELOAD=${PRELOAD})
endif()
set(failed_runs 0)
foreach(failing RANGE 1 100000)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${preload} VITRINE_FAILING_ALLOCATION=${failing}
            ${EMULATOR} ${DEMO}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(status STREQUAL "0" AND NOT output STREQUAL transcript)
        message(FATAL_ERROR
            "allocation ${failing} failed, and the demo exited 0 with:\n${output}\n${errors}")
    endif()
    if(errors MATCHES "failing allocation never reached")
        if(NOT status STREQUAL "0")
            message(FATAL_ERROR "with no allocation failing, the demo ended with ${status}:\n${errors}")
        endif()
        math(EXPR allocations "${failing} - 1")
        message("${allocations} allocations; with one of them failing, ${failed_runs} runs ended "
            "in failure and the others wrote the transcript")
        if(failed_runs EQUAL 0)
            message(FATAL_ERROR "no failing allocation ended a run: the preload had no effect")
        endif()
        return()
    endif()
    if(NOT status STREQUAL "0")
        math(EXPR failed_runs "${failed_runs} + 1")
    endif()
endforeach()
message(FATAL_ERROR "the demo made more allocations than this script tries")
