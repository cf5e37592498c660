// The stored teacher statuses: the row of each layout, the hundredths and empty domains of files
// before 11.0.0, and the statuses every base has.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace zv {
namespace netstatutsprofesseur_test {
namespace {

using test::TOctets;

TOctets& Entiers(TOctets& ALigne, std::initializer_list<int32_t> AValeurs) {
    for (int32_t valeur : AValeurs)
        ALigne.Cardinal(uint32_t(valeur));
    return ALigne;
}

// A short string of 30 characters: its length, then 30 UTF-16 units.
TOctets& ChaineCourte30(TOctets& ALigne, const QString& ATexte, uint16_t ALongueur) {
    ALigne.Brut(&ALongueur, 2);
    QByteArray unites(60, 0);
    std::memcpy(unites.data(), ATexte.utf16(), size_t(ATexte.size()) * 2);
    ALigne.Octets += unites;
    return ALigne;
}

TOctets LigneAvant11(uint32_t AIdent, const QString& ANom, uint16_t ALongueur, const char* ADomaine) {
    TOctets ligne;
    ligne.Ligne().Cardinal(AIdent);
    ChaineCourte30(ligne, ANom, ALongueur);
    Entiers(ligne, {150, -133, 2, 3}).Octet(0);
    Entiers(ligne, {3500, 100, 200}).Hex(ADomaine);
    return ligne;
}

TEST(NetStatutsProfesseur, LigneDeChaqueDisposition) {
    test::TBaseLiensEssai base;
    TXiStatutProfesseur& statuts = *base.Xi().XiStatutProfesseur;
    TypeStatutProfesseur s;
    statuts.InitialiserArticle(s);
    s.Nom = QStringLiteral("Vacataire");
    s.Quotite = 1000;
    s.T1 = 600;
    s.T2Forfait = 7;
    s.T3 = 100;
    s.Defaut = true;
    s.MaxT1ParSemaine = 60;
    s.MaxT1ParCycle = -1;
    const uint32_t numero = statuts.Ajouter(s);
    Ref<IErreur> erreur;
    TOctets attendue;
    attendue.Ligne().Cardinal(7).Chaine(QStringLiteral("Vacataire"));
    Entiers(attendue, {1000, 600, 7, 100}).Octet(1);
    // 2100 minutes a week by default, weeks 1 to 41.
    Entiers(attendue, {2100, 60, -1}).Hex("feffffffff030000");
    EXPECT_EQ(test::EcrireLigne(base.Table("STATUTPROFESSEUR"), numero, erreur).toHex(), attendue.Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // Before 11.0.0: a short string and hundredths of an hour; an empty domain is weeks 1 to 41.
    base.Version({10, 0, 0, 0});
    TNetXi& ancienne = base.Table("STATUTPROFESSEUR");
    EXPECT_STREQ(ancienne.ClassType().FNom, "TNetStatutProfesseurAvant11_0_0");
    test::LireLigne(ancienne, LigneAvant11(20, QStringLiteral("Ancien"), 6, "0000000000000000").Octets, erreur);
    test::LireLigne(ancienne, LigneAvant11(21, QStringLiteral("Semaine 3"), 9, "0800000000000000").Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypeStatutProfesseur& lu = statuts.ArticleExistant(statuts.StatutDeNom(QStringLiteral("Ancien")));
    EXPECT_EQ(lu.Ident, 20u);
    EXPECT_EQ((std::array{lu.Quotite, lu.T1, lu.T2Forfait, lu.T3, lu.QuotiteHebdomadaire, lu.MaxT1ParSemaine,
                          lu.MaxT1ParCycle}),
              (std::array{90, -80, 1, 2, 2100, 60, 120}));
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 41);
    EXPECT_EQ(lu.DomaineApplication, semaines);
    EXPECT_EQ(statuts.ArticleExistant(statuts.StatutDeNom(QStringLiteral("Semaine 3"))).DomaineApplication,
              TypeDomaine{3});

    // A stored length above 30 stops the row.
    EXPECT_ANY_THROW(
        test::LireLigne(ancienne, LigneAvant11(22, QStringLiteral("X"), 31, "0800000000000000").Octets, erreur));
}

TEST(NetStatutsProfesseur, LesStatutsInitiauxEtLeStatutParDefaut) {
    test::TBaseLiensEssai base;
    TXiStatutProfesseur& statuts = *base.Xi().XiStatutProfesseur;
    const QStringList noms{
        QStringLiteral("PEG"),         QStringLiteral("PETT"),          QStringLiteral("PEPTP électricité"),
        QStringLiteral("PEPTP autre"), QStringLiteral("Formateur EPS"), QStringLiteral("Educateur sportif")};
    for (const QString& nom : noms) {
        const uint32_t numero = statuts.StatutDeNom(nom);
        ASSERT_NE(numero, 0u) << nom.toStdString();
        EXPECT_FALSE(statuts.EstModifiable(numero));
        EXPECT_EQ(statuts.ArticleExistant(numero).Quotite, 86100);
    }
    EXPECT_EQ(statuts.ArticleExistant(statuts.StatutDeNom(QStringLiteral("PEPTP autre"))).T1, 55440);
    const uint32_t peg = statuts.StatutDeNom(QStringLiteral("PEG"));
    const uint32_t pett = statuts.StatutDeNom(QStringLiteral("PETT"));
    EXPECT_EQ(statuts.StatutParDefaut(), peg);

    // A base whose default is "PETT" keeps it; a missing status comes back.
    for (const auto& [numero, defaut] : {std::pair{peg, false}, std::pair{pett, true}}) {
        TypeStatutProfesseur s = statuts.ArticleExistant(numero);
        s.Defaut = defaut;
        statuts.ModifierArticle(numero, s);
    }
    statuts.Supprimer(statuts.StatutDeNom(QStringLiteral("Formateur EPS")));
    const Ref<IGestionnaireArticlesInitiaux> gestionnaire = DeclarationNetStatutProfesseur().FGestionnaire(&base.Xi());
    gestionnaire->CreerArticlesObligatoires(false);
    EXPECT_EQ(statuts.StatutParDefaut(), pett);
    EXPECT_FALSE(statuts.ArticleExistant(peg).Defaut);
    EXPECT_NE(statuts.StatutDeNom(QStringLiteral("Formateur EPS")), 0u);

    // Without default records, nothing is created, and "PEG" becomes the default when none is.
    statuts.Supprimer(statuts.StatutDeNom(QStringLiteral("Formateur EPS")));
    TypeStatutProfesseur s = statuts.ArticleExistant(pett);
    s.Defaut = false;
    statuts.ModifierArticle(pett, s);
    gestionnaire->CreerArticlesObligatoires(true);
    EXPECT_EQ(statuts.StatutDeNom(QStringLiteral("Formateur EPS")), 0u);
    EXPECT_EQ(statuts.StatutParDefaut(), peg);
}

} // namespace
} // namespace netstatutsprofesseur_test
} // namespace zv
