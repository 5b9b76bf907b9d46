# The tree's version, from CHANGELOG.md: "## <version> - <YYYY-MM-DD>" entries, newest first, of "- <change>"
# lines and "  <more>" continuations, under an optional "## Unreleased" at the top. Without it the tree is the
# newest entry's release; with it, a snapshot after it, <release>+git<YYYYMMDD>.<commit>: the commit's day (UTC)
# and the first 12 digits of its hash, from git in a clone, from cmake/source-commit.txt in a source archive.
#
# Included before project(), it sets VITRINE_RELEASE, VITRINE_VERSION unless given, and VITRINE_PACKAGE_VERSION,
# the CMake package's: a snapshot's has its day as a fourth number. As a script it prints "<version> <time>
# [<commit> <its time>]", the time (seconds since 1970) the release's day or the snapshot's commit's, and writes
# the Debian changelog into DEBIAN_CHANGELOG, if given; it refuses a snapshot of no known commit and, in a
# clone, a release that HEAD did not date.
#   usage: cmake [-DDEBIAN_CHANGELOG=<file>] -P cmake/VitrineVersion.cmake
cmake_minimum_required(VERSION 3.21)
get_filename_component(vitrine_tree ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# vitrine_time(SECONDS FORMAT RESULT): the time SECONDS since 1970 in string(TIMESTAMP)'s FORMAT, UTC.
function(vitrine_time seconds format result)
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    string(TIMESTAMP text "${format}" UTC)
    # Put back as it was: an empty one is an error to a compiler (clang++ 16), not no setting.
    if(saved STREQUAL "")
        unset(ENV{SOURCE_DATE_EPOCH})
    else()
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    endif()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# vitrine_day(DATE RESULT): the seconds since 1970 at the start of DATE, YYYY-MM-DD, or empty for no such day.
function(vitrine_day date result)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${date}")
    math(EXPR early "(14 - ${CMAKE_MATCH_2}) / 12")
    math(EXPR seconds "86400 * (${CMAKE_MATCH_3} + (153 * (${CMAKE_MATCH_2} + 12 * ${early} - 3) + 2) / 5
        + 365 * (${CMAKE_MATCH_1} + 4800 - ${early}) + (${CMAKE_MATCH_1} + 4800 - ${early}) / 4
        - (${CMAKE_MATCH_1} + 4800 - ${early}) / 100 + (${CMAKE_MATCH_1} + 4800 - ${early}) / 400 - 2472633)")
    vitrine_time(${seconds} "%Y-%m-%d" again)
    if(NOT again STREQUAL date)
        set(seconds "")
    endif()
    set(${result} "${seconds}" PARENT_SCOPE)
endfunction()

# vitrine_commit(RESULT): "<hash> <seconds since 1970>" of the tree's commit, or empty where nothing tells it.
# Included, a commit, a checkout or a changed CHANGELOG.md configures the build anew.
function(vitrine_commit result)
    find_program(VITRINE_GIT git)
    set(commit "")
    if(EXISTS ${vitrine_tree}/.git AND VITRINE_GIT)
        execute_process(COMMAND ${VITRINE_GIT} -C ${vitrine_tree} log --no-show-signature -1 --format=%H\ %ct HEAD
            OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${VITRINE_GIT} -C ${vitrine_tree} rev-parse --absolute-git-dir
            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        foreach(moved IN ITEMS HEAD logs/HEAD)
            if(NOT CMAKE_SCRIPT_MODE_FILE AND git_dir AND EXISTS ${git_dir}/${moved})
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/${moved})
            endif()
        endforeach()
    else()
        file(STRINGS ${vitrine_tree}/cmake/source-commit.txt commit REGEX "^[0-9a-f]+ [0-9]+$")
    endif()
    set(${result} "${commit}" PARENT_SCOPE)
endfunction()

# vitrine_read_changelog(): reads CHANGELOG.md, or stops at its first line out of form, into VITRINE_TREE_RELEASE,
# _RELEASE_DATE, _VERSION, _TIME, _COMMIT, _SNAPSHOT and _DEBIAN, the Debian changelog, whose maintainer
# @VITRINE_PACKAGE_CONTACT@ the packaging fills in.
function(vitrine_read_changelog)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vitrine_tree}/CHANGELOG.md)
    endif()
    set(signature "\n -- @VITRINE_PACKAGE_CONTACT@  ")
    set(rfc2822 "%a, %d %b %Y %H:%M:%S +0000")
    file(READ ${vitrine_tree}/CHANGELOG.md text)
    if(NOT text MATCHES "\n$")
        string(APPEND text "\n")
    endif()
    set(number 0)
    set(entry "")
    set(debian "")
    set(snapshot FALSE)
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        string(SUBSTRING "${text}" 0 ${end} line)
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${text}" ${next} -1 text)
        math(EXPR number "${number} + 1")
        set(where "CHANGELOG.md:${number}")
        if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
            set(version ${CMAKE_MATCH_1})
            set(date ${CMAKE_MATCH_2})
            if(DEFINED release AND NOT version VERSION_LESS entry)
                message(FATAL_ERROR "${where}: ${version} comes after ${entry}, but the entries go newest first")
            elseif(DEFINED release)
                string(APPEND debian "${signature}${stamp}\n\n")
            else()
                set(release ${version})
                set(release_date ${date})
                set(unreleased "${debian}")
                set(debian "")
            endif()
            vitrine_day(${date} seconds)
            if(seconds STREQUAL "")
                message(FATAL_ERROR "${where}: no such date")
            endif()
            vitrine_time(${seconds} "${rfc2822}" stamp)
            set(entry ${version})
            string(APPEND debian "vitrine-demo (${version}) unstable; urgency=medium\n\n")
        elseif(line STREQUAL "## Unreleased" AND entry STREQUAL "")
            set(entry unreleased)
            set(snapshot TRUE)
        elseif(line MATCHES "^## ")
            message(FATAL_ERROR "${where}: an entry's heading is \"## <version> - <YYYY-MM-DD>\", "
                "or \"## Unreleased\" first, not \"${line}\"")
        elseif(entry STREQUAL "" OR line STREQUAL "")
            continue()
        elseif(line MATCHES "^(- |  )([^ ].*)$")
            # "- " is a Debian changelog's "  * "; Markdown's code spans are plain text there.
            string(REPLACE "- " "* " bullet "${CMAKE_MATCH_1}")
            string(REPLACE "`" "" change "${CMAKE_MATCH_2}")
            string(APPEND debian "  ${bullet}${change}\n")
        else()
            message(FATAL_ERROR "${where}: an entry is a list of changes, \"- <change>\" and \"  <more>\", "
                "not \"${line}\"")
        endif()
    endwhile()
    if(NOT DEFINED release)
        message(FATAL_ERROR "CHANGELOG.md has no entry \"## <version> - <YYYY-MM-DD>\"")
    endif()
    string(APPEND debian "${signature}${stamp}\n")
    vitrine_day(${release_date} time)
    set(version ${release})
    vitrine_commit(commit)
    if(snapshot AND commit MATCHES "^([0-9a-f]+) ([0-9]+)$")
        string(SUBSTRING ${CMAKE_MATCH_1} 0 12 hash)
        set(time ${CMAKE_MATCH_2})
        vitrine_time(${time} "%Y%m%d" day)
        set(version ${release}+git${day}.${hash})
        vitrine_time(${time} "${rfc2822}" stamp)
        set(debian "vitrine-demo (${version}) unstable; urgency=medium\n\n  * Snapshot of commit ${CMAKE_MATCH_1}, \
after ${release}.\n${unreleased}${signature}${stamp}\n\n${debian}")
    elseif(snapshot)
        set(version ${release}+git00000000.unknown)
    endif()
    foreach(name IN ITEMS release release_date version time commit debian snapshot)
        string(TOUPPER ${name} upper)
        set(VITRINE_TREE_${upper} "${${name}}" PARENT_SCOPE)
    endforeach()
