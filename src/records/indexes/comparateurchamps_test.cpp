#include "records/indexes/comparateurchamps.h"

#include "foundation/time/datetime.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace zv;
using zv::test::MessageDe;

namespace comparateurchamps_test {

namespace {

struct TypeLieu {
    QString Ville;
};
ZV_ARTICLE(TypeLieu, ZV_CHAMP(Ville))

struct TypeRendezVous {
    QString Nom;
    TDateTime Date;
    TypeLieu Lieu;
    std::vector<uint8_t> Photo;
    std::vector<int32_t> Absences;
};
ZV_ARTICLE(TypeRendezVous, ZV_CHAMP(Nom), ZV_CHAMP(Date), ZV_CHAMP(Lieu), ZV_CHAMP(Photo), ZV_CHAMP(Absences))

TypeRendezVous RendezVous(const char* ANom, int AJour, const char* AVille = "") {
    return {QString::fromUtf8(ANom), EncodeDate(2024, 3, AJour), {QString::fromUtf8(AVille)}, {}, {}};
}

class ComparateurChampsTest : public testing::Test {
protected:
    std::unique_ptr<TInfosChamps> FInfos = InfosChampsDe<TypeRendezVous>();
};

int Signe(int32_t AValeur) {
    return AValeur < 0 ? -1 : AValeur > 0 ? 1 : 0;
}

} // namespace

TEST_F(ComparateurChampsTest, DateDecroissanteEtNomSansCasse) {
    const auto comparateur = TComparateurChamps::CreerDepuisChamps({QStringLiteral("!Date"), QStringLiteral("nom")}, FInfos.get());
    EXPECT_EQ(comparateur->ToString(), QStringLiteral("[!Date, Nom]"));
    EXPECT_EQ(comparateur->NbChamps(), 2);
    EXPECT_EQ(comparateur->GetChamps(),
              (TTableauInfosChamps{FInfos->GetInfoChamp(QStringLiteral("Date")), FInfos->GetInfoChamp(QStringLiteral("Nom"))}));

    std::vector<TypeRendezVous> rdv = {RendezVous("bernard", 1), RendezVous("Claire", 2), RendezVous("alice", 2),
                                       RendezVous("Bernard", 3)};
    std::stable_sort(rdv.begin(), rdv.end(), [&](const TypeRendezVous& a, const TypeRendezVous& b) {
        return comparateur->ComparerArticles(&a, &b) < 0;
    });
    QStringList ordre;
    for (const TypeRendezVous& r : rdv)
        ordre << r.Nom;
    EXPECT_EQ(ordre, (QStringList{"Bernard", "alice", "Claire", "bernard"}));

    // Case ignored: equal.
    const TypeRendezVous a = RendezVous("ALICE", 2), b = RendezVous("alice", 2), c = RendezVous("alicia", 2);
    EXPECT_EQ(comparateur->ComparerArticles(&a, &b), 0);

    // ALevel: only the first fields; beyond the count or at 0, all of them.
    struct Cas {
        int Level;
        int Signe;
    };
    for (const Cas cas : {Cas{1, 0}, Cas{2, -1}, Cas{0, -1}, Cas{-3, -1}, Cas{5, -1}}) {
        SCOPED_TRACE(cas.Level);
        EXPECT_EQ(Signe(comparateur->ComparerArticles(&a, &c, cas.Level)), cas.Signe);
    }
}

TEST_F(ComparateurChampsTest, ErreursDeCreation) {
    struct Cas {
        QStringList Champs;
        const char* Message;
    };
    const Cas cas[] = {
        {{"Nom", "Inconnu"},
         "Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : "},
        {{"!Ville"},
         "Erreur lors de la création de l'index : Champ \"Ville\" inexistant ou infos RTTI non renseignées ! : "},
        {{"!Absences"}, "Erreur lors de la création de l'index : par de comparateur pour le champ \"Absences\""},
        {{"Lieu"}, "Erreur lors de la création de l'index : par de comparateur pour le champ \"Lieu\""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Message);
        EXPECT_EQ(MessageDe<EExceptionErreurCreationIndex>(
                      [&] { TComparateurChamps::CreerDepuisChamps(c.Champs, FInfos.get()); }),
                  QString::fromUtf8(c.Message));
    }
    // No descriptors at all: the type's fields were not declared.
    EXPECT_EQ(MessageDe<EExceptionErreurCreationIndex>(
                  [&] { TComparateurChamps::CreerDepuisChamps({QStringLiteral("Nom")}, nullptr); }),
              QStringLiteral("Erreur lors de la création de l'index : Champ \"Nom\" inexistant ou infos RTTI non "
                             "renseignées ! : "));
}

TEST_F(ComparateurChampsTest, ChampsQuiDifferent) {
    // Every descriptor with a comparer, as a table compares two records.
    TTableauInfosChamps avecComparateur;
    for (TInfoChamp* champ : FInfos->GetListeChamps())
        if (champ->FComparateur)
            avecComparateur << champ;
    avecComparateur << nullptr;
    const auto comparateur = TComparateurChamps::CreerDepuisInfosChamps(avecComparateur);
    EXPECT_EQ(comparateur->ToString(), QStringLiteral("[Nom, Date, Lieu.Ville, Photo, (nil)]"));

    TypeRendezVous a = RendezVous("Alice", 2, "Lyon"), b = RendezVous("alice", 3, "Lyon");
    a.Photo = {1, 2};
    b.Photo = {1};
    TTableauInfosChamps differences = {FInfos->GetInfoChamp(QStringLiteral("Lieu"))};
    comparateur->CompareContenusGaranti_(&a, &b, differences);
    EXPECT_EQ(differences, (TTableauInfosChamps{FInfos->GetInfoChamp(QStringLiteral("Date")),
                                                FInfos->GetInfoChamp(QStringLiteral("Photo"))}));
    b = a;
    comparateur->CompareContenus_(&a, &b, differences);
    EXPECT_TRUE(differences.isEmpty());
    // The entry without descriptor compares nothing.
    EXPECT_EQ(comparateur->ComparerArticles(&a, &b), 0);
    b.Lieu.Ville = QStringLiteral("Paris");
    EXPECT_LT(comparateur->ComparerArticles(&a, &b), 0);
}
} // namespace comparateurchamps_test
