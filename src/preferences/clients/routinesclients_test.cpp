#include "preferences/clients/routinesclients.h"

#include "application/chain/modeexclusif.h"
#include "foundation/arrays/arrayofnumero.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/subjects/matieres.h"
#include "preferences/clients/testsupportclients.h"
#include "proxies/serviceinvocable.h"

#include <gtest/gtest.h>

namespace zv {
namespace routinesclients_test {

// A result with a text of its own, an error or not.
class TResultatTexte : public TResultat {
public:
    TResultatTexte(const QString& ATexte, bool AErreur) : TResultat(true), FTexte(ATexte), FErreur(AErreur) {}
    QString GetMessage() override { return FTexte; }
    bool EstErreur() override { return FErreur; }

private:
    QString FTexte;
    bool FErreur;
};

class IServiceEssaiClients : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C4E1D7A2-5B39-4F86-A0E3-9D2B7C61F845}");
    // Raises for a refused number.
    virtual void Modifier(uint32_t ANumero) = 0;
    // Each element refused or changed; an array result.
    virtual Ref<IResultat> ModifierTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) = 0;
    // A result of another kind than an array result, an error when a number is refused.
    virtual Ref<IResultat> ModifierTableauAutre(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) = 0;
    // A weighting ANumerateur/1; its number.
    virtual void Creer(int32_t ANumerateur, uint32_t& ANumeroCree) = 0;
    // A result with a sub-result per element: the refused ones bear "refusé", the others "accepté".
    virtual Ref<IResultat> ModifierSMSTableau(const QList<uint32_t>& ANumeros, bool AAutorise, TypeOptionOperationTableau AOption) = 0;
};

} // namespace routinesclients_test

ZV_SERVICE_INVOCABLE(routinesclients_test::IServiceEssaiClients,
    ZV_METHODE(Modifier, "ANumero"),
    ZV_METHODE(ModifierTableau, "ANumeros", "AOption"),
    ZV_METHODE(ModifierTableauAutre, "ANumeros", "AOption"),
    ZV_METHODE(Creer, "ANumerateur", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierSMSTableau, "ANumeros", "AAutorise", "AOption"))

namespace routinesclients_test {

class TRelaisServiceEssaiClients : public TRelaisServiceInvocable<IServiceEssaiClients> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Modifier(uint32_t ANumero) override { Relayer<0>(ANumero); }
    Ref<IResultat> ModifierTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) override {
        return Relayer<1>(ANumeros, AOption);
    }
    Ref<IResultat> ModifierTableauAutre(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) override {
        return Relayer<2>(ANumeros, AOption);
    }
    void Creer(int32_t ANumerateur, uint32_t& ANumeroCree) override { Relayer<3>(ANumerateur, ANumeroCree); }
    Ref<IResultat> ModifierSMSTableau(const QList<uint32_t>& ANumeros, bool AAutorise, TypeOptionOperationTableau AOption) override {
        return Relayer<4>(ANumeros, AAutorise, AOption);
    }
};

