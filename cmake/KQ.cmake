# Helpers shared by every folder of the project.

# Warnings are errors in the project's own code (KQ_WERROR, on unless turned off).
set(KQ_WARNINGS -Wall -Wextra)
if(KQ_WERROR)
  list(APPEND KQ_WARNINGS -Werror)
endif()
# Version string written into every program, library and pack (read back by get_FileVersion).
set(KQ_VERSION_STRING "${PROJECT_VERSION}.0")

set(KQ_PCH_HEADERS <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
    <QtCore/QByteArray> <QtCore/QStringList> <QtCore/QObject> <vector> <memory> <string>)

function(kq_common_settings target)
  target_compile_options(${target} PRIVATE ${KQ_WARNINGS})
  target_compile_definitions(${target} PRIVATE KQ_VERSION_STRING="${KQ_VERSION_STRING}"
                             QT_NO_KEYWORDS_FOR_SLOTS)
endfunction()

# kq_library(<name> [PROGRAMS ...] [DEPENDS ...])
# Builds the static library kq_<name> from every *.cpp and *.h under the folder, its
# subfolders included. PROGRAMS names the folder's program sources (main.cpp is always one),
# which the folder builds into executables of their own; EXCLUDE names subfolders that the
# library leaves out (a loadable library built from them). Headers are included as
# "<folder>/CKQThing.h" or "<folder>/<family>/CKQThing.h".
function(kq_library name)
  cmake_parse_arguments(A "" "" "PROGRAMS;DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(p IN ITEMS main.cpp LISTS A_PROGRAMS)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${p})
  endforeach()
  foreach(d IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${d}/")
  endforeach()
  add_library(kq_${name} STATIC ${sources})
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
  # The benchmarks' shared helpers (support/), and the tests' link of the built program files.
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
  kq_common_settings(bench_${name})
endfunction()

# Extra test folders that are not source folders (shared fakes, fuzz targets, end-to-end
# runs, the windows on a virtual X display, the developer scripts).
set(KQ_TEST_EXTRA support fuzz e2e screen scripts)

# kq_check_folders(<folders>)
# Stops configure when src/ or tests/ holds a folder with a CMakeLists.txt that the
# list does not name (it would silently not be built), or when a folder includes a
# header of a folder listed after it.
function(kq_check_folders folders)
  foreach(kind src tests)
    # CONFIGURE_DEPENDS: a folder's new CMakeLists.txt makes the next build configure again.
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${kind}/*/CMakeLists.txt)
    foreach(l IN LISTS lists)
      get_filename_component(d ${l} DIRECTORY)
      get_filename_component(name ${d} NAME)
      list(FIND folders ${name} at)
      if(kind STREQUAL "tests")
        list(FIND KQ_TEST_EXTRA ${name} extra)
      else()
        set(extra -1)
      endif()
      if(at EQUAL -1 AND extra EQUAL -1)
        message(FATAL_ERROR "${kind}/${name}/ has a CMakeLists.txt but is not listed in KQ_FOLDERS "
                            "(top-level CMakeLists.txt): add it in its place in the layout")
      endif()
    endforeach()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DTOP=${PROJECT_SOURCE_DIR} "-DFOLDERS=${folders}"
                          -P ${PROJECT_SOURCE_DIR}/cmake/KQLayout.cmake
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${err}")
  endif()
  add_test(NAME layout COMMAND ${CMAKE_COMMAND} -DTOP=${PROJECT_SOURCE_DIR} "-DFOLDERS=${folders}"
                               -P ${PROJECT_SOURCE_DIR}/cmake/KQLayout.cmake)
endfunction()

# The link closure of a target (its libraries, theirs, and so on).
function(kq_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(libs ${t} LINK_LIBRARIES)
    get_target_property(ilibs ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS libs ilibs)
      if(l AND NOT l MATCHES "-NOTFOUND$" AND NOT l MATCHES "^\\$<")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# kq_check_widget_free(<folders>)
# Stops configure when the library of a widget-free folder links Qt Widgets, directly
# or through another library.
function(kq_check_widget_free folders)
  foreach(f IN LISTS folders)
    if(TARGET kq_${f})
      kq_link_closure(kq_${f} closure)
      foreach(t IN ITEMS Qt6::Widgets Qt6::WebEngineWidgets Qt6::Multimedia)
        if(t IN_LIST closure)
          message(FATAL_ERROR "kq_${f} links ${t}: the ${f} folder must stay free of widgets")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
