#include "records/tables/infochamp.h"

#include "foundation/types/chainecourte.h"
#include "foundation/types/comparateurs.h"
#include "foundation/time/datetime.h"
#include "foundation/domains/domaine.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace zv;

namespace infochamp_test {

namespace {

enum class TLettre : uint8_t { a, b };
ZV_ENUMERATION_NOMS(TLettre, a, b)

enum class TPlan : uint8_t { Fond, Texte };
ZV_ENUMERATION_NOMS(TPlan, Fond, Texte)

struct TypeAdresse {
    QString Rue;
    QString Ville;
};
ZV_ARTICLE(TypeAdresse, ZV_CHAMP(Rue), ZV_CHAMP(Ville))

struct TypeRGB {
    uint8_t Rouge = 0;
    uint8_t Vert = 0;
};
ZV_ARTICLE(TypeRGB, ZV_CHAMP(Rouge), ZV_CHAMP(Vert))

struct TypePersonne {
    QString Nom;
    TypeAdresse Adresse;
    std::array<int32_t, 3> Notes{};
    TTableauIndexe<TLettre, int16_t> X;
    TTableauIndexe<TPlan, TypeRGB> Couleurs;
    std::array<std::array<uint8_t, 2>, 2> Grille{};
    TypeDomaine Domaine;
    std::vector<uint8_t> Photo;
    std::vector<int32_t> Absences;
};
ZV_ARTICLE(TypePersonne, ZV_CHAMP(Nom), ZV_CHAMP(Adresse), ZV_CHAMP(Notes), ZV_CHAMP(X), ZV_CHAMP(Couleurs),
           ZV_CHAMP(Grille), ZV_CHAMP(Domaine), ZV_CHAMP(Photo), ZV_CHAMP(Absences))

QStringList Noms(const TTableauInfosChamps& AChamps) {
    QStringList noms;
    for (const TInfoChamp* champ : AChamps)
        noms << (champ ? champ->FNomChamp : QStringLiteral("(nil)"));
    return noms;
}

class InfosChampsTest : public testing::Test {
protected:
    std::unique_ptr<TInfosChamps> FInfos = InfosChampsDe<TypePersonne>();
    TInfoChamp* Champ(const char* ANom) { return FInfos->GetInfoChamp(QString::fromUtf8(ANom)); }
};

} // namespace

TEST_F(InfosChampsTest, DescripteursEnProfondeurDAbord) {
    const QStringList attendus = {
        "Nom", "Adresse", "Adresse.Rue", "Adresse.Ville", "Notes", "Notes[0]", "Notes[1]", "Notes[2]", "X", "X[a]",
        "X[b]", "Couleurs", "Couleurs[Fond]", "Couleurs[Fond].Rouge", "Couleurs[Fond].Vert", "Couleurs[Texte]",
        "Couleurs[Texte].Rouge", "Couleurs[Texte].Vert",
        // Several dimensions: the array alone.
        "Grille", "Domaine", "Domaine.FSemaines", "Domaine.FEmpty", "Photo", "Absences"};
    EXPECT_EQ(Noms(FInfos->GetListeChamps()), attendus);

    struct Cas {
        const char* Nom;
        size_t Offset;
        int Taille;
        TTypeKind Kind;
        const char* Parent;
    };
    const size_t couleurs = offsetof(TypePersonne, Couleurs);
    const Cas cas[] = {
        {"Nom", offsetof(TypePersonne, Nom), int(sizeof(QString)), TTypeKind::tkUString, nullptr},
        {"Adresse.Ville", offsetof(TypePersonne, Adresse) + offsetof(TypeAdresse, Ville), int(sizeof(QString)),
         TTypeKind::tkUString, "Adresse"},
        {"Notes", offsetof(TypePersonne, Notes), 12, TTypeKind::tkArray, nullptr},
        {"Notes[2]", offsetof(TypePersonne, Notes) + 8, 4, TTypeKind::tkInteger, "Notes"},
        {"X[b]", offsetof(TypePersonne, X) + 2, 2, TTypeKind::tkInteger, "X"},
        {"Couleurs[Texte]", couleurs + 2, 2, TTypeKind::tkRecord, "Couleurs"},
        {"Couleurs[Texte].Vert", couleurs + 3, 1, TTypeKind::tkInteger, "Couleurs[Texte]"},
        {"Domaine.FEmpty", offsetof(TypePersonne, Domaine) + 7, 1, TTypeKind::tkInteger, "Domaine"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TInfoChamp* champ = Champ(c.Nom);
        ASSERT_NE(champ, nullptr);
        EXPECT_EQ(champ->FOffset, int(c.Offset));
        EXPECT_EQ(champ->FSize, c.Taille);
        EXPECT_EQ(champ->FTypeKind, c.Kind);
        EXPECT_EQ(champ->FParent, c.Parent ? Champ(c.Parent) : nullptr);
    }
    EXPECT_EQ(Champ("Notes")->FValeursEnum, (QStringList{"0", "1", "2"}));
    EXPECT_EQ(Champ("X")->FValeursEnum, (QStringList{"a", "b"}));
    EXPECT_TRUE(Champ("Grille")->FValeursEnum.isEmpty());
    EXPECT_EQ(Champ("Nom")->ToString(), QStringLiteral("Nom @0 : tkUString"));
    const QString texte = FInfos->ToString();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Nom @0 : tkUString; Adresse @%1 : tkRecord; Adresse.Rue @")
                                     .arg(offsetof(TypePersonne, Adresse))))
        << texte.toStdString();
    EXPECT_TRUE(texte.endsWith(QStringLiteral("; Absences @%1 : tkDynArray; ").arg(offsetof(TypePersonne, Absences))));
}

