# Installs the build into a fresh prefix, checks what lands where, and builds
# and runs a small consumer project against the installed package.
#
# Expects: BUILD_DIR, CONSUMER_DIR, WORK_DIR, GENERATOR, CXX_COMPILER, CONFIG.

function(run_step what)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status}):\n${output}")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(config_option)
if(CONFIG)
    set(config_option --config ${CONFIG})
endif()
file(REMOVE_RECURSE ${WORK_DIR})

run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_option})

foreach(installed bin/vitrine-demo include/vitrine/Vitrine.h include/vitrine/Convert.h)
    if(NOT EXISTS ${prefix}/${installed})
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
endforeach()

run_step("consumer configure" ${CMAKE_COMMAND}
    -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${CONFIG}
    -DCMAKE_PREFIX_PATH=${prefix})
run_step("consumer build" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer ${config_option})

find_program(consumer consumer PATHS ${WORK_DIR}/consumer ${WORK_DIR}/consumer/${CONFIG} NO_DEFAULT_PATH)
run_step("consumer run" ${consumer})
if(NOT step_output STREQUAL "Vitrine<int> 42\n")
    message(FATAL_ERROR "the consumer wrote:\n${step_output}")
endif()
