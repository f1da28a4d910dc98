# Shared build helpers: compiler cache, sanitizers, precompiled headers and one
# function per kind of target so every library is declared the same way.

find_program(LORVO_CCACHE ccache)
if(LORVO_CCACHE)
  # Precompiled headers are only cacheable with these sloppiness settings.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${LORVO_CCACHE})
endif()

set(LORVO_SANITIZE "" CACHE STRING "Sanitizers to build with (e.g. address,undefined)")
if(LORVO_FUZZ)
  # Libraries get coverage instrumentation; only fuzz targets link the fuzzer main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(LORVO_SANITIZE)
  add_compile_options(-fsanitize=${LORVO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${LORVO_SANITIZE})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wall -Wextra -Wno-unused-parameter)
endif()

# The Qt headers dominate compile time: every library precompiles them once.
set(LORVO_PCH_CORE <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QObject>
    <QtCore/QList> <QtCore/QHash> <QtCore/QFileInfo> <QtCore/QDir> <memory> <vector> <functional>)
set(LORVO_PCH_WIDGETS ${LORVO_PCH_CORE} <QtWidgets/QWidget> <QtWidgets/QMainWindow> <QtWidgets/QApplication>)

# lorvo_library(<name> [WIDGETS] SOURCES ... DEPS ...)
function(lorvo_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(LORVO_FUZZ)
    # Only what a fuzz target links is built in the fuzz tree.
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  else()
    if(ARG_WIDGETS)
      target_precompile_headers(${name} PRIVATE ${LORVO_PCH_WIDGETS})
    else()
      target_precompile_headers(${name} PRIVATE ${LORVO_PCH_CORE})
    endif()
  endif()
endfunction()

# lorvo_test(<name> SOURCES ... DEPS ...): one GoogleTest executable per source folder.
function(lorvo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lorvo_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM lorvo_testsupport)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}")
endfunction()
