#include "queries/links/cacheliens.h"

#include "application/chain/modeexclusif.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "queries/links/abonnementstables.h"
#include "queries/resources/requetesressources.h"
#include "records/database/publisherbasexi.h"
#include "queries/links/operationtable.h"
#include "storage/basefile/netbase.h"

namespace zv {

namespace cacheliens {

const QString& NomGestionEleves() {
    static const QString nom = QStringLiteral("GESTELEVES");
    return nom;
}
const QString& NomLiensAutresClasses() {
    static const QString nom = QStringLiteral("LIENSAUTRESCLASSES");
    return nom;
}
const QString& NomPremiereDate() {
    static const QString nom = QStringLiteral("PREMDATE");
    return nom;
}


TIntervalDatetimeDynArray IntervallesDuLien(const TXiLiensCalcules& ATable, uint32_t ALien) {
    const TypeLienCalcule* lien = ALien ? ATable.Donnees(ALien) : nullptr;
    return lien ? lien->IntervallesDates : TIntervalDatetimeDynArray();
}

} // namespace cacheliens

// ---- TCacheLiens

TCacheLiens::TCacheLiens(TNetBase* ABaseFichier, TBaseXiZV* ABaseXiZV,
                         TGestionnaireInvocateursMultiples* AGestEvenementsAppli,
                         IInstanciateurProgression* AInstanciateurProgression)
    : FXiLiensCalcules(std::make_unique<TXiLiensCalcules>(ABaseXiZV, AInstanciateurProgression)), FBaseXi(ABaseXiZV),
      FGestEvenementsAppli(AGestEvenementsAppli) {
    FBaseXi->AjouterObjet(this, true);
    TParticipantsTransactionBase::Definir(*FBaseXi, TypePlaceParticipantTransaction::CacheLiens, this);
    if (FGestEvenementsAppli)
        FGestEvenementsAppli->GetInvocateur<TEvenementChangementModeExclusif>()->Ajouter(
            Lier<&TCacheLiens::SurChangementModeExclusif>(this));
    Abonner(true);
    FSuiviLecture = std::make_unique<TSuiviLectureBase>(ABaseFichier, [this] { ActualiserTout(); });
}

TCacheLiens::~TCacheLiens() {
    FSuiviLecture.reset();
    if (FGestEvenementsAppli)
        FGestEvenementsAppli->GetInvocateur<TEvenementChangementModeExclusif>()->Enlever(
            Lier<&TCacheLiens::SurChangementModeExclusif>(this));
    Abonner(false);
    TParticipantsTransactionBase::Retirer(*FBaseXi, TypePlaceParticipantTransaction::CacheLiens, this);
    FXiLiensCalcules.reset();
    FBaseXi = nullptr;
}

void TCacheLiens::Abonner(bool AAbonner) {
    TPublisherBaseXi* publisher = FBaseXi->Publisher();
    if (!publisher)
        return;
    GererAbonnementsTables(
        *publisher, AAbonner,
        {{FBaseXi->XiRelationRessourceEleve, CallbackNotification<&TCacheLiens::SurAppartenances>(this)},
         {FBaseXi->XiLiensPartie, CallbackNotification<&TCacheLiens::SurLiensPartie>(this)},
         {FBaseXi->XiRessource, CallbackNotification<&TCacheLiens::SurRessources>(this)}});
    const TypeCallbackNotification parametre = CallbackNotification<&TCacheLiens::SurParametre>(this);
    publisher->GestionAbonnementParametreBase(TParametresConfiguration::Classe(), TypeOperation::cNotifApresModification,
                                              cacheliens::NomLiensAutresClasses(), parametre, AAbonner);
    publisher->GestionAbonnementParametreBase(TParametresConfiguration::Classe(), TypeOperation::cNotifApresModification,
                                              cacheliens::NomGestionEleves(), parametre, AAbonner);
    publisher->GestionAbonnementParametreBase(TParametresTemps::Classe(), TypeOperation::cNotifApresModification,
                                              cacheliens::NomPremiereDate(), parametre, AAbonner);
}

void TCacheLiens::SurParametre(TPublisher*, std::span<const QString>, void*) {
    if (FBaseXi)
        ActualiserTout();
}

void TCacheLiens::SurChangementModeExclusif(IConsultationEtatModeExclusif*) {
    if (FBaseXi)
        ActualiserTout();
}

void TCacheLiens::SurLiensPartie(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    TXiLiensPartie& parties = *FBaseXi->XiLiensPartie;
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(parties, AEvenement, AArg, numero);
    switch (operation) {
    case TypeOperation::cNotifAvantModification:
    case TypeOperation::cNotifAvantSuppression:
        if (const TypeLiensPartie* partie = parties.Donnees(numero)) {
            FNumeroRessource1 = partie->NumeroRessource1;
            FNumeroRessource2 = partie->NumeroRessource2;
        }
        break;
    case TypeOperation::cNotifApresCreation:
        FXiLiensCalcules->AjouterLienManuel(numero, false);
        break;
    case TypeOperation::cNotifApresModification:
        // The former pair loses its link at once, unless the record still joins it.
        if (const TypeLiensPartie* partie = parties.Donnees(numero)) {
            const uint32_t a = std::exchange(FNumeroRessource1, 0);
            const uint32_t b = std::exchange(FNumeroRessource2, 0);
            const bool memePaire = (a == partie->NumeroRessource1 && b == partie->NumeroRessource2) ||
                                   (a == partie->NumeroRessource2 && b == partie->NumeroRessource1);
            if (a && b && !memePaire && !parties.ExisteLien(a, b))
                FXiLiensCalcules->SupprimerLienManuel(a, b);
            FXiLiensCalcules->AjouterLienManuel(numero, false);
        }
        break;
    case TypeOperation::cNotifApresSuppression: {
        const uint32_t a = std::exchange(FNumeroRessource1, 0);
        const uint32_t b = std::exchange(FNumeroRessource2, 0);
        // A part link of the other order may still join the pair.
        if (a && b && !parties.ExisteLien(a, b))
            FXiLiensCalcules->SupprimerLienManuel(a, b);
        break;
    }
    case TypeOperation::cNotifAvantSuppressionBatch:
        // The event may not say which records go: the ends of every link are recomputed on their
        // next query, which drops the links of the deleted part links. The list handed, if any,
        // is left as it is for the other subscribers.
        for (uint32_t lien : FXiLiensCalcules->LiensDeGenre(false))
            if (const TypeLienCalcule* donnees = FXiLiensCalcules->Donnees(lien)) {
                FXiLiensCalcules->InvaliderRessource(donnees->NumeroRessource1, false);
                FXiLiensCalcules->InvaliderRessource(donnees->NumeroRessource2, false);
            }
        break;
    default:
        break;
    }
}

void TCacheLiens::SurAppartenances(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    TXiRelationRessourceEleve& appartenances = *FBaseXi->XiRelationRessourceEleve;
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(appartenances, AEvenement, AArg, numero);
    switch (operation) {
    case TypeOperation::cNotifAvantModification:
        if (const TypeRelationRessourceEleve* relation = appartenances.Donnees(numero))
            FAncienNoRessource = relation->NumeroRessource;
        break;
    case TypeOperation::cNotifApresCreation:
    case TypeOperation::cNotifApresModification:
    case TypeOperation::cNotifAvantSuppression:
        if (const TypeRelationRessourceEleve* relation = appartenances.Donnees(numero)) {
            const uint32_t ressource = relation->NumeroRessource;
            FXiLiensCalcules->InvaliderRessource(ressource, false);
            if (FAncienNoRessource && FAncienNoRessource != ressource && FBaseXi->XiRessource->Existe(FAncienNoRessource))
                FXiLiensCalcules->InvaliderRessource(FAncienNoRessource, false);
            FAncienNoRessource = 0;
            if (operation == TypeOperation::cNotifApresCreation)
                for (uint32_t autre : appartenances.RessourcesDeEleve(relation->NumeroEleve))
                    FXiLiensCalcules->InvaliderRessource(autre, false);
        }
        break;
    case TypeOperation::cNotifAvantSuppressionBatch:
        // Which memberships go is not told: every resource is recomputed on its next query.
        FXiLiensCalcules->SetRessourcesCalculees({});
        break;
    default:
        break;
    }
}

void TCacheLiens::SurRessources(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    TXiRessource& ressources = *FBaseXi->XiRessource;
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(ressources, AEvenement, AArg, numero);
    switch (operation) {
    case TypeOperation::cNotifApresCreation:
    case TypeOperation::cNotifApresModification:
        FXiLiensCalcules->InvaliderRessource(numero, false);
        for (uint32_t groupe : FBaseXi->RequetesClasses->TDEtOptionsDeLaClasse(numero))
            FXiLiensCalcules->InvaliderRessource(groupe, false);
        break;
    case TypeOperation::cNotifAvantSuppression:
        if (numero && !FBaseXi->EstEnSimulation())
            FXiLiensCalcules->InvaliderRessource(numero, true);
        break;
    case TypeOperation::cNotifAvantSuppressionBatch:
        FXiLiensCalcules->SetRessourcesCalculees({});
        break;
    default:
        break;
    }
}

void TCacheLiens::ActualiserTout() {
    FXiLiensCalcules->ToutRecalculer();
}

void TCacheLiens::AssurerCalculDe(const TCardinalDynArray& ARessources) {
    for (uint32_t ressource : ARessources)
        FXiLiensCalcules->AssurerCalcul(ressource);
}

void TCacheLiens::AssurerCalculDeux(uint32_t ARessource1, uint32_t ARessource2) {
    // Asked for every pair the placement weighs: no list made.
    FXiLiensCalcules->AssurerCalcul(ARessource1);
    FXiLiensCalcules->AssurerCalcul(ARessource2);
}

void TCacheLiens::AssurerCalculDeGenres(bool AAvecOptions) {
    TypeParcoursNumerosXi ressources(FBaseXi->XiRessource);
    for (uint32_t ressource : ressources) {
        const TypeGenreRessource genre = FBaseXi->XiRessource->GenreDeRessource(ressource);
        if (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
            (AAvecOptions && genre == TypeGenreRessource::Option))
            FXiLiensCalcules->AssurerCalcul(ressource);
    }
}

bool TCacheLiens::IlExisteUnLienAutoEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
    AssurerCalculDeux(ANumeroRessource1, ANumeroRessource2);
    return FXiLiensCalcules->ChercherLien(ANumeroRessource1, ANumeroRessource2, true) != 0;
}

