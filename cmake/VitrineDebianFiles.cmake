# What only the Debian packages hold, in components that a plain install
# leaves out (EXCLUDE_FROM_ALL) and cpack adds to each package: the license as
# copyright and the changelog, in a folder named after the package, the
# gzipped manual page, and the library's files again, without the plain
# install's copy of the license, which Debian's copyright file replaces.

# gzip-compressed copies of files in debian/ of the build folder, made at
# configure time. gzip -n records no time stamp, so the packages come out the
# same each time.
find_program(VITRINE_GZIP gzip)
function(vitrine_compress output)
    get_filename_component(name ${output} NAME_WLE)
    set(plain ${PROJECT_BINARY_DIR}/debian/${name})
    if(VITRINE_GZIP)
        execute_process(COMMAND ${VITRINE_GZIP} -9 -n -c ${plain}
            OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/${output}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        file(ARCHIVE_CREATE OUTPUT ${PROJECT_BINARY_DIR}/debian/${output} PATHS ${plain}
            FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
    endif()
endfunction()

# VitrineChangelog.cmake wrote debian/changelog.
vitrine_compress(changelog.gz)

# A Debian package's documents, in the component debian_COMPONENT.
function(vitrine_install_package_documents package component)
    set(destination ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
    install(FILES LICENSE DESTINATION ${destination} RENAME copyright
        COMPONENT debian_${component} EXCLUDE_FROM_ALL)
    install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${destination}
        COMPONENT debian_${component} EXCLUDE_FROM_ALL)
endfunction()

vitrine_install_library(debian_library EXCLUDE_FROM_ALL)
vitrine_install_package_documents(libvitrine-dev library)
if(VITRINE_BUILD_DEMO)
    vitrine_install_package_documents(vitrine-demo demo)
    configure_file(driver/vitrine-demo.1.in ${PROJECT_BINARY_DIR}/debian/vitrine-demo.1 @ONLY)
    vitrine_compress(vitrine-demo.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/debian/vitrine-demo.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian_demo EXCLUDE_FROM_ALL)
endif()
