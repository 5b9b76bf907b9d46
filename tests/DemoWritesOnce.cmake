# Runs the demo under strace, its standard output a pipe, and counts the
# system calls that write to standard output: the whole transcript must go in
# one. A line end that flushes, or a flush in a loop, costs one more call per
# line, which no instruction count shows.
#
# Expects: STRACE, DEMO, LOG (strace's output, made here), and EMULATOR
# (qemu-user) where the demo is built for another machine: qemu-user makes one
# write of its own for each write of the demo.

# LeakSanitizer stops the program's threads with ptrace at exit, which it
# cannot do under strace; leaks are the sanitizer presets' other tests' to find.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
execute_process(
    COMMAND ${STRACE} -f -qq -s 0 -o ${LOG} -e trace=write,writev,pwrite64,pwritev,pwritev2
        ${EMULATOR} ${DEMO}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "under strace the demo ended with ${status}:\n${errors}")
endif()
file(STRINGS "${LOG}" writes REGEX "^([0-9]+ +)?(write|writev|pwrite64|pwritev|pwritev2)\\(1,")
list(LENGTH writes count)
if(NOT count EQUAL 1)
    string(REPLACE ";" "\n" listed "${writes}")
    message(FATAL_ERROR "the demo wrote to standard output in ${count} system calls, not one:\n"
        "${listed}")
endif()
string(LENGTH "${output}" length)
message("the demo wrote its ${length} bytes to standard output in one system call")
