#include "queries/courses/requetesdemandereservation.h"

#include "foundation/containers/ensemble.h"
#include "foundation/time/jours.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/courses/requetescours.h"

#include <algorithm>
#include <map>

namespace zv {

TRequetesDemandeReservation::TRequetesDemandeReservation(TXiRessource* AXiRessource, TRequetesCours* ARequetesCours,
                                                         TRequetesParametresTemps* ARequetesParametresTemps,
                                                         TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                                         TParametresTemps* AParametresTemps,
                                                         TXiRelationDemandeReservationSousFamille* AXiRelationDemandeReservationSousFamille,
                                                         TXiRelationCours* AXiRelationCours, TXiCours* AXiCours,
                                                         TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                         TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
                                                         TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
                                                         TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                                         TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                                                         TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
                                                         TXiDemandeReservation* AXiDemandeReservation)
    : FXiRessource(AXiRessource), FRequetesCours(ARequetesCours), FRequetesParametresTemps(ARequetesParametresTemps),
      FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur), FParametresTemps(AParametresTemps),
      FXiRelationDemandeReservationSousFamille(AXiRelationDemandeReservationSousFamille),
      FXiRelationCours(AXiRelationCours), FXiCours(AXiCours), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiRelationDemandeReservationRelationCours(AXiRelationDemandeReservationRelationCours),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
      FXiRelationDemandeReservationSalleInitiale(AXiRelationDemandeReservationSalleInitiale),
      FXiDemandeReservation(AXiDemandeReservation) {}

} // namespace zv

namespace zv {

namespace {

using EtatDemande = TypeEtatDemandeReservation;

bool EstEnAttente(const TypeDemandeReservation& ADemande) {
    return ADemande.EtatDemande == EtatDemande::tdrDemandeAttente;
}

TypeRessourceEx RessourceExDeRessource(const TXiRessource& ARessources, uint32_t ARessource) {
    return RessourceExDe(GenreRessourceExDeGenreRessource(ARessources.GenreDeRessource(ARessource)), ARessource);
}

} // namespace

// ---- Rooms asked for and granted

TCardinalDynArray TRequetesDemandeReservation::SallesInitialesDeLaDemande(uint32_t ADemande) const {
    TypeEnsembleCardinal salles;
    for (uint32_t numero : FXiRelationDemandeReservationSalleInitiale->SallesInitialesDeDemande(ADemande))
        if (const auto* relation = FXiRelationDemandeReservationSalleInitiale->Donnees(numero))
            salles.Add(relation->NumeroRessource);
    return salles.Items();
}

TCardinalDynArray TRequetesDemandeReservation::SallesInitialesDesDemandes(const TCardinalDynArray& ADemandes) const {
    TypeEnsembleCardinal salles;
    for (uint32_t demande : ADemandes)
        for (uint32_t salle : SallesInitialesDeLaDemande(demande))
            salles.Add(salle);
    return salles.Items();
}

void TRequetesDemandeReservation::SallesInitialesEtEtats(uint32_t ADemande, TypeListeRessourceEx& ASalles,
                                                         TypeListeCardinal& AEtats) const {
    ASalles.Clear();
    AEtats.Clear();
    for (uint32_t numero : FXiRelationDemandeReservationSalleInitiale->SallesInitialesDeDemande(ADemande))
        if (const auto* relation = FXiRelationDemandeReservationSalleInitiale->Donnees(numero)) {
            ASalles.Append(RessourceExDeRessource(*FXiRessource, relation->NumeroRessource));
            AEtats.Append(uint32_t(relation->EtatRessourceDemande));
        }
}

uint32_t TRequetesDemandeReservation::HistoriqueCoursDeLaDemande(uint32_t ADemande) const {
    const TCardinalDynArray historiques = FXiDemandeReservationHistoriqueCours->HistoriquesDeDemande(ADemande);
    return historiques.isEmpty() ? 0 : historiques.first();
}

TCardinalDynArray TRequetesDemandeReservation::RelationsHistoriqueDeLaDemande(uint32_t ADemande,
                                                                              const TypeGenresRessource& AGenres) const {
    TypeEnsembleCardinal relations;
    const uint32_t historique = HistoriqueCoursDeLaDemande(ADemande);
    if (historique == 0)
        return {};
    for (uint32_t numero : FXiRelationDemandeReservationHistoriqueCoursRessource->RessourcesDeHistoriqueCours(historique)) {
        const auto& relation = FXiRelationDemandeReservationHistoriqueCoursRessource->ArticleExistant(numero);
        if (AGenres.Contient(FXiRessource->GenreDeRessource(relation.NumeroRessource)))
            relations.Add(numero);
    }
    return relations.Items();
}

TCardinalDynArray TRequetesDemandeReservation::RessourcesHistoriqueDeLaDemande(uint32_t ADemande,
                                                                               const TypeGenresRessource& AGenres) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero : RelationsHistoriqueDeLaDemande(ADemande, AGenres))
        ressources.Add(FXiRelationDemandeReservationHistoriqueCoursRessource->ArticleExistant(numero).NumeroRessource);
    return ressources.Items();
}

