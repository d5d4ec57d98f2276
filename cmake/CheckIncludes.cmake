# Fails when a source of a target includes a project header that the target has not asked for.
cmake_minimum_required(VERSION 3.25)
include(${MANIFEST})

foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include \".*\\.h\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
        if(NOT header IN_LIST visible)
            message(SEND_ERROR "${file} includes ${header}, which belongs to no module that ${target} uses.")
        endif()
    endforeach()
endforeach()
