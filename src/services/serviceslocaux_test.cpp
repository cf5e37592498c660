// The composition root of a base's local services: its table, the order in which it builds the
// services, what a base without a service answers, two bases opened in turn, and a service that
// cannot be built.

#include "model/base/proxiesserviceslocauxzv.h"

#include "foundation/core/testsupport.h"
#include "model/courses/servicecours.h"
#include "model/documents/fichierexterneservice.h"
#include "model/parameters/interfaceslibellesheures.h"
#include "model/parameters/parametreslibelles.h"
#include "model/resources/servicesressource.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "preferences/base/testsupportbase.h"
#include "proxies/proxyservicelocal.h"
#include "services/fabriquesserviceslocaux.h"
#include "services/servicefichierexterneserveur.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace zv {
namespace serviceslocaux_test {
namespace {

// A row without a known GUID registers its witness under this one, its first part plus the order.
constexpr TGUID CGuidTemoin = Guid("{ECEF7354-03B2-47FF-870A-32577C04D260}");

TGUID GuidTemoin(int32_t AOrdre) {
    TGUID guid = CGuidTemoin;
    guid.D1 += uint32_t(AOrdre);
    return guid;
}

int GVivants = 0;
QList<int32_t> GJournal;
TXiUtilisateur* GUtilisateurs = nullptr;
bool GSequenceAvant70 = false;
bool GTraductionAvant70 = false;

// A service of the tests that counts its living instances, on a local proxy under AGuid.
class TServiceTemoin : public TServiceZV {
    ZV_CLASSE(TServiceTemoin, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceTemoin(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABase, const TGUID& AGuid)
        : TServiceZV(AProxies, ANetBase, ABase), FGuid(AGuid) {
        ++GVivants;
    }
    ~TServiceTemoin() override { --GVivants; }

protected:
    void RecenserProxies() override { RecenserProxy(Creer<TProxyServiceLocal>(FGuid).get()); }

private:
    TGUID FGuid;
};

template <int32_t N>
void FabriqueTemoin(const TypeContexteServiceLocalZV& AContexte) {
    GJournal.append(N);
    if (N == COrdreServiceFichierParametreUtilisateur)
        GUtilisateurs = AContexte.TableUtilisateurs;
    if (N == 70) {
        GSequenceAvant70 = AContexte.Liste.ProxyRecense(IServiceLibelleSequence::IID);
        GTraductionAvant70 = AContexte.Liste.ProxyRecense(LignesServicesLocauxZV()[72].Guid);
    }
    const TGUID guid = LignesServicesLocauxZV()[size_t(N - 1)].Guid;
    CreerService<TServiceTemoin>(&AContexte.Liste, AContexte.NetBase, &AContexte.BaseXi,
                                 guid.EstNul() ? GuidTemoin(N) : guid);
}

void FabriqueEnEchec(const TypeContexteServiceLocalZV&) {
    throw Exception(QStringLiteral("Service impossible à construire"));
}

// The service layer registered, then the factories a test gives; every row is put back as it
// was at the end.
class ServicesLocaux : public ::testing::Test {
protected:
    ServicesLocaux() {
        InitialiserServices();
        for (int32_t ordre = 1; ordre <= CNombreServicesLocauxZV; ++ordre)
            FFabriques[size_t(ordre - 1)] = FabriqueServiceLocalZV(ordre);
        GVivants = 0;
        GJournal.clear();
        GUtilisateurs = reinterpret_cast<TXiUtilisateur*>(this);
    }
    ~ServicesLocaux() override {
        for (int32_t ordre = 1; ordre <= CNombreServicesLocauxZV; ++ordre)
            RecenserFabriqueServiceLocalZV(ordre, FFabriques[size_t(ordre - 1)]);
    }
    std::array<TypeFabriqueServiceLocalZV, CNombreServicesLocauxZV> FFabriques{};
};

} // namespace

TEST_F(ServicesLocaux, LaTableRangeLesCentVingtDeuxServicesDansLeurOrdre) {
    const std::span<const TypeLigneServiceLocalZV> lignes = LignesServicesLocauxZV();
    ASSERT_EQ(lignes.size(), 122u);
    std::set<std::string_view> noms;
    std::set<QString> guids;
    for (size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].Ordre, int32_t(i + 1));
        EXPECT_TRUE(noms.insert(lignes[i].Interface).second) << lignes[i].Interface;
        if (!lignes[i].Guid.EstNul())
            EXPECT_TRUE(guids.insert(GUIDToString(lignes[i].Guid)).second) << lignes[i].Interface;
    }
    EXPECT_EQ(lignes[0].Interface, "IServiceArchivage");
    EXPECT_EQ(lignes[34].Guid, IServiceCours::IID);
    EXPECT_EQ(lignes[61].Guid, IServiceLibelleHeure::IID);
    EXPECT_EQ(GUIDToString(lignes[31].Guid), QStringLiteral("{00FD83B8-2466-4365-9788-9B0026804D9A}"));
    EXPECT_EQ(lignes[121].Interface, "IServiceFichierParametreUtilisateur");
    EXPECT_EQ(test::MessageDe([] { RecenserFabriqueServiceLocalZV(123, nullptr); }),
              QStringLiteral("Ordre de service local invalide : 123"));
    EXPECT_EQ(test::MessageDe([] { RecenserFabriqueServiceLocalZV(0, nullptr); }),
              QStringLiteral("Ordre de service local invalide : 0"));
    EXPECT_EQ(FabriqueServiceLocalZV(123), nullptr);
}

