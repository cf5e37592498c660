#include "queries/links/effectifcalcule.h"

#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "queries/links/abonnementstables.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"
#include "records/database/publisherbasexi.h"
#include "queries/links/operationtable.h"
#include "storage/basefile/netbase.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace effectifcalcule {

bool EstGenreCompte(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
}

TDateTime Jour(TDateTime ADate) {
    return TDateTime(std::floor(ADate.Valeur));
}

bool ContientJour(const TypeEffectifCalculeDuJour& APeriode, TDateTime AJour) {
    return (APeriode.DateEntree.Valeur == 0 || APeriode.DateEntree <= AJour) &&
           (APeriode.DateSortie.Valeur == 0 || APeriode.DateSortie >= AJour);
}


} // namespace effectifcalcule

// ---- TXiEffectifCalcule

TXiEffectifCalcule::TXiEffectifCalcule(TBaseXiZV* ABase)
    : FBase(ABase), FParRessource(CreerIndex(false, {"NumeroRessource"})) {}

bool TXiEffectifCalcule::GestionParEleves() const {
    return FBase->ParametresConfiguration->GetGestionParEleves();
}

bool TXiEffectifCalcule::EstGroupe(uint32_t ARessource) const {
    return FBase->XiRessource->Existe(ARessource) &&
           FBase->XiRessource->GenreDeRessource(ARessource) == TypeGenreRessource::Groupe;
}

TCardinalDynArray TXiEffectifCalcule::PeriodesDeRessource(uint32_t ARessource) const {
    TypeEffectifCalculeDuJour cle;
    cle.NumeroRessource = ARessource;
    TCardinalDynArray numeros;
    FParRessource->ChercherTousNumeros(&cle, 1, numeros);
    std::stable_sort(numeros.begin(), numeros.end(), [this](uint32_t A, uint32_t B) {
        return Donnees(A)->DateEntree < Donnees(B)->DateEntree;
    });
    return numeros;
}

void TXiEffectifCalcule::Initialiser() {
    Vider();
    if (!GestionParEleves() || !FBase->RequetesEleves)
        return;
    TypeParcoursNumerosXi ressources(FBase->XiRessource);
    for (uint32_t ressource : ressources)
        if (effectifcalcule::EstGenreCompte(FBase->XiRessource->GenreDeRessource(ressource)))
            CalculerRelations(FBase->XiRelationRessourceEleve->RelationsDeRessource(ressource));
}

void TXiEffectifCalcule::CalculerRelations(const TCardinalDynArray& ARelations) {
    // The relations given are those of one resource.
    uint32_t ressource = 0;
    TCardinalDynArray relations;
    TypeEnsembleDateTime dates;
    for (uint32_t numero : ARelations) {
        const TypeRelationRessourceEleve* relation = FBase->XiRelationRessourceEleve->Donnees(numero);
        if (!relation)
            continue;
        ressource = relation->NumeroRessource;
        relations.append(numero);
        if (relation->DateEntree.Valeur > 0)
            dates.Add(effectifcalcule::Jour(relation->DateEntree));
        if (relation->DateSortie.Valeur > 0)
            dates.Add(effectifcalcule::Jour(relation->DateSortie) + 1);
    }
    if (ressource)
        CalculerPeriodesRessource(ressource, relations, dates);
}

void TXiEffectifCalcule::CalculerPeriodesRessource(uint32_t ARessource, const TCardinalDynArray& ARelations,
                                                   TypeEnsembleDateTime ADates) {
    const TDateTime premiere = FBase->ParametresTemps->GetPremiereDate();
    ADates.Add(effectifcalcule::Jour(FBase->ParametresTemps->DerniereDate()) + 1);
    TDateTime debut = premiere;
    for (const TDateTime changement : ADates) {
        TypeEffectifCalculeDuJour periode;
        periode.NumeroRessource = ARessource;
        periode.DateEntree = debut;
        periode.DateSortie = changement - 1;
        for (uint32_t numero : ARelations) {
            const TypeRelationRessourceEleve* relation = FBase->XiRelationRessourceEleve->Donnees(numero);
            if (relation && (relation->DateEntree.Valeur == 0 || effectifcalcule::Jour(relation->DateEntree) <= periode.DateSortie) &&
                (relation->DateSortie.Valeur == 0 || effectifcalcule::Jour(relation->DateSortie) >= debut))
                periode.ListeEtudiants.Add(relation->NumeroEleve);
        }
        Ajouter(periode);
        debut = changement;
    }
}

