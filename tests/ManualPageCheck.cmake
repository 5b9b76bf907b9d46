# Holds the manual page and README.md to the demo they describe: README.md's
# transcript is the demo's; the values the demo holds, as its transcript
# shows them, are those both texts state; the page gives the transcript's
# length and its empty first and last lines, the example's lines, and the
# messages and status the demo ends with when standard output refuses its
# writes, where FULL_DEVICE is given (and, where STDBUF is, refuses them while
# the demo runs, unbuffered), and when an allocation fails, where PRELOAD is.
# Each page that configuring made from the template is headed with the newest
# changelog entry's version and a date.
#
# Expects: MANUAL (the page's template), README (README.md), TRANSCRIPT (the
# expected transcript, which the transcript test holds the demo to),
# CHANGELOG (CHANGELOG.md), DEMO, EMULATOR (qemu-user, where the demo is built
# for another machine), BUILT_MANUALS (the pages made from the template; none
# where the build makes none) and, where this platform has them, FULL_DEVICE: a
# device that refuses every write, STDBUF: coreutils' stdbuf, which runs the
# demo with its standard output unbuffered, and PRELOAD: the failing
# allocator's library for LD_PRELOAD.

file(READ "${MANUAL}" manual)
file(READ "${TRANSCRIPT}" transcript)

# The NAME line as whatis and apropos read it, with the minus sign roff prints.
if(NOT manual MATCHES "\n\\.SH NAME\nvitrine-demo \\\\- [^\n]+\n")
    message(FATAL_ERROR "${MANUAL}: no NAME line \"vitrine-demo \\- ...\"")
endif()
# The page's escapes for a hyphen and for "no hyphenation here".
string(REPLACE "\\-" "-" manual "${manual}")
string(REPLACE "\\%" "" manual "${manual}")

# README.md's transcript is the demo's.
file(READ "${README}" readme)
set(fence "\n```text transcript\n")
string(FIND "${readme}" "${fence}" transcript_at)
if(transcript_at EQUAL -1)
    message(FATAL_ERROR "${README}: no ```text transcript block")
endif()
string(LENGTH "${fence}" fence_length)
math(EXPR transcript_at "${transcript_at} + ${fence_length}")
string(SUBSTRING "${readme}" ${transcript_at} -1 readme_transcript)
string(FIND "${readme_transcript}" "\n```" transcript_end)
math(EXPR transcript_end "${transcript_end} + 1")
string(SUBSTRING "${readme_transcript}" 0 ${transcript_end} readme_transcript)
if(NOT readme_transcript STREQUAL transcript)
    message(FATAL_ERROR "the transcript in ${README} is not the demo's, ${TRANSCRIPT}:\n"
        "[${readme_transcript}]")
endif()

# The values the demo puts into its holders, as its transcript shows them, in
# the sentence that states them in each text, read with every run of blanks
# and line ends as one blank, and the page's font requests as blanks. The
# double is stated with more digits than the six significant ones the
# transcript shows: it must be one that shows as the transcript's.
# shown_value(VARIABLE TYPE): the value the transcript shows first for the holder of TYPE.
function(shown_value variable type)
    set(section "\n  Vitrine<${type}> and [^\n]*\n[^\n]*\n  type is: [^\n]*\n  value is: ([^\n]*)\n")
    if(NOT transcript MATCHES "${section}")
        message(FATAL_ERROR "${TRANSCRIPT}: no value shown for a Vitrine<${type}>")
    endif()
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
shown_value(int_value int)
shown_value(double_shown double)
shown_value(widget_text Widget)
# significant_digits(VARIABLE NUMBER COUNT): the count of NUMBER's whole
# digits, then its first COUNT significant digits as one whole number, for a
# number of 1 or more written as digits and a decimal point.
function(significant_digits variable number count)
    if(NOT number MATCHES "^([1-9][0-9]*)(\\.([0-9]+))?$")
        message(FATAL_ERROR "${number}: this check reads a number of 1 or more, without an exponent")
    endif()
    string(LENGTH "${CMAKE_MATCH_1}" whole)
    string(SUBSTRING "${CMAKE_MATCH_1}${CMAKE_MATCH_3}0000000" 0 ${count} digits)
    set(${variable} ${whole} ${digits} PARENT_SCOPE)
