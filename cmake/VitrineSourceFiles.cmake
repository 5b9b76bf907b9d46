# The files of the source archive, as paths relative to the source folder: in
# a git clone the tracked files, in an unpacked source archive every file but
# the .git and build folders that .gitignore keeps out of a clone.

# cpack reads this file under no policy settings; it is written for these.
cmake_policy(VERSION 3.21)

# Sets OUT to the files and EXECUTABLES_OUT to those of them that are programs.
function(vitrine_source_files root out executables_out)
    set(files "")
    set(executables "")
    if(EXISTS ${root}/.git)
        find_program(VITRINE_GIT git REQUIRED)
        execute_process(COMMAND ${VITRINE_GIT} -C ${root} ls-files --stage
            OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX REPLACE "\n$" "" entries "${entries}")
        string(REPLACE "\n" ";" entries "${entries}")
        foreach(entry IN LISTS entries)
            # <mode> <object> <stage>\t<path>
            string(REGEX MATCH "^([0-7]+) [^\t]*\t(.*)$" parts "${entry}")
            if(EXISTS ${root}/${CMAKE_MATCH_2})
                list(APPEND files ${CMAKE_MATCH_2})
                if(CMAKE_MATCH_1 STREQUAL "100755")
                    list(APPEND executables ${CMAKE_MATCH_2})
                endif()
            endif()
        endforeach()
    else()
        file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
        list(FILTER found EXCLUDE REGEX "^(\\.git|build[^/]*|out|found)/|^crash-")
        foreach(file IN LISTS found)
            execute_process(COMMAND test -x ${root}/${file} RESULT_VARIABLE not_executable)
            if(NOT not_executable)
                list(APPEND executables ${file})
            endif()
        endforeach()
        set(files ${found})
    endif()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
    set(${executables_out} ${executables} PARENT_SCOPE)
endfunction()

# Copies the files into STAGE, with the modes that git gives them.
function(vitrine_stage_source_files root stage)
    vitrine_source_files(${root} files executables)
    file(REMOVE_RECURSE ${stage})
    foreach(file IN LISTS files)
        get_filename_component(folder ${stage}/${file} DIRECTORY)
        if(file IN_LIST executables)
            set(mode OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
        else()
            set(mode "")
        endif()
        file(COPY ${root}/${file} DESTINATION ${folder}
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ ${mode})
    endforeach()
endfunction()
