# Runs tools/release --version on a copy of the files it and a configure read, with CHANGELOG, its lines
# joined by "|", as CHANGELOG.md. TREE is "copy", the files alone; "clone", a git clone of one commit of them,
# dated 2026-01-03 10:00 UTC; "later", that clone with a later commit; "archive", the clone's git archive,
# unpacked. It must end with STATUS and say MESSAGE, a regular expression matched as ExpectRefusal.cmake
# matches it. The tree configured by hand states the version named, and DEBIAN, if given (its lines joined
# by "|"), is the Debian changelog made for the tree. <commit> stands for HEAD's first 12 digits, <hash> for all.
#
# usage: cmake -DSOURCE_DIR=<dir> -DWORK_DIR=<dir> -DCHANGELOG=<lines> -DTREE=<tree>
#        -DSTATUS=<status> -DMESSAGE=<regex> [-DDEBIAN=<lines>] -P ReleaseVersionCheck.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${WORK_DIR})
set(tree ${WORK_DIR}/sources)
foreach(part IN ITEMS CMakeLists.txt LICENSE .gitattributes cmake holders driver tools)
    file(COPY ${SOURCE_DIR}/${part} DESTINATION ${tree})
endforeach()
string(REPLACE "|" "\n" changelog "${CHANGELOG}\n")
file(WRITE ${tree}/CHANGELOG.md "${changelog}")

# Git, here and in what runs it, with no configuration of the machine's or the user's.
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
# commit(DATE): commits every file of the copy, dated DATE.
function(commit date)
    set(ENV{GIT_AUTHOR_DATE} ${date})
    set(ENV{GIT_COMMITTER_DATE} ${date})
    execute_process(COMMAND git -C ${tree} add --all COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND git -C ${tree} -c user.name=Tester -c user.email=tester@example.org
        commit --quiet --message=${date} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(NOT TREE MATCHES "^(copy|clone|later|archive)$")
    message(FATAL_ERROR "TREE is '${TREE}', not copy, clone, later or archive")
elseif(NOT TREE STREQUAL "copy")
    execute_process(COMMAND git init --quiet ${tree} COMMAND_ERROR_IS_FATAL ANY)
    commit(2026-01-03T10:00:00Z)
    if(TREE STREQUAL "later")
        file(WRITE ${tree}/later.txt "a change after the first commit\n")
        commit(2026-01-04T10:00:00Z)
    endif()
    execute_process(COMMAND git -C ${tree} rev-parse HEAD OUTPUT_VARIABLE hash
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(SUBSTRING ${hash} 0 12 head)
    string(REPLACE "<commit>" ${head} MESSAGE "${MESSAGE}")
    string(REPLACE "<commit>" ${head} DEBIAN "${DEBIAN}")
    string(REPLACE "<hash>" ${hash} DEBIAN "${DEBIAN}")
    if(TREE STREQUAL "archive")
        execute_process(COMMAND git -C ${tree} archive --output=${WORK_DIR}/sources.tar HEAD
            COMMAND_ERROR_IS_FATAL ANY)
        set(tree ${WORK_DIR}/archive)
        file(ARCHIVE_EXTRACT INPUT ${WORK_DIR}/sources.tar DESTINATION ${tree})
    endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRefusal.cmake)
expect_refusal(${tree}/tools/release --version)
# Configured by hand, the tree states that version; a copy of a snapshot's files, whose commit nothing
# tells, a snapshot of no known commit.
set(named "")
if(STATUS EQUAL 0)
    string(STRIP "${output}" named)
elseif(TREE STREQUAL "copy" AND CHANGELOG MATCHES "^## Unreleased\\|.*## ([0-9.]+) - ")
    set(named ${CMAKE_MATCH_1}+git00000000.unknown)
endif()
set(by_hand ${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/by-hand
    -DVITRINE_BUILD_DEMO=OFF -DVITRINE_BUILD_TESTS=OFF -DVITRINE_BUILD_BENCHMARKS=OFF)
if(MESSAGE MATCHES "^CHANGELOG\\.md(:| has no entry)")
    # A line out of form stops configuring too.
    expect_refusal(${by_hand})
elseif(named)
    execute_process(COMMAND ${by_hand} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS ${WORK_DIR}/by-hand/vitrine.pc stated REGEX "^Version: ")
    if(NOT stated STREQUAL "Version: ${named}")
        message(FATAL_ERROR "configured by hand, the tree states [${stated}], where tools/release names it ${named}")
    endif()
endif()
if(DEBIAN)
    execute_process(COMMAND ${CMAKE_COMMAND} -DDEBIAN_CHANGELOG=${WORK_DIR}/changelog
        -P ${tree}/cmake/VitrineVersion.cmake OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${WORK_DIR}/changelog made)
    string(REPLACE "|" "\n" expected "${DEBIAN}\n")
    if(NOT made STREQUAL expected)
        message(FATAL_ERROR "the Debian changelog is\n${made}\nnot\n${expected}")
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
