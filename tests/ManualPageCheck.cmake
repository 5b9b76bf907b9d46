# Holds the manual page and README.md to the demo: README.md's transcript is the demo's; both state the values its
# transcript shows; the page gives the transcript's length, its example's lines, the message and status for a
# refused write (where FULL_DEVICE, and, where STDBUF, unbuffered), and heads each page built from it (BUILT_MANUALS)
# with a date and RELEASE, the newest changelog entry's version (cmake/VitrineVersion.cmake), or a snapshot's after it.
#
# usage: cmake -DMANUAL= -DREADME= -DTRANSCRIPT= -DRELEASE= -DDEMO= [-DEMULATOR=] [-DBUILT_MANUALS=]
#        [-DFULL_DEVICE=] [-DSTDBUF=] -P <this file>

file(READ "${MANUAL}" manual)
file(READ "${TRANSCRIPT}" transcript)
file(READ "${README}" readme)

# The NAME line as whatis and apropos read it, with the minus sign roff prints.
if(NOT manual MATCHES "\n\\.SH NAME\nvitrine-demo \\\\- [^\n]+\n")
    message(FATAL_ERROR "${MANUAL}: no NAME line \"vitrine-demo \\- ...\"")
endif()
# The page's escapes for a hyphen and "no hyphenation here" undone, font requests and runs of blanks as one blank.
string(REPLACE "\\-" "-" manual "${manual}")
string(REPLACE "\\%" "" manual "${manual}")
string(REGEX REPLACE "\n\\.IR? " " " page_text "${manual}")
string(REGEX REPLACE "[ \n]+" " " page_text "${page_text}")
string(REGEX REPLACE "[ \n]+" " " readme_text "${readme}")

if(NOT readme MATCHES "\n```text transcript\n([^`]*)```" OR NOT CMAKE_MATCH_1 STREQUAL transcript)
    message(FATAL_ERROR "the transcript in ${README} is not the demo's, ${TRANSCRIPT}:\n[${CMAKE_MATCH_1}]")
endif()

# The values the demo holds, as its transcript first shows each; the double, stated with more digits, rounded to
# the six significant ones the transcript shows.
foreach(type IN ITEMS int double Widget)
    if(NOT transcript MATCHES "\n  Vitrine<${type}> and [^\n]*\n[^\n]*\n  type is: [^\n]*\n  value is: ([^\n]*)\n")
        message(FATAL_ERROR "${TRANSCRIPT}: no value shown for a Vitrine<${type}>")
    endif()
    set(${type}_shown "${CMAKE_MATCH_1}")
endforeach()
set(readme_sentence "The program puts an `int` \\(${int_shown}\\), a `double` \\(([0-9.]+)\\) and a `Widget` \\(a \
sample class holding the text \"${Widget_shown}\"\\)")
set(page_sentence "puts an int \\(${int_shown}\\), a double \\(([0-9.]+)\\) and a sample Widget holding \
the text \"${Widget_shown}\"")
if(NOT readme_text MATCHES "${readme_sentence}")
    message(FATAL_ERROR "${README}: no sentence [${readme_sentence}], the values the transcript shows")
endif()
set(stated "${CMAKE_MATCH_1}")
if(NOT page_text MATCHES "${page_sentence}" OR NOT CMAKE_MATCH_1 STREQUAL stated)
    message(FATAL_ERROR "${MANUAL}: no sentence [${page_sentence}] with the double ${stated} of ${README}")
endif()
string(REGEX MATCH "^[1-9][0-9]*\\." stated_whole "${stated}")
string(REGEX MATCH "^[1-9][0-9]*\\." shown_whole "${double_shown}")
string(REPLACE "." "" stated_digits "${stated}0000000")
string(REPLACE "." "" shown_digits "${double_shown}000000")
string(SUBSTRING "${stated_digits}" 0 7 stated_digits)
string(SUBSTRING "${shown_digits}" 0 6 shown_digits)
math(EXPR off "${stated_digits} - 10 * ${shown_digits}")
string(LENGTH "${stated_whole}" stated_whole)
string(LENGTH "${shown_whole}" shown_whole)
if(stated_whole EQUAL 0 OR NOT stated_whole EQUAL shown_whole OR off LESS -5 OR off GREATER 4)
    message(FATAL_ERROR "${README} and ${MANUAL} state the double ${stated}, which six significant digits "
        "show as other than the transcript's ${double_shown}")
