# The part the Windows toolchain files share: cross-building with mingw-w64
# for VITRINE_MINGW_PROCESSOR, with the programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${VITRINE_MINGW_PROCESSOR})
set(VITRINE_MINGW_TRIPLE ${VITRINE_MINGW_PROCESSOR}-w64-mingw32)

# The POSIX thread model, which gives std::mutex and std::thread.
set(CMAKE_C_COMPILER ${VITRINE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VITRINE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VITRINE_MINGW_TRIPLE}-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VITRINE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static, so the programs need no mingw-w64 DLLs (libstdc++, winpthread) beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs run under Wine, with Wine's own diagnostics kept out of what they write.
find_program(VITRINE_WINE wine)
if(VITRINE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all ${VITRINE_WINE})
endif()
