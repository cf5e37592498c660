#include "foundation/memory/allocateurrawobjects.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cstdint>
#include <set>
#include <vector>

using namespace zv;

namespace allocateurrawobjects_test {

namespace {

int GNbDetruits = 0;

// A class with a field to finalise; some instances give their element back from their destructor.
struct TObjetCompte {
    TAllocateurParBloc* FRendA = nullptr; // first: a released element's first bytes hold the free list
    int32_t FValeur = 0;
    QString FTexte;
    ~TObjetCompte() {
        ++GNbDetruits;
        if (FRendA)
            FRendA->Liberer(this);
    }
};

struct TSimple {
    int32_t A;
    int32_t B;
};

struct alignas(32) TAligne {
    double FValeurs[3];
};

class AllocateurRawObjets : public ::testing::Test {
protected:
    void SetUp() override { GNbDetruits = 0; }
};

} // namespace

TEST_F(AllocateurRawObjets, LesObjetsSontInitialisesEtLesElementsRecycles) {
    TAllocateurRawObjects allocateur(DescriptionClasse<TObjetCompte>, 4, false);
    EXPECT_TRUE(allocateur.CleanupNecessaire());
    auto* a = static_cast<TObjetCompte*>(allocateur.AllouerObjet());
    a->FValeur = 7;
    a->FTexte = QStringLiteral("premier objet, assez long pour être alloué");
    allocateur.DetruireObjet(a);
    EXPECT_EQ(GNbDetruits, 1);
    EXPECT_EQ(allocateur.NbElemsAlloues(), 0);

    // The same element comes back, as a fresh instance.
    auto* b = static_cast<TObjetCompte*>(allocateur.AllouerObjet());
    EXPECT_EQ(static_cast<void*>(b), static_cast<void*>(a));
    EXPECT_EQ(b->FValeur, 0);
    EXPECT_TRUE(b->FTexte.isEmpty());
    allocateur.DetruireObjet(nullptr);
    EXPECT_EQ(allocateur.NbElemsAlloues(), 1);
}

TEST_F(AllocateurRawObjets, ClearFinaliseChaqueObjetVivantUneFois) {
    auto allocateur = std::make_unique<TAllocateurRawObjects>(DescriptionClasse<TObjetCompte>, 4, true);
    std::vector<TObjetCompte*> objets;
    for (int i = 0; i < 12; ++i) { // blocks of 4, 7 and 11: the last one partly handed out
        auto* o = static_cast<TObjetCompte*>(allocateur->AllouerObjet());
        o->FTexte = QString(40, QChar(u'a' + i));
        o->FRendA = i % 3 == 0 ? allocateur.get() : nullptr;
        objets.push_back(o);
    }
    // Two released before Clear: on the free list, they must not be destroyed again.
    allocateur->DetruireObjet(objets[1]);
    allocateur->DetruireObjet(objets[3]); // gives its element back itself
    EXPECT_EQ(GNbDetruits, 2);
    EXPECT_EQ(allocateur->NbElemsAlloues(), 10);

    allocateur->Clear();
    EXPECT_EQ(GNbDetruits, 12);
    EXPECT_EQ(allocateur->DernierBloc(), nullptr);

    // The destructor clears what is still live.
    GNbDetruits = 0;
    for (int i = 0; i < 5; ++i)
        static_cast<TObjetCompte*>(allocateur->AllouerObjet())->FTexte = QString(30, u'z');
    EXPECT_EQ(allocateur->DernierBloc()->BlocPrecedent->NbElems, 4); // blocks again from the first size
    allocateur.reset();
    EXPECT_EQ(GNbDetruits, 5);
}

TEST_F(AllocateurRawObjets, UneClasseSansRienAFinaliserNaPasDeCaseProprietaire) {
    TAllocateurRawObjects simple(DescriptionClasse<TSimple>, 3, false);
    EXPECT_FALSE(simple.CleanupNecessaire());
    EXPECT_EQ(simple.TailleBloc(), int32_t(sizeof(TSimple))); // no owner slot
    auto* s = static_cast<TSimple*>(simple.AllouerObjet());
    EXPECT_EQ(s->A, 0);
    simple.DetruireObjet(s);
    EXPECT_EQ(simple.AllouerObjet(), static_cast<void*>(s));

    TAllocateurRawObjects aligne(DescriptionClasse<TAligne>, 2, true);
    std::set<void*> adresses;
    for (int i = 0; i < 9; ++i) {
        void* p = aligne.AllouerObjet();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 32, 0u);
        adresses.insert(p);
    }
    EXPECT_EQ(adresses.size(), 9u);
}
} // namespace allocateurrawobjects_test
