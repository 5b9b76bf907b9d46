# Toolchain file: 32-bit ARM Linux, hard float (where char is unsigned),
# programs run under qemu-arm.
set(VITRINE_CROSS_PROCESSOR armv7)
set(VITRINE_CROSS_TRIPLE arm-linux-gnueabihf)
set(VITRINE_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
