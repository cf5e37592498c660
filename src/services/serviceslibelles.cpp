#include "services/serviceslibelles.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/text/format.h"
#include "model/base/basexizv.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "services/exceptionsservices.h"

namespace zv {

namespace serviceslibelles {

void VerifierIndice(int32_t AIndice, int32_t ANombre, const QString& AQuoi) {
    if (AIndice < 0 || AIndice >= ANombre)
        throw EArgumentInvalide(Format(QStringLiteral("%s hors limites : %d"), {AQuoi, AIndice}));
}

void VerifierPlaces(std::span<const int32_t> APlaces) {
    for (const int32_t place : APlaces)
        VerifierIndice(place, cNombrePlacesLibelleHeure, QStringLiteral("Place"));
}

void VerifierSequences(std::span<const int32_t> ASequences) {
    for (const int32_t sequence : ASequences)
        VerifierIndice(sequence, cNombrePlacesLibelleSequence, QStringLiteral("Séquence"));
}

void VerifierLongueurs(size_t ANombre, std::initializer_list<size_t> AAutres) {
    for (const size_t autre : AAutres)
        if (autre != ANombre)
            throw EArgumentInvalide(QStringLiteral("Tableaux de longueurs différentes"));
}

void Notifier(TGestionnaireInvocateursMultiplesCS* AInvocateurs) {
    if (!AInvocateurs)
        return;
    Ref<INotifieurModificationParametreBaseLibelle> appel;
    AInvocateurs->GetInvocateur<INotifieurModificationParametreBaseLibelle>()->GetInvocateur(appel);
    if (appel)
        appel->ApresModificationParametreBaseLibelle();
}

} // namespace serviceslibelles

using namespace serviceslibelles;

// --- hour labels

void TServiceLibelleHeure::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceLibelleHeure>().get(), CTypesDeClientServiceZV);
}

void TServiceLibelleHeure::ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierIndice(APlace, cNombrePlacesLibelleHeure, QStringLiteral("Place"));
    FBaseXiZV->ParametresLibelleHeure->SetHoraire(APosition, APlace, AHoraire);
    Notifier(FInvocateurs);
}

void TServiceLibelleHeure::ModifierVisible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition, int32_t APlace,
                                           bool AVisible) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierIndice(APlace, cNombrePlacesLibelleHeure, QStringLiteral("Place"));
    FBaseXiZV->ParametresLibelleHeure->SetVisible(AGenre, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleEcranQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
    ModifierVisible(vlEcranQrx, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleImpressionQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
    ModifierVisible(vlImpressionQrx, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
    ModifierVisible(vlEcranPlanning, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) {
    ModifierVisible(vlImpressionPlanning, APosition, APlace, AVisible);
}

void TServiceLibelleHeure::ModifierTableauHoraire(std::span<const int32_t> ATableauPlaces,
                                                  std::span<const QString> ATableauHorairesDebut,
                                                  std::span<const QString> ATableauHorairesFin) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierLongueurs(ATableauPlaces.size(), {ATableauHorairesDebut.size(), ATableauHorairesFin.size()});
    VerifierPlaces(ATableauPlaces);
    TParametresLibelleHeure& libelles = *FBaseXiZV->ParametresLibelleHeure;
    for (size_t k = 0; k < ATableauPlaces.size(); ++k) {
        libelles.SetHoraire(TypePositionPlage::H_Debut, ATableauPlaces[k], ATableauHorairesDebut[k]);
        libelles.SetHoraire(TypePositionPlage::H_Fin, ATableauPlaces[k], ATableauHorairesFin[k]);
    }
    Notifier(FInvocateurs);
}

void TServiceLibelleHeure::ModifierTableauVisible(TypeVisibiliteLibelle AGenre, std::span<const int32_t> ATableauPlaces,
                                                  std::span<const bool> ATableauVisiblesDebut,
                                                  std::span<const bool> ATableauVisiblesFin) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierLongueurs(ATableauPlaces.size(), {ATableauVisiblesDebut.size(), ATableauVisiblesFin.size()});
    VerifierPlaces(ATableauPlaces);
    TParametresLibelleHeure& libelles = *FBaseXiZV->ParametresLibelleHeure;
    const int32_t dernierePlace = libelles.ParametresTemps() ? libelles.ParametresTemps()->GetPlacesParJour() - 1 : -1;
    const bool avecPlaceZero = std::find(ATableauPlaces.begin(), ATableauPlaces.end(), 0) != ATableauPlaces.end();
    for (size_t k = 0; k < ATableauPlaces.size(); ++k) {
        const int32_t place = ATableauPlaces[k];
        libelles.SetVisible(AGenre, TypePositionPlage::H_Debut, place, ATableauVisiblesDebut[k]);
        // Place 0 has no place before it whose end it would close.
        if (k == 0 || place == dernierePlace || place == 0)
            continue;
        libelles.SetVisible(AGenre, TypePositionPlage::H_Fin, place - 1,
                            avecPlaceZero ? ATableauVisiblesFin[k - 1] : ATableauVisiblesFin[k]);
    }
}

void TServiceLibelleHeure::ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauPlaces,
                                                          std::span<const bool> ATableauVisiblesDebut,
                                                          std::span<const bool> ATableauVisiblesFin) {
    ModifierTableauVisible(vlEcranQrx, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin);
}

