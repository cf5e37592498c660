// Relays turn calls into frames; RejouerAppel carries a frame out on a target.

#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/objetserialisable.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {

class IRelaisTest;

class TObjetRelaisTest : public TObjetSerialisable {
    ZV_CLASSE(TObjetRelaisTest, TObjetSerialisable)
public:
    explicit TObjetRelaisTest(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) {}
    int32_t FValeur = 0;
};

class IRelaisTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0B6F2A1E-3C44-4D8A-A1B2-6C7D8E9F0A02}");
    virtual QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) = 0;
    virtual int32_t Somme(std::span<const int32_t> AValeurs) = 0;
    virtual Ref<IRelaisTest> Autre(IRelaisTest* AAutre, Ref<IRelaisTest>& ARetour) = 0;
    virtual TObjetRelaisTest* Objet(TObjetRelaisTest* AObjet, TObjetRelaisTest*& ASortie) = 0;
    virtual void Rien() = 0;
};

ZV_SERVICE_INVOCABLE(IRelaisTest,
    ZV_METHODE(Traiter, "AValeur", "ANom", Sortant("AListe")),
    ZV_METHODE(Somme, "AValeurs"),
    ZV_METHODE(Autre, "AAutre", "ARetour"),
    ZV_METHODE(Objet, "AObjet", Sortant("ASortie")),
    ZV_METHODE(Rien))

class TRelaisTest : public TRelaisServiceInvocable<IRelaisTest> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        return Relayer<0>(AValeur, ANom, AListe);
    }
    int32_t Somme(std::span<const int32_t> AValeurs) override { return Relayer<1>(AValeurs); }
    Ref<IRelaisTest> Autre(IRelaisTest* AAutre, Ref<IRelaisTest>& ARetour) override { return Relayer<2>(AAutre, ARetour); }
    TObjetRelaisTest* Objet(TObjetRelaisTest* AObjet, TObjetRelaisTest*& ASortie) override { return Relayer<3>(AObjet, ASortie); }
    void Rien() override { Relayer<4>(); }
};

} // namespace zv

using namespace zv;

namespace {

class TServiceRelaisTest : public TImplemente<TObjetInterfacable, IRelaisTest> {
    ZV_CLASSE(TServiceRelaisTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceRelaisTest() : TImplemente(true) {}
    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        AListe = {AValeur, int32_t(ANom.size())};
        return ANom.repeated(2);
    }
    int32_t Somme(std::span<const int32_t> AValeurs) override {
        int32_t somme = 0;
        for (int32_t v : AValeurs)
            somme += v;
        return somme;
    }
    Ref<IRelaisTest> Autre(IRelaisTest* AAutre, Ref<IRelaisTest>& ARetour) override {
        FRecu = AAutre;
        ARetour = this;
        return AAutre;
    }
    TObjetRelaisTest* Objet(TObjetRelaisTest* AObjet, TObjetRelaisTest*& ASortie) override {
        ASortie = AObjet;
        return AObjet;
    }
    void Rien() override { ++FAppelsRien; }

