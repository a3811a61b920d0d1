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
