# Runs the demo under valgrind's memcheck: it must print the transcript, make
# no memory error, and leave nothing allocated at exit, reachable or not.
#
# Expects: VALGRIND, OPTIONS (valgrind's, which make any finding an error),
# DEMO, TRANSCRIPT, and WORK_DIR, a folder of the test's own.
#
# valgrind also takes options from VALGRIND_OPTS and from a .valgrindrc in
# HOME and in the folder it starts in: here none of the machine's apply.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
unset(ENV{VALGRIND_OPTS})
set(ENV{HOME} ${WORK_DIR})
execute_process(
    COMMAND ${VALGRIND} ${OPTIONS} ${DEMO}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE log)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "under memcheck the demo ended with ${status}:\n${log}")
endif()
file(READ ${TRANSCRIPT} transcript)
if(NOT output STREQUAL transcript)
    message(FATAL_ERROR "under memcheck the demo printed otherwise than ${TRANSCRIPT}:\n${output}")
endif()
if(NOT log MATCHES "in use at exit: 0 bytes in 0 blocks")
    message(FATAL_ERROR "under memcheck the demo left memory allocated at exit:\n${log}")
endif()
message("${log}")
