# Runs BASELINE, a program built as the demo is that does all but nothing, then DEMO, each under WATCH (strace)
# or with PRELOAD's log library, with this script on standard input and LC_ALL set: of what they are seen to do
# (SEEN, a regular expression over standard error), the demo may do only what the baseline does, which is the
# machinery's (loader, emulator, sanitizers), and what EXCUSED matches. The baseline must be seen to do CONTROL,
# which excuses nothing. The demo's own path reads as <demo>.
#
# usage: cmake -DBASELINE= -DDEMO= -DSEEN= -DCONTROL= [-DEXCUSED=] [-DWATCH=] [-DPRELOAD=] [-DEMULATOR=] -P ...

if(PRELOAD)
    include(${CMAKE_CURRENT_LIST_DIR}/PreloadLibrary.cmake)
    preload_library("${PRELOAD}" "${EMULATOR}")
endif()
# LeakSanitizer cannot stop threads under strace.
if(WATCH)
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
endif()
set(ENV{LC_ALL} C.UTF-8)

# seen(PROGRAM VARIABLE): runs PROGRAM, which must end with 0, and sets VARIABLE to what it is seen to do.
function(seen program variable)
    execute_process(COMMAND ${WATCH} ${EMULATOR} ${program} INPUT_FILE ${CMAKE_CURRENT_LIST_FILE} OUTPUT_QUIET
        RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "${program} ended with ${status}:\n${said}")
    endif()
    string(REPLACE "${DEMO}" "<demo>" said "${said}")
    string(REGEX MATCHALL "${SEEN}" done "${said}")
    set(${variable} "${done}" PARENT_SCOPE)
endfunction()

seen(${BASELINE} baseline)
set(control ${baseline})
list(FILTER control INCLUDE REGEX "${CONTROL}")
if(NOT control)
    message(FATAL_ERROR "${BASELINE} was not seen to do [${CONTROL}]: nothing is watched")
endif()
list(FILTER baseline EXCLUDE REGEX "${CONTROL}")
seen(${DEMO} demo)
foreach(done IN LISTS baseline)
    list(REMOVE_ITEM demo "${done}")
endforeach()
if(EXCUSED)
    list(FILTER demo EXCLUDE REGEX "${EXCUSED}")
endif()
if(demo)
    list(REMOVE_DUPLICATES demo)
    string(REPLACE ";" "\n" demo "${demo}")
    message(FATAL_ERROR "the demo did what a program that does all but nothing does not:\n${demo}")
endif()
message("the demo did nothing of [${SEEN}] beyond what a program that does all but nothing does")
