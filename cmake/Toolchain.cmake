if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 miscompiles temporaries in co_await expressions. Use a preset: they choose Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# A library is compiled as soon as the headers generated below it exist, not after those layers are built.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wfloat-conversion
    -Wno-missing-designated-field-initializers
    # libstdc++ 12's std::stable_sort calls a function that it marks deprecated itself.
    -U__DEPRECATED
    # No fused multiply-add: statistics must come out the same on every processor.
    -ffp-contract=off)
add_compile_definitions(QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_FOREACH JSON_USE_IMPLICIT_CONVERSIONS=0)

if(KEMU_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,function
                   -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# LLVM's linker packs the relative relocations and folds identical functions whose address nobody takes: the
# app loses 0.9 MB of relocations and 0.7 MB of code, and 2 MB of what is resident. mold 1.10's packed
# relocations crash at start.
find_program(KEMU_LLD ld.lld-19)
find_program(KEMU_MOLD mold)
if(KEMU_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(--ld-path=${KEMU_LLD} LINKER:-z,pack-relative-relocs)
    # The sanitizers' runtime has address tables that folding cannot use, and it says so at every link.
    if(NOT KEMU_SANITIZE)
        add_link_options(LINKER:--icf=safe)
    endif()
elseif(KEMU_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(KEMU_CCACHE ccache)
if(KEMU_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/compile ${PROJECT_SOURCE_DIR})
    # QTest defines the absolute folders of each test, which only its own data lookups read, and which no
    # test here uses. With them no test object could come from another checkout's cache.
    get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")
endif()

# Precompiled headers: library headers only, so that no edit of ours rebuilds them.
function(kemu_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${name}.cpp CONTENT "// Carries the precompiled header.\n")
    add_library(kemu_pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    target_link_libraries(kemu_pch_${name} PUBLIC ${arg_USES})
    list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
    # Named through the include path: the generated header that carries the list must read the same in
    # every checkout, or the compiler cache of one never serves another.
    target_include_directories(kemu_pch_${name} PUBLIC ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(kemu_pch_${name} PRIVATE <StableSort.h> ${arg_HEADERS})
endfunction()

set(core_headers
    algorithm array chrono coroutine functional map memory mutex optional ranges stop_token variant vector
    QColor QDateTime QHash QImage QLocale QObject QPointer QString QStringList QTimer QUrl QVariant
    nlohmann/json.hpp)
set(quick_headers ${core_headers} QAbstractListModel QGuiApplication QPainter QQmlEngine QQuickItem QQuickWindow)

kemu_add_precompiled_header(core HEADERS ${core_headers} USES Qt6::Gui)
kemu_add_precompiled_header(quick HEADERS ${quick_headers} USES Qt6::Quick)
if(KEMU_TESTS)
    find_package(GTest REQUIRED)
    kemu_add_precompiled_header(test
        HEADERS ${quick_headers} gtest/gtest.h gmock/gmock-matchers.h USES Qt6::Quick GTest::gmock)
endif()