// Opening a base builds every row with a factory, in the table's order, then the external-file
// services; each answers by its interface, a row without one raises "Service non recensé {GUID}".
TEST_F(ServicesLocaux, UneBaseOuverteConstruitChaqueLigneRemplieDansLOrdre) {
    RecenserFabriqueServiceLocalZV(9, &FabriqueTemoin<9>);
    RecenserFabriqueServiceLocalZV(35, &FabriqueTemoin<35>);
    RecenserFabriqueServiceLocalZV(70, &FabriqueTemoin<70>);
    RecenserFabriqueServiceLocalZV(122, &FabriqueTemoin<122>);
    test::TBaseUtilisateurEssai base;
    EXPECT_EQ(GJournal, (QList<int32_t>{9, 35, 70, 122}));
    EXPECT_TRUE(GSequenceAvant70);
    EXPECT_FALSE(GTraductionAvant70);
    EXPECT_EQ(GVivants, 4);
    // Without a users base the last row gets no users table.
    EXPECT_EQ(GUtilisateurs, nullptr);

    TListeProxiesServicesInvocables& liste = *base.FBase->ProxiesPropres();
    EXPECT_EQ(base.FBaseXi->Proxies(), &liste);
    for (const TypeLigneServiceLocalZV& ligne : LignesServicesLocauxZV()) {
        if (ligne.Guid.EstNul())
            continue;
        // The layer's local step registers the resource service itself, without a factory.
        if (FabriqueServiceLocalZV(ligne.Ordre) || ligne.Guid == IServiceRessource::IID)
            EXPECT_TRUE(liste.ObjetService(ligne.Guid)) << ligne.Interface;
        else
            EXPECT_EQ(test::MessageDe([&] { liste.GetProxy(ligne.Guid); }),
                      QStringLiteral("Service non recensé ") + GUIDToString(ligne.Guid))
                << ligne.Interface;
    }
    EXPECT_TRUE(liste.GetService<IServiceLibelleHeure>());
    EXPECT_TRUE(liste.GetService<IServiceLibelleSequence>());
    EXPECT_TRUE(liste.GetService<IServiceFichierExterne>());
    EXPECT_TRUE(liste.GetService<IServiceFichierExterneServeur>());
    base.FBase.reset();
    EXPECT_EQ(GVivants, 0);
}

TEST_F(ServicesLocaux, AvecUneBaseUtilisateursLaDerniereLigneRecoitSaTable) {
    test::TUtilisateursEssai utilisateurs;
    RecenserFabriqueServiceLocalZV(122, &FabriqueTemoin<122>);
    test::TBaseUtilisateurEssai base;
    ASSERT_TRUE(GUtilisateurs);
    EXPECT_EQ(GUtilisateurs, TableUtilisateursCourante());
}

