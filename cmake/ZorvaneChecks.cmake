# Structural checks: CMake scripts (cmake/checks/) that read the sources, run by CTest with the
# tests, so that what the compiler cannot see stays true as the tree grows.

set(ZV_VERIFICATIONS ${CMAKE_CURRENT_LIST_DIR}/checks)

# zv_verifier_recensement(<layer name>)
#
# Called after zv_add_layer(<layer name> ...): the layer's test executable gets the list of the
# classes of its folder that the registry creates by name, read from the sources at build time, for
# the layer's registration test (VerifierRecensement, foundation/core/testsupportrecensement.h).
function(zv_verifier_recensement name)
  file(RELATIVE_PATH dossier ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY ZV_DOSSIERS_RECENSES ${dossier})
  if(NOT TARGET ${name}_tests)
    return()
  endif()
  set(sortie ${CMAKE_CURRENT_BINARY_DIR}/recensement_classes.cpp)
  # Families span layers, so every header is read; the layer's .cpp files only for what they declare.
  file(GLOB_RECURSE lus CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # The list of the files read changes (and so reruns the listing) when a file is removed too.
  string(JOIN "\n" liste ${lus})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/recensement_sources.txt CONTENT "${liste}\n" @ONLY)
  add_custom_command(
    OUTPUT ${sortie}
    COMMAND ${CMAKE_COMMAND} -DZV_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DZV_DOSSIER=${dossier}
            -DZV_SORTIE=${sortie} -P ${ZV_VERIFICATIONS}/recensement.cmake
    DEPENDS ${lus} ${CMAKE_CURRENT_BINARY_DIR}/recensement_sources.txt ${ZV_VERIFICATIONS}/recensement.cmake ${ZV_VERIFICATIONS}/sources.cmake
    COMMENT "Listing the classes of ${dossier} created by name"
    VERBATIM)
  target_sources(${name}_tests PRIVATE ${sortie})
  set_source_files_properties(${sortie} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Registers the source checks with CTest; called once every layer is declared.
function(zv_ajouter_verifications_structure)
  get_property(recenses GLOBAL PROPERTY ZV_DOSSIERS_RECENSES)
  string(REPLACE ";" "," recenses "${recenses}")
  add_test(NAME structure.inclusions
           COMMAND ${CMAKE_COMMAND} -DZV_SOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${ZV_VERIFICATIONS}/inclusions.cmake)
  add_test(NAME structure.guids
           COMMAND ${CMAKE_COMMAND} -DZV_SOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${ZV_VERIFICATIONS}/guids.cmake)
  add_test(NAME structure.recensement
           COMMAND ${CMAKE_COMMAND} -DZV_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DZV_DOSSIERS_VERIFIES=${recenses}
                   -P ${ZV_VERIFICATIONS}/recensement.cmake)
  set_tests_properties(structure.inclusions structure.guids structure.recensement PROPERTIES LABELS structure)
endfunction()
