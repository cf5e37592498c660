#include "preferences/selection/composantsselection.h"

#include "model/base/basexizv.h"
#include "model/families/familles.h"
#include "model/resources/ressources.h"
#include "queries/administration/requetesfamille.h"
#include "records/properties/proprietes.h"

#include <algorithm>

namespace zv {

namespace composantsselection {

const QString& NomUniquementExtraits() {
    static const QString nom = QStringLiteral("UniquementExtraits");
    return nom;
}

} // namespace composantsselection

TTablesSelection TablesSelection(const TBaseXiZV& ABase) {
    return {ABase.XiFamille, ABase.RequetesFamille, ABase.XiRessource};
}

void TParametresFenetresSelectionUniquementExtraits::LireProprietes(const TProprietes& AProprietes) {
    FUniquementExtraits = AProprietes.Get(composantsselection::NomUniquementExtraits(), false);
}

void TParametresFenetresSelectionUniquementExtraits::EcrireProprietes(TProprietes& AProprietes) const {
    AProprietes.Ajouter(composantsselection::NomUniquementExtraits(), FUniquementExtraits);
}

void TParametresFenetresSelectionUniquementExtraits::SetUniquementExtraits(bool AValeur) {
    FUniquementExtraits = AValeur;
    FSontModifies = true;
}

void TParametresSelectionCompatibleAvecCapacite::LireProprietes(const TProprietes& AProprietes) {
    FCompatibleAvecCapacite = AProprietes.Get(QStringLiteral("CompatibleAvecCapacite"), false);
}

void TParametresSelectionCompatibleAvecCapacite::EcrireProprietes(TProprietes& AProprietes) const {
    AProprietes.Ajouter(QStringLiteral("CompatibleAvecCapacite"), FCompatibleAvecCapacite);
}

void TParametresFenetresSelectionVolumeHoraire::LireProprietes(const TProprietes& AProprietes) {
    FAfficherVolumeHoraireAnnuel = AProprietes.Get(QStringLiteral("AfficherVolumeHoraireAnnuel"), int32_t(1));
}

void TParametresFenetresSelectionVolumeHoraire::EcrireProprietes(TProprietes& AProprietes) const {
    AProprietes.Ajouter(QStringLiteral("AfficherVolumeHoraireAnnuel"), FAfficherVolumeHoraireAnnuel);
}

void TParametresFenetresSelectionVolumeHoraire::SetAfficherVolumeHoraireAnnuel(int32_t AValeur) {
    FAfficherVolumeHoraireAnnuel = AValeur;
    FSontModifies = true;
}

TParametresFenetresSelectionFamilles::TParametresFenetresSelectionFamilles(TXiFamille* AXiFamille,
                                                                           const TRequetesFamille* ARequetesFamille,
                                                                           TypeGenreFamilles AGenre)
    : FXiFamille(AXiFamille), FRequetesFamille(ARequetesFamille), FGenre(AGenre) {}

void TParametresFenetresSelectionFamilles::LireProprietes(const TProprietes& AProprietes) {
    FToutesLesRubriques = AProprietes.Get(QStringLiteral("ToutesLesRubriques"), false);
    TCardinalDynArray rubriques;
    for (int32_t ident : AProprietes.GetIntegers(QStringLiteral("ListeRubriques"), {}))
        rubriques.append(FRequetesFamille->XiSousFamille()->NumeroDepuisIdent(uint32_t(ident)));
    FListeRubriques.Assign(rubriques);
}

void TParametresFenetresSelectionFamilles::EcrireProprietes(TProprietes& AProprietes) const {
    AProprietes.Ajouter(QStringLiteral("ToutesLesRubriques"), FToutesLesRubriques);
    TIntegerDynArray idents;
    for (uint32_t rubrique : FListeRubriques.Items())
        idents.append(int32_t(FRequetesFamille->XiSousFamille()->IdentDepuisNumero(rubrique)));
    std::sort(idents.begin(), idents.end(), [](int32_t A, int32_t B) { return uint32_t(A) < uint32_t(B); });
    AProprietes.AjouterIntegers(QStringLiteral("ListeRubriques"), idents);
}

void TParametresFenetresSelectionFamilles::SetToutesLesRubriques(bool AValeur) {
    FToutesLesRubriques = AValeur;
    FSontModifies = true;
}

void TParametresFenetresSelectionFamilles::SetListeRubriques(const TCardinalDynArray& ARubriques) {
    FListeRubriques.Assign(ARubriques);
    FSontModifies = true;
}

TCardinalDynArray TParametresFenetresSelectionFamilles::RubriquesValides() {
    TCardinalDynArray valides;
    for (uint32_t rubrique : FListeRubriques.Items()) {
        if (FXiFamille->EstDeGenre(FRequetesFamille->FamilleDeSousFamille(rubrique), FGenre))
            valides.append(rubrique);
    }
    if (valides.size() != FListeRubriques.Count())
        SetListeRubriques(valides);
    return valides;
}

TParametresFenetresSelectionCumulerPar::TParametresFenetresSelectionCumulerPar(TXiFamille* AXiFamille)
    : FXiFamille(AXiFamille) {}

void TParametresFenetresSelectionCumulerPar::LireProprietes(const TProprietes& AProprietes) {
    FIndiceCumul = AProprietes.Get(QStringLiteral("IndiceCumul"), cSansCumul);
    FFamilleCumul = FXiFamille->NumeroDepuisIdent(AProprietes.Get(QStringLiteral("FamilleCumul"), uint32_t(0)));
    if (FFamilleCumul == 0 && FIndiceCumul == cCumulParFamille)
        FIndiceCumul = cSansCumul;
}

void TParametresFenetresSelectionCumulerPar::EcrireProprietes(TProprietes& AProprietes) const {
    AProprietes.Ajouter(QStringLiteral("IndiceCumul"), FIndiceCumul);
    AProprietes.Ajouter(QStringLiteral("FamilleCumul"), FXiFamille->IdentDepuisNumero(FFamilleCumul));
}

void TParametresFenetresSelectionCumulerPar::SetIndiceCumul(int32_t AValeur) {
    FIndiceCumul = AValeur;
    FSontModifies = true;
}

void TParametresFenetresSelectionCumulerPar::SetFamilleCumul(uint32_t AValeur) {
    FFamilleCumul = AValeur;
    FSontModifies = true;
}

TypeDiagnostics TParametresFenetresSelectionContraintesDiag::DiagnosticsParDefaut() {
    using enum TypeDiagnostic;
    return {DEspacementCours,       DIndispoRessource,       DMatieresIncompatibles, DMaxHeureJourMatiere,
            DMaxHeureHebdoMatiere,  DDemiPension,            DMaxHeureJourRessource, DMaxHeureHebdoRessource,
            DSitesHeureTransition,  DSitesDureeTrajet,       DSitesNbTransitions,    DMaxJoursAnnuelsRessource,
            DMaxJoursTravailles,    DMaxDemiJoursTravailles};
}

void TParametresFenetresSelectionContraintesDiag::LireProprietes(const TProprietes& AProprietes) {
    uint8_t mode = 0;
    if (AProprietes.GetSet(QStringLiteral("ModeDiagnostic"), &mode, 1)
        && mode <= uint8_t(TypeModeDiagnostic::MD_PartiellementLibres))
        FModeDiagnostic = TypeModeDiagnostic(mode);
    uint8_t octets[sizeof(TypeDiagnostics)] = {};
    if (AProprietes.GetSet(QStringLiteral("DiagnosticsCoches"), octets, int(sizeof octets))) {
        TypeDiagnostics lus;
        for (int d = int(TypeDiagnostic::DAucune); d <= int(TypeDiagnostic::DPauses); ++d)
            if (octets[d / 8] >> (d % 8) & 1)
                lus.Inclure(TypeDiagnostic(d));
        FDiagnosticsCoches = lus;
    }
    FAvecPanelDiagsDeploye = AProprietes.Get(QStringLiteral("AvecPanelDiagsDeploye"), false);
    FAvecContraintes = AProprietes.Get(QStringLiteral("AvecContraintes"), false);
}

void TParametresFenetresSelectionContraintesDiag::EcrireProprietes(TProprietes& AProprietes) const {
    const uint8_t mode = uint8_t(FModeDiagnostic);
    AProprietes.AjouterSet(QStringLiteral("ModeDiagnostic"), &mode, 1);
    AProprietes.AjouterSet(QStringLiteral("DiagnosticsCoches"), &FDiagnosticsCoches, int(sizeof FDiagnosticsCoches));
    AProprietes.Ajouter(QStringLiteral("AvecPanelDiagsDeploye"), FAvecPanelDiagsDeploye);
    AProprietes.Ajouter(QStringLiteral("AvecContraintes"), FAvecContraintes);
}

void TParametresFenetresSelectionContraintesDiag::SetDiagnosticsCoches(const TypeDiagnostics& AValeur) {
    FDiagnosticsCoches = AValeur;
    FSontModifies = true;
}

void TParametresFenetresSelectionContraintesDiag::SetAvecPanelDiagsDeploye(bool AValeur) {
    FAvecPanelDiagsDeploye = AValeur;
    FSontModifies = true;
}

void TParametresFenetresSelectionContraintesDiag::SetAvecContraintes(bool AValeur) {
    FAvecContraintes = AValeur;
    FSontModifies = true;
}

} // namespace zv
