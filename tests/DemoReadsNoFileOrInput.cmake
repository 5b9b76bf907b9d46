# Runs the demo under strace, with text waiting on its standard input and a
# locale named in its environment (a demo that took its locale from there
# would open that locale's files): it must open its program and libraries
# alone, and read nothing from standard input.
#
# What the machinery around the demo opens, a baseline tells apart: a program
# that does all but nothing, built as the demo is and run the same way. What
# it opens, the demo may open too: the loader's cache, an emulator's own files
# (qemu-user links GnuTLS, which reads the machine's GnuTLS policy), a
# sanitizer's reads of /proc. Beyond that, shared libraries, which the demo
# links more of, ThreadSanitizer's scratch file and the coverage runtime's
# .gcda counts, named for each program.
#
# Expects: STRACE, DEMO, BASELINE, LOG (strace's output for the demo, made
# here, the baseline's and the input beside it), and EMULATOR (qemu-user),
# which opens and reads for the demo, where the demo is built for another machine.

# LeakSanitizer stops the program's threads with ptrace at exit, which it
# cannot do under strace; leaks are the sanitizer presets' other tests' to find.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
set(ENV{LC_ALL} C.UTF-8)
set(input "${LOG}.input")
file(WRITE "${input}" "text the demo must leave unread\n")
set(calls_traced open openat openat2 creat read readv pread64 preadv preadv2)
list(JOIN calls_traced "," trace_list)
list(JOIN calls_traced "|" call_pattern)

# trace(PROGRAM LOG CALLS): runs PROGRAM under strace, its input the text
# above, and sets CALLS to the opens and reads it made.
function(trace program log calls)
    execute_process(
        COMMAND ${STRACE} -f -qq -o ${log} -e trace=${trace_list} ${EMULATOR} ${program}
        INPUT_FILE "${input}"
        RESULT_VARIABLE status
        OUTPUT_QUIET
        ERROR_VARIABLE errors)
    if(NOT status STREQUAL "0")
        message(FATAL_ERROR "under strace ${program} ended with ${status}:\n${errors}")
    endif()
    file(STRINGS "${log}" traced REGEX "(${call_pattern})\\(")
    set(${calls} "${traced}" PARENT_SCOPE)
endfunction()

# opened(CALL PATH): sets PATH to the file that CALL opens, or to "" where it
# opens none.
function(opened call path)
    set(${path} "" PARENT_SCOPE)
    if(call MATCHES "(open|openat|openat2|creat)\\(([A-Z_]+, )?\"([^\"]*)\"")
        set(${path} "${CMAKE_MATCH_3}" PARENT_SCOPE)
    endif()
endfunction()

trace(${BASELINE} "${LOG}.baseline" baseline_calls)
set(machinery)
foreach(call IN LISTS baseline_calls)
    opened("${call}" path)
    if(path)
        list(APPEND machinery "${path}")
    endif()
endforeach()

trace(${DEMO} "${LOG}" calls)
get_filename_component(demo_path ${DEMO} ABSOLUTE)
set(opens 0)
set(unexpected)
foreach(call IN LISTS calls)
    if(call MATCHES "(read|readv|pread64|preadv|preadv2)\\(0,")
        list(APPEND unexpected "${call}")
        continue()
    endif()
    opened("${call}" path)
    if(NOT path)
        continue()
    endif()
    math(EXPR opens "${opens} + 1")
    list(FIND machinery "${path}" baseline_opens_it)
    if(baseline_opens_it GREATER -1 OR path MATCHES "\\.so(\\.[0-9]+)*$"
       OR path MATCHES "/tsan\\.rodata\\.[0-9]+$" OR path MATCHES "\\.gcda$" OR path STREQUAL demo_path)
        continue()
    endif()
    list(APPEND unexpected "${call}")
endforeach()
if(unexpected)
    string(REPLACE ";" "\n" listed "${unexpected}")
    message(FATAL_ERROR "the demo opened other files than its libraries and what a program that "
        "does all but nothing opens, or read its input:\n${listed}")
endif()
if(opens EQUAL 0)
    message(FATAL_ERROR "strace saw the demo open nothing, not even its libraries: ${LOG}")
endif()
list(REMOVE_DUPLICATES machinery)
list(LENGTH machinery machinery_count)
message("the demo's ${opens} opens were all of its program, its libraries and the ${machinery_count} "
    "files a program that does all but nothing opens, and it read no input")