class TServiceEssaiClients : public TImplemente<TServiceInvocable, IServiceEssaiClients> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceEssaiClients(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase) : TImplemente(AListe), FBase(ABase) {}

    void Modifier(uint32_t ANumero) override {
        ++FAppels;
        if (FRefuses.contains(ANumero))
            throw Exception(QStringLiteral("refusé"));
    }
    Ref<IResultat> ModifierTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) override {
        ++FAppels;
        FOption = AOption;
        const Ref<TResultatOperationTableau> resultat = zv::Creer<TResultatOperationTableau>(static_cast<TXiClientServeur_*>(nullptr));
        for (const uint32_t numero : ANumeros) {
            if (FRefuses.contains(numero))
                resultat->AjouterResultatElement(zv::Creer<TResultatTexte>(QStringLiteral("refusé"), true).get(), numero, true);
            else
                resultat->AjouterSucces();
        }
        Ref<IResultat> final;
        resultat->GetResultatFinal(final, AOption);
        return final;
    }
    Ref<IResultat> ModifierTableauAutre(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau) override {
        ++FAppels;
        for (const uint32_t numero : ANumeros)
            if (FRefuses.contains(numero))
                return zv::Creer<TResultatTexte>(QStringLiteral("refusé"), true);
        return zv::Creer<TResultatTexte>(QStringLiteral("fait"), false);
    }
    void Creer(int32_t ANumerateur, uint32_t& ANumeroCree) override {
        ++FAppels;
        TypePonderation ponderation;
        ponderation.Numerateur = ANumerateur;
        ponderation.Denominateur = 1;
        ANumeroCree = FBase->XiPonderation->Ajouter(ponderation);
    }
    Ref<IResultat> ModifierSMSTableau(const QList<uint32_t>& ANumeros, bool, TypeOptionOperationTableau AOption) override {
        ++FAppels;
        FOption = AOption;
        const Ref<IResultat> resultat = zv::Creer<TResultatTexte>(QString(), true);
        for (const uint32_t numero : ANumeros)
            resultat->AjouterResultat(FRefuses.contains(numero) ? zv::Creer<TResultatTexte>(QStringLiteral("refusé"), true).get()
                                                                 : zv::Creer<TResultatTexte>(QStringLiteral("accepté"), false).get());
        return resultat;
    }

    QList<uint32_t> FRefuses;
    int32_t FAppels = 0;
    TypeOptionOperationTableau FOption = OOT_AnnulerSiErreur;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceEssaiClients>().get(), 4); }

private:
    TBaseXiZV* FBase;
};

using I = IServiceEssaiClients;
using TOption = TypeOptionOperationTableau;

bool DeclarerServiceEssai() {
    static const bool declare = (DeclarerServiceInvocable<IServiceEssaiClients, TRelaisServiceEssaiClients>(), true);
    return declare;
}

struct RoutinesClients : ::testing::Test {
    const bool FDeclare = DeclarerServiceEssai();
    test::TBaseOuverteEssai FBase;
    Ref<TServiceEssaiClients> FService = CreerService<TServiceEssaiClients>(FBase.Proxies(), &FBase.Xi());

    bool Tableau(const QList<uint32_t>& N) {
        return RoutineTableau<I>(N, [&](I& s, TOption o) { return s.ModifierTableau(N, o); });
    }
    bool Stricte(const QList<uint32_t>& N) {
        return RoutineTableauStricte<I>(N, [&](I& s, TOption o) { return s.ModifierTableau(N, o); });
    }
    bool UnSucces(const QList<uint32_t>& N) {
        return RoutineTableauUnSucces<I>(N, [&](I& s, TOption o) { return s.ModifierTableau(N, o); });
    }
    bool Simple(const QList<uint32_t>& N) {
        return RoutineSimple<I>([&](I& s) { return s.ModifierTableau(N, OOT_ContinuerSiErreur); });
    }
    bool UnCommeTableau(uint32_t N) {
        return RoutineUnCommeTableau<I>(N, [&](I& s, const QList<uint32_t>& T, TOption o) { return s.ModifierTableau(T, o); });
    }
};

TEST_F(RoutinesClients, EmptyArraysCallNothingAndAnswerByShape) {
    EXPECT_TRUE(Tableau({}));
    EXPECT_FALSE(Stricte({}));
    EXPECT_FALSE(UnSucces({}));
    int32_t nombre = -1;
    EXPECT_TRUE(RoutineTableauNombre<I>({}, nombre, [&](I& s, TOption o) { return s.ModifierTableau({}, o); }));
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(FService->FAppels, 0);
    // Not empty: called with the option that goes on after a refused element.
    EXPECT_TRUE(Stricte({1, 2}));
    EXPECT_EQ(FService->FAppels, 1);
    EXPECT_EQ(FService->FOption, OOT_ContinuerSiErreur);
}

