# Configures and builds the project as a machine without GoogleTest meets it,
# the installed one hidden and no sources given: building everything stops
# with a message that names the package to install, and the demo still builds.
#
# Expects: SOURCE_DIR, WORK_DIR (made here), GENERATOR, CXX_COMPILER, and
# TOOLCHAIN_FILE and CXX_FLAGS where the build has them.

file(REMOVE_RECURSE ${WORK_DIR})
set(toolchain_option)
if(TOOLCHAIN_FILE)
    set(toolchain_option -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR} ${toolchain_option}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DVITRINE_GOOGLETEST_SOURCE_DIR=${WORK_DIR}/no-sources
        -DVITRINE_BUILD_BENCHMARKS=OFF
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
if(status EQUAL 0 OR NOT output MATCHES "GoogleTest was not found[^\n]*Debian: libgtest-dev")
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
file(REMOVE_RECURSE ${WORK_DIR})
message("without GoogleTest, building everything stops and names libgtest-dev; the demo builds")
