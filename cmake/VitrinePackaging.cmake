# The .deb and .tar.gz packages that `cpack` makes from the install rules.
set(CPACK_PACKAGE_NAME vitrine-demo)
set(CPACK_PACKAGE_VENDOR "the vitrine-demo authors")
set(CPACK_PACKAGE_CONTACT "${VITRINE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-value holder and stream-based converter for C++17")
set(CPACK_PACKAGE_DESCRIPTION
    "Vitrine<T> holds exactly one value of type T, with stream operators that\n\
forward to those of T. Convert<T> names a type and turns its values into text\n\
and back through in-memory streams. The headers come with a CMake package and\n\
a pkg-config file. The package also holds vitrine-demo, a console program\n\
that shows both templates at work on an int, a double and a sample class.\n\
MIT license.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