TEST_F(RoutinesClients, AnySuccessNeedsOneChangedElement) {
    FService->FRefuses = {1, 2, 3};
    EXPECT_FALSE(UnSucces({1, 2, 3}));
    EXPECT_TRUE(UnSucces({1, 2, 4}));
    // A result of another kind than an array result is no success.
    FService->FRefuses = {};
    EXPECT_FALSE(RoutineTableauUnSucces<I>({5}, [&](I& s, TOption o) { return s.ModifierTableauAutre({5}, o); }));
}

TEST_F(RoutinesClients, RefusalsAreNeverReportedAsSuccess) {
    FService->FRefuses = {1, 2};
    EXPECT_FALSE(Simple({1, 2}));
    EXPECT_FALSE(UnCommeTableau(2));
    EXPECT_FALSE(Tableau({1, 2}));
    EXPECT_FALSE(RoutineSimple<I>([](I& s) { s.Modifier(1); }));
    EXPECT_TRUE(Simple({3, 4}));
    EXPECT_TRUE(UnCommeTableau(3));
    EXPECT_TRUE(RoutineSimple<I>([](I& s) { s.Modifier(3); }));
}

TEST_F(RoutinesClients, CreationLeavesTheNewRecordCurrent) {
    TXiPonderation& table = *FBase.Xi().XiPonderation;
    EXPECT_TRUE(RoutineCreationAvecCourant<I>(table, [](I& s, uint32_t& n) { s.Creer(7, n); }));
    const uint32_t cree = NumeroCourant(table);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(table.ArticleExistant(cree).Numerateur, 7);

    uint32_t numero = 0;
    EXPECT_TRUE(RoutineCreationJugeeAvecCourant<I>(table, numero, [](I& s, uint32_t& n) { s.Creer(8, n); }));
    EXPECT_NE(numero, cree);
    EXPECT_EQ(NumeroCourant(table), numero);
    EXPECT_TRUE(RoutineCreationVerifiee<I>(table, [](I& s, uint32_t& n) { s.Creer(9, n); }));
    // A creation that hands back a record that does not exist fails the check.
    EXPECT_FALSE(RoutineCreationVerifiee<I>(table, [](I&, uint32_t& n) { n = 9999; }));
}

TEST_F(RoutinesClients, MissingProxyMakesEveryRoutineFail) {
    FBase.Proxies()->Vider();
    TXiPonderation& table = *FBase.Xi().XiPonderation;
    uint32_t numero = 0;
    int32_t nombre = -1;
    QString texte = QStringLiteral("avant");
    EXPECT_FALSE(RoutineSimple<I>([](I& s) { s.Modifier(1); }));
    EXPECT_FALSE(RoutineJugee<I>([](I& s) { s.Modifier(1); }));
    EXPECT_FALSE(Tableau({1}));
    EXPECT_FALSE(Stricte({1}));
    EXPECT_FALSE(UnSucces({1}));
    EXPECT_FALSE(UnCommeTableau(1));
    EXPECT_FALSE(RoutineCreationAvecCourant<I>(table, [](I& s, uint32_t& n) { s.Creer(1, n); }));
    EXPECT_FALSE(RoutineCreationJugeeAvecCourant<I>(table, numero, [](I& s, uint32_t& n) { s.Creer(1, n); }));
    EXPECT_FALSE(RoutineCreationVerifiee<I>(table, [](I& s, uint32_t& n) { s.Creer(1, n); }));
    EXPECT_FALSE(RoutineTableauEchecs<I>({1}, nullptr, [](I& s, TOption o) { return s.ModifierTableau({1}, o); }));
    EXPECT_FALSE(RoutineTableauNombre<I>({1}, nombre, [](I& s, TOption o) { return s.ModifierTableau({1}, o); }));
    EXPECT_FALSE(RoutineMessage<I>(texte, [](I& s) { return s.ModifierTableauAutre({1}, OOT_ContinuerSiErreur); }));
    EXPECT_FALSE(RoutineSynthese<I>({1}, texte, [](I& s, TOption o) { return s.ModifierSMSTableau({1}, true, o); }));
    EXPECT_FALSE(RoutineJugeeHorsConsultation<I>([](I& s) { s.Modifier(1); }));
    EXPECT_EQ(nombre, 0);
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_EQ(FService->FAppels, 0);
}

