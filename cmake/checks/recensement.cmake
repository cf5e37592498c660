# The classes that the registry creates by name (the concrete classes of the families with a
# DeclarerInstanciateurs of their own: serialisable objects, streams and exceptions, arrays,
# typed parameters, parameter serialisers...), read from the sources.
#
# With -DZV_SORTIE=<file.cpp> -DZV_DOSSIER=src/<layer>: writes the list of the classes compiled by
# the target of that folder, for the layer's registration test (see VerifierRecensement in
# foundation/core/testsupportrecensement.h). Run at build time, so a class added anywhere is listed.
#
# With -DZV_DOSSIERS_VERIFIES=<folder>,<folder>...: fails when a class of a family is compiled by a
# target whose registration is not checked, naming its file and line.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)

if(NOT ZV_SOURCE_DIR)
  get_filename_component(ZV_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
endif()

zv_fichiers_sources(fichiers ${ZV_SOURCE_DIR} src)
set(lus)
foreach(fichier IN LISTS fichiers)
  zv_est_fichier_de_test(de_test ${fichier})
  if(NOT de_test)
    list(APPEND lus ${fichier})
  endif()
endforeach()
zv_lire_classes(${ZV_SOURCE_DIR} ${lus})
zv_classes_creables(creables)

if(ZV_SORTIE)
  set(entetes)
  set(entrees)
  foreach(entree IN LISTS creables)
    string(REPLACE "|" ";" champs "${entree}")
    list(GET champs 0 nom)
    list(GET champs 2 qualifie)
    list(GET champs 3 fichier)
    list(GET champs 4 ligne)
    list(GET champs 5 defaut)
    zv_dossier_de_cible(cible ${ZV_SOURCE_DIR} ${fichier})
    if(NOT cible STREQUAL ZV_DOSSIER)
      continue()
    endif()
    if(defaut STREQUAL "")
      string(REGEX REPLACE "^src/" "" entete ${fichier})
      list(APPEND entetes "#include \"${entete}\"\n")
      list(APPEND entrees "        ZV_CLASSE_RECENSEE(${qualifie}, \"${fichier}\", ${ligne}),\n")
    else()
      if(defaut STREQUAL "modele")
        set(raison "a class template is not created by name: declare ZV_CLASSE in the classes made from it")
      elseif(defaut STREQUAL "anonyme")
        set(raison "declared in an anonymous namespace, where the registration function cannot name it")
      else()
        set(raison "declared in a .cpp file, where the registration function cannot name it: move it to a header")
      endif()
      list(APPEND entrees "        {\"${nom}\", \"${fichier}\", ${ligne}, nullptr, false, \"${raison}\"},\n")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES entetes)
  string(JOIN "" entetes ${entetes})
  string(JOIN "" entrees ${entrees})
  set(texte "// Written at build time by cmake/checks/recensement.cmake from the sources of ${ZV_DOSSIER}: do not edit.\n")
  string(APPEND texte "#include \"foundation/core/testsupportrecensement.h\"\n\n${entetes}\n")
  string(APPEND texte "namespace zv::test {\n\nstd::vector<TClasseRecensee> ClassesCreeesParNom() {\n    return {\n")
  string(APPEND texte "${entrees}    };\n}\n\n} // namespace zv::test\n")
  # Rewritten only when it changes, so that an unrelated edit recompiles nothing.
  file(WRITE ${ZV_SORTIE}.tmp "${texte}")
  file(COPY_FILE ${ZV_SORTIE}.tmp ${ZV_SORTIE} ONLY_IF_DIFFERENT)
  file(REMOVE ${ZV_SORTIE}.tmp)
  return()
endif()

string(REPLACE "," ";" verifies "${ZV_DOSSIERS_VERIFIES}")
set(echecs 0)
foreach(entree IN LISTS creables)
  string(REPLACE "|" ";" champs "${entree}")
  list(GET champs 0 nom)
  list(GET champs 3 fichier)
  list(GET champs 4 ligne)
  zv_dossier_de_cible(cible ${ZV_SOURCE_DIR} ${fichier})
  if(NOT cible IN_LIST verifies)
    message("${fichier}:${ligne}: ${nom} is created by name, but no test checks the registration "
            "function of ${cible}: call zv_verifier_recensement() in ${cible}/CMakeLists.txt")
    math(EXPR echecs "${echecs} + 1")
  endif()
endforeach()
list(LENGTH creables n)
zv_conclure_verification(${echecs} ${n}
  "${echecs} of ${n} classes created by name are in targets whose registration is not checked"
  "no class created by name was found under src/: the reading of the sources is broken"
  "${n} classes created by name, all in targets whose registration is checked (${ZV_DOSSIERS_VERIFIES})")
