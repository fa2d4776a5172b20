# One folder is one target. These functions make it from whatever the folder holds:
#
#   *.cpp, *.h    compiled (subfolders too, unless they have a CMakeLists.txt of their own)
#   art/          QML, SVG and fonts; art/Foo.qml of the target `horses` is the art "horses/Foo"
#   sounds/       WAV files; sounds/Foo.wav of the target `roulette` is the sound "roulette/Foo"

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# A set of precompiled headers that targets share through their PCH argument.
function(kavomark_pch name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    set_target_properties(pch_${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(pch_${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})
endfunction()

set(KAVOMARK_CORE_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <vector>
    <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QMap> <QObject> <QPointer>
    <QRegularExpression> <QSet> <QStringList> <QUrl> <QVariant>)
set(KAVOMARK_QUICK_HEADERS ${KAVOMARK_CORE_HEADERS} <QEasingCurve> <QQuickItem>)
kavomark_pch(core HEADERS ${KAVOMARK_CORE_HEADERS} LINKS Qt6::Core)
kavomark_pch(quick HEADERS ${KAVOMARK_QUICK_HEADERS} LINKS Qt6::Quick)

function(_kavomark_own_files result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Embeds the files of `folder` under the resource path `prefix`.
function(kavomark_embed target folder prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*)
    if(files)
        qt_add_resources(${target} ${target}_${folder} PREFIX ${prefix} BASE ${folder} FILES ${files})
    endif()
endfunction()

function(_kavomark_fill target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "LINKS;PRIVATE_LINKS")
    if(NOT arg_PCH)
        set(arg_PCH quick)
    endif()

    _kavomark_own_files(sources *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "^main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    # AUTOMOC watches only the files that it has seen before, so a new one must set it off again.
    if(NOT "${sources}" STREQUAL "${_kavomark_sources_${target}}")
        set(_kavomark_sources_${target} "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    target_precompile_headers(${target} REUSE_FROM pch_${arg_PCH})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    kavomark_embed(${target} art /art/${target})
    kavomark_embed(${target} sounds /sounds/${target})

    if(KAVOMARK_CHECKED AND NOT arg_PCH STREQUAL "test")
        # Tests walk the rules exhaustively, which takes too long without optimisation.
        list(FILTER sources INCLUDE REGEX "^rules/.*\\.cpp$")
        set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O1 SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# kavomark_library(NAME [PCH core|quick] [LINKS ...] [PRIVATE_LINKS ...])
function(kavomark_library name)
    add_library(${name} SHARED)
    _kavomark_fill(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME kavomark-${name})
    install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# kavomark_program(NAME LIBRARY): the folder's main.cpp on top of the folder's library.
function(kavomark_program name library)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# kavomark_game(NAME MODULE [LINKS ...]): the plugin bin/_games/MODULE.so. Tests may link it as NAME.
add_custom_target(games)
function(kavomark_game name module)
    add_library(${name} SHARED)
    _kavomark_fill(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES
        OUTPUT_NAME ${module} PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/_games)
    add_dependencies(games ${name})
    install(TARGETS ${name} LIBRARY DESTINATION bin/_games)
endfunction()

# kavomark_tests(NAME LABEL [LINKS ...]): the program NAME_tests, whose tests carry LABEL in CTest.
function(kavomark_tests name label)
    add_executable(${name}_tests)
    _kavomark_fill(${name}_tests PCH test ${ARGN} PRIVATE_LINKS test_main)
    gtest_discover_tests(${name}_tests
        TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES LABELS ${label})
endfunction()

# Adds every subfolder that is a target. Link order does not matter to CMake.
function(kavomark_subfolders)
    file(GLOB list_files CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list_file IN LISTS list_files)
        cmake_path(GET list_file PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# kavomark_qml_module(TARGET URI [SINGLETONS ...]): the files of qml/ become the types of `import URI`.
function(kavomark_qml_module target uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SINGLETONS")
    string(REPLACE "." "/" prefix "/qml/${uri}")
    kavomark_embed(${target} qml ${prefix})

    file(GLOB files CONFIGURE_DEPENDS qml/*.qml)
    set(qmldir "module ${uri}\n")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM type)
        if(type IN_LIST arg_SINGLETONS)
            string(APPEND qmldir "singleton ")
        endif()
        string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
    endforeach()
    file(CONFIGURE OUTPUT qmldir CONTENT "${qmldir}")
    qt_add_resources(${target} ${target}_qmldir
        PREFIX ${prefix} BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
endfunction()

# kavomark_support(NAME [LINKS ...]): code that tests and the benchmark share. It reports by throwing.
function(kavomark_support name)
    add_library(${name} SHARED)
    _kavomark_fill(${name} ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
endfunction()