void TXiEffectifCalcule::RecalculerRessource(uint32_t ARessource) {
    if (!GestionParEleves())
        return;
    for (uint32_t periode : PeriodesDeRessource(ARessource))
        Supprimer(periode);
    if (FBase->XiRessource->Existe(ARessource) && effectifcalcule::EstGenreCompte(FBase->XiRessource->GenreDeRessource(ARessource)))
        CalculerRelations(FBase->XiRelationRessourceEleve->RelationsDeRessource(ARessource));
}

uint32_t TXiEffectifCalcule::PeriodeDuJour(uint32_t ARessource, TDateTime ADate) const {
    const TDateTime jour = effectifcalcule::Jour(ADate);
    for (uint32_t periode : PeriodesDeRessource(ARessource))
        if (effectifcalcule::ContientJour(*Donnees(periode), jour))
            return periode;
    return 0;
}

TypeEnsembleCardinal TXiEffectifCalcule::ElevesALaDate(uint32_t ARessource, TDateTime ADate) {
    if (!GestionParEleves() || EstGroupe(ARessource))
        return {};
    uint32_t periode = PeriodeDuJour(ARessource, ADate);
    if (!periode) {
        RecalculerRessource(ARessource);
        periode = PeriodeDuJour(ARessource, ADate);
    }
    return periode ? Donnees(periode)->ListeEtudiants : TypeEnsembleCardinal();
}

TypeEnsembleCardinal TXiEffectifCalcule::ElevesSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) {
    if (!GestionParEleves() || EstGroupe(ARessource))
        return {};
    TCardinalDynArray periodes = PeriodesDeRessource(ARessource);
    // Every computed resource has periods: none means its periods were let go with a batch.
    if (periodes.isEmpty()) {
        RecalculerRessource(ARessource);
        periodes = PeriodesDeRessource(ARessource);
    }
    const TypeEffectifCalculeDuJour* meilleure = nullptr;
    for (uint32_t numero : periodes) {
        const TypeEffectifCalculeDuJour* periode = Donnees(numero);
        if (periode->DateSortie < periode->DateEntree)
            continue;
        const TypeDomaine semaines = FBase->RequetesEleves->DomaineDePresence(periode->DateEntree, periode->DateSortie);
        if ((semaines * ADomaine).EstVide())
            continue;
        if (!meilleure || periode->ListeEtudiants.Count() > meilleure->ListeEtudiants.Count())
            meilleure = periode;
    }
    return meilleure ? meilleure->ListeEtudiants : TypeEnsembleCardinal();
}

int32_t TXiEffectifCalcule::EffectifGroupe(uint32_t AGroupe, const TDateTime* ADate, const TypeDomaine* ADomaine,
                                           TypeEnsembleCardinal& AUnion, bool& AAvecSaisi) {
    AUnion.Clear();
    AAvecSaisi = false;
    if (!FBase->XiRessource->Existe(AGroupe))
        return 0;
    const bool selonEleves = FBase->ParametresConfiguration->GetGestionEffectif();
    int32_t saisis = 0;
    for (uint32_t composante : FBase->RequetesRessources->RessourcesComposantesDe(AGroupe)) {
        const TypeRessource* donnees = FBase->XiRessource->Donnees(composante);
        if (!donnees)
            continue;
        if (!selonEleves && donnees->EffectifSaisi != 0) {
            saisis += donnees->EffectifSaisi;
            AAvecSaisi = true;
            continue;
        }
        AUnion.Add(ADate ? ElevesALaDate(composante, *ADate) : ElevesSurDomaine(composante, *ADomaine));
    }
    return saisis + AUnion.Count();
}

int32_t TXiEffectifCalcule::EffectifALaDate(uint32_t ARessource, TDateTime ADate) {
    if (!GestionParEleves())
        return 0;
    if (EstGroupe(ARessource)) {
        TypeEnsembleCardinal eleves;
        bool avecSaisi = false;
        return EffectifGroupe(ARessource, &ADate, nullptr, eleves, avecSaisi);
    }
    return ElevesALaDate(ARessource, ADate).Count();
}

int32_t TXiEffectifCalcule::EffectifSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) {
    if (!GestionParEleves())
        return 0;
    if (EstGroupe(ARessource)) {
        TypeEnsembleCardinal eleves;
        bool avecSaisi = false;
        return EffectifGroupe(ARessource, nullptr, &ADomaine, eleves, avecSaisi);
    }
    return ElevesSurDomaine(ARessource, ADomaine).Count();
}

