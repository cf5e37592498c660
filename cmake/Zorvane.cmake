# Build helpers shared by every layer.

# Warnings: the build stays clean with these.
set(ZV_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# mold links much faster than ld.bfd; fall back silently when absent.
find_program(ZV_MOLD mold)
if(ZV_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Objects do not depend on where the checkout is, so that a checkout in another folder (CI's
# fresh clone) takes them from the compiler cache (cmake/lanceurcompilation.sh): __FILE__ and the
# debug information name files relative to the checkout ("src/foundation/core/classe.cpp").
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# clang's precompiled header is used through the driver's -include, which finds "<header>.pch"
# beside the header, rather than through -Xclang options: the compiler cache rewrites the path of
# an -include relative to the checkout, and not one behind -Xclang.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()

# Precompiled headers: one per group of targets compiled with the same flags. The first target of a
# group builds it, the others reuse it (REUSE_FROM), so the build makes one library PCH and one test
# PCH per set of Qt modules instead of two per layer. Both compilers refuse a PCH made with other
# definitions, and the Qt modules a target sees are what change its definitions, so they name the group.
set(ZV_PCH_LIBRARY <QtCore/QString> <QtCore/QByteArray> <QtCore/QList> <QtCore/QHash>
    <memory> <vector> <functional>)
set(ZV_PCH_TESTS ${ZV_PCH_LIBRARY} <gtest/gtest.h>)

# zv_precompile(<target> <group> <headers...>)
function(zv_precompile target group)
  get_property(donor GLOBAL PROPERTY ZV_PCH_${group})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ZV_PCH_${group} ${target})
  endif()
endfunction()

# zv_add_layer(<name> DEPENDS <targets...> [QT <Qt components...>] [LIBS <other libraries...>])
#
# Builds the current folder as the static library zv_<name> from every .cpp of the folder except
# the *_test.cpp files, which form the test executable <name>_tests registered with CTest.
# A sub-folder with a CMakeLists.txt of its own is a target of its own (such as the graphical part
# of a layer, which links QtGui while the layer links QtCore only) and is left out.
# A folder without sources yet is an interface library, so that the layering is declared
# from the start. DEPENDS names layers (zv_ is prepended).
function(zv_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;QT;LIBS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE sub_targets CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub IN LISTS sub_targets)
    get_filename_component(sub_dir ${sub} DIRECTORY)
    list(FILTER all_sources EXCLUDE REGEX "^${sub_dir}/")
  endforeach()
  set(sources ${all_sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  set(tests ${all_sources})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests EXCLUDE REGEX "/testdata/")

  set(target zv_${name})
  set(deps)
  foreach(d IN LISTS ARG_DEPENDS)
    list(APPEND deps zv_${d})
  endforeach()
  foreach(q IN LISTS ARG_QT)
    list(APPEND deps Qt6::${q})
  endforeach()
  list(APPEND deps ${ARG_LIBS})

  # The Qt modules seen through the layers below count as well.
  set(qt ${ARG_QT})
  foreach(d IN LISTS ARG_DEPENDS)
    get_property(below GLOBAL PROPERTY ZV_QT_${d})
    list(APPEND qt ${below})
  endforeach()
  list(REMOVE_DUPLICATES qt)
  list(SORT qt)
  set_property(GLOBAL PROPERTY ZV_QT_${name} ${qt})
  string(JOIN _ pch_group ${qt})

  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${deps})
    target_compile_options(${target} PRIVATE ${ZV_WARNINGS})
    target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
    zv_precompile(${target} library_${pch_group} ${ZV_PCH_LIBRARY})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()

  foreach(sub IN LISTS sub_targets)
    get_filename_component(sub_dir ${sub} DIRECTORY)
    add_subdirectory(${sub_dir})
  endforeach()

  if(ZV_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${target} zv_test_settings)
    target_compile_options(${name}_tests PRIVATE ${ZV_WARNINGS})
    zv_precompile(${name}_tests tests_${pch_group} ${ZV_PCH_TESTS})
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
