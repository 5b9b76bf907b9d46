# Read by cpack for each generator it runs.

# The .tar.gz is the plain install; the Debian packages swap the license, the
# pkg-config file and the manual page for their own forms of them.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL ${CPACK_VITRINE_DEBIAN_COMPONENTS})
    # Each Debian package's description begins with its own synopsis; CPack
    # would otherwise put the project's summary in front of both.
    unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
    set(CPACK_PACKAGING_INSTALL_PREFIX ${CPACK_VITRINE_DEBIAN_PREFIX})
endif()

# The source package: the files that vitrine_source_files names, staged, and
# nothing else of the source folder (its build folders least of all).
if(CPACK_INSTALLED_DIRECTORIES)
    include(${CPACK_VITRINE_SOURCE_DIR}/cmake/VitrineSourceFiles.cmake)
    vitrine_stage_source_files(${CPACK_VITRINE_SOURCE_DIR} ${CPACK_VITRINE_SOURCE_STAGE})
    set(CPACK_INSTALLED_DIRECTORIES "${CPACK_VITRINE_SOURCE_STAGE};/")
    set(CPACK_IGNORE_FILES "")
endif()
