// Averages and credits of earlier years from the stored service averages.

#include "queries/grading/testsupportnotationrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesnotationhistorique_test {

using G = TypeGenreRessource;
using TGH = TypeGenreTableHistorique;
using test::NoteEssai;

// Class 1A of the current base graded in earlier years; Ann is one of its current students.
struct HistoriqueNotation : ::testing::Test {
    test::TBaseNotationEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesNotationHistorique& q = *b.RequetesNotationHistorique;
    const uint32_t FClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("1A"));
    const uint32_t FAnn = FBase.AjouterEleve(QStringLiteral("Ann"));

    uint32_t Calendrier(int32_t AAnnee) {
        TypeCalendrierNotationHistorique c;
        c.Annee = AAnnee;
        c.Libelle = QStringLiteral("Semestres %1").arg(AAnnee);
        return b.XiCalendrierNotationHistorique->Ajouter(c);
    }
    uint32_t Periode(uint32_t ACalendrier, int32_t AAnnee, int AMois, uint32_t AClasse,
                     TGH AGenreClasse = TGH::TH_Promo) {
        TypePeriodeNotationHistorique p;
        p.Annee = AAnnee;
        p.Libelle = QStringLiteral("P%1").arg(AMois);
        p.NumeroCalendrierNotationHistorique = ACalendrier;
        p.DateDebut = EncodeDate(AAnnee, AMois, 1);
        const uint32_t periode = b.XiPeriodeNotationHistorique->Ajouter(p);
        TypeRelationHistoriqueRessourcePeriodeNotation r;
        r.GenreRessourceHistorique = AGenreClasse;
        r.NumeroRessource = AClasse;
        r.NumeroPeriodeNotationHistorique = periode;
        r.NumeroCalendrierNotationHistorique = ACalendrier;
        r.Coefficient = NoteEssai(1);
        b.XiRelationHistoriqueRessourcePeriodeNotation->Ajouter(r);
        return periode;
    }
    uint32_t Module(int32_t AAnnee, uint32_t AClasse, TGH AGenre, int32_t APoints) {
        TypeModuleNotationHistorique m;
        m.Annee = AAnnee;
        m.Libelle = QStringLiteral("M%1").arg(b.XiModuleNotationHistorique->NbArticles() + 1);
        m.GenreRessourceHistorique = AGenre;
        m.NumeroRessource = AClasse;
        m.Coefficient = NoteEssai(1);
        m.Ordre = uint32_t(b.XiModuleNotationHistorique->ModulesDeRessource(AClasse, AGenre).size());
        m.NombrePointsECTS = APoints;
        m.MoyenneSeuilECTS = NoteEssai(10);
        return b.XiModuleNotationHistorique->Ajouter(m);
    }
    // A service of the module active in the periods.
    uint32_t Service(uint32_t AModule, const TCardinalDynArray& APeriodes, bool AFacultatif = false) {
        TypeServiceNotationHistorique s;
        s.LibelleMatiere = QStringLiteral("S%1").arg(b.XiServiceNotationHistorique->NbArticles() + 1);
        s.Facultatif = AFacultatif;
        s.Coefficient = NoteEssai(1);
        s.MoyenneEliminatoireECTS = s.MoyenneSeuilECTS = NoteIndefinie;
        const uint32_t service = b.XiServiceNotationHistorique->Ajouter(s);
        TypeRelationHistoriqueServiceNotationModuleNotation r;
        r.NumeroServiceNotationHistorique = service;
        r.NumeroModuleNotationHistorique = AModule;
        r.Ordre = uint32_t(b.XiRelationHistoriqueServiceNotationModuleNotation->ServicesDeModule(AModule).size());
        b.XiRelationHistoriqueServiceNotationModuleNotation->Ajouter(r);
        for (uint32_t p : APeriodes) {
            TypeRelationHistoriquePeriodeNotationServiceNotation ps;
            ps.NumeroServiceNotationHistorique = service;
            ps.NumeroPeriodeNotationHistorique = p;
            ps.NumeroCalendrierNotationHistorique = b.XiPeriodeNotationHistorique->CalendrierDePeriode(p);
            b.XiRelationHistoriquePeriodeNotationServiceNotation->Ajouter(ps);
        }
        return service;
    }
    void Moyenne(int32_t AAnnee, uint32_t AService, uint32_t APeriode, TypeNote AMoyenne, uint32_t AClasse = 0,
                 TGH AGenreClasse = TGH::TH_Promo) {
        const uint32_t classe = AClasse ? AClasse : FClasse;
        uint32_t lien = b.XiRelationHistoriqueRessourceEleve->RelationDe(AAnnee, AGenreClasse, classe, TGH::TH_Eleve, FAnn);
        if (lien == 0) {
            TypeRelationHistoriqueRessourceEleve r;
            r.Annee = AAnnee;
            r.GenreRessourceHistorique = AGenreClasse;
            r.NumeroRessource = classe;
            r.GenreEleveHistorique = TGH::TH_Eleve;
            r.NumeroEleve = FAnn;
            lien = b.XiRelationHistoriqueRessourceEleve->Ajouter(r);
        }
        TypeMoyenneHistorique m;
        m.Annee = AAnnee;
        m.Moyenne = AMoyenne;
        m.NumeroServiceNotationHistorique = AService;
        m.NumeroPeriodeNotationHistorique = APeriode;
        m.NumeroRelationHistoriqueRessourceEleve = lien;
        b.XiMoyenneHistorique->Ajouter(m);
    }
};

