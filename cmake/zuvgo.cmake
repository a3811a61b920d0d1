# Precompiled headers (GCC): the Qt Core, standard-library and test-framework headers that nearly every
# object reads are parsed once per build, in a target of their own, and every library (optimised) or
# test program (unoptimised) reuses them. The compiler cache cannot hash a precompiled header (GCC's
# differ from build to build though made of the same text): beside each one stands a ".sum" naming what
# it was made of (the headers' list, the compiler, the packages that own the headers and the flags), which
# the cache hashes instead (pch_external_checksum), so another clone's objects are served as well.
option(ZUVGO_PCH "Precompiled headers for the libraries and the test programs" ON)
set(ZUVGO_PCH_ATIVO OFF)
if(ZUVGO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT ZUVGO_FUZZ)
  set(ZUVGO_PCH_ATIVO ON)
endif()
set(ZUVGO_PCH_QT <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
    <QObject> <QSet> <QString> <QStringList> <QVariant> <QVector> <algorithm> <functional> <map> <memory>
    <optional> <set> <string> <vector>)
set(ZUVGO_PCH_TESTES <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp> <QTemporaryDir>)

# The identity of a precompiled header's inputs, written where the cache looks for it.
function(zuv_pch_soma host headers)
  set(pacotes "")
  find_program(ZUVGO_DPKG_QUERY dpkg-query)
  if(ZUVGO_DPKG_QUERY)
    execute_process(COMMAND ${ZUVGO_DPKG_QUERY} -W -f "\${Package} \${Version}\n" qt6-base-dev
                            libgtest-dev libgmock-dev nlohmann-json3-dev libstdc++-12-dev libc6-dev
                    OUTPUT_VARIABLE pacotes ERROR_QUIET)
  endif()
  if(NOT pacotes)
    return() # without the packages' versions the header itself is hashed: correct, only not shared
  endif()
  string(TOUPPER "${CMAKE_BUILD_TYPE}" tipo)
  set(texto "${headers}\n${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}\n${pacotes}\n"
            "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${tipo}} ${ARGN}\n")
  string(SHA256 soma "${texto}")
  get_target_property(pasta ${host} BINARY_DIR)
  file(GENERATE OUTPUT ${pasta}/CMakeFiles/${host}.dir/cmake_pch.hxx.gch.sum CONTENT "${soma}\n")
endfunction()

if(ZUVGO_PCH_ATIVO)
  file(WRITE ${CMAKE_BINARY_DIR}/pch_vazio.cpp "// the precompiled headers' own target\n")
  add_library(zuv_pch_bibliotecas STATIC ${CMAKE_BINARY_DIR}/pch_vazio.cpp)
  target_link_libraries(zuv_pch_bibliotecas PRIVATE Qt6::Core)
  target_precompile_headers(zuv_pch_bibliotecas PRIVATE ${ZUVGO_PCH_QT})
  zuv_pch_soma(zuv_pch_bibliotecas "${ZUVGO_PCH_QT}")
  add_library(zuv_pch_testes STATIC ${CMAKE_BINARY_DIR}/pch_vazio.cpp)
  target_link_libraries(zuv_pch_testes PRIVATE Qt6::Core GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
  target_compile_options(zuv_pch_testes PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0 -g1>)
  target_precompile_headers(zuv_pch_testes PRIVATE ${ZUVGO_PCH_TESTES} ${ZUVGO_PCH_QT})
  zuv_pch_soma(zuv_pch_testes "${ZUVGO_PCH_TESTES};${ZUVGO_PCH_QT}" -O0 -g1)
endif()

# zuv_library(NAME DIRS <dirs...> LIBS <libs...> [PRIVATE_LIBS <libs...>])
# One library per subsystem folder; sources are picked up from the folders. LIBS are what its headers
# need (PUBLIC); PRIVATE_LIBS only its sources.
function(zuv_library name)
  cmake_parse_arguments(A "" "" "DIRS;LIBS;PRIVATE_LIBS" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.h)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    file(WRITE ${CMAKE_BINARY_DIR}/empty_${name}.cpp "// no sources yet\n")
    set(srcs ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  if(ZUVGO_PCH_ATIVO)
    target_precompile_headers(${name} REUSE_FROM zuv_pch_bibliotecas)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(A_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${A_PRIVATE_LIBS})
  endif()
endfunction()

# zuv_test(NAME DIR <dir> LIBS <libs...> [CORE|GUI]): one test binary per test folder; CORE for logic
# tests, which then run without the window libraries; GUI for logic tests that draw (a GUI application,
# no window library).
function(zuv_test name)
  cmake_parse_arguments(A "CORE;GUI" "DIR" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/${A_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  if(ZUVGO_PCH_ATIVO)
    target_precompile_headers(${name} REUSE_FROM zuv_pch_testes)
  endif()
  if(A_CORE)
    target_link_libraries(${name} PRIVATE ${A_LIBS} zuv_testsupport_core GTest::gtest GTest::gmock)
  elseif(A_GUI)
    target_link_libraries(${name} PRIVATE ${A_LIBS} zuv_testsupport_gui GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${A_LIBS} zuv_testsupport GTest::gtest GTest::gmock)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  # The test code itself is compiled unoptimised with line tables only: it costs half the compile time
  # and runs little; the libraries under test keep the build's own optimisation and debug information.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0 -g1>)
  # test_main.cpp selects the offscreen platform; the databases come from the build_test_dbs fixture,
  # and the demo's, for the programs that may copy it, from build_test_demo
  if("zuv_demodata" IN_LIST A_LIBS)
    gtest_discover_tests(${name}
      PROPERTIES FIXTURES_REQUIRED zuv_dbs_demo ENVIRONMENT "ZUVGO_TEST_DEMO=${CMAKE_BINARY_DIR}/testdemo"
      DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name}
      PROPERTIES FIXTURES_REQUIRED zuv_dbs
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