// Two bases opened in turn: two lists, each with its own network identifier and services; a
// change through one base's service leaves the other base as it was.
TEST_F(ServicesLocaux, DeuxBasesOuvertesDeuxListesIndependantes) {
    test::TUtilisateursEssai utilisateurs;
    utilisateurs.Connecter(utilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
    test::TBaseUtilisateurEssai premiere(0);
    test::TBaseUtilisateurEssai seconde(1);
    TListeProxiesServicesInvocables& a = *premiere.FBase->ProxiesPropres();
    TListeProxiesServicesInvocables& b = *seconde.FBase->ProxiesPropres();
    EXPECT_NE(&a, &b);
    EXPECT_NE(a.GetIdentifiantReseau(), b.GetIdentifiantReseau());
    const Ref<IServiceLibelleHeure> libellesA = a.GetService<IServiceLibelleHeure>();
    const Ref<IServiceLibelleHeure> libellesB = b.GetService<IServiceLibelleHeure>();
    ASSERT_TRUE(libellesA && libellesB);
    EXPECT_NE(libellesA.get(), libellesB.get());
    const QString avant = seconde.FBaseXi->ParametresLibelleHeure->GetHoraire(TypePositionPlage::H_Debut, 3);
    libellesA->ModifierHoraire(TypePositionPlage::H_Debut, 3, QStringLiteral("09h17"));
    EXPECT_EQ(premiere.FBaseXi->ParametresLibelleHeure->GetHoraire(TypePositionPlage::H_Debut, 3), QStringLiteral("09h17"));
    EXPECT_EQ(seconde.FBaseXi->ParametresLibelleHeure->GetHoraire(TypePositionPlage::H_Debut, 3), avant);
}

TEST_F(ServicesLocaux, UnSecondServiceSousLeMemeGuidLibereLePremier) {
    TProxiesServicesLocauxZV liste(nullptr, nullptr);
    EXPECT_EQ(liste.NombreProxies(), 0);
    CreerService<TServiceTemoin>(&liste, nullptr, nullptr, CGuidTemoin);
    Ref<IInterface> premier = liste.ObjetService(CGuidTemoin);
    EXPECT_EQ(GVivants, 1);
    CreerService<TServiceTemoin>(&liste, nullptr, nullptr, CGuidTemoin);
    EXPECT_EQ(GVivants, 2); // the first is still held here
    EXPECT_NE(liste.ObjetService(CGuidTemoin).get(), premier.get());
    premier = nullptr;
    EXPECT_EQ(GVivants, 1);
    EXPECT_EQ(liste.NombreProxies(), 1);
    liste.Vider();
    EXPECT_EQ(GVivants, 0);
}

// A factory that raises: the services built before it go with the list, and the instantiator
// gets the exception, leaving no base.
TEST_F(ServicesLocaux, UnServiceQuiNePeutEtreConstruitNeLaissePasDeListe) {
    RecenserFabriqueServiceLocalZV(9, &FabriqueTemoin<9>);
    RecenserFabriqueServiceLocalZV(40, &FabriqueEnEchec);
    RecenserFabriqueServiceLocalZV(70, &FabriqueTemoin<70>);
    test::TBaseRequetesEssai base;
    EXPECT_EQ(test::MessageDe([&] { TProxiesServicesLocauxZV liste(&base.Xi(), nullptr); }),
              QStringLiteral("Service impossible à construire"));
    EXPECT_EQ(GJournal, QList<int32_t>{9});
    EXPECT_EQ(GVivants, 0);

    GJournal.clear();
    InitialiserModele();
    const Ref<TInstanciateurBaseMonoposte> instanciateur = Creer<TInstanciateurBaseMonoposte>();
    TBaseXi* baseXi = nullptr;
    TNetBase* netBase = nullptr;
    EXPECT_EQ(test::MessageDe([&] { instanciateur->Instancier(0, baseXi, netBase); }),
              QStringLiteral("Service impossible à construire"));
    EXPECT_EQ(baseXi, nullptr);
    EXPECT_EQ(netBase, nullptr);
    EXPECT_EQ(GJournal, QList<int32_t>{9});
    EXPECT_EQ(GVivants, 0);
}

} // namespace serviceslocaux_test
} // namespace zv