TypeEnsembleRessourceExDomaine
TRequetesDemandeReservation::RessourcesHistoriqueAvecDomaines(uint32_t ADemande, const TypeGenresRessource& AGenres) const {
    TypeEnsembleRessourceExDomaine ressources;
    for (uint32_t numero : RelationsHistoriqueDeLaDemande(ADemande, AGenres)) {
        const auto& relation = FXiRelationDemandeReservationHistoriqueCoursRessource->ArticleExistant(numero);
        TypeRessourceExDomaine element;
        element.Init(RessourceExDeRessource(*FXiRessource, relation.NumeroRessource), relation.DomaineRessource);
        ressources.Add(element);
    }
    return ressources;
}

TCardinalDynArray TRequetesDemandeReservation::RessourcesDeLaDemande(uint32_t ADemande,
                                                                     const TypeGenresRessource& AGenres) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return {};
    if (!EstEnAttente(*demande))
        return RessourcesHistoriqueDeLaDemande(ADemande, AGenres);
    return FRequetesCours->RessourcesDuCours(demande->NumeroCours, TypeDomaine::Complet(), AGenres);
}

TCardinalDynArray TRequetesDemandeReservation::SallesAttribueesDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return {};
    switch (demande->EtatDemande) {
    case EtatDemande::tdrDemandeAttente: {
        TypeEnsembleCardinal salles;
        for (uint32_t relation : FXiRelationDemandeReservationRelationCours->RelationsCoursDeDemande(ADemande).Items())
            salles.Add(FXiRelationCours->ArticleExistant(relation).NumeroRessource);
        return salles.Items();
    }
    case EtatDemande::tdrDemandeValidee:
        return RessourcesHistoriqueDeLaDemande(ADemande, TypeGenresRessource{TypeGenreRessource::Salle});
    default:
        return {};
    }
}

TypeEnsembleRessourceExDomaine TRequetesDemandeReservation::SallesAttribueesAvecDomaines(uint32_t ADemande) const {
    TypeEnsembleRessourceExDomaine salles;
    for (uint32_t numero : FXiRelationDemandeReservationRelationCours->RelationsCoursDeDemande(ADemande).Items()) {
        const TypeRelationCours& relation = FXiRelationCours->ArticleExistant(numero);
        TypeRessourceExDomaine element;
        element.Init(RessourceExDeRessource(*FXiRessource, relation.NumeroRessource),
                     relation.DomaineRelation * FXiCours->DomaineDuCours(relation.NumeroCours));
        salles.Add(element);
    }
    return salles;
}

TCardinalDynArray TRequetesDemandeReservation::SousFamillesDeLaDemande(uint32_t ADemande) const {
    TCardinalDynArray sousFamilles;
    for (uint32_t numero : FXiRelationDemandeReservationSousFamille->RelationsSousFamilleDeDemande(ADemande))
        if (const auto* relation = FXiRelationDemandeReservationSousFamille->Donnees(numero))
            sousFamilles.append(relation->NumeroSousFamille);
    return sousFamilles;
}

// ---- The course of a request

