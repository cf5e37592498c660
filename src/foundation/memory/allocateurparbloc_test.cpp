#include "foundation/memory/allocateurparbloc.h"

#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <vector>

using namespace zv;

namespace allocateurparbloc_test {

namespace {

std::vector<int32_t> TaillesDesBlocs(const TAllocateurParBloc& AAllocateur) {
    std::vector<int32_t> tailles;
    for (const TypeBlocMemoire* b = AAllocateur.DernierBloc(); b; b = b->BlocPrecedent)
        tailles.insert(tailles.begin(), b->NbElems);
    return tailles;
}

// An allocator with an owner slot at the end of each element, as derived allocators set it up.
class TAllocateurAvecProprietaire : public TAllocateurParBloc {
public:
    TAllocateurAvecProprietaire() : TAllocateurParBloc(20, 4) { FOffsetOwner = AjouterTaille(sizeof(void*)); }
    int32_t OffsetOwner() const { return FOffsetOwner; }
    static const void* Proprietaire(const void* AElement, int32_t AOffset) {
        const void* p;
        std::memcpy(&p, static_cast<const char*>(AElement) + AOffset, sizeof(p));
        return p;
    }
};

} // namespace

TEST(AllocateurParBloc, LesBlocsCroissentDeMoitiePlusUn) {
    TAllocateurParBloc allocateur(16, 4);
    EXPECT_EQ(allocateur.DernierBloc(), nullptr);
    // Allocation rank → blocks held after it.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> cas = {
        {1, {4}}, {4, {4}}, {5, {4, 7}}, {11, {4, 7}}, {12, {4, 7, 11}}, {23, {4, 7, 11, 17}},
    };
    int32_t rang = 0;
    for (const auto& [jusqua, blocs] : cas) {
        while (rang < jusqua) {
            allocateur.Allouer();
            ++rang;
        }
        EXPECT_EQ(TaillesDesBlocs(allocateur), blocs) << "allocation " << rang;
    }
    EXPECT_EQ(allocateur.NbElemsAlloues(), 23);

    TAllocateurParBloc grand(16, 1000);
    for (int32_t i = 0; i < 2502; ++i)
        grand.Allouer();
    EXPECT_EQ(TaillesDesBlocs(grand), (std::vector<int32_t>{1000, 1501, 2252}));
}

TEST(AllocateurParBloc, LesAdressesRestentStablesEnGrandissant) {
    TAllocateurParBloc allocateur(sizeof(int64_t) * 3, 2);
    std::vector<int64_t*> elements;
    for (int64_t i = 0; i < 5000; ++i) {
        auto* e = static_cast<int64_t*>(allocateur.Allouer());
        e[0] = i;
        e[1] = -i;
        e[2] = i * 3;
        elements.push_back(e);
    }
    std::set<int64_t*> distincts(elements.begin(), elements.end());
    EXPECT_EQ(distincts.size(), elements.size());
    for (int64_t i = 0; i < 5000; ++i) {
        const int64_t* e = elements[static_cast<size_t>(i)];
        ASSERT_TRUE(e[0] == i && e[1] == -i && e[2] == i * 3) << i;
    }
    // Every element lies whole inside one block.
    for (int64_t* e : elements) {
        bool dedans = false;
        for (const TypeBlocMemoire* b = allocateur.DernierBloc(); b && !dedans; b = b->BlocPrecedent) {
            const char* debut = static_cast<const char*>(b->Adresse);
            const char* c = reinterpret_cast<const char*>(e);
            dedans = c >= debut && c + allocateur.TailleBloc() <= debut + size_t(b->NbElems) * allocateur.TailleBloc();
        }
        ASSERT_TRUE(dedans);
    }
}

TEST(AllocateurParBloc, LesElementsLibresSontRepris) {
    TAllocateurParBloc allocateur(24, 3);
    void* a = allocateur.Allouer();
    void* b = allocateur.Allouer();
    void* c = allocateur.Allouer();
    allocateur.Liberer(a);
    EXPECT_EQ(allocateur.Allouer(), a);

    // The most recently released first, and no new block while the free list has some.
    allocateur.Liberer(a);
    allocateur.Liberer(c);
    allocateur.Liberer(b);
    allocateur.Liberer(nullptr);
    EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
    EXPECT_EQ(allocateur.Allouer(), b);
    EXPECT_EQ(allocateur.Allouer(), c);
    EXPECT_EQ(allocateur.Allouer(), a);
    EXPECT_EQ(TaillesDesBlocs(allocateur), std::vector<int32_t>{3});
    EXPECT_EQ(allocateur.NbElemsAlloues(), 3);
}

TEST(AllocateurParBloc, ApresClearLeBlocReprendSaPremiereTaille) {
    TAllocateurParBloc allocateur(8, 4);
    for (int32_t i = 0; i < 30; ++i)
        allocateur.Allouer();
    allocateur.Liberer(allocateur.Allouer());
    allocateur.Clear();
    EXPECT_EQ(allocateur.DernierBloc(), nullptr);
    EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
    EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 4);
    allocateur.Allouer();
    EXPECT_EQ(TaillesDesBlocs(allocateur), std::vector<int32_t>{4});
    EXPECT_EQ(allocateur.NbElemsAlloues(), 1);
}