int32_t TXiEffectifCalcule::EffectifSelonGestion(uint32_t ARessource, const TypeDomaine& ADomaine) {
    const TypeRessource* ressource = FBase->XiRessource->Donnees(ARessource);
    if (!ressource)
        return 0;
    const bool groupe = ressource->Genre == TypeGenreRessource::Groupe;
    if ((groupe || effectifcalcule::EstGenreCompte(ressource->Genre)) && (GestionParEleves() || groupe) &&
        (FBase->ParametresConfiguration->GetGestionEffectif() || ressource->EffectifSaisi == 0)) {
        if (!groupe)
            return EffectifSurDomaine(ARessource, ADomaine);
        // A group counts through its components, their entered counts too without "GESTELEVES".
        TypeEnsembleCardinal eleves;
        bool avecSaisi = false;
        return EffectifGroupe(ARessource, nullptr, &ADomaine, eleves, avecSaisi);
    }
    return ressource->EffectifSaisi;
}

void TXiEffectifCalcule::EffectifEtElevesSelonGestion(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                      TypeEnsembleCardinal& AEleves, int32_t& AEffectifSaisi) {
    AEleves.Clear();
    AEffectifSaisi = 0;
    const TypeRessource* ressource = FBase->XiRessource->Donnees(ARessource);
    if (!ressource)
        return;
    AEffectifSaisi = ressource->EffectifSaisi;
    const bool groupe = ressource->Genre == TypeGenreRessource::Groupe;
    if (!((groupe || effectifcalcule::EstGenreCompte(ressource->Genre)) && (GestionParEleves() || groupe) &&
          (FBase->ParametresConfiguration->GetGestionEffectif() || ressource->EffectifSaisi == 0)))
        return;
    if (groupe) {
        bool avecSaisi = false;
        const int32_t effectif = EffectifGroupe(ARessource, nullptr, &ADomaine, AEleves, avecSaisi);
        AEffectifSaisi = avecSaisi ? effectif : 0;
    } else {
        AEffectifSaisi = 0;
        AEleves = ElevesSurDomaine(ARessource, ADomaine);
    }
}

// ---- TCacheEffectifCalcule

TCacheEffectifCalcule::TCacheEffectifCalcule(TNetBase* ABaseFichier, TBaseXiZV* ABaseXiZV)
    : FXiEffectifCalcule(std::make_unique<TXiEffectifCalcule>(ABaseXiZV)), FBaseXi(ABaseXiZV) {
    FBaseXi->AjouterObjet(this, true);
    TParticipantsTransactionBase::Definir(*FBaseXi, TypePlaceParticipantTransaction::CacheEffectifCalcule, this);
    GererAbonnements(true);
    FSuiviLecture = std::make_unique<TSuiviLectureBase>(ABaseFichier, [this] { ToutCalculer(); });
}

TCacheEffectifCalcule::~TCacheEffectifCalcule() {
    FSuiviLecture.reset();
    GererAbonnements(false);
    TParticipantsTransactionBase::Retirer(*FBaseXi, TypePlaceParticipantTransaction::CacheEffectifCalcule, this);
    FXiEffectifCalcule.reset();
}

void TCacheEffectifCalcule::GererAbonnements(bool AAbonner) {
    TPublisherBaseXi* publisher = FBaseXi->Publisher();
    if (!publisher)
        return;
    GererAbonnementsTables(
        *publisher, AAbonner,
        {{FBaseXi->XiRelationRessourceEleve, CallbackNotification<&TCacheEffectifCalcule::SurAppartenances>(this)},
         {FBaseXi->XiRessource, CallbackNotification<&TCacheEffectifCalcule::SurRessources>(this)}});
    const TypeCallbackNotification parametre = CallbackNotification<&TCacheEffectifCalcule::SurParametre>(this);
    publisher->GestionAbonnementParametreBase(TParametresConfiguration::Classe(), TypeOperation::cNotifApresModification,
                                              QStringLiteral("GESTELEVES"), parametre, AAbonner);
    publisher->GestionAbonnementParametreBase(TParametresTemps::Classe(), TypeOperation::cNotifApresModification,
                                              QStringLiteral("PREMDATE"), parametre, AAbonner);
}

void TCacheEffectifCalcule::SurParametre(TPublisher*, std::span<const QString>, void*) {
    ToutCalculer();
}

