// The stored course typologies: the row of each layout, the typologies every base has, and the
// durations of files before 12.0.0 moved onto course templates.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv {
namespace nettypologiescours_test {
namespace {

using test::TLigne;
using A = TypeAppelObligTypologieCoursAvant12_0_0;

struct TypeModeleEssai {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t NumeroTypologie = 0;
    int32_t Duree = 8;
    bool PresenceObligatoire = false;
};
ZV_ARTICLE(TypeModeleEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NumeroTypologie), ZV_CHAMP(Duree),
           ZV_CHAMP(PresenceObligatoire))

// Only its class: the table after which the converter runs.
class TXiModeleEssai : public TXiClientServeur<TypeModeleEssai> {
    ZV_CLASSE(TXiModeleEssai, TXiClientServeur<TypeModeleEssai>)
};

// Course templates numbered from 1 in a list; a name taken is refused.
class TModelesEssai : public IModelesCoursTypologie {
public:
    TClassXiCS ClasseTableModeles() const override { return &TXiModeleEssai::Classe(); }
    TCardinalDynArray Modeles() const override {
        TCardinalDynArray numeros;
        for (int i = 1; i <= Modeles_.size(); ++i)
            numeros.append(uint32_t(i));
        return numeros;
    }
    uint32_t TypologieDeModele(uint32_t ANumero) const override { return Modeles_[ANumero - 1].NumeroTypologie; }
    bool ExisteModeleDeNom(const QString& ANom) const override {
        return std::any_of(Modeles_.cbegin(), Modeles_.cend(), [&](const TypeModeleEssai& AModele) {
            return AModele.Nom.compare(ANom, Qt::CaseInsensitive) == 0;
        });
    }
    uint32_t Creer(const QString& ANom) override {
        if (ExisteModeleDeNom(ANom) || ANom == Refuse)
            throw Exception(QStringLiteral("refusé"));
        Modeles_.append(TypeModeleEssai{0, ANom, 0, 8, false});
        return uint32_t(Modeles_.size());
    }
    void ModifierDuree(uint32_t ANumero, int32_t ADuree) override { Modeles_[ANumero - 1].Duree = ADuree; }
    void ModifierTypologieCours(uint32_t ANumero, uint32_t ATypologie) override {
        Modeles_[ANumero - 1].NumeroTypologie = ATypologie;
    }
    void ModifierPresenceObligatoire(uint32_t ANumero, bool APresence) override {
        Modeles_[ANumero - 1].PresenceObligatoire = APresence;
    }