TEST_F(HistoriqueNotation, AveragesOfAYear) {
    EXPECT_TRUE(q.AnneesHistorique().isEmpty());
    const uint32_t k = Calendrier(2014);
    const uint32_t p1 = Periode(k, 2014, 9, FClasse);
    const uint32_t autreAnnee = Periode(Calendrier(2015), 2015, 2, FClasse);
    const uint32_t module = Module(2014, FClasse, TGH::TH_Promo, 6);
    const uint32_t s1 = Service(module, {p1});
    const uint32_t optionnel = Service(module, {p1}, true);
    Moyenne(2014, s1, p1, NoteEssai(12));
    Moyenne(2014, optionnel, p1, NoteEssai(14));
    EXPECT_EQ(q.AnneesHistorique(), (QList<int32_t>{2014, 2015}));

    // The optional service adds its points above half the scale.
    const TypeMoyenneEtNotes m = q.MoyenneModuleHistorique(module, FAnn, TGH::TH_Eleve, {p1});
    EXPECT_EQ(m.Moyenne, NoteEssai(16));
    EXPECT_EQ(m.Dictionnaire.value(s1), NoteEssai(12));
    const TypeMoyennesHistorique e = q.MoyennesEleveHistorique(FAnn, TGH::TH_Eleve, FClasse, TGH::TH_Promo, {p1});
    EXPECT_EQ(e.MoyenneGenerale, NoteEssai(16));
    EXPECT_EQ(e.Modules.value(module), NoteEssai(16));
    const TypeMoyennesHistorique c = q.MoyennesClasseHistorique(FClasse, TGH::TH_Promo, {p1});
    EXPECT_EQ(c.MoyenneGenerale, NoteEssai(16));
    EXPECT_EQ(c.Services.value(optionnel), NoteEssai(14));

    const TypeMoyennesHistorique deuxAnnees =
        q.MoyennesEleveHistorique(FAnn, TGH::TH_Eleve, FClasse, TGH::TH_Promo, {p1, autreAnnee});
    EXPECT_EQ(deuxAnnees.MoyenneGenerale, NoteIndefinie);
    EXPECT_TRUE(deuxAnnees.Modules.isEmpty());
    EXPECT_TRUE(deuxAnnees.Services.isEmpty());
}

