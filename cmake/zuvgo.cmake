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
# The test programs' own: the test framework. No test reads the mock library, and JSON is read only by
# the tests whose libraries' headers include it: each header in a precompiled one costs every object that
# reuses it the templates the header instantiates (about a second an object for those two), so JSON stands
# in a second one, reused by the test programs that link the JSON library (zuv_pch_dos_testes below).
set(ZUVGO_PCH_TESTES <gtest/gtest.h> <QTemporaryDir>)
set(ZUVGO_PCH_TESTES_JSON <nlohmann/json.hpp>)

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
  # the same headers for the libraries built with the light optimisation (below)
  add_library(zuv_pch_leves STATIC ${CMAKE_BINARY_DIR}/pch_vazio.cpp)
  target_link_libraries(zuv_pch_leves PRIVATE Qt6::Core)
  target_compile_options(zuv_pch_leves PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  target_precompile_headers(zuv_pch_leves PRIVATE ${ZUVGO_PCH_QT})
  zuv_pch_soma(zuv_pch_leves "${ZUVGO_PCH_QT}" -O1)
  add_library(zuv_pch_testes STATIC ${CMAKE_BINARY_DIR}/pch_vazio.cpp)
  target_link_libraries(zuv_pch_testes PRIVATE Qt6::Core GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
  target_compile_options(zuv_pch_testes PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0 -g1>)
  target_precompile_headers(zuv_pch_testes PRIVATE ${ZUVGO_PCH_TESTES} ${ZUVGO_PCH_QT})
  zuv_pch_soma(zuv_pch_testes "${ZUVGO_PCH_TESTES};${ZUVGO_PCH_QT}" -O0 -g1)
  add_library(zuv_pch_testes_json STATIC ${CMAKE_BINARY_DIR}/pch_vazio.cpp)
  target_link_libraries(zuv_pch_testes_json PRIVATE Qt6::Core GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
  target_compile_options(zuv_pch_testes_json PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0 -g1>)
  target_precompile_headers(zuv_pch_testes_json PRIVATE ${ZUVGO_PCH_TESTES} ${ZUVGO_PCH_TESTES_JSON} ${ZUVGO_PCH_QT})
  zuv_pch_soma(zuv_pch_testes_json "${ZUVGO_PCH_TESTES};${ZUVGO_PCH_TESTES_JSON};${ZUVGO_PCH_QT}" -O0 -g1)
endif()

# Whether target t links library lib, itself or through the libraries it links (their interfaces).
function(zuv_liga_a t lib saida)
  set(pendentes ${t})
  set(vistos)
  while(pendentes)
    list(POP_FRONT pendentes atual)
    if(atual IN_LIST vistos)
      continue()
    endif()
    list(APPEND vistos ${atual})
    if(atual STREQUAL lib)
      set(${saida} ON PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${atual})
      continue()
    endif()
    get_target_property(ligadas ${atual} INTERFACE_LINK_LIBRARIES)
    if(atual STREQUAL t)
      get_target_property(proprias ${atual} LINK_LIBRARIES)
      if(proprias)
        list(APPEND ligadas ${proprias})
      endif()
    endif()
    foreach(l ${ligadas})
      # $<LINK_ONLY:x> as CMake writes a static library's private dependencies
      if(l MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
        set(l ${CMAKE_MATCH_1})
      endif()
      if(l AND NOT l MATCHES "^\\$<" AND NOT l MATCHES "-NOTFOUND$")
        list(APPEND pendentes ${l})
      endif()
    endforeach()
  endwhile()
  set(${saida} OFF PARENT_SCOPE)
endfunction()

# A test program that links the JSON library reuses the precompiled headers that hold it.
function(zuv_pch_dos_testes t)
  get_target_property(pch ${t} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT pch STREQUAL "zuv_pch_testes")
    return()
  endif()
  zuv_liga_a(${t} nlohmann_json::nlohmann_json json)
  if(json)
    set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM zuv_pch_testes_json)
  endif()
endfunction()

# The optimisation of the libraries: the full one (the build type's) where the time of a run is spent —
# the generators and their record core, the data layer, the reports, the start of the program (the
# session's model, the chart of accounts' rules) —, a light one (-O1, half the compile time of -O2) for
# the code that waits on the user, the court's services or the database: the court's client and its
# windows, the registers and annexes, the catalogues, the validation and the tools that make the demo
# and stand in for the court.
set(ZUVGO_OTIMIZACAO_LEVE
    "^zuv_court_" "^zuv_registers" "^zuv_catalogues$" "^zuv_validation$" "^zuv_demodata$"
    "^zuv_colare_simulado$" "^zuv_pki_teste$" "^zuv_quva_principal_")
function(zuv_otimizacao_do_alvo t)
  get_target_property(tipo ${t} TYPE)
  if(NOT tipo STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  foreach(r ${ZUVGO_OTIMIZACAO_LEVE})
    if(t MATCHES "${r}")
      target_compile_options(${t} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
      get_target_property(pch ${t} PRECOMPILE_HEADERS_REUSE_FROM)
      if(pch STREQUAL "zuv_pch_bibliotecas")
        set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM zuv_pch_leves)
      endif()
      return()
    endif()
  endforeach()
endfunction()

# Unity builds: the sources of each library and test program compiled a dozen (a test program's two dozen,
# ZUVGO_UNITY_LOTE_TESTES) to a translation unit, so
# that the headers and the templates they instantiate are compiled once per dozen files rather than once
# per file (the test programs build in about a fifth of the time, the libraries in half). The units are
# files of the build's own, each including its sources by paths relative to itself: the same text in
# every clone, so the compiler cache serves another clone's objects (CMake's own unity files name the
# sources by absolute paths). A source whose file-local names (a helper, a constant, an overload) clash
# with a neighbour's is compiled on its own: it stands in ZUVGO_UNITY_A_PARTE, by its path in the tree;
# so is one with definitions of its own or one that includes its meta-object code.
option(ZUVGO_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(ZUVGO_UNITY_LOTE 12)
# The test programs' units are larger: their code is compiled unoptimised, so a unit's own code costs
# little beside what every unit pays again (the framework's templates, the fixtures' headers).
set(ZUVGO_UNITY_LOTE_TESTES 24)
set(ZUVGO_UNITY_A_PARTE
    src/foundation/data/DataValue.cpp
    src/generation/writers/MensalAlteracoes.cpp
    src/generation/writers/MensalContasBancarias.cpp
    src/court/layouts/DMRetificacao.cpp
    src/court/layouts/LayoutColare.cpp
    src/court/layouts/LayoutContrato.cpp
    src/court/layouts/ContratoInicialComum.cpp
    src/court/layouts/DMAdesaoRegistroPreco.cpp
    src/court/layouts/DMContratoAditivo.cpp
    src/court/layouts/DMContratoInicialPedido.cpp
    src/court/layouts/DMContratoRescisao.cpp
    src/court/layouts/DMDispensa.cpp
    src/court/layouts/DMLicitacaoFase1.cpp
    src/court/layouts/DMLicitacaoFase2.cpp
    tools/dbtool/DemoDataLicitacao.cpp)

function(zuv_unidades_do_alvo t)
  get_target_property(base ${t} SOURCE_DIR)
  get_target_property(saida ${t} BINARY_DIR)
  zuv_fontes_do_alvo(${t} "\\.cpp$" fontes)
  set(lote)
  foreach(f ${fontes})
    file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${f})
    if(r MATCHES "^\\.\\." OR r IN_LIST ZUVGO_UNITY_A_PARTE)
      continue()
    endif()
    get_source_file_property(defs ${f} DIRECTORY ${base} COMPILE_DEFINITIONS)
    if(defs)
      continue()
    endif()
    file(STRINGS ${f} moc REGEX "#include \"[^\"]*\\.moc\"" LIMIT_COUNT 1)
    if(moc)
      continue()
    endif()
    list(APPEND lote ${f})
  endforeach()
  list(LENGTH lote n)
  if(n LESS 2)
    return()
  endif()
  set(pasta ${saida}/${t}_unidades)
  set(tamanho ${ZUVGO_UNITY_LOTE})
  get_target_property(pch ${t} PRECOMPILE_HEADERS_REUSE_FROM)
  if(pch MATCHES "^zuv_pch_testes")
    set(tamanho ${ZUVGO_UNITY_LOTE_TESTES})
  endif()
  # the meta-object code joins the units where the compiler writes it in the usual place
  get_target_property(moc_da_unidade ${t} AUTOMOC)
  get_target_property(pasta_moc ${t} AUTOGEN_BUILD_DIR)
  if(moc_da_unidade AND NOT pasta_moc)
    set_source_files_properties(${saida}/${t}_autogen/mocs_compilation.cpp DIRECTORY ${base}
                                PROPERTIES HEADER_FILE_ONLY ON)
  else()
    set(moc_da_unidade OFF)
  endif()
  set(i 0)
  set(unidades)
  while(lote)
    list(LENGTH lote n)
    if(n GREATER tamanho)
      list(SUBLIST lote 0 ${tamanho} parte)
      list(SUBLIST lote ${tamanho} -1 lote)
      set(n ${tamanho})
    else()
      set(parte ${lote})
      set(lote)
    endif()
    set(texto "// made by the build: ${n} sources of ${t} compiled as one unit\n")
    foreach(f ${parte})
      file(RELATIVE_PATH r ${pasta} ${f})
      string(APPEND texto "#include \"${r}\"\n")
    endforeach()
    # the last unit also compiles the target's meta-object code (what the meta-object compiler made of
    # its headers): on its own it read the classes' headers once more
    if(NOT lote AND moc_da_unidade)
      string(APPEND texto "#include \"../${t}_autogen/mocs_compilation.cpp\"\n")
    endif()
    file(CONFIGURE OUTPUT ${pasta}/unidade_${i}.cpp CONTENT "${texto}" @ONLY)
    set_source_files_properties(${parte} DIRECTORY ${base} PROPERTIES HEADER_FILE_ONLY ON)
    list(APPEND unidades ${pasta}/unidade_${i}.cpp)
    math(EXPR i "${i} + 1")
  endwhile()
  target_sources(${t} PRIVATE ${unidades})
endfunction()

# The sources of target t (absolute paths of existing files) whose names match the expression.
function(zuv_fontes_do_alvo t expressao saida)
  get_target_property(fontes ${t} SOURCES)
  get_target_property(base ${t} SOURCE_DIR)
  set(achadas)
  foreach(f ${fontes})
    if(f MATCHES "^\\$<" OR NOT f MATCHES "${expressao}")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${f})
      set(f ${base}/${f})
    endif()
    if(EXISTS ${f})
      list(APPEND achadas ${f})
    endif()
  endforeach()
  set(${saida} ${achadas} PARENT_SCOPE)
endfunction()

# The libraries and programs made in folder pasta and below.
function(zuv_alvos_da_arvore pasta saida)
  set(todos)
  get_property(alvos DIRECTORY ${pasta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${alvos})
    get_target_property(tipo ${t} TYPE)
    if(tipo MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      list(APPEND todos ${t})
    endif()
  endforeach()
  get_property(filhas DIRECTORY ${pasta} PROPERTY SUBDIRECTORIES)
  foreach(f ${filhas})
    zuv_alvos_da_arvore(${f} deles)
    list(APPEND todos ${deles})
  endforeach()
  set(${saida} ${todos} PARENT_SCOPE)
endfunction()

# Called once every folder has made its targets: the meta-object compiler where it is needed, then the
# unity units.
function(zuv_acabamento_dos_alvos)
  zuv_alvos_da_arvore(${CMAKE_SOURCE_DIR} alvos)
  zuv_moc_envoltorio(envoltorio)
  foreach(t ${alvos})
    zuv_otimizacao_do_alvo(${t})
    zuv_pch_dos_testes(${t})
    zuv_moc_onde_preciso(${t} "${envoltorio}")
    if(ZUVGO_UNITY AND NOT ZUVGO_FUZZ)
      zuv_unidades_do_alvo(${t})
    endif()
  endforeach()
endfunction()

# The meta-object compiler runs only for a target whose sources declare a meta-object (Q_OBJECT,
# Q_GADGET, Q_NAMESPACE): for the others it would find nothing and still leave a file to compile (with
# the precompiled headers, seconds for nothing).
# Where it runs, it runs behind a cache of the meta-object code (cmake/moc-em-cache.sh), so a new clone
# copies what another clone made; ZUVGO_MOC_CACHE=0 in the environment of the build runs it as it is.
option(ZUVGO_MOC_EM_CACHE "The meta-object compiler behind a cache shared by the clones" ON)
function(zuv_moc_onde_preciso t envoltorio)
  get_target_property(moc ${t} AUTOMOC)
  if(NOT moc)
    return()
  endif()
  zuv_fontes_do_alvo(${t} "\\.(cpp|h)$" fontes)
  foreach(f ${fontes})
    file(STRINGS ${f} achados REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(achados)
      if(envoltorio)
        set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${envoltorio})
      endif()
      return()
    endif()
  endforeach()
  set_target_properties(${t} PROPERTIES AUTOMOC OFF)
endfunction()

# The wrapper of the meta-object compiler behind its cache, written once into the build folder; empty
# where the cache is off or cannot run.
function(zuv_moc_envoltorio saida)
  set(${saida} "" PARENT_SCOPE)
  if(NOT ZUVGO_MOC_EM_CACHE OR NOT TARGET Qt6::moc OR CMAKE_HOST_WIN32)
    return()
  endif()
  find_program(ZUVGO_BASH bash)
  get_target_property(real Qt6::moc LOCATION)
  if(NOT ZUVGO_BASH OR NOT real)
    return()
  endif()
  set(envoltorio ${CMAKE_BINARY_DIR}/moc-em-cache)
  file(CONFIGURE OUTPUT ${envoltorio} CONTENT
       "#!/bin/sh\nexec \"${ZUVGO_BASH}\" \"${CMAKE_SOURCE_DIR}/cmake/moc-em-cache.sh\" \"${real}\" \"${CMAKE_SOURCE_DIR}\" \"${CMAKE_BINARY_DIR}\" \"$@\"\n"
       @ONLY)
  file(CHMOD ${envoltorio} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(${saida} ${envoltorio} PARENT_SCOPE)
endfunction()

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

# Test code (a test program, the tests' shared fixtures) is compiled unoptimised with line tables only:
# it costs half the compile time and runs little; the libraries under test keep the build's own
# optimisation and debug information. It reuses the test framework's precompiled headers.
function(zuv_codigo_de_teste t)
  target_compile_options(${t} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O0 -g1>)
  if(ZUVGO_PCH_ATIVO)
    target_precompile_headers(${t} REUSE_FROM zuv_pch_testes)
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
  zuv_codigo_de_teste(${name})
  if(A_CORE)
    target_link_libraries(${name} PRIVATE ${A_LIBS} zuv_testsupport_core GTest::gtest GTest::gmock)
  elseif(A_GUI)
    target_link_libraries(${name} PRIVATE ${A_LIBS} zuv_testsupport_gui GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${A_LIBS} zuv_testsupport GTest::gtest GTest::gmock)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  # test_main.cpp selects the offscreen platform; the databases come from the build_test_dbs fixture,
  # and the demo's, for the programs that may copy it, from build_test_demo
  if("zuv_demodata" IN_LIST A_LIBS)
    zuv_suites_de_teste(${name} FIXTURE zuv_dbs_demo ENVIRONMENT "ZUVGO_TEST_DEMO=${CMAKE_BINARY_DIR}/testdemo")
  else()
    zuv_suites_de_teste(${name} FIXTURE zuv_dbs)
  endif()
endfunction()

# zuv_suites_de_teste(<test program> [PREFIX p] [FILTER gtest-filter] [FIXTURE f] [ENVIRONMENT "VAR=value"]):
# each test suite of the program is one CTest test, run in a process of its own with the suite's filter
# (a process per test spent a fifth of the run starting programs, the engine and the suites' shared
# set-up again); the list is written when the program is linked, as CMake's own discovery does. The
# suites of ZUVGO_SUITES_POR_TESTE are a test per test: each of their tests makes its own demo and starts
# the program on it, so they share nothing but the process, and one after another they were the longest
# path of a run on many processors (two minutes of the run's three on sixteen).
set(ZUVGO_SUITES_POR_TESTE ProgramaConstruido)
# The embedded engine's lock and shared-memory files of the build's tests (FIREBIRD_LOCK) stand in a folder
# of the build, not in the machine's /tmp/firebird: a test process killed while it held one of the engine's
# shared mutexes there (a run stopped by its time limit, a test run cut short by hand) left every later
# process of every build on the machine waiting on it for ever. The tests of one build, the tools their
# fixtures run and the programs they start share the folder, so a database file is still guarded against
# two processes writing it at once.
set(ZUVGO_TRAVAS_TESTES "${CMAKE_BINARY_DIR}/firebird-travas")
file(MAKE_DIRECTORY "${ZUVGO_TRAVAS_TESTES}")
function(zuv_suites_de_teste alvo)
  cmake_parse_arguments(A "" "PREFIX;FILTER;FIXTURE;ENVIRONMENT" "" ${ARGN})
  string(MAKE_C_IDENTIFIER "${A_PREFIX}" sufixo)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${alvo}${sufixo}_suites")
  # one argument on the command line: the suites joined by "|"
  string(REPLACE ";" "|" separados "${ZUVGO_SUITES_POR_TESTE}")
  add_custom_command(TARGET ${alvo} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "EXE=$<TARGET_FILE:${alvo}>" -D "OUT=${base}.cmake" -D "PREFIX=${A_PREFIX}"
            -D "FILTER=${A_FILTER}" -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}" -D "FIXTURE=${A_FIXTURE}"
            -D "ENVIRONMENT=${A_ENVIRONMENT}" -D "SEPARADOS=${separados}" -D "TRAVAS=${ZUVGO_TRAVAS_TESTES}"
            -P ${CMAKE_SOURCE_DIR}/cmake/zuv-suites.cmake
    BYPRODUCTS "${base}.cmake"
    VERBATIM)
  # a change of the listing script lists the suites again
  set_property(TARGET ${alvo} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/zuv-suites.cmake)
  file(WRITE "${base}_include.cmake"
       "if(EXISTS \"${base}.cmake\")\n  include(\"${base}.cmake\")\nelse()\n"
       "  add_test(${alvo}${sufixo}_NAO_COMPILADO ${alvo}${sufixo}_NAO_COMPILADO)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
