# Builds the consumer project frameworks/ with the test framework FRAMEWORK
# (its CMakeLists.txt names them) through ctest --build-and-test, with this
# build's toolchain, compiler, flags and emulator, and runs its test: failed
# checks on holders must show the values held. The StringMaker headers it
# includes are README.md's blocks ```cpp file=app/tests/NAME, written here as
# they stand.
#
# Expects: FRAMEWORK, FRAMEWORK_INCLUDE_DIR (the folder its header is named
# from), SOURCE_DIR, WORK_DIR, GENERATOR, GOOGLETEST_SOURCE_DIR,
# and where the build has them: MAKE_PROGRAM, CONFIG, TOOLCHAIN_FILE,
# CXX_COMPILER, CXX_FLAGS, EXE_LINKER_FLAGS, CXX_STANDARD.
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${WORK_DIR})
set(stringmaker_dir ${WORK_DIR}/stringmakers)
file(READ ${SOURCE_DIR}/README.md rest)
set(fence "\n```cpp file=app/tests/")
string(LENGTH "${fence}" fence_length)
set(written)
while(TRUE)
    string(FIND "${rest}" "${fence}" start)
    if(start EQUAL -1)
        break()
    endif()
    math(EXPR start "${start} + ${fence_length}")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(FIND "${rest}" "\n" line_end)
    string(SUBSTRING "${rest}" 0 ${line_end} name)
    math(EXPR line_end "${line_end} + 1")
    string(SUBSTRING "${rest}" ${line_end} -1 rest)
    string(FIND "${rest}" "\n```" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" 0 ${end} content)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    file(WRITE ${stringmaker_dir}/${name} "${content}")
    list(APPEND written ${name})
endwhile()
foreach(needed IN ITEMS CatchHolders.h DoctestHolders.h)
    if(NOT needed IN_LIST written)
        message(FATAL_ERROR "README.md has no block ```cpp file=app/tests/${needed}")
    endif()
endforeach()

set(options -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
# Only options that are given: an empty CMAKE_CXX_FLAGS would replace the
# toolchain's own defaults.
foreach(given IN ITEMS TOOLCHAIN_FILE CXX_FLAGS EXE_LINKER_FLAGS CXX_STANDARD)
    if(${given})
        list(APPEND options "-DCMAKE_${given}=${${given}}")
    endif()
endforeach()
set(make_program_option)
if(MAKE_PROGRAM)
    set(make_program_option --build-makeprogram ${MAKE_PROGRAM})
endif()
set(config_options)
set(test_config_options)
if(CONFIG)
    set(config_options --build-config ${CONFIG})
    set(test_config_options -C ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND}
        --build-and-test ${CMAKE_CURRENT_LIST_DIR}/frameworks ${WORK_DIR}/build
        --build-generator ${GENERATOR} ${make_program_option} ${config_options}
        --build-options --no-warn-unused-cli ${options} -DCMAKE_BUILD_TYPE=${CONFIG}
            -DFRAMEWORK=${FRAMEWORK} -DFRAMEWORK_INCLUDE_DIR=${FRAMEWORK_INCLUDE_DIR}
            -DVITRINE_SOURCE_DIR=${SOURCE_DIR}
            -DSTRINGMAKER_DIR=${stringmaker_dir} -DGOOGLETEST_SOURCE_DIR=${GOOGLETEST_SOURCE_DIR}
        --test-command ${CMAKE_CTEST_COMMAND} --output-on-failure --no-tests=error
            ${test_config_options}
    COMMAND_ERROR_IS_FATAL ANY)