TIntegerDynArray TRequetesDemandeReservation::PlacesDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return {};
    TIntegerDynArray places;
    if (!EstEnAttente(*demande)) {
        if (const auto* historique = FXiDemandeReservationHistoriqueCours->Donnees(HistoriqueCoursDeLaDemande(ADemande)))
            places.append(historique->Place);
        return places;
    }
    const TypeCours* cours = FXiCours->Donnees(demande->NumeroCours);
    if (!cours)
        return {};
    if (cours->ParenteCours != TypeParenteCours::CoursPere)
        places.append(cours->Place);
    else
        for (uint32_t fils : FRequetesCours->CoursFils(demande->NumeroCours))
            if (const TypeCours* coursFils = FXiCours->Donnees(fils))
                places.append(coursFils->Place);
    std::sort(places.begin(), places.end());
    return places;
}

int32_t TRequetesDemandeReservation::DureeDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return 0;
    if (!EstEnAttente(*demande)) {
        const auto* historique = FXiDemandeReservationHistoriqueCours->Donnees(HistoriqueCoursDeLaDemande(ADemande));
        return historique ? historique->DureeDemande : 0;
    }
    const TypeCours* cours = FXiCours->Donnees(demande->NumeroCours);
    if (!cours)
        return 0;
    if (cours->ParenteCours == TypeParenteCours::CoursPere && !FRequetesCours->FilsDeMemeDuree(demande->NumeroCours))
        return 0;
    return cours->Duree;
}

TypePlaceEtDureeDynArray TRequetesDemandeReservation::PlacesEtDureesDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return {};
    TypePlaceEtDureeDynArray resultat;
    if (!EstEnAttente(*demande)) {
        if (const auto* historique = FXiDemandeReservationHistoriqueCours->Donnees(HistoriqueCoursDeLaDemande(ADemande)))
            resultat.append({historique->Place, historique->DureeDemande, demande->DomaineDemande});
        return resultat;
    }
    const TypeCours* cours = FXiCours->Donnees(demande->NumeroCours);
    if (!cours)
        return {};
    if (cours->ParenteCours != TypeParenteCours::CoursPere) {
        resultat.append({cours->Place, cours->Duree, cours->DomainePotentiel});
        return resultat;
    }
    for (uint32_t fils : FRequetesCours->CoursFils(demande->NumeroCours))
        if (const TypeCours* coursFils = FXiCours->Donnees(fils))
            if (!FXiCours->DomaineDuCours(fils).EstDisjoint(demande->DomaineDemande))
                resultat.append({coursFils->Place, coursFils->Duree, coursFils->DomainePotentiel});
    return resultat;
}

TCardinalDynArray TRequetesDemandeReservation::TypologiesDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return {};
    TypeEnsembleCardinal typologies;
    if (!EstEnAttente(*demande)) {
        if (const auto* historique = FXiDemandeReservationHistoriqueCours->Donnees(HistoriqueCoursDeLaDemande(ADemande)))
            typologies.Add(historique->NumeroTypologie);
        return typologies.Items();
    }
    const TypeCours* cours = FXiCours->Donnees(demande->NumeroCours);
    if (!cours)
        return {};
    if (FRequetesCours->FilsDeMemeTypologie(demande->NumeroCours))
        typologies.Add(cours->NumeroTypologie);
    else
        for (uint32_t fils : FRequetesCours->CoursFils(demande->NumeroCours))
            if (const TypeCours* coursFils = FXiCours->Donnees(fils))
                typologies.Add(coursFils->NumeroTypologie);
    return typologies.Items();
}

uint32_t TRequetesDemandeReservation::TypologieDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return 0;
    if (!EstEnAttente(*demande)) {
        const auto* historique = FXiDemandeReservationHistoriqueCours->Donnees(HistoriqueCoursDeLaDemande(ADemande));
        return historique ? historique->NumeroTypologie : 0;
    }
    const TypeCours* cours = FXiCours->Donnees(demande->NumeroCours);
    return cours && FRequetesCours->FilsDeMemeTypologie(demande->NumeroCours) ? cours->NumeroTypologie : 0;
}

uint32_t TRequetesDemandeReservation::MatiereDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    if (!demande)
        return 0;
    if (!EstEnAttente(*demande)) {
        const auto* historique = FXiDemandeReservationHistoriqueCours->Donnees(HistoriqueCoursDeLaDemande(ADemande));
        return historique ? historique->NumeroMatiere : 0;
    }
    return FXiCours->ArticleExistant(demande->NumeroCours).NumeroMatiere;
}