void TServiceLibelleHeure::ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauPlaces,
                                                               std::span<const bool> ATableauVisiblesDebut,
                                                               std::span<const bool> ATableauVisiblesFin) {
    ModifierTableauVisible(vlImpressionQrx, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin);
}

void TServiceLibelleHeure::ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauPlaces,
                                                               std::span<const bool> ATableauVisiblesDebut,
                                                               std::span<const bool> ATableauVisiblesFin) {
    ModifierTableauVisible(vlEcranPlanning, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin);
}

void TServiceLibelleHeure::ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauPlaces,
                                                                    std::span<const bool> ATableauVisiblesDebut,
                                                                    std::span<const bool> ATableauVisiblesFin) {
    ModifierTableauVisible(vlImpressionPlanning, ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin);
}

// --- sequence labels

void TServiceLibelleSequence::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceLibelleSequence>().get(), CTypesDeClientServiceZV);
}

void TServiceLibelleSequence::ModifierLibelle(int32_t ASequence, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierIndice(ASequence, cNombrePlacesLibelleSequence, QStringLiteral("Séquence"));
    FBaseXiZV->ParametresLibelleSequence->SetHoraire(ASequence, ALibelle.isEmpty() ? QStringLiteral("-") : ALibelle);
    Notifier(FInvocateurs);
}

void TServiceLibelleSequence::ModifierVisible(TypeVisibiliteLibelle AGenre, int32_t ASequence, bool AVisible) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierIndice(ASequence, cNombrePlacesLibelleSequence, QStringLiteral("Séquence"));
    FBaseXiZV->ParametresLibelleSequence->SetVisible(AGenre, ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierVisibleEcranQrx(int32_t ASequence, bool AVisible) {
    ModifierVisible(vlEcranQrx, ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierVisibleImpressionQrx(int32_t ASequence, bool AVisible) {
    ModifierVisible(vlImpressionQrx, ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) {
    ModifierVisible(vlEcranPlanning, ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) {
    ModifierVisible(vlImpressionPlanning, ASequence, AVisible);
}

void TServiceLibelleSequence::ModifierTableauLibelle(std::span<const int32_t> ATableauSequence,
                                                     std::span<const QString> ATableauLibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierLongueurs(ATableauSequence.size(), {ATableauLibelle.size()});
    VerifierSequences(ATableauSequence);
    TParametresLibelleSequence& libelles = *FBaseXiZV->ParametresLibelleSequence;
    for (size_t k = 0; k < ATableauSequence.size(); ++k)
        libelles.SetHoraire(ATableauSequence[k], ATableauLibelle[k].isEmpty() ? QStringLiteral("-") : ATableauLibelle[k]);
    Notifier(FInvocateurs);
}

void TServiceLibelleSequence::ModifierTableauVisible(TypeVisibiliteLibelle AGenre, std::span<const int32_t> ATableauSequence,
                                                     std::span<const bool> ATableauVisibles) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierLongueurs(ATableauSequence.size(), {ATableauVisibles.size()});
    VerifierSequences(ATableauSequence);
    TParametresLibelleSequence& libelles = *FBaseXiZV->ParametresLibelleSequence;
    for (size_t k = 0; k < ATableauSequence.size(); ++k)
        libelles.SetVisible(AGenre, ATableauSequence[k], ATableauVisibles[k]);
}

void TServiceLibelleSequence::ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauSequence,
                                                             std::span<const bool> ATableauVisibles) {
    ModifierTableauVisible(vlEcranQrx, ATableauSequence, ATableauVisibles);
}

void TServiceLibelleSequence::ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauSequence,
                                                                  std::span<const bool> ATableauVisibles) {
    ModifierTableauVisible(vlImpressionQrx, ATableauSequence, ATableauVisibles);
}

void TServiceLibelleSequence::ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauSequence,
                                                                  std::span<const bool> ATableauVisibles) {
    ModifierTableauVisible(vlEcranPlanning, ATableauSequence, ATableauVisibles);
}

void TServiceLibelleSequence::ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauSequence,
                                                                       std::span<const bool> ATableauVisibles) {
    ModifierTableauVisible(vlImpressionPlanning, ATableauSequence, ATableauVisibles);
}

} // namespace zv