TEST_F(RoutinesClients, SummaryCountsEachMessage) {
    FService->FRefuses = {2};
    const QList<uint32_t> eleves{1, 2, 3, 4};
    QString synthese = QStringLiteral("ancien");
    EXPECT_FALSE(RoutineSynthese<I>(eleves, synthese, [&](I& s, TOption o) { return s.ModifierSMSTableau(eleves, true, o); }));
    EXPECT_EQ(FService->FOption, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(synthese, QStringLiteral("accepté (1/4)\r\nrefusé (3/4)\r\n"));
    EXPECT_TRUE(RoutineSynthese<I>({}, synthese, [&](I& s, TOption o) { return s.ModifierSMSTableau({}, true, o); }));
    EXPECT_TRUE(synthese.isEmpty());
}

TEST_F(RoutinesClients, FailuresAndCountsAndMessagesGoOut) {
    FService->FRefuses = {2, 4};
    TArrayOfNumero echecs(true, false);
    echecs.Ajouter(9);
    const QList<uint32_t> numeros{1, 2, 3, 4};
    EXPECT_FALSE(RoutineTableauEchecs<I>(numeros, &echecs, [&](I& s, TOption o) { return s.ModifierTableau(numeros, o); }));
    ASSERT_EQ(echecs.GetNombreElements(), 3);
    EXPECT_EQ(echecs.GetElement(0), 9u);
    EXPECT_EQ(echecs.GetElement(1), 2u);
    EXPECT_EQ(echecs.GetElement(2), 4u);

    int32_t nombre = -1;
    EXPECT_FALSE(RoutineTableauNombre<I>(numeros, nombre, [&](I& s, TOption o) { return s.ModifierTableau(numeros, o); }));
    EXPECT_EQ(FService->FOption, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(nombre, 2);
    EXPECT_TRUE(RoutineTableauNombre<I>({1}, nombre, [&](I& s, TOption o) { return s.ModifierTableau({1}, o); }));
    EXPECT_EQ(nombre, 1);

    QString message;
    EXPECT_FALSE(RoutineMessage<I>(message, [](I& s) { return s.ModifierTableauAutre({2}, OOT_ContinuerSiErreur); }));
    EXPECT_EQ(message, QStringLiteral("refusé"));
    EXPECT_TRUE(RoutineMessage<I>(message, [](I& s) { s.Modifier(1); }));
    EXPECT_TRUE(message.isEmpty());
}

class TEtatModeExclusifEssai : public TImplemente<TObjetInterfacable, IConsultationEtatModeExclusif> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TEtatModeExclusifEssai() : TImplemente(true) {}
    bool EstModeExclusif() override { return false; }
    bool EstConsultationTemporaire() override { return FConsultation; }
    bool FConsultation = true;
};

TEST_F(RoutinesClients, ReplacingAFileIsRefusedWhileTheBaseIsOnlyConsulted) {
    EXPECT_TRUE(RoutineJugeeHorsConsultation<I>([](I& s) { s.Modifier(1); }));
    const Ref<TEtatModeExclusifEssai> etat = zv::Creer<TEtatModeExclusifEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID,
                                                      static_cast<IConsultationEtatModeExclusif*>(etat.get()));
    EXPECT_FALSE(RoutineJugeeHorsConsultation<I>([](I& s) { s.Modifier(1); }));
    EXPECT_EQ(FService->FAppels, 1);
    etat->FConsultation = false;
    EXPECT_TRUE(RoutineJugeeHorsConsultation<I>([](I& s) { s.Modifier(1); }));
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
}

TEST(NumerosClients, SortedWithoutDuplicates) {
    EXPECT_EQ(NumerosTriesSansDoublons({7, 3, 7}), (QList<uint32_t>{3, 7}));
    EXPECT_TRUE(NumerosTriesSansDoublons({}).isEmpty());
}

} // namespace routinesclients_test
} // namespace zv
