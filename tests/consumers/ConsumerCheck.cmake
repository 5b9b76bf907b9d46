# Takes in the holders as README.md's snippet for WAY does, in a consumer
# project written from that snippet, and checks what that gave it. The
# snippet's CMake code is used as it stands, with three changes of place: the
# subdirectory third_party/vitrine is a link to SOURCE_DIR, FetchContent's
# GIT_REPOSITORY and GIT_TAG become SOURCE_DIR SOURCE_DIR (or, for
# FetchContent-URL, URL and URL_HASH of SOURCE_ARCHIVE), as the README says
# they may, and the program app.cpp is project/app.cpp, which checks itself.
# project/Checks.cmake, included into the snippet's project, adds the
# consumer's own targets and checks. Each project is configured, built and
# its program run through ctest --build-and-test.
#
# find_package: the build's component "library" is installed into a fresh
# prefix first, which must then hold exactly its files, the license among them
# (and the whole install, elsewhere, exactly the files of the library and,
# where DEMO_INSTALLED is true, of the demo); a project that requires a
# component the package lacks must be stopped with the package's reason.
# pkg-config: the whole build is installed, and the program is built with the
# compiler and the flags pkg-config gives, against the prefix moved elsewhere.
# add_subdirectory and FetchContent: the consumer must get only Vitrine::holders,
# none of the project's tests and nothing to install of it.
# export: as add_subdirectory, with VITRINE_INSTALL on, and a library of the
# consumer's own exported; its install then holds the holders' library files
# beside its own, and the README's second project, consumer/, built against
# that install, has the holders through it.
#
# Expects: WAY, SOURCE_DIR, WORK_DIR, GENERATOR, VERSION (the build's, which
# pkg-config must give, and the CMake package in its own form), and where the build has them:
# MAKE_PROGRAM, CONFIG, DEMO_INSTALLED, BARE_INCLUDES, TOOLCHAIN_FILE,
# CXX_COMPILER, CXX_COMPILER_TARGET, CXX_FLAGS, EXE_LINKER_FLAGS, EMULATOR,
# EXECUTABLE_SUFFIX, PKG_CONFIG; and BUILD_DIR, the build to install, unless
# INSTALLED_PREFIX is given.
# MODE names what CXX_FLAGS turns off (no-exceptions, no-rtti); without
# run-time type information the program writes no type name; without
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
# SNAPSHOT, if true (find_package), has the package built as VERSION names it,
# a snapshot, from a build of the library alone, instead of BUILD_DIR.
# VITRINE_DIR, if given, is where find_package is told the package is, as
# -DVitrine_DIR, instead of a prefix to search.
cmake_minimum_required(VERSION 3.21)

set(project_dir ${CMAKE_CURRENT_LIST_DIR}/project)
# The CMake package's version: a release's as it is, a snapshot's
# (<release>+git<YYYYMMDD>.<commit>) the release's with the day as a fourth number.
if(NOT VERSION MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)(\\+git([0-9]+)\\.([0-9a-f]+|unknown))?$")
    message(FATAL_ERROR "VERSION is '${VERSION}', not a release's version or a snapshot's")
endif()
set(package_version ${CMAKE_MATCH_1})
if(CMAKE_MATCH_3)
    string(APPEND package_version .${CMAKE_MATCH_3})
endif()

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

