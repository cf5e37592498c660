// The column information of the lists: the defaults the catalogues build, the renumbering of
// ranks, and the stored form of the user's choices, written and read back.

#include "preferences/columns/supcolon.h"

#include "foundation/serialisation/flux.h"
#include "model/families/familles.h"
#include "preferences/bags/testsupportpreferences.h"
#include "preferences/base/testsupportbase.h"
#include "preferences/columns/testsupportcolonnes.h"

#include <gtest/gtest.h>

namespace zv {
namespace supcolon_test {
namespace {

using A = TypeAttributColonne;
using C = test::TCatalogueColonnesEssai;
using R = test::TCatalogueColonnesRecense;

uint32_t AjouterFamille(test::TBaseUtilisateurEssai& ABase, const QString& ANom) {
    TypeFamille famille;
    ABase.FBaseXi->XiFamille->InitialiserArticle(famille);
    famille.Nom = ANom;
    return ABase.FBaseXi->XiFamille->Ajouter(famille);
}

// One stored record, field by field as the stored form orders them.
void EcrireEnregistrement(IFormatter& AFormateur, TypeInfosColonne AInfos, uint32_t AFamille) {
    AFormateur.EcrireValeur(&AInfos.Genre, TypeInfo<TypeGenreInfosColonne>());
    AFormateur.EcrireValeur(&AInfos.Liste, TypeInfo<TypeEnumereListe>());
    AFormateur.EcrireChaine(AInfos.NomColonne);
    AFormateur.EcrireValeur(&AInfos.Attributs, TypeInfo<TypeAttributsColonne>());
    AFormateur.EcrireChaine(AInfos.LibelleCourt);
    AFormateur.EcrireChaine(AInfos.LibelleLong);
    AFormateur.EcrireInteger(AInfos.Rang);
    AFormateur.EcrireCardinal(AFamille);
    for (const int32_t taille : AInfos.Taille)
        AFormateur.EcrireInteger(taille);
}

TypeInfosColonne Enregistrement(TypeEnumereListe AListe, const char* ANom, TypeAttributsColonne AAttributs,
                                int32_t ARang, int32_t ALargeur) {
    TypeInfosColonne infos;
    infos.Liste = AListe;
    infos.NomColonne = QString::fromUtf8(ANom);
    infos.Attributs = AAttributs;
    infos.LibelleCourt = QStringLiteral("lu");
    infos.LibelleLong = QStringLiteral("titre lu");
    infos.Rang = ARang;
    infos.Taille.fill(ALargeur);
    return infos;
}

TEST(InfosColonnes, ValeursParDefautDesCatalogues) {
    R catalogue;
    const TXiInfosColonne& table = TableInfosColonnes();
    EXPECT_EQ(table.NbArticles(), int32_t(std::size(C::cColonnes)));
    const TypeInfosColonne a = R::Infos(C::cMatieres, "ColA");
    EXPECT_EQ(a.LibelleCourt, QStringLiteral("A"));
    EXPECT_EQ(a.LibelleLong, QStringLiteral("Colonne A"));
    EXPECT_EQ(a.Taille, C::Tailles(1));
    EXPECT_EQ(a.Attributs, (TypeAttributsColonne{A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable}));
    EXPECT_FALSE(R::Infos(C::cMatieres, "ColB").Attributs.Contient(A::ColSupprimable));
    EXPECT_EQ(R::Infos(C::cMatieres, "ColBidonEssai").Attributs, TypeAttributsColonne{});

    // Names compare without regard to case; a name is looked up within its list kind only.
    EXPECT_TRUE(LaColonneEstVisible(C::cMatieres, QStringLiteral("cola")));
    EXPECT_FALSE(LaColonneEstVisible(C::cMatieres, QStringLiteral("ColC")));
    EXPECT_TRUE(LaColonneEstAutorisee(C::cMatieres, QStringLiteral("ColC")));
    EXPECT_FALSE(LaColonneEstVisible(C::cPanneaux, QStringLiteral("ColA")));
    EXPECT_FALSE(LaColonneEstAutorisee(C::cMatieres, QStringLiteral("ColInconnue")));
    ASSERT_TRUE(ChercherInfosColonne(C::cMatieres, QStringLiteral("COLB")));
    EXPECT_EQ(TableInfosColonnes().Courant().NomColonne, QStringLiteral("ColB"));
    EXPECT_FALSE(ChercherInfosColonne(C::cServices, QStringLiteral("ColB")));

    // Only the lists it was registered for ask the catalogue.
    EXPECT_TRUE(IlExisteUneColonneDeNomDansListe(C::cMatieres, QStringLiteral("ColNouvelle")));
    EXPECT_FALSE(IlExisteUneColonneDeNomDansListe(C::cServices, QStringLiteral("ColService")));
}

TEST(InfosColonnes, RenumerotationDesRangs) {
    R catalogue;
    struct TypeCas {
        const char* Nom;
        std::array<int32_t, 4> Rangs; // placeholder, ColA, ColB, ColC
        std::array<int32_t, 4> Attendus;
    };
    // The unranked columns follow the highest rank when a column has rank 1, else start from 1;
    // the placeholder keeps 0; creation order decides among the unranked.
    const TypeCas cas[] = {
        {"aucun rang", {0, 0, 0, 0}, {0, 1, 2, 3}},
        {"rangs depuis 1", {0, 1, 4, 0}, {0, 1, 4, 5}},
        {"pas de rang 1", {0, 5, 0, 0}, {0, 5, 1, 2}},
    };
    const char* noms[] = {"ColBidonEssai", "ColA", "ColB", "ColC"};
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (size_t i = 0; i < 4; ++i)
            R::Changer(C::cMatieres, noms[i], [&](TypeInfosColonne& AInfos) { AInfos.Rang = c.Rangs[i]; });
        RenumeroterRangsToutesListes();
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(R::Infos(C::cMatieres, noms[i]).Rang, c.Attendus[i]) << noms[i];
    }
    // Defaults without ranks: each list numbered from 1 in creation order.
    InitialiserInfosColonnesParDefaut(TypeAcces::Modification, true);
    EXPECT_EQ(R::Infos(C::cMatieres, "ColC").Rang, 0);
    RenumeroterRangsToutesListes();
    EXPECT_EQ(R::Infos(C::cMatieres, "ColBidonEssai").Rang, 0);
    EXPECT_EQ(R::Infos(C::cMatieres, "ColC").Rang, 3);
    EXPECT_EQ(R::Infos(C::cPanneaux, "ColPanneau").Rang, 1);
}

// The stored form, pinned by hand: by list kind then rank, two columns of one rank written with
// consecutive ranks, the family of a service or panel column as its Ident, none elsewhere.
TEST(InfosColonnes, FormeEnregistree) {
    test::TBaseUtilisateurEssai base;
    R catalogue;
    TXiFamille* familles = base.FBaseXi->XiFamille;
    AjouterFamille(base, QStringLiteral("Inutile"));
    const uint32_t famille = AjouterFamille(base, QStringLiteral("Famille"));
    ASSERT_EQ(familles->IdentDepuisNumero(famille), 2u);
    R::Changer(C::cMatieres, "ColB", [](TypeInfosColonne& AInfos) { AInfos.Rang = 1; });
    for (const auto& [liste, nom] : {std::pair{C::cMatieres, "ColC"}, std::pair{C::cServices, "ColService"},
                                     std::pair{C::cPanneaux, "ColPanneau"}})
        R::Changer(liste, nom, [&](TypeInfosColonne& AInfos) { AInfos.NumeroFamille = famille; });
    TMemoryStream flux;
    ASSERT_TRUE(EcrireInfosColonnes(*test::FormateurPreferences(&flux), familles));
    EXPECT_EQ(flux.Octets().toHex(' '), test::OctetsGoldenPreferences("infoscolonne.hex").toHex(' '));
    // Writing changes nothing.
    EXPECT_EQ(R::Infos(C::cMatieres, "ColB").Rang, 1);

    // A family that no longer exists is written as none: only the two Idents change.
    ASSERT_TRUE(familles->Supprimer(famille));
    TMemoryStream apres;
    EcrireInfosColonnes(*test::FormateurPreferences(&apres), familles);
    ASSERT_EQ(apres.Octets().size(), flux.Octets().size());
    int differences = 0;
    for (qsizetype i = 0; i < flux.Octets().size(); ++i)
        if (apres.Octets()[i] != flux.Octets()[i]) {
            ++differences;
            EXPECT_EQ(flux.Octets()[i], '\x02');
            EXPECT_EQ(apres.Octets()[i], '\0');
        }
    EXPECT_EQ(differences, 2);
}

TEST(InfosColonnes, LectureDesChoix) {
    test::TBaseUtilisateurEssai base;
    R catalogue;
    TXiFamille* familles = base.FBaseXi->XiFamille;
    const uint32_t famille = AjouterFamille(base, QStringLiteral("Famille"));
    const uint32_t identFamille = familles->IdentDepuisNumero(famille);
    const TypeAttributsColonne cache{A::ColAutorise, A::ColEditable, A::ColSupprimable};
    const TypeAttributsColonne visible{A::ColAutorise, A::ColVisible};
    TMemoryStream flux;
    {
        Ref<IFormatter> f = test::FormateurPreferences(&flux);
        f->EcrireInteger(7);
        EcrireEnregistrement(*f, Enregistrement(C::cMatieres, "ColA", cache, 3, 99), 0);
        // Not removable: stored hidden, read back shown.
        EcrireEnregistrement(*f, Enregistrement(C::cMatieres, "ColB", cache, 0, 98), 0);
        // The service lists keep their records.
        EcrireEnregistrement(*f, Enregistrement(C::cServices, "ColService", cache, 9, 97), identFamille);
        EcrireEnregistrement(*f, Enregistrement(C::cMatieres, "ColInconnue", visible, 4, 96), 0);
        EcrireEnregistrement(*f, Enregistrement(C::cMatieres, "ColNouvelle", visible, 0, 95), identFamille);
        EcrireEnregistrement(*f, Enregistrement(C::cPanneaux, "ColPanneau", cache, 2, 94), identFamille);
        // An Ident no family has any more.
        EcrireEnregistrement(*f, Enregistrement(C::cPanneaux, "ColNouvelle", visible, 0, 93), identFamille + 50);
    }
    flux.SetPosition(0);
    ASSERT_TRUE(LireInfosColonnes(*test::FormateurPreferences(&flux), familles));

    const TypeInfosColonne a = R::Infos(C::cMatieres, "ColA");
    EXPECT_FALSE(a.Attributs.Contient(A::ColVisible));
    EXPECT_TRUE(a.Attributs.Contient(A::ColSupprimable)); // the table's own attributes stay
    EXPECT_EQ(a.Rang, 3);
    EXPECT_EQ(a.Taille[7], 99);
    EXPECT_EQ(a.LibelleLong, QStringLiteral("Colonne A")); // the table's titles stay
    const TypeInfosColonne b = R::Infos(C::cMatieres, "ColB");
    EXPECT_TRUE(b.Attributs.Contient(A::ColVisible));
    EXPECT_EQ(b.Rang, 2); // a rank of 0 read keeps the table's
    const TypeInfosColonne service = R::Infos(C::cServices, "ColService");
    EXPECT_EQ(service.Rang, 1);
    EXPECT_EQ(service.NumeroFamille, 0u);
    EXPECT_EQ(service.Taille, C::Tailles(4));
    EXPECT_EQ(TableInfosColonnes().NumeroDeColonne(C::cMatieres, QStringLiteral("ColInconnue")), 0u);
    // Added as read; outside the family lists no family is kept. No column has rank 1 any more, so
    // the renumbering gives it rank 1.
    const TypeInfosColonne nouvelle = R::Infos(C::cMatieres, "ColNouvelle");
    EXPECT_EQ(nouvelle.LibelleLong, QStringLiteral("titre lu"));
    EXPECT_EQ(nouvelle.Rang, 1);
    EXPECT_EQ(nouvelle.NumeroFamille, 0u);
    const TypeInfosColonne panneau = R::Infos(C::cPanneaux, "ColPanneau");
    EXPECT_EQ(panneau.NumeroFamille, famille);
    EXPECT_EQ(panneau.Rang, 2);
    EXPECT_EQ(R::Infos(C::cPanneaux, "ColNouvelle").NumeroFamille, 0u);
    EXPECT_EQ(TableInfosColonnes().NbArticles(), int32_t(std::size(C::cColonnes)) + 2);
}

// A stream cut anywhere in the records raises; the caller then rebuilds the defaults.
TEST(InfosColonnes, FluxTronque) {
    R catalogue;
    TMemoryStream flux;
    EcrireInfosColonnes(*test::FormateurPreferences(&flux), nullptr);
    const QByteArray complet = flux.Octets();
    for (const qsizetype taille : {qsizetype(2), qsizetype(10), complet.size() / 2, complet.size() - 1}) {
        TMemoryStream tronque(complet.left(taille));
        EXPECT_THROW(LireInfosColonnes(*test::FormateurPreferences(&tronque), nullptr), Exception) << taille;
    }
    // A list kind beyond the last is a damaged stream too.
    TMemoryStream hors(QByteArray::fromHex("01000000 00000000 36000000"));
    EXPECT_THROW(LireInfosColonnes(*test::FormateurPreferences(&hors), nullptr), Exception);
}

} // namespace
} // namespace supcolon_test
} // namespace zv
