#include "foundation/core/classefinalisable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace zv;

namespace classefinalisable_test {

namespace {

std::vector<int>& Journal() {
    static std::vector<int> journal;
    return journal;
}

template <int N>
class TFinalisable : public TClasseFinalisable {
public:
    static void Finaliser() { Journal().push_back(N); }
};

class TFinalisableQuiEchoue : public TClasseFinalisable {
public:
    static void Finaliser() {
        Journal().push_back(-1);
        throw std::runtime_error("échec");
    }
};

// Registers another class when it is finalised.
class TFinalisableQuiRecense : public TClasseFinalisable {
public:
    static void Finaliser() {
        Journal().push_back(10);
        RecenserPourFinalisation<TFinalisable<11>>();
    }
};

// Registers itself again every time it is finalised.
class TFinalisableSansFin : public TClasseFinalisable {
public:
    static void Finaliser() {
        Journal().push_back(0);
        RecenserPourFinalisation<TFinalisableSansFin>();
    }
};

class ClasseFinalisable : public ::testing::Test {
protected:
    void SetUp() override {
        FinaliserClasses(); // whatever other tests left registered
        Journal().clear();
    }
};

} // namespace

TEST_F(ClasseFinalisable, OrdreInverseEtExceptionsAvalees) {
    TClasseNonInstanciable::RecenserPourFinalisation<TFinalisable<1>>();
    TClasseNonInstanciable::RecenserPourFinalisation<TFinalisableQuiEchoue>();
    TClasseNonInstanciable::RecenserPourFinalisation(&TFinalisable<2>::Finaliser);
    FinaliserClasses();
    EXPECT_EQ(Journal(), (std::vector<int>{2, -1, 1}));

    // The list is empty afterwards.
    FinaliserClasses();
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(ClasseFinalisable, ClasseRecenseePendantLaFinalisationFinaliseeEnSuivant) {
    TClasseNonInstanciable::RecenserPourFinalisation<TFinalisable<1>>();
    TClasseNonInstanciable::RecenserPourFinalisation<TFinalisableQuiRecense>();
    FinaliserClasses();
    EXPECT_EQ(Journal(), (std::vector<int>{10, 11, 1}));
}

TEST_F(ClasseFinalisable, RecensementSansFinArreteApresCentRecroissances) {
    TClasseNonInstanciable::RecenserPourFinalisation<TFinalisable<1>>();
    TClasseNonInstanciable::RecenserPourFinalisation<TFinalisableSansFin>();
    FinaliserClasses();
    // 101 regrowths stop the loop; the rest of the list is dropped.
    EXPECT_EQ(Journal(), std::vector<int>(101, 0));
    FinaliserClasses();
    EXPECT_EQ(Journal().size(), 101u);
}
} // namespace classefinalisable_test
