# Helpers that turn a folder into a library, a program or a test program. Files are found by folder, so adding
# one needs no change here.

# Qt's headers are most of every compilation, so they are parsed once. A precompiled header only fits files
# compiled with the same definitions; every target therefore sees those of all the Qt modules in use.
add_library(zorvik_headers INTERFACE)
target_include_directories(zorvik_headers INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
foreach(module Core Gui Network Qml QmlModels OpenGL Quick QuickControls2 Svg Multimedia WebSockets Sql)
    target_include_directories(zorvik_headers SYSTEM INTERFACE
        $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(zorvik_headers INTERFACE
        $<TARGET_PROPERTY:Qt6::${module},INTERFACE_COMPILE_DEFINITIONS>)
endforeach()

function(zorvik_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE zorvik_headers Qt6::Core)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
        <unordered_map> <variant> <vector>
        <QByteArray> <QDateTime> <QDebug> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QList>
        <QObject> <QPointer> <QRegularExpression> <QString> <QUrl> <QVariant> <QtQml/qqml.h> ${ARGN})
endfunction()
zorvik_precompiled_header(zorvik_pch)

function(zorvik_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The C++ files of a folder, less its main.cpp.
function(zorvik_sources result folder)
    zorvik_glob(files ${folder}/*.h ${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${files} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp PARENT_SCOPE)
endfunction()

function(zorvik_compile name pch)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # With its old time stamp, moc would overlook a header that is added to an existing build.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    target_link_libraries(${name} PUBLIC zorvik_headers Qt6::Core)
    target_precompile_headers(${name} REUSE_FROM ${pch})
endfunction()

# zorvik_library(NAME FOLDER [QML Module.Name] [LINKS library...])
# With QML, the folder's qml/ files and its classes marked ZORVIK_QML form that module.
function(zorvik_library name folder)
    cmake_parse_arguments(arg "" "QML" "LINKS" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    zorvik_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    zorvik_compile(${name} zorvik_pch)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_QML)
        zorvik_qml_module(${name} ${arg_QML} ${folder} "${sources}")
    endif()
endfunction()

function(zorvik_qml_module name uri folder sources)
    zorvik_glob(files ${folder}/qml/*.qml ${folder}/qml/*.js)
    foreach(file ${files})
        get_filename_component(alias ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${name} PRIVATE ${folders})
    if(NOT ZORVIK_PRECOMPILE_QML)
        set(options NO_CACHEGEN)
    endif()
    string(REPLACE "." "/" path ${uri})
    target_link_libraries(${name} PUBLIC Qt6::Quick)
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT ${options}
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path} QML_FILES ${files})
endfunction()

# zorvik_assets(TARGET FOLDER...): the files of assets/FOLDER become ":/assets/FOLDER/...".
function(zorvik_assets name)
    foreach(folder ${ARGN})
        zorvik_glob(files ${PROJECT_SOURCE_DIR}/assets/${folder}/*)
        if(files)
            qt_add_resources(${name} assets_${folder} BASE ${PROJECT_SOURCE_DIR} PREFIX / FILES ${files})
        endif()
    endforeach()
endfunction()

# zorvik_program(NAME FOLDER LIBRARY...): built from the folder's main.cpp.
function(zorvik_program name folder)
    zorvik_glob(main ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${name} ${main})
    zorvik_compile(${name} zorvik_pch)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