// ---- Weeks served and remaining

TypeDomaine TRequetesDemandeReservation::DomaineAccordeDeLaDemande(uint32_t ADemande) const {
    TypeDomaine domaine;
    for (uint32_t numero : FXiRelationDemandeReservationRelationCours->RelationsCoursDeDemande(ADemande).Items()) {
        const TypeRelationCours& relation = FXiRelationCours->ArticleExistant(numero);
        domaine.AjouterDomaine(relation.DomaineRelation * FXiCours->DomaineDuCours(relation.NumeroCours));
    }
    return domaine;
}

TypeDomaine TRequetesDemandeReservation::DomaineRestantDeLaDemande(uint32_t ADemande) const {
    const TypeDemandeReservation& demande = FXiDemandeReservation->ArticleExistant(ADemande);
    if (demande.NumeroCours == 0)
        return {};
    return FXiCours->DomaineDuCours(demande.NumeroCours) * demande.DomaineDemande - DomaineAccordeDeLaDemande(ADemande);
}

TypeDomaine TRequetesDemandeReservation::DomaineRestantNonVerrouille(const TypeDomaine& ADomaine,
                                                                     uint32_t ADemande) const {
    return (ADomaine - FParametresTemps->GetDomaineVerrouillage()) * DomaineRestantDeLaDemande(ADemande);
}

// ---- Requests of courses and rooms

TCardinalDynArray TRequetesDemandeReservation::DemandesDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                         bool AArretAuPremier,
                                                                         bool ARestreindreAuPotentiel,
                                                                         bool AAvecPere) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours)
        return {};
    TypeEnsembleCardinal demandes;
    const auto prendre = [&](uint32_t ACoursDemande) {
        for (uint32_t numero : FXiDemandeReservation->DemandesDeCours(ACoursDemande)) {
            const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(numero);
            if (!demande)
                continue;
            TypeDomaine semaines = demande->DomaineDemande * ADomaine;
            if (ARestreindreAuPotentiel)
                semaines.Intersecter(cours->DomainePotentiel);
            if (!semaines.EstVide()) {
                demandes.Add(numero);
                if (AArretAuPremier)
                    return true;
            }
        }
        return false;
    };
    if (prendre(ACours))
        return demandes.Items();
    if (AAvecPere && cours->ParenteCours == TypeParenteCours::CoursFils) {
        const uint32_t pere = FRequetesCours->CoursPere(ACours);
        if (pere != 0 && pere != ACours)
            prendre(pere);
    }
    return demandes.Items();
}

bool TRequetesDemandeReservation::DemandesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TCardinalDynArray& ADemandes) const {
    ADemandes = DemandesDuCoursSurDomaine(ACours, ADomaine, false, true, true);
    return !ADemandes.isEmpty();
}

bool TRequetesDemandeReservation::CoursAvecDemande(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine) const {
    for (uint32_t cours : ACours)
        if (!DemandesDuCoursSurDomaine(cours, ADomaine, true, true, true).isEmpty())
            return true;
    return false;
}

bool TRequetesDemandeReservation::DemandeEnAttenteSurSalles(const TCardinalDynArray& ASalles,
                                                            const TypeDomaine& ADomaine, uint32_t ACours) const {
    TypeEnsembleCardinal salles;
    salles.AddNotSorted(ASalles);
    TCardinalDynArray demandes;
    DemandesDuCours(ACours, ADomaine, demandes);
    for (uint32_t demande : demandes)
        if (salles.Intersects(SallesInitialesDeLaDemande(demande)) &&
            !DomaineRestantDeLaDemande(demande).EstDisjoint(ADomaine))
            return true;
    return false;
}

