# Sets `result` to the files below the current folder that match the patterns.
function(kemu_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Lets the target, and those that link it, include `folder` by its path below `root`. Each target has an
# include root of its own that shows nothing else, so an include against the layering does not compile.
function(kemu_publish_headers target root folder)
    file(RELATIVE_PATH path ${root} ${folder})
    set(link ${PROJECT_BINARY_DIR}/include/${target}/${path})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${link} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include/${target})
endfunction()

function(kemu_use_precompiled_header target name)
    target_precompile_headers(${target} REUSE_FROM kemu_pch_${name})
    target_include_directories(${target} SYSTEM PRIVATE
        $<TARGET_PROPERTY:kemu_pch_${name},INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()

# Writes lint/<name>.cpp, which includes all the files of a layer, and gives it a compile command for
# clang-tidy. It is never built. clang-tidy spends half a minute on the library headers of whatever it
# is given, so file by file it would take hours.
function(kemu_add_lint_unit name pch)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
    list(TRANSFORM arg_SOURCES REPLACE ".+" "#include \"${CMAKE_CURRENT_SOURCE_DIR}/\\0\"\n")
    string(JOIN "" includes ${arg_SOURCES})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/lint/${name}.cpp CONTENT "${includes}")
    add_library(kemu_lint_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/lint/${name}.cpp)
    target_link_libraries(kemu_lint_${name} PRIVATE kemu_${name} ${arg_USES})
    kemu_use_precompiled_header(kemu_lint_${name} ${pch})
endfunction()

# Makes the current folder the static library kemu_<name>.
#   USES     the layers and libraries that its headers and its users may include
#   PRIVATE  libraries that only its sources use
#   MOC      it declares Q_OBJECT classes
#   PCH      its precompiled header: core (the default) or quick
function(kemu_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MOC" "PCH" "USES;PRIVATE")
    if(NOT arg_PCH)
        set(arg_PCH core)
    endif()
    kemu_glob(sources *.h *.cpp)
    list(REMOVE_ITEM sources main.cpp)
    add_library(kemu_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch/core.cpp)
    set_target_properties(kemu_${name} PROPERTIES AUTOMOC ${arg_MOC})
    # AUTOMOC runs again only when a file that it has already read changes, so it would miss a new header
    # and leave its class without a meta-object. A changed list of headers takes away its timestamp.
    file(GLOB_RECURSE headers *.h)
    set(known_headers ${CMAKE_CURRENT_BINARY_DIR}/kemu_${name}_headers.txt)
    set(previous_headers "")
    if(EXISTS ${known_headers})
        file(READ ${known_headers} previous_headers)
    endif()
    if(NOT previous_headers STREQUAL "${headers}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/kemu_${name}_autogen/timestamp)
        file(WRITE ${known_headers} "${headers}")
    endif()
    target_link_libraries(kemu_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    kemu_publish_headers(kemu_${name} ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    kemu_use_precompiled_header(kemu_${name} ${arg_PCH})
    kemu_add_lint_unit(${name} ${arg_PCH} SOURCES ${sources} USES ${arg_PRIVATE})
endfunction()

# Makes the current folder a layer that is also the QML module `URI`, under qrc:/qt/qml.
# Link kemu_<name>plugin to use the module. A QML file that starts with "pragma Singleton" is one.
function(kemu_add_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "USES;PRIVATE;DEPENDENCIES")
    kemu_add_layer(${name} MOC PCH quick USES Qt6::Quick ${arg_USES} PRIVATE ${arg_PRIVATE})

    kemu_glob(qml_files *.qml)
    foreach(file IN LISTS qml_files)
        # Flat in the module, so that its files see each other wherever they lie in the folder.
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes our headers by their bare names.
    kemu_glob(folders *.h)
    list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    target_include_directories(kemu_${name} PRIVATE ${folders})

    # Compiling QML ahead of time shortens the start but triples the build, so only a release does it.
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        set(cachegen NO_CACHEGEN)
    endif()
    qt_add_qml_module(kemu_${name}
        URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        QML_FILES ${qml_files}
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        ${cachegen})
    kemu_use_precompiled_header(kemu_${name}plugin quick)
endfunction()

# Builds files into the app as assets: <BASE>/a/b gets the address <ADDRESS>/a/b.
function(kemu_embed_assets target name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "BASE;ADDRESS" "FILES")
    qt_add_resources(${target} ${name} PREFIX /assets/${arg_ADDRESS} BASE ${arg_BASE} FILES ${arg_FILES})
endfunction()
