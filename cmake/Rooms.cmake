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
