# Runs tools/release --version on a copy of what it reads before it builds
# anything (the project's CMake files, the holders, the manual page's
# template, the tools and .gitattributes), with CHANGELOG, its lines joined by
# "|", as its CHANGELOG.md. TREE says what the copy is: "copy", files alone;
# "clone", a git clone whose one commit holds them, dated 2026-01-03 10:00 UTC;
# "later", that clone with a second commit after it; "archive", the clone's
# git archive of HEAD, unpacked. It must end with STATUS and say MESSAGE, a
# regular expression matched as ExpectRefusal.cmake matches it, in which
# <commit> stands for the first 12 digits of HEAD's hash. Where it names a
# version, the tree configured by hand must state the same. Git runs with no
# configuration of the machine's or the user's.
#
# usage: cmake -DSOURCE_DIR=<dir> -DWORK_DIR=<dir> -DCHANGELOG=<lines> -DTREE=<tree>
#        -DSTATUS=<status> -DMESSAGE=<regex> -P ReleaseVersionCheck.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${WORK_DIR})
set(sources ${WORK_DIR}/sources)
foreach(part IN ITEMS CMakeLists.txt LICENSE .gitattributes cmake holders driver tools)
    file(COPY ${SOURCE_DIR}/${part} DESTINATION ${sources})
endforeach()
string(REPLACE "|" "\n" changelog "${CHANGELOG}\n")
file(WRITE ${sources}/CHANGELOG.md "${changelog}")

set(plain_git ${CMAKE_COMMAND} -E env GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
    GIT_AUTHOR_NAME=Tester GIT_AUTHOR_EMAIL=tester@example.org
    GIT_COMMITTER_NAME=Tester GIT_COMMITTER_EMAIL=tester@example.org)
# commit(DATE): commits every file of the copy, dated DATE.
function(commit date)
    execute_process(COMMAND ${plain_git} GIT_AUTHOR_DATE=${date} GIT_COMMITTER_DATE=${date}
            git -C ${sources} add --all
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${plain_git} GIT_AUTHOR_DATE=${date} GIT_COMMITTER_DATE=${date}
            git -C ${sources} commit --quiet --message=${date}
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(tree ${sources})
if(TREE MATCHES "^(clone|later|archive)$")
    execute_process(COMMAND ${plain_git} git init --quiet ${sources} COMMAND_ERROR_IS_FATAL ANY)
    commit(2026-01-03T10:00:00Z)
    if(TREE STREQUAL "later")
        file(WRITE ${sources}/later.txt "a change after the first commit\n")
        commit(2026-01-04T10:00:00Z)
    endif()
    execute_process(COMMAND ${plain_git} git -C ${sources} rev-parse HEAD OUTPUT_VARIABLE head
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(SUBSTRING ${head} 0 12 head)
    string(REPLACE "<commit>" ${head} MESSAGE "${MESSAGE}")
    if(TREE STREQUAL "archive")
        execute_process(COMMAND ${plain_git} git -C ${sources} archive --output=${WORK_DIR}/sources.tar HEAD
            COMMAND_ERROR_IS_FATAL ANY)
        file(MAKE_DIRECTORY ${WORK_DIR}/archive)
        file(ARCHIVE_EXTRACT INPUT ${WORK_DIR}/sources.tar DESTINATION ${WORK_DIR}/archive)
        set(tree ${WORK_DIR}/archive)
    endif()
elseif(NOT TREE STREQUAL "copy")
    message(FATAL_ERROR "TREE is '${TREE}', not copy, clone, later or archive")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRefusal.cmake)
expect_refusal(${plain_git} ${tree}/tools/release --version)
# The tree configured by hand, as a user builds it, states the version that
# tools/release names it; a copy of a snapshot's files, whose commit nothing
# tells, a snapshot of no known commit.
set(named)
if(STATUS EQUAL 0)
    string(STRIP "${output}" named)
elseif(TREE STREQUAL "copy" AND CHANGELOG MATCHES "^## Unreleased\\|")
    file(STRINGS ${tree}/CMakeLists.txt project_version REGEX "^    VERSION ")
    string(REGEX REPLACE "^ *VERSION " "" project_version "${project_version}")
    set(named ${project_version}+git00000000.unknown)
endif()
if(named)
    execute_process(COMMAND ${plain_git} ${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/by-hand
            -DVITRINE_BUILD_DEMO=OFF -DVITRINE_BUILD_TESTS=OFF -DVITRINE_BUILD_BENCHMARKS=OFF
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS ${WORK_DIR}/by-hand/vitrine.pc stated REGEX "^Version: ")
    if(NOT stated STREQUAL "Version: ${named}")
        message(FATAL_ERROR "configured by hand, the tree states [${stated}], where tools/release names it ${named}")
    endif()
endif()
# A snapshot sorts as Debian sorts versions after its release and before the next.
if(output MATCHES "^(([0-9]+\\.[0-9]+)\\.([0-9]+))\\+git[^\n]*")
    set(snapshot ${CMAKE_MATCH_0})
    math(EXPR next_patch "${CMAKE_MATCH_3} + 1")
    foreach(order IN ITEMS "gt;${CMAKE_MATCH_1}" "lt;${CMAKE_MATCH_2}.${next_patch}")
        execute_process(COMMAND dpkg --compare-versions ${snapshot} ${order} RESULT_VARIABLE sorted)
        if(NOT sorted EQUAL 0)
            message(FATAL_ERROR "dpkg --compare-versions ${snapshot} ${order} is false")
        endif()
    endforeach()
endif()
