#include "storage/basefile/proxiesnetbase.h"

#include "storage/basefile/testsupportnetbase.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace proxiesnetbase_test {

// A list that counts its frees.
class TListeComptee : public TListeProxiesServicesInvocables {
public:
    explicit TListeComptee(int& ALiberees) : FLiberees(ALiberees) {}
    ~TListeComptee() override { ++FLiberees; }
    int& FLiberees;
};

// The base owns its list and plugs it into its database; a new list replaces and frees the former
// one; the base's last event still reaches the services, and the database lets the list go before
// the base frees it.
TEST(ProxiesNetBase, LaBaseLibereSaListeApresLAvoirDebrancheeDeSaBase) {
    int liberees = 0; // outlives the base
    test::TBaseNetEssai essai;
    auto premiere = std::make_unique<TListeComptee>(liberees);
    TListeProxiesServicesInvocables* liste = premiere.get();
    essai.Base().SetProxiesPropres(std::move(premiere));
    EXPECT_EQ(essai.Base().ProxiesPropres(), liste);
    EXPECT_EQ(essai.Xi().Proxies(), liste);

    auto seconde = std::make_unique<TListeComptee>(liberees);
    liste = seconde.get();
    essai.Base().SetProxiesPropres(std::move(seconde));
    EXPECT_EQ(liberees, 1);
    EXPECT_EQ(essai.Xi().Proxies(), liste);

    bool brancheeALaDestruction = false;
    essai.Base().Abonner([&](TNetBase*, TypeEvenementNetBase AEvenement) {
        if (AEvenement == TypeEvenementNetBase::evt_DestructionBase)
            brancheeALaDestruction = essai.Xi().Proxies() == liste;
    });
    essai.FBase.reset();
    EXPECT_TRUE(brancheeALaDestruction);
    EXPECT_EQ(liberees, 2);
    EXPECT_EQ(essai.Xi().Proxies(), nullptr);
}

// A base in state 9 on the same database (a clone for a copy) keeps its list to itself: the
// database goes on with the services of the base it belongs to, before and after the clone.
TEST(ProxiesNetBase, UnCloneNeDebranchePasLesServicesDeLaBase) {
    int liberees = 0; // outlives the base
    test::TBaseNetEssai essai;
    auto propre = std::make_unique<TListeComptee>(liberees);
    TListeProxiesServicesInvocables* liste = propre.get();
    essai.Base().SetProxiesPropres(std::move(propre));
    {
        auto clone = std::make_unique<test::TNetBaseEssai>(
            essai.FBaseXi.get(), 1u << etats_net_base::SansPersonnalisation);
        clone->SetProxiesPropres(std::make_unique<TListeComptee>(liberees));
        EXPECT_EQ(essai.Xi().Proxies(), liste);
    }
    EXPECT_EQ(liberees, 1);
    EXPECT_EQ(essai.Xi().Proxies(), liste);
}

} // namespace proxiesnetbase_test
} // namespace zv
