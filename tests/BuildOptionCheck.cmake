# Configures the project again, with this build's compiler, flags and
# toolchain, in a folder of its own, with one of its build options set as a
# user may set it, and checks what that configuration gives:
#
# shared-libraries: BUILD_SHARED_LIBS on. The demo, built and installed into
# a fresh prefix, runs from there and writes the transcript: it needs nothing
# that stays behind in the build folder.
# demo-off: VITRINE_BUILD_DEMO off, the tests on. The configuration has no
# target vitrine-demo.
#
# Expects: CASE, SOURCE_DIR, WORK_DIR (made here), GENERATOR, CXX_COMPILER,
# TRANSCRIPT, EXECUTABLE_SUFFIX, and TOOLCHAIN_FILE, CXX_FLAGS and EMULATOR
# where the build has them.
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)

set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
# Only options that are given: an empty CMAKE_CXX_FLAGS would replace the
# toolchain's own defaults.
set(options)
if(TOOLCHAIN_FILE)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
if(CXX_FLAGS)
    list(APPEND options "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
endif()
if(CASE STREQUAL "shared-libraries")
    list(APPEND options -DBUILD_SHARED_LIBS=ON -DVITRINE_BUILD_TESTS=OFF)
elseif(CASE STREQUAL "demo-off")
    list(APPEND options -DVITRINE_BUILD_DEMO=OFF)
    # The targets that configuring makes, as CMake's file API lists them.
    file(WRITE ${build}/.cmake/api/v1/query/codemodel-v2 "")
else()
    message(FATAL_ERROR "CASE is '${CASE}', not shared-libraries or demo-off")
endif()
run_step("${CASE}: configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DVITRINE_BUILD_BENCHMARKS=OFF ${options})

if(CASE STREQUAL "shared-libraries")
    run_step("${CASE}: build" ${CMAKE_COMMAND} --build ${build})
    run_step("${CASE}: install" ${CMAKE_COMMAND} --install ${build} --prefix ${WORK_DIR}/prefix)
    run_step("${CASE}: the installed demo"
        ${EMULATOR} ${WORK_DIR}/prefix/bin/vitrine-demo${EXECUTABLE_SUFFIX})
    string(REPLACE "\r\n" "\n" transcript "${step_output}")
    file(READ ${TRANSCRIPT} expected)
    if(NOT transcript STREQUAL expected)
        message(FATAL_ERROR "${CASE}: the installed demo wrote\n${step_output}")
    endif()
    message("with BUILD_SHARED_LIBS on, the installed demo runs and writes the transcript")
else()
    file(GLOB index ${build}/.cmake/api/v1/reply/index-*.json)
    file(READ ${index} index)
    string(JSON codemodel GET "${index}" reply codemodel-v2 jsonFile)
    file(READ ${build}/.cmake/api/v1/reply/${codemodel} codemodel)
    string(JSON targets GET "${codemodel}" configurations 0 targets)
    string(JSON count LENGTH "${targets}")
    set(names)
    foreach(target RANGE 1 ${count})
        math(EXPR target "${target} - 1")
        string(JSON name GET "${targets}" ${target} name)
        list(APPEND names ${name})
    endforeach()
    if(NOT "vitrine_utilities" IN_LIST names OR "vitrine-demo" IN_LIST names)
        string(REPLACE ";" " " names "${names}")
        message(FATAL_ERROR "${CASE}: with VITRINE_BUILD_DEMO off, the targets are: ${names}")
    endif()
    message("with VITRINE_BUILD_DEMO off, vitrine-demo is none of the ${count} targets")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
