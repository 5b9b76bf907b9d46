# Runs the program built from TypeNameWithoutExceptions.cpp twice: as it
# stands, it must write the holder's type name and exit 0; with its allocation
# failing, it must end by std::abort (SIGABRT), having written nothing.
#
# Expects: PROGRAM, and EMULATOR (qemu-user) where it is built for another
# machine: qemu-user ends itself by the signal that ended the program.

execute_process(COMMAND ${EMULATOR} ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status STREQUAL "0" OR NOT output STREQUAL "Vitrine<int>\n")
    message(FATAL_ERROR "with no allocation failing, typeName ended with ${status} and wrote\n"
        "[${output}]\nnot status 0 and [Vitrine<int>]:\n${errors}")
endif()

execute_process(COMMAND ${EMULATOR} ${PROGRAM} failing
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status STREQUAL "Subprocess aborted" OR NOT output STREQUAL "")
    message(FATAL_ERROR "with the demangler out of memory and no exceptions, typeName ended "
        "with ${status}, not by std::abort, and wrote\n[${output}]:\n${errors}")
endif()
message("without exceptions, typeName gives the name, and ends by std::abort where the "
    "demangler runs out of memory")
