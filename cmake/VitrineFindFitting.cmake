# vitrine_find_fitting(<result> <package> <target> <source>): finds <package>
# and sets <result> to TRUE if a program built from <source> with this build's
# compiler, flags and standard links against its imported <target> and runs
# with status 0. A library built for another standard library, word size or
# platform may fail to link, or link and then crash. Cross builds run the
# program through their emulator.
function(vitrine_find_fitting result package target source)
    set(${result} FALSE PARENT_SCOPE)
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
        return()
    endif()
    set(check_dir ${CMAKE_CURRENT_BINARY_DIR}/${package}-check)
    file(WRITE ${check_dir}/check.cpp "${source}")
    try_run(VITRINE_${package}_CHECK_STATUS VITRINE_${package}_CHECK_COMPILES
        ${check_dir}/build ${check_dir}/check.cpp
        CXX_STANDARD ${CMAKE_CXX_STANDARD}
        LINK_LIBRARIES ${target}
        COMPILE_OUTPUT_VARIABLE compile_output
        RUN_OUTPUT_VARIABLE run_output)
    if(VITRINE_${package}_CHECK_COMPILES AND VITRINE_${package}_CHECK_STATUS EQUAL 0)
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()
