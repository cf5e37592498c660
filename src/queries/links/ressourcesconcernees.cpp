#include "queries/links/ressourcesconcernees.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "foundation/text/chaineressource.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "queries/time/methodesdomainezv.h"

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

ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_Enseignants1, u"Enseignants");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Regroupements1, u"Regroupements");
ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_Diplomes2, u"Promotions");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Td2, u"TD");
ZV_CHAINE_RESSOURCE(Chaines_ZV_RS_Salles1, u"Salles");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_ConstEleves, u"Étudiants");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Matieres1, u"Matières");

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

QString LibelleGenreRessourceEx(TypeGenreRessourceEx AGenre) {
    using namespace ressourcesconcernees;
    switch (AGenre) {
    case TypeGenreRessourceEx::ProfesseurEx:
        return Chaines_ZV_RS_Enseignants1.Texte();
    case TypeGenreRessourceEx::GroupeEx:
        return Chaines_ClientsServeurs_RS_Regroupements1.Texte();
    case TypeGenreRessourceEx::ClasseEx:
        return Chaines_ZV_RS_Diplomes2.Texte();
    case TypeGenreRessourceEx::PartieEx:
        return Chaines_ClientsServeurs_RS_Td2.Texte();
    case TypeGenreRessourceEx::SalleEx:
        return Chaines_ZV_RS_Salles1.Texte();
    case TypeGenreRessourceEx::EleveEx:
        return Chaines_ClientsServeurs_RS_ConstEleves.Texte();
    case TypeGenreRessourceEx::MatiereEx:
        return Chaines_ClientsServeurs_RS_Matieres1.Texte();
    default:
        return {};
    }
}

TCardinalDynArray NumerosDeRessourcesEx(const TRessourceExDynArray& ARessources) {
    TCardinalDynArray numeros;
    numeros.reserve(ARessources.size());
    for (const TypeRessourceEx& ressource : ARessources)
        numeros.append(ressource.Numero);
    return numeros;
}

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
    // A group in no partition has no mother (0): nothing to add.
    const auto ajouter = [&](uint32_t ANumero) {
        if (ANumero)
            resultat.append({ANumero, annee});
    };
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