void TCacheEffectifCalcule::SurAppartenances(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    TXiRelationRessourceEleve& appartenances = *FBaseXi->XiRelationRessourceEleve;
    uint32_t numero = 0;
    switch (OperationEtNumeroTable(appartenances, AEvenement, AArg, numero)) {
    case TypeOperation::cNotifAvantModification:
    case TypeOperation::cNotifAvantSuppression:
        if (const TypeRelationRessourceEleve* relation = appartenances.Donnees(numero))
            FRessourceEnAttente = relation->NumeroRessource;
        break;
    case TypeOperation::cNotifApresCreation:
    case TypeOperation::cNotifApresModification:
        if (const TypeRelationRessourceEleve* relation = appartenances.Donnees(numero)) {
            // A membership moved to another resource changes the former one too.
            const uint32_t ancienne = std::exchange(FRessourceEnAttente, 0);
            if (ancienne && ancienne != relation->NumeroRessource)
                FXiEffectifCalcule->RecalculerRessource(ancienne);
            FXiEffectifCalcule->RecalculerRessource(relation->NumeroRessource);
        }
        break;
    case TypeOperation::cNotifApresSuppression:
        if (const uint32_t ressource = std::exchange(FRessourceEnAttente, 0))
            FXiEffectifCalcule->RecalculerRessource(ressource);
        break;
    case TypeOperation::cNotifAvantSuppressionBatch:
        // Which memberships go is not told: every resource computes its periods again when asked.
        FXiEffectifCalcule->Vider();
        break;
    default:
        break;
    }
}

void TCacheEffectifCalcule::SurRessources(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    TXiRessource& ressources = *FBaseXi->XiRessource;
    uint32_t numero = 0;
    switch (OperationEtNumeroTable(ressources, AEvenement, AArg, numero)) {
    case TypeOperation::cNotifApresCreation:
    case TypeOperation::cNotifApresModification:
        if (ressources.Existe(numero) && effectifcalcule::EstGenreCompte(ressources.GenreDeRessource(numero)))
            FXiEffectifCalcule->RecalculerRessource(numero);
        break;
    case TypeOperation::cNotifAvantSuppression:
        FRessourceEnAttente = numero;
        break;
    case TypeOperation::cNotifApresSuppression:
        if (const uint32_t ressource = std::exchange(FRessourceEnAttente, 0))
            FXiEffectifCalcule->RecalculerRessource(ressource);
        break;
    case TypeOperation::cNotifAvantSuppressionBatch:
        FXiEffectifCalcule->Vider();
        break;
    default:
        break;
    }
}

int32_t TCacheEffectifCalcule::Get(uint32_t ANumeroRessource, TDateTime ADate) {
    return FXiEffectifCalcule->EffectifALaDate(ANumeroRessource, ADate);
}

int32_t TCacheEffectifCalcule::Get(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
    return FXiEffectifCalcule->EffectifSurDomaine(ANumeroRessource, ADomaine);
}

int32_t TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource,
                                                                     const TypeDomaine& ADomaine) {
    return FXiEffectifCalcule->EffectifSelonGestion(ANumeroRessource, ADomaine);
}

void TCacheEffectifCalcule::EffectifRessourceASommerPourCours(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                              int32_t& AEffectifSaisi,
                                                              TypeEnsembleCardinal& AListeEtudiants) {
    FXiEffectifCalcule->EffectifEtElevesSelonGestion(ANumeroRessource, ADomaine, AListeEtudiants, AEffectifSaisi);
}

namespace effectifcalcule {
QString Texte(int32_t AEffectif) {
    return AEffectif == 0 ? QString() : QString::number(AEffectif);
}
} // namespace effectifcalcule

QString TCacheEffectifCalcule::StrEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate) {
    return effectifcalcule::Texte(Get(ANumeroRessource, ADate));
}

QString TCacheEffectifCalcule::StrEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
    return effectifcalcule::Texte(Get(ANumeroRessource, ADomaine));
}

QString TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource,
                                                                        const TypeDomaine& ADomaine) {
    return effectifcalcule::Texte(EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADomaine));
}

std::unique_ptr<TInfosTransactionSupplementaire> TCacheEffectifCalcule::CreerInfosTransaction() {
    return std::make_unique<TInfosTransactionCacheEffectifCalcule>(this);
}

TCacheEffectifCalcule* CacheEffectifCalculeDeBase(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TCacheEffectifCalcule>() : nullptr;
}

// ---- TInfosTransactionCacheEffectifCalcule

TInfosTransactionCacheEffectifCalcule::TInfosTransactionCacheEffectifCalcule(
    TCacheEffectifCalcule* ACacheEffectifCalcule)
    : TInfosTransactionSupplementaire(QStringLiteral("CacheEffectifCalcule")) {
    if (!ACacheEffectifCalcule)
        return;
    FTransaction.FXi = ACacheEffectifCalcule->XiEffectifCalcule()->DebuterTransaction();
    FOuverte = true;
}

void TInfosTransactionCacheEffectifCalcule::Commit() {
    if (std::exchange(FOuverte, false))
        FTransaction.Valider();
}

void TInfosTransactionCacheEffectifCalcule::Rollback(bool) {
    if (std::exchange(FOuverte, false))
        FTransaction.Annuler();
}

} // namespace zv
