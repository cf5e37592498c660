// The texts of grades and coefficients and the explanation page of an average (the process
// formats numbers the French way: a decimal comma).

#include "queries/display/requetesvisumessage.h"
#include "queries/grading/descriptioncalculmoyenne.h"
#include "queries/grading/testsupportnotationrequetes.h"

#include "foundation/errors/exception.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace descriptioncalculmoyenne_test {

using namespace Qt::StringLiterals;
using test::NoteEssai;

struct TextesNotes : ::testing::Test {
    test::TBaseNotationEssai FBase;
    TRequetesVisuCPCalculMoyenne& v = *FBase.Xi().RequetesVisuCPCalculMoyenne;
    TRequetesCalculMoyenne& c = *FBase.Xi().RequetesCalculMoyenne;

    TypeTableauDeNotes Table(std::initializer_list<std::pair<TypeNote, TypeNote>> ANotes, TypeNote ABareme = NoteEssai(20),
                             bool ARamener = false) {
        TypeTableauDeNotes t;
        InitialiserTableauDeNotes(t);
        for (const auto& [note, coefficient] : ANotes)
            c.AjouterNote(note, coefficient, false, false, false, ABareme, ARamener, t);
        return t;
    }
};

TEST_F(TextesNotes, GradeAndCoefficientTexts) {
    struct Cas {
        TypeNote Note;
        bool DeuxChiffres, Court;
        const char* Attendu;
    };
    const Cas cas[] = {
        {NoteInapte, false, true, "DI"},  {NoteInapte, false, false, "Inap"}, {NoteNonRendu, false, true, "NN"},
        {NoteAbsent, false, false, "Abs"}, {NoteVide, false, false, ""},      {NoteEssai(100), false, false, "100,0"},
        {NoteEssai(8, 50), false, false, "8,50"}, {NoteEssai(8, 50), true, false, "08,50"},
        {NoteNegative(NoteEssai(1, 5)), false, false, "-1,05"},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(v.TexteNote(k.Note, k.DeuxChiffres, k.Court), QString::fromUtf8(k.Attendu)) << k.Attendu;
    EXPECT_EQ(v.TexteCoefficient(256), u"1");
    EXPECT_EQ(v.TexteCoefficient(320), u"1,64");
    EXPECT_EQ(v.TexteCoefficient(306), u"1,5");
    EXPECT_EQ(v.TexteCoefficient(NoteIndefinie), u"");
}

TEST_F(TextesNotes, GradesReadBack) {
    EXPECT_EQ(v.NoteDepuisTexte(u"abs"_s), NoteAbsent);
    EXPECT_EQ(v.NoteDepuisTexte(u"n.rdu"_s), NoteNonRendu);
    EXPECT_EQ(v.NoteDepuisTexte(u""_s), NoteIndefinie);
    EXPECT_EQ(v.NoteDepuisTexte(u"12,5"_s), NoteEssai(12, 50));
    EXPECT_EQ(v.NoteDepuisTexte(u"-1,5"_s), NoteNegative(NoteEssai(1, 50)));
    EXPECT_EQ(v.NoteDepuisTexte(u"N.Rdu*"_s), 0);
    EXPECT_EQ(v.CodeDeNoteZero(u"N.Rdu*"_s), NoteNonRendu);
    EXPECT_EQ(v.CodeDeNoteZero(u"abs*"_s), NoteAbsent);
    EXPECT_EQ(v.CodeDeNoteZero(u"12"_s), NoteIndefinie);
    EXPECT_THROW(v.NoteDepuisTexte(u"AB"_s), EConvertError);
}

TEST(DescriptionCalculMoyenne, Operations) {
    struct Cas {
        const char* Operande;
        const char* Facteur;
        const char* Attendu;
    };
    const Cas cas[] = {{"12+3", "2", "(12+3)×2"}, {"", "2", "1×2"}, {"(1+2)×3", "4-1", "(1+2)×3×(4-1)"}};
    for (const Cas& k : cas) {
        QString operande = QString::fromUtf8(k.Operande);
        TDescriptionCalculMoyenne::ConcatMult(operande, QString::fromUtf8(k.Facteur), u"×"_s);
        EXPECT_EQ(operande, QString::fromUtf8(k.Attendu));
    }
    QString somme;
    TDescriptionCalculMoyenne::ConcatAdd(somme, u"1"_s, u" + "_s);
    TDescriptionCalculMoyenne::ConcatAdd(somme, u"2"_s, u" + "_s);
    EXPECT_EQ(somme, u"1 + 2");
}

TEST_F(TextesNotes, ExplanationOfAnAverage) {
    TDescriptionCalculMoyenne d;
    d.PourMoyenneNette = true;
    v.DecrireCalculMoyenne(d, Table({{NoteEssai(10), NoteEssai(1)}, {NoteEssai(14), NoteEssai(2)}}), 256, 256, 0,
                           TypeArrondiNote::PasDArrondi);
    EXPECT_EQ(d.ChaineNumerateur, u"10,00 + 14,00×2");
    EXPECT_EQ(d.ChaineDenominateur, u"1 + 2");
    EXPECT_EQ(d.ChaineResultat, u"12,67");
    EXPECT_EQ(d.ChaineNoteArrondie, u"");

    // One grade brought back to the default scale.
    v.DecrireCalculMoyenne(d, Table({{NoteEssai(8), NoteEssai(1)}}, NoteEssai(10), true), 256, 256, 0,
                           TypeArrondiNote::PointSuperieur);
    EXPECT_EQ(d.ChaineNumerateur, u"8,00<span class=\"sur20\">×20/10</span>");
    EXPECT_EQ(d.ChaineDenominateur, u"1");
    EXPECT_EQ(d.ChaineResultat, u"16,00");

    // A bonus counts its points above half the scale and nothing in the denominator; then the student's bonus.
    TypeTableauDeNotes t = Table({{NoteEssai(10), NoteEssai(1)}, {NoteEssai(14), NoteEssai(1)}});
    c.AjouterNote(NoteEssai(12), NoteEssai(1), false, true, false, NoteEssai(20), false, t);
    v.DecrireCalculMoyenne(d, t, 256, 256, NoteEssai(0, 50), TypeArrondiNote::PointSuperieur);
    EXPECT_EQ(d.ChaineNumerateur, u"10,00 + 14,00 + (<span class=\"bonus\">12,00-10,00</span>)");
    EXPECT_EQ(d.ChaineDenominateur, u"1 + 1");
    EXPECT_EQ(d.ChaineResultat, u"13,00");
    EXPECT_EQ(d.ChaineBonus, u"+ 0,50");
    EXPECT_EQ(d.ChaineNotePonderee, u"13,50");
    EXPECT_EQ(d.ChaineNoteArrondie, u"14,00");
    EXPECT_EQ(c.CalculerMoyenne(t, true, 256, 256, TypeArrondiNote::PasDArrondi), NoteEssai(13));

    // An optional grade not above the others' average is shown at 0.
    TypeTableauDeNotes f = Table({{NoteEssai(10), NoteEssai(1)}, {NoteEssai(14), NoteEssai(1)}});
    c.AjouterNote(NoteEssai(12), NoteEssai(1), true, false, false, NoteEssai(20), false, f);
    v.DecrireCalculMoyenne(d, f, 256, 256, 0, TypeArrondiNote::PasDArrondi);
    EXPECT_EQ(d.ChaineNumerateur, u"10,00 + 14,00 + <span class=\"facult\">12,00×0</span>");
    EXPECT_EQ(d.ChaineResultat, u"12,00");
}

// The checker of the system reads the page: libxml2's HTML parser reports every fault on stderr.
QString ErreursHTML(const QString& APage) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"page.html"_s);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return u"unwritable"_s;
    fichier.write(APage.toUtf8());
    fichier.close();
    QProcess xmllint;
    xmllint.start(u"xmllint"_s, {u"--html"_s, u"--noout"_s, chemin});
    if (!xmllint.waitForFinished(30000))
        return u"xmllint did not run"_s;
    const QString erreurs = QString::fromUtf8(xmllint.readAllStandardError());
    return xmllint.exitCode() == 0 ? erreurs : erreurs + u" (exit code)"_s;
}

