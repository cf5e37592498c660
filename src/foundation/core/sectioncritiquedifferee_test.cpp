#include "foundation/core/sectioncritiquedifferee.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace zv;

namespace sectioncritiquedifferee_test {

namespace {

// Each of AFils threads enters the section AFois times (twice, nested) and increments a counter
// only the section protects.
int CompterSousSection(TypeSectionCritiqueDifferee& ASection, int AFils, int AFois) {
    int compteur = 0;
    std::vector<std::thread> fils;
    for (int f = 0; f < AFils; ++f) {
        fils.emplace_back([&] {
            for (int i = 0; i < AFois; ++i) {
                ASection.Entrer();
                ASection.Entrer();
                const int lu = compteur;
                std::this_thread::yield();
                compteur = lu + 1;
                ASection.Sortir();
                ASection.Sortir();
            }
        });
    }
    for (std::thread& f : fils)
        f.join();
    return compteur;
}

} // namespace

TEST(SectionCritiqueDifferee, ExclusionEntreFils) {
    TypeSectionCritiqueDifferee section;
    EXPECT_FALSE(section.EstInitialisee());
    EXPECT_EQ(CompterSousSection(section, 4, 500), 2000);
    EXPECT_TRUE(section.EstInitialisee()); // kept until finalisation
}

TEST(SectionCritiqueDifferee, ExclusionApresFinalisation) {
    // Once finalised, the section is deleted each time the last thread leaves and created again
    // by the next one to enter.
    TypeSectionCritiqueDifferee section;
    section.Finaliser();
    EXPECT_EQ(CompterSousSection(section, 4, 500), 2000);
    EXPECT_FALSE(section.EstInitialisee());
}

TEST(SectionCritiqueDifferee, Finalisation) {
    TypeSectionCritiqueDifferee section;
    section.Entrer();
    section.Finaliser();
    EXPECT_TRUE(section.EstInitialisee()) << "kept while a thread is inside";
    section.Sortir();
    EXPECT_FALSE(section.EstInitialisee());
    section.Finaliser(); // later calls do nothing

    TypeSectionCritiqueDifferee libre;
    libre.Entrer();
    libre.Sortir();
    EXPECT_TRUE(libre.EstInitialisee());
    libre.Finaliser();
    EXPECT_FALSE(libre.EstInitialisee()) << "nobody inside: deleted at once";
}
} // namespace sectioncritiquedifferee_test