endfunction()
# expect_sentence(FILE TEXT BEFORE AFTER): TEXT, FILE's, holds BEFORE, a
# double that the demo's six significant digits show as the transcript does,
# and AFTER; the double is stated_double.
function(expect_sentence file text before after)
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    string(FIND "${text}" "${before}" found)
    set(rest "")
    if(found GREATER -1)
        string(LENGTH "${before}" length)
        math(EXPR found "${found} + ${length}")
        string(SUBSTRING "${text}" ${found} -1 rest)
    endif()
    string(LENGTH "${after}" length)
    if(NOT rest MATCHES "^([0-9.]+)(.*)$")
        message(FATAL_ERROR "${file}: no sentence [${before}<a double>${after}], "
            "the values the transcript shows")
    endif()
    set(stated "${CMAKE_MATCH_1}")
    string(SUBSTRING "${CMAKE_MATCH_2}" 0 ${length} stated_after)
    if(NOT stated_after STREQUAL after)
        message(FATAL_ERROR "${file}: no sentence [${before}${stated}${after}], "
            "the values the transcript shows")
    endif()
    significant_digits(shown "${double_shown}" 6)
    significant_digits(given "${stated}" 7)
    list(GET shown 1 shown_digits)
    list(GET given 1 given_digits)
    math(EXPR off "${given_digits} - 10 * ${shown_digits}")
    list(GET shown 0 shown_whole)
    list(GET given 0 given_whole)
    if(NOT shown_whole EQUAL given_whole OR off LESS -5 OR off GREATER 4)
        message(FATAL_ERROR "${file} states the double ${stated}, which six significant digits show "
            "as other than the transcript's ${double_shown}")
    endif()
    set(stated_double "${stated}" PARENT_SCOPE)
endfunction()
expect_sentence(${README} "${readme}" "The program puts an `int` (${int_value}), a `double` ("
    ") and a `Widget` (a sample class holding the text \"${widget_text}\")")
set(readme_double "${stated_double}")
string(REGEX REPLACE "\n\\.IR? " " " page_text "${manual}")
expect_sentence(${MANUAL} "${page_text}" "puts an int (${int_value}), a double ("
    ") and a sample Widget holding the text \"${widget_text}\"")
if(NOT stated_double STREQUAL readme_double)
    message(FATAL_ERROR "${MANUAL} states the double ${stated_double}, ${README} ${readme_double}")
endif()

string(REGEX MATCHALL "\n" line_ends "${transcript}")
list(LENGTH line_ends line_count)
if(NOT manual MATCHES "a fixed transcript of ([0-9]+) lines, the first and the last of them\nempty")
    message(FATAL_ERROR "${MANUAL}: no sentence that gives the transcript's length")
endif()
if(NOT CMAKE_MATCH_1 EQUAL line_count)
    message(FATAL_ERROR "${MANUAL} says ${CMAKE_MATCH_1} lines; the transcript has ${line_count}")
endif()
if(NOT transcript MATCHES "^\n" OR NOT transcript MATCHES "\n\n$")
    message(FATAL_ERROR "the transcript's first or last line is not empty, as ${MANUAL} says")
endif()

if(NOT manual MATCHES "\n\\$ vitrine-demo \\| head -n ([0-9]+)\n(.*)\n\\.EE\n")
    message(FATAL_ERROR "${MANUAL}: no example of the transcript's first lines")
endif()
set(shown_lines ${CMAKE_MATCH_1})
set(shown "${CMAKE_MATCH_2}\n")
set(head "")
set(rest "${transcript}")
foreach(line RANGE 1 ${shown_lines})
    string(REGEX MATCH "^[^\n]*\n" line_text "${rest}")
    string(APPEND head "${line_text}")
    string(LENGTH "${line_text}" taken)
    string(SUBSTRING "${rest}" ${taken} -1 rest)
endforeach()
if(NOT shown STREQUAL head)
    message(FATAL_ERROR "${MANUAL}'s example shows\n[${shown}]\nwhere the demo's first lines are\n[${head}]")
