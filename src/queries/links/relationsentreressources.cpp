#include "queries/links/relationsentreressources.h"

#include "model/absences/annulationscours.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/resources/ressources.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/links/cacheliens.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"

#include <QtCore/QStringList>

namespace zv {

namespace relationsentreressources {

using G = TypeGenreRessource;

bool EstPartie(G AGenre) {
    return AGenre == G::TD || AGenre == G::Option;
}

G Genre(const TBaseXiZV& ABase, uint32_t ARessource) {
    return ABase.XiRessource->GenreDeRessource(ARessource);
}

uint32_t RessourceCourante(const TBaseXiZV& ABase) {
    return ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
}

// The relation that says whether a resource is shown: from its class for a TD or option group,
// its own otherwise.
const TypeRelationRessources* RelationDeVisibilite(const TBaseXiZV& ABase, uint32_t ARessource) {
    if (!ABase.XiRessource->Existe(ARessource))
        return nullptr;
    uint32_t origine = ARessource;
    if (EstPartie(Genre(ABase, ARessource)))
        origine = ABase.RequetesRessources->ClasseMere(ARessource);
    if (!origine)
        return nullptr;
    return ABase.XiRelationRessources->Donnees(ABase.XiRelationRessources->RelationEntre(origine, ARessource));
}

TCardinalDynArray LiensDansDiplome(TBaseXiZV& ABase, uint32_t ARessource, bool ADansDiplome) {
    TCacheLiens* cache = CacheLiensDeBase(&ABase);
    return cache ? cache->ListeRessourcesLieesDeRessourceNumero(ARessource, ADansDiplome, !ADansDiplome)
                 : TCardinalDynArray();
}

// The weeks of the relations of each resource and its associated ones with the course.
template <class Semaines>
TypeDomaine SemainesDesRessources(TBaseXiZV& ABase, const TCardinalDynArray& ARessources, bool AStructure,
                                  bool AHorsDiplome, bool ADansDiplome, const Semaines& ASemaines) {
    TypeDomaine domaine;
    for (uint32_t ressource : ARessources) {
        domaine.AjouterDomaine(ASemaines(ressource));
        for (uint32_t associee : RessourcesAssociees(ABase, ressource, AStructure, AHorsDiplome, ADansDiplome))
            domaine.AjouterDomaine(ASemaines(associee));
    }
    return domaine;
}

} // namespace relationsentreressources

namespace rer = relationsentreressources;


bool AccederRelationEntre(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2) {
    const uint32_t relation = ABase.XiRelationRessources->RelationEntre(ARessource1, ARessource2);
    return relation && ABase.XiRelationRessources->GestionCourant()->Acceder(relation);
}

const TypeRelationRessources* ArticleRelationEntre(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2) {
    const TypeRessource& r1 = ABase.XiRessource->ArticleExistant(ARessource1);
    const TypeRessource& r2 = ABase.XiRessource->ArticleExistant(ARessource2);
    return ABase.XiRelationRessources->Donnees(
        ABase.XiRelationRessources->RelationDeRessources(r1.Genre, ARessource1, r2.Genre, ARessource2));
}

bool RessourceEnRelationAvecElleMeme(TBaseXiZV& ABase, uint32_t ARessource) {
    return ABase.XiRessource->Existe(ARessource) &&
           ABase.XiRelationRessources->RelationEntre(ARessource, ARessource) != 0;
}

bool AccederRessourceDeRelation(TBaseXiZV& ABase, uint32_t ARelation) {
    const TypeRelationRessources* relation = ABase.XiRelationRessources->Donnees(ARelation);
    return relation && ABase.XiRessource->GestionCourant()->Acceder(relation->NumeroRessource2);
}

bool AccederRessourceMere(TBaseXiZV& ABase) {
    const uint32_t mere = ABase.RequetesRessources->RessourceMere(rer::RessourceCourante(ABase));
    return mere && ABase.XiRessource->GestionCourant()->Acceder(mere);
}

bool AccederRessourceMereDe(TBaseXiZV& ABase, uint32_t ARessource) {
    const uint32_t mere = ABase.RequetesRessources->RessourceMere(ARessource);
    return ABase.XiRessource->Existe(ARessource) && mere && ABase.XiRessource->GestionCourant()->Acceder(mere);
}

bool RelationsDansLesDeuxSens(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2, uint32_t& ARelation12,
                              uint32_t& ARelation21) {
    ARelation12 = ABase.XiRelationRessources->RelationEntre(ARessource1, ARessource2);
    ARelation21 = ABase.XiRelationRessources->RelationEntre(ARessource2, ARessource1);
    return ARelation12 || ARelation21;
}

bool UniqueRessourceDeMemeGenreLiee(TBaseXiZV& ABase, uint32_t ARessource, TypeGenreRessource AGenre,
                                    uint32_t& ARessourceLiee) {
    ARessourceLiee = 0;
    if (!ABase.XiRessource->Existe(ARessource) || rer::Genre(ABase, ARessource) != AGenre)
        return false;
    TypeEnsembleCardinal liees;
    for (uint32_t relation : ABase.XiRelationRessources->RelationsDeConteneurVersGenre(AGenre, ARessource, AGenre)) {
        const uint32_t autre = ABase.XiRelationRessources->Ressource2DeRelation(relation);
        if (autre != ARessource)
            liees.Add(autre);
    }
    if (liees.Count() != 1)
        return false;
    ARessourceLiee = liees.Items().first();
    return true;
}

TCardinalDynArray RessourcesLieesDeGenreHorsPartition(TBaseXiZV& ABase, uint32_t ARessource,
                                                      TypeGenreRessource AGenre, uint32_t APartitionExclue) {
    TCardinalDynArray resultat;
    if (!ABase.XiRessource->Existe(ARessource))
        return resultat;
    const rer::G genre = rer::Genre(ABase, ARessource);
    if (genre != rer::G::Classe && genre != AGenre)
        return resultat;
    for (uint32_t relation : ABase.XiRelationRessources->RelationsDeConteneurVersGenre(genre, ARessource, AGenre)) {
        const uint32_t liee = ABase.XiRelationRessources->Ressource2DeRelation(relation);
        if (liee == ARessource)
            continue;
        if (APartitionExclue == 0 ||
            ABase.XiRelationRessourcePartition->PartitionDeRessource(liee) != APartitionExclue)
            resultat.append(liee);
    }
    return resultat;
}

bool RessourcesLieesOuEnRelation(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2) {
    uint32_t relation12 = 0, relation21 = 0;
    if (RelationsDansLesDeuxSens(ABase, ARessource1, ARessource2, relation12, relation21))
        return true;
    TCacheLiens* cache = CacheLiensDeBase(&ABase);
    return cache && cache->LesRessourcesSuivantesSontLiees(ARessource1, ARessource2);
}

bool RessourceCouranteExtraiteEtVisualisable(TBaseXiZV& ABase, bool AVersMere) {
    uint32_t a = rer::RessourceCourante(ABase);
    uint32_t b = a;
    if (!ABase.XiRessource->Existe(a))
        return false;
    if (rer::EstPartie(rer::Genre(ABase, a))) {
        a = ABase.RequetesRessources->ClasseMere(a);
        if (!a)
            return false;
        if (AVersMere)
            b = a;
    } else if (AVersMere && rer::Genre(ABase, a) == rer::G::Salle && ABase.RequetesSalles->EstDansUnGroupeDeSalles(a)) {
        a = b = ABase.RequetesSalles->GroupeDeSallesDeLaSalle(a);
    }
    const TypeRelationRessources* relation =
        ABase.XiRelationRessources->Donnees(ABase.XiRelationRessources->RelationEntre(a, b));
    return relation && relation->EstExtrait && relation->EstVisualisable;
}

bool EstRelationExtraiteEtVisualisable(TBaseXiZV& ABase, uint32_t ARessource, bool AVersMere) {
    const TPositionCouranteSauvee ressourceSauvee(ABase.XiRessource);
    return ABase.XiRessource->GestionCourant()->Acceder(ARessource) &&
           RessourceCouranteExtraiteEtVisualisable(ABase, AVersMere);
}

int32_t NombreRessourcesVisualisablesDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre) {
    int32_t nombre = 0;
    for (uint32_t ressource : ABase.XiRessource->NumerosParGenre(AGenre))
        nombre += RessourceEstVisualisable(ABase, ressource) ? 1 : 0;
    return nombre;
}

