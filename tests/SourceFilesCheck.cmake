# The source archive's files where there is no git, as in an unpacked source
# archive: in such a tree, with a file in each place that .gitignore keeps out
# of a clone (build folders, out/, found/, crash- files), the source files are
# listed, and those that are programs as such, and nothing else.
#
# Expects: SOURCE_DIR (for .gitignore and cmake/), WORK_DIR (made afresh here).

include(${SOURCE_DIR}/cmake/VitrineSourceFiles.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/CMakeLists.txt "")
file(WRITE ${WORK_DIR}/docs/build-notes.txt "")
file(WRITE ${WORK_DIR}/tools/run "")
file(CHMOD ${WORK_DIR}/tools/run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

file(STRINGS ${SOURCE_DIR}/.gitignore patterns REGEX "^/")
set(kept_out)
foreach(pattern IN LISTS patterns)
    # "/build*/" gives "build-kept-out/file", "/crash-*" gives "crash--kept-out".
    string(REGEX REPLACE "^/" "" path "${pattern}")
    string(REPLACE "*" "-kept-out" path "${path}")
    if(path MATCHES "/$")
        string(APPEND path "file")
    endif()
    file(WRITE ${WORK_DIR}/${path} "")
    list(APPEND kept_out ${path})
endforeach()
if(NOT kept_out)
    message(FATAL_ERROR "${SOURCE_DIR}/.gitignore names nothing at the top of the tree")
endif()

vitrine_source_files(${WORK_DIR} files executables)
set(expected CMakeLists.txt docs/build-notes.txt tools/run)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "in a tree without git, the source files are\n  ${files}\nnot\n  "
        "${expected}\n(.gitignore keeps out ${kept_out})")
endif()
if(NOT executables STREQUAL "tools/run")
    message(FATAL_ERROR "in a tree without git, the programs are [${executables}], not tools/run")
endif()
message("without git: ${files}, tools/run a program; kept out: ${kept_out}")
