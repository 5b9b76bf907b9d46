# Runs a program built as the demo is, which asks for one variable of the
# environment, then the demo, each with a library preloaded that names every
# variable asked for through getenv or secure_getenv: the probe must be seen
# to ask for its own, which shows the library in effect, and the demo must
# ask for none beyond what the probe asks for, which the run-time libraries
# (the coverage runtime's, the sanitizers') ask for in any program.
#
# Expects: PRELOAD (the library, in a folder whose path the loader can be
# given: see PreloadLibrary.cmake), PROBE, DEMO, and EMULATOR (qemu-user)
# where the programs are built for another machine.

include(${CMAKE_CURRENT_LIST_DIR}/PreloadLibrary.cmake)
preload_library("${PRELOAD}" "${EMULATOR}")
# The preloaded library comes before AddressSanitizer's run-time.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")

# variables_read(VARIABLE PROGRAM): the variables PROGRAM asks for, one each.
function(variables_read variable program)
    execute_process(COMMAND ${EMULATOR} ${program} OUTPUT_QUIET
        RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "${program} ended with ${status}:\n${said}")
    endif()
    string(REGEX MATCHALL "environment read: [^\n]*" reads "${said}")
    list(TRANSFORM reads REPLACE "^environment read: " "")
    list(REMOVE_DUPLICATES reads)
    set(${variable} "${reads}" PARENT_SCOPE)
endfunction()

variables_read(probe_reads ${PROBE})
list(FIND probe_reads VITRINE_ENVIRONMENT_PROBE probe_seen)
if(probe_seen EQUAL -1)
    message(FATAL_ERROR "the preloaded ${PRELOAD} did not see ${PROBE} ask for "
        "VITRINE_ENVIRONMENT_PROBE: it saw [${probe_reads}]")
endif()
list(REMOVE_ITEM probe_reads VITRINE_ENVIRONMENT_PROBE)

variables_read(demo_reads ${DEMO})
list(REMOVE_ITEM demo_reads ${probe_reads})
if(demo_reads)
    message(FATAL_ERROR "the demo asked for the environment's [${demo_reads}]")
endif()
message("the demo asked for no variable of the environment; the run-time libraries for [${probe_reads}]")