    IRelaisTest* FRecu = nullptr;
    int FAppelsRien = 0;
};

// Replays every frame on a target and notes the slot numbers; counts references itself.
class TExecuteurTest : public IExecuteurAppel {
public:
    explicit TExecuteurTest(IInterface* ACible) : FCible(ACible) {}
    int32_t Executer(int32_t ANumero, TypeCadreAppel ACadre) override {
        FNumeros.push_back(ANumero);
        if (ANumero == 1)
            return RepondreIInterface(ACadre, ++FReferences, 4);
        if (ANumero == 2)
            return RepondreIInterface(ACadre, --FReferences, 4);
        if (ANumero == 0) {
            *static_cast<void**>(ACadre[4]) = nullptr;
            const bool connue = *static_cast<const TGUID*>(ACadre[3]) == IRelaisTest::IID;
            if (connue)
                ++FReferences;
            return RepondreIInterface(ACadre, connue ? S_OK : E_NOINTERFACE, 12);
        }
        return RejouerAppel(FCible, IRelaisTest::IID, ANumero, ACadre);
    }
    IInterface* FCible;
    std::vector<int32_t> FNumeros;
    int32_t FReferences = 0;
};

class ServiceInvocable : public ::testing::Test {
protected:
    void SetUp() override { DeclarerServiceInvocable<IRelaisTest, TRelaisTest>(); }
};

TEST_F(ServiceInvocable, RelayedCallsReachTheTargetAndBringOutputsBack) {
    const Ref<TServiceRelaisTest> service = Creer<TServiceRelaisTest>();
    TExecuteurTest executeur(static_cast<IRelaisTest*>(service.get()));
    const std::unique_ptr<TRelaisServiceInvocableBase> relais = CreerRelais(IRelaisTest::IID, &executeur);
    auto* interface = static_cast<IRelaisTest*>(relais->GetPointeurInterface());

    QList<int32_t> liste = {9, 9, 9};
    EXPECT_EQ(interface->Traiter(7, QStringLiteral("Ab"), liste), QStringLiteral("AbAb"));
    EXPECT_EQ(liste, (QList<int32_t>{7, 2}));

    const int32_t valeurs[] = {1, 2, 3, 4};
    EXPECT_EQ(interface->Somme(valeurs), 10);
    EXPECT_EQ(interface->Somme({}), 0);

    Ref<IRelaisTest> retour;
    const Ref<IRelaisTest> autre = interface->Autre(service.get(), retour);
    EXPECT_EQ(autre.get(), static_cast<IRelaisTest*>(service.get()));
    EXPECT_EQ(retour.get(), static_cast<IRelaisTest*>(service.get()));
    EXPECT_EQ(service->FRecu, static_cast<IRelaisTest*>(service.get()));

    TObjetRelaisTest objet;
    TObjetRelaisTest* sortie = nullptr;
    EXPECT_EQ(interface->Objet(&objet, sortie), &objet);
    EXPECT_EQ(sortie, &objet);

    interface->Rien();
    EXPECT_EQ(service->FAppelsRien, 1);
    EXPECT_EQ(executeur.FNumeros, (std::vector<int32_t>{3, 4, 4, 5, 6, 7}));
}

TEST_F(ServiceInvocable, RelayCountsAndLooksUpThroughTheExecutor) {
    TExecuteurTest executeur(nullptr);
    const std::unique_ptr<TRelaisServiceInvocableBase> relais = CreerRelais(IRelaisTest::IID, &executeur);
    {
        const Ref<IInterface> reference(relais->GetInterface());
        EXPECT_EQ(executeur.FReferences, 1);
        EXPECT_FALSE(reference.As<IAvecConteneur>());
    }
    EXPECT_EQ(executeur.FReferences, 0);
    EXPECT_EQ(executeur.FNumeros, (std::vector<int32_t>{1, 0, 2}));
}

TEST_F(ServiceInvocable, ReplayRefusesWhatItCannotCarryOut) {
    const Ref<TServiceRelaisTest> service = Creer<TServiceRelaisTest>();
    void* cadre[3] = {};
    constexpr TGUID inconnue = Guid("{00000000-1111-2222-3333-444444444444}");
    EXPECT_EQ(test::MessageDe([&] { RejouerAppel(service.get(), inconnue, 3, cadre); }),
              QStringLiteral("Interface non déclarée invocable : {00000000-1111-2222-3333-444444444444}"));
    EXPECT_EQ(test::MessageDe([&] { CreerRelais(inconnue, nullptr); }),
              QStringLiteral("Interface non déclarée invocable : {00000000-1111-2222-3333-444444444444}"));
    EXPECT_EQ(test::MessageDe<ERangeError>([&] { RejouerAppel(service.get(), IRelaisTest::IID, 8, cadre); }),
              QStringLiteral("Méthode 8 inexistante dans IRelaisTest"));
    const Ref<TObjetRelaisTest> sansInterface = Creer<TObjetRelaisTest>(true);
    EXPECT_EQ(test::MessageDe<EIntfCastError>([&] { RejouerAppel(sansInterface.get(), IRelaisTest::IID, 7, cadre); }),
              QStringLiteral("Interface non supportée : IRelaisTest"));
}

} // namespace