bool RessourceEstVisualisable(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRelationRessources* relation = rer::RelationDeVisibilite(ABase, ARessource);
    return relation && relation->EstVisualisable;
}

int32_t NombreSousRessourcesDe(TBaseXiZV& ABase, uint32_t ARessource) {
    return ABase.RequetesRessources->NombreSousRessources(ARessource);
}

int32_t NombreSousRessourcesDeLaRessourceCourante(TBaseXiZV& ABase) {
    return NombreSousRessourcesDe(ABase, rer::RessourceCourante(ABase));
}

bool PourChaqueComposanteDuGroupe(TBaseXiZV& ABase, uint32_t AGroupe, void* ADonnees, const TypeRappelParcours& ARappel) {
    const TPositionCouranteSauvee ressourceSauvee(ABase.XiRessource);
    for (uint32_t relation : ABase.XiRelationRessources->RelationsDeConteneur(rer::G::Groupe, AGroupe)) {
        const TypeRelationRessources* donnees = ABase.XiRelationRessources->Donnees(relation);
        if (donnees->GenreRessource2 == rer::G::Groupe ||
            !ABase.XiRessource->GestionCourant()->Acceder(donnees->NumeroRessource2))
            continue;
        if (ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

bool PourChaqueComposanteDuGroupeCourant(TBaseXiZV& ABase, void* ADonnees, const TypeRappelParcours& ARappel) {
    return PourChaqueComposanteDuGroupe(ABase, rer::RessourceCourante(ABase), ADonnees, ARappel);
}

QString LibelleComposantesDuGroupe(TBaseXiZV& ABase, uint32_t AGroupe, const QString& ASeparateur) {
    if (!ABase.XiRessource->Existe(AGroupe) || rer::Genre(ABase, AGroupe) != rer::G::Groupe)
        return {};
    TypeEnsembleCardinal composantes;
    PourChaqueComposanteDuGroupe(ABase, AGroupe, &composantes, &AjouterRessourceCouranteAuxNumeros);
    QStringList noms;
    for (uint32_t composante : composantes.Items())
        noms.append(ABase.RequetesVisuRessources->NomRessource(composante));
    return noms.join(ASeparateur);
}

QString LibelleComposantesDeLaRessourceCourante(TBaseXiZV& ABase, const QString& ASeparateur) {
    return LibelleComposantesDuGroupe(ABase, rer::RessourceCourante(ABase), ASeparateur);
}

void RessourcesDesRelations(TBaseXiZV& ABase, const TCardinalDynArray& ARelations, TypeEnsembleCardinal& AResultat) {
    for (uint32_t relation : ARelations)
        if (const TypeRelationRessources* donnees = ABase.XiRelationRessources->Donnees(relation))
            AResultat.Add(donnees->NumeroRessource2);
}

uint32_t ClasseDeLaRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    if (!ABase.XiRessource->Existe(ARessource))
        return 0;
    const rer::G genre = rer::Genre(ABase, ARessource);
    if (genre == rer::G::Classe)
        return ARessource;
    return rer::EstPartie(genre) ? ABase.RequetesRessources->ClasseMere(ARessource) : 0;
}

bool RessourceParticipeAuCours(TBaseXiZV& ABase, uint32_t ARessource, uint32_t ACours, bool APlaces,
                               const TypeDomaine& ADomaine) {
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours || !ABase.XiRessource->Existe(ARessource))
        return false;
    const TCardinalDynArray relations = ABase.XiRelationCours->RelationsDeCoursEtRessource(ACours, ARessource);
    if (relations.isEmpty())
        return false;
    TypeDomaine semaines = ABase.XiRelationCours->Donnees(relations.first())->DomaineRelation;
    if (!cours->CoursMobile)
        semaines.Intersecter(cours->DomaineCours);
    semaines.Intersecter(ADomaine);
    if (APlaces && EstEtatPlace(cours->Etat))
        semaines.Intersecter(cours->DomaineCours);
    return !semaines.EstVide();
}

bool RessourceNonGroupeParticipeAuCours(TBaseXiZV& ABase, uint32_t ARessource, uint32_t ACours, bool APlaces,
                                        const TypeDomaine& ADomaine) {
    if (!ABase.XiRessource->Existe(ARessource) || rer::Genre(ABase, ARessource) == rer::G::Groupe)
        return false;
    return RessourceParticipeAuCours(ABase, ARessource, ACours, APlaces, ADomaine);
}

bool RessourceHorsGroupeDeSallesParticipeAuCours(TBaseXiZV& ABase, uint32_t ARessource, uint32_t ACours, bool APlaces,
                                                 const TypeDomaine& ADomaine) {
    if (!ABase.XiRessource->Existe(ARessource) || ABase.RequetesSalles->EstGroupeDeSalles(ARessource))
        return false;
    return RessourceParticipeAuCours(ABase, ARessource, ACours, APlaces, ADomaine);
}

TCardinalDynArray RessourcesAssociees(TBaseXiZV& ABase, uint32_t ARessource, bool AStructure, bool AHorsDiplome,
                                      bool ADansDiplome) {
    TypeEnsembleCardinal resultat;
    if ((!AStructure && !AHorsDiplome && !ADansDiplome) || !ABase.XiRessource->Existe(ARessource))
        return resultat.Items();
    TRequetesRessources& ressources = *ABase.RequetesRessources;
    switch (rer::Genre(ABase, ARessource)) {
    case rer::G::Groupe:
        if (AStructure) {
            PourChaqueComposanteDuGroupe(ABase, ARessource, &resultat, &AjouterRessourceCouranteAuxNumeros);
            for (uint32_t composante : resultat.Items()) {
                if (rer::Genre(ABase, composante) == rer::G::Classe)
                    resultat.Add(ABase.RequetesClasses->TDEtOptionsDeLaClasse(composante));
                else if (const uint32_t mere = ressources.RessourceMere(composante))
                    resultat.Add(mere);
            }
        }
        if (ADansDiplome)
            for (uint32_t partie : resultat.Items())
                if (rer::EstPartie(rer::Genre(ABase, partie)))
                    resultat.Add(rer::LiensDansDiplome(ABase, partie, true));
        break;
    case rer::G::Classe:
        if (AStructure)
            resultat.Add(ABase.RequetesClasses->TDEtOptionsDeLaClasse(ARessource));
        if (AHorsDiplome)
            resultat.Add(rer::LiensDansDiplome(ABase, ARessource, false));
        break;
    case rer::G::TD:
    case rer::G::Option:
        if (AStructure)
            if (const uint32_t mere = ressources.RessourceMere(ARessource))
                resultat.Add(mere);
        if (ADansDiplome)
            resultat.Add(rer::LiensDansDiplome(ABase, ARessource, true));
        if (AHorsDiplome)
            resultat.Add(rer::LiensDansDiplome(ABase, ARessource, false));
        break;
    case rer::G::Salle:
        if (AStructure && ABase.RequetesSalles->EstGroupeDeSalles(ARessource))
            resultat.Add(ABase.RequetesSalles->SallesDuGroupe(ARessource));
        break;
    case rer::G::Professeur: break;
    }
    return resultat.Items();
}

TypeDomaine DomaineDesRessourcesAuCours(TBaseXiZV& ABase, const TCardinalDynArray& ARessources, bool AStructure,
                                        bool AHorsDiplome, bool ADansDiplome, bool APlaces, uint32_t ACours) {
    const auto semaines = [&](uint32_t ARessource) {
        TypeDomaine domaine;
        for (uint32_t relation : ABase.XiRelationCours->RelationsDeCoursEtRessource(ACours, ARessource))
            domaine.AjouterDomaine(ABase.XiRelationCours->Donnees(relation)->DomaineRelation);
        return domaine;
    };
    TypeDomaine domaine = rer::SemainesDesRessources(ABase, ARessources, AStructure, AHorsDiplome, ADansDiplome, semaines);
    const TypeCours& cours = ABase.XiCours->ArticleExistant(ACours);
    return domaine * (APlaces ? cours.DomaineCours : cours.DomainePotentiel);
}

TypeDomaine DomaineDesRessourcesAuCoursAnnule(TBaseXiZV& ABase, const TCardinalDynArray& ARessources, bool AStructure,
                                              bool AHorsDiplome, bool ADansDiplome, uint32_t AAnnulation) {
    const auto semaines = [&](uint32_t ARessource) {
        TypeDomaine domaine;
        for (uint32_t relation :
             ABase.XiRelationAnnulationCoursRessource->RelationsDeAnnulationEtRessource(AAnnulation, ARessource))
            domaine.AjouterDomaine(ABase.XiRelationAnnulationCoursRessource->Donnees(relation)->DomaineRelation);
        return domaine;
    };
    TypeDomaine domaine = rer::SemainesDesRessources(ABase, ARessources, AStructure, AHorsDiplome, ADansDiplome, semaines);
    const TypeAnnulationCours& annulation = ABase.XiAnnulationCours->ArticleExistant(AAnnulation);
    return domaine * annulation.DomaineAnnulation;
}

} // namespace zv
