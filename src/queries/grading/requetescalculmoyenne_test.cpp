// Averages computed from grade tables.

#include "queries/grading/requetesnotation.h"

#include "model/parameters/parametresbase.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetescalculmoyenne_test {

constexpr TypeNote N(uint32_t AEntier, uint32_t ACentiemes = 0) { return TypeNote(AEntier * 256 + ACentiemes); }
constexpr TypeNote cUn = N(1);
using A = TypeArrondiNote;

// The computation over a fixed default scale.
class TCalculSurBaremeFixe : public TRequetesCPCalculMoyenne {
public:
    explicit TCalculSurBaremeFixe(uint32_t ABareme) : FBareme(N(ABareme)) {}
    TypeNote BaremeParDefaut() const override { return FBareme; }

private:
    TypeNote FBareme;
};

struct TNote {
    TypeNote Note;
    TypeNote Coefficient = cUn;
    TypeNote Bareme = N(20);
    bool FacultativeNote = false;
    bool Bonus = false;
    bool SiSuperieure = false;
    bool Ramener = false;
};

struct CalculMoyenne : ::testing::Test {
    TCalculSurBaremeFixe c{20};

    TypeTableauDeNotes Table(std::initializer_list<TNote> ANotes) const {
        TypeTableauDeNotes t;
        InitialiserTableauDeNotes(t);
        for (const TNote& n : ANotes)
            c.AjouterNote(n.Note, n.Coefficient, n.FacultativeNote, n.Bonus, n.SiSuperieure, n.Bareme, n.Ramener, t);
        return t;
    }
    TypeNote Moyenne(std::initializer_list<TNote> ANotes, TypeNote AHaute = cUn, A AArrondi = A::PasDArrondi) const {
        return c.CalculerMoyenne(Table(ANotes), true, AHaute, cUn, AArrondi);
    }
};

TEST_F(CalculMoyenne, AveragesOfTheWorkedCases) {
    struct Cas {
        const char* Nom;
        std::initializer_list<TNote> Notes;
        TypeNote HauteParDeux;
        TypeNote Attendu;
    };
    const TNote opt12{N(12), cUn, N(20), true}, opt13{N(13), cUn, N(20), true};
    const Cas cas[] = {
        {"8 on 10 brought to 20", {{N(8), cUn, N(10)}}, cUn, N(16)},
        {"coefficients 1 and 3", {{N(10)}, {N(14), N(3)}}, cUn, N(13)},
        {"optional equal to the average", {{N(10)}, {N(14)}, opt12}, cUn, N(12)},
        {"optional one point above", {{N(10)}, {N(14)}, opt13}, cUn, N(12, 33)},
        {"only bonus grades", {{N(8), cUn, N(20), false, true}, {N(12), cUn, N(20), false, true}}, cUn, N(10)},
        {"bonus above half", {{N(10)}, {N(14)}, {N(12), cUn, N(20), false, true}}, cUn, N(13)},
        {"bonus below half adds nothing", {{N(10)}, {N(14)}, {N(9), cUn, N(20), false, true}}, cUn, N(12)},
        {"absent, blank, absent", {{NoteAbsent}, {NoteVide}, {NoteAbsent}}, cUn, NoteAbsent},
        {"absent and exempt", {{NoteAbsent}, {NoteDispense}}, cUn, NoteIndefinie},
        {"blank twice", {{NoteVide}, {NoteVide}}, cUn, NoteVide},
        {"highest grade weighs 2", {{N(10)}, {N(14)}}, N(2), N(12, 67)},
        {"zero coefficients", {{N(10), 0}, {N(14), 0}}, cUn, NoteIndefinie},
        {"only above half, not above", {{N(10), cUn, N(20), false, false, true}}, cUn, NoteIndefinie},
        {"mixed scales", {{N(5), cUn, N(10)}, {N(20), cUn, N(40)}}, cUn, N(10)},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Moyenne(k.Notes, k.HauteParDeux), k.Attendu) << k.Nom;
    EXPECT_EQ(c.CalculerMoyenne(Table({}), true, cUn, cUn, A::PasDArrondi), NoteIndefinie);
    // Without options the plain mean of the valid grades.
    EXPECT_EQ(c.CalculerMoyenne(Table({{N(10)}, {N(14), N(3)}, {NoteAbsent}}), false, cUn, cUn, A::PasDArrondi), N(12));
}

