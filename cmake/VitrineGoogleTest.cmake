# Sets VITRINE_GOOGLETEST_MAIN to the GoogleTest library the tests link: the
# installed one where a test program built with this toolchain links against
# it and runs, else one built here from GoogleTest's sources with the same
# compiler and flags.

include(VitrineFindFitting)

vitrine_find_fitting(installed_googletest_fits GTest GTest::gtest_main [=[
#include <gtest/gtest.h>
#include <string>
#include <vector>
TEST(Check, ComparesContainers)
{
    EXPECT_EQ(std::string("a"), std::string("a"));
    EXPECT_EQ(std::vector<int>{1}, std::vector<int>{1});
}
class ParameterCheck : public ::testing::TestWithParam<std::string> {};
TEST_P(ParameterCheck, Runs)
{
    EXPECT_FALSE(GetParam().empty());
}
INSTANTIATE_TEST_SUITE_P(Texts, ParameterCheck, ::testing::Values("one", "two"));
]=])

if(installed_googletest_fits)
    message(STATUS "GoogleTest: the installed one")
    set(VITRINE_GOOGLETEST_MAIN GTest::gtest_main)
elseif(EXISTS ${VITRINE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(STATUS "GoogleTest: built from ${VITRINE_GOOGLETEST_SOURCE_DIR}")
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    set(gtest_force_shared_crt ON)
    add_subdirectory(${VITRINE_GOOGLETEST_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/googletest
        EXCLUDE_FROM_ALL)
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
