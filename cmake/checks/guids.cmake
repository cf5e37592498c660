# Checks that no GUID is declared twice in the tree (src/ and bench/, tests and comments included):
# every Guid("{...}") names a GUID of its own, whether an interface's IID, another constant or an
# example. Run with cmake -P; fails naming both places of each GUID declared twice.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)

if(NOT ZV_SOURCE_DIR)
  get_filename_component(ZV_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
endif()

set(re_guid "Guid[ \t]*\\([ \t]*\"([^\"]*)\"")
zv_fichiers_sources(fichiers ${ZV_SOURCE_DIR} src bench)
set(echecs 0)
set(declares 0)
foreach(fichier IN LISTS fichiers)
  file(READ ${ZV_SOURCE_DIR}/${fichier} texte)
  if(NOT texte MATCHES "${re_guid}")
    continue()
  endif()
  zv_lignes(lignes ${ZV_SOURCE_DIR}/${fichier})
  set(numero 0)
  foreach(ligne IN LISTS lignes)
    math(EXPR numero "${numero} + 1")
    string(REGEX MATCHALL "${re_guid}" appels "${ligne}")
    foreach(appel IN LISTS appels)
      string(REGEX REPLACE "${re_guid}" "\\1" guid "${appel}")
      string(TOUPPER "${guid}" guid)
      math(EXPR declares "${declares} + 1")
      if(guid STREQUAL "{...}")
        # the placeholder of the examples in comments
        math(EXPR declares "${declares} - 1")
      elseif(NOT guid MATCHES "^{[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+}$")
        message("${fichier}:${numero}: Guid(\"${guid}\") is not a braced GUID")
        math(EXPR echecs "${echecs} + 1")
      elseif(DEFINED zv_guid_${guid})
        message("${fichier}:${numero}: ${guid} is declared a second time; first at ${zv_guid_${guid}}")
        math(EXPR echecs "${echecs} + 1")
      else()
        set(zv_guid_${guid} "${fichier}:${numero}")
      endif()
    endforeach()
  endforeach()
endforeach()

zv_conclure_verification(${echecs} ${declares}
  "${echecs} GUID declarations repeat another or are malformed: give each its own GUID"
  "no Guid(\"{...}\") was found: the reading of the sources is broken"
  "${declares} GUIDs declared, each once")