TRessourceExDynArray RessourcesConcerneesDansDomaine(TBaseXiZV& ABase, const TRessourceExDynArray& ARessources,
                                                     const TypeDomaine& ADomaine, uint16_t AOptions) {
    using namespace options_ressources_domaine;
    using GX = TypeGenreRessourceEx;
    const TIntervalDatetimeDynArray intervalles =
        TMethodesDomaineZV::DomaineEnIntervallesDeDates(ABase.ParametresTemps->GetPremiereDate(), ADomaine);
    TCacheLiens* cache = CacheLiensDeBase(&ABase);
    const auto lies = [&](uint32_t ARessource, bool ADansDiplome) {
        return cache ? cache->ListeRessourcesLieesDeRessourceDansIntervalles(ARessource, intervalles, ADansDiplome,
                                                                            !ADansDiplome)
                     : TCardinalDynArray();
    };
    TypeEnsembleCardinal numeros;
    TypeEnsembleRessourceEx autres; // designations of no resource
    const auto ajouter = [&](uint32_t ANumero) {
        if (ANumero)
            numeros.Add(ANumero);
    };
    const auto ajouterTous = [&](const TCardinalDynArray& ANumeros) {
        for (uint32_t numero : ANumeros)
            ajouter(numero);
    };
    for (const TypeRessourceEx& element : ARessources) {
        TCardinalDynArray ressources;
        switch (element.Genre) {
        case GX::EleveEx:
            ressources = ABase.RequetesEleves->RessourcesDeLEleveDansDomaine(element.Numero, ADomaine);
            break;
        case GX::PartitionEx:
            ressources = ABase.XiRelationRessourcePartition->RessourcesDePartition(element.Numero).Items();
            if (AOptions & ClasseDeLaPartition)
                if (const TypePartition* partition = ABase.XiPartition->Donnees(element.Numero))
                    ajouter(partition->NumeroClasse);
            break;
        case GX::ProfesseurEx:
        case GX::GroupeEx:
        case GX::ClasseEx:
        case GX::PartieEx:
        case GX::SalleEx:
            ressources = {element.Numero};
            break;
        default:
            autres.Add(element);
            continue;
        }
        for (uint32_t ressource : ressources) {
            const TypeRessource* donnees = ABase.XiRessource->Donnees(ressource);
            if (!donnees)
                continue;
            ajouter(ressource);
            switch (donnees->Genre) {
            case TypeGenreRessource::Groupe:
                if (AOptions & ComposantesDuGroupe)
                    for (const TypeCardinalArrayOfTInterval& paire : RessourcesConcerneesAvecIntervalles(
                             ABase, ressource, options_ressources_concernees::LiensDansDiplome, intervalles))
                        ajouter(paire.Numero);
                break;
            case TypeGenreRessource::Classe:
                if (AOptions & TDEtOptionsDeLaClasse)
                    ajouterTous(ABase.RequetesClasses->TDEtOptionsDeLaClasse(ressource));
                if (AOptions & LiensHorsDiplomeClasse)
                    ajouterTous(lies(ressource, false));
                break;
            case TypeGenreRessource::TD:
            case TypeGenreRessource::Option:
                if (AOptions & ClasseDuGroupe)
                    ajouter(ABase.RequetesRessources->RessourceMere(ressource));
                if (AOptions & LiensDansDiplome)
                    ajouterTous(lies(ressource, true));
                if (AOptions & LiensHorsDiplome)
                    ajouterTous(lies(ressource, false));
                break;
            case TypeGenreRessource::Salle:
                if ((AOptions & GroupeDeLaSalle) && !ABase.RequetesSalles->EstGroupeDeSalles(ressource))
                    ajouter(ABase.RequetesSalles->GroupeDeSallesDeLaSalle(ressource));
                if (AOptions & SallesDuGroupe)
                    ajouterTous(SallesDeLaSalle(ABase, ressource, options_ressources_concernees::SallesDuGroupe));
                break;
            default:
                break;
            }
        }
    }
    TypeEnsembleRessourceEx resultat = ABase.XiRessource->EnsembleRessourceEx(numeros.Items());
    resultat.Add(autres.Items());
    return resultat.Items();
}

namespace ressourcesconcernees {

bool LeCoursConcerne(TBaseXiZV& ABase, TypeCoursConcerne AGenre, uint32_t ARessource,
                     const TCardinalDynArray& ARessources, const TypeDomaine& ADomaine, uint32_t ACours) {
    TypeEnsembleCardinal concernees;
    concernees.Add(ARessources);
    TypeEnsembleCardinal ressourcesDuCours;
    ressourcesDuCours.Add(AGenre == TypeCoursConcerne::Cours
                              ? ABase.RequetesCours->RessourcesDuCours(ACours, ADomaine, cTousGenresRessource)
                              : ABase.RequetesAnnulationCours->RessourcesDuCoursAnnule(ACours, ADomaine,
                                                                                       cTousGenresRessource));
    const bool ressourceGroupe = ABase.XiRessource->EstDeGenres(ARessource, cGenresClassesEtParties);
    TCacheLiens* cache = CacheLiensDeBase(&ABase);
    TIntervalDatetimeDynArray intervallesDomaine;
    for (uint32_t ressource : ressourcesDuCours) {
        if (!concernees.Contains(ressource))
            continue;
        if (!ressourceGroupe || !ABase.XiRessource->EstDeGenres(ressource, cGenresClassesEtParties) || !cache ||
            !cache->LesRessourcesSuivantesSontLiees(ressource, ARessource))
            return true;
        // Linked only for a time: the group must have the course within it.
        if (intervallesDomaine.isEmpty())
            intervallesDomaine =
                TMethodesDomaineZV::DomaineEnIntervallesDeDates(ABase.ParametresTemps->GetPremiereDate(), ADomaine);
        const TIntervalDatetimeDynArray communs =
            IntersectionIntervalles(cache->GetIntervallesPartiesLiees(ressource, ARessource), intervallesDomaine);
        const bool rencontre =
            AGenre == TypeCoursConcerne::Cours
                ? ABase.RequetesCours->CoursDeLaRessourceDansIntervalles(ACours, ressource, communs)
                : ABase.RequetesAnnulationCours->AnnulationRencontreIntervalles(ACours, ressource, communs);
        if (rencontre)
            return true;
    }
    return false;
}

} // namespace ressourcesconcernees

