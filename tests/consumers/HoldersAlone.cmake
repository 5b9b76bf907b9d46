# expect_holders_alone(DIRECTORY): fails the configuring unless the holders' project, in DIRECTORY, and its
# subdirectories add one target, vitrine_holders, and no test; but for the exported parent (CONSUMER_WAY export),
# which asks for the install, a test fails where the build installs anything.
function(expect_holders_alone directory)
    set(directories ${directory})
    while(directories)
        list(POP_FRONT directories folder)
        get_property(folder_targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        get_property(folder_tests DIRECTORY ${folder} PROPERTY TESTS)
        get_property(subdirectories DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND targets ${folder_targets})
        list(APPEND tests ${folder_tests})
        list(APPEND directories ${subdirectories})
    endwhile()
    if(NOT targets STREQUAL "vitrine_holders" OR tests)
        message(SEND_ERROR "the subproject added the targets [${targets}] and the tests [${tests}]")
    endif()
    if(NOT CONSUMER_WAY STREQUAL "export")
        add_test(NAME subproject_installs_nothing
            COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${CMAKE_BINARY_DIR}/prefix)
        set_tests_properties(subproject_installs_nothing PROPERTIES FAIL_REGULAR_EXPRESSION "Installing|Up-to-date")
    endif()
endfunction()
