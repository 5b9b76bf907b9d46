# Toolchain file: 64-bit Windows with mingw-w64 (x86_64), programs run under Wine.
set(VITRINE_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
