// The translation-change service: replacements added, changed and removed by pairs, the switch
// that applies them, the subscribers told after each change, and the refusals.

#include "services/servicemodificationtraduction.h"

#include "foundation/core/testsupport.h"
#include "model/documents/modificationstraduction.h"
#include "model/parameters/parametresbase.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "storage/sessions/netparametresbase.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicemodificationtraduction_test {
namespace {

class TAbonneTraduction : public TImplemente<TObjetInterfacable, INotifieurModificationTraduction> {
    ZV_CLASSE(TAbonneTraduction, TObjetInterfacable)
public:
    TAbonneTraduction() : TImplemente(false) {}
    void ApresModificationsTraduction() override { ++FAppels; }
    int FAppels = 0;
};

// The parameter changes the base would record.
class TEnregistreur : public TImplemente<TObjetInterfacable, IPersistanceParametresBase> {
    ZV_CLASSE(TEnregistreur, TObjetInterfacable)
public:
    TEnregistreur() : TImplemente(false) {}
    void NotifierModification(int32_t, const TCommandeModificationParametreBase::TypeParametres& AParametres, bool) override {
        for (const auto& [nom, parametre] : AParametres)
            FNoms << nom;
    }
    bool ModificationLocale() override { return false; }
    int32_t PositionBase() override { return 0; }
    QString NomFichierBase() override { return QString(); }
    bool BaseChargee() override { return true; }
    QStringList FNoms;
};

class ServiceModificationTraduction : public ::testing::Test {
protected:
    ServiceModificationTraduction() {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
        FService = CreerService<TServiceModificationTraduction>(&FBase.FProxies, nullptr, &FBase.Xi());
        FBase.Xi().InvocateursMultiples()->GetInvocateur<INotifieurModificationTraduction>()->Ajouter(
            static_cast<INotifieurModificationTraduction*>(&FAbonne));
        FBase.Xi().ParametresModificationTraduction->SetPersistance(&FEnregistreur);
    }
    ~ServiceModificationTraduction() override {
        FBase.Xi().ParametresModificationTraduction->SetPersistance(nullptr);
        FBase.Xi().InvocateursMultiples()->GetInvocateur<INotifieurModificationTraduction>()->Enlever(
            static_cast<INotifieurModificationTraduction*>(&FAbonne));
    }
    Ref<IServiceModificationTraduction> Service() { return FBase.FProxies.GetService<IServiceModificationTraduction>(); }
    void Modifier(const QStringList& ADefauts, const QStringList& AModifiees) {
        Service()->ModifierOuAjouterTraductions(std::span<const QString>(ADefauts.data(), size_t(ADefauts.size())),
                                                std::span<const QString>(AModifiees.data(), size_t(AModifiees.size())));
    }
    TXiModificationTraduction& Table() { return *FBase.Xi().XiModificationTraduction; }
    // The replacement of ADefaut, "(aucun)" without record.
    QString Remplacement(const QString& ADefaut) {
        const uint32_t numero = Table().TraductionDeValeur(ADefaut);
        return numero ? Table().ArticleExistant(numero).ValeurModifiee : QStringLiteral("(aucun)");
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    Ref<TServiceModificationTraduction> FService;
    TAbonneTraduction FAbonne;
    TEnregistreur FEnregistreur;
};

} // namespace

TEST_F(ServiceModificationTraduction, AjoutModificationEtRetraitParPaires) {
    const int32_t avant = Table().NbArticles();
    // An empty replacement for a text without one changes nothing, and still notifies.
    Modifier({QStringLiteral("Cours")}, {QString()});
    EXPECT_EQ(Table().NbArticles(), avant);
    EXPECT_EQ(FAbonne.FAppels, 1);

    Modifier({QStringLiteral("Cours"), QStringLiteral("Salle")}, {QStringLiteral("Séance"), QStringLiteral("Local")});
    EXPECT_EQ(Remplacement(QStringLiteral("Cours")), QStringLiteral("Séance"));
    EXPECT_EQ(Remplacement(QStringLiteral("Salle")), QStringLiteral("Local"));
    EXPECT_EQ(Table().NbArticles(), avant + 2);

    Modifier({QStringLiteral("Cours"), QStringLiteral("Salle")}, {QStringLiteral("Leçon"), QString()});
    EXPECT_EQ(Remplacement(QStringLiteral("Cours")), QStringLiteral("Leçon"));
    EXPECT_EQ(Remplacement(QStringLiteral("Salle")), QStringLiteral("(aucun)"));
    EXPECT_EQ(Table().NbArticles(), avant + 1);

    // Empty arrays still notify.
    Modifier({}, {});
    EXPECT_EQ(FAbonne.FAppels, 4);
}

TEST_F(ServiceModificationTraduction, LeRemplacementActiveNEnregistreQuUnChangement) {
    const bool stocke = FBase.Xi().ParametresModificationTraduction->GetAvecRemplacement();
    Service()->ModifierAvecRemplacement(stocke);
    EXPECT_TRUE(FEnregistreur.FNoms.isEmpty());
    EXPECT_EQ(FAbonne.FAppels, 1);
    Service()->ModifierAvecRemplacement(!stocke);
    EXPECT_EQ(FEnregistreur.FNoms, QStringList{QStringLiteral("AAvecRemplacement")});
    EXPECT_EQ(FBase.Xi().ParametresModificationTraduction->GetAvecRemplacement(), !stocke);
    EXPECT_EQ(FAbonne.FAppels, 2);
}

// A connection for consultation, or arrays that do not pair: refused before anything is written,
// nobody told.
TEST_F(ServiceModificationTraduction, RefusAvantToutEcrit) {
    Modifier({QStringLiteral("Cours")}, {QStringLiteral("Séance")});
    const int32_t avant = Table().NbArticles();
    const int appels = FAbonne.FAppels;
    EXPECT_EQ(test::MessageDe([&] { Modifier({QStringLiteral("Cours"), QStringLiteral("Salle")}, {QString()}); }),
              QStringLiteral("Les textes et leurs remplacements ne vont pas par paires"));
    EXPECT_EQ(test::MessageDe([&] { Modifier({QStringLiteral("Cours")}, {QString(), QStringLiteral("Local")}); }),
              QStringLiteral("Les textes et leurs remplacements ne vont pas par paires"));

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecture"), TypeGenreAutorisation::GA_Modif, {}),
                            TypeStatutConnexion::AutoriseConsult);
    const bool stocke = FBase.Xi().ParametresModificationTraduction->GetAvecRemplacement();
    EXPECT_EQ(test::MessageDe([&] { Modifier({QStringLiteral("Cours")}, {QString()}); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(test::MessageDe([&] { Service()->ModifierAvecRemplacement(!stocke); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Table().NbArticles(), avant);
    EXPECT_EQ(Remplacement(QStringLiteral("Cours")), QStringLiteral("Séance"));
    EXPECT_EQ(FBase.Xi().ParametresModificationTraduction->GetAvecRemplacement(), stocke);
    EXPECT_TRUE(FEnregistreur.FNoms.isEmpty());
    EXPECT_EQ(FAbonne.FAppels, appels);
}

} // namespace servicemodificationtraduction_test
} // namespace zv
