# Builds and tests the fixed consumer project of WAY with Checks.cmake's checks against a package made elsewhere, as
# the suite's consumer tests do against this build's installs: find_package and pkg-config against the prefix
# INSTALLED_PREFIX (find_package through VITRINE_DIR where given), FetchContent-URL from the source archive
# SOURCE_ARCHIVE, whose checksum is SOURCE_ARCHIVE_SHA256, as FetchContent's project with URL and URL_HASH. VERSION
# is the package's.
# usage: cmake -DWAY=W -DWORK_DIR=D -DGENERATOR=G -DVERSION=V -DCXX_COMPILER=C [-DINSTALLED_PREFIX=P]
#        [-DVITRINE_DIR=D] [-DPKG_CONFIG=P] [-DTOOLCHAIN_FILE=T] [-DSOURCE_ARCHIVE=A -DSOURCE_ARCHIVE_SHA256=S]
#        -P ConsumerCheck.cmake
cmake_minimum_required(VERSION 3.21)

set(here ${CMAKE_CURRENT_LIST_DIR})
file(REMOVE_RECURSE ${WORK_DIR})
set(project ${here}/${WAY}/app)
set(options -DCMAKE_PREFIX_PATH=${INSTALLED_PREFIX} -DPKG_CONFIG_EXECUTABLE=${PKG_CONFIG})
if(VITRINE_DIR)
    set(options -DVitrine_DIR=${VITRINE_DIR})
endif()
if(TOOLCHAIN_FILE)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DCMAKE_FIND_ROOT_PATH=${INSTALLED_PREFIX})
endif()
if(WAY STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} ${INSTALLED_PREFIX}/share/pkgconfig)
elseif(WAY STREQUAL "FetchContent-URL")
    set(project ${WORK_DIR}/app)
    file(READ ${here}/FetchContent/app/CMakeLists.txt fetching)
    set(archive "URL \"file://${SOURCE_ARCHIVE}\" URL_HASH SHA256=${SOURCE_ARCHIVE_SHA256}")
    string(REGEX REPLACE "SOURCE_DIR [^\n)]*" "${archive}" fetching "${fetching}")
    file(WRITE ${project}/CMakeLists.txt "${fetching}")
    file(COPY ${here}/FetchContent/app/app.cpp DESTINATION ${project})
    set(WAY FetchContent)
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${project} ${WORK_DIR}/build
        --build-generator ${GENERATOR}
        --build-options --no-warn-unused-cli -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${options}
            -DCMAKE_PROJECT_INCLUDE=${here}/Checks.cmake -DCONSUMER_WAY=${WAY} -DVITRINE_EXPECTED_VERSION=${VERSION}
            "-DCONSUMER_EXPECTS=Vitrine<int> 42"
        --test-command ${CMAKE_CTEST_COMMAND} --output-on-failure --no-tests=error
    COMMAND_ERROR_IS_FATAL ANY)