TypeListeCardinalDomaine TRequetesDemandeReservation::CoursDemandantLaSalle(uint32_t ASalle,
                                                                            const TypeDomaine& ADomaine) const {
    std::map<uint32_t, TypeDomaine> parCours;
    for (uint32_t numero : FXiRelationDemandeReservationSalleInitiale->SallesInitialesDeSalleSurDomaine(
             ASalle, ADomaine, EtatDemande::tdrDemandeAttente)) {
        const uint32_t numeroDemande =
            FXiRelationDemandeReservationSalleInitiale->ArticleExistant(numero).NumeroDemandeReservation;
        const TypeDemandeReservation& demande = FXiDemandeReservation->ArticleExistant(numeroDemande);
        const TypeCours* cours = FXiCours->Donnees(demande.NumeroCours);
        if (!cours)
            continue;
        const TypeDomaine accorde = DomaineAccordeDeLaDemande(numeroDemande);
        const auto ajouter = [&](uint32_t ACours, const TypeDomaine& ADomaineCours) {
            TypeDomaine semaines = demande.DomaineDemande * ADomaine * ADomaineCours - accorde;
            if (semaines.EstVide())
                return;
            semaines.EnleverDomaine(FRequetesCours->DomaineRessourceDansCours(ACours, semaines, ASalle));
            if (!semaines.EstVide())
                parCours[ACours].AjouterDomaine(semaines);
        };
        ajouter(demande.NumeroCours, cours->DomaineCours);
        if (cours->ParenteCours == TypeParenteCours::CoursPere)
            for (uint32_t fils : FRequetesCours->CoursFils(demande.NumeroCours))
                if (const TypeCours* coursFils = FXiCours->Donnees(fils))
                    ajouter(fils, coursFils->DomaineCours);
    }
    TypeListeCardinalDomaine resultat;
    for (const auto& [cours, domaine] : parCours)
        resultat.Append(TypeCardinalDomaine{cours, domaine});
    return resultat;
}

TCardinalDynArray TRequetesDemandeReservation::DemandesDeLaSalleDansCours(uint32_t ASalle, uint32_t ACours,
                                                                          const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal demandesDuCours;
    demandesDuCours.AddNotSorted(DemandesDuCoursSurDomaine(ACours, ADomaine, false, true, true));
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : FXiRelationDemandeReservationSalleInitiale->SallesInitialesDeSalleSurDomaine(
             ASalle, ADomaine, EtatDemande::tdrDemandeAttente)) {
        const uint32_t demande = FXiRelationDemandeReservationSalleInitiale->ArticleExistant(numero).NumeroDemandeReservation;
        if (demandesDuCours.Contains(demande) && !(ADomaine - DomaineAccordeDeLaDemande(demande)).EstVide())
            resultat.Add(demande);
    }
    return resultat.Items();
}

bool TRequetesDemandeReservation::DemandesEnAttenteAvecSalles(const TCardinalDynArray& ADemandes) const {
    for (uint32_t numero : ADemandes) {
        const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(numero);
        if (demande && EstEnAttente(*demande) &&
            !FXiRelationDemandeReservationSalleInitiale->SallesInitialesDeDemande(numero).isEmpty())
            return true;
    }
    return false;
}

// ---- Requests of recipients

TypeTableauAdministre TRequetesDemandeReservation::DestinatairesDeLaDemande(uint32_t ADemande) const {
    TypeTableauAdministre destinataires;
    FXiRelationDemandeReservationDestinataire->DestinatairesDeDemande(
        ADemande, TypeEnsembleGenresAdministre{TypeGenreAdministre::Grp, TypeGenreAdministre::User}, destinataires);
    return destinataires;
}

bool TRequetesDemandeReservation::DestinataireExiste(const TypeAdministre& ADestinataire) const {
    if (ADestinataire.Genre == TypeGenreAdministre::User && !FXiCopieUtilisateur->Existe(ADestinataire.NumeroAdministre))
        return false;
    return FRequetesAdministreUtilisateur->OriginalExiste(ADestinataire);
}

bool TRequetesDemandeReservation::DateDePlace(int32_t APlace, const TypeDomaine& ADomaine, TDateTime& ADate) const {
    if (APlace < 0 || APlace >= FParametresTemps->GetNombrePlaces() || ADomaine.EstVide())
        return false;
    ADate = TJourZV::DateDuJourZVEtDeLaSemaineNumero(FParametresTemps->GetPremiereDate(),
                                                     FRequetesParametresTemps->JourDePlace(APlace),
                                                     int(ADomaine.DerniereSemaine()));
    return true;
}