bool TCacheLiens::IlExisteUnLienAutoEntreLesRessourcesDansDomaine(uint32_t ANumeroRessource1,
                                                                  uint32_t ANumeroRessource2,
                                                                  const TypeDomaine& ADomaine) {
    AssurerCalculDeux(ANumeroRessource1, ANumeroRessource2);
    const uint32_t lien = FXiLiensCalcules->ChercherLien(ANumeroRessource1, ANumeroRessource2, true);
    if (!lien)
        return false;
    const TypeDomaine domaine = IntervallesEnDomaine(cacheliens::IntervallesDuLien(*FXiLiensCalcules, lien),
                                                     FBaseXi->ParametresTemps->GetPremiereDate());
    return !(domaine * ADomaine).EstVide();
}

bool TCacheLiens::IlExisteUnLienManuelEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
    AssurerCalculDeux(ANumeroRessource1, ANumeroRessource2);
    return FXiLiensCalcules->ChercherLien(ANumeroRessource1, ANumeroRessource2, false) != 0;
}

bool TCacheLiens::LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
    AssurerCalculDeux(ANumeroRessource1, ANumeroRessource2);
    return FXiLiensCalcules->ChercherLienQuelconque(ANumeroRessource1, ANumeroRessource2) != 0;
}

TIntervalDatetimeDynArray TCacheLiens::GetIntervallesPartiesLiees(uint32_t ANumeroRessource1,
                                                                  uint32_t ANumeroRessource2) {
    AssurerCalculDeux(ANumeroRessource1, ANumeroRessource2);
    return cacheliens::IntervallesDuLien(*FXiLiensCalcules,
                             FXiLiensCalcules->ChercherLienQuelconque(ANumeroRessource1, ANumeroRessource2));
}

