# Checks the includes of the tree (src/ and bench/): a header of the tree is included with quotes
# by its path under src/, sub-folder included ("foundation/core/objetinterfacable.h"), and only
# from its own layer or a higher one (ZV_ORDRE_COUCHES); the foundation outside foundation/gui does
# not include foundation/gui. Tests follow the rule of their folder; benchmarks may include any
# layer. Run with cmake -P; fails naming each offending file and line.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)

if(NOT ZV_SOURCE_DIR)
  get_filename_component(ZV_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
endif()

# zv_couche(<out> <path under src/>): "foundation/gui" or the first folder of the path.
function(zv_couche out chemin)
  if(chemin MATCHES "^foundation/gui/")
    set(${out} foundation/gui PARENT_SCOPE)
  elseif(chemin MATCHES "^([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# zv_rang(<out> <layer>): the position of the layer in ZV_ORDRE_COUCHES, -1 when unknown.
function(zv_rang out couche)
  string(REGEX REPLACE "/.*" "" couche "${couche}")
  list(FIND ZV_ORDRE_COUCHES "${couche}" rang)
  set(${out} ${rang} PARENT_SCOPE)
endfunction()

zv_fichiers_sources(fichiers ${ZV_SOURCE_DIR} src bench)
set(echecs 0)
set(inclusions 0)
foreach(fichier IN LISTS fichiers)
  if(fichier MATCHES "^src/(.*)")
    zv_couche(couche "${CMAKE_MATCH_1}")
    zv_rang(rang "${couche}")
    if(rang LESS 0)
      message("${fichier}:1: the folder src/${couche} is not a known layer: add it to ZV_ORDRE_COUCHES "
              "(cmake/checks/sources.cmake) in its place")
      math(EXPR echecs "${echecs} + 1")
      continue()
    endif()
  else()
    set(couche bench)
    list(LENGTH ZV_ORDRE_COUCHES rang)
  endif()
  zv_lignes(lignes ${ZV_SOURCE_DIR}/${fichier})
  set(numero 0)
  foreach(ligne IN LISTS lignes)
    math(EXPR numero "${numero} + 1")
    if(NOT ligne MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">]")
      continue()
    endif()
    set(forme "${CMAKE_MATCH_1}")
    set(chemin "${CMAKE_MATCH_2}")
    zv_couche(cible "${chemin}")
    zv_rang(rang_cible "${cible}")
    if(forme STREQUAL "<")
      # A system or library header, unless it names one of the tree.
      if(rang_cible LESS 0 AND NOT EXISTS ${ZV_SOURCE_DIR}/src/${chemin})
        continue()
      endif()
      message("${fichier}:${numero}: includes <${chemin}>: a header of the tree is included with quotes")
      math(EXPR echecs "${echecs} + 1")
      continue()
    endif()
    math(EXPR inclusions "${inclusions} + 1")
    if(NOT EXISTS ${ZV_SOURCE_DIR}/src/${chemin} OR IS_DIRECTORY ${ZV_SOURCE_DIR}/src/${chemin}
       OR rang_cible LESS 0)
      message("${fichier}:${numero}: includes \"${chemin}\", which is not a header under src/ named by its "
              "layer and sub-folder (\"foundation/core/objetinterfacable.h\")")
      math(EXPR echecs "${echecs} + 1")
    elseif(rang_cible GREATER rang)
      message("${fichier}:${numero}: includes \"${chemin}\" of the layer ${cible}, above its own layer ${couche}")
      math(EXPR echecs "${echecs} + 1")
    elseif(couche STREQUAL "foundation" AND cible STREQUAL "foundation/gui")
      message("${fichier}:${numero}: includes \"${chemin}\": the foundation outside foundation/gui does "
              "not include the graphical tools")
      math(EXPR echecs "${echecs} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH fichiers n)
zv_conclure_verification(${echecs} ${inclusions}
  "${echecs} includes break the layering or name no header of the tree"
  "no include of the tree was found: the reading of the sources is broken"
  "${inclusions} includes of the tree in ${n} files: each names a header of its own or a lower layer")
