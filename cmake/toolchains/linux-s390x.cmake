# Toolchain file: big-endian 64-bit IBM Z Linux (s390x), programs run under qemu-s390x.
set(VITRINE_CROSS_PROCESSOR s390x)
set(VITRINE_CROSS_TRIPLE s390x-linux-gnu)
set(VITRINE_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
