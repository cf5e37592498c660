#include "preferences/clients/clientscursus.h"

#include "model/curricula/cursus.h"
#include "model/families/familles.h"
#include "preferences/blocks/parametresaffichagetri.h"
#include "preferences/clients/testsupportclients.h"
#include "preferences/columns/infoscolonne.h"
#include "preferences/columns/supcolon.h"
#include "preferences/extraction/extractionelements.h"
#include "preferences/user/parametresutilisateur.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/visibilite.h"
#include "preferences/visibility/visibiliteelements.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace clientscursus_test {

using TNumeros = QList<uint32_t>;
using C = TypeColonneCursus;

struct ClientsCursus : ::testing::Test {
    test::TBaseOuverteEssai FBase;
    std::unique_ptr<TParametresUtilisateur> FParametres =
        std::make_unique<TParametresUtilisateur>(&FBase.Xi(), FBase.Xi().InvocateursMultiples());

    ClientsCursus() {
        CreerTableInfosColonnes();
        FParametres->Visibilite().OptionsVisibilite()->SetFiltrageDonneesActif(true);
    }
    ~ClientsCursus() override { CreerTableInfosColonnes(); }

    uint32_t Cursus(const QString& ALibelle) {
        TypeCursus cursus;
        FBase.Xi().XiCursus->InitialiserArticle(cursus);
        cursus.Libelle = ALibelle;
        return FBase.Xi().XiCursus->Ajouter(cursus);
    }
    uint32_t Famille(const QString& ANom) {
        TypeFamille famille;
        FBase.Xi().XiFamille->InitialiserArticle(famille);
        famille.Nom = ANom;
        famille.Genres = {TypeGenreFamilles::GF_Cursus};
        return FBase.Xi().XiFamille->Ajouter(famille);
    }
    void Oeil(TypeGenreVisibilite AGenre, const TNumeros& ANumeros, bool AOeil) {
        FParametres->Visibilite().VisibiliteElementsDeGenre(AGenre)->ModifierOeilListeElements(ANumeros, AOeil);
    }
    void Colonne(const QString& ANom, bool AVisible) {
        TypeInfosColonne info;
        info.Liste = TypeEnumereListe::ListeAffichageCursus;
        info.NomColonne = ANom;
        info.Attributs = AVisible ? TypeAttributsColonne{TypeAttributColonne::ColAutorise, TypeAttributColonne::ColVisible}
                                  : TypeAttributsColonne{TypeAttributColonne::ColAutorise};
        TableInfosColonnes().Ajouter(info);
    }
};

TEST_F(ClientsCursus, SelectionFollowsTheExtractionAndNeverShowsAHiddenCurriculum) {
    const uint32_t a = Cursus(QStringLiteral("A"));
    const uint32_t b = Cursus(QStringLiteral("B"));
    const uint32_t c = Cursus(QStringLiteral("C"));
    Oeil(TypeGenreVisibilite::GV_Cursus, {a, b, c}, true);
    Oeil(TypeGenreVisibilite::GV_Cursus, {b}, false);
    EXPECT_EQ(clientscursus::CursusSelonExtraction(1), (TNumeros{a, c}));
    EXPECT_TRUE(clientscursus::CursusSelonExtraction(0).isEmpty());
    FParametres->ExtractionCursus().ExtraireElementNumero(c, true);
    FParametres->ExtractionCursus().ExtraireElementNumero(b, true);
    EXPECT_EQ(clientscursus::CursusSelonExtraction(0), (TNumeros{c}));
    EXPECT_EQ(clientscursus::CursusSelonExtraction(1), (TNumeros{a}));
    EXPECT_EQ(clientscursus::CursusSelonExtraction(2), (TNumeros{a, c}));
}

TEST_F(ClientsCursus, FamilyColumnsSitBetweenLabelAndDuration) {
    const uint32_t f1 = Famille(QStringLiteral("F1"));
    const uint32_t f2 = Famille(QStringLiteral("F2"));
    const uint32_t cachee = Famille(QStringLiteral("F3"));
    Oeil(TypeGenreVisibilite::GV_Famille, {f1, f2, cachee}, true);
    Oeil(TypeGenreVisibilite::GV_Famille, {cachee}, false);
    for (const char* nom : {"ColCursusBidon", "ColCursusCode", "ColCursusLibelle", "ColCursusFamille", "ColCursusDuree"})
        Colonne(QString::fromLatin1(nom), QLatin1String(nom) != QLatin1String("ColCursusBidon"));
    Colonne(QStringLiteral("ColCursusProprietaire"), false);
    for (const uint32_t f : {f1, f2, cachee})
        Colonne(clientscursus::NomColonneCursus(TypeColonneAffichageCursus::Init(C::ColCursusFamille, f)), true);
    ASSERT_EQ(clientscursus::NomColonneCursus(TypeColonneAffichageCursus::Init(C::ColCursusFamille, f1)),
              QStringLiteral("ColCursusFamille/") + QString::number(FBase.Xi().XiFamille->Donnees(f1)->Ident));

    const QList<TypeColonneAffichageCursus> attendues{
        TypeColonneAffichageCursus::Init(C::ColCursusCode), TypeColonneAffichageCursus::Init(C::ColCursusLibelle),
        TypeColonneAffichageCursus::Init(C::ColCursusFamille, f1), TypeColonneAffichageCursus::Init(C::ColCursusFamille, f2),
        TypeColonneAffichageCursus::Init(C::ColCursusFamille), TypeColonneAffichageCursus::Init(C::ColCursusDuree)};
    EXPECT_EQ(clientscursus::ColonnesAffichageCursus(), attendues);
}

TEST_F(ClientsCursus, AHiddenSortColumnFallsBackToTheLabel) {
    Colonne(QStringLiteral("ColCursusLibelle"), true);
    Colonne(QStringLiteral("ColCursusCode"), true);
    Colonne(QStringLiteral("ColCursusDuree"), false);
    TParametresUtilisateurAffichageTri& tri = FParametres->ParametresAffichageTri();
    tri.SetChampsListeCursus(TypeColonneAffichageCursus::Init(C::ColCursusCode));
    EXPECT_EQ(clientscursus::ColonneTriListeCursus(), TypeColonneAffichageCursus::Init(C::ColCursusCode));
    tri.SetChampsListeCursus(TypeColonneAffichageCursus::Init(C::ColCursusDuree));
    EXPECT_EQ(clientscursus::ColonneTriListeCursus(), TypeColonneAffichageCursus::Init(C::ColCursusLibelle));
    EXPECT_EQ(tri.ChampsListeCursus(), TypeColonneAffichageCursus::Init(C::ColCursusLibelle));
}

} // namespace clientscursus_test
} // namespace zv
