# The version the build states, the tree's unless VITRINE_VERSION names one:
# project()'s for a release's tree; for a tree whose CHANGELOG.md opens with
# "## Unreleased", a snapshot after that release, named as tools/release
# names it, <release>+git<YYYYMMDD>.<commit>, after the commit that git gives
# in a clone or cmake/source-commit.txt in a source archive. Sets
# VITRINE_VERSION and VITRINE_PACKAGE_VERSION, the CMake package's, which
# sorts as the packages' name does: a snapshot's is project()'s with the
# snapshot's day as a fourth number, after that release and before the next,
# and never exactly that release.

# vitrine_tree_commit(RESULT): "<hash> <seconds since 1970>" of the commit the
# sources are, or empty where neither git nor a source archive tells it. A
# commit, a checkout or a changed CHANGELOG.md configures the build anew.
function(vitrine_tree_commit result)
    set(commit "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
    find_program(VITRINE_GIT git)
    if(EXISTS ${PROJECT_SOURCE_DIR}/.git AND VITRINE_GIT)
        execute_process(COMMAND ${VITRINE_GIT} -C ${PROJECT_SOURCE_DIR} log --no-show-signature -1
                --format=%H\ %ct HEAD
            OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${VITRINE_GIT} -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        foreach(moved IN ITEMS HEAD logs/HEAD)
            if(git_dir AND EXISTS ${git_dir}/${moved})
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/${moved})
            endif()
        endforeach()
    else()
        file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/source-commit.txt archived REGEX "^[0-9a-f]+ [0-9]+$")
        set(commit "${archived}")
    endif()
    if(NOT commit MATCHES "^[0-9a-f]+ [0-9]+$")
        set(commit "")
    endif()
    set(${result} "${commit}" PARENT_SCOPE)
endfunction()

string(REPLACE "." "\\." vitrine_release_pattern ${PROJECT_VERSION})
set(vitrine_day "[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]")
set(VITRINE_VERSION_GIVEN "${VITRINE_VERSION}")
if(VITRINE_VERSION_GIVEN STREQUAL "")
    set(VITRINE_VERSION ${PROJECT_VERSION})
    file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md unreleased REGEX "^## Unreleased$")
    if(unreleased)
        vitrine_tree_commit(commit)
        if(commit MATCHES "^([0-9a-f]+) ([0-9]+)$")
            # The commit's day in UTC, as string(TIMESTAMP) tells it of SOURCE_DATE_EPOCH.
            set(hash ${CMAKE_MATCH_1})
            set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
            set(ENV{SOURCE_DATE_EPOCH} ${CMAKE_MATCH_2})
            string(TIMESTAMP day "%Y%m%d" UTC)
            set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
            if(saved_epoch STREQUAL "")
                unset(ENV{SOURCE_DATE_EPOCH})
            endif()
            string(SUBSTRING ${hash} 0 12 hash)
            set(VITRINE_VERSION ${PROJECT_VERSION}+git${day}.${hash})
        else()
            set(VITRINE_VERSION ${PROJECT_VERSION}+git00000000.unknown)
            message(WARNING "CHANGELOG.md lists changes since ${PROJECT_VERSION}, and neither git nor "
                "cmake/source-commit.txt tells the commit these sources are: the build states "
                "${VITRINE_VERSION}")
        endif()
    endif()
endif()
if(VITRINE_VERSION STREQUAL PROJECT_VERSION)
    set(VITRINE_PACKAGE_VERSION ${PROJECT_VERSION})
elseif(VITRINE_VERSION MATCHES "^${vitrine_release_pattern}\\+git(${vitrine_day})\\.([0-9a-f]+|unknown)$")
    set(VITRINE_PACKAGE_VERSION ${PROJECT_VERSION}.${CMAKE_MATCH_1})
else()
    message(FATAL_ERROR "VITRINE_VERSION is ${VITRINE_VERSION}, neither project()'s version "
        "${PROJECT_VERSION} nor a snapshot after it, ${PROJECT_VERSION}+git<YYYYMMDD>.<commit>")
endif()
