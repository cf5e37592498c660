#include "storage/sessions/listenetbases.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <gtest/gtest.h>

namespace zv {
namespace listenetbases_test {

using namespace test;

class TServicePublicationEssai : public TImplemente<TObjetInterfacable, IServicePublicationBase> {
    ZV_CLASSE(TServicePublicationEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServicePublicationEssai() : TImplemente(true) {}
    void AjouterProxiesBase(TNetBase* ABase) override { FJournal << QStringLiteral("+%1").arg(ABase->Position()); }
    void RetirerProxiesBase(TNetBase* ABase) override { FJournal << QStringLiteral("-%1").arg(ABase->Position()); }
    void SetContexteSerialisation(IContexteSerialisation* AContexte) override {
        FContexte = AContexte;
        FJournal << (AContexte ? QStringLiteral("contexte") : QStringLiteral("sans contexte"));
    }
    QStringList FJournal;
    Ref<IContexteSerialisation> FContexte;
};

class TInstanciateurEssai : public TCustomInstanciateurBase {
    ZV_CLASSE(TInstanciateurEssai, TCustomInstanciateurBase)
public:
    TInstanciateurEssai() : TCustomInstanciateurBase(true) {}
    void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        auto* baseXi = CreerBaseXi<TBaseXiNet>(ARang).release();
        ABaseXi = baseXi;
        auto* base = new TNetBaseTransEssai(baseXi, 0, ARang);
        base->SetPersonnalisation(this);
        ANetBase = base;
    }
    Ref<IServicePublicationBase> GetServicePublication() override { return FService; }
    Ref<TServicePublicationEssai> FService = Creer<TServicePublicationEssai>();
};

class ListeNetBases : public ::testing::Test {
protected:
    ListeNetBases() {
        InitialiserStockage();
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(FListe.get()));
    }
    ~ListeNetBases() override { TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID); }

    Ref<TInstanciateurEssai> FInstanciateur = Creer<TInstanciateurEssai>();
    Ref<TListeNetBases> FListe = Creer<TListeNetBases>(FInstanciateur.get(), nullptr);
};

TEST_F(ListeNetBases, PositionsEtRangLibre) {
    EXPECT_EQ(NetBaseDIndice(3), nullptr);
    EXPECT_FALSE(ExisteNetBaseDIndice(3));
    EXPECT_EQ(RangLibreNetBase(), 0);
    TNetBase* b0 = FListe->CreerNetBase(0, nullptr);
    FListe->CreerNetBase(1, nullptr);
    FListe->CreerNetBase(3, nullptr); // position 2 stays empty
    EXPECT_EQ(NetBaseDIndice(0), b0);
    EXPECT_EQ(BaseXiDIndice(0), b0->BaseXi());
    EXPECT_EQ(FListe->RangDeNetBase(b0), 0);
    EXPECT_EQ(FListe->RangDeNetBase(nullptr), -1);
    EXPECT_EQ(FListe->RangLibre(-1), 2);
    FListe->CreerNetBase(2, nullptr);
    FListe->SupprimerNetBase(3);
    EXPECT_EQ(FListe->RangLibre(-1), 3); // 0 to 2 taken, 3 empty
    EXPECT_EQ(FListe->RangLibre(3), 4);
    SupprimerNetBaseDIndice(3);
    EXPECT_EQ(FListe->RangLibre(-1), 3);
    FListe->Vider();
    EXPECT_EQ(NetBaseDIndice(0), nullptr);
}

TEST_F(ListeNetBases, LesNomsNeSontDonnesQuePourUneBaseChargee) {
    TNetBase* base = FListe->CreerNetBase(0, nullptr);
    base->SetNomFichier(QStringLiteral("/d/ma base.zvn"), true);
    EXPECT_TRUE(ExisteNetBaseDIndice(0));
    EXPECT_FALSE(NetBaseDIndiceChargee(0));
    EXPECT_TRUE(NomFichierNetBaseDIndice(0).isEmpty());
    EXPECT_TRUE(RepertoireNetBaseDIndice(0).isEmpty());
    EXPECT_EQ(CheminNetBaseDIndice(0), QStringLiteral("/d/ma base.zvn"));
    base->InitialiserBaseVide();
    EXPECT_TRUE(NetBaseDIndiceChargee(0));
    EXPECT_EQ(NomFichierNetBaseDIndice(0), QStringLiteral("ma base.zvn"));
    EXPECT_EQ(RepertoireNetBaseDIndice(0), QStringLiteral("/d"));
    EXPECT_FALSE(NetBaseDIndiceModifieeSiExiste(0));
    EXPECT_FALSE(NetBaseDIndiceModifieeSiExiste(5));
}