TEST_F(CalculMoyenne, RoundingCapAndCorrection) {
    struct Cas {
        TypeNote Valeur;
        A Mode;
        TypeNote Attendu;
    };
    const Cas cas[] = {
        {N(12, 1), A::PointSuperieur, N(13)},       {N(12), A::PointSuperieur, N(12)},
        {N(12, 50), A::PointLePlusProche, N(13)},   {N(12, 49), A::PointLePlusProche, N(12)},
        {N(12, 30), A::DemiPointSuperieur, N(12, 50)}, {N(21), A::PasDArrondi, N(20)},
        {NoteAbsent, A::PointSuperieur, NoteAbsent},
    };
    for (const Cas& k : cas) {
        TypeNote v = k.Valeur;
        c.Arrondir(v, k.Mode, true);
        EXPECT_EQ(v, k.Attendu) << k.Valeur;
    }
    TypeNote sansPlafond = N(21);
    c.Arrondir(sansPlafond, A::PasDArrondi, false);
    EXPECT_EQ(sansPlafond, N(21));
    // The average itself goes through the rounding.
    EXPECT_EQ(Moyenne({{N(10)}, {N(14)}}, N(2), A::PointSuperieur), N(13));

    EXPECT_EQ(c.AppliquerCorrection(N(19, 50), N(1)), N(20));
    EXPECT_EQ(c.AppliquerCorrection(N(0, 50), NoteNegative(N(1))), N(0));
    EXPECT_EQ(c.AppliquerCorrection(N(12), NoteNegative(N(1, 50))), N(10, 50));
    EXPECT_EQ(c.AppliquerCorrection(NoteAbsent, N(1)), NoteAbsent);
    EXPECT_EQ(c.AppliquerCorrection(N(12), NoteIndefinie), N(12));
}

TEST_F(CalculMoyenne, MedianExtremesAndCounts) {
    EXPECT_EQ(c.Mediane(Table({{N(8)}, {N(12)}, {N(10)}, {N(14)}})), N(11));
    EXPECT_EQ(c.Mediane(Table({{N(8)}, {N(12)}, {N(10)}})), N(10));
    EXPECT_EQ(c.Mediane(Table({{NoteAbsent}})), NoteVide);

    TypeTableauDeNotes t = Table({{N(14)}, {NoteAbsent}, {N(8)}, {N(10)}});
    c.TrierNotes(t);
    EXPECT_EQ(t.FTableNotes, (std::vector<uint16_t>{N(8), N(10), N(14), NoteAbsent, 0}));
    EXPECT_EQ(t.NombreNotes, 3);

    // On mixed scales the ratio wins, and the grade comes back on its own scale.
    const TypeTableauDeNotes mixte = Table({{N(9), cUn, N(10)}, {N(15)}, {N(4), cUn, N(10)}});
    EXPECT_EQ(c.NoteMaximale(mixte), N(9));
    EXPECT_EQ(c.NoteMinimale(mixte), N(4));
    EXPECT_EQ(c.NoteMaximale(Table({{N(9)}, {N(15)}})), N(15));
    EXPECT_EQ(c.NoteMinimale(Table({{N(9)}, {N(15)}})), N(9));
    EXPECT_EQ(c.NoteMaximale(Table({{NoteAbsent}})), NoteIndefinie);
    // 9 on 10 is 18 on 20; the bonus is not counted.
    EXPECT_EQ(c.NombreNotesEntre(Table({{N(9), cUn, N(10)}, {N(15)}, {N(19), cUn, N(20), false, true}}), N(16), N(18)),
              1);
}

TEST_F(CalculMoyenne, ScalesReadFromTextAndHalves) {
    struct Cas {
        const char* Texte;
        TypeNote Attendu;
    };
    const Cas cas[] = {{"150", N(20)}, {"40", N(40)}, {"", N(20)},       {"abc", N(20)},
                       {"-5", N(20)},  {"12.29", N(12, 29)}, {"100", N(100)}};
    for (const Cas& k : cas)
        EXPECT_EQ(c.BaremeDepuisTexte(QString::fromUtf8(k.Texte)), k.Attendu) << k.Texte;
    EXPECT_EQ(c.MoitieBaremeParDefaut(), N(10));
    EXPECT_EQ(c.MoitieBareme(N(15)), N(7, 50));
    EXPECT_EQ(c.BaremeParDefautEntier(), 20u);
    EXPECT_EQ(TCalculSurBaremeFixe(15).MoitieBaremeParDefaut(), N(7, 50));
}

TEST(CalculMoyenneDeLaBase, TheDefaultScaleIsTheSettingReadAtEachCall) {
    test::TBaseRequetesEssai base;
    TBaseXiZV& b = base.Xi();
    b.ParametresNotation->SetBaremeNotation(15);
    EXPECT_EQ(b.RequetesCalculMoyenne->BaremeParDefaut(), N(15));
    EXPECT_EQ(b.RequetesCalculMoyenne->MoitieBaremeParDefaut(), N(7, 50));
    b.ParametresNotation->SetBaremeNotation(20);
    EXPECT_EQ(b.RequetesCalculMoyenne->MoitieBaremeParDefaut(), N(10));
}

} // namespace requetescalculmoyenne_test
} // namespace zv
