# Helpers shared by every folder of the project.

set(KQ_WARNINGS -Wall -Wextra)
# Version string written into every program, library and pack (read back by get_FileVersion).
set(KQ_VERSION_STRING "${PROJECT_VERSION}.0")

set(KQ_PCH_HEADERS <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
    <QtCore/QByteArray> <QtCore/QStringList> <QtCore/QObject> <vector> <memory> <string>)

function(kq_common_settings target)
  target_compile_options(${target} PRIVATE ${KQ_WARNINGS})
  target_compile_definitions(${target} PRIVATE KQ_VERSION_STRING="${KQ_VERSION_STRING}"
                             QT_NO_KEYWORDS_FOR_SLOTS)
endfunction()

# kq_library(<name> [SOURCES ...] [DEPENDS ...])
# Builds the static library kq_<name> from the folder's sources (all *.cpp/*.h when
# SOURCES is not given). Headers are included as "<folder>/CKQThing.h".
function(kq_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_library(kq_${name} STATIC ${A_SOURCES})
  target_include_directories(kq_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kq_${name} PUBLIC Qt6::Core ${A_DEPENDS})
  kq_common_settings(kq_${name})
  if(KQ_PCH)
    target_precompile_headers(kq_${name} PRIVATE ${KQ_PCH_HEADERS})
  endif()
endfunction()

# kq_test(<folder> [SOURCES ...] [DEPENDS ...])
# One test program test_<folder> from tests/<folder>/*.cpp, run by CTest headless.
function(kq_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_executable(test_${name} ${A_SOURCES})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE kq_testmain ${A_DEPENDS})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE KQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             KQ_BIN_DIR="${KQ_BIN_DIR}")
  kq_common_settings(test_${name})
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()

# kq_bench(<name> [SOURCES ...] [DEPENDS ...])
# One benchmark program bench_<name> from bench/<name>/*.cpp (not run by the tests).
function(kq_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(bench_${name} ${A_SOURCES})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark_main ${A_DEPENDS})
  target_compile_definitions(bench_${name} PRIVATE KQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             KQ_BIN_DIR="${KQ_BIN_DIR}")
  kq_common_settings(bench_${name})
endfunction()
