# Installs a build into a folder of its own and holds what was installed against the program folder: everything that
# the build puts beside the programs has to be installed too, or the package lacks it.
#
#   cmake -DBUILD=folder -DPROGRAM_FOLDER=folder -DINSTALLED=path -P cmake/PackageContents.cmake
#
# INSTALLED is where the program folder goes, below the root of the installation.

set(root ${BUILD}/package-contents)
file(REMOVE_RECURSE ${root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${root} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The build could not be installed.")
endif()

file(GLOB_RECURSE built LIST_DIRECTORIES false RELATIVE ${PROGRAM_FOLDER} ${PROGRAM_FOLDER}/*)
set(missing)
foreach(file IN LISTS built)
    # A link may point to where the installation is not yet.
    if(NOT EXISTS ${root}/${INSTALLED}/${file} AND NOT IS_SYMLINK ${root}/${INSTALLED}/${file})
        list(APPEND missing ${file})
    endif()
endforeach()
file(REMOVE_RECURSE ${root})
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "These files of the program folder are not installed:\n  ${missing}\n"
                        "Give them a rule in cmake/Packaging.cmake.")
endif()