TEST_F(TextesNotes, ThePageShowsEveryTextAsTypedAndIsWellFormed) {
    ASSERT_NE(ErreursHTML(u"<html><body><p><b>x</p></body></html>"_s), u""_s) << "the checker must see faults";
    TDescriptionCalculMoyenne d;
    d.PourMoyenneNette = true;
    TypeTableauDeNotes t = Table({{NoteEssai(10), NoteEssai(1)}, {NoteEssai(14), NoteEssai(2)}}, NoteEssai(40), true);
    c.AjouterNote(NoteEssai(12), NoteEssai(1), false, true, false, NoteEssai(20), false, t);
    v.DecrireCalculMoyenne(d, t, NoteEssai(2), 256, NoteNegative(NoteEssai(1)), TypeArrondiNote::PointSuperieur);
    d.ChaineTitre = u"Maths 100% <b>"_s;
    d.ResultatAffiche = u"%s & <i>"_s;
    for (bool debug : {false, true}) {
        const QString page = d.DescriptionEnHTML(u"12ab34"_s, u"red;\" onload=\"x"_s, debug);
        EXPECT_EQ(ErreursHTML(page), u""_s) << page.toStdString();
        EXPECT_TRUE(page.contains(u"Maths 100% &lt;b&gt;"_s));
        EXPECT_TRUE(page.contains(u"bgcolor=\"#12ab34\""_s));
        EXPECT_TRUE(page.contains(u"color:#800000; "_s));
        EXPECT_FALSE(page.contains(u"onload"_s));
        EXPECT_TRUE(page.contains(u"La note est ramenée sur 20"_s));
        EXPECT_TRUE(page.contains(u"Pondération de la note la plus haute"_s));
        EXPECT_EQ(page.contains(u"%s &amp; &lt;i&gt;"_s), !debug);
    }
}

} // namespace descriptioncalculmoyenne_test
} // namespace zv
