# The coverage gate (target vitrine_coverage_gate of a VITRINE_COVERAGE build): runs the suite afresh, then gcovr
# with gcovr.cfg, and fails on a line or branch of the product code never taken, on a product .cpp file without
# coverage data, and on an exclusion marker without its reason. The report: BUILD_DIR/coverage/index.html.
#   cmake -DMINIMUM=<minimum CMake> -DSOURCE_DIR=... -DBUILD_DIR=... -DGCOV=... -P VitrineCoverageGate.cmake

cmake_policy(VERSION ${MINIMUM})

file(GLOB_RECURSE counts ${BUILD_DIR}/*.gcda)
if(counts)
    file(REMOVE ${counts})
endif()
set(jobs $ENV{CTEST_PARALLEL_LEVEL})
if(NOT jobs)
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD_DIR} -j ${jobs}
    --output-on-failure --no-tests=error RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "coverage: the suite fails (above), so nothing is measured")
endif()

file(STRINGS ${SOURCE_DIR}/gcovr.cfg folders REGEX "^filter = ")
list(TRANSFORM folders REPLACE "^filter = (.*)/$" "\\1")
if(NOT folders)
    message(FATAL_ERROR "coverage: gcovr.cfg names no product folder (filter = <folder>/)")
endif()
set(report ${BUILD_DIR}/coverage)
file(REMOVE_RECURSE ${report})
file(MAKE_DIRECTORY ${report})
# gcov runs once; the second gcovr reads its JSON to name the lines with a branch never taken.
execute_process(COMMAND gcovr ${BUILD_DIR} --gcov-executable ${GCOV} -j ${jobs}
        --json ${report}/coverage.json --json-summary ${report}/summary.json
        --html-details ${report}/index.html --txt
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE lines_failed)
execute_process(COMMAND gcovr --add-tracefile ${report}/coverage.json --branches --txt --print-summary
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE branches_failed)

set(gaps)
if(NOT lines_failed EQUAL 0 OR NOT branches_failed EQUAL 0)
    list(APPEND gaps "a line or a branch never ran: the Missing columns above name them")
endif()
list(TRANSFORM folders PREPEND ${SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
list(TRANSFORM patterns APPEND /*)
file(GLOB_RECURSE product RELATIVE ${SOURCE_DIR} ${patterns})
file(READ ${report}/summary.json summary)
foreach(name IN LISTS product)
    string(FIND "${summary}" "\"filename\": \"${name}\"" measured)
    if(name MATCHES "\\.cpp$" AND measured EQUAL -1)
        list(APPEND gaps "${name}: no coverage data: no target compiles this file")
    endif()
    if(name MATCHES "\\.(h|cpp)$")
        file(STRINGS ${SOURCE_DIR}/${name} lines REGEX "[GL]COVR?_EXCL_")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "_EXCL_([A-Z_]*STOP|[A-Z_]+: [^ ])")
                string(REGEX MATCH "[GL]COVR?_EXCL_[A-Z_]+" marker "${line}")
                list(APPEND gaps "${name}: ${marker} without its reason: `${marker}: reason`")
            endif()
        endforeach()
    endif()
endforeach()
if(gaps)
    list(JOIN gaps "\ncoverage: " gaps)
    message(FATAL_ERROR "coverage: ${gaps}")
endif()
message(STATUS "coverage: every line and every branch that is not an exception's ran")
