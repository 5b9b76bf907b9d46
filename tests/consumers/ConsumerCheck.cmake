# Builds and runs the consumer in project/, which takes in the holders the way
# WAY says, and checks what that gave it.
#
# find_package: the build's component "library" is installed into a fresh
# prefix first, which must then hold exactly its files, the license among them;
# a project that requires a component the package lacks must be stopped with
# the package's reason.
# pkg-config: the whole build is, and the prefix must hold exactly the files
# of the library and, where DEMO_INSTALLED is true, of the demo; the consumer
# is then built against the prefix moved elsewhere.
# add_subdirectory and FetchContent: the consumer must get only Vitrine::holders,
# none of the project's tests and nothing to install of it.
# export: as add_subdirectory, but the consumer turns VITRINE_INSTALL on and
# exports a library of its own that links Vitrine::holders; its install then
# holds the holders' library files beside its own.
#
# Expects: WAY, SOURCE_DIR, BUILD_DIR, WORK_DIR, GENERATOR, CONFIG,
# DEMO_INSTALLED, BARE_INCLUDES, TOOLCHAIN_FILE, CXX_COMPILER,
# CXX_COMPILER_TARGET, CXX_FLAGS, EXE_LINKER_FLAGS,
# EMULATOR, EXECUTABLE_SUFFIX, PKG_CONFIG, MODE (the last ones may be empty),
# and VERSION, the project's, which pkg-config must give.
# MODE names what CXX_FLAGS turns off (no-exceptions, no-rtti); without
# run-time type information the consumer writes no type name; without
# exceptions it also converts a type whose operators set badbit.
# PARENT_STANDARD, if given, is the C++ standard the consumer sets for itself
# before it takes the holders in.
# LAYOUT, if given (pkg-config), names install folders other than the
# defaults: absolute-includedir (CMAKE_INSTALL_INCLUDEDIR an absolute folder)
# or datadir-below-share (CMAKE_INSTALL_DATADIR share/vitrine). A build of the
# library alone is configured with them and installed, instead of BUILD_DIR.
# INSTALLED_PREFIX, if given, is a prefix that already holds the package (an
# unpacked .deb, say); find_package and pkg-config then use it as it is, and
# what else it holds is the packages' business.
# VITRINE_DIR, if given, is where find_package is told the package is, as
# -DVitrine_DIR, instead of a prefix to search.
# FetchContent-URL: the consumer takes the source archive SOURCE_ARCHIVE,
# checked against its SOURCE_ARCHIVE_SHA256, instead of SOURCE_DIR.

include(${CMAKE_CURRENT_LIST_DIR}/../RunStep.cmake)

