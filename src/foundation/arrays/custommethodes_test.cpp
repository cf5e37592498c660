#include "foundation/arrays/custommethodes.h"

#include "foundation/core/initialisation.h"
#include "foundation/core/metainfo.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace zv {
namespace custommethodes_test {
namespace {

class CustomMethodes : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

struct TObjetSimple : TObject {};

TEST_F(CustomMethodes, ComparerSelonLeTypeEtLeMode) {
    const TObjetSimple deux[2];
    struct Cas {
        const char* Nom;
        std::function<int(int AMode)> Comparer;
        int Attendu; // in mode 0; mode 1 reverses it, any other mode does not
    };
    const Cas cas[] = {
        {"Cardinal non signé", [](int m) { return TMethodesCardinal::Comparer(1, 0xFFFFFFFFu, m, nullptr); }, -1},
        {"Cardinal égaux", [](int m) { return TMethodesCardinal::Comparer(9, 9, m, nullptr); }, 0},
        {"Integer signé", [](int m) { return TMethodesInteger::Comparer(-5, 3, m, nullptr); }, -1},
        {"chaînes", [](int m) { return TMethodesString::Comparer(QStringLiteral("b"), QStringLiteral("A"), m, nullptr); }, 1},
        {"chaînes sans la casse", [](int m) { return TMethodesString::Comparer(QStringLiteral("abc"), QStringLiteral("ABC"), m, nullptr); }, 0},
        {"objets par adresse", [&](int m) { return TMethodesObject::Comparer(&deux[0], &deux[1], m, nullptr); }, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Comparer(0), c.Attendu);
        EXPECT_EQ(c.Comparer(1), -c.Attendu);
        EXPECT_EQ(c.Comparer(2), c.Attendu);
    }
}

TEST_F(CustomMethodes, ViderEtValeurNulle) {
    uint32_t c = 5;
    TMethodesCardinal::Vider(c, true);
    EXPECT_EQ(c, 0u);
    EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
    int32_t i = -5;
    TMethodesInteger::Vider(i, false);
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
    QString s = QStringLiteral("x");
    TMethodesString::Vider(s, true);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(TMethodesString::EstValeurNulle(s));
    EXPECT_TRUE(TMethodesObject::EstValeurNulle(nullptr));
}

TEST_F(CustomMethodes, ViderUnObjetLeLibereSeulementSurDemande) {
    struct TSuivi : TObject {
        explicit TSuivi(bool& ALibere) : FLibere(ALibere) {}
        ~TSuivi() override { FLibere = true; }
        bool& FLibere;
    };
    bool libere = false;
    auto garde = std::make_unique<TSuivi>(libere);
    TObject* objet = garde.get();
    TMethodesObject::Vider(objet, false);
    EXPECT_EQ(objet, nullptr);
    EXPECT_FALSE(libere);
    objet = garde.release();
    EXPECT_FALSE(TMethodesObject::EstValeurNulle(objet));
    TMethodesObject::Vider(objet, true);
    EXPECT_EQ(objet, nullptr);
    EXPECT_TRUE(libere);
}

TEST_F(CustomMethodes, MetaInformationDesTypes) {
    struct Cas {
        Ref<IMetaInfo> MetaInfo;
        const char* Nom;
        QStringList AutresNoms;
    };
    const Cas cas[] = {
        {TMethodesCardinal::DeclarerMetaInfo(), "CARDINAL", {"LONGWORD", "LONGCARD", "UINT32"}},
        {TMethodesInteger::DeclarerMetaInfo(), "INTEGER", {"LONGINT"}},
        {TMethodesString::DeclarerMetaInfo(), "STRING", {}},
        {TMethodesObject::DeclarerMetaInfo(), "TOBJECT", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(c.MetaInfo);
        EXPECT_EQ(c.MetaInfo->GetNom(), QLatin1String(c.Nom));
        EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QLatin1String(c.Nom)) == c.MetaInfo);
        for (const QString& autre : c.AutresNoms)
            EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(autre) == c.MetaInfo) << autre.toStdString();
    }
    EXPECT_TRUE(TMethodesCardinal::DeclarerMetaInfo() == cas[0].MetaInfo);
    EXPECT_EQ(GUIDToString(TMethodesCardinal::DeclarerMetaInfo().As<ICacheGuid>()->GetGuid()),
              QStringLiteral("{D4B4E294-DF27-413D-9616-D75D69765B60}"));
    EXPECT_TRUE(TMethodesObject::DeclarerMetaInfo().As<IMetaInfoClasse>()->GetClasse() == &TObject::Classe());
}

} // namespace
} // namespace custommethodes_test
} // namespace zv
