# Configures and builds the project as a machine without GoogleTest's sources
# and strace meets it: building everything stops with a message that names
# the package to install and the option that names the folder, the demo
# still builds, and on Linux the tests that trace the demo's system calls show
# as skipped and say why.
#
# Expects: SOURCE_DIR, WORK_DIR (made here), GENERATOR, CXX_COMPILER,
# SYSTEM_NAME (the build's CMAKE_SYSTEM_NAME), and TOOLCHAIN_FILE and
# CXX_FLAGS where the build has them.

file(REMOVE_RECURSE ${WORK_DIR})
# find_program leaves a variable that is set alone: VITRINE_STRACE=OFF is a
# machine where it found no strace.
set(toolchain_option)
if(TOOLCHAIN_FILE)
    set(toolchain_option -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR} ${toolchain_option}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        -DVITRINE_GOOGLETEST_SOURCE_DIR=${WORK_DIR}/no-sources
        -DVITRINE_BUILD_BENCHMARKS=OFF -DVITRINE_STRACE=OFF
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "without GoogleTest, configuring failed (${status}):\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(status EQUAL 0 OR NOT output MATCHES
        "sources were not found[^\n]*Debian: googletest[^\n]*-DVITRINE_GOOGLETEST_SOURCE_DIR=")
    message(FATAL_ERROR "without GoogleTest, building everything ended with ${status} and "
        "no message that names the package:\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} --target vitrine-demo
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "without GoogleTest, the demo did not build (${status}):\n${output}")
endif()

if(SYSTEM_NAME STREQUAL "Linux")
    foreach(traced IN ITEMS vitrine_demo_writes_once vitrine_demo_reads_no_file_or_input)
        execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR} -V -R "^${traced}$"
            RESULT_VARIABLE status
            OUTPUT_VARIABLE output
            ERROR_VARIABLE output)
        if(NOT status EQUAL 0 OR NOT output MATCHES "skipped: strace is not installed \\(Debian: strace\\)"
           OR NOT output MATCHES "${traced} [.]*[*]*Skipped")
            message(FATAL_ERROR "without strace, ${traced} did not show as skipped with its "
                "reason:\n${output}")
        endif()
    endforeach()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message("without GoogleTest and strace, building everything stops and names googletest, "
    "the demo builds, and the traced tests show as skipped")
