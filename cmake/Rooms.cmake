# hexharbour_precompile(NAME HEADER...): a precompiled header that other targets share.
function(hexharbour_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Core)
    list(TRANSFORM ARGN REPLACE "(.+)" "<\\1>" OUTPUT_VARIABLE headers)
    target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

set(HEXHARBOUR_COMMON_HEADERS algorithm any chrono coroutine functional map memory optional ranges span typeindex
    unordered_map variant vector QAbstractListModel QDir QHash QLocale QObject QString QUrl QUuid QVariant)
hexharbour_precompile(common_header ${HEXHARBOUR_COMMON_HEADERS})

# hexharbour_room(NAME [EXCEPT SUBFOLDER] [LINKS LIBRARY...]): the library of all sources below the current folder.
function(hexharbour_room name)
    cmake_parse_arguments(ARG "" "EXCEPT" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${ARG_EXCEPT}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM common_header)
endfunction()

# hexharbour_program(NAME SOURCES FILE... LINKS LIBRARY...)
function(hexharbour_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM common_header)
endfunction()

# hexharbour_qml_room(NAME MODULE [EXCEPT PREFIX] [USES MODULE...] [LINKS LIBRARY...]): a room that is also the QML module
# Hexharbour.MODULE, of its QML files and its QML_ELEMENT classes.
function(hexharbour_qml_room name module)
    cmake_parse_arguments(ARG "" "EXCEPT" "USES;LINKS" ${ARGN})
    hexharbour_room(${name} EXCEPT "${ARG_EXCEPT}" LINKS Qt6::Quick ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # Otherwise an existing build does not run moc on a header that is new to the folder.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)

    # The generated registration includes headers by their bare names.
    file(GLOB_RECURSE header_folders *.h)
    list(TRANSFORM header_folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES header_folders)
    target_include_directories(${name} PRIVATE ${header_folders})

    file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(document IN LISTS documents)
        file(STRINGS ${document} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${document} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    list(TRANSFORM ARG_USES PREPEND Hexharbour.)
    qt_add_qml_module(${name} URI Hexharbour.${module} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Hexharbour/${module} IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${ARG_USES} QML_FILES ${documents})
    target_link_libraries(qml_modules INTERFACE ${name}plugin)
    # qmllint reads the type descriptions of the modules that this one imports.
    if(TARGET ${name}_qmllint)
        add_dependencies(${name}_qmllint ${name})
    endif()
endfunction()

# What a program links to have every module.
add_library(qml_modules INTERFACE)