TIntervalDatetimeDynArray TCacheLiens::DatesValiditeDuLienAuto(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
    AssurerCalculDeux(ANumeroRessource1, ANumeroRessource2);
    return cacheliens::IntervallesDuLien(*FXiLiensCalcules,
                             FXiLiensCalcules->ChercherLien(ANumeroRessource1, ANumeroRessource2, true));
}

int32_t TCacheLiens::NombreDeLiensPourLaRessource(uint32_t ANumeroRessource) {
    AssurerCalculDe({ANumeroRessource});
    return int32_t(FXiLiensCalcules->LiensDeRessource(ANumeroRessource).size());
}

QList<TCacheLiens::TLienRetenu> TCacheLiens::LiensRetenus(uint32_t ARessource,
                                                         const TIntervalDatetimeDynArray& AIntervalles,
                                                         bool AUniquementDansDiplome, bool AUniquementHorsDiplome,
                                                         bool AOrdreNumeros) {
    AssurerCalculDe({ARessource});
    QList<TLienRetenu> retenus;
    TRequetesRessources& requetes = *FBaseXi->RequetesRessources;
    const uint32_t mere = requetes.RessourceMere(ARessource);
    const TCardinalDynArray liens = AOrdreNumeros ? FXiLiensCalcules->LiensDeRessource(ARessource)
                                                  : FXiLiensCalcules->LiensCommeRessource1(ARessource) +
                                                        FXiLiensCalcules->LiensCommeRessource2(ARessource);
    for (uint32_t numero : liens) {
        const TypeLienCalcule* lien = FXiLiensCalcules->Donnees(numero);
        if (!lien)
            continue;
        const uint32_t autre = lien->NumeroRessource1 == ARessource ? lien->NumeroRessource2 : lien->NumeroRessource1;
        const bool memeMere = requetes.RessourceMere(autre) == mere;
        if ((AUniquementDansDiplome && !memeMere) || (AUniquementHorsDiplome && memeMere))
            continue;
        TIntervalDatetimeDynArray communs = IntersectionIntervalles(lien->IntervallesDates, AIntervalles);
        if (!communs.isEmpty())
            retenus.append({autre, std::move(communs)});
    }
    return retenus;
}