    QList<TypeModeleEssai> Modeles_;
    QString Refuse;
};

TLigne LigneAvant12(uint32_t AIdent, const QString& ANom, int32_t ADuree, A AAppel) {
    return TLigne().Cardinal(AIdent).Cardinal(0xFF00000F).Chaine(ANom).Cardinal(uint32_t(ADuree)).Octet(uint8_t(AAppel));
}

TEST(NetTypologiesCours, LigneEtTypologiesInitiales) {
    test::TBaseLiensEssai base;
    const TXiTypologieCours& typologies = *base.Xi().XiTypologieCours;
    for (const char* nom : {"Aucun", "Cours", "TD", "TP", "Option"})
        EXPECT_NE(typologies.TypologieDeNom(QString::fromLatin1(nom)), 0u) << nom;
    const uint32_t aucun = typologies.TypologieParDefaut();
    EXPECT_TRUE(typologies.EstAucune(aucun));
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(base.Table("TYPOLOGIECOURS"), aucun, erreur).toHex(),
              TLigne().Cardinal(1).Cardinal(0xFF00000F).Chaine(QStringLiteral("Aucun")).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // A read-only base without them gets none.
    test::TBaseLiensEssai vide;
    TXiTypologieCours& sans = *vide.Xi().XiTypologieCours;
    sans.Vider();
    sans.SetTypologieParDefaut(0);
    const Ref<IGestionnaireArticlesInitiaux> gestionnaire = DeclarationNetTypologieCours().FGestionnaire(&vide.Xi());
    gestionnaire->PreparerArticlesInitiaux(true);
    gestionnaire->CreerArticlesObligatoires(true);
    EXPECT_EQ(sans.NbArticles(), 0);
    EXPECT_EQ(sans.TypologieParDefaut(), 0u);
    gestionnaire->PreparerArticlesInitiaux(false);
    EXPECT_TRUE(sans.EstAucune(sans.TypologieParDefaut()));
    EXPECT_EQ(sans.NbArticles(), 1);
}

TEST(NetTypologiesCours, LesDureesAvant12PassentSurLesModeles) {
    TModelesEssai modeles;
    test::TBaseLiensEssai base(false, &modeles);
    base.Version({11, 5, 0, 0});
    TXiTypologieCours& typologies = *base.Xi().XiTypologieCours;
    typologies.Vider();
    TNetXi& table = base.Table("TYPOLOGIECOURS");
    EXPECT_STREQ(table.ClassType().FNom, "TNetTypologieCoursAvant12_0_0");
    Ref<IErreur> erreur;
    test::LireLigne(table, LigneAvant12(1, QStringLiteral("Aucun"), 0, A::aotcNonRenseignee).Octets, erreur);
    test::LireLigne(table, LigneAvant12(3, QStringLiteral("TD"), 6, A::aotcOui).Octets, erreur);
    test::LireLigne(table, LigneAvant12(10, QStringLiteral("Amphi"), 12, A::aotcOui).Octets, erreur);
    test::LireLigne(table, LigneAvant12(11, QStringLiteral("Libre"), 4, A::aotcNon).Octets, erreur);
    test::LireLigne(table, LigneAvant12(12, QStringLiteral("TP"), 2, A::aotcNon).Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    // Templates named 1 and 2 exist, one of them of typology "TD".
    modeles.Modeles_ = {{0, QStringLiteral("Modèle1"), typologies.TypologieDeNom(QStringLiteral("TD")), 8, false},
                        {0, QStringLiteral("modèle2"), 0, 8, false}};
    modeles.Refuse = QStringLiteral("Modèle5");
    ASSERT_NE(base.Base().Convertisseurs(), nullptr);
    ASSERT_TRUE(base.Base().Convertisseurs()->ContainsKey(QStringLiteral("ReporterDureeDeTypologieSurModeleAvant12_0_0")));
    base.Base().Convertisseurs()->TraiterPostTable(&TXiModeleEssai::Classe(), erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // The template of "TD" takes its duration (its presence stays as it was); each typology without
    // a template gets one named after the first free number, in the typologies' order, with the
    // duration and a mandatory presence when it had one. "Modèle5" is refused: "Libre" and "TP"
    // get none, and nothing stops.
    EXPECT_EQ(modeles.Modeles_[0].Duree, 6);
    EXPECT_FALSE(modeles.Modeles_[0].PresenceObligatoire);
    EXPECT_EQ(modeles.Modeles_[1].Duree, 8);
    QStringList obtenus;
    for (int i = 2; i < modeles.Modeles_.size(); ++i) {
        const TypeModeleEssai& m = modeles.Modeles_[i];
        obtenus.append(m.Nom + QLatin1Char('=') + typologies.ArticleExistant(m.NumeroTypologie).Nom +
                       QLatin1Char('/') + QString::number(m.Duree) + (m.PresenceObligatoire ? "!" : ""));
    }
    EXPECT_EQ(obtenus, (QStringList{QStringLiteral("Modèle3=Aucun/0"), QStringLiteral("Modèle4=Amphi/12!")}));
}

TEST(NetTypologiesCours, AucunConvertisseurDes12) {
    TModelesEssai modeles;
    test::TBaseLiensEssai base(false, &modeles);
    base.Version({12, 0, 0, 0});
    EXPECT_STREQ(base.Table("TYPOLOGIECOURS").ClassType().FNom, "TNetTypologieCours");
    ASSERT_NE(base.Base().Convertisseurs(), nullptr);
    EXPECT_FALSE(base.Base().Convertisseurs()->ContainsKey(QStringLiteral("ReporterDureeDeTypologieSurModeleAvant12_0_0")));
}

} // namespace
} // namespace nettypologiescours_test
} // namespace zv
