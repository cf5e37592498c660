#include "records/database/majglobalestablesxi.h"

#include "records/database/basexi.h"

#include <gtest/gtest.h>

#include <array>

namespace zv {
namespace majglobalestablesxi_test {
namespace {

class TBaseVide : public TBaseXi {
    ZV_CLASSE(TBaseVide, TBaseXi)
public:
    using TBaseXi::TBaseXi;

protected:
    void DeclarerTables() override {}
};

class TBaseAutre : public TBaseXi {
    ZV_CLASSE(TBaseAutre, TBaseXi)
public:
    using TBaseXi::TBaseXi;

protected:
    void DeclarerTables() override {}
};

struct TGlobales {
    TBaseVide* Principale = nullptr;
    TBaseXi* Seconde = nullptr;
    std::array<TBaseXi*, 3> ParPosition{};
};

class TMajGlobalesTest : public TMajGlobalesTablesXi {
    ZV_CLASSE(TMajGlobalesTest, TMajGlobalesTablesXi)
public:
    explicit TMajGlobalesTest(TGlobales* AGlobales) : FGlobales(AGlobales) {}

protected:
    void DeclarerGlobales() override {
        AjouterGlobale(0, &FGlobales->Principale);
        AjouterGlobale(1, &FGlobales->Seconde);
        AjouterGlobale(std::span<TBaseXi*>(FGlobales->ParPosition));
    }

private:
    TGlobales* FGlobales;
};

TEST(MajGlobalesTablesXi, SuitLesBasesOuvertesParPosition) {
    TGlobales g;
    Ref<IMajGlobalesTablesXi> maj = CreerMajGlobalesTablesXi<TMajGlobalesTest>(&g);
    auto base0 = CreerBaseXi<TBaseVide>(0);
    auto base1 = CreerBaseXi<TBaseAutre>(1);

    maj->MettreAJour(0, base0.get());
    maj->MettreAJour(1, base1.get());
    EXPECT_EQ(g.Principale, base0.get());
    EXPECT_EQ(g.Seconde, base1.get());
    EXPECT_EQ(g.ParPosition[0], base0.get());
    EXPECT_EQ(g.ParPosition[1], base1.get());
    EXPECT_EQ(g.ParPosition[2], nullptr);

    // Closing the base at position 0 clears what follows it, and only that.
    maj->MettreAJour(0, nullptr);
    EXPECT_EQ(g.Principale, nullptr);
    EXPECT_EQ(g.ParPosition[0], nullptr);
    EXPECT_EQ(g.Seconde, base1.get());
    EXPECT_EQ(g.ParPosition[1], base1.get());
}

// An update that cannot be made whole is refused before any variable changes: no write past the
// array, no database of another class in a typed variable.
TEST(MajGlobalesTablesXi, RefusSansEcriture) {
    TGlobales g;
    Ref<IMajGlobalesTablesXi> maj = CreerMajGlobalesTablesXi<TMajGlobalesTest>(&g);
    auto base = CreerBaseXi<TBaseVide>(0);
    auto autre = CreerBaseXi<TBaseAutre>(0);

    EXPECT_THROW(maj->MettreAJour(3, base.get()), ERangeError);
    EXPECT_THROW(maj->MettreAJour(-1, base.get()), ERangeError);
    EXPECT_THROW(maj->MettreAJour(0, autre.get()), EInvalidCast);
    EXPECT_EQ(g.Principale, nullptr);
    EXPECT_EQ(g.ParPosition[0], nullptr);

    // The untyped variable and the array take any database.
    maj->MettreAJour(1, autre.get());
    EXPECT_EQ(g.Seconde, autre.get());
    EXPECT_EQ(g.ParPosition[1], autre.get());
}

} // namespace
} // namespace majglobalestablesxi_test
} // namespace zv
