# The packages that `cpack` makes from the install rules: on Linux two Debian
# packages, split as Debian splits a header library from a program that uses
# it (libvitrine-dev and vitrine-demo), and a relocatable .tar.gz of the whole
# install; on Windows a .zip of it. `cpack --config CPackSourceConfig.cmake`
# (the target package_source) makes the source archive. tools/release builds
# them all with the release flags.
set(CPACK_PACKAGE_NAME vitrine-demo)
set(CPACK_PACKAGE_VENDOR "the vitrine-demo authors")
set(CPACK_PACKAGE_CONTACT "${VITRINE_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR DEB TGZ)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Settings that differ between the generators.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/VitrineCPackOptions.cmake)

# The .tar.gz and the .zip: one folder named as the package, with bin/,
# include/ and share/ in it, to use where it is unpacked.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_PACKAGE_FILE_NAME vitrine-demo-${PROJECT_VERSION}-win64)
elseif(WIN32)
    set(CPACK_PACKAGE_FILE_NAME vitrine-demo-${PROJECT_VERSION}-win32)
else()
    set(CPACK_PACKAGE_FILE_NAME vitrine-demo-${PROJECT_VERSION}-Linux-${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The source archive: vitrine-<version>/ and the tracked files in it, which
# VitrineCPackOptions.cmake gathers when cpack runs.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME vitrine-${PROJECT_VERSION})
set(CPACK_VITRINE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_VITRINE_SOURCE_STAGE ${PROJECT_BINARY_DIR}/source-package)

# The .deb packages, one for each group of install components: a package's
# plain files and its Debian ones. VitrineCPackOptions.cmake says which
# components each generator takes.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_DEBIAN_LIBRARY_GROUP library)
set(CPACK_COMPONENT_DEMO_GROUP demo)
set(CPACK_COMPONENT_DEBIAN_DEMO_GROUP demo)
set(CPACK_VITRINE_DEBIAN_COMPONENTS debian_library)
set(CPACK_VITRINE_DEBIAN_PREFIX ${VITRINE_DEBIAN_PREFIX})
if(WIN32)
    set(CPACK_VITRINE_ARCHIVE_COMPONENTS library windows-documents)
else()
    set(CPACK_VITRINE_ARCHIVE_COMPONENTS library pkgconfig)
endif()
if(VITRINE_BUILD_DEMO)
    list(APPEND CPACK_VITRINE_DEBIAN_COMPONENTS demo debian_demo)
    list(APPEND CPACK_VITRINE_ARCHIVE_COMPONENTS demo)
    if(NOT WIN32)
        list(APPEND CPACK_VITRINE_ARCHIVE_COMPONENTS manual)
    endif()
endif()
set(CPACK_COMPONENTS_ALL ${CPACK_VITRINE_ARCHIVE_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libvitrine-dev)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
    "header-only one-value holder and stream-based converter for C++17
Vitrine<T> holds exactly one value of type T, with stream operators that
forward to those of T. Convert<T> names a type and turns its values into text
and back through in-memory streams, with the streams' default formatting.
.
The headers come with a CMake package (find_package(Vitrine)) and a
pkg-config file (vitrine).")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME vitrine-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEMO_DESCRIPTION
    "console demonstration of the Vitrine and Convert C++ templates
vitrine-demo puts an int, a double and a sample class into Vitrine holders,
and shows each holder's type name and value, turned into text by Convert and
back. It writes the same transcript to standard output on every run.")
include(CPack)
