#include "preferences/selection/parametresfenetresselection.h"

#include "foundation/serialisation/serialisation.h"
#include "model/families/familles.h"
#include "records/database/xiclientserveur.h"
#include "records/properties/sauvegardeurtlv.h"

namespace zv {

namespace parametresfenetresselection {

// The Booleans a window keeps, false by default.
void LireBooleens(const TProprietes& AProprietes, std::initializer_list<std::pair<const char*, bool*>> AValeurs) {
    for (const auto& [nom, valeur] : AValeurs)
        *valeur = AProprietes.Get(QString::fromLatin1(nom), false);
}

void EcrireBooleens(TProprietes& AProprietes, std::initializer_list<std::pair<const char*, bool>> AValeurs) {
    for (const auto& [nom, valeur] : AValeurs)
        AProprietes.Ajouter(QString::fromLatin1(nom), valeur);
}

} // namespace parametresfenetresselection

TParametresFenetresSelection::TParametresFenetresSelection(const TTablesSelection& ATables, uint8_t AComposants,
                                                           TypeGenreFamilles AGenre)
    : TObjetInterfacable(false), FTables(ATables) {
    if (AComposants & cFamilles)
        FFamilles = std::make_unique<TParametresFenetresSelectionFamilles>(ATables.XiFamille, ATables.RequetesFamille, AGenre);
    if (AComposants & cUniquementExtraits)
        FUniquementExtraits = std::make_unique<TParametresFenetresSelectionUniquementExtraits>();
    if (AComposants & cCumulerPar)
        FCumulerPar = std::make_unique<TParametresFenetresSelectionCumulerPar>(ATables.XiFamille);
    if (AComposants & cContraintesDiag)
        FContraintesDiag = std::make_unique<TParametresFenetresSelectionContraintesDiag>();
    if (AComposants & cVolumeHoraire)
        FVolumeHoraire = std::make_unique<TParametresFenetresSelectionVolumeHoraire>();
    if (AComposants & cCapacite)
        FCapacite = std::make_unique<TParametresSelectionCompatibleAvecCapacite>();
}

TParametresFenetresSelection::~TParametresFenetresSelection() = default;

void TParametresFenetresSelection::Lire(IFormatter* AFormatter, const TypeVersion&) {
    TProprietes proprietes;
    TSauvegardeurTLV::LireTLV(proprietes, AFormatter->GetFlux());
    // A value of an unexpected type raises half-way: the values of before are put back.
    TProprietes avant;
    EcrireProprietes(avant);
    try {
        LireProprietes(proprietes);
    } catch (...) {
        LireProprietes(avant);
        throw;
    }
}

void TParametresFenetresSelection::Ecrire(IFormatter* AFormatter) const {
    TProprietes proprietes;
    EcrireProprietes(proprietes);
    TSauvegardeurTLV::EcrireTLV(&proprietes, AFormatter->GetFlux());
}

bool TParametresFenetresSelection::SontModifies() const {
    const TComposantParametresSelection* composants[] = {FFamilles.get(), FUniquementExtraits.get(),
                                                         FCumulerPar.get(), FContraintesDiag.get(),
                                                         FVolumeHoraire.get(), FCapacite.get()};
    if (FSontModifies)
        return true;
    for (const TComposantParametresSelection* composant : composants)
        if (composant && composant->SontModifies())
            return true;
    return false;
}

void TParametresFenetresSelection::Reset() {
    FSontModifies = false;
    for (TComposantParametresSelection* composant : {static_cast<TComposantParametresSelection*>(FFamilles.get()),
                                                     static_cast<TComposantParametresSelection*>(FUniquementExtraits.get()),
                                                     static_cast<TComposantParametresSelection*>(FCumulerPar.get()),
                                                     static_cast<TComposantParametresSelection*>(FContraintesDiag.get()),
                                                     static_cast<TComposantParametresSelection*>(FVolumeHoraire.get()),
                                                     static_cast<TComposantParametresSelection*>(FCapacite.get())})
        if (composant)
            composant->Reset();
}

void TParametresFenetresSelection::LireProprietes(const TProprietes& AProprietes) {
    TComposantParametresSelection* composants[] = {FFamilles.get(), FUniquementExtraits.get(), FCumulerPar.get(),
                                                   FContraintesDiag.get(), FVolumeHoraire.get(), FCapacite.get()};
    for (TComposantParametresSelection* composant : composants)
        if (composant)
            composant->LireProprietes(AProprietes);
    LireProprietesPropres(AProprietes);
}

void TParametresFenetresSelection::EcrireProprietes(TProprietes& AProprietes) const {
    const TComposantParametresSelection* composants[] = {FFamilles.get(), FUniquementExtraits.get(),
                                                         FCumulerPar.get(), FContraintesDiag.get(),
                                                         FVolumeHoraire.get(), FCapacite.get()};
    for (const TComposantParametresSelection* composant : composants)
        if (composant)
            composant->EcrireProprietes(AProprietes);
    EcrireProprietesPropres(AProprietes);
}

TParametresFenetresSelectionMatieres::TParametresFenetresSelectionMatieres(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar | cContraintesDiag,
                                   TypeGenreFamilles::GF_Matieres) {}

void TParametresFenetresSelectionMatieres::LireProprietesPropres(const TProprietes& AProprietes) {
    parametresfenetresselection::LireBooleens(AProprietes, {{"CursusDuPublic", &FCursusDuPublic},
                               {"CursusAffecteAuPublic", &FCursusAffecteAuPublic},
                               {"MatieresDuProf", &FMatieresDuProf}});
}

void TParametresFenetresSelectionMatieres::EcrireProprietesPropres(TProprietes& AProprietes) const {
    parametresfenetresselection::EcrireBooleens(AProprietes, {{"CursusDuPublic", FCursusDuPublic},
                                 {"CursusAffecteAuPublic", FCursusAffecteAuPublic},
                                 {"MatieresDuProf", FMatieresDuProf}});
}

TParametresFenetresSelectionProf::TParametresFenetresSelectionProf(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar | cContraintesDiag,
                                   TypeGenreFamilles::GF_Professeurs) {}

void TParametresFenetresSelectionProf::LireProprietesPropres(const TProprietes& AProprietes) {
    parametresfenetresselection::LireBooleens(AProprietes, {{"UniquementIntervenants", &FUniquementIntervenants},
                               {"NonIntervenants", &FNonIntervenants},
                               {"SansDepassementT1ParSemaine", &FSansDepassementT1ParSemaine},
                               {"SansDepassementT1ParCycle", &FSansDepassementT1ParCycle},
                               {"ProfsDeMatieres", &FProfsDeMatieres}});
    FModeAffichageOccupationProf = uint8_t(AProprietes.Get(QStringLiteral("ModeAffichageOccupationProf"), int32_t(2)));
}

void TParametresFenetresSelectionProf::EcrireProprietesPropres(TProprietes& AProprietes) const {
    parametresfenetresselection::EcrireBooleens(AProprietes, {{"UniquementIntervenants", FUniquementIntervenants},
                                 {"NonIntervenants", FNonIntervenants},
                                 {"SansDepassementT1ParSemaine", FSansDepassementT1ParSemaine},
                                 {"SansDepassementT1ParCycle", FSansDepassementT1ParCycle},
                                 {"ProfsDeMatieres", FProfsDeMatieres}});
    AProprietes.Ajouter(QStringLiteral("ModeAffichageOccupationProf"), int32_t(FModeAffichageOccupationProf));
}

TParametresFenetresSelectionDeClasses::TParametresFenetresSelectionDeClasses(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables,
                                   cFamilles | cUniquementExtraits | cCumulerPar | cContraintesDiag | cVolumeHoraire
                                       | cCapacite,
                                   TypeGenreFamilles::GF_Classes) {}

void TParametresFenetresSelectionDeClasses::LireProprietesPropres(const TProprietes& AProprietes) {
    parametresfenetresselection::LireBooleens(AProprietes, {{"UniquementMatiereDansCursus", &FUniquementMatiereDansCursus}});
}

void TParametresFenetresSelectionDeClasses::EcrireProprietesPropres(TProprietes& AProprietes) const {
    parametresfenetresselection::EcrireBooleens(AProprietes, {{"UniquementMatiereDansCursus", FUniquementMatiereDansCursus}});
}

void TParametresFenetresSelectionPromotions::LireProprietesPropres(const TProprietes& AProprietes) {
    TParametresFenetresSelectionDeClasses::LireProprietesPropres(AProprietes);
    parametresfenetresselection::LireBooleens(AProprietes, {{"UniquementSansCalendrier", &FUniquementSansCalendrier},
                               {"UniquementSansDevoir", &FUniquementSansDevoir}});
}

void TParametresFenetresSelectionPromotions::EcrireProprietesPropres(TProprietes& AProprietes) const {
    TParametresFenetresSelectionDeClasses::EcrireProprietesPropres(AProprietes);
    parametresfenetresselection::EcrireBooleens(AProprietes, {{"UniquementSansCalendrier", FUniquementSansCalendrier},
                                 {"UniquementSansDevoir", FUniquementSansDevoir}});
}

TParametresFenetresSelectionGroupes::TParametresFenetresSelectionGroupes(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cUniquementExtraits | cCumulerPar | cContraintesDiag | cCapacite) {}

TParametresFenetresSelectionDeSalles::TParametresFenetresSelectionDeSalles(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar | cContraintesDiag,
                                   TypeGenreFamilles::GF_Salles) {}

void TParametresFenetresSelectionDeSalles::LireProprietesPropres(const TProprietes& AProprietes) {
    parametresfenetresselection::LireBooleens(AProprietes, {{"CapacitesSuffisantes", &FCapacitesSuffisantes}});
    FCompatibiliteSite = false;
}

void TParametresFenetresSelectionDeSalles::EcrireProprietesPropres(TProprietes& AProprietes) const {
    parametresfenetresselection::EcrireBooleens(AProprietes, {{"CapacitesSuffisantes", FCapacitesSuffisantes}});
}

void TParametresFenetresSelectionSalles::LireProprietesPropres(const TProprietes& AProprietes) {
    TParametresFenetresSelectionDeSalles::LireProprietesPropres(AProprietes);
    parametresfenetresselection::LireBooleens(AProprietes, {{"SansAccesLimite", &FSansAccesLimite}});
    FModeAffichageOccupationSalle = uint8_t(AProprietes.Get(QStringLiteral("ModeAffichageOccupationSalle"), int32_t(0)));
}

void TParametresFenetresSelectionSalles::EcrireProprietesPropres(TProprietes& AProprietes) const {
    TParametresFenetresSelectionDeSalles::EcrireProprietesPropres(AProprietes);
    parametresfenetresselection::EcrireBooleens(AProprietes, {{"SansAccesLimite", FSansAccesLimite}});
    AProprietes.Ajouter(QStringLiteral("ModeAffichageOccupationSalle"), int32_t(FModeAffichageOccupationSalle));
}

TParametresFenetresSelectionCursus::TParametresFenetresSelectionCursus(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar, TypeGenreFamilles::GF_Cursus) {}

void TParametresFenetresSelectionCursus::LireProprietesPropres(const TProprietes& AProprietes) {
    parametresfenetresselection::LireBooleens(AProprietes, {{"CursusDuPublic", &FCursusDuPublic},
                               {"ContientMatiereDuCours", &FContientMatiereDuCours}});
}

void TParametresFenetresSelectionCursus::EcrireProprietesPropres(TProprietes& AProprietes) const {
    parametresfenetresselection::EcrireBooleens(AProprietes, {{"CursusDuPublic", FCursusDuPublic},
                                 {"ContientMatiereDuCours", FContientMatiereDuCours}});
}

TParametresFenetresSelectionModule::TParametresFenetresSelectionModule(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar, TypeGenreFamilles::GF_Modules) {}

TParametresFenetresSelectionEtudiant::TParametresFenetresSelectionEtudiant(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar, TypeGenreFamilles::GF_Eleves) {}

void TParametresFenetresSelectionEtudiant::LireProprietesPropres(const TProprietes& AProprietes) {
    AProprietes.GetSet(QStringLiteral("GenreFiltreRessourceEtudiant"), &FGenreFiltreRessourceEtudiant, 1);
    // Before the filter was stored, students were filtered by promotion.
    FFiltreParPromotion = AProprietes.Get(QStringLiteral("FiltreParPromotion"), true);
    FRessourceFiltre =
        Tables().XiRessource->NumeroDepuisIdent(AProprietes.Get(QStringLiteral("IdentRessourceFiltre"), uint32_t(0)));
    FMasquerTDAutresPartitions = AProprietes.Get(QStringLiteral("MasquerTDAutresPartitions"), false);
}

void TParametresFenetresSelectionEtudiant::EcrireProprietesPropres(TProprietes& AProprietes) const {
    AProprietes.AjouterSet(QStringLiteral("GenreFiltreRessourceEtudiant"), &FGenreFiltreRessourceEtudiant, 1);
    AProprietes.Ajouter(QStringLiteral("FiltreParPromotion"), FFiltreParPromotion);
    AProprietes.Ajouter(QStringLiteral("IdentRessourceFiltre"), Tables().XiRessource->IdentDepuisNumero(FRessourceFiltre));
    AProprietes.Ajouter(QStringLiteral("MasquerTDAutresPartitions"), FMasquerTDAutresPartitions);
}

TParametresFenetresSelectionCalendrier::TParametresFenetresSelectionCalendrier(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cCumulerPar, TypeGenreFamilles::GF_Calendriers) {}

TParametresFenetresSelectionEntreprise::TParametresFenetresSelectionEntreprise(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar, TypeGenreFamilles::GF_Entreprises) {}

TParametresFenetresSelectionMaitreDeStage::TParametresFenetresSelectionMaitreDeStage(const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar, TypeGenreFamilles::GF_MaitresDeStage) {}

TParametresFenetresSelectionCalendrierNotation::TParametresFenetresSelectionCalendrierNotation(
    const TTablesSelection& ATables)
    : TParametresFenetresSelection(ATables, cFamilles | cUniquementExtraits | cCumulerPar,
                                   TypeGenreFamilles::GF_CalendriersNotation) {}

void TParametresFenetresSelectionTypes::Lire(IFormatter* AFormatter, const TypeVersion&) {
    TProprietes proprietes;
    TSauvegardeurTLV::LireTLV(proprietes, AFormatter->GetFlux());
    FUniquementCompatibles = proprietes.Get(QStringLiteral("UniquementTypeCompatiblesAvecCursusDuCours"), false);
}

void TParametresFenetresSelectionTypes::Ecrire(IFormatter* AFormatter) const {
    TProprietes proprietes;
    proprietes.Ajouter(QStringLiteral("UniquementTypeCompatiblesAvecCursusDuCours"), FUniquementCompatibles);
    TSauvegardeurTLV::EcrireTLV(&proprietes, AFormatter->GetFlux());
}

void TParametresFenetresSelectionTypes::SetUniquementTypeCompatiblesAvecCursusDuCours(bool AValeur) {
    FUniquementCompatibles = AValeur;
    FSontModifies = true;
}

} // namespace zv
