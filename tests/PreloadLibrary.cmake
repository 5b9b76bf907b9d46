# preload_library(PRELOAD EMULATOR): the programs this script runs next, through EMULATOR (qemu-user, which hands
# the preload to the program's loader) where given, load PRELOAD first. The loader splits LD_PRELOAD at blanks and
# colons, so it gets the bare name, found through LD_LIBRARY_PATH, which only colons and semicolons split (and
# QEMU_SET_ENV commas): a folder with one of those in its name is refused. Set here, not by cmake -E env, which
# would report a death by a signal as status 1.
function(preload_library preload emulator)
    get_filename_component(preload_name "${preload}" NAME)
    get_filename_component(preload_folder "${preload}" DIRECTORY)
    set(separators ":;")
    if(emulator)
        set(separators ":;,")
    endif()
    if(preload_folder MATCHES "[${separators}]")
        message(FATAL_ERROR "the loader cannot be given a library in ${preload_folder}: "
            "the path holds one of \"${separators}\"; build in a folder without them")
    endif()
    # The preload comes before AddressSanitizer's run-time, which would otherwise refuse to start.
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
    if(emulator)
        set(ENV{QEMU_SET_ENV} "LD_PRELOAD=${preload_name},LD_LIBRARY_PATH=${preload_folder}")
    else()
        set(library_path "${preload_folder}")
        if(NOT "$ENV{LD_LIBRARY_PATH}" STREQUAL "")
            string(APPEND library_path ":$ENV{LD_LIBRARY_PATH}")
        endif()
        set(ENV{LD_PRELOAD} "${preload_name}")
        set(ENV{LD_LIBRARY_PATH} "${library_path}")
    endif()
endfunction()
