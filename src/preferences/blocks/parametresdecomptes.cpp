#include "preferences/blocks/parametresdecomptes.h"

#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/serialisation.h"
#include "model/absences/annulationscours.h"
#include "model/courses/cours.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/tables/xizv.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/visibility/outilsvisibilite.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/resources/genresrequetes.h"
#include "records/database/publisherbasexi.h"
#include "records/properties/sauvegardeurtlv.h"

namespace zv {

namespace parametresdecomptes {

bool AUnExtrait(const TExtractionElements& AExtraction, const TCardinalDynArray& ANumeros) {
    for (uint32_t numero : ANumeros)
        if (AExtraction.LElementNumeroEstExtrait(numero))
            return true;
    return false;
}

// The values of the stored form, read apart before anything changes.
struct TypeDecomptesLus {
    explicit TypeDecomptesLus(const TTablesDecomptes& ATables)
        : Matieres(ATables.XiMatiere),
          Ressources(ATables.XiRessource) {}

    TProprietes Sac;
    TExtractionElements Matieres;
    TExtractionElements Ressources;
    bool AvecSansPromo = false;
    bool AvecSansProf = false;
    bool AvecSansSalle = false;
};

} // namespace parametresdecomptes

TCardinalDynArray TRessourcesCoursDecomptesRequetes::RessourcesDuCoursToutesSemaines(uint32_t ACours) const {
    return FRequetesCours->RessourcesDuCoursToutesSemaines(ACours);
}

TCardinalDynArray TRessourcesCoursDecomptesRequetes::RessourcesDuCoursAnnule(uint32_t ACoursAnnule) const {
    return FRequetesAnnulationCours->RessourcesDuCoursAnnule(ACoursAnnule, TypeDomaine::Complet(), cTousGenresRessource);
}

TParametresUtilisateursDecomptesHoraires::TParametresUtilisateursDecomptesHoraires(const TTablesDecomptes& ATables)
    : FTables(ATables), FParametresAffichage(std::make_unique<TProprietesAvecEtats>()),
      FCoursExtraits(std::make_unique<TExtractionElements>(ATables.XiCours)),
      FCoursAnnulesExtraits(std::make_unique<TExtractionElements>(ATables.XiAnnulationCours)),
      FMatieresExtraites(std::make_unique<TExtractionElements>(ATables.XiMatiere)),
      FRessourcesExtraites(std::make_unique<TExtractionElements>(ATables.XiRessource)) {
    if (FTables.Publisher) {
        FTables.Publisher->AbonnerTable(
            FTables.XiRessource, TypeOperation::cNotifGenerique, 0,
            CallbackNotification<&TParametresUtilisateursDecomptesHoraires::SurEvenementRessource>(this));
        FTables.Publisher->AbonnerTable(
            FTables.XiMatiere, TypeOperation::cNotifGenerique, 0,
            CallbackNotification<&TParametresUtilisateursDecomptesHoraires::SurEvenementMatiere>(this));
    }
}

TParametresUtilisateursDecomptesHoraires::~TParametresUtilisateursDecomptesHoraires() {
    if (FTables.Publisher) {
        FTables.Publisher->DesabonnerTable(
            FTables.XiRessource, TypeOperation::cNotifGenerique, 0,
            CallbackNotification<&TParametresUtilisateursDecomptesHoraires::SurEvenementRessource>(this));
        FTables.Publisher->DesabonnerTable(
            FTables.XiMatiere, TypeOperation::cNotifGenerique, 0,
            CallbackNotification<&TParametresUtilisateursDecomptesHoraires::SurEvenementMatiere>(this));
    }
}

void TParametresUtilisateursDecomptesHoraires::Initialiser() {
    FCoursExtraits->ExtraireTousLesElements(true);
    FCoursAnnulesExtraits->ExtraireTousLesElements(true);
    FMatieresExtraites->ExtraireTousLesElements(true);
    FRessourcesExtraites->ExtraireTousLesElements(true);
    FAvecSansPromo = true;
    FAvecSansProf = true;
    FAvecSansSalle = true;
    FTotalExtractionEstCalcule = false;
}

void TParametresUtilisateursDecomptesHoraires::ChangerExtraction(bool AAvecSansPromo, bool AAvecSansSalle,
                                                                 bool AAvecSansProf) {
    FAvecSansPromo = AAvecSansPromo;
    FAvecSansSalle = AAvecSansSalle;
    FAvecSansProf = AAvecSansProf;
    FTotalExtractionEstCalcule = false;
    FSontModifies = true;
}

void TParametresUtilisateursDecomptesHoraires::AjouterALExtraction(const TCardinalDynArray& AMatieres,
                                                                   const TCardinalDynArray& ARessources,
                                                                   bool AAvecSansPromo, bool AAvecSansSalle,
                                                                   bool AAvecSansProf) {
    ChangerExtraction(AAvecSansPromo, AAvecSansSalle, AAvecSansProf);
    FMatieresExtraites->ExtraireListeElements(AMatieres, true);
    FRessourcesExtraites->ExtraireListeElements(ARessources, true);
    MettreAJourExtractionCours();
}

void TParametresUtilisateursDecomptesHoraires::EnleverDeLExtraction(const TCardinalDynArray& AMatieres,
                                                                    const TCardinalDynArray& ARessources,
                                                                    bool AAvecSansPromo, bool AAvecSansSalle,
                                                                    bool AAvecSansProf) {
    ChangerExtraction(AAvecSansPromo, AAvecSansSalle, AAvecSansProf);
    FMatieresExtraites->ExtraireListeElements(AMatieres, false);
    FRessourcesExtraites->ExtraireListeElements(ARessources, false);
    MettreAJourExtractionCours();
}

void TParametresUtilisateursDecomptesHoraires::Extraire(const TCardinalDynArray& AMatieres,
                                                        const TCardinalDynArray& ARessources, bool AAvecSansPromo,
                                                        bool AAvecSansSalle, bool AAvecSansProf) {
    ChangerExtraction(AAvecSansPromo, AAvecSansSalle, AAvecSansProf);
    const auto garder = [](TExtractionElements& AExtraction, const TCardinalDynArray& ANumeros) {
        TypeEnsembleCardinal gardes;
        gardes.Assign(ANumeros);
        TCardinalDynArray retires;
        for (uint32_t numero : AExtraction.ListeElementsExtraits().Items())
            if (!gardes.Contains(numero))
                retires.append(numero);
        AExtraction.ExtraireListeElements(retires, false);
    };
    garder(*FMatieresExtraites, AMatieres);
    garder(*FRessourcesExtraites, ARessources);
    MettreAJourExtractionCours();
}

void TParametresUtilisateursDecomptesHoraires::RemplacerExtraction(const TCardinalDynArray& AMatieres,
                                                                   const TCardinalDynArray& ARessources,
                                                                   bool AAvecSansPromo, bool AAvecSansSalle,
                                                                   bool AAvecSansProf) {
    ChangerExtraction(AAvecSansPromo, AAvecSansSalle, AAvecSansProf);
    FMatieresExtraites->ExtraireTousLesElements(false);
    FRessourcesExtraites->ExtraireTousLesElements(false);
    FMatieresExtraites->ExtraireListeElements(AMatieres, true);
    FRessourcesExtraites->ExtraireListeElements(ARessources, true);
    MettreAJourExtractionCours();
}

void TParametresUtilisateursDecomptesHoraires::MettreAJourExtractionCours() {
    using G = TypeGenreRessource;
    const TXiCours& xiCours = *FTables.XiCours;
    const TXiRessource& xiRessource = *FTables.XiRessource;
    TCardinalDynArray cours;
    xiCours.ListeNumeros(cours);
    TCardinalDynArray pris;
    for (uint32_t numero : std::as_const(cours)) {
        if (xiCours.EstCoursPere(numero))
            continue;
        if (FMatieresExtraites->LElementNumeroEstExtrait(ChampDeNumero(xiCours, numero, &TypeCours::NumeroMatiere))) {
            pris.append(numero);
            continue;
        }
        bool prendre = false;
        bool avecPromo = false;
        bool avecProf = false;
        bool avecSalle = false;
        for (uint32_t ressource : FTables.Ressources->RessourcesDuCoursToutesSemaines(numero)) {
            if (FRessourcesExtraites->LElementNumeroEstExtrait(ressource))
                prendre = true;
            if (!xiRessource.Existe(ressource))
                continue;
            const G genre = xiRessource.GenreDeRessource(ressource);
            avecPromo = avecPromo || genre == G::Classe || genre == G::TD || genre == G::Option;
            avecProf = avecProf || genre == G::Professeur;
            avecSalle = avecSalle || genre == G::Salle;
        }
        if (prendre || (FAvecSansPromo && !avecPromo) || (FAvecSansProf && !avecProf) || (FAvecSansSalle && !avecSalle))
            pris.append(numero);
    }
    FCoursExtraits->ExtraireTousLesElements(false);
    FCoursExtraits->ExtraireListeElements(pris, true);

    const TXiAnnulationCours& xiAnnulations = *FTables.XiAnnulationCours;
    TCardinalDynArray annulations;
    xiAnnulations.ListeNumeros(annulations);
    TCardinalDynArray annulationsPrises;
    for (uint32_t numero : std::as_const(annulations))
        if (FMatieresExtraites->LElementNumeroEstExtrait(
                ChampDeNumero(xiAnnulations, numero, &TypeAnnulationCours::NumeroMatiere))
            || parametresdecomptes::AUnExtrait(*FRessourcesExtraites, FTables.Ressources->RessourcesDuCoursAnnule(numero)))
            annulationsPrises.append(numero);
    FCoursAnnulesExtraits->ExtraireTousLesElements(false);
    FCoursAnnulesExtraits->ExtraireListeElements(annulationsPrises, true);
}

void TParametresUtilisateursDecomptesHoraires::Compter() {
    if (FTotalExtractionEstCalcule)
        return;
    using G = TypeGenreRessource;
    FNombreProfsExtraits = FNombreGroupeExtraits = FNombreDiplomesExtraits = FNombreSallesExtraites = 0;
    for (uint32_t ressource : FRessourcesExtraites->ListeElementsExtraits().Items()) {
        switch (FTables.XiRessource->GenreDeRessource(ressource)) {
        case G::Professeur:
            ++FNombreProfsExtraits;
            break;
        case G::Groupe:
            ++FNombreGroupeExtraits;
            break;
        case G::Classe:
        case G::TD:
        case G::Option:
            ++FNombreDiplomesExtraits;
            break;
        case G::Salle:
            ++FNombreSallesExtraites;
            break;
        }
    }
    FTotalExtractionEstCalcule = true;
}

int32_t TParametresUtilisateursDecomptesHoraires::NombreProfsExtraits() {
    Compter();
    return FNombreProfsExtraits;
}

int32_t TParametresUtilisateursDecomptesHoraires::NombreGroupeExtraits() {
    Compter();
    return FNombreGroupeExtraits;
}

int32_t TParametresUtilisateursDecomptesHoraires::NombreDiplomesExtraits() {
    Compter();
    return FNombreDiplomesExtraits;
}

int32_t TParametresUtilisateursDecomptesHoraires::NombreSallesExtraites() {
    Compter();
    return FNombreSallesExtraites;
}

void TParametresUtilisateursDecomptesHoraires::SurEvenementMatiere(TPublisher*, std::span<const QString> AEvenement,
                                                                   void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = outilsvisibilite::OperationEtNumero(*FTables.XiMatiere, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifApresCreation || operation == TypeOperation::cNotifAvantSuppression) {
        FMatieresExtraites->ExtraireElementNumero(numero, operation == TypeOperation::cNotifApresCreation);
        FTotalExtractionEstCalcule = false;
    }
}

void TParametresUtilisateursDecomptesHoraires::SurEvenementRessource(TPublisher*, std::span<const QString> AEvenement,
                                                                     void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation =
        outilsvisibilite::OperationEtNumero(*FTables.XiRessource, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifApresCreation || operation == TypeOperation::cNotifAvantSuppression) {
        FRessourcesExtraites->ExtraireElementNumero(numero, operation == TypeOperation::cNotifApresCreation);
        FTotalExtractionEstCalcule = false;
    }
}

bool TParametresUtilisateursDecomptesHoraires::SontModifies() const {
    return FSontModifies || FParametresAffichage->SontModifies();
}

void TParametresUtilisateursDecomptesHoraires::Reset() {
    FParametresAffichage->Reset();
    FSontModifies = false;
}

void TParametresUtilisateursDecomptesHoraires::Lire(IFormatter* AFormatter) {
    // Read apart first, so that a damaged stream changes nothing; then again into the block.
    TStream* flux = AFormatter->GetFlux();
    const int64_t debut = flux->GetPosition();
    {
        parametresdecomptes::TypeDecomptesLus lus(FTables);
        TSauvegardeurTLV::LireTLV(lus.Sac, flux);
        lus.Matieres.Lire(AFormatter);
        lus.Ressources.Lire(AFormatter);
        AFormatter->LireBooleen(lus.AvecSansPromo);
        AFormatter->LireBooleen(lus.AvecSansProf);
        AFormatter->LireBooleen(lus.AvecSansSalle);
    }
    flux->SetPosition(debut);
    TSauvegardeurTLV::LireTLV(*FParametresAffichage, flux);
    FMatieresExtraites->Lire(AFormatter);
    FRessourcesExtraites->Lire(AFormatter);
    AFormatter->LireBooleen(FAvecSansPromo);
    AFormatter->LireBooleen(FAvecSansProf);
    AFormatter->LireBooleen(FAvecSansSalle);
    FTotalExtractionEstCalcule = false;
    MettreAJourExtractionCours();
}

void TParametresUtilisateursDecomptesHoraires::Ecrire(IFormatter* AFormatter) const {
    TSauvegardeurTLV::EcrireTLV(FParametresAffichage.get(), AFormatter->GetFlux());
    FMatieresExtraites->Ecrire(AFormatter);
    FRessourcesExtraites->Ecrire(AFormatter);
    AFormatter->EcrireBooleen(FAvecSansPromo);
    AFormatter->EcrireBooleen(FAvecSansProf);
    AFormatter->EcrireBooleen(FAvecSansSalle);
}

} // namespace zv
