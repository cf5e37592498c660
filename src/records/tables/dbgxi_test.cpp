#include "records/tables/dbgxi.h"
#include "records/tables/infochamp.h"

#include "foundation/domains/domaine.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace zv;
using zv::test::Hex;

namespace dbgxi_test {

namespace {

struct TypeSalle {
    QString Batiment;
    int32_t Etage = 0;
};
ZV_ARTICLE(TypeSalle, ZV_CHAMP(Batiment), ZV_CHAMP(Etage))

struct TypeCours {
    QString Nom;
    TypeSalle Salle;
    TypeDomaine Domaine;
};
ZV_ARTICLE(TypeCours, ZV_CHAMP(Nom), ZV_CHAMP(Salle), ZV_CHAMP(Domaine))

// A table of records walked through an index whose ranks list AOrdre.
class TTableCours : public TAccesDbgXi {
public:
    std::unique_ptr<TInfosChamps> FInfos = InfosChampsDe<TypeCours>();
    std::map<uint32_t, TypeCours> FArticles;
    std::vector<uint32_t> FOrdre;
    bool FLever = false;

    TInfosChamps* InfosChamps() override { return FInfos.get(); }
    uint32_t NumeroDeRang(int ARang) override {
        if (FLever)
            throw Exception(QStringLiteral("panne"));
        return ARang >= 1 && size_t(ARang) <= FOrdre.size() ? FOrdre[size_t(ARang) - 1] : 0;
    }
    const void* DonneesDeNumero(uint32_t ANumero) override {
        const auto it = FArticles.find(ANumero);
        return it == FArticles.end() ? nullptr : &it->second;
    }
};

QStringList Textes(const TBlocDebug& ABloc) {
    QStringList textes{QStringLiteral("non vidé")};
    TDbgXi::LireBlocDebug(ABloc, textes);
    return textes;
}

} // namespace

TEST(DbgXi, FormatDesBlocs) {
    TDebugStream liste;
    EXPECT_EQ(liste.Bloc(), Hex("EFBEADDE00000000"));
    EXPECT_TRUE(Textes(liste.Bloc()).isEmpty());

    liste.AjouterChaine(QStringLiteral("é"));
    liste.AjouterChaine(QString());
    liste.AjouterChaine(QStringLiteral("ab"));
    EXPECT_EQ(liste.Bloc(), Hex("EFBEADDE"
                                "10000000"
                                "02000000C3A9"
                                "00000000"
                                "020000006162"));
    EXPECT_EQ(Textes(liste.Bloc()), (QStringList{"é", "", "ab"}));
}

TEST(DbgXi, BlocsEndommages) {
    struct Cas {
        const char* Nom;
        const char* Hex;
        QStringList Textes;
    };
    const Cas cas[] = {
        {"trop court", "EFBEAD", {}},
        {"autre marqueur", "EFBEADDF0400000000000000", {}},
        {"longueur annoncée au-delà de la fin", "EFBEADDE7F000000" "020000006162" "05000000", {"ab"}},
        {"entrée au-delà de la fin", "EFBEADDE0E000000" "020000006162" "7F00000063", {"ab"}},
        {"entrée au-delà de la longueur annoncée", "EFBEADDE08000000" "020000006162" "0100000063", {"ab"}},
        {"longueur d'entrée négative", "EFBEADDE0E000000" "FFFFFFFF" "020000006162", {}},
        {"longueur de bloc négative", "EFBEADDEF0FFFFFF" "020000006162", {}},
        {"longueur géante", "EFBEADDE0C000000" "FFFFFF7F" "6162", {}},
        {"entête d'entrée coupé", "EFBEADDE08000000" "020000006162" "0100", {"ab"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Textes(Hex(c.Hex)), c.Textes);
    }
}

TEST(DbgXi, ChampsEtArticlesEnBloc) {
    TTableCours table;
    table.FArticles[1] = {QStringLiteral("Maths"), {QStringLiteral("B"), 2}, TypeDomaine{1, 2, 3}};
    table.FArticles[4] = {QStringLiteral("Chimie"), {QStringLiteral("A"), -1}, TypeDomaine{}};
    table.FOrdre = {4, 1, 3};

    // The salle shows through its fields, the domain as one value.
    EXPECT_EQ(Textes(TDbgXi::ChampsEnBloc(table.FInfos.get())),
              (QStringList{"Nom @0 : tkUString", QStringLiteral("Salle.Batiment @%1 : tkUString").arg(offsetof(TypeCours, Salle)),
                           QStringLiteral("Salle.Etage @%1 : tkInteger").arg(offsetof(TypeCours, Salle) + offsetof(TypeSalle, Etage)),
                           QStringLiteral("Domaine @%1 : tkRecord").arg(offsetof(TypeCours, Domaine))}));

    // Ranks 2 to 5: number 3 is listed but missing, rank 4 and 5 lie past the end.
    EXPECT_EQ(Textes(TDbgXi::ArticlesEnBloc(table, 4, 2)),
              (QStringList{"1", "Maths", "B", "2", "[1..3]",  //
                           "3", "<>", "<>", "<>", "<>",       //
                           "0", "<>", "<>", "<>", "<>",       //
                           "0", "<>", "<>", "<>", "<>"}));
    EXPECT_EQ(Textes(TDbgXi::ArticlesEnBloc(table, 1, 1)), (QStringList{"4", "Chimie", "A", "-1", "[]"}));

    EXPECT_TRUE(TDbgXi::ArticlesEnBloc(table, 0, 1).isNull());
    table.FLever = true;
    EXPECT_TRUE(TDbgXi::ArticlesEnBloc(table, 2, 1).isNull());
    EXPECT_TRUE(TDbgXi::ChampsEnBloc(nullptr).isNull());
}
} // namespace dbgxi_test
