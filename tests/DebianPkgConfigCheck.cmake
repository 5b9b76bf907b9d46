# The Debian packages' pkg-config file, read by pkg-config as a build on the
# system where they are installed reads it: it names the system's include
# folder as pkgconf recognises it, so that --cflags gives no flag for it,
# which a user's -isystem in place of -I would turn into one that puts that
# folder before the C++ library's own headers.
#
# Expects: PKG_CONFIG (pkgconf or pkg-config), FOLDER (debian/ of the build,
# which holds vitrine.pc) and BARE_INCLUDES (the build's VITRINE_BARE_INCLUDES,
# with which the file also names the headers' own folder).
cmake_minimum_required(VERSION 3.21)

set(ENV{PKG_CONFIG_PATH} ${FOLDER})
unset(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS})
unset(ENV{PKG_CONFIG_SYSROOT_DIR})
foreach(query "--variable=includedir" "--cflags")
    execute_process(COMMAND ${PKG_CONFIG} ${query} vitrine
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PKG_CONFIG} ${query} vitrine failed (${status}): ${errors}")
    endif()
    list(APPEND answers "${output}")
endforeach()
set(expected "/usr/include;")
if(BARE_INCLUDES)
    string(APPEND expected "-I/usr/include/vitrine")
endif()
if(NOT answers STREQUAL expected)
    message(FATAL_ERROR "${FOLDER}/vitrine.pc gives the include folder and the flags [${answers}], "
        "not [${expected}]")
endif()
message("${FOLDER}/vitrine.pc names /usr/include, for which pkg-config gives no flag")
