# Runs the demo under strace, with text waiting on its standard input and a
# locale named in its environment, and lists the files it opens and the reads
# it makes from standard input: it must open its program and its libraries
# alone, and read nothing from standard input. A demo that took its locale
# from the environment would open that locale's files. What the machinery
# around the demo opens is let through: the loader's cache, /proc and /sys
# (qemu-user and the sanitizers' runtimes read them), ThreadSanitizer's
# scratch file and the coverage runtime's .gcda counts.
#
# Expects: STRACE, DEMO, LOG (strace's output, made here, and the input beside
# it), and EMULATOR (qemu-user) where the demo is built for another machine:
# qemu-user opens and reads for the demo what the demo opens and reads.

# LeakSanitizer stops the program's threads with ptrace at exit, which it
# cannot do under strace; leaks are the sanitizer presets' other tests' to find.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
set(ENV{LC_ALL} C.UTF-8)
set(input "${LOG}.input")
file(WRITE "${input}" "text the demo must leave unread\n")
execute_process(
    COMMAND ${STRACE} -f -qq -o ${LOG}
        -e trace=open,openat,openat2,creat,read,readv,pread64,preadv,preadv2 ${EMULATOR} ${DEMO}
    INPUT_FILE "${input}"
    RESULT_VARIABLE status
    OUTPUT_QUIET
    ERROR_VARIABLE errors)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "under strace the demo ended with ${status}:\n${errors}")
endif()

get_filename_component(demo_path ${DEMO} ABSOLUTE)
file(STRINGS "${LOG}" calls REGEX "(open|openat|openat2|creat|read|readv|pread64|preadv|preadv2)\\(")
set(opens 0)
set(unexpected)
foreach(call IN LISTS calls)
    if(call MATCHES "(read|readv|pread64|preadv|preadv2)\\(0,")
        list(APPEND unexpected "${call}")
        continue()
    endif()
    if(NOT call MATCHES "(open|openat|openat2|creat)\\(([A-Z_]+, )?\"([^\"]*)\"")
        continue()
    endif()
    math(EXPR opens "${opens} + 1")
    set(path "${CMAKE_MATCH_3}")
    if(path MATCHES "\\.so(\\.[0-9]+)*$" OR path MATCHES "/etc/ld\\.so\\.(cache|preload)$"
       OR path MATCHES "^/(proc|sys)/" OR path MATCHES "/tsan\\.rodata\\.[0-9]+$"
       OR path MATCHES "\\.gcda$" OR path STREQUAL demo_path)
        continue()
    endif()
    list(APPEND unexpected "${call}")
endforeach()
if(unexpected)
    string(REPLACE ";" "\n" listed "${unexpected}")
    message(FATAL_ERROR "the demo opened other files than its libraries, or read its input:\n"
        "${listed}")
endif()
if(opens EQUAL 0)
    message(FATAL_ERROR "strace saw the demo open nothing, not even its libraries: ${LOG}")
endif()
message("the demo's ${opens} opens were all of its program and libraries, and it read no input")