TEST(AllocateurParBloc, TailleEtAlignementDesElements) {
    struct Cas {
        int32_t Taille;
        size_t Alignement;
        int32_t TailleElement;
        size_t AlignementEffectif;
    };
    const Cas cas[] = {
        {1, alignof(std::max_align_t), int32_t(alignof(std::max_align_t)), alignof(std::max_align_t)},
        {0, 8, 8, 8},      // room for the free list's pointer
        {13, 8, 16, 8},    {24, 64, 64, 64}, {65, 64, 128, 64},
        {4, 4, 8, 8},      // never below a pointer's alignment
        {10, 24, 32, 32},  // rounded up to a power of two
    };
    for (const Cas& c : cas) {
        TAllocateurParBloc allocateur(c.Taille, 3, c.Alignement);
        EXPECT_EQ(allocateur.TailleBloc(), c.TailleElement) << c.Taille << "/" << c.Alignement;
        EXPECT_EQ(allocateur.Alignement(), c.AlignementEffectif);
        for (int32_t i = 0; i < 10; ++i)
            ASSERT_EQ(reinterpret_cast<uintptr_t>(allocateur.Allouer()) % c.AlignementEffectif, 0u);
    }
}

TEST(AllocateurParBloc, PremierBlocVideDonneUnElement) {
    TAllocateurParBloc allocateur(16, 0);
    void* a = allocateur.Allouer();
    void* b = allocateur.Allouer();
    EXPECT_NE(a, b);
    EXPECT_EQ(TaillesDesBlocs(allocateur), (std::vector<int32_t>{1, 2}));
}

TEST(AllocateurParBloc, AjouterTailleAvantLaPremiereAllocationSeulement) {
    TAllocateurParBloc allocateur(13, 4, 8);
    EXPECT_EQ(allocateur.AjouterTaille(8), 16);
    EXPECT_EQ(allocateur.TailleBloc(), 24);
    allocateur.Allouer();
    EXPECT_EQ(test::MessageDe<EListError>([&] { allocateur.AjouterTaille(8); }),
              QStringLiteral("Taille des éléments modifiée après la première allocation"));
    EXPECT_EQ(allocateur.TailleBloc(), 24);
    allocateur.Clear();
    EXPECT_EQ(allocateur.AjouterTaille(8), 24);
}

TEST(AllocateurParBloc, LeProprietaireEstNoteTantQueLElementVit) {
    TAllocateurAvecProprietaire allocateur;
    const int32_t offset = allocateur.OffsetOwner();
    EXPECT_EQ(offset, allocateur.TailleBloc() - int32_t(alignof(std::max_align_t)));
    std::vector<void*> elements;
    for (int32_t i = 0; i < 6; ++i)
        elements.push_back(allocateur.Allouer());
    for (void* e : elements)
        EXPECT_EQ(TAllocateurAvecProprietaire::Proprietaire(e, offset), &allocateur);
    allocateur.Liberer(elements[2]);
    EXPECT_EQ(TAllocateurAvecProprietaire::Proprietaire(elements[2], offset), nullptr);
    EXPECT_EQ(TAllocateurAvecProprietaire::Proprietaire(elements[3], offset), &allocateur);
    EXPECT_EQ(allocateur.Allouer(), elements[2]);
    EXPECT_EQ(TAllocateurAvecProprietaire::Proprietaire(elements[2], offset), &allocateur);
}

// Many allocations and releases in random order: live elements never share memory and keep what
// was written in them (run under valgrind, also shows every block goes back at destruction).
TEST(AllocateurParBloc, NombreusesAllocationsEtLiberations) {
    TAllocateurParBloc allocateur(sizeof(uint32_t) * 5, 16);
    std::mt19937 alea(11);
    std::vector<std::pair<uint32_t*, uint32_t>> vivants;
    uint32_t marque = 0;
    for (int32_t tour = 0; tour < 100000; ++tour) {
        if (vivants.empty() || alea() % 3 != 0) {
            auto* e = static_cast<uint32_t*>(allocateur.Allouer());
            ++marque;
            for (int32_t i = 0; i < 5; ++i)
                e[i] = marque + uint32_t(i);
            vivants.emplace_back(e, marque);
        } else {
            const size_t i = alea() % vivants.size();
            auto [e, m] = vivants[i];
            for (int32_t k = 0; k < 5; ++k)
                ASSERT_EQ(e[k], m + uint32_t(k)) << "tour " << tour;
            allocateur.Liberer(e);
            vivants[i] = vivants.back();
            vivants.pop_back();
        }
    }
    EXPECT_EQ(allocateur.NbElemsAlloues(), int32_t(vivants.size()));
    std::set<uint32_t*> distincts;
    for (auto [e, m] : vivants) {
        distincts.insert(e);
        for (int32_t k = 0; k < 5; ++k)
            ASSERT_EQ(e[k], m + uint32_t(k));
    }
    EXPECT_EQ(distincts.size(), vivants.size());
}
} // namespace allocateurparbloc_test
