# One test for each way another project takes in the holders. Each builds the
# consumer in tests/consumers with this build's toolchain, flags and emulator,
# and runs it.

find_program(VITRINE_PKG_CONFIG NAMES pkgconf pkg-config)

function(vitrine_add_consumer_test way)
    add_test(NAME vitrine_consumer_${way}
        COMMAND ${CMAKE_COMMAND}
            -DWAY=${way}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/consumer-${way}
            -DGENERATOR=${CMAKE_GENERATOR}
            -DCONFIG=$<CONFIG>
            -DTOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
            -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
            "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}"
            "-DEXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
            "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DEXECUTABLE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}
            -DPKG_CONFIG=${VITRINE_PKG_CONFIG}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/ConsumerCheck.cmake)
    set_tests_properties(vitrine_consumer_${way} PROPERTIES
        SKIP_REGULAR_EXPRESSION "consumer test skipped:")
endfunction()

if(VITRINE_INSTALL)
    vitrine_add_consumer_test(find_package)
    vitrine_add_consumer_test(pkg-config)
endif()
vitrine_add_consumer_test(add_subdirectory)
vitrine_add_consumer_test(FetchContent)
