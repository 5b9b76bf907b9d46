# Builds TARGET in the build tree BUILD_DIR, which must fail with exactly one
# error, the one whose text matches MESSAGE: a misuse of the holders is told
# in the library's own words, with no cascade after it.
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled; it must not:\n${output}")
endif()
# A diagnostic's kind follows its place, "FILE:LINE:COLUMN: error:"; a file
# named in a note, such as <system_error>, is no error.
string(REGEX MATCHALL ": (fatal )?error:" errors "${output}")
list(LENGTH errors error_count)
if(NOT output MATCHES "${MESSAGE}" OR NOT error_count EQUAL 1)
    message(FATAL_ERROR
        "${TARGET}: expected one error saying \"${MESSAGE}\", got ${error_count}:\n${output}")
endif()
message("${TARGET}: one error, as expected:\n${output}")