TCardinalDynArray TRequetesDemandeReservation::DemandesDuDestinataire(const TypeAdministre& ADestinataire) const {
    TCardinalDynArray numeros;
    FXiDemandeReservation->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray resultat;
    for (uint32_t demande : numeros) {
        const TypeTableauAdministre destinataires = DestinatairesDeLaDemande(demande);
        if (destinataires.contains(ADestinataire) ||
            std::none_of(destinataires.begin(), destinataires.end(),
                         [this](const TypeAdministre& A) { return DestinataireExiste(A); }))
            resultat.append(demande);
    }
    return resultat;
}

TCardinalDynArray TRequetesDemandeReservation::DemandesDesDestinataires(
    const TypeTableauAdministre& ADestinataires, TDateTime ADateLimite, const TCardinalDynArray& ADemandesListees,
    const TypeDomaine& ADomaine, const TypeEnsembleEtatsDemandeReservation& AEtats, bool AAppartenanceAttendue) const {
    if (AEtats.EstVide())
        return {};
    TypeEnsembleCardinal listees;
    listees.AddNotSorted(ADemandesListees);
    TypeEnsembleCardinal resultat;
    for (const TypeAdministre& destinataire : ADestinataires)
        for (uint32_t numero : DemandesDuDestinataire(destinataire)) {
            const TypeDemandeReservation& demande = FXiDemandeReservation->ArticleExistant(numero);
            if (!AEtats.Contient(demande.EtatDemande) || demande.DomaineDemande.EstDisjoint(ADomaine) ||
                listees.Contains(numero) != AAppartenanceAttendue)
                continue;
            for (int32_t place : PlacesDeLaDemande(numero)) {
                TDateTime date;
                if (ADateLimite.Valeur == 0 ||
                    (DateDePlace(place, demande.DomaineDemande, date) && date < ADateLimite)) {
                    resultat.Add(numero);
                    break;
                }
            }
        }
    return resultat.Items();
}

TCardinalDynArray TRequetesDemandeReservation::DemandesDesDestinatairesPourSalle(
    const TypeTableauAdministre& ADestinataires, uint32_t ASalle, const TypeDomaine& ADomaine,
    const TypeEnsembleEtatsDemandeReservation& AEtats) const {
    if (AEtats.EstVide())
        return {};
    TypeEnsembleCardinal resultat;
    for (const TypeAdministre& destinataire : ADestinataires)
        for (uint32_t numero : DemandesDuDestinataire(destinataire)) {
            const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(numero);
            if (demande && AEtats.Contient(demande->EtatDemande) && !demande->DomaineDemande.EstDisjoint(ADomaine) &&
                SallesInitialesDeLaDemande(numero).contains(ASalle))
                resultat.Add(numero);
        }
    return resultat.Items();
}

TCardinalDynArray TRequetesDemandeReservation::DemandesAnterieuresALaDate(const TypeEnsembleEtatsDemandeReservation& AEtats,
                                                                          const TypeDomaine& ADomaine,
                                                                          TDateTime ADateLimite) const {
    TCardinalDynArray numeros;
    FXiDemandeReservation->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray resultat;
    for (uint32_t numero : numeros) {
        const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(numero);
        if (!demande || !AEtats.Contient(demande->EtatDemande) || demande->DomaineDemande.EstDisjoint(ADomaine))
            continue;
        for (int32_t place : PlacesDeLaDemande(numero)) {
            TDateTime date;
            // A request without a real place has no date: it is always listed.
            if (!DateDePlace(place, demande->DomaineDemande, date) || date < ADateLimite) {
                resultat.append(numero);
                break;
            }
        }
    }
    return resultat;
}

TCardinalDynArray TRequetesDemandeReservation::ListerDemandesDeLUtilisateur(
    uint8_t AMode, const TypeEnsembleEtatsDemandeReservation& AEtats, const TCardinalDynArray& ADemandesListees,
    const TypeAdministre& AUtilisateur, TDateTime ADateLimite) const {
    if (AMode == 0)
        return DemandesAnterieuresALaDate(AEtats, TypeDomaine::Complet(), ADateLimite);
    const TypeCopieUtilisateur* copie = FXiCopieUtilisateur->Donnees(AUtilisateur.NumeroAdministre);
    if (!copie)
        return {};
    const TypeTableauAdministre destinataires{{TypeGenreAdministre::User, AUtilisateur.NumeroAdministre},
                                              {TypeGenreAdministre::Grp, copie->NoCopieGroupe}};
    TypeEnsembleCardinal resultat;
    resultat.AddNotSorted(DemandesDesDestinataires(destinataires, ADateLimite, ADemandesListees,
                                                   TypeDomaine::Complet(), AEtats, true));
    resultat.AddNotSorted(DemandesDesDestinataires(destinataires, ADateLimite, ADemandesListees,
                                                   TypeDomaine::Complet(), AEtats, false));
    return resultat.Items();
}