TEST_F(HistoriqueNotation, CreditsOfAModuleBeforeAndFrom2014) {
    TypeRessource classe = b.XiRessource->ArticleExistant(FClasse);
    classe.ECTSAttributionParModule = true;
    b.XiRessource->ModifierArticle(FClasse, classe);
    for (int32_t annee : {2013, 2014}) {
        const uint32_t k = Calendrier(annee);
        const uint32_t automne = Periode(k, annee, 9, FClasse);
        const uint32_t printemps = Periode(k, annee + 1, 2, FClasse);
        TypePeriodeNotationHistorique p = b.XiPeriodeNotationHistorique->ArticleExistant(printemps);
        p.Annee = annee;
        b.XiPeriodeNotationHistorique->ModifierArticle(printemps, p);
        const uint32_t module = Module(annee, FClasse, TGH::TH_Promo, 6);
        const uint32_t s = Service(module, {automne, printemps});
        // Below the threshold in the autumn, above over the year and in the spring.
        Moyenne(annee, s, automne, NoteEssai(9));
        Moyenne(annee, s, printemps, NoteEssai(13));
        EXPECT_EQ(q.DernierePeriodeDuModuleHistorique(module), printemps);
        const int32_t enAutomne = q.PointsECTSModuleHistorique(module, FAnn, TGH::TH_Eleve, FClasse, TGH::TH_Promo, automne);
        const int32_t auPrintemps =
            q.PointsECTSModuleHistorique(module, FAnn, TGH::TH_Eleve, FClasse, TGH::TH_Promo, printemps);
        EXPECT_EQ(enAutomne, 0) << annee;
        EXPECT_EQ(auPrintemps, 6) << annee;
        if (annee == 2013) {
            // Over the whole year the autumn is granted nothing even with a passing average.
            TypeModuleNotationHistorique m = b.XiModuleNotationHistorique->ArticleExistant(module);
            m.MoyenneSeuilECTS = NoteEssai(8);
            b.XiModuleNotationHistorique->ModifierArticle(module, m);
            EXPECT_EQ(q.PointsECTSModuleHistorique(module, FAnn, TGH::TH_Eleve, FClasse, TGH::TH_Promo, automne), 0);
        } else
            EXPECT_EQ(q.PointsECTSMaximumModuleHistorique(module, FClasse, TGH::TH_Promo), 6);
    }
}

TEST_F(HistoriqueNotation, AMissingHistoryClassGrantsPerModuleWithoutCatchUp) {
    TypeRessourceHistorique disparue;
    disparue.Genre = G::Classe;
    disparue.Nom = QStringLiteral("1A 2014");
    const uint32_t absente = b.XiRessourceHistorique->Ajouter(disparue);
    const uint32_t k = Calendrier(2014);
    const uint32_t p1 = Periode(k, 2014, 9, absente, TGH::TH_PromoHistorique);

    const uint32_t module = Module(2014, absente, TGH::TH_PromoHistorique, 5);
    const uint32_t s = Service(module, {p1});
    TypeServiceNotationHistorique service = b.XiServiceNotationHistorique->ArticleExistant(s);
    service.NombrePointsECTS = 2;
    b.XiServiceNotationHistorique->ModifierArticle(s, service);
    Moyenne(2014, s, p1, NoteEssai(12), absente, TGH::TH_PromoHistorique);
    // The record goes, as in a file that lost it; its references stay.
    static_cast<TCustomXi*>(b.XiRessourceHistorique)->Supprimer(absente);
    ASSERT_FALSE(b.XiRessourceHistorique->Existe(absente));
    EXPECT_EQ(q.PointsECTSServiceHistorique(s, FAnn, TGH::TH_Eleve, absente, TGH::TH_PromoHistorique, p1), 0);
    EXPECT_EQ(q.PointsECTSModuleHistorique(module, FAnn, TGH::TH_Eleve, absente, TGH::TH_PromoHistorique, p1), 5);
    EXPECT_EQ(q.PointsECTSEleveHistorique(FAnn, TGH::TH_Eleve, absente, TGH::TH_PromoHistorique, p1), 5);
    // Not a class of the history: no averages.
    EXPECT_EQ(q.MoyennesClasseHistorique(absente, TGH::TH_PromoHistorique, {p1}).MoyenneGenerale, NoteIndefinie);
}

} // namespace requetesnotationhistorique_test
} // namespace zv