# readme_files(FOLDER MARK): writes each ```cmake file=PATH block of
# README.md below FOLDER, as check-readme does; of the blocks for
# app/CMakeLists.txt, which the README gives once for each way, the one that
# holds MARK, a regular expression, alone.
function(readme_files folder mark)
    file(READ ${SOURCE_DIR}/README.md rest)
    set(fence "\n```cmake file=")
    set(chosen 0)
    while(TRUE)
        string(FIND "${rest}" "${fence}" start)
        if(start EQUAL -1)
            break()
        endif()
        string(LENGTH "${fence}" length)
        math(EXPR start "${start} + ${length}")
        string(SUBSTRING "${rest}" ${start} -1 rest)
        string(FIND "${rest}" "\n" line_end)
        string(SUBSTRING "${rest}" 0 ${line_end} path)
        math(EXPR line_end "${line_end} + 1")
        string(SUBSTRING "${rest}" ${line_end} -1 rest)
        string(FIND "${rest}" "\n```" end)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${rest}" 0 ${end} content)
        string(SUBSTRING "${rest}" ${end} -1 rest)
        if(path STREQUAL "app/CMakeLists.txt")
            if(NOT content MATCHES "${mark}")
                continue()
            endif()
            math(EXPR chosen "${chosen} + 1")
        endif()
        file(WRITE ${folder}/${path} "${content}")
    endwhile()
    if(NOT chosen EQUAL 1)
        message(FATAL_ERROR "README.md has ${chosen} blocks app/CMakeLists.txt that match ${mark}, not one")
    endif()
    file(STRINGS ${folder}/app/CMakeLists.txt minimum REGEX "cmake_minimum_required")
    if(minimum MATCHES "VERSION ([0-9.]+)" AND CMAKE_VERSION VERSION_LESS CMAKE_MATCH_1)
        message("consumer test skipped: README.md's snippet needs CMake ${CMAKE_MATCH_1}")
        set(skipped TRUE PARENT_SCOPE)
    endif()
endfunction()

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
# Only options that are given: an empty CMAKE_CXX_FLAGS would replace the
# toolchain's own defaults (mingw-w64's -static among them). The emulator is
# the toolchain file's.
set(options -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
foreach(given IN ITEMS TOOLCHAIN_FILE CXX_FLAGS EXE_LINKER_FLAGS)
    if(${given})
        list(APPEND options "-DCMAKE_${given}=${${given}}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

# What the program must write, in each mode.
set(expected_output "Vitrine<int> 42")
if(MODE STREQUAL "no-rtti")
    set(expected_output "42")
elseif(MODE STREQUAL "no-exceptions")
    string(APPEND expected_output " ab 8 no value")
elseif(MODE)
    message(FATAL_ERROR "MODE is '${MODE}', not no-exceptions or no-rtti")
endif()

# find_package takes the component "library" alone, and checks the whole
# install apart; pkg-config uses the whole install. A LAYOUT's install is made
# below, from a build of its own. A SNAPSHOT's library is configured alone as
# that snapshot, and its component "library" installed.
if(SNAPSHOT AND WAY STREQUAL "find_package")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/library -G ${GENERATOR}
        ${options} -DVITRINE_BUILD_DEMO=OFF -DVITRINE_BUILD_TESTS=OFF -DVITRINE_BUILD_BENCHMARKS=OFF
        -DVITRINE_BARE_INCLUDES=${BARE_INCLUDES} -DVITRINE_VERSION=${VERSION}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${WORK_DIR}/library --prefix ${prefix}
        --component library COMMAND_ERROR_IS_FATAL ANY)
    expect_files(${prefix} ${library_component_files})
elseif(NOT INSTALLED_PREFIX AND WAY STREQUAL "find_package")
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_option}
        --component library COMMAND_ERROR_IS_FATAL ANY)
    expect_files(${prefix} ${library_component_files})
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/whole-install
        ${config_option} COMMAND_ERROR_IS_FATAL ANY)
    set(whole_install_files ${library_files})
    if(DEMO_INSTALLED)
        list(APPEND whole_install_files ${demo_files})
    endif()
    expect_files(${WORK_DIR}/whole-install ${whole_install_files})
elseif(NOT INSTALLED_PREFIX AND WAY STREQUAL "pkg-config" AND NOT LAYOUT)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_option}
        COMMAND_ERROR_IS_FATAL ANY)
endif()

