#include "model/base/supparametragecreationbase.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/time/calendrier.h"
#include "model/base/fournisseuretatautorisationszv.h"
#include "model/base/testsupportbasezv.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/parametrestemps.h"
#include "storage/errors/exceptionsnet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zv {
namespace supparametragecreationbase_test {

struct TypeGrilleLue {
    TDateTime PremiereDate;
    uint32_t Jours = 0;
    int32_t PlacesParHeure = 0;
    int32_t HeuresParJour = 0;
};

TypeGrilleLue Grille(const TBaseXiZV& AXi) {
    const TParametresTemps& temps = *AXi.ParametresTemps;
    return {temps.GetPremiereDate(), TJourZV::EnsembleJoursZVEnCardinal(temps.JoursOuvres().GetValeur()),
            temps.PlacesParHeure(), temps.GetHeuresParJour()};
}

// The defaults of a new base, written into it, saved and read back.
TEST(ParametrageCreationBase, UneNouvelleBaseAvecLesValeursParDefaut) {
    const Ref<TAuxGestionParametresCreationBaseZV> gestion = Creer<TAuxGestionParametresCreationBaseZV>();
    std::unique_ptr<TObjetInterfacable> objet(gestion->CreerParametrage());
    auto* parametrage = static_cast<TSupParametrageCreationBase*>(objet.get());
    const TDateTime lundi = TMethodesCalendrier::LundiLePlusProche(TDateTime(std::trunc(Now().Valeur)));
    EXPECT_EQ(parametrage->Parametres().PremierLundi.Valeur, lundi.Valeur);
    EXPECT_EQ(TJourZV::JourZVDuJourDeDate(lundi), TypeJourZV::ZV_Lundi);
    EXPECT_LE(std::abs(lundi.Valeur - std::trunc(Now().Valeur)), 3.0);
    EXPECT_EQ(parametrage->Parametres().Reserve, 0);

    test::TVersionProgrammeBase version;
    test::TNetBaseZVEssai essai;
    const QString nom = essai.Chemin(QStringLiteral("Nouvelle.zvn"));
    essai.Base().SetNomFichier(nom);
    // Another grid first, so that the one applied is seen.
    TypeValeursTemps autre;
    autre.PremiereDate = EncodeDate(2020, 1, 6);
    autre.JoursOuvres = 2;
    autre.PlacesParHeure = 4;
    autre.HeuresParJour = 8;
    essai.Xi().ParametresTemps->InitialiserTemps(autre);
    parametrage->AppliquerA(&essai.Base());
    try {
        essai.Base().Creer(nom);
    } catch (EExceptionNet& e) {
        FAIL() << FormaterResultatAvecDetails(e.GetResultat().get()).toStdString();
    }
    essai.Base().FermerBase();

    test::TNetBaseZVEssai lecteur;
    lecteur.Base().LireBaseDepuisFichiers(nom);
    const TypeGrilleLue lue = Grille(lecteur.Xi());
    EXPECT_EQ(lue.PremiereDate.Valeur, lundi.Valeur);
    EXPECT_EQ(lue.Jours, 126u); // Monday to Saturday
    EXPECT_EQ(lue.PlacesParHeure, 2);
    EXPECT_EQ(lue.HeuresParJour, 10);
    // The backup and archive folders sit beside the file.
    const QString dossier = essai.FDossier.path() + QLatin1Char('/');
    EXPECT_EQ(lecteur.Xi().ParametresSauvegardeMonoposte->GetRec().RepertoireSauvegarde.left(dossier.size()), dossier);
}

TEST(ParametrageCreationBase, InitialiserDepuisUneBaseExistante) {
    test::TNetBaseZVEssai essai;
    TypeValeursTemps temps;
    temps.PremiereDate = EncodeDate(2026, 8, 31);
    temps.JoursOuvres = 62; // Monday to Friday
    temps.PlacesParHeure = 4;
    temps.HeuresParJour = 12;
    essai.Xi().ParametresTemps->InitialiserTemps(temps);
    TSupParametrageCreationBase parametrage;
    parametrage.InitialiserDepuis(&essai.Base());
    EXPECT_EQ(parametrage.Parametres().PremierLundi.Valeur, EncodeDate(2026, 8, 31).Valeur);
    EXPECT_EQ(parametrage.Parametres().JoursOuvres, 62);
    EXPECT_EQ(parametrage.Parametres().PasParHeure, 4);
    EXPECT_EQ(parametrage.Parametres().HeuresParJour, 12);
    // A base without database changes nothing.
    parametrage.InitialiserDepuis(nullptr);
    EXPECT_EQ(parametrage.Parametres().HeuresParJour, 12);
}

class TEditeurEssai : public TImplemente<TObjetInterfacable, IEditeurParametresCreationGrille> {
    ZV_CLASSE(TEditeurEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TEditeurEssai(bool AValider) : TImplemente(true), FValider(AValider) {}
    bool Editer(TypeParametresCreationGrille& AParametres, bool AConversion) override {
        FConversion = AConversion;
        AParametres.HeuresParJour = 24;
        return FValider;
    }
    bool FValider;
    bool FConversion = false;
};

// The values come back only when the dialog validates; without a dialog they are taken as given.
TEST(ParametrageCreationBase, EditionValideeAnnuleeOuSansDialogue) {
    TSupParametrageCreationBase parametrage;
    parametrage.SetConversion(true);
    const Ref<TEditeurEssai> annule = Creer<TEditeurEssai>(false);
    EXPECT_FALSE(Creer<TAuxGestionParametresCreationBaseZV>(annule.get())->EditerParametrage(&parametrage));
    EXPECT_TRUE(annule->FConversion);
    EXPECT_EQ(parametrage.Parametres().HeuresParJour, 10);

    const Ref<TEditeurEssai> valide = Creer<TEditeurEssai>(true);
    TSingletonDictionnaireExtensions::AjouterExtension(IEditeurParametresCreationGrille::IID,
                                                      static_cast<IEditeurParametresCreationGrille*>(valide.get()));
    EXPECT_TRUE(Creer<TAuxGestionParametresCreationBaseZV>()->EditerParametrage(&parametrage));
    TSingletonDictionnaireExtensions::SupprimerExtension(IEditeurParametresCreationGrille::IID);
    EXPECT_EQ(parametrage.Parametres().HeuresParJour, 24);

    EXPECT_TRUE(Creer<TAuxGestionParametresCreationBaseZV>()->EditerParametrage(&parametrage));
    EXPECT_EQ(parametrage.Parametres().HeuresParJour, 24);
    // Anything else is refused.
    const Ref<TFournisseurEtatAutorisationsZV> autre = Creer<TFournisseurEtatAutorisationsZV>();
    EXPECT_FALSE(Creer<TAuxGestionParametresCreationBaseZV>()->EditerParametrage(autre.get()));
}

TEST(FournisseurEtatAutorisations, SuitLeModeDAcces) {
    const Ref<IFournisseurEtatAutorisations> fournisseur = Creer<TFournisseurEtatAutorisationsZV>();
    TModeAcces::DefinirModeAcces(false);
    EXPECT_TRUE(fournisseur->EstEnConsultation());
    TModeAcces::DefinirModeAcces(true);
    EXPECT_FALSE(fournisseur->EstEnConsultation());
}

} // namespace supparametragecreationbase_test
} // namespace zv
