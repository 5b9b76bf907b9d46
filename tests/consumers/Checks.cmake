# Included after each project() of a fixed consumer project (CMAKE_PROJECT_INCLUDE): adds what a user's project has
# of its own, builds its program from checks.cpp, which checks itself, and checks what taking in the holders gave it.
# Expects CONSUMER_WAY, CONSUMER_EXPECTS (what the program writes), VITRINE_EXPECTED_VERSION (a release's or a
# snapshot's, <release>+git<YYYYMMDD>.<commit>), and PARENT_STANDARD and VITRINE_BARE_INCLUDES where they are set.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

# Targets named as the holders' project names its folders; utilities brings a Convert.h of its own.
add_library(utilities INTERFACE)
target_include_directories(utilities INTERFACE ${CMAKE_CURRENT_LIST_DIR}/own)
add_library(widget INTERFACE)
add_library(holders INTERFACE)

# A parent of an older standard (PARENT_STANDARD) keeps it; its targets that link the holders get theirs.
if(PARENT_STANDARD)
    set(CMAKE_CXX_STANDARD ${PARENT_STANDARD})
endif()
set(consumer_CMAKE_BUILD_TYPE_before "${CMAKE_BUILD_TYPE}")
set(consumer_CMAKE_CXX_STANDARD_before "${CMAKE_CXX_STANDARD}")

# expect_vitrine(found|refused ARGUMENT... [SAYING MESSAGE]): find_package(Vitrine ARGUMENT...) finds the package,
# or turns it down with the reason MESSAGE where given. A refusal clears Vitrine_DIR, which is set back.
function(expect_vitrine outcome)
    cmake_parse_arguments(PARSE_ARGV 1 expected "" "SAYING" "")
    find_package(Vitrine ${expected_UNPARSED_ARGUMENTS} CONFIG QUIET)
    string(JOIN " " asked ${expected_UNPARSED_ARGUMENTS})
    if(outcome STREQUAL "refused" AND Vitrine_FOUND)
        message(FATAL_ERROR "find_package(Vitrine ${asked}) accepted version ${Vitrine_VERSION}")
    elseif(outcome STREQUAL "found" AND NOT Vitrine_FOUND)
        message(FATAL_ERROR "find_package(Vitrine ${asked}) turned the package down, for a "
            "build of ${CMAKE_SIZEOF_VOID_P}-byte pointers: ${Vitrine_NOT_FOUND_MESSAGE}")
    elseif(DEFINED expected_SAYING AND NOT "${Vitrine_NOT_FOUND_MESSAGE}" STREQUAL expected_SAYING)
        message(FATAL_ERROR "find_package(Vitrine ${asked}) gave the reason "
            "\"${Vitrine_NOT_FOUND_MESSAGE}\", not \"${expected_SAYING}\"")
    endif()
    set(Vitrine_DIR ${consumer_package_dir} CACHE PATH "The folder of VitrineConfig.cmake" FORCE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/HoldersAlone.cmake)

function(consumer_program_checks program)
    set_property(TARGET ${program} PROPERTY SOURCES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checks.cpp)
    # After the holders, which the snippet linked first: a bare Convert.h of theirs would win over the consumer's.
    target_link_libraries(${program} PRIVATE utilities)
    target_compile_definitions(${program} PRIVATE "CONSUMER_EXPECTS=\"${CONSUMER_EXPECTS}\"")
    if(VITRINE_BARE_INCLUDES)
        target_compile_definitions(${program} PRIVATE BARE_INCLUDES_EXPECTED)
    endif()
    # Warnings that the holders' copied-not-moved design could set off in their headers, however included.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${program} PRIVATE -Werror -Wdeprecated)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${program} PRIVATE -Werror -Wdeprecated-copy-dtor)
    endif()
    add_test(NAME consumer_runs COMMAND ${program})
endfunction()

