# Read by cpack for each generator it runs.

if(CPACK_GENERATOR STREQUAL "DEB")
    # Each Debian package's description begins with its own synopsis; CPack
    # would otherwise put the project's summary in front of both.
    unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
