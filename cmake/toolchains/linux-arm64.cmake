# Toolchain file: 64-bit ARM Linux (aarch64), programs run under qemu-aarch64.
set(VITRINE_CROSS_PROCESSOR aarch64)
set(VITRINE_CROSS_TRIPLE aarch64-linux-gnu)
set(VITRINE_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
