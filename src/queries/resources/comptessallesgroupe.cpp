#include "queries/resources/comptessallesgroupe.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "queries/links/ressourcesconcernees.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>
#include <array>

namespace zv {

namespace {

using G = TypeGenreRessource;

// The relations of the resource with that kind, in the order of their subjects.
TCardinalDynArray RelationsMatieresDeRessource(TBaseXiZV& ABase, TypeGenreRessource AGenre, uint32_t ARessource) {
    const TXiRelationRessourceMatiere& relations = *ABase.XiRelationRessourceMatiere;
    TCardinalDynArray numeros;
    for (uint32_t numero : relations.RelationsDeRessource(ARessource))
        if (relations.Donnees(numero)->GenreRessource == AGenre)
            numeros.append(numero);
    std::stable_sort(numeros.begin(), numeros.end(), [&relations](uint32_t A, uint32_t B) {
        return relations.Donnees(A)->NumeroMatiere < relations.Donnees(B)->NumeroMatiere;
    });
    return numeros;
}

// Makes each relation and its subject current and calls the callback; the first answer other
// than 0 ends the walk.
int32_t ParcourirRelationsMatieres(TBaseXiZV& ABase, const TCardinalDynArray& ARelations, void* ADonnees,
                                   const TypeRappelMatiere& ARappel) {
    TPositionCouranteSauvee positionRelation(ABase.XiRelationRessourceMatiere);
    TPositionCouranteSauvee positionMatiere(ABase.XiMatiere);
    for (uint32_t numero : ARelations) {
        if (!ABase.XiRelationRessourceMatiere->GestionCourant()->Acceder(numero))
            continue;
        ABase.XiMatiere->GestionCourant()->Acceder(ABase.XiRelationRessourceMatiere->Donnees(numero)->NumeroMatiere);
        if (const int32_t reponse = ARappel(ABase, ADonnees))
            return reponse;
    }
    return 0;
}

} // namespace

int32_t MaxRelationsParSemaine(TBaseXiZV& ABase, const TypeDomaine& ADomaine) {
    const uint32_t ressource = ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
    const uint32_t cours = ABase.XiCours->GestionCourant()->NumeroArticleCourant();
    std::array<int32_t, 53> parSemaine{};
    for (uint32_t numero : ABase.XiRelationCours->RelationsDeCoursEtRessource(cours, ressource)) {
        const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(numero);
        for (int32_t semaine = 1; semaine <= 52; ++semaine)
            if (relation->DomaineRelation.Contient(semaine))
                ++parSemaine[size_t(semaine)];
    }
    int32_t maximum = 0;
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
        if (ADomaine.Contient(semaine))
            maximum = std::max(maximum, parSemaine[size_t(semaine)]);
    return maximum;
}

int32_t NombreSallesDeCoursDansGroupe(TBaseXiZV& ABase, uint32_t AGroupe) {
    const uint32_t cours = ABase.XiCours->GestionCourant()->NumeroArticleCourant();
    int32_t nombre = 0;
    for (uint32_t numero : ABase.XiRelationCours->RelationsDeCoursParGenre(cours, G::Salle).Items()) {
        const uint32_t salle = ABase.XiRelationCours->Donnees(numero)->NumeroRessource;
        if (salle == AGroupe || ABase.XiRelationRessources->RelationDeRessources(G::Salle, AGroupe, G::Salle, salle) != 0)
            ++nombre;
    }
    return nombre;
}

int32_t NombreSallesDuGroupe(TBaseXiZV& ABase, uint32_t AGroupe) {
    int32_t nombre = 0;
    for (uint32_t numero : ABase.XiRelationRessources->RelationsDeConteneurVersGenre(G::Salle, AGroupe, G::Salle))
        if (ABase.XiRelationRessources->Donnees(numero)->NumeroRessource2 != AGroupe)
            ++nombre;
    return nombre;
}

int32_t NombreSallesMinimumDuGroupe(TBaseXiZV& ABase) {
    const uint32_t groupe = ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
    int32_t minimum = NombreSallesDuGroupe(ABase, groupe);
    PourChaqueCoursDeLaRessourceCourante(ABase, &minimum, false, TypeDomaine::Complet(), true,
                                         [groupe](TBaseXiZV& ABaseXi, void* ADonnees) {
                                             const TypeCours* cours = ABaseXi.XiCours->Donnees(
                                                 ABaseXi.XiCours->GestionCourant()->NumeroArticleCourant());
                                             if (cours && cours->ParenteCours != TypeParenteCours::CoursPere) {
                                                 int32_t& m = *static_cast<int32_t*>(ADonnees);
                                                 m = std::max(m, NombreSallesDeCoursDansGroupe(ABaseXi, groupe));
                                             }
                                             return false;
                                         });
    const int32_t simultanes = ABase.RequetesRessourcesCours->OccupationMaxGroupeDeSalles(
        groupe, TypeDomaine::Complet(), {}, ABase.ParametresTemps->DernierePlaceSemaine(), 0);
    return std::max(minimum, simultanes);
}

bool ExisteMatiereDeRessource(TBaseXiZV& ABase, uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t ARessource) {
    return ABase.XiRelationRessourceMatiere->RelationDeRessourceEtMatiere(AGenre, ARessource, AMatiere) != 0;
}

bool ExisteMatierePersoDeRessource(TBaseXiZV& ABase, uint32_t AMatierePerso, TypeGenreRessource AGenre,
                                   uint32_t ARessource) {
    for (uint32_t numero : RelationsMatieresDeRessource(ABase, AGenre, ARessource))
        if (ABase.XiRelationRessourceMatiere->Donnees(numero)->NumeroMatierePerso == AMatierePerso)
            return true;
    return false;
}

bool RessourceAMatiere(TBaseXiZV& ABase, uint32_t AMatiere, uint32_t ARessource) {
    const TypeRessource* ressource = ABase.XiRessource->Donnees(ARessource);
    return ressource && ExisteMatiereDeRessource(ABase, AMatiere, ressource->Genre, ARessource);
}

bool RessourceAMatierePerso(TBaseXiZV& ABase, uint32_t AMatierePerso, uint32_t ARessource) {
    const TypeRessource* ressource = ABase.XiRessource->Donnees(ARessource);
    return ressource && ExisteMatierePersoDeRessource(ABase, AMatierePerso, ressource->Genre, ARessource);
}

int32_t PourChaqueMatiereDeRessource(TBaseXiZV& ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                                     void* ADonnees, const TypeRappelMatiere& ARappel) {
    return ParcourirRelationsMatieres(ABase, RelationsMatieresDeRessource(ABase, AGenre, ARessource), ADonnees,
                                      ARappel);
}

int32_t PourChaqueMatiereDeRessourceCourante(TBaseXiZV& ABase, const TypeRappelMatiere& ARappel, void* ADonnees) {
    const uint32_t ressource = ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
    const TypeRessource* article = ABase.XiRessource->Donnees(ressource);
    if (!article)
        return 0;
    return PourChaqueMatiereDeRessource(ABase, article->Genre, ressource, ADonnees, ARappel);
}

int32_t PourChaqueMatiereDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre, const TypeRappelMatiere& ARappel,
                                 void* ADonnees) {
    const TXiRelationRessourceMatiere& relations = *ABase.XiRelationRessourceMatiere;
    TCardinalDynArray tous;
    relations.ListeNumeros(tous);
    TCardinalDynArray numeros;
    for (uint32_t numero : tous)
        if (relations.Donnees(numero)->GenreRessource == AGenre)
            numeros.append(numero);
    std::stable_sort(numeros.begin(), numeros.end(), [&relations](uint32_t A, uint32_t B) {
        const TypeRelationRessourceMatiere* a = relations.Donnees(A);
        const TypeRelationRessourceMatiere* b = relations.Donnees(B);
        return a->NumeroRessource != b->NumeroRessource ? a->NumeroRessource < b->NumeroRessource
                                                        : a->NumeroMatiere < b->NumeroMatiere;
    });
    return ParcourirRelationsMatieres(ABase, numeros, ADonnees, ARappel);
}

int32_t NombreMatieresDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre) {
    int32_t nombre = 0;
    PourChaqueMatiereDeGenre(ABase, AGenre, [&nombre](TBaseXiZV&, void*) { return ++nombre, 0; }, nullptr);
    return nombre;
}

} // namespace zv
