#include "foundation/invocation/gestionnaireinvocateursmultiples.h"

#include "foundation/invocation/concentrateurdinterface.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace {

class IEvenementGestion : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8A1F3C52-6B0D-4E7A-B2C9-0D4E5F6A7B01}");
    virtual void Signaler(const QString& ATexte) = 0;
};

} // namespace

ZV_SERVICE_INVOCABLE(IEvenementGestion, ZV_METHODE(Signaler, "ATexte"))

namespace {

class TRelaisEvenementGestion : public TRelaisServiceInvocable<IEvenementGestion> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Signaler(const QString& ATexte) override { Relayer<0>(ATexte); }
};

class TAbonneGestion : public TImplemente<TObjetInterfacable, IEvenementGestion> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAbonneGestion(QStringList* AJournal) : TImplemente(true), FJournal(AJournal) {}
    void Signaler(const QString& ATexte) override { FJournal->append(ATexte); }

private:
    QStringList* FJournal;
};

using TypeNotifA = TMethode<void(int32_t)>;
using TypeNotifB = TMethode<void(const QString&)>;

class GestionnaireInvocateursMultiples : public ::testing::Test {
protected:
    void SetUp() override { DeclarerServiceInvocable<IEvenementGestion, TRelaisEvenementGestion>(); }
    TGestionnaireInvocateursMultiples FGestionnaire;
};

} // namespace

TEST_F(GestionnaireInvocateursMultiples, UnInvocateurParTypeDeMethode) {
    const auto a = FGestionnaire.GetInvocateur<TypeNotifA>();
    ASSERT_TRUE(a);
    EXPECT_EQ(FGestionnaire.GetInvocateur<TypeNotifA>(), a);
    const auto b = FGestionnaire.GetInvocateur<TypeNotifB>();
    ASSERT_TRUE(b);
    EXPECT_NE(static_cast<IInterface*>(b.get()), static_cast<IInterface*>(a.get()));
    EXPECT_EQ(FGestionnaire.GetInvocateur(InfoTypeEvenement<TypeNotifB>()).get(), static_cast<IInterface*>(b.get()));
}

// By type then by description, and by description then by type: the same invoker, whose
// subscribers the other look-up's callable reaches.
TEST_F(GestionnaireInvocateursMultiples, ParTypeEtParDescription) {
    const auto parType = FGestionnaire.GetInvocateur<IEvenementGestion>();
    ASSERT_TRUE(parType);
    EXPECT_EQ(FGestionnaire.GetInvocateur<IEvenementGestion>(), parType);
    EXPECT_EQ(FGestionnaire.GetInvocateurParDescription(InfoServiceInvocable<IEvenementGestion>().get()), parType);

    TGestionnaireInvocateursMultiples autre;
    const auto parDescription = autre.GetInvocateurParDescription(InfoServiceInvocable<IEvenementGestion>().get());
    ASSERT_TRUE(parDescription);
    EXPECT_EQ(autre.GetInvocateurParDescription(InfoServiceInvocable<IEvenementGestion>().get()), parDescription);
    EXPECT_EQ(autre.GetInvocateur<IEvenementGestion>(), parDescription);
    EXPECT_NE(parDescription, parType);

    QStringList journal;
    const auto abonne = Creer<TAbonneGestion>(&journal);
    parDescription->Ajouter(abonne.get());
    Ref<IEvenementGestion> appel;
    autre.GetInvocateur<IEvenementGestion>()->GetInvocateur(appel);
    appel->Signaler("ok");
    EXPECT_EQ(journal, QStringList{"ok"});
}

// Destroying the manager releases its invokers; one still held stays usable.
TEST_F(GestionnaireInvocateursMultiples, DestructionRelacheLesInvocateurs) {
    Ref<IInvocateurMultiple<IEvenementGestion>> garde;
    {
        TGestionnaireInvocateursMultiples gestionnaire;
        garde = gestionnaire.GetInvocateur<IEvenementGestion>();
        gestionnaire.GetInvocateur<TypeNotifA>();
    }
    QStringList journal;
    const auto abonne = Creer<TAbonneGestion>(&journal);
    garde->Ajouter(abonne.get());
    Ref<IEvenementGestion> appel;
    garde->GetInvocateur(appel);
    appel->Signaler("encore");
    EXPECT_EQ(journal, QStringList{"encore"});
    EXPECT_FALSE(FGestionnaire.GetInvocateurParDescription(nullptr));
}

} // namespace zv
