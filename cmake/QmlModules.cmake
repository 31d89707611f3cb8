set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")
set(HALVENA_DENSITY_FOLDERS very-low-res low-res normal-res high-res very-high-res)
set(HALVENA_THEME "${PROJECT_SOURCE_DIR}/src/mobileframework/theme/Theme.qml")
find_file(HALVENA_ICON_FONT MaterialIcons-Regular.ttf REQUIRED
    PATHS /usr/share/fonts/truetype/material-design-icons-iconfont)

# halvena_add_qml_module(NAME URI uri [DEPENDENCIES uri...] [PUBLIC library...] [PRIVATE library...])
# A layer with screens, as the static library halvena::NAME and the QML module URI. It is made of every folder
# below this one that has a CMakeLists.txt, and of this one: each calls halvena_add_feature().
function(halvena_add_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "DEPENDENCIES;PUBLIC;PRIVATE")
    set(module_directory "${CMAKE_CURRENT_SOURCE_DIR}")
    file(GLOB_RECURSE features CONFIGURE_DEPENDS RELATIVE "${module_directory}" CMakeLists.txt)
    list(REMOVE_ITEM features CMakeLists.txt)
    foreach(feature IN LISTS features)
        cmake_path(GET feature PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
    foreach(kind SOURCES QML PICTURES LIBRARIES)
        get_directory_property(${kind} HALVENA_${kind})
    endforeach()

    # AUTOMOC notices a new header only when a CMake file of this very folder has changed.
    file(CONFIGURE OUTPUT sources.cmake CONTENT "# ${SOURCES}\n")
    include("${CMAKE_CURRENT_BINARY_DIR}/sources.cmake")

    # All QML files of a module lie side by side in the resources, so that a name is enough to find one.
    foreach(file IN LISTS QML)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    endforeach()

    set(target halvena_${name})
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_PUBLIC} ${LIBRARIES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} PRIVATE <QDateTime> <QDir> <QPointer> <QQuickItem>)

    # The type registration includes each header by its bare name.
    foreach(file IN LISTS SOURCES)
        cmake_path(GET file PARENT_PATH folder)
        target_include_directories(${target} PRIVATE "${module_directory}/${folder}")
    endforeach()

    if(CMAKE_BUILD_TYPE STREQUAL Debug)
        set(no_cachegen NO_CACHEGEN)
    endif()
    string(REPLACE . / uri_path ${arg_URI})
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 ${no_cachegen}
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/${uri_path}"
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        SOURCES ${SOURCES}
        QML_FILES ${QML})
    _halvena_add_pictures(${target} ${PICTURES})

    # The plugin keeps the linker from dropping the types that only QML names.
    add_library(${target}_module INTERFACE)
    target_link_libraries(${target}_module INTERFACE ${target}plugin ${target})
    add_library(halvena::${name} ALIAS ${target}_module)
endfunction()

# halvena_add_feature([CLASSES Name...] [SOURCES file...] [QML file...] [LIBRARIES library...])
# Adds files of the current folder to the module that it lies in. A class stands for Name.h, Name.cpp and, where
# there is one, NameLayout.qml. The folder's pictures.json, where there is one, is rendered into the resources.
function(halvena_add_feature)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "CLASSES;SOURCES;QML;LIBRARIES")
    if(NOT module_directory)
        set(module_directory "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    foreach(class IN LISTS arg_CLASSES)
        list(APPEND arg_SOURCES ${class}.h ${class}.cpp)
        file(GLOB layout CONFIGURE_DEPENDS ${class}Layout.qml)
        list(APPEND arg_QML ${layout})
    endforeach()
    file(GLOB arg_PICTURES CONFIGURE_DEPENDS pictures.json)

    foreach(kind SOURCES QML PICTURES)
        foreach(file IN LISTS arg_${kind})
            cmake_path(ABSOLUTE_PATH file)
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${module_directory}")
            set_property(DIRECTORY "${module_directory}" APPEND PROPERTY HALVENA_${kind} "${file}")
        endforeach()
    endforeach()
    set_property(DIRECTORY "${module_directory}" APPEND PROPERTY HALVENA_LIBRARIES ${arg_LIBRARIES})
endfunction()

# Renders the pictures of the manifests into :/assets/images/<density folder>/<name>.png.
function(_halvena_add_pictures target)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/images")
    foreach(manifest IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH manifest)
        cmake_path(GET manifest PARENT_PATH folder)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
        file(READ "${manifest}" json)
        string(JSON count LENGTH "${json}")
        math(EXPR last "${count} - 1")
        set(files "")
        set(drawings "")
        foreach(index RANGE ${last})
            string(JSON picture MEMBER "${json}" ${index})
            string(JSON svg ERROR_VARIABLE is_glyph GET "${json}" "${picture}" svg)
            if(NOT is_glyph)
                list(APPEND drawings "${folder}/${svg}")
            endif()
            foreach(density IN LISTS HALVENA_DENSITY_FOLDERS)
                list(APPEND files "${output}/${density}/${picture}.png")
            endforeach()
        endforeach()
        add_custom_command(OUTPUT ${files}
            COMMAND renderpictures "${manifest}" "${HALVENA_THEME}" "${HALVENA_ICON_FONT}" "${output}"
            DEPENDS renderpictures "${manifest}" "${HALVENA_THEME}" ${drawings}
            COMMENT "Rendering ${manifest}"
            VERBATIM)
        list(APPEND all_files ${files})
    endforeach()
    if(all_files)
        qt_add_resources(${target} ${target}_pictures PREFIX /assets/images BASE "${output}" FILES ${all_files})
    endif()
endfunction()
