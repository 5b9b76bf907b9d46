# vitrine_runs_with_toolchain(<result> <name> <library> <source>): whether a
# program built from <source> with this build's compiler, flags and standard
# links against the imported <library> and runs with status 0. A library built
# for another standard library, word size or platform may fail to link, or
# link and then crash. Cross builds run the program through their emulator.
function(vitrine_runs_with_toolchain result name library source)
    set(check_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}-check)
    file(WRITE ${check_dir}/check.cpp "${source}")
    try_run(VITRINE_${name}_CHECK_STATUS VITRINE_${name}_CHECK_COMPILES
        ${check_dir}/build ${check_dir}/check.cpp
        CXX_STANDARD ${CMAKE_CXX_STANDARD}
        LINK_LIBRARIES ${library}
        COMPILE_OUTPUT_VARIABLE compile_output
        RUN_OUTPUT_VARIABLE run_output)
    if(VITRINE_${name}_CHECK_COMPILES AND VITRINE_${name}_CHECK_STATUS EQUAL 0)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
