# Runs the demo once for each allocation it makes, with that one failing (the LD_PRELOAD library PRELOAD): each run
# writes the transcript, says nothing and exits 0, or says the manual page's message for a failed allocation alone
# and exits 1, having written a beginning of the transcript: no less than an earlier one, and the last one some.
# Where INSTRUMENTED, the coverage runtime's own allocations after the demo's end may fail, by SIGSEGV.
#
# usage: cmake -DDEMO= -DMANUAL= -DPRELOAD= -DTRANSCRIPT= [-DEMULATOR=] [-DINSTRUMENTED=] -P <this file>

include(${CMAKE_CURRENT_LIST_DIR}/PreloadLibrary.cmake)
preload_library("${PRELOAD}" "${EMULATOR}")

file(READ "${TRANSCRIPT}" transcript)
file(READ "${MANUAL}" manual)
string(REPLACE "\\-" "-" manual "${manual}")
if(NOT manual MATCHES "an allocation failed;[^\"]*\"([^\"]*)\" to standard error")
    message(FATAL_ERROR "${MANUAL}: no message for a failed allocation")
endif()
set(out_of_memory "${CMAKE_MATCH_1}\n")
set(never_reached "failing allocation never reached\n")

set(failed_runs 0)
set(last_written 0)
foreach(failing RANGE 1 100000)
    set(ENV{VITRINE_FAILING_ALLOCATION} ${failing})
    execute_process(COMMAND ${EMULATOR} ${DEMO} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    # The control: the first allocation, main's for the banner, fails where the allocator is at work.
    if(failing EQUAL 1 AND NOT (status STREQUAL "1" AND errors STREQUAL out_of_memory))
        message(FATAL_ERROR "with its first allocation failing, the demo ended with ${status}, saying:\n${errors}\n"
            "not with status 1 and \"${out_of_memory}\": is the failing allocator (${PRELOAD}) at work?")
    endif()
    if(errors STREQUAL never_reached)
        if(NOT status STREQUAL "0" OR NOT output STREQUAL transcript)
            message(FATAL_ERROR "with no allocation failing, the demo ended with ${status} "
                "and wrote:\n${output}")
        endif()
        if(last_written EQUAL 0)
            message(FATAL_ERROR "the run with the demo's last allocation failing wrote nothing: "
                "what it had written before was lost")
        endif()
        math(EXPR allocations "${failing} - 1")
        message("${allocations} allocations; with one of them failing, ${failed_runs} runs ended "
            "out of memory and the others wrote the transcript")
        return()
    endif()
    if(status STREQUAL "1" AND errors STREQUAL out_of_memory)
        math(EXPR failed_runs "${failed_runs} + 1")
        # What it wrote before it ended is where the transcript begins, and nothing else.
        string(LENGTH "${output}" written)
        string(SUBSTRING "${transcript}" 0 ${written} transcript_begun)
        if(NOT output STREQUAL transcript_begun)
            message(FATAL_ERROR "allocation ${failing} failed, and the demo ended out of memory "
                "after writing what the transcript does not begin with:\n${output}")
        elseif(written LESS last_written)
            message(FATAL_ERROR "allocation ${failing} failed, and the demo had written "
                "${written} bytes, fewer than the ${last_written} of an earlier failing allocation")
        endif()
        set(last_written ${written})
    elseif(INSTRUMENTED AND status STREQUAL "Segmentation fault" AND errors STREQUAL ""
           AND output STREQUAL transcript)
        # The coverage runtime's own allocation, after the demo.
    elseif(NOT status STREQUAL "0" OR NOT errors STREQUAL "" OR NOT output STREQUAL transcript)
        message(FATAL_ERROR "allocation ${failing} failed, and the demo ended with ${status}, "
            "saying:\n${errors}\nand writing:\n${output}")
    endif()
endforeach()
message(FATAL_ERROR "the demo made more allocations than this script tries")
