#pragma once
// The colour given to course blocks, the kinds of resource whose colour settings are kept, and
// the linked resources added when a course's resources are shown, with their older forms.

#include "foundation/types/typeinfo.h"
#include "model/tables/genresressource.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeGenreAffichageCouleurCours : uint8_t { ACP_Matiere, ACP_Typologie, ACP_Classe, ACP_Site };
ZV_ENUMERATION_NOMS(TypeGenreAffichageCouleurCours, ACP_Matiere, ACP_Typologie, ACP_Classe, ACP_Site)

enum class TypeGenreAffichageCouleurCoursAvant_10_0_0 : uint8_t {
    ACP_Matiere_Avant_10_0_0, ACP_Typologie_Avant_10_0_0, ACP_Site_Avant_10_0_0
};
ZV_ENUMERATION_NOMS(TypeGenreAffichageCouleurCoursAvant_10_0_0, ACP_Matiere_Avant_10_0_0, ACP_Typologie_Avant_10_0_0,
                    ACP_Site_Avant_10_0_0)

enum class TypeGenreRessourceCouleurCours : uint8_t {
    gracc_Professeur, gracc_Groupe, gracc_Classe, gracc_Salle, gracc_Eleve, gracc_Matiere
};
ZV_ENUMERATION_NOMS(TypeGenreRessourceCouleurCours, gracc_Professeur, gracc_Groupe, gracc_Classe, gracc_Salle,
                    gracc_Eleve, gracc_Matiere)

// "de la matière", "du type", "de la promotion", "du site"; empty outside the enumeration.
QString LibelleGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AGenre);
TypeGenreAffichageCouleurCours GenreAffichageCouleurCoursDepuisAvant10(TypeGenreAffichageCouleurCoursAvant_10_0_0 AGenre);
// The parts of a promotion and the partitions take the promotion's; a kind without colours of its
// own (guardians, staff, invalid) the teacher's.
TypeGenreRessourceCouleurCours GenreRessourceCouleurCoursDeGenreRessourceEx(TypeGenreRessourceEx AGenre);
TypeGenreRessourceEx GenreRessourceExDeGenreRessourceCouleurCours(TypeGenreRessourceCouleurCours AGenre);

// Which linked resources are added when a course's resources are shown.
enum class TypeParametreCoursAAfficherRessourceLiee : uint8_t {
    carl_ClasseAvecParties,
    carl_GroupeAvecComposantes,
    carl_PartiesAvecClasse,
    carl_PartiesAvecPartieLiee,
    carl_GroupeSalleAvecSalle,
    carl_SalleAvecGroupeSalle,
    carl_SalleAvecDemande,
    carl_CoursAnnule,
    carl_PartitionAvecClasse,
    carl_ClasseAjoutClasseLie,
    carl_PartieAjoutClasseLie,
};
ZV_ENUMERATION_NOMS(TypeParametreCoursAAfficherRessourceLiee, carl_ClasseAvecParties, carl_GroupeAvecComposantes,
                    carl_PartiesAvecClasse, carl_PartiesAvecPartieLiee, carl_GroupeSalleAvecSalle,
                    carl_SalleAvecGroupeSalle, carl_SalleAvecDemande, carl_CoursAnnule, carl_PartitionAvecClasse,
                    carl_ClasseAjoutClasseLie, carl_PartieAjoutClasseLie)
// Two bytes.
using TypeParametresCoursAAfficherRessourceLiee =
    TEnsemble<TypeParametreCoursAAfficherRessourceLiee::carl_ClasseAvecParties,
              TypeParametreCoursAAfficherRessourceLiee::carl_PartieAjoutClasseLie>;
// Before 10.0: the first eight values, one byte.
using TypeParametresCoursAAfficherRessourceLieeAvant10 =
    TEnsemble<TypeParametreCoursAAfficherRessourceLiee::carl_ClasseAvecParties,
              TypeParametreCoursAAfficherRessourceLiee::carl_CoursAnnule>;

TypeParametresCoursAAfficherRessourceLiee
EnsembleCoursAAfficherRessourceLieeDepuisAvant10(const TypeParametresCoursAAfficherRessourceLieeAvant10& AEnsemble);

} // namespace zv
