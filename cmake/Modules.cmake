# A folder is a module: a static library of the sources in it and below it, less the folders that
# have a CMakeLists.txt of their own. Its windows, in folders named ui/, are a second module.
#
#   harbane_module(NAME [FOLDER dir] USES ...)      logic; may not link Qt Widgets
#   harbane_ui_module(NAME [FOLDER dir] USES ...)   the ui/ folders
#   harbane_program(NAME [OUTPUT dir] USES ...)     main.cpp; goes to the program folder
#   harbane_shared_library(NAME EXPORTS map USES ...)  the sources of its folder; goes to the program folder as
#                                                   libNAME.so, and shows only the symbols that the map names
#
# A source may include only headers of its own module and of those that it USES, directly or not.

# Sets `result` to the sources that belong to `folder`; `kind` is LOGIC, UI or ALL.
function(_harbane_collect result folder kind)
    get_filename_component(folder ${folder} ABSOLUTE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(foreign ${list} DIRECTORY)
        list(FILTER files EXCLUDE REGEX "^${foreign}/")
    endforeach()
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    if(kind STREQUAL "LOGIC")
        list(FILTER files EXCLUDE REGEX "/ui/")
    elseif(kind STREQUAL "UI")
        list(FILTER files INCLUDE REGEX "/ui/")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Gives `target` its sources and dependencies, and holds its includes against them at every link.
function(_harbane_assemble target files)
    set(visible ${files})
    list(FILTER visible INCLUDE REGEX "\\.h$")
    set(widgets FALSE)
    foreach(used IN LISTS ARGN)
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${target} uses ${used}, which is not declared before it.")
        endif()
        get_property(headers TARGET ${used} PROPERTY HARBANE_VISIBLE_HEADERS)
        list(APPEND visible ${headers})
        get_property(usedWidgets TARGET ${used} PROPERTY HARBANE_WIDGETS)
        if(usedWidgets OR used MATCHES "^Qt6::(.*Widgets|PrintSupport)$")
            set(widgets TRUE)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES
        HARBANE_VISIBLE_HEADERS "${visible}" HARBANE_WIDGETS ${widgets} AUTOMOC ON)

    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes.cmake)
    file(CONFIGURE OUTPUT ${manifest} CONTENT "set(target ${target})\nset(files ${files})\nset(visible ${visible})\n")
    # CMake does not run moc again for a new header, but it does when a file that the folder includes has changed.
    include(${manifest})
    add_custom_command(TARGET ${target} PRE_LINK
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P cmake/CheckIncludes.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

    list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/)
    target_sources(${target} PRIVATE ${files})
    target_link_libraries(${target} PUBLIC Qt6::Gui ${ARGN} PRIVATE strict_flags)
endfunction()

# Declares a precompiled header that many targets share.
function(harbane_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE strict_flags ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})

    # Clang writes the checkout's path into the header. So that checkouts can still share what ccache keeps, the header
    # itself is not cached, and ccache goes by this summary of it instead.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
        CONTENT "${arg_HEADERS} ${Qt6_VERSION}")
endfunction()

set(HARBANE_LOGIC_HEADERS
    <QtCore> <QtGui> <algorithm> <array> <cmath> <functional> <memory> <optional> <ranges> <span> <variant>)
set(HARBANE_WIDGET_HEADERS ${HARBANE_LOGIC_HEADERS} <QtWidgets>)
harbane_precompiled_header(pch_logic HEADERS ${HARBANE_LOGIC_HEADERS} USES Qt6::Gui)
harbane_precompiled_header(pch_widgets HEADERS ${HARBANE_WIDGET_HEADERS} USES Qt6::Widgets)

# Picks `family`_logic or `family`_widgets, whichever `target` may see.
function(_harbane_precompile target family)
    get_property(widgets TARGET ${target} PROPERTY HARBANE_WIDGETS)
    if(widgets)
        target_precompile_headers(${target} REUSE_FROM ${family}_widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM ${family}_logic)
    endif()
endfunction()

function(_harbane_library name kind)
    cmake_parse_arguments(arg "" "FOLDER" "USES" ${ARGN})
    _harbane_collect(files ./${arg_FOLDER} ${kind})
    if(kind STREQUAL "UI")
        list(APPEND arg_USES Qt6::Widgets)
    endif()
    add_library(${name} STATIC)
    _harbane_assemble(${name} "${files}" ${arg_USES})
    _harbane_precompile(${name} pch)
endfunction()

function(harbane_module name)
    _harbane_library(${name} LOGIC ${ARGN})
    get_property(widgets TARGET ${name} PROPERTY HARBANE_WIDGETS)
    if(widgets)
        message(FATAL_ERROR "${name} is logic and may not link Qt Widgets.")
    endif()
endfunction()

function(harbane_ui_module name)
    _harbane_library(${name} UI ${ARGN})
endfunction()

function(harbane_program name)
    cmake_parse_arguments(arg "" "OUTPUT" "USES" ${ARGN})
    if(NOT arg_OUTPUT)
        set(arg_OUTPUT ${HARBANE_PROGRAM_FOLDER})
    endif()
    file(RELATIVE_PATH main ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    add_executable(${name})
    _harbane_assemble(${name} ${main} ${arg_USES})
    _harbane_precompile(${name} pch)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${arg_OUTPUT})
    add_dependencies(${name} program_files)
endfunction()

function(harbane_shared_library name)
    cmake_parse_arguments(arg "" "EXPORTS" "USES" ${ARGN})
    _harbane_collect(files . ALL)
    add_library(${name} SHARED)
    _harbane_assemble(${name} "${files}" ${arg_USES})
    _harbane_precompile(${name} pch)
    set(map ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPORTS})
    target_link_options(${name} PRIVATE -Wl,--version-script=${map})
    # The sanitizers' runtime comes with the program that loads the library.
    if(NOT HARBANE_SANITIZE AND NOT HARBANE_SANITIZE_THREADS AND NOT HARBANE_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${HARBANE_PROGRAM_FOLDER} LINK_DEPENDS ${map})
    add_dependencies(${name} program_files)
endfunction()

# Adds every folder below this one that has a CMakeLists.txt, but for those named.
function(harbane_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        if(folder AND NOT folder IN_LIST ARGN)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Makes `target` stand for everything that is declared in `folder` and below it, less the tests and the benchmarks.
function(harbane_build_with target folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    list(REMOVE_ITEM targets ${target})
    if(targets)
        add_dependencies(${target} ${targets})
    endif()
    get_directory_property(folders DIRECTORY ${folder} SUBDIRECTORIES)
    list(REMOVE_ITEM folders ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench)
    foreach(below IN LISTS folders)
        harbane_build_with(${target} ${below})
    endforeach()
endfunction()
