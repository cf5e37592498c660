#include "records/tables/gestionnairearticlesinitiaux.h"

#include "records/tables/customxi.h"
#include "records/tables/hookxi.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace gestionnairearticlesinitiaux_test {
namespace {

struct TCivilite {
    QString Nom;
};
ZV_ARTICLE(TCivilite, ZV_CHAMP(Nom))

class TXiCivilites : public TCustomXiDe<TCivilite> {
    ZV_CLASSE(TXiCivilites, TCustomXiDe<TCivilite>)
};

class THookRefus : public THookXi {
    ZV_CLASSE(THookRefus, THookXi)
public:
    THookRefus(TCustomXi* AXi, const QString& ARefuse) : THookXi(AXi), FRefuse(ARefuse) {}
    bool AvantAjout(uint32_t, const void* AData) override {
        return static_cast<const TCivilite*>(AData)->Nom != FRefuse;
    }
    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}
    QString ToString() const override { return QStringLiteral("unicité du nom"); }

private:
    QString FRefuse;
};

// Notes its calls; its mandatory record is "Profil 1" when AvecObligatoire.
class TGestionnaireTest : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireTest, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionnaireTest(TXiCivilites& AXi, QStringList& AJournal, bool AAvecObligatoire)
        : FXi(AXi), FJournal(AJournal), FAvecObligatoire(AAvecObligatoire) {}

    void PreparerArticlesInitiaux(bool ASans) override {
        FJournal << QStringLiteral("Preparer %1").arg(ASans);
        if (FEchecPreparation)
            throw Exception(QStringLiteral("préparation impossible"));
    }
    void CreerArticlesObligatoires(bool ASans) override {
        FJournal << QStringLiteral("Obligatoires %1").arg(ASans);
        if (FAvecObligatoire)
            Ajouter(QStringLiteral("Profil 1"));
    }
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        FJournal << QStringLiteral("ParDefaut %1").arg(ANbArticles);
        if (ANbArticles == 0)
            for (const char* nom : {"M.", "Mlle", "Mme"})
                Ajouter(QString::fromUtf8(nom));
    }

    bool FEchecPreparation = false;

private:
    void Ajouter(const QString& ANom) {
        const TCivilite article{ANom};
        AjouterArticleInitial(FXi, &article);
    }

    TXiCivilites& FXi;
    QStringList& FJournal;
    bool FAvecObligatoire;
};

QStringList Noms(const TXiCivilites& AXi) {
    QStringList noms;
    for (uint32_t n = 1; n <= uint32_t(AXi.NbArticles()); ++n) {
        TCivilite c;
        AXi.Lire(n, c);
        noms << c.Nom;
    }
    return noms;
}

TEST(GestionnaireArticlesInitiaux, Application) {
    struct TCas {
        const char* Nom;
        bool Sans;
        bool AvecObligatoire;
        QStringList Existants;
        QStringList Journal;
        QStringList Noms;
    };
    const TCas cas[] = {
        {"table vide", false, false, {}, {"Preparer 0", "Obligatoires 0", "ParDefaut 0"}, {"M.", "Mlle", "Mme"}},
        {"table remplie", false, false, {"Dr", "Pr"}, {"Preparer 0", "Obligatoires 0", "ParDefaut 2"}, {"Dr", "Pr"}},
        {"sans articles par défaut", true, false, {}, {"Preparer 1", "Obligatoires 1"}, {}},
        // The count given is the one once the mandatory records exist.
        {"obligatoire puis défaut", false, true, {}, {"Preparer 0", "Obligatoires 0", "ParDefaut 1"}, {"Profil 1"}},
        {"obligatoire seul", true, true, {}, {"Preparer 1", "Obligatoires 1"}, {"Profil 1"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TXiCivilites xi;
        for (const QString& nom : c.Existants)
            xi.Ajouter(TCivilite{nom});
        QStringList journal;
        Ref<IGestionnaireArticlesInitiaux> gestionnaire = Creer<TGestionnaireTest>(xi, journal, c.AvecObligatoire);
        AppliquerArticlesInitiaux(*gestionnaire, xi, c.Sans);
        EXPECT_EQ(journal, c.Journal);
        EXPECT_EQ(Noms(xi), c.Noms);
    }
}

// A failure is reported to the caller, and the later steps are skipped.
TEST(GestionnaireArticlesInitiaux, EchecsSignales) {
    struct TCas {
        const char* Nom;
        QString Refuse;          // the name the table's hook refuses
        bool AvecObligatoire;
        bool EchecPreparation;
        QStringList Journal;
        QString Message;
        QStringList Noms;
    };
    const TCas cas[] = {
        {"obligatoire refusé", QStringLiteral("Profil 1"), true, false, {"Preparer 0", "Obligatoires 0"},
         QStringLiteral("Article initial refusé par la table TXiCivilites : unicité du nom"), {}},
        {"défaut refusé", QStringLiteral("Mlle"), false, false, {"Preparer 0", "Obligatoires 0", "ParDefaut 0"},
         QStringLiteral("Article initial refusé par la table TXiCivilites : unicité du nom"), {"M."}},
        {"préparation en échec", QString(), true, true, {"Preparer 0"}, QStringLiteral("préparation impossible"), {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TXiCivilites xi;
        xi.AjouterHook(CreerObjet<THookRefus>(&xi, c.Refuse));
        QStringList journal;
        auto* test = CreerObjet<TGestionnaireTest>(xi, journal, c.AvecObligatoire);
        test->FEchecPreparation = c.EchecPreparation;
        Ref<IGestionnaireArticlesInitiaux> gestionnaire(test);
        try {
            AppliquerArticlesInitiaux(*gestionnaire, xi, false);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(journal, c.Journal);
        EXPECT_EQ(Noms(xi), c.Noms);
    }
}

} // namespace
} // namespace gestionnairearticlesinitiaux_test
} // namespace zv
