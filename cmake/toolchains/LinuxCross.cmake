# The part the Linux cross toolchain files share: clang for VITRINE_CROSS_TRIPLE
# against Debian's cross sysroot (libstdc++-12-dev-<arch>-cross, with the GNU
# cross binutils), with the programs run under qemu-user (VITRINE_QEMU). clang,
# as Debian's gcc cross compilers cannot be installed beside g++-multilib.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${VITRINE_CROSS_PROCESSOR})

# C as well, for the projects that enable it (GoogleTest's does).
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET ${VITRINE_CROSS_TRIPLE})
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET ${VITRINE_CROSS_TRIPLE})

set(VITRINE_CROSS_SYSROOT /usr/${VITRINE_CROSS_TRIPLE})
list(APPEND CMAKE_FIND_ROOT_PATH ${VITRINE_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user finds the target's loader and libraries below -L.
find_program(VITRINE_QEMU_${VITRINE_CROSS_PROCESSOR} ${VITRINE_QEMU})
if(VITRINE_QEMU_${VITRINE_CROSS_PROCESSOR})
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${VITRINE_QEMU_${VITRINE_CROSS_PROCESSOR}} -L ${VITRINE_CROSS_SYSROOT})
endif()
