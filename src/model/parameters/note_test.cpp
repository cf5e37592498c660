#include "model/parameters/note.h"

#include <gtest/gtest.h>

namespace zv {
namespace note_test {

TypeNote N(uint32_t AEntier, uint32_t ACentiemes) { return ComposerNote(AEntier, ACentiemes); }

TypeNote Arrondie(TypeNote AValeur, TypeArrondiNote AMode) {
    ArrondirNote(AValeur, AMode);
    return AValeur;
}

struct CasNote {
    const char* Nom;
    uint32_t Obtenu;
    uint32_t Attendu;
};

TEST(Note, ArithmeticConversionsAndRounding) {
    using A = TypeArrondiNote;
    const CasNote cas[] = {
        {"20.00 layout", N(20, 0), 5120},
        {"sum carries", AjouterNotes(N(0, 60), N(0, 40)), N(1, 0)},
        {"sum 12.75 + 8.50", AjouterNotes(N(12, 75), N(8, 50)), N(21, 25)},
        {"gap", EcartNotes(N(12, 50), N(10, 20)), N(2, 30)},
        {"gap either order", EcartNotes(N(10, 20), N(12, 50)), N(2, 30)},
        {"product truncated", MultiplierSomme(N(13, 33), N(1, 50)), N(19, 99)},
        {"divide by 0", DiviserSommeParEntier(N(12, 0), 0), 0xFFFE},
        {"divide by 1", DiviserSommeParEntier(N(12, 34), 1), N(12, 34)},
        {"divide by 3", DiviserSommeParEntier(N(25, 0), 3), N(8, 33)},
        {"divide keeps 100 hundredths", DiviserSommeParEntier(N(1, 99), 2), 100},
        {"ratio", DiviserSommes(N(15, 0), N(20, 0)), N(0, 75)},
        {"ratio by 0", DiviserSommes(N(15, 0), 0), 0xFFFE},
        {"sum over 255", AjouterSommes(ComposerSomme(300, 50), ComposerSomme(0, 50)), ComposerSomme(301, 0)},
        {"negative real", ReelVersNote(-2.5), 0x8232},
        {"hundredths truncated", ReelVersNote(12.345), N(12, 34)},
        {"text not a number", ChaineVersNote(QStringLiteral("abc")), 0xFFFE},
        {"empty text", ChaineVersNote(QString()), 0xFFFE},
        {"text with comma", ChaineVersNote(QStringLiteral("12,5")), N(12, 50)},
        {"text with a point", ChaineVersNote(QStringLiteral("12.5")), 0xFFFE},
        {"12.01 tenth up", Arrondie(N(12, 1), A::DixiemePointSuperieur), N(12, 10)},
        {"12.01 half up", Arrondie(N(12, 1), A::DemiPointSuperieur), N(12, 50)},
        {"12.01 point up", Arrondie(N(12, 1), A::PointSuperieur), N(13, 0)},
        {"12.01 nearest half", Arrondie(N(12, 1), A::DemiPointLePlusProche), N(12, 0)},
        {"12.01 nearest point", Arrondie(N(12, 1), A::PointLePlusProche), N(12, 0)},
        {"12.01 nearest tenth", Arrondie(N(12, 1), A::DixiemePointLePlusProche), N(12, 0)},
        {"12.25 nearest half", Arrondie(N(12, 25), A::DemiPointLePlusProche), N(12, 50)},
        {"12.25 nearest tenth", Arrondie(N(12, 25), A::DixiemePointLePlusProche), N(12, 30)},
        {"12.50 nearest point", Arrondie(N(12, 50), A::PointLePlusProche), N(13, 0)},
        {"12.50 half up unchanged", Arrondie(N(12, 50), A::DemiPointSuperieur), N(12, 50)},
        {"no rounding", Arrondie(N(12, 1), A::PasDArrondi), N(12, 1)},
        {"0xFFF9 not a grade", EstNote(NoteNonRendu), false},
        {"0xFFF9 filled in", EstRenseignee(NoteNonRendu), true},
        {"0xFFF8 a grade", EstNote(0xFFF8), true},
        {"0xFFFE not filled in", EstRenseignee(NoteIndefinie), false},
        {"20.00 sorts before 0.00", CleDeTriNote(N(20, 0)) < CleDeTriNote(0), true},
        {"0.00 sorts before not handed in", CleDeTriNote(0) < CleDeTriNote(NoteNonRendu), true},
        {"absent sorts before exempt", CleDeTriNote(NoteAbsent) < CleDeTriNote(NoteDispense), true},
    };
    for (const CasNote& c : cas)
        EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;

    EXPECT_EQ(NoteVersChaine(NoteVide, true), QString());
    EXPECT_EQ(NoteVersChaine(N(5, 5), true), QStringLiteral("05,05"));
    EXPECT_EQ(NoteVersChaine(N(5, 5), false), QStringLiteral("5,05"));
    EXPECT_EQ(CoefficientVersChaine(N(2, 0), false), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(NoteVersReel(NoteAbsent), 0.0);
    QString libelle = QStringLiteral("inchangé");
    LibelleArrondi(static_cast<TypeArrondiNote>(9), libelle);
    EXPECT_EQ(libelle, QStringLiteral("inchangé"));
}

void Ajouter(TypeTableauDeNotes& ATableau, TypeNote ANote, TypeNote ACoefficient, bool ABonus = false) {
    if (ATableau.NombreTotalNotes == ATableau.NombreMaxNotes)
        ATableau.SetNombreMaxNotes(ATableau.NombreMaxNotes + 5);
    const int i = ++ATableau.NombreTotalNotes;
    ATableau.Notes(i) = ANote;
    ATableau.Coefficients(i) = EstNote(ANote) ? ACoefficient : 0;
    ATableau.Baremes(i) = N(20, 0);
    ATableau.FacultatifsBonus(i) = ABonus;
    if (ABonus)
        ++ATableau.NombreNotesFacultativesBonus;
    else
        ++ATableau.NombreNotes;
}

TEST(Note, GradeArrayRanksSearchesAndBonuses) {
    TypeTableauDeNotes tableau;
    InitialiserTableauDeNotes(tableau);
    EXPECT_EQ(tableau.NombreMaxNotes, 5);
    EXPECT_FALSE(tableau.EstVide());
    for (TypeNote note : {N(15, 0), N(18, 0), N(18, 0), N(9, 0), NoteAbsent, N(3, 0)})
        Ajouter(tableau, note, N(1, 0));
    Ajouter(tableau, N(20, 0), N(1, 0), true);

    EXPECT_EQ(RangDeNote(N(20, 0), N(20, 0), tableau), 1);
    EXPECT_EQ(RangDeNote(N(18, 0), N(20, 0), tableau), 2);
    EXPECT_EQ(RangDeNote(N(15, 0), N(20, 0), tableau), 4);
    EXPECT_EQ(RangDeNote(NoteAbsent, N(20, 0), tableau), 0);
    // The bonus entry is left out of the sums and searches; ties keep the first entry.
    EXPECT_EQ(SommeCoefficients(tableau), N(5, 0));
    EXPECT_EQ(IndiceNoteLaPlusHaute(tableau), 2);
    EXPECT_EQ(IndiceNoteLaPlusBasse(tableau), 6);
    PondererNotesExtremes(tableau, N(2, 0), N(0, 50));
    EXPECT_EQ(tableau.Coefficients(2), N(2, 0));
    EXPECT_EQ(tableau.Coefficients(6), N(0, 50));

    TypeTableauDeNotes copie;
    CopierTableauDeNotes(tableau, copie);
    copie.Notes(1) = N(1, 0);
    EXPECT_EQ(tableau.Notes(1), N(15, 0));
    EXPECT_EQ(copie.NombreTotalNotes, 7);
    copie.ViderTables();
    EXPECT_TRUE(copie.EstVide());

    // Bonus-only entries count as ordinary grades.
    TypeTableauDeNotes bonus;
    InitialiserTableauDeNotes(bonus);
    Ajouter(bonus, N(12, 0), N(1, 0), true);
    EXPECT_FALSE(bonus.EstBonus(1));
    EXPECT_EQ(SommeCoefficients(bonus), N(1, 0));
}

TEST(Note, RanksCompareRatiosWhenAScaleDiffers) {
    TypeTableauDeNotes tableau;
    InitialiserTableauDeNotes(tableau);
    Ajouter(tableau, N(8, 0), N(1, 0));
    tableau.Baremes(1) = N(10, 0);
    Ajouter(tableau, N(14, 0), N(1, 0));
    tableau.NombreNotesSurBaremeAutreQue20 = 1;
    // 8/10 beats 14/20.
    EXPECT_EQ(RangDeNote(N(14, 0), N(20, 0), tableau), 2);
    EXPECT_EQ(IndiceNoteLaPlusHaute(tableau), 1);
}

TEST(Note, DecimalValuesReservedCodesAndNumericComparison) {
    const CasNote cas[] = {
        {"12.49", NoteDeDecimal(12.49), 12 * 256 + 49},
        {"20.01", NoteDeDecimal(20.01), 20 * 256 + 1},
        {"12.5", NoteDeDecimal(12.5), 12 * 256 + 50},
        {"0", NoteDeDecimal(0), 0},
        {"255.99", NoteDeDecimal(255.99), 255 * 256 + 99},
        {"-1", NoteDeDecimal(-1), 0xFFFF},
        {"-2", NoteDeDecimal(-2), 0xFFFE},
        {"-7", NoteDeDecimal(-7), 0xFFF9},
        {"-8 is no code", NoteDeDecimal(-8), 0xFFFE},
        {"-1.5 is no code", NoteDeDecimal(-1.5), 0xFFFE},
        {"256 overflows", NoteDeDecimal(256), 0xFFFE},
        {"code -3", NoteReservee(-3), 0xFFFD},
    };
    for (const CasNote& c : cas)
        EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
    EXPECT_TRUE(EstNoteReservee(0xFFF9));
    EXPECT_FALSE(EstNoteReservee(0xFFE3));

    EXPECT_TRUE(NoteDepasse(N(20, 1), N(20, 0)));
    EXPECT_TRUE(NoteDepasse(N(12, 51), N(12, 50)));
    EXPECT_FALSE(NoteDepasse(N(20, 0), N(20, 0)));
    EXPECT_FALSE(NoteDepasse(N(12, 49), N(12, 50)));
    // Reserved codes hold the highest patterns but are no numbers.
    EXPECT_FALSE(NoteDepasse(NoteReservee(-1), N(10, 0)));
    EXPECT_FALSE(NoteDepasse(N(10, 0), NoteReservee(-2)));
}

} // namespace note_test
} // namespace zv
