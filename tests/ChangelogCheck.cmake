# Reads changelogs through cmake/VitrineChangelog.cmake, as configuring does:
# a well-formed one must give the Debian changelog and the release date below,
# and each faulty one must stop configuring with its own message.
#
# usage: cmake -DSOURCE_DIR=<the sources> -DWORK_DIR=<scratch folder> -P ChangelogCheck.cmake
cmake_minimum_required(VERSION 3.21)

# read_changelog(TEXT VERSION RESULT OUTPUT): reads TEXT as CHANGELOG.md, with
# project() stating VERSION.
function(read_changelog text version result_out output_out)
    set(case ${WORK_DIR}/case)
    file(REMOVE_RECURSE ${case})
    file(WRITE ${case}/CHANGELOG.md "${text}")
    file(WRITE ${case}/read.cmake "cmake_minimum_required(VERSION 3.21)
include(\"${SOURCE_DIR}/cmake/VitrineChangelog.cmake\")
message(\"date \${VITRINE_RELEASE_DATE} epoch \${VITRINE_RELEASE_EPOCH}\")\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DPROJECT_SOURCE_DIR=${case}
        -DPROJECT_BINARY_DIR=${case} -DPROJECT_VERSION=${version}
        "-DVITRINE_PACKAGE_CONTACT=A Maintainer <a@example.org>" -P ${case}/read.cmake
        RESULT_VARIABLE result ERROR_VARIABLE output)
    set(${result_out} ${result} PARENT_SCOPE)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    set(${output_out} "${output}" PARENT_SCOPE)
endfunction()

set(preamble "# Changelog\n\nSome text that is no entry.\n\n")

# Two entries, one of them on a leap day, after the changes not yet released,
# which are left out; code spans lose their backticks.
read_changelog("${preamble}## Unreleased

- Changes `Convert<T>::something`, not in any release yet.

## 1.1.0 - 2027-01-09

- Adds `Convert<T>::something`, which spans
  two lines.

- Mends another thing.

## 1.0.0 - 2024-02-29

- First release.
" 1.1.0 result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "a well-formed changelog was refused: ${output}")
endif()
file(READ ${WORK_DIR}/case/debian/changelog debian)
set(expected "vitrine-demo (1.1.0) unstable; urgency=medium

  * Adds Convert<T>::something, which spans
    two lines.
  * Mends another thing.

 -- A Maintainer <a@example.org>  Sat, 09 Jan 2027 00:00:00 +0000

vitrine-demo (1.0.0) unstable; urgency=medium

  * First release.

 -- A Maintainer <a@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
")
if(NOT debian STREQUAL expected)
    message(FATAL_ERROR "the Debian changelog is\n${debian}\nnot\n${expected}")
endif()
if(NOT output MATCHES "date 2027-01-09 epoch 1799452800")
    message(FATAL_ERROR "the release's date is not 2027-01-09, 1799452800 s: ${output}")
endif()

# Faulty changelogs, each as: version|text|what the message must say.
set(entry "## 1.0.0 - 2026-12-22\n\n- A change.\n")
set(faults
    "1.1.0|${entry}|newest entry is \"1.0.0\", but project\\(\\) states the version \"1.1.0\""
    "|${entry}|project\\(\\) states no version"
    "1.0.0|${preamble}|has no entry"
    "1.0.0|## 1.0.0 (2026-12-22)\n|CHANGELOG.md:1: an entry's heading is"
    "1.0.0|${entry}\n## 1.1.0 - 2026-12-01\n\n- Later.\n|CHANGELOG.md:5: 1.1.0 comes after 1.0.0"
    "1.0.0|${entry}Not a change.\n|CHANGELOG.md:4: an entry holds a list of changes"
    "1.0.0|${entry}\n## Unreleased\n|CHANGELOG.md:5: an entry's heading is .* or \"## Unreleased\" before every entry"
    "1.0.0|## Unreleased\n\nNot a change.\n\n${entry}|CHANGELOG.md:3: an entry holds a list of changes"
    "1.0.0|## Unreleased\n\n- A change.\n|has no entry"
    "1.0.0|${entry}  A continuation far too long for the Debian changelog, which keeps its lines to 80.\n|CHANGELOG.md:4: a change's line is at most 78")
foreach(fault IN LISTS faults)
    string(REPLACE "|" ";" parts "${fault}")
    list(GET parts 0 version)
    list(GET parts 1 text)
    list(GET parts 2 message)
    read_changelog("${text}" "${version}" result output)
    if(result EQUAL 0 OR NOT output MATCHES "${message}")
        message(FATAL_ERROR "project() at \"${version}\" and the changelog\n${text}\n"
            "should stop with \"${message}\", but gave (${result}): ${output}")
    endif()
endforeach()
message(STATUS "every changelog is read as it should be")
