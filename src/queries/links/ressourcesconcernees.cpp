#include "queries/links/ressourcesconcernees.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"

namespace zv {

// ---- TPositionCouranteSauvee

TPositionCouranteSauvee::TPositionCouranteSauvee(const TXiCourant* AXi) : FGestion(TXiCourant::GestionCourant(AXi)) {
    if (FGestion)
        FGestion->Sauver();
}

TPositionCouranteSauvee::~TPositionCouranteSauvee() {
    if (FGestion)
        FGestion->Restaurer();
}

namespace ressourcesconcernees {

TypeIntervalDateTime Annee(const TBaseXiZV& ABase) {
    return CreerIntervalle(ABase.ParametresTemps->GetPremiereDate(), ABase.ParametresTemps->DerniereDate());
}

void AjouterLiens(TBaseXiZV& ABase, uint32_t ARessource, const TIntervalDatetimeDynArray& AIntervalles,
                  bool ADansDiplome, QList<TypeCardinalArrayOfTInterval>& AResultat) {
    if (TCacheLiens* cache = CacheLiensDeBase(&ABase))
        AResultat += cache->ListeRessourcesIntervallesDatesLiensDeRessource(ARessource, AIntervalles, ADansDiplome,
                                                                           !ADansDiplome);
}

} // namespace ressourcesconcernees

TCardinalDynArray SallesDeLaSalle(TBaseXiZV& ABase, uint32_t ASalle, uint32_t AOptions) {
    TypeEnsembleCardinal salles;
    salles.Add(ASalle);
    const bool groupe = ABase.RequetesSalles->EstGroupeDeSalles(ASalle);
    if ((AOptions & options_ressources_concernees::SallesDuGroupe) && groupe)
        salles.Add(ABase.RequetesSalles->SallesDuGroupe(ASalle));
    if ((AOptions & options_ressources_concernees::GroupesDeLaSalle) && !groupe)
        salles.Add(ABase.RequetesSalles->SallesDuGroupe(ASalle));
    return salles.Items();
}

QList<TypeCardinalArrayOfTInterval> RessourcesConcerneesAvecIntervalles(TBaseXiZV& ABase, uint32_t ARessource,
                                                                       uint32_t AOptions,
                                                                       const TIntervalDatetimeDynArray& AIntervalles) {
    using namespace options_ressources_concernees;
    QList<TypeCardinalArrayOfTInterval> resultat;
    if (!ABase.XiRessource->Existe(ARessource))
        return resultat;
    const TIntervalDatetimeDynArray annee{ressourcesconcernees::Annee(ABase)};
    const auto ajouter = [&](uint32_t ANumero) { resultat.append({ANumero, annee}); };
    TRequetesRessources& ressources = *ABase.RequetesRessources;
    switch (ABase.XiRessource->GenreDeRessource(ARessource)) {
    case TypeGenreRessource::Professeur:
        ajouter(ARessource);
        break;
    case TypeGenreRessource::Classe:
        ajouter(ARessource);
        for (uint32_t groupe : ABase.RequetesClasses->TDEtOptionsDeLaClasse(ARessource))
            ajouter(groupe);
        if (AOptions & LiensHorsDiplome)
            ressourcesconcernees::AjouterLiens(ABase, ARessource, AIntervalles, false, resultat);
        break;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        ajouter(ARessource);
        ajouter(ressources.RessourceMere(ARessource));
        if (AOptions & LiensDansDiplome)
            ressourcesconcernees::AjouterLiens(ABase, ARessource, AIntervalles, true, resultat);
        if (AOptions & LiensHorsDiplome)
            ressourcesconcernees::AjouterLiens(ABase, ARessource, AIntervalles, false, resultat);
        break;
    case TypeGenreRessource::Salle:
        for (uint32_t salle : SallesDeLaSalle(ABase, ARessource, AOptions & 0xC))
            ajouter(salle);
        break;
    case TypeGenreRessource::Groupe: {
        ajouter(ARessource);
        if (AOptions == 0)
            break;
        const TCardinalDynArray composantes = ressources.RessourcesComposantesDe(ARessource);
        if (AOptions & LiensDansDiplome)
            for (uint32_t composante : composantes) {
                ajouter(composante);
                if (ABase.XiRessource->GenreDeRessource(composante) == TypeGenreRessource::Classe) {
                    for (uint32_t groupe : ABase.RequetesClasses->TDEtOptionsDeLaClasse(composante))
                        ajouter(groupe);
                } else {
                    ajouter(ressources.RessourceMere(composante));
                    ressourcesconcernees::AjouterLiens(ABase, composante, AIntervalles, true, resultat);
                }
            }
        if (AOptions & LiensHorsDiplome)
            for (uint32_t composante : composantes)
                ressourcesconcernees::AjouterLiens(ABase, composante, AIntervalles, false, resultat);
        break;
    }
    }
    return resultat;
}

TCardinalDynArray RessourcesConcernees(TBaseXiZV& ABase, uint32_t ARessource, uint32_t AOptions) {
    TypeEnsembleCardinal numeros;
    for (const TypeCardinalArrayOfTInterval& paire :
         RessourcesConcerneesAvecIntervalles(ABase, ARessource, AOptions, {ressourcesconcernees::Annee(ABase)}))
        numeros.Add(paire.Numero);
    return numeros.Items();
}

namespace ressourcesconcernees {

// The selected (course, relation) pairs of the resource, in relation order.
QList<std::pair<uint32_t, uint32_t>> CoursSelectionnes(TBaseXiZV& ABase, uint32_t ARessource, bool AChaqueRelation,
                                                       uint32_t AEleve, bool AAvecEleve, const TypeDomaine& ADomaine,
                                                       bool AToutesSemaines) {
    QList<std::pair<uint32_t, uint32_t>> cours;
    if ((!AToutesSemaines && ADomaine.EstVide()) || !ABase.XiRessource->Existe(ARessource))
        return cours;
    const bool fusionner = !AChaqueRelation && ABase.RequetesSalles->EstGroupeDeSalles(ARessource);
    const TCardinalDynArray relations = ABase.XiRelationCours->RelationsDeRessource(ARessource);
    for (qsizetype i = 0; i < relations.size(); ++i) {
        const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(relations[i]);
        if (!relation)
            continue;
        const auto semaines = [&](const TypeRelationCours& ARelation) {
            if (!AAvecEleve)
                return ARelation.DomaineRelation;
            return ABase.RequetesElevesCours->DomaineEleveDansRessourceDuCours(AEleve, ARessource, ARelation.NumeroCours) *
                   ARelation.DomaineRelation;
        };
        TypeDomaine domaine = semaines(*relation);
        // A room group's relations with one course count once.
        while (fusionner && i + 1 < relations.size()) {
            const TypeRelationCours* suivante = ABase.XiRelationCours->Donnees(relations[i + 1]);
            if (!suivante || suivante->NumeroCours != relation->NumeroCours)
                break;
            domaine = domaine + semaines(*suivante);
            ++i;
        }
        const TypeCours* donnees = ABase.XiCours->Donnees(relation->NumeroCours);
        if (!donnees)
            continue;
        if (!AToutesSemaines && (domaine * ADomaine * donnees->DomainePotentiel).EstVide())
            continue;
        cours.append({relation->NumeroCours, relations[i]});
    }
    return cours;
}

} // namespace ressourcesconcernees

TCardinalDynArray CoursDeRessourceSurDomaine(TBaseXiZV& ABase, uint32_t ARessource, bool AChaqueRelation,
                                             uint32_t AEleve, bool AAvecEleve, bool APlacesSeulement,
                                             const TypeDomaine& ADomaine, bool AToutesSemaines) {
    TCardinalDynArray resultat;
    const int32_t sansPlace = ABase.ParametresTemps->GetNombrePlaces();
    for (const auto& [cours, relation] : ressourcesconcernees::CoursSelectionnes(
             ABase, ARessource, AChaqueRelation, AEleve, AAvecEleve, ADomaine, AToutesSemaines)) {
        if (APlacesSeulement && ABase.XiCours->Donnees(cours)->Place == sansPlace)
            continue;
        resultat.append(cours);
    }
    return resultat;
}

bool PourChaqueCoursDeLaRessourceCourante(TBaseXiZV& ABase, void* ADonnees, bool AChaqueRelation,
                                          const TypeDomaine& ADomaine, bool AToutesSemaines,
                                          const TypeRappelParcours& ARappel) {
    const uint32_t ressource = ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    const TPositionCouranteSauvee relationsSauvees(ABase.XiRelationCours);
    for (const auto& [cours, relation] : ressourcesconcernees::CoursSelectionnes(ABase, ressource, AChaqueRelation, 0,
                                                                                 false, ADomaine, AToutesSemaines)) {
        ABase.XiRelationCours->GestionCourant()->Acceder(relation);
        ABase.XiCours->GestionCourant()->Acceder(cours);
        if (ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

bool PourChaqueSalleDuGroupeCourant(TBaseXiZV& ABase, void* ADonnees, const TypeRappelParcours& ARappel) {
    const uint32_t groupe = ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
    const TPositionCouranteSauvee ressourcesSauvees(ABase.XiRessource);
    for (uint32_t salle : ABase.RequetesSalles->SallesDuGroupe(groupe)) {
        if (salle == groupe || !ABase.XiRessource->GestionCourant()->Acceder(salle))
            continue;
        if (ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

bool AjouterRessourceCouranteAuxNumeros(TBaseXiZV& ABase, void* ADonnees) {
    static_cast<TypeEnsembleCardinal*>(ADonnees)->Add(ABase.XiRessource->GestionCourant()->NumeroArticleCourant());
    return false;
}

} // namespace zv