if(WAY STREQUAL "pkg-config")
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
        execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/library -G ${GENERATOR}
            ${options} -DVITRINE_BUILD_DEMO=OFF -DVITRINE_BUILD_TESTS=OFF -DVITRINE_BUILD_BENCHMARKS=OFF
            -DVITRINE_BARE_INCLUDES=${BARE_INCLUDES} ${layout_options}
            COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND ${CMAKE_COMMAND} --install ${WORK_DIR}/library --prefix ${prefix}
            COMMAND_ERROR_IS_FATAL ANY)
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
    execute_process(COMMAND ${PKG_CONFIG} --modversion vitrine OUTPUT_VARIABLE package_version
        COMMAND_ERROR_IS_FATAL ANY)
    if(NOT package_version STREQUAL "${VERSION}\n")
        message(FATAL_ERROR "pkg-config gives the version ${package_version}, not ${VERSION}")
    endif()
    execute_process(COMMAND ${PKG_CONFIG} --cflags vitrine OUTPUT_VARIABLE package_flags
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(package_flags UNIX_COMMAND "${package_flags}")
    separate_arguments(compile_flags UNIX_COMMAND "${CXX_FLAGS}")
    # The compiler called directly builds for the host unless told the target.
    if(CXX_COMPILER_TARGET)
        list(PREPEND compile_flags --target=${CXX_COMPILER_TARGET})
    endif()
    if(BARE_INCLUDES)
        list(APPEND compile_flags -DBARE_INCLUDES_EXPECTED)
    endif()
    separate_arguments(link_flags UNIX_COMMAND "${EXE_LINKER_FLAGS}")
    file(MAKE_DIRECTORY ${WORK_DIR}/consumer)
    set(program ${WORK_DIR}/consumer/app${EXECUTABLE_SUFFIX})
    execute_process(COMMAND ${CXX_COMPILER} ${compile_flags} -std=c++17 ${package_flags}
            -I${project_dir}/own "-DCONSUMER_EXPECTS=\"${expected_output}\""
            ${project_dir}/app.cpp ${link_flags} -o ${program}
        COMMAND_ERROR_IS_FATAL ANY)
    if(layout_dir)
        file(REMOVE_RECURSE ${layout_dir})
    endif()
    execute_process(COMMAND ${EMULATOR} ${program} COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

# build_and_test(FOLDER [NO_PROGRAM] OPTION...): configures the project in
# FOLDER with this build's toolchain, compiler and flags, the checks and
# OPTION..., builds it and runs its test, the program, unless it has none.
function(build_and_test folder)
    cmake_parse_arguments(PARSE_ARGV 1 project "NO_PROGRAM" "" "")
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
    set(test_command)
    if(NOT project_NO_PROGRAM)
        set(test_command --test-command ${CMAKE_CTEST_COMMAND} --output-on-failure --no-tests=error
            ${test_config_options})
    endif()
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND}
            --build-and-test ${folder} ${folder}/build
            --build-generator ${GENERATOR} ${make_program_option} ${config_options}
            --build-options --no-warn-unused-cli ${options} -DCMAKE_BUILD_TYPE=${CONFIG}
                -DCMAKE_PROJECT_INCLUDE=${project_dir}/Checks.cmake
                -DCONSUMER_WAY=${WAY} -DCONSUMER_OWN=${project_dir}/own
                "-DCONSUMER_EXPECTS=${expected_output}" -DVITRINE_EXPECTED_VERSION=${package_version}
                -DPARENT_STANDARD=${PARENT_STANDARD}
                -DBARE_INCLUDES=${BARE_INCLUDES} -DVITRINE_BARE_INCLUDES=${BARE_INCLUDES}
                ${project_UNPARSED_ARGUMENTS}
            ${test_command}
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(package_options -DCMAKE_PREFIX_PATH=${prefix})
if(VITRINE_DIR)
    set(package_options -DVitrine_DIR=${VITRINE_DIR})
endif()
# A cross toolchain finds packages only below its root paths.
if(TOOLCHAIN_FILE AND NOT VITRINE_DIR)
    list(APPEND package_options -DCMAKE_FIND_ROOT_PATH=${prefix})
endif()

set(skipped FALSE)
if(WAY STREQUAL "find_package")
    readme_files(${WORK_DIR} "find_package\\(Vitrine ")
elseif(WAY STREQUAL "add_subdirectory")
    readme_files(${WORK_DIR} "add_subdirectory\\(third_party/vitrine SYSTEM\\)")
elseif(WAY STREQUAL "export")
    readme_files(${WORK_DIR} "set\\(VITRINE_INSTALL ON\\)")
elseif(WAY MATCHES "^FetchContent(-URL)?$")
    readme_files(${WORK_DIR} "FetchContent_Declare\\(")
    file(READ ${WORK_DIR}/app/CMakeLists.txt snippet)
    set(repository "GIT_REPOSITORY [^\n]*\n *GIT_TAG [^\n)]*")
    if(NOT snippet MATCHES "${repository}")
        message(FATAL_ERROR "README.md's FetchContent snippet has no GIT_REPOSITORY and GIT_TAG")
    endif()
    if(WAY STREQUAL "FetchContent")
        set(sources "SOURCE_DIR \"${SOURCE_DIR}\"")
    else()
        set(sources "URL \"file://${SOURCE_ARCHIVE}\" URL_HASH SHA256=${SOURCE_ARCHIVE_SHA256}")
    endif()
    string(REGEX REPLACE "${repository}" "${sources}" snippet "${snippet}")
    file(WRITE ${WORK_DIR}/app/CMakeLists.txt "${snippet}")
else()
    message(FATAL_ERROR "WAY is '${WAY}', not one of find_package, pkg-config, add_subdirectory, "
        "export, FetchContent, FetchContent-URL")
endif()
if(skipped)
    return()
endif()
file(COPY_FILE ${project_dir}/app.cpp ${WORK_DIR}/app/app.cpp)
if(WAY MATCHES "^(add_subdirectory|export)$")
    file(MAKE_DIRECTORY ${WORK_DIR}/app/third_party)
    file(CREATE_LINK ${SOURCE_DIR} ${WORK_DIR}/app/third_party/vitrine SYMBOLIC)
endif()

if(WAY STREQUAL "find_package")
    build_and_test(${WORK_DIR}/app ${package_options})
    # A required component the package lacks stops configuring, and CMake
    # shows the package's reason.
    string(REGEX MATCH "^[0-9]+" major ${VERSION})
    file(WRITE ${WORK_DIR}/refusal/CMakeLists.txt "cmake_minimum_required(VERSION 3.21)
project(Refusal LANGUAGES NONE)
find_package(Vitrine ${major} CONFIG REQUIRED COMPONENTS holders serialization)\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/refusal -B ${WORK_DIR}/refusal/build
            ${package_options}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(REGEX REPLACE "[ \n]+" " " said "${errors}")
    set(reason "Vitrine has no component \"serialization\"; its components are holders")
    string(FIND "${said}" "${reason}" reason_at)
    if(status EQUAL 0 OR reason_at EQUAL -1)
        message(FATAL_ERROR "find_package(Vitrine ${major} CONFIG REQUIRED COMPONENTS holders "
            "serialization) ended with ${status} and did not say\n[${reason}...]:\n${output}${errors}")
    endif()
    return()
endif()

# A subproject: the install holds the program alone, or, for the exported
# parent, which has none, its package beside the holders' library files.
if(WAY STREQUAL "export")
    build_and_test(${WORK_DIR}/app NO_PROGRAM)
else()
    build_and_test(${WORK_DIR}/app)
endif()
set(installed ${WORK_DIR}/app-prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${WORK_DIR}/app/build --prefix ${installed}
    ${config_option} COMMAND_ERROR_IS_FATAL ANY)
if(WAY STREQUAL "export")
    # The parent's own package is what the snippet makes of it, in lib/cmake/.
    file(GLOB_RECURSE package_files RELATIVE ${installed} ${installed}/lib/cmake/*)
    expect_files(${installed} ${package_files} ${library_files})
    set(consumer_options -DCMAKE_PREFIX_PATH=${installed})
    if(TOOLCHAIN_FILE)
        list(APPEND consumer_options -DCMAKE_FIND_ROOT_PATH=${installed})
    endif()
    build_and_test(${WORK_DIR}/consumer ${consumer_options})
else()
    expect_files(${installed} bin/app${EXECUTABLE_SUFFIX})
endif()
