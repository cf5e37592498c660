// The look-ups of the web publication settings, a path of the tree followed one level at a time.

#include "model/publication/publicationsurinternet.h"

#include "model/initialisation.h"
#include "records/database/basexi.h"
#include "storage/units/netxi.h"

#include <gtest/gtest.h>

namespace zv {
namespace publicationsurinternet_test {
namespace {

class TBaseXiNoeuds : public TBaseXi {
    ZV_CLASSE(TBaseXiNoeuds, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiPublicationSurInternet* Xi = nullptr;

protected:
    void DeclarerTables() override {
        Xi = AjouterTable(CreerObjet<TXiPublicationSurInternet>());
        Xi->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(Xi).get());
    }
};

struct TArbreEssai {
    TArbreEssai() {
        InitialiserModele();
        Base = CreerBaseXi<TBaseXiNoeuds>(0);
    }
    uint32_t Noeud(uint32_t APere, const char* ANom, uint32_t AIndice, TypeHttpVariable AType, const char* AValeur = "") {
        TypePublicationSurInternet n;
        n.IdentPere = APere;
        n.Nom = QString::fromUtf8(ANom);
        n.Indice = AIndice;
        n.TypeVariable = AType;
        n.Valeur = QString::fromUtf8(AValeur);
        return Base->Xi->Ajouter(n);
    }
    uint32_t Ident(uint32_t ANumero) const { return Base->Xi->IdentDepuisNumero(ANumero); }
    std::unique_ptr<TBaseXiNoeuds> Base;
};

using T = TypeHttpVariable;

TEST(PublicationSurInternet, UnCheminSeSuitNiveauParNiveau) {
    TArbreEssai a;
    TXiPublicationSurInternet& xi = *a.Base->Xi;
    const uint32_t espace0 = a.Ident(a.Noeud(0, "Espace", 0, T::TypeHttpCategorie));
    const uint32_t espace1 = a.Ident(a.Noeud(0, "Espace", 1, T::TypeHttpCategorie));
    a.Noeud(espace0, "LongueurMotDePasse", 0, T::TypeHttpCardinal, "8");
    a.Noeud(espace0, "NumeroGenreRecherche", 0, T::TypeHttpCardinal, "1");
    a.Noeud(espace1, "NumeroGenreRecherche", 0, T::TypeHttpCardinal, "3");
    const uint32_t nom = a.Noeud(espace1, "EnteteNom", 0, T::TypeHttpString, "Espace Étudiants");

    EXPECT_EQ(xi.IdentEspace(1), espace1);
    EXPECT_EQ(xi.IdentEspace(129), espace1);
    EXPECT_EQ(xi.IdentEspace(5), 0u);
    EXPECT_EQ(xi.LongueurMotDePasse(), 8u);
    EXPECT_EQ(xi.NumeroGenreRechercheEspace0(), 1u);
    EXPECT_EQ(xi.NumeroGenreRechercheEspace1(), 3u);
    EXPECT_EQ(xi.NumeroGenreRecherche(5), 0u);
    // Names compare without regard to case.
    EXPECT_EQ(xi.NumeroDeNoeud(espace1, QStringLiteral("entetenom"), 0), nom);
    EXPECT_EQ(xi.ValeurChaine(espace1, QStringLiteral("EnteteNom"), 0), QStringLiteral("Espace Étudiants"));
    // A value of another kind is not given as text, and a value is no category.
    EXPECT_EQ(xi.ValeurChaine(espace0, QStringLiteral("LongueurMotDePasse"), 0), QString());
    EXPECT_EQ(xi.IdentDeCategorie(espace0, QStringLiteral("LongueurMotDePasse"), 0), 0u);
    EXPECT_EQ(xi.ValeurCardinal(espace0, QStringLiteral("Absent"), 0), 0u);
    EXPECT_EQ(xi.EnfantsDeNoeud(xi.NumeroDeNoeud(0, QStringLiteral("Espace"), 1)).size(), 2);
    EXPECT_TRUE(xi.EnfantsDeNoeud(0).isEmpty());
}

TEST(PublicationSurInternet, UnNomVideEtUnIndice0DesignentUnIdent) {
    TArbreEssai a;
    TXiPublicationSurInternet& xi = *a.Base->Xi;
    uint32_t douze = 0;
    for (int i = 1; i <= 12; ++i)
        douze = a.Noeud(0, "Noeud", uint32_t(i), T::TypeHttpCategorie);
    ASSERT_EQ(a.Ident(douze), 12u);
    // A child of 12 with an empty name and index 0 is not what the look-up gives.
    const uint32_t enfant = a.Noeud(12, "", 0, T::TypeHttpCardinal, "5");
    EXPECT_EQ(xi.NumeroDeNoeud(12, QString(), 0), douze);
    EXPECT_NE(xi.NumeroDeNoeud(12, QString(), 0), enfant);
    EXPECT_EQ(xi.IdentDeCategorie(12, QString(), 0), 12u);
    EXPECT_EQ(xi.NumeroDeNoeud(99, QString(), 0), 0u);
    EXPECT_EQ(xi.NumeroDeNoeud(0, QString(), 0), 0u);
}

TEST(PublicationSurInternet, DeuxFreresDeMemeNomEtIndiceSontRefuses) {
    TArbreEssai a;
    const uint32_t racine = a.Ident(a.Noeud(0, "Divers", 0, T::TypeHttpCategorie));
    a.Noeud(racine, "NomEtablissement", 0, T::TypeHttpString);
    EXPECT_THROW(a.Noeud(racine, "NOMETABLISSEMENT", 0, T::TypeHttpString), Exception);
    EXPECT_NO_THROW(a.Noeud(racine, "NomEtablissement", 1, T::TypeHttpString));
    // A parent that does not exist.
    EXPECT_THROW(a.Noeud(77, "Orphelin", 0, T::TypeHttpString), Exception);
}

} // namespace
} // namespace publicationsurinternet_test
} // namespace zv
