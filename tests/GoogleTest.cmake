# Sets VITRINE_GOOGLETEST_MAIN to the GoogleTest library the tests link: the
# installed one where a test program built with this toolchain links against
# it, else one built here from GoogleTest's sources with the same compiler and flags.

function(vitrine_installed_googletest_fits result)
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        set(${result} FALSE PARENT_SCOPE)
        return()
    endif()
    set(check_dir ${CMAKE_CURRENT_BINARY_DIR}/googletest-check)
    file(WRITE ${check_dir}/check.cpp [=[
#include <gtest/gtest.h>
#include <string>
#include <vector>
TEST(Check, Links)
{
    EXPECT_EQ(std::string("a"), std::string("a"));
    EXPECT_EQ(std::vector<int>{1}, std::vector<int>{1});
}
]=])
    try_compile(fits ${check_dir}/build ${check_dir}/check.cpp
        CXX_STANDARD ${CMAKE_CXX_STANDARD}
        LINK_LIBRARIES GTest::gtest_main
        OUTPUT_VARIABLE output)
    set(${result} ${fits} PARENT_SCOPE)
endfunction()

vitrine_installed_googletest_fits(installed_googletest_fits)
if(installed_googletest_fits)
    message(STATUS "GoogleTest: the installed one")
    set(VITRINE_GOOGLETEST_MAIN GTest::gtest_main)
elseif(EXISTS ${VITRINE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(STATUS "GoogleTest: built from ${VITRINE_GOOGLETEST_SOURCE_DIR}")
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    set(gtest_force_shared_crt ON)
    add_subdirectory(${VITRINE_GOOGLETEST_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/googletest
        EXCLUDE_FROM_ALL SYSTEM)
    # GoogleTest's own warnings are not this project's to fix.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    # Named directly: the installed GoogleTest's GTest:: targets may exist here too.
    set(VITRINE_GOOGLETEST_MAIN gtest_main)
else()
    set(missing_message "GoogleTest was not found, neither installed nor as sources in \
VITRINE_GOOGLETEST_SOURCE_DIR (${VITRINE_GOOGLETEST_SOURCE_DIR}). Install it (Debian: \
libgtest-dev), or configure with -DVITRINE_BUILD_TESTS=OFF to build without the tests.")
    message(WARNING "${missing_message}")
    # The demo still builds on its own; building everything fails, and says why.
    add_custom_target(vitrine_googletest_missing ALL
        COMMAND ${CMAKE_COMMAND} -E echo "error: ${missing_message}"
        COMMAND ${CMAKE_COMMAND} -E false
        VERBATIM)
    set(VITRINE_GOOGLETEST_MISSING TRUE)
endif()
