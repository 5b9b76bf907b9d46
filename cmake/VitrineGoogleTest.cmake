# GoogleTest built from its sources in VITRINE_GOOGLETEST_SOURCE_DIR (Debian: googletest) with this build's compiler
# and flags, as a system's compiled libgtest does not fit libc++, -m32, a cross compiler or mingw-w64. Without the
# sources VITRINE_GOOGLETEST_MISSING is set: building everything fails and says what to do; the demo still builds.

if(EXISTS ${VITRINE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(STATUS "GoogleTest: built from ${VITRINE_GOOGLETEST_SOURCE_DIR}")
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${VITRINE_GOOGLETEST_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/googletest
        EXCLUDE_FROM_ALL)
    # GoogleTest's own warnings and clang-tidy's findings in it are not this
    # project's to fix.
    set_target_properties(gtest gtest_main PROPERTIES
        COMPILE_WARNING_AS_ERROR OFF CXX_CLANG_TIDY "")
    set(VITRINE_GOOGLETEST_MAIN gtest_main)
else()
    set(missing_message "GoogleTest's sources were not found in VITRINE_GOOGLETEST_SOURCE_DIR \
(${VITRINE_GOOGLETEST_SOURCE_DIR}). Install them (Debian: googletest), or name the folder \
that holds them with -DVITRINE_GOOGLETEST_SOURCE_DIR=<folder>, or configure with \
-DVITRINE_BUILD_TESTS=OFF to build without the tests.")
    message(WARNING "${missing_message}")
    # The demo still builds on its own; building everything fails, and says why.
    add_custom_target(vitrine_googletest_missing ALL
        COMMAND ${CMAKE_COMMAND} -E echo "error: ${missing_message}"
        COMMAND ${CMAKE_COMMAND} -E false
        VERBATIM)
    set(VITRINE_GOOGLETEST_MISSING TRUE)
endif()
