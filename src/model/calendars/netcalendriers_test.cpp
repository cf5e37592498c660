// The stored calendars, periods and holidays: rows built by hand in each layout, the periods made
// from a calendar of an older file, the default calendar and a file written and read back.

#include "model/calendars/testsupportcalendriers.h"

#include "foundation/errors/resultat.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netcalendriers_test {
namespace {

using test::TOctets;

// Weeks 1 to 20, 21 to 44 and 45 to 52 as stored: seven bytes of weeks (bit n for week n) and the
// byte FEmpty.
constexpr const char* cSemaines1A20 = "feff1f0000000000";
constexpr const char* cSemaines21A44 = "0000e0ffff1f0000";
constexpr const char* cVide = "0000000000000000";

TNetXi& Table(test::TBaseCalendriersEssai& ABase, const char* ATag) {
    TNetXi* table = ABase.Base().GetNetTableParNom(QString::fromLatin1(ATag));
    if (!table)
        throw Exception(QStringLiteral("no stored table ") + QString::fromLatin1(ATag));
    return *table;
}

TEST(NetCalendriers, UneNouvelleBaseAUnCalendrierParDefaut) {
    test::TBaseCalendriersEssai base;
    const TXiCalendrier& calendriers = *base.Xi().XiCalendrier;
    ASSERT_EQ(calendriers.NbArticles(), 1);
    const uint32_t defaut = calendriers.CalendrierParDefaut();
    ASSERT_NE(defaut, 0u);
    EXPECT_EQ(calendriers.LibelleDeCalendrier(defaut), QStringLiteral("Défaut"));
}

TEST(NetCalendriers, LignesDesDispositionsCourantes) {
    test::TBaseCalendriersEssai base;
    test::TBaseXiCalendriers& xi = base.Xi();
    TypeCalendrier c;
    c.Libelle = QStringLiteral("Licence");
    const uint32_t licence = xi.XiCalendrier->Ajouter(c); // identifier 2, after "Défaut"
    TypePeriode p;
    p.Libelle = QStringLiteral("Été");
    p.NumeroCalendrier = licence;
    p.Domaine.AjouterIntervalle(21, 44);
    p.Ordre = 3;
    p.Couleur = 16764057;
    const uint32_t ete = xi.XiPeriode->Ajouter(p);
    TypeJourFerie j;
    j.DateDebut = TDateTime(46327);
    j.DateFin = TDateTime(46328.5);
    const uint32_t ferie = xi.XiJourFerie->Ajouter(j);

    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(Table(base, "CALENDRIER"), licence, erreur).toHex(),
              TOctets().Ligne().Cardinal(2).Chaine(QStringLiteral("Licence")).Octet(0).Cardinal(0).Octets.toHex());
    EXPECT_EQ(test::EcrireLigne(Table(base, "PERIODE"), ete, erreur).toHex(),
              TOctets().Ligne()
                  .Cardinal(1)
                  .Hex("05000000c38974c3a9") // "Été": five bytes of UTF-8
                  .Cardinal(2)
                  .Hex(cSemaines21A44)
                  .Cardinal(3)
                  .Hex("99CCFF00")
                  .Octets.toHex());
    EXPECT_EQ(test::EcrireLigne(Table(base, "JOURFERIE"), ferie, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Double(46327).Double(46328.5).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // Read back from bytes: a default calendar whose owner has gone, one of its periods, a holiday.
    test::TBaseCalendriersEssai relue;
    test::LireLigne(Table(relue, "CALENDRIER"),
                    TOctets().Ligne().Cardinal(9).Chaine(QStringLiteral("Master")).Octet(1).Cardinal(55)
                        .Octets, erreur);
    test::LireLigne(Table(relue, "PERIODE"),
                    TOctets().Ligne().Cardinal(4).Chaine(QStringLiteral("S1")).Cardinal(9).Hex(cSemaines1A20)
                        .Cardinal(1).Cardinal(0x0000FF).Octets,
                    erreur);
    test::LireLigne(Table(relue, "JOURFERIE"), TOctets().Ligne().Cardinal(3).Double(46000).Double(46001)
                                                   .Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t master = relue.Xi().XiCalendrier->CalendrierDeLibelle(QStringLiteral("Master"));
    ASSERT_NE(master, 0u);
    EXPECT_TRUE(relue.Xi().XiCalendrier->ArticleExistant(master).EstParDefaut);
    EXPECT_EQ(relue.Xi().XiCalendrier->ArticleExistant(master).Proprietaire, 0u);
    const uint32_t s1 = relue.Xi().XiPeriode->PeriodeDeCalendrierEtOrdre(master, 1);
    ASSERT_NE(s1, 0u);
    const TypePeriode& lue = relue.Xi().XiPeriode->ArticleExistant(s1);
    EXPECT_EQ(lue.Libelle, QStringLiteral("S1"));
    EXPECT_EQ(lue.Domaine, (TypeDomaine{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(lue.Couleur, 0x0000FFu);
    EXPECT_TRUE(relue.Xi().XiJourFerie->EstJourFerie(TDateTime(46000.5)));
    EXPECT_FALSE(relue.Xi().XiJourFerie->EstJourFerie(TDateTime(46001.5)));

    // A period whose calendar is not in the file is reported.
    test::LireLigne(Table(relue, "PERIODE"),
                    TOctets().Ligne().Cardinal(5).Chaine(QStringLiteral("S2")).Cardinal(40).Hex(cVide).Cardinal(2)
                        .Cardinal(0).Octets,
                    erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 40")));
}

// A calendar of a file below 11.0.0: identifier, label, the five domains, the five labels, the
// default flag and the owner.
QByteArray CalendrierAvant11(uint32_t AIdent, const QString& ALibelle, const std::array<const char*, 5>& ADomaines,
                             const std::array<QString, 5>& ALibelles) {
    TOctets ligne;
    ligne.Ligne().Cardinal(AIdent).Chaine(ALibelle);
    for (const char* domaine : ADomaines)
        ligne.Hex(domaine);
    for (const QString& libelle : ALibelles)
        ligne.Chaine(libelle);
    ligne.Octet(0).Cardinal(0);
    return ligne.Octets;
}

struct PeriodeAttendue {
    QString FLibelle;
    uint32_t FOrdre;
    uint32_t FCouleur;
    TypeDomaine FDomaine;
};

void VerifierPeriodes(const test::TBaseXiCalendriers& AXi, const QString& ACalendrier,
                      const std::vector<PeriodeAttendue>& AAttendues) {
    const uint32_t calendrier = AXi.XiCalendrier->CalendrierDeLibelle(ACalendrier);
    ASSERT_NE(calendrier, 0u) << ACalendrier.toStdString();
    const TCardinalDynArray periodes = AXi.XiPeriode->PeriodesDeCalendrier(calendrier);
    ASSERT_EQ(periodes.size(), qsizetype(AAttendues.size()));
    for (size_t i = 0; i < AAttendues.size(); ++i) {
        const TypePeriode& p = AXi.XiPeriode->ArticleExistant(periodes[qsizetype(i)]);
        EXPECT_EQ(p.Libelle, AAttendues[i].FLibelle);
        EXPECT_EQ(p.Ordre, AAttendues[i].FOrdre);
        EXPECT_EQ(p.Couleur, AAttendues[i].FCouleur);
        EXPECT_EQ(p.Domaine, AAttendues[i].FDomaine);
    }
}

TEST(NetCalendriers, UnCalendrierAvant11DonneSesPeriodes) {
    test::TBaseCalendriersEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({10, 5, 0, 0}), true);
    TNetXi& calendriers = Table(base, "CALENDRIER");
    EXPECT_STREQ(calendriers.ClassType().FNom, "TNetCalendrierAvant11_0_0");
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("PERIODE")), nullptr);

    Ref<IErreur> erreur;
    test::LireLigne(calendriers,
                    CalendrierAvant11(7, QStringLiteral("Licence"), {cSemaines1A20, cSemaines21A44, cVide, cVide, cVide},
                                      {QStringLiteral("Semestre 1"), QString(), QStringLiteral("Inutile"), QString(),
                                       QString()}),
                    erreur);
    // The same label three times: the later ones are numbered.
    test::LireLigne(calendriers,
                    CalendrierAvant11(8, QStringLiteral("Master"), {cSemaines1A20, cVide, cSemaines21A44, cVide, "0000000000000200"},
                                      {QStringLiteral("Semestre 1"), QString(), QStringLiteral("Semestre 1"), QString(),
                                       QStringLiteral("Semestre 1")}),
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    TypeDomaine semaines1A20;
    semaines1A20.AjouterIntervalle(1, 20);
    TypeDomaine semaines21A44;
    semaines21A44.AjouterIntervalle(21, 44);
    VerifierPeriodes(base.Xi(), QStringLiteral("Licence"),
                     {{QStringLiteral("Semestre 1"), 1, 11924405, semaines1A20},
                      {QStringLiteral("Période 2"), 2, 16764057, semaines21A44}});
    VerifierPeriodes(base.Xi(), QStringLiteral("Master"),
                     {{QStringLiteral("Semestre 1"), 1, 11924405, semaines1A20},
                      {QStringLiteral("Semestre 1 (1)"), 2, 16777113, semaines21A44},
                      {QStringLiteral("Semestre 1 (2)"), 3, 16751052, TypeDomaine{49}}});
}

TEST(NetCalendriers, LaDispositionSuitLaVersionDuFichier) {
    test::TBaseCalendriersEssai base;
    TNetBase& b = base.Base();
    struct Cas {
        std::vector<uint8_t> FVersion;
        const char* FCalendrier;
        const char* FPeriode;
    };
    const Cas cas[] = {
        {{8, 0, 0, 0}, "TNetCalendrierAvant11_0_0", ""},
        {{10, 9, 9, 9}, "TNetCalendrierAvant11_0_0", ""},
        {{11, 0, 0, 0}, "TNetCalendrier", "TNetPeriode"},
        {{12, 0, 0, 0}, "TNetCalendrier", "TNetPeriode"},
    };
    for (const Cas& c : cas) {
        b.SetVersionFichier(TypeVersion::Create(c.FVersion), true);
        SCOPED_TRACE(TypeVersion::Create(c.FVersion).EnChaine().toStdString());
        EXPECT_STREQ(Table(base, "CALENDRIER").ClassType().FNom, c.FCalendrier);
        TNetXi* periode = b.GetNetTableParNom(QStringLiteral("PERIODE"));
        EXPECT_STREQ(periode ? periode->ClassType().FNom : "", c.FPeriode);
        EXPECT_NE(b.GetNetTableParNom(QStringLiteral("JOURFERIE")), nullptr);
    }
}

TEST(NetCalendriers, UnFichierEcritSeRelit) {
    test::TBaseCalendriersEssai source;
    test::TBaseXiCalendriers& xi = source.Xi();
    TypeCalendrier c;
    c.Libelle = QStringLiteral("Licence");
    const uint32_t licence = xi.XiCalendrier->Ajouter(c);
    TypePeriode p;
    p.Libelle = QStringLiteral("S2");
    p.NumeroCalendrier = licence;
    p.Domaine = TypeDomaine{30, 31};
    p.Ordre = 2;
    p.Couleur = 42;
    xi.XiPeriode->Ajouter(p);
    TypeJourFerie j;
    j.DateDebut = EncodeDate(2026, 11, 11);
    j.DateFin = j.DateDebut;
    xi.XiJourFerie->Ajouter(j);

    const QString nom = source.Chemin(QStringLiteral("calendriers.zvn"));
    source.Base().Creer(nom);
    source.Base().FermerBase();
    test::TBaseCalendriersEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    EXPECT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get()).toStdString();
    const test::TBaseXiCalendriers& lu = relue.Xi();
    EXPECT_EQ(lu.XiCalendrier->NbArticles(), 2);
    EXPECT_EQ(lu.XiCalendrier->LibelleDeCalendrier(lu.XiCalendrier->CalendrierParDefaut()), QStringLiteral("Défaut"));
    const uint32_t relu = lu.XiCalendrier->CalendrierDeLibelle(QStringLiteral("Licence"));
    VerifierPeriodes(lu, QStringLiteral("Licence"), {{QStringLiteral("S2"), 2, 42, TypeDomaine{30, 31}}});
    EXPECT_EQ(lu.XiPeriode->LibelleDePeriode(lu.XiPeriode->PeriodesDeCalendrier(relu).value(0), true),
              QStringLiteral("Licence > S2"));
    EXPECT_TRUE(lu.XiJourFerie->EstJourFerie(EncodeDate(2026, 11, 11)));
}

} // namespace
} // namespace netcalendriers_test
} // namespace zv
