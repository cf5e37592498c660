// Per-week Integer vectors: the operations on the weeks of a filter, wrapping arithmetic, and week
// arguments outside 1 to 52.

#include "foundation/time/vecteursemaineinteger.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv {
namespace vecteursemaineinteger_test {
namespace {

using Op = TVecteurSemaineInteger::TypeOperation;

TypeDomaineHebdomadaire Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

const TypeDomaineHebdomadaire Toutes = Semaines(1, 52);

// Weeks 1 to 52 hold 1 to 52.
void Remplir(TVecteurSemaineInteger& AVecteur) {
    for (uint32_t w = 1; w <= 52; ++w)
        AVecteur.SetValeur(w, int32_t(w));
}

TEST(VecteurSemaineInteger, OpererVecteur) {
    struct Cas {
        const char* Nom;
        Op Operation;
        QList<int32_t> Source;
        TypeDomaineHebdomadaire Filtre;
        uint32_t Debut;
        QList<QPair<uint32_t, int32_t>> Changes; // the weeks that change, with their new value
    };
    const Cas cas[] = {
        {"min en fin d'annee", Op::opMin, {5, 1}, Toutes, 51, {{51, 5}, {52, 1}}},
        {"source plus longue que l'annee", Op::opAjouter, {10, 10, 10}, Toutes, 51, {{51, 61}, {52, 62}}},
        {"filtre", Op::opMultiplier, {2, 2, 2}, TypeDomaine{2}, 1, {{2, 4}}},
        {"soustraire", Op::opSoustraire, {1, 1}, Toutes, 1, {{1, 0}, {2, 1}}},
        {"max", Op::opMax, {0, 100}, Toutes, 10, {{11, 100}}},
        {"source vide", Op::opAjouter, {}, Toutes, 1, {}},
        {"filtre vide", Op::opAjouter, {1}, TypeDomaineHebdomadaire(), 1, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TVecteurSemaineInteger v;
        Remplir(v);
        v.OpererVecteur(c.Operation, c.Source, c.Filtre, c.Debut);
        for (uint32_t w = 1; w <= 52; ++w) {
            int32_t attendu = int32_t(w);
            for (const auto& [semaine, valeur] : c.Changes)
                if (semaine == w)
                    attendu = valeur;
            EXPECT_EQ(v.GetValeur(w), attendu) << w;
        }
    }
    TVecteurSemaineInteger v;
    v.OpererVecteur(Op::opAjouter, {3, 4}, Toutes); // from week 1
    EXPECT_EQ(v.GetValeur(1), 3);
    EXPECT_EQ(v.GetValeur(2), 4);
    EXPECT_EQ(v.GetValeur(3), 0);
}

TEST(VecteurSemaineInteger, OpererScalaireEtAutres) {
    TVecteurSemaineInteger v;
    Remplir(v);
    v.OpererScalaire(Op::opMin, 3, Semaines(2, 10), 5);
    EXPECT_EQ(v.GetValeur(4), 4);
    EXPECT_EQ(v.GetValeur(5), 3);
    EXPECT_EQ(v.GetValeur(10), 3);
    EXPECT_EQ(v.GetValeur(11), 11);
    v.OpererScalaire(Op::opMultiplier, -1, TypeDomaine{52});
    EXPECT_EQ(v.GetValeur(52), -52);

    v.Incrementer(TypeDomaine{1, 52}, 100);
    EXPECT_EQ(v.GetValeur(1), 101);
    EXPECT_EQ(v.GetValeur(52), 48);
    EXPECT_EQ(v.GetValeurMax(Toutes), 101);
    EXPECT_EQ(v.GetValeurMax(Semaines(40, 52)), 51);
    EXPECT_EQ(v.GetValeurMax(TypeDomaineHebdomadaire()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(v.OuEstEgal(3), TypeDomaineHebdomadaire(TypeDomaine(Semaines(5, 10)) + TypeDomaine{3}));

    TVecteurSemaineInteger w;
    w.SetValeur(1, 1);
    w.Ajouter(v);
    EXPECT_EQ(w.GetValeur(1), 102);
    EXPECT_EQ(w.GetValeur(2), 2);
    w.Vider();
    EXPECT_EQ(w.OuEstEgal(0), Toutes);
}

TEST(VecteurSemaineInteger, DebordementsEnBoucle) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    TVecteurSemaineInteger v;
    v.SetValeur(1, max);
    v.SetValeur(2, min);
    v.SetValeur(3, 65536);
    v.OpererScalaire(Op::opAjouter, 1, TypeDomaine{1});
    v.OpererScalaire(Op::opSoustraire, 1, TypeDomaine{2});
    v.OpererScalaire(Op::opMultiplier, 65536, TypeDomaine{3});
    EXPECT_EQ(v.GetValeur(1), min);
    EXPECT_EQ(v.GetValeur(2), max);
    EXPECT_EQ(v.GetValeur(3), 0);
}

TEST(VecteurSemaineInteger, SemainesHorsDeLAnneeRefusees) {
    TVecteurSemaineInteger v;
    Remplir(v);
    for (const uint32_t hors : {0u, 53u, 54u, 300u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(hors);
        EXPECT_EQ(test::MessageDe<ERangeError>([&] { v.GetValeur(hors); }), QStringLiteral("Erreur de vérification d'étendue"));
        EXPECT_THROW(v.SetValeur(hors, 1), ERangeError);
        EXPECT_THROW(v.OpererVecteur(Op::opAjouter, {1, 1, 1}, Toutes, hors), ERangeError);
        EXPECT_THROW(v.OpererScalaire(Op::opAjouter, 1, Toutes, hors), ERangeError);
    }
    // Nothing changed.
    for (uint32_t w = 1; w <= 52; ++w)
        EXPECT_EQ(v.GetValeur(w), int32_t(w));
    // An empty filter does nothing before looking at the start.
    v.OpererScalaire(Op::opAjouter, 1, TypeDomaineHebdomadaire(), 0);
}

} // namespace
} // namespace vecteursemaineinteger_test
} // namespace zv