endif()

string(REGEX MATCHALL "\n" line_ends "${transcript}")
list(LENGTH line_ends line_count)
if(NOT page_text MATCHES "a fixed transcript of ${line_count} lines, the first and the last of them empty"
   OR NOT transcript MATCHES "^\n.*\n\n$")
    message(FATAL_ERROR "${MANUAL}: no sentence that gives the transcript's ${line_count} lines, "
        "the first and the last of them empty, as ${TRANSCRIPT} has them")
endif()

# The example shows the number of lines it names, the transcript's first.
if(NOT manual MATCHES "\n\\$ vitrine-demo \\| head -n ([0-9]+)\n(.*)\n\\.EE\n")
    message(FATAL_ERROR "${MANUAL}: no example of the transcript's first lines")
endif()
set(shown_lines ${CMAKE_MATCH_1})
set(shown "${CMAKE_MATCH_2}\n")
string(REGEX MATCHALL "\n" shown_ends "${shown}")
list(LENGTH shown_ends shown_count)
string(FIND "${transcript}" "${shown}" shown_at)
if(NOT shown_at EQUAL 0 OR NOT shown_count EQUAL shown_lines)
    message(FATAL_ERROR "${MANUAL}'s example shows\n[${shown}]\nwhere the demo's first lines are other")
endif()

# run_demo(PROMISED COMMAND...): COMMAND, its standard output refusing every write, ends with 1, saying PROMISED.
function(run_demo promised)
    execute_process(COMMAND ${ARGN} OUTPUT_FILE ${FULL_DEVICE} RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status EQUAL 1 OR NOT said STREQUAL "${promised}\n")
        message(FATAL_ERROR "${ARGN} on ${FULL_DEVICE} ended with ${status} and said\n[${said}]\n"
            "where ${MANUAL} gives status 1 and\n[${promised}]")
    endif()
endfunction()
# The message names its reason, a full device's in the page's example; unbuffered, a write refused while the demo
# runs leaves the flush at its end no reason to name.
set(refused "Standard output refused a write;[^\"]*\"([^\"]*): \\\\fIreason\\\\fP\" to standard error[^\"]*such as \
\"([^\"]*)\" for a full device; where that is not known, as for a write refused before the program's last flush, \
the message ends before the colon")
if(FULL_DEVICE AND NOT page_text MATCHES "${refused}")
    message(FATAL_ERROR "${MANUAL}: no message for a refused write, with a full device's reason")
elseif(FULL_DEVICE)
    set(without_reason "${CMAKE_MATCH_1}")
    run_demo("${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}" ${EMULATOR} ${DEMO})
    # The preloaded library that makes it unbuffered comes before AddressSanitizer's.
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
    if(STDBUF)
        run_demo("${without_reason}" ${STDBUF} --output=0 ${DEMO})
    endif()
endif()

# The title line's date (a release's, tools/check-release checks) and version, or a snapshot's after it.
string(REPLACE "." "\\." escaped "${RELEASE}")
set(title "^\\.TH VITRINE-DEMO 1 [0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] \"vitrine-demo ${escaped}\
(\\+git[0-9]+\\.([0-9a-f]+|unknown))?\" \"User Commands\"$")
foreach(page IN LISTS BUILT_MANUALS)
    file(STRINGS "${page}" page_title LIMIT_COUNT 1)
    if(NOT page_title MATCHES "${title}")
        message(FATAL_ERROR "${page} begins\n[${page_title}]\nwhere CHANGELOG.md's newest entry gives ${RELEASE}")
    endif()
endforeach()
message("${MANUAL} describes the demo's ${line_count} lines and its messages as it writes them")