function(expect_files directory)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${directory} ${directory}/*)
    list(SORT found)
    set(expected ${ARGN})
    list(SORT expected)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${directory} holds:\n  ${found}\nexpected:\n  ${expected}")
    endif()
endfunction()

# installed_files(VARIABLE SYSTEM COMPONENT...): sets VARIABLE to the files
# that the components install on SYSTEM (windows or not-windows), as
# installed-files.txt lists them.
function(installed_files variable system)
    file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/installed-files.txt lines)
    set(files)
    foreach(line IN LISTS lines)
        if(line MATCHES "^(#|$)")
            continue()
        endif()
        if(NOT line MATCHES "^([a-z-]+) +(any|windows|not-windows) +([^ ]+)$")
            message(FATAL_ERROR "installed-files.txt: not COMPONENT SYSTEM FILE: ${line}")
        endif()
        set(file ${CMAKE_MATCH_3})
        list(FIND ARGN ${CMAKE_MATCH_1} component_index)
        if(component_index GREATER -1 AND CMAKE_MATCH_2 MATCHES "^(any|${system})$")
            list(APPEND files ${file})
        endif()
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

set(consumer_dir ${CMAKE_CURRENT_LIST_DIR}/project)
# A plain install, as any CMake project's: on Windows with the documents a
# Windows user opens, elsewhere with the pkg-config file, the license and the
# manual page where such systems keep them. The component "library" alone,
# all that find_package needs, holds the license too.
set(system not-windows)
if(EXECUTABLE_SUFFIX STREQUAL ".exe")
    set(system windows)
endif()
installed_files(library_component_files ${system} library)
installed_files(library_files ${system} library pkgconfig windows-documents)
installed_files(demo_files ${system} demo manual)
if(INSTALLED_PREFIX)
    set(prefix ${INSTALLED_PREFIX})
else()
    set(prefix ${WORK_DIR}/prefix)
endif()
set(config_option)
if(CONFIG)
    set(config_option --config ${CONFIG})
endif()
# Only flags that are given: an empty one would replace the toolchain's own
# defaults (mingw-w64's -static among them).
set(flag_options)
if(CXX_FLAGS)
    list(APPEND flag_options "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
endif()
if(EXE_LINKER_FLAGS)
    list(APPEND flag_options "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}")
endif()
set(toolchain_option)
if(TOOLCHAIN_FILE)
    set(toolchain_option -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
file(REMOVE_RECURSE ${WORK_DIR})

# find_package takes the component "library" alone; pkg-config the whole
# install. A LAYOUT's install is made below, from a build of its own.
if(WAY STREQUAL "find_package" AND NOT INSTALLED_PREFIX)
    run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_option}
        --component library)
    expect_files(${prefix} ${library_component_files})
elseif(WAY STREQUAL "pkg-config" AND NOT INSTALLED_PREFIX AND NOT LAYOUT)
    run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_option})
    if(DEMO_INSTALLED)
        expect_files(${prefix} ${library_files} ${demo_files})
    else()
        expect_files(${prefix} ${library_files})
    endif()
endif()

set(bare_includes_option)
if(BARE_INCLUDES)
    set(bare_includes_option -DBARE_INCLUDES_EXPECTED)
endif()

if(WAY STREQUAL "pkg-config")
    if(system STREQUAL "windows")
        message("consumer test skipped: a Windows install has no pkg-config file")
        return()
    endif()
    if(NOT PKG_CONFIG)
        message("consumer test skipped: no pkg-config program was found")
        return()
    endif()
    set(pkgconfig_dir ${prefix}/share/pkgconfig)
    set(layout_dir)
    if(LAYOUT STREQUAL "absolute-includedir")
        # Outside the source tree, the only place CMake lets an installed
        # target's include folder be: a folder of this test's own, named after it.
        string(SHA256 work_dir_hash ${WORK_DIR})
        string(SUBSTRING ${work_dir_hash} 0 16 work_dir_hash)
        set(temporary_dir /tmp)
        if(DEFINED ENV{TMPDIR})
            set(temporary_dir $ENV{TMPDIR})
        endif()
        set(layout_dir ${temporary_dir}/vitrine-consumer-${work_dir_hash})
        file(REMOVE_RECURSE ${layout_dir})
        set(layout_options -DCMAKE_INSTALL_INCLUDEDIR=${layout_dir}/include)
    elseif(LAYOUT STREQUAL "datadir-below-share")
        set(layout_options -DCMAKE_INSTALL_DATADIR=share/vitrine)
        set(pkgconfig_dir ${prefix}/share/vitrine/pkgconfig)
    elseif(LAYOUT)
        message(FATAL_ERROR "LAYOUT is '${LAYOUT}', not absolute-includedir or datadir-below-share")
    endif()
    if(LAYOUT)
        run_step("library configure" ${CMAKE_COMMAND}
            -S ${SOURCE_DIR} -B ${WORK_DIR}/library -G ${GENERATOR}
            ${toolchain_option}
            -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
            ${flag_options}
            -DVITRINE_BUILD_DEMO=OFF -DVITRINE_BUILD_TESTS=OFF -DVITRINE_BUILD_BENCHMARKS=OFF
            -DVITRINE_BARE_INCLUDES=${BARE_INCLUDES}
            ${layout_options})
        run_step("library install" ${CMAKE_COMMAND} --install ${WORK_DIR}/library --prefix ${prefix})
    endif()
    # Moved elsewhere, the install still serves: the file finds the prefix
    # from its own folder.
    if(NOT INSTALLED_PREFIX)
        set(moved_prefix ${WORK_DIR}/moved-prefix)
        file(RENAME ${prefix} ${moved_prefix})
        string(REPLACE ${prefix} ${moved_prefix} pkgconfig_dir ${pkgconfig_dir})
        set(prefix ${moved_prefix})
    endif()
    set(ENV{PKG_CONFIG_PATH} ${pkgconfig_dir})
    run_step("pkg-config" ${PKG_CONFIG} --modversion vitrine)
    if(NOT step_output STREQUAL "${VERSION}\n")
        message(FATAL_ERROR "pkg-config gives the version ${step_output}, not ${VERSION}")
    endif()
    run_step("pkg-config" ${PKG_CONFIG} --cflags vitrine)
    separate_arguments(package_flags UNIX_COMMAND "${step_output}")
    separate_arguments(compile_flags UNIX_COMMAND "${CXX_FLAGS}")
    # The compiler called directly builds for the host unless told the target.
    if(CXX_COMPILER_TARGET)
        list(PREPEND compile_flags --target=${CXX_COMPILER_TARGET})
    endif()
    separate_arguments(link_flags UNIX_COMMAND "${EXE_LINKER_FLAGS}")
    file(MAKE_DIRECTORY ${WORK_DIR}/consumer)
    set(consumer ${WORK_DIR}/consumer/consumer${EXECUTABLE_SUFFIX})
    run_step("compile" ${CXX_COMPILER} ${compile_flags} -std=c++17 ${package_flags} -I${consumer_dir}/own ${bare_includes_option}
        ${consumer_dir}/main.cpp ${link_flags} -o ${consumer})
    if(layout_dir)
        file(REMOVE_RECURSE ${layout_dir})
    endif()
else()
    set(package_option -DCMAKE_PREFIX_PATH=${prefix})
    if(VITRINE_DIR)
        set(package_option -DVitrine_DIR=${VITRINE_DIR})
    endif()
    # A cross toolchain finds packages only below its root paths.
    if(TOOLCHAIN_FILE AND NOT VITRINE_DIR)
        list(APPEND toolchain_option -DCMAKE_FIND_ROOT_PATH=${prefix})
    endif()
    run_step("consumer configure" ${CMAKE_COMMAND}
        -S ${consumer_dir} -B ${WORK_DIR}/consumer -G ${GENERATOR}
        ${toolchain_option}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        ${flag_options}
        -DCMAKE_BUILD_TYPE=${CONFIG}
        ${package_option}
        -DCONSUME=${WAY}
        -DPARENT_STANDARD=${PARENT_STANDARD}
        -DBARE_INCLUDES=${BARE_INCLUDES}
        -DVITRINE_BARE_INCLUDES=${BARE_INCLUDES}
        -DVITRINE_SOURCE_DIR=${SOURCE_DIR}
        -DVITRINE_SOURCE_ARCHIVE=${SOURCE_ARCHIVE}
        -DVITRINE_SOURCE_ARCHIVE_SHA256=${SOURCE_ARCHIVE_SHA256})
    run_step("consumer build" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer ${config_option})
    # A required component the package lacks stops configuring, and CMake
    # shows the package's reason.
    if(WAY STREQUAL "find_package")
        file(WRITE ${WORK_DIR}/refusal/CMakeLists.txt "cmake_minimum_required(VERSION 3.21)
project(Refusal LANGUAGES NONE)
find_package(Vitrine 1 CONFIG REQUIRED COMPONENTS holders serialization)\n")
        execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/refusal -B ${WORK_DIR}/refusal/build
                ${package_option}
            RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
        string(REGEX REPLACE "[ \n]+" " " said "${errors}")
        set(reason "Vitrine has no component \"serialization\"; its components are holders")
        string(FIND "${said}" "${reason}" reason_at)
        if(status EQUAL 0 OR reason_at EQUAL -1)
            message(FATAL_ERROR "find_package(Vitrine 1 CONFIG REQUIRED COMPONENTS holders "
                "serialization) ended with ${status} and did not say\n[${reason}...]:\n${output}${errors}")
        endif()
    endif()
    find_program(consumer consumer${EXECUTABLE_SUFFIX} PATHS ${WORK_DIR}/consumer ${WORK_DIR}/consumer/${CONFIG}
        NO_DEFAULT_PATH NO_CACHE)

    if(NOT WAY STREQUAL "find_package")
        run_step("consumer's test list" ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/consumer -N)
        if(NOT step_output MATCHES "Total Tests: 1\n")
            message(FATAL_ERROR "the consumer has tests of the holders' project:\n${step_output}")
        endif()
        run_step("consumer install" ${CMAKE_COMMAND} --install ${WORK_DIR}/consumer
            --prefix ${WORK_DIR}/consumer-prefix ${config_option})
        if(WAY STREQUAL "export")
            expect_files(${WORK_DIR}/consumer-prefix bin/consumer${EXECUTABLE_SUFFIX}
                lib/cmake/Consumer/ConsumerTargets.cmake ${library_files})
        else()
            expect_files(${WORK_DIR}/consumer-prefix bin/consumer${EXECUTABLE_SUFFIX})
        endif()
    endif()
endif()

run_step("consumer run" ${EMULATOR} ${consumer})
string(REPLACE "\r\n" "\n" consumer_output "${step_output}")
set(expected_output "Vitrine<int> 42\n")
if(MODE STREQUAL "no-rtti")
    set(expected_output "42\n")
elseif(MODE STREQUAL "no-exceptions")
    # badbit stays the streams' state: each conversion gives what it had, and
    # tryFromString, for a stream that failed, no value.
    string(APPEND expected_output "ab 8 no value\n")
endif()
if(NOT consumer_output STREQUAL expected_output)
    message(FATAL_ERROR "the consumer wrote:\n${step_output}")
endif()