// ---- Rights of the current user

uint8_t TRequetesDemandeReservation::RefusDroitDestinataire(const TypeTableauAdministre& ADestinataires,
                                                            bool ANonEnAttente, uint32_t ACopieUtilisateur) const {
    bool destinataire = false;
    if (const TypeCopieUtilisateur* copie = FXiCopieUtilisateur->Donnees(ACopieUtilisateur)) {
        const TXiAffectationUtilisateur* affectations = TableAffectationsUtilisateursCourante();
        destinataire =
            (affectations && affectations->EstAdministrateurSurServeur(copie->NoOriginal, NumeroServeurDonneesCourant())) ||
            ADestinataires.contains(TypeAdministre{TypeGenreAdministre::User, ACopieUtilisateur}) ||
            (copie->NoCopieGroupe != 0 &&
             ADestinataires.contains(TypeAdministre{TypeGenreAdministre::Grp, copie->NoCopieGroupe}));
    }
    uint8_t raisons = destinataire ? 0 : cRefusDemandeNonDestinataire;
    if (ANonEnAttente)
        raisons |= cRefusDemandeNonEnAttente;
    return raisons;
}

uint8_t TRequetesDemandeReservation::RaisonsDeLaDemande(TypeRoleDemande ARole, const TypeDemandeReservation& ADemande,
                                                        uint32_t ADemandeNumero, uint32_t ACopieUtilisateur,
                                                        uint32_t AProfesseur) const {
    if (ARole == TypeRoleDemande::Destinataire)
        return RefusDroitDestinataire(DestinatairesDeLaDemande(ADemandeNumero), !EstEnAttente(ADemande),
                                      ACopieUtilisateur);
    uint8_t raisons = 0;
    const uint32_t moi =
        ADemande.GenreDemandeur == TypeDemandeurDemandeReservation::ddrProfesseur ? AProfesseur : ACopieUtilisateur;
    if (ADemande.NumeroDemandeur != moi)
        raisons |= cRefusDemandeNonDemandeur;
    if (!EstEnAttente(ADemande))
        raisons |= cRefusDemandeNonEnAttente;
    return raisons;
}

bool TRequetesDemandeReservation::ControlerDroitsSurDemandes(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes,
                                                             uint32_t ACopieUtilisateur, uint32_t AProfesseur,
                                                             uint8_t& ARaisons) const {
    ARaisons = 0;
    for (uint32_t numero : ADemandes) {
        const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(numero);
        if (!demande)
            continue;
        const uint8_t raisons = RaisonsDeLaDemande(ARole, *demande, numero, ACopieUtilisateur, AProfesseur);
        ARaisons |= raisons;
        if (raisons == 0)
            return true;
    }
    return false;
}

bool TRequetesDemandeReservation::PeutAgirSurDemandes(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes,
                                                      uint32_t ACopieUtilisateur, uint32_t AProfesseur) const {
    uint8_t raisons = 0;
    return ControlerDroitsSurDemandes(ARole, ADemandes, ACopieUtilisateur, AProfesseur, raisons);
}

uint8_t TRequetesDemandeReservation::RaisonsRefusSurDemandes(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes,
                                                             uint32_t ACopieUtilisateur, uint32_t AProfesseur) const {
    uint8_t raisons = 0;
    ControlerDroitsSurDemandes(ARole, ADemandes, ACopieUtilisateur, AProfesseur, raisons);
    return raisons;
}