// Events: a follower of position 0 hears nothing of position 1; removing an empty position
// publishes nothing; a removed base is no longer followed.
TEST_F(ListeNetBases, LesSuiveursNEntendentQueLeurPosition) {
    QStringList suiveur0, tous;
    TAbonneurEvenementListeNetBase abonne0(
        FListe.get(), 0, [&](TNetBase*, TypeEvenementNetBase e) { suiveur0 << QStringLiteral("base %1").arg(int(e)); }, {},
        [&](TypeEvenementListeBase e, TypeCoupleBaseXiNetBase&) { suiveur0 << QStringLiteral("liste %1").arg(int(e)); });
    TAbonneurEvenementListeNetBase abonneTous(FListe.get(), -1, {}, {},
                                              [&](TypeEvenementListeBase e, TypeCoupleBaseXiNetBase& c) {
                                                  tous << QStringLiteral("%1@%2").arg(int(e)).arg(c.NetBase->Position());
                                              });
    FListe->CreerNetBase(1, nullptr);
    EXPECT_TRUE(suiveur0.isEmpty());
    TNetBase* b0 = FListe->CreerNetBase(0, nullptr);
    EXPECT_EQ(suiveur0, QStringList{"liste 0"});
    b0->Declencher(TypeEvenementNetBase::evt_NomBaseChange);
    EXPECT_EQ(suiveur0, (QStringList{"liste 0", "base 0"}));
    FListe->SupprimerNetBase(2);
    FListe->SupprimerNetBase(0);
    EXPECT_EQ(tous, (QStringList{"0@1", "0@0", "2@0"}));
    EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("ELB_AjoutManuel")), 1);
    EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("autre")), -1);
}

TEST_F(ListeNetBases, UneSeuleBasePublieeALaFois) {
    TNetBase* b0 = FListe->CreerNetBase(0, nullptr);
    TNetBase* b1 = FListe->CreerNetBase(1, nullptr);
    FInstanciateur->LectureFluxTerminee(b1); // not the displayed base: not published
    EXPECT_EQ(FListe->NetBasePubliee(), nullptr);
    FInstanciateur->LectureFluxTerminee(b0);
    EXPECT_EQ(FListe->NetBasePubliee(), b0);
    FInstanciateur->Publier(b0);
    EXPECT_EQ(FInstanciateur->FService->FJournal, (QStringList{"+0", "contexte"}));
    EXPECT_EQ(FInstanciateur->FService->FContexte->GetObjetNomme(QStringLiteral("NetBase")), b0);
    EXPECT_EQ(FInstanciateur->FService->FContexte->GetObjetNomme(QStringLiteral("BaseXi")), b0->BaseXi());
    EXPECT_EQ(FInstanciateur->FService->FContexte->GetObjetNomme(QStringLiteral("SALLES")),
              b0->GetNetDonneeParNom(QStringLiteral("SALLES")));
    EXPECT_EQ(test::MessageDe([&] { FInstanciateur->Publier(b1); }), QStringLiteral("Impossible de publier deux bases"));
    FInstanciateur->Publier(nullptr);
    FInstanciateur->Publier(b1);
    EXPECT_EQ(FListe->NetBasePubliee(), b1);
    FInstanciateur->FermetureBase(b1);
    EXPECT_EQ(FListe->NetBasePubliee(), nullptr);
    EXPECT_EQ(FInstanciateur->FService->FJournal,
              (QStringList{"+0", "contexte", "-0", "sans contexte", "+1", "contexte", "-1", "sans contexte"}));
    EXPECT_EQ(FInstanciateur->ModesOuverture(b0), TModeOuvertureFichierDynArray{TypeModeOuvertureFichier::GOF_LectureEcriture});
}

// The instantiator customises the bases it made: their session, their default open modes, and it
// hears them close.
TEST_F(ListeNetBases, LInstanciateurPersonnaliseSesBases) {
    auto* base = dynamic_cast<TNetBaseTransEssai*>(FListe->CreerNetBase(0, nullptr));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Personnalisation(), FInstanciateur.get());
    ASSERT_NE(base->Session(), nullptr);
    base->InitialiserBaseVide();
    QTemporaryDir dossier;
    base->Creer(dossier.filePath(QStringLiteral("b.zvn")));
    base->FermerBase();
    base->SetNomFichier(dossier.filePath(QStringLiteral("b.zvn")));
    EXPECT_EQ(base->OuvrirFichier({}, nullptr), TypeModeOuvertureFichier::GOF_LectureEcriture);
    FInstanciateur->LectureFluxTerminee(base);
    EXPECT_EQ(FListe->NetBasePubliee(), base);
    base->FermerBase();
    EXPECT_EQ(FListe->NetBasePubliee(), nullptr);
    FInstanciateur->Publier(base);
    FListe->SupprimerNetBase(0); // a published base going away is withdrawn
    EXPECT_EQ(FListe->NetBasePubliee(), nullptr);
}

} // namespace listenetbases_test
} // namespace zv