TCardinalDynArray TCacheLiens::ListeRessourcesLieesDeRessourceNumero(uint32_t ANumeroRessource,
                                                                     bool AUniquementDansDiplome,
                                                                     bool AUniquementHorsDiplome) {
    return ListeRessourcesLieesDeRessourceDansIntervalles(ANumeroRessource, {FXiLiensCalcules->IntervalleAnnee()},
                                                          AUniquementDansDiplome, AUniquementHorsDiplome);
}

TCardinalDynArray TCacheLiens::ListeRessourcesLieesDeRessourceDansIntervalles(
    uint32_t ANumeroRessource, const TIntervalDatetimeDynArray& AIntervallesDates, bool AUniquementDansDiplome,
    bool AUniquementHorsDiplome) {
    TypeEnsembleCardinal ressources;
    for (const TLienRetenu& lien :
         LiensRetenus(ANumeroRessource, AIntervallesDates, AUniquementDansDiplome, AUniquementHorsDiplome, false))
        ressources.Add(lien.Autre);
    return ressources.Items();
}

QList<TypeCardinalArrayOfTInterval> TCacheLiens::ListeRessourcesIntervallesDatesLiensDeRessource(
    uint32_t ANumeroRessource, const TIntervalDatetimeDynArray& AIntervallesDates, bool AUniquementDansDiplome,
    bool AUniquementHorsDiplome) {
    QList<TypeCardinalArrayOfTInterval> paires;
    for (TLienRetenu& lien :
         LiensRetenus(ANumeroRessource, AIntervallesDates, AUniquementDansDiplome, AUniquementHorsDiplome, true))
        paires.append({lien.Autre, std::move(lien.Intervalles)});
    return paires;
}

bool TCacheLiens::TryGetLienCalcule(uint32_t ANumeroLienCalcule, TypeLienCalcule& ALienCalcule) const {
    if (const TypeLienCalcule* lien = FXiLiensCalcules->Donnees(ANumeroLienCalcule)) {
        ALienCalcule = *lien;
        return true;
    }
    ALienCalcule = TypeLienCalcule();
    return false;
}

TCardinalDynArray TCacheLiens::NumerosArticlesLiensAutos() {
    AssurerCalculDeGenres(false);
    return FXiLiensCalcules->LiensDeGenre(true);
}

TCardinalDynArray TCacheLiens::NumerosArticlesLiensCalcules() {
    AssurerCalculDeGenres(true);
    TCardinalDynArray numeros;
    FXiLiensCalcules->ListeNumeros(numeros);
    return numeros;
}

TCardinalDynArray TCacheLiens::NumerosArticlesLiensCalculesDeRessourceNumero(const TCardinalDynArray& ATabRessources,
                                                                             bool AUniquementLiensAuto) {
    AssurerCalculDe(ATabRessources);
    TypeEnsembleCardinal liens;
    for (uint32_t ressource : ATabRessources)
        liens.Add(AUniquementLiensAuto ? FXiLiensCalcules->LiensDeRessourceSelonGenre(ressource, true)
                                       : FXiLiensCalcules->LiensDeRessource(ressource));
    return liens.Items();
}

std::unique_ptr<TInfosTransactionSupplementaire> TCacheLiens::CreerInfosTransaction() {
    return std::make_unique<TInfosTransactionCacheLiens>(this);
}

TCacheLiens* CacheLiensDeBase(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TCacheLiens>() : nullptr;
}

// ---- TInfosTransactionCacheLiens

TInfosTransactionCacheLiens::TInfosTransactionCacheLiens(TCacheLiens* ACacheLiens)
    : TInfosTransactionSupplementaire(QStringLiteral("CacheLiens")), FCacheLiens(ACacheLiens) {
    if (!FCacheLiens)
        return;
    FTransaction.FXi = FCacheLiens->XiLiensCalcules()->DebuterTransaction();
    FRessourcesCalculees = FCacheLiens->XiLiensCalcules()->RessourcesCalculees();
    FOuverte = true;
}

TInfosTransactionCacheLiens::~TInfosTransactionCacheLiens() = default;

void TInfosTransactionCacheLiens::Commit() {
    if (std::exchange(FOuverte, false))
        FTransaction.Valider();
}

void TInfosTransactionCacheLiens::Rollback(bool) {
    if (!std::exchange(FOuverte, false))
        return;
    FTransaction.Annuler();
    FCacheLiens->XiLiensCalcules()->SetRessourcesCalculees(FRessourcesCalculees);
}

} // namespace zv