endfunction()

vitrine_read_changelog()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(VITRINE_TREE_VERSION MATCHES "unknown$")
        message(FATAL_ERROR "CHANGELOG.md's \"## Unreleased\" makes this a snapshot, named after its commit, which "
            "neither git nor cmake/source-commit.txt (filled in by git archive) gives here")
    endif()
    if(NOT VITRINE_TREE_SNAPSHOT AND EXISTS ${vitrine_tree}/.git)
        execute_process(COMMAND ${VITRINE_GIT} -C ${vitrine_tree} log --no-show-signature -1 --format=%H
                "-S## ${VITRINE_TREE_RELEASE} - ${VITRINE_TREE_RELEASE_DATE}" HEAD -- CHANGELOG.md
            OUTPUT_VARIABLE dated OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT VITRINE_TREE_COMMIT MATCHES "^${dated} ")
            message(FATAL_ERROR "CHANGELOG.md names this tree ${VITRINE_TREE_RELEASE}, but HEAD is not the commit "
                "that dated it (${dated}): what has changed since opens \"## Unreleased\" at its top")
        endif()
    endif()
    if(DEBIAN_CHANGELOG)
        file(WRITE ${DEBIAN_CHANGELOG} "${VITRINE_TREE_DEBIAN}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo
        "${VITRINE_TREE_VERSION} ${VITRINE_TREE_TIME} ${VITRINE_TREE_COMMIT}")
    return()
endif()

# Included: the version the build states, the tree's unless VITRINE_VERSION names one.
set(VITRINE_RELEASE ${VITRINE_TREE_RELEASE})
if("${VITRINE_VERSION}" STREQUAL "")
    set(VITRINE_VERSION ${VITRINE_TREE_VERSION})
    if(VITRINE_VERSION MATCHES "unknown$")
        message(WARNING "CHANGELOG.md lists changes since ${VITRINE_RELEASE}, and neither git nor "
            "cmake/source-commit.txt tells the commit these sources are: the build states ${VITRINE_VERSION}")
    endif()
endif()
string(REPLACE "." "\\." vitrine_release_pattern ${VITRINE_RELEASE})
set(vitrine_day "[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]")
if(VITRINE_VERSION STREQUAL VITRINE_RELEASE)
    set(VITRINE_PACKAGE_VERSION ${VITRINE_RELEASE})
elseif(VITRINE_VERSION MATCHES "^${vitrine_release_pattern}\\+git(${vitrine_day})\\.([0-9a-f]+|unknown)$")
    set(VITRINE_PACKAGE_VERSION ${VITRINE_RELEASE}.${CMAKE_MATCH_1})
else()
    message(FATAL_ERROR "VITRINE_VERSION is ${VITRINE_VERSION}, neither project()'s version "
        "${VITRINE_RELEASE} nor a snapshot after it, ${VITRINE_RELEASE}+git<YYYYMMDD>.<commit>")
endif()
