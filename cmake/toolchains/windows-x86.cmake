# Toolchain file: 32-bit Windows with mingw-w64 (i686), programs run under Wine.
set(VITRINE_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
