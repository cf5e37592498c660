// The grading history: look-ups by kind and number, their defaults, and the averages of a student.

#include "model/grading/testsupportnotation.h"

#include <gtest/gtest.h>

namespace zv {
namespace historiquenotation_test {
namespace {

using G = TypeGenreTableHistorique;

struct Historique : ::testing::Test {
    test::TBaseNotationEssai FBase;
    test::TBaseXiNotation& X = FBase.Xi();

    uint32_t PromoHistorique(TypeGenreRessource AGenre, const char* ANom) {
        TypeRessourceHistorique r;
        r.Genre = AGenre;
        r.Nom = QString::fromLatin1(ANom);
        return X.XiRessourceHistorique->Ajouter(r);
    }
    uint32_t EleveHistorique(const char* ANom, const char* ANumeroNational, const char* ANomJF = "") {
        TypeEleveHistorique e;
        e.Nom = QString::fromLatin1(ANom);
        e.NomJF = QString::fromLatin1(ANomJF);
        e.NumeroNational = QString::fromLatin1(ANumeroNational);
        return X.XiEleveHistorique->Ajouter(e);
    }
    uint32_t Periode(int32_t AAnnee, const char* ALibelle) {
        TypePeriodeNotationHistorique p;
        p.Annee = AAnnee;
        p.Libelle = QString::fromLatin1(ALibelle);
        return X.XiPeriodeNotationHistorique->Ajouter(p);
    }
};

TEST_F(Historique, DefautsDesRecherches) {
    const TXiRessourceHistorique& r = *X.XiRessourceHistorique;
    EXPECT_EQ(r.GenreDeRessourceHistorique(999), TypeGenreRessource::Classe);
    EXPECT_TRUE(r.ECTSAvecRattrapageDeRessource(999));
    EXPECT_EQ(r.ECTSNoteSeuilRattrapageDeRessource(999), NoteIndefinie);
    EXPECT_EQ(X.XiServiceNotationHistorique->CoefficientDeService(999), 256);
    EXPECT_EQ(X.XiServiceNotationHistorique->MoyenneSeuilECTSDeService(999), NoteIndefinie);
    EXPECT_EQ(X.XiModuleNotationHistorique->CoefficientDeModule(999), 256);
    EXPECT_EQ(X.XiModuleNotationHistorique->MoyenneSeuilECTSDeModule(999), 0);
    EXPECT_EQ(X.XiRelationHistoriquePeriodeNotationModuleNotation->ArrondiGeneralDe(1, 1), TypeArrondiNote::PasDArrondi);
    EXPECT_EQ(X.XiRelationHistoriqueRessourcePeriodeNotation->ArrondiDe(1, G::TH_Promo, 1), TypeArrondiNote::PasDArrondi);
    EXPECT_EQ(X.XiRelationHistoriqueRessourcePeriodeNotation->CoefficientDe(1, G::TH_Promo, 1), 256);
}

TEST_F(Historique, ElevesHistoriquesUniques) {
    EleveHistorique("Martin", "A1");
    EXPECT_THROW(EleveHistorique("Martin", "A1", "Dupont"), Exception);
    EXPECT_NE(EleveHistorique("Martin", "A2"), 0u);
}

TEST_F(Historique, ModulesEtOrdreDesServices) {
    const uint32_t promo = PromoHistorique(TypeGenreRessource::Classe, "L1");
    TypeModuleNotationHistorique m;
    m.Annee = 2020;
    m.Libelle = QStringLiteral("UE1");
    m.GenreRessourceHistorique = G::TH_PromoHistorique;
    m.NumeroRessource = promo;
    const uint32_t module = X.XiModuleNotationHistorique->Ajouter(m);
    m.GenreRessourceHistorique = G::TH_EleveHistorique;
    EXPECT_THROW(X.XiModuleNotationHistorique->Ajouter(m), Exception);
    EXPECT_EQ(X.XiModuleNotationHistorique->ModulesDeRessourcePourAnnee(2020, promo, G::TH_PromoHistorique),
              TCardinalDynArray{module});

    TypeServiceNotationHistorique s;
    s.LibelleMatiere = QStringLiteral("Maths");
    const uint32_t maths = X.XiServiceNotationHistorique->Ajouter(s);
    const uint32_t physique = X.XiServiceNotationHistorique->Ajouter(s);
    TypeRelationHistoriqueServiceNotationModuleNotation r;
    r.NumeroModuleNotationHistorique = module;
    r.NumeroServiceNotationHistorique = maths;
    r.Ordre = 3;
    X.XiRelationHistoriqueServiceNotationModuleNotation->Ajouter(r);
    EXPECT_EQ(X.XiRelationHistoriqueServiceNotationModuleNotation->OrdreDe(module, maths), 3u);
    EXPECT_EQ(X.XiRelationHistoriqueServiceNotationModuleNotation->OrdreDe(module, physique), 0xFFFFFFFFu);
}

TEST_F(Historique, PeriodesEtMoyennesDUnEleve) {
    const uint32_t classe = PromoHistorique(TypeGenreRessource::Classe, "L1");
    const uint32_t salle = PromoHistorique(TypeGenreRessource::Salle, "B12");
    const uint32_t p2020 = Periode(2020, "S1");
    const uint32_t p2021 = Periode(2021, "S1");
    auto relier = [&](uint32_t APromo, uint32_t APeriode) {
        TypeRelationHistoriqueRessourcePeriodeNotation r;
        r.GenreRessourceHistorique = G::TH_PromoHistorique;
        r.NumeroRessource = APromo;
        r.NumeroPeriodeNotationHistorique = APeriode;
        r.Coefficient = 256;
        X.XiRelationHistoriqueRessourcePeriodeNotation->Ajouter(r);
    };
    relier(classe, p2020);
    relier(classe, p2021);
    relier(salle, p2020);
    auto& rp = *X.XiRelationHistoriqueRessourcePeriodeNotation;
    EXPECT_EQ(rp.PeriodesDeRessource(classe, G::TH_PromoHistorique).Items(), (QList<uint32_t>{p2020, p2021}));
    EXPECT_EQ(rp.PeriodesDeRessource(salle, G::TH_PromoHistorique).Count(), 0);
    EXPECT_EQ(rp.PeriodesDeRessourcePourAnnee(2021, classe, G::TH_PromoHistorique).Items(), QList<uint32_t>{p2021});

    const uint32_t eleve = EleveHistorique("Martin", "A1");
    TypeRelationHistoriqueRessourceEleve re;
    re.Annee = 2020;
    re.GenreRessourceHistorique = G::TH_PromoHistorique;
    re.NumeroRessource = classe;
    re.GenreEleveHistorique = G::TH_EleveHistorique;
    re.NumeroEleve = eleve;
    const uint32_t relation = X.XiRelationHistoriqueRessourceEleve->Ajouter(re);
    EXPECT_EQ(X.XiRelationHistoriqueRessourceEleve->AnneesDeEleve(eleve, G::TH_EleveHistorique).Items(),
              QList<int32_t>{2020});
    TypeServiceNotationHistorique s;
    s.LibelleMatiere = QStringLiteral("Maths");
    const uint32_t service = X.XiServiceNotationHistorique->Ajouter(s);
    TypeMoyenneHistorique m;
    m.Annee = 2020;
    m.Moyenne = 12 * 256;
    m.NumeroServiceNotationHistorique = service;
    m.NumeroPeriodeNotationHistorique = p2020;
    m.NumeroRelationHistoriqueRessourceEleve = relation;
    X.XiMoyenneHistorique->Ajouter(m);
    EXPECT_THROW(X.XiMoyenneHistorique->Ajouter(m), Exception);
    const TXiMoyenneHistorique& moyennes = *X.XiMoyenneHistorique;
    EXPECT_EQ(moyennes.ValeurMoyenneDeEleve(2020, service, p2020, eleve, G::TH_EleveHistorique, classe,
                                            G::TH_PromoHistorique),
              12 * 256);
    EXPECT_EQ(moyennes.ValeurMoyenneDeEleve(2021, service, p2020, eleve, G::TH_EleveHistorique, classe,
                                            G::TH_PromoHistorique),
              NoteIndefinie);
}

} // namespace
} // namespace historiquenotation_test
} // namespace zv