TCardinalDynArray TRequetesDemandeReservation::DemandesAutorisees(TypeRoleDemande ARole, const TCardinalDynArray& ADemandes,
                                                                  uint32_t ACopieUtilisateur, uint32_t AProfesseur,
                                                                  uint8_t& ARaisons) const {
    ARaisons = 0;
    TypeEnsembleCardinal autorisees;
    for (uint32_t numero : ADemandes) {
        uint8_t raisons = 0;
        if (ControlerDroitsSurDemandes(ARole, {numero}, ACopieUtilisateur, AProfesseur, raisons))
            autorisees.Add(numero);
        else
            ARaisons |= raisons;
    }
    return autorisees.Items();
}

// ---- Service state and changes of state

uint8_t TRequetesDemandeReservation::FusionnerEtatDemandes(uint8_t AEtatCourant, uint8_t AEtat) {
    switch (AEtatCourant) {
    case cEtatDemandesAucune:
    case cEtatDemandesNonDestinataire:
        return AEtat;
    case cEtatDemandesServies:
        return AEtat == cEtatDemandesPartiel ? AEtat : AEtatCourant;
    default:
        return AEtatCourant;
    }
}

uint8_t TRequetesDemandeReservation::EtatDemandes(bool AControlerDestinataire, const TCardinalDynArray& ADemandes) const {
    uint8_t etat = cEtatDemandesAucune;
    const uint32_t copie = FXiCopieUtilisateur->NumeroCopieUtilisateurCourant();
    for (uint32_t demande : ADemandes) {
        uint8_t etatDemande;
        if (AControlerDestinataire && !PeutAgirSurDemandes(TypeRoleDemande::Destinataire, {demande}, copie, 0))
            etatDemande = cEtatDemandesNonDestinataire;
        else if (DomaineRestantDeLaDemande(demande).EstVide())
            etatDemande = cEtatDemandesServies;
        else if (DomaineAccordeDeLaDemande(demande).EstVide())
            etatDemande = cEtatDemandesNonServies;
        else
            etatDemande = cEtatDemandesPartiel;
        etat = FusionnerEtatDemandes(etat, etatDemande);
    }
    return etat;
}

uint8_t TRequetesDemandeReservation::EtatDemandesDeLaRelation(bool AControlerDestinataire, uint32_t ARelationCours) const {
    return EtatDemandes(AControlerDestinataire,
                        FXiRelationDemandeReservationRelationCours->DemandesDeRelationCours(ARelationCours).Items());
}

TypeResultatChangementEtatDemandes
TRequetesDemandeReservation::ControlerChangementEtatDemandes(const TCardinalDynArray& ADemandes,
                                                             bool ASansControleAnnulation,
                                                             TypeEtatDemandeReservation ANouvelEtat) const {
    using R = TypeResultatChangementEtatDemande;
    TypeResultatChangementEtatDemandes resultats;
    for (uint32_t numero : ADemandes) {
        const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(numero);
        if (!demande)
            continue;
        const bool avecRelations =
            !FXiRelationDemandeReservationRelationCours->RelationsDemandeRelationCoursDeDemande(numero).isEmpty();
        if (!ASansControleAnnulation && ANouvelEtat == EtatDemande::tdrDemandeAnnulee && avecRelations)
            resultats.append(R::ece_ErreurAnnulation_SallePresenteReponse);
        if (ANouvelEtat != EtatDemande::tdrDemandeValidee)
            continue;
        const TypeCours& cours = FXiCours->ArticleExistant(demande->NumeroCours);
        if (cours.ParenteCours != TypeParenteCours::CoursPere) {
            if (cours.Place == FParametresTemps->GetNombrePlaces())
                resultats.append(R::ece_ErreurValidation_CoursNonPlacer);
        } else
            for (uint32_t fils : FRequetesCours->CoursFils(demande->NumeroCours))
                if (const TypeCours* coursFils = FXiCours->Donnees(fils))
                    if ((coursFils->Etat == TypeEtatCours::EnEchec || coursFils->Etat == TypeEtatCours::APoser ||
                         coursFils->Etat == TypeEtatCours::NonPlacable) &&
                        !coursFils->DomainePotentiel.EstDisjoint(demande->DomaineDemande))
                        resultats.append(R::ece_ErreurValidation_CoursNonPlacer);
        if (!avecRelations)
            resultats.append(R::ece_ErreurValidation_AucuneSalle);
    }
    return resultats;
}

} // namespace zv