bool LeCoursConcerneLaRessource(TBaseXiZV& ABase, TypeCoursConcerne AGenre, uint32_t ARessource, uint16_t AOptions,
                                const TypeDomaine& ADomaine, uint32_t ACours) {
    const TRessourceExDynArray concernees =
        RessourcesConcerneesDansDomaine(ABase, {ABase.XiRessource->RessourceEx(ARessource)}, ADomaine, AOptions);
    return ressourcesconcernees::LeCoursConcerne(ABase, AGenre, ARessource, NumerosDeRessourcesEx(concernees),
                                                 ADomaine, ACours);
}

bool LeCoursConcerneLesRessources(TBaseXiZV& ABase, TypeCoursConcerne AGenre, uint32_t ARessource,
                                  const TCardinalDynArray& ARessources, const TypeDomaine& ADomaine, uint32_t ACours) {
    return ressourcesconcernees::LeCoursConcerne(ABase, AGenre, ARessource, ARessources, ADomaine, ACours);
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

bool PourChaqueCoursDeLaSalleCouranteEtDeSesSalles(TBaseXiZV& ABase, void* ADonnees, bool AChaqueRelation,
                                                   const TypeDomaine& ADomaine, bool AToutesSemaines,
                                                   const TypeRappelParcours& ARappel) {
    TGestionCourant_& courant = *ABase.XiRessource->GestionCourant();
    const uint32_t salleCourante = courant.NumeroArticleCourant();
    // No current room: the rooms in no group are not its rooms.
    if (!ABase.XiRessource->Existe(salleCourante))
        return false;
    const TPositionCouranteSauvee ressourcesSauvees(ABase.XiRessource);
    for (uint32_t salle : ABase.XiRessource->NumerosParGenre(TypeGenreRessource::Salle)) {
        if (salle != salleCourante && ABase.RequetesSalles->GroupeDeSallesDeLaSalle(salle) != salleCourante)
            continue;
        if (courant.Acceder(salle) &&
            PourChaqueCoursDeLaRessourceCourante(ABase, ADonnees, AChaqueRelation, ADomaine, AToutesSemaines, ARappel))
            return true;
    }
    return false;
}

namespace ressourcesconcernees {

// The relations of the current course in index order (resource, then order); AFusionner(resource)
// tells whether the following relations of the same resource join the first; ARetenir(relation
// and its weeks) whether it is passed; each passed one is made current with its resource.
template <class Fusionner, class Retenir>
bool ParcourirRessourcesDuCoursCourant(TBaseXiZV& ABase, void* ADonnees, const TypeRappelParcours& ARappel,
                                       const Fusionner& AFusionner, const Retenir& ARetenir) {
    const uint32_t cours = ABase.XiCours->GestionCourant()->NumeroArticleCourant();
    const TPositionCouranteSauvee ressourcesSauvees(ABase.XiRessource);
    const TPositionCouranteSauvee relationsSauvees(ABase.XiRelationCours);
    const TCardinalDynArray relations = ABase.XiRelationCours->RelationsDeCours(cours);
    for (qsizetype i = 0; i < relations.size(); ++i) {
        const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(relations[i]);
        if (!relation)
            continue;
        const uint32_t numero = relations[i];
        TypeDomaine domaine = relation->DomaineRelation;
        if (AFusionner(relation->NumeroRessource))
            for (; i + 1 < relations.size(); ++i) {
                const TypeRelationCours* suivante = ABase.XiRelationCours->Donnees(relations[i + 1]);
                if (!suivante || suivante->NumeroRessource != relation->NumeroRessource)
                    break;
                domaine = domaine + suivante->DomaineRelation;
            }
        if (!ARetenir(*relation, domaine))
            continue;
        ABase.XiRelationCours->GestionCourant()->Acceder(numero);
        if (ABase.XiRessource->GestionCourant()->Acceder(relation->NumeroRessource) && ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

} // namespace ressourcesconcernees

bool PourChaqueRessourceDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees,
                                       const TypeDomaine& ADomaine, bool AToutesSemaines, bool AChaqueRelation) {
    return ressourcesconcernees::ParcourirRessourcesDuCoursCourant(
        ABase, ADonnees, ARappel,
        [&](uint32_t ARessource) { return !AChaqueRelation && ABase.RequetesSalles->EstGroupeDeSalles(ARessource); },
        [&](const TypeRelationCours&, const TypeDomaine& ASemaines) {
            return AToutesSemaines || !(ASemaines * ADomaine).EstVide();
        });
}

bool PourChaqueRessourceDeGenreDuCoursCourant(TBaseXiZV& ABase, TypeGenreRessource AGenre, void* ADonnees,
                                              const TypeDomaine& ADomaine, bool AToutesSemaines,
                                              const TypeRappelParcours& ARappel) {
    // A room group's first relation stands for the following ones of the same group.
    return ressourcesconcernees::ParcourirRessourcesDuCoursCourant(
        ABase, ADonnees, ARappel,
        [&](uint32_t ARessource) { return ABase.RequetesSalles->EstGroupeDeSalles(ARessource); },
        [&](const TypeRelationCours& ARelation, const TypeDomaine& ASemaines) {
            return ABase.XiRessource->EstDeGenres(ARelation.NumeroRessource, GenreSeul(AGenre)) &&
                   (AToutesSemaines || !(ASemaines * ADomaine).EstVide());
        });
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

bool PourChaqueRessourceDeGenreLieeALaRessourceCourante(TBaseXiZV& ABase, TypeGenreRessource AGenre, void* ADonnees,
                                                        const TypeRappelParcours& ARappel) {
    const uint32_t ressource = ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
    if (!ABase.XiRessource->Existe(ressource))
        return false;
    const TPositionCouranteSauvee ressourcesSauvees(ABase.XiRessource);
    const TPositionCouranteSauvee relationsSauvees(ABase.XiRelationRessources);
    for (uint32_t numero : ABase.XiRelationRessources->RelationsDeComposanteDansGenre(
             ABase.XiRessource->GenreDeRessource(ressource), ressource, AGenre)) {
        const TypeRelationRessources* relation = ABase.XiRelationRessources->Donnees(numero);
        // A room group's link to itself is no link.
        if (!relation || relation->NumeroRessource1 == ressource)
            continue;
        ABase.XiRelationRessources->GestionCourant()->Acceder(numero);
        if (ABase.XiRessource->GestionCourant()->Acceder(relation->NumeroRessource1) && ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

bool PourChaqueRelationDeGenre(TBaseXiZV& ABase, int32_t AMode, TypeGenreRessource AGenre, bool ATous, void* ADonnees,
                               const TypeRappelParcours& ARappel) {
    if (AMode < 0 || AMode > 2)
        return false;
    const TPositionCouranteSauvee relationsSauvees(ABase.XiRelationRessources);
    for (uint32_t numero : ABase.XiRelationRessources->RelationsDeConteneursDeGenre(AGenre)) {
        const TypeRelationRessources* relation = ABase.XiRelationRessources->Donnees(numero);
        if (!relation || (AMode >= 1 && !relation->EstVisualisable) || (AMode == 2 && !relation->EstExtrait) ||
            (!ATous && relation->GenreRessource2 != AGenre))
            continue;
        if (ABase.XiRelationRessources->GestionCourant()->Acceder(numero) && ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

bool PositionnerSurPremiereRessourceDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre) {
    const TCardinalDynArray ressources = ABase.XiRessource->NumerosParGenre(AGenre);
    return !ressources.isEmpty() && ABase.XiRessource->GestionCourant()->Acceder(ressources.first());
}

bool AjouterRessourceCouranteAuxNumeros(TBaseXiZV& ABase, void* ADonnees) {
    static_cast<TypeEnsembleCardinal*>(ADonnees)->Add(ABase.XiRessource->GestionCourant()->NumeroArticleCourant());
    return false;
}

} // namespace zv