TEST_F(InfosChampsTest, RechercheParNomSansCasse) {
    ASSERT_NE(Champ("Adresse.Ville"), nullptr);
    EXPECT_EQ(Champ("adresse.ville"), Champ("Adresse.Ville"));
    EXPECT_EQ(Champ("COULEURS[texte].rouge"), Champ("Couleurs[Texte].Rouge"));
    EXPECT_EQ(Champ("Ville"), nullptr);
    EXPECT_EQ(TInfosChamps::GetInfoChamp(nullptr, QStringLiteral("Nom")), nullptr);
    EXPECT_EQ(TInfosChamps::GetInfoChamp(FInfos.get(), QStringLiteral("nom")), Champ("Nom"));
}

TEST_F(InfosChampsTest, ElementsDesTableauxParEtoile) {
    struct Cas {
        const char* Nom;
        QStringList Attendus;
    };
    const Cas cas[] = {
        {"Notes[*]", {"Notes[0]", "Notes[1]", "Notes[2]"}},
        {"x[*]", {"X[a]", "X[b]"}},
        {"Couleurs[*].Rouge", {"Couleurs[Fond].Rouge", "Couleurs[Texte].Rouge"}},
        // An element name that designates no field gives nil.
        {"Couleurs[*].Bleu", {"(nil)", "(nil)"}},
        // Not a one-dimensional array, or no field at all.
        {"Nom[*]", {}},
        {"Grille[*]", {}},
        {"Inconnu[*]", {}},
        {"Nom", {"Nom"}},
        {"Inconnu", {"(nil)"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Noms(FInfos->GetChamps(QString::fromUtf8(c.Nom))), c.Attendus);
    }
    EXPECT_TRUE(TInfosChamps::UnChampCommun(FInfos->GetChamps(QStringLiteral("Notes[*]")),
                                            FInfos->GetChamps(QStringLiteral("Notes[2]"))));
    EXPECT_FALSE(TInfosChamps::UnChampCommun(FInfos->GetChamps(QStringLiteral("Notes[*]")),
                                             FInfos->GetChamps(QStringLiteral("X[*]"))));
}

TEST_F(InfosChampsTest, ComparateursEtFiltreStandard) {
    // Byte arrays compare as blobs; other dynamic arrays and plain records have no comparer.
    EXPECT_EQ(Champ("Photo")->FComparateur, &TBaseComparer::ComparerBlob);
    EXPECT_EQ(Champ("Absences")->FComparateur, nullptr);
    EXPECT_EQ(Champ("Adresse")->FComparateur, nullptr);
    EXPECT_EQ(Champ("Domaine")->FComparateur, &TComparerDomaine::ComparerDomaines);
    EXPECT_EQ(Champ("Notes[1]")->FComparateur, &TBaseComparer::ComparerInteger);
    EXPECT_TRUE(Champ("Domaine.FSemaines")->Parent_Has_Repr());
    EXPECT_FALSE(Champ("Adresse.Rue")->Parent_Has_Repr());

    struct Cas {
        const char* Nom;
        bool Std;
    };
    const Cas cas[] = {
        {"Nom", true},
        {"Adresse", false}, // a record without representation: its fields show it
        {"Adresse.Rue", true},
        {"Domaine", true}, // shown as one value
        {"Domaine.FSemaines", false},
        {"Domaine.FEmpty", false},
        {"Notes", true},
        {"Couleurs[Fond]", false},
        {"Couleurs[Fond].Rouge", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TInfosChamps::EstAffiche(Champ(c.Nom), TypeModeFiltreChamps::mfStd), c.Std);
        EXPECT_TRUE(TInfosChamps::EstAffiche(Champ(c.Nom), TypeModeFiltreChamps::mfRaw));
    }
}

TEST(InfosChamps, TypeSansChamps) {
    EXPECT_TRUE(InfosChampsDeType(TypeInfo<int32_t>())->GetListeChamps().isEmpty());
    EXPECT_TRUE(InfosChampsDeType(nullptr)->GetListeChamps().isEmpty());
}

namespace {

struct TypeValeurs {
    int16_t Petit = -12;
    uint32_t Grand = 4000000000u;
    int64_t Enorme = -9000000000;
    double Reel = 0.1;
    float Simple = 0.25f;
    QString Texte = QStringLiteral("Élodie");
    bool Actif = true;
    TLettre Lettre = TLettre::b;
    TDateTime Jour = EncodeDate(2023, 12, 25);
    TDateTime Instant = EncodeDate(2023, 12, 25) + EncodeTime(8, 30, 0, 0).Valeur;
    TypeDomaine Domaine{1, 2, 3, 7};
    char16_t Car = u'é';
    TEnsemble<1, 10> Jours{2, 5};
    TCurrency Prix{125000};
    TypeChaineCourte5 Court;
    TypeAdresse Adresse;
    const TClasse* Classe = &TObject::Classe();
};
ZV_ARTICLE(TypeValeurs, ZV_CHAMP(Petit), ZV_CHAMP(Grand), ZV_CHAMP(Enorme), ZV_CHAMP(Reel), ZV_CHAMP(Simple),
           ZV_CHAMP(Texte), ZV_CHAMP(Actif), ZV_CHAMP(Lettre), ZV_CHAMP(Jour), ZV_CHAMP(Instant), ZV_CHAMP(Domaine),
           ZV_CHAMP(Car), ZV_CHAMP(Jours), ZV_CHAMP(Prix), ZV_CHAMP(Court), ZV_CHAMP(Adresse), ZV_CHAMP(Classe))

} // namespace

TEST(InfosChamps, TexteDesValeurs) {
    const auto infos = InfosChampsDe<TypeValeurs>();
    TypeValeurs v;
    TexteVersChaineCourte(v.Court, QStringLiteral("abc"));
    struct Cas {
        const char* Nom;
        const char* Texte;
    };
    const Cas cas[] = {
        {"Petit", "-12"},
        {"Grand", "4000000000"},
        {"Enorme", "-9000000000"},
        {"Reel", "0.1"},
        {"Simple", "0.25"},
        {"Texte", "Élodie"},
        {"Actif", "True"},
        {"Lettre", "b"},
        {"Jour", "25/12/2023"},
        {"Instant", "25/12/2023 08:30:00"},
        {"Domaine", "[1..3,7]"},
        {"Domaine.FEmpty", "0"},
        {"Car", "é"},
        {"Jours", "[2,5]"},
        {"Prix", "12.5"},
        {"Court", "abc"},
        {"Adresse", "(record)"},
        {"Classe", "TObject"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TInfoChamp* champ = infos->GetInfoChamp(QString::fromUtf8(c.Nom));
        ASSERT_NE(champ, nullptr);
        EXPECT_EQ(champ->StrContenuChamp(&v), QString::fromUtf8(c.Texte));
    }

    // A value whose text cannot be made: a short string longer than its capacity.
    const QString invalide = QStringLiteral("<Invalide, exception dans TInfoChamp.StrContenuChamp>");
    v.Court.FLongueur = 7;
    EXPECT_EQ(infos->GetInfoChamp(QStringLiteral("Court"))->StrContenuChamp(&v), invalide);
    EXPECT_EQ(infos->GetInfoChamp(QStringLiteral("Petit"))->StrContenuChamp(nullptr), invalide);
}
} // namespace infochamp_test