function(consumer_checks)
    # The snippet's program: app, or consumer, which takes in an exported parent's package; that parent has none.
    foreach(program IN ITEMS app consumer)
        if(TARGET ${program})
            consumer_program_checks(${program})
            break()
        endif()
    endforeach()

    # pkg-config gives the version as it is; the CMake package gives a snapshot's as <release>.<YYYYMMDD>.
    if(CONSUMER_WAY STREQUAL "pkg-config" AND NOT vitrine_VERSION STREQUAL VITRINE_EXPECTED_VERSION)
        message(FATAL_ERROR "pkg-config gives the version ${vitrine_VERSION}, not ${VITRINE_EXPECTED_VERSION}")
    endif()
    if(CONSUMER_WAY STREQUAL "find_package")
        string(REGEX REPLACE "\\+git([0-9]+)\\..*" ".\\1" VITRINE_EXPECTED_VERSION "${VITRINE_EXPECTED_VERSION}")
        string(REGEX MATCH "^(([0-9]+)\\.([0-9]+))\\.([0-9]+)(\\.[0-9]+)?$" matched "${VITRINE_EXPECTED_VERSION}")
        set(release ${CMAKE_MATCH_1}.${CMAKE_MATCH_4})
        set(major ${CMAKE_MATCH_2})
        set(minor ${CMAKE_MATCH_1})
        math(EXPR older "${major} - 1")
        math(EXPR newer "${major} + 1")
        math(EXPR next_minor "${CMAKE_MATCH_3} + 1")
        math(EXPR next_patch "${CMAKE_MATCH_4} + 1")
        set(snapshot_day ${CMAKE_MATCH_5})
        set(consumer_package_dir ${Vitrine_DIR})
        # Another major version is another package: an older or a newer one is turned down.
        expect_vitrine(refused ${older}.9)
        expect_vitrine(refused ${newer})
        # Asked for its minor version or release, it is found, not for the next minor or patch release; a
        # snapshot is after its release but not exactly it.
        expect_vitrine(refused ${major}.${next_minor})
        expect_vitrine(found ${minor})
        expect_vitrine(refused ${minor}.${next_patch})
        if(snapshot_day)
            expect_vitrine(found ${release})
            expect_vitrine(refused ${release} EXACT)
        endif()
        # The one component has two names, its target's and its install component's. Another, asked for as
        # required, is turned down with a message that names them; asked for as optional, it is no matter.
        expect_vitrine(found ${major} COMPONENTS holders)
        expect_vitrine(found ${major} COMPONENTS library holders)
        expect_vitrine(found ${major} COMPONENTS holders OPTIONAL_COMPONENTS serialization)
        string(CONCAT no_serialization "Vitrine has no component \"serialization\"; its components "
            "are holders (the target Vitrine::holders) and library (the install component that holds it)")
        expect_vitrine(refused ${major} COMPONENTS serialization SAYING "${no_serialization}")
        expect_vitrine(refused ${major} COMPONENTS holders serialization SAYING "${no_serialization}")
        # Required, it stops configuring with that reason.
        string(REGEX REPLACE "([][()|.*+?^$\\])" "\\\\\\1" no_serialization "${no_serialization}")
        add_test(NAME refuses_a_component COMMAND ${CMAKE_COMMAND} -DSTATUS=1 "-DMESSAGE=${no_serialization}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../ExpectRefusal.cmake -- ${CMAKE_COMMAND}
            -S ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/refusal -B ${CMAKE_BINARY_DIR}/refusal
            -DVitrine_DIR=${consumer_package_dir})
        # Headers alone serve a build of any pointer size, as a package that a multiarch system's share must.
        foreach(CMAKE_SIZEOF_VOID_P IN ITEMS 4 8)
            expect_vitrine(found ${major})
        endforeach()
        find_package(Vitrine ${VITRINE_EXPECTED_VERSION} EXACT CONFIG REQUIRED)
    endif()

    # A subproject, the holders' project adds its one target, no test and, unless asked to, nothing to install,
    # and leaves this project's settings alone.
    if(TARGET vitrine_holders)
        expect_holders_alone(${Vitrine_SOURCE_DIR})
        foreach(setting IN ITEMS CMAKE_BUILD_TYPE CMAKE_CXX_STANDARD)
            if(NOT "${${setting}}" STREQUAL "${consumer_${setting}_before}")
                message(FATAL_ERROR "the subproject changed ${setting} to '${${setting}}'")
            endif()
        endforeach()
    endif()
endfunction()
# Here, not in the function: the switch is a variable of the directory's.
enable_testing()
cmake_language(DEFER CALL consumer_checks)