endif()

if(FULL_DEVICE)
    # The message names its reason, and the page gives a full device's as its example.
    if(NOT manual MATCHES "Standard output refused a write;[^\"]*\"([^\"]*)\\\\fIreason\\\\fP\" to standard[ \n]error[^\"]*such as\n\"([^\"]*)\" for a full device")
        message(FATAL_ERROR "${MANUAL}: no message for a refused write, with a full device's reason")
    endif()
    set(promised "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    string(REGEX REPLACE ": $" "" without_reason "${CMAKE_MATCH_1}")
    execute_process(COMMAND ${EMULATOR} ${DEMO} OUTPUT_FILE ${FULL_DEVICE}
        RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status EQUAL 1 OR NOT said STREQUAL "${promised}\n")
        message(FATAL_ERROR "on ${FULL_DEVICE} the demo ended with ${status} and said\n[${said}]\n"
            "where ${MANUAL} gives status 1 and\n[${promised}]")
    endif()
    # Unbuffered, standard output refuses the first write while the demo runs,
    # and the flush at its end no longer knows why.
    if(STDBUF)
        if(NOT manual MATCHES "where that is not known, as[ \n]for a write refused before the program's last flush, the message ends before[ \n]the colon")
            message(FATAL_ERROR "${MANUAL}: no message for a refused write whose reason is not known")
        endif()
        # The preloaded library that makes it unbuffered comes before AddressSanitizer's.
        set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
        execute_process(COMMAND ${STDBUF} --output=0 ${DEMO} OUTPUT_FILE ${FULL_DEVICE}
            RESULT_VARIABLE status ERROR_VARIABLE said)
        if(NOT status EQUAL 1 OR NOT said STREQUAL "${without_reason}\n")
            message(FATAL_ERROR "on ${FULL_DEVICE}, unbuffered, the demo ended with ${status} and "
                "said\n[${said}]\nwhere ${MANUAL} gives status 1 and\n[${without_reason}]")
        endif()
    endif()
endif()
if(PRELOAD)
    if(NOT manual MATCHES "an allocation failed;[^\"]*\"([^\"]*)\" to standard error")
        message(FATAL_ERROR "${MANUAL}: no message for a failed allocation")
    endif()
    set(promised "${CMAKE_MATCH_1}")
    include(${CMAKE_CURRENT_LIST_DIR}/PreloadLibrary.cmake)
    preload_library("${PRELOAD}" "${EMULATOR}")
    set(ENV{VITRINE_FAILING_ALLOCATION} 1)
    execute_process(COMMAND ${EMULATOR} ${DEMO} OUTPUT_QUIET RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status EQUAL 1 OR NOT said STREQUAL "${promised}\n")
        message(FATAL_ERROR "with its first allocation failing the demo ended with ${status} and "
            "said\n[${said}]\nwhere ${MANUAL} gives status 1 and\n[${promised}]")
    endif()
endif()

# The page's title line: its footer shows a date (the release's in a release,
# which tools/check-release checks) and the version, or a snapshot's after it.
file(STRINGS "${CHANGELOG}" newest REGEX "^## [^ ]+ - [0-9]+-[0-9]+-[0-9]+$" LIMIT_COUNT 1)
string(REGEX REPLACE "^## ([^ ]+) - .*$" "\\1" version "${newest}")
string(REPLACE "." "\\." escaped "${version}")
set(title "^\\.TH VITRINE-DEMO 1 [0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] \"vitrine-demo ${escaped}(\\+git[0-9]+\\.([0-9a-f]+|unknown))?\" \"User Commands\"$")
foreach(page IN LISTS BUILT_MANUALS)
    file(STRINGS "${page}" page_title LIMIT_COUNT 1)
    if(NOT page_title MATCHES "${title}")
        message(FATAL_ERROR "${page} begins\n[${page_title}]\n"
            "where CHANGELOG.md's newest entry gives the version ${version}")
    endif()
endforeach()

message("${MANUAL} describes the demo's ${line_count} lines and its messages as it writes them")
