// The routines of the publication settings and of the subjects of resources.

#include "preferences/clients/clientsressources.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "model/links/liensressources.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/publication/publicationsurinternet.h"
#include "model/publication/servicespublication.h"
#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportserviceressource.h"

#include <gtest/gtest.h>

namespace zv {
namespace clientsressources_test {
namespace {

using G = TypeGenreRessource;

// A proxy of a service living in this process, for an interface that carries no call description.
class TProxyLocalEssai : public TImplemente<TObjetInterfacable, IProxyServiceInvocable> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TProxyLocalEssai(const TGUID& AGuid, IInterface* AImplementation) : TImplemente(true), FGuid(AGuid), FImplementation(AImplementation) {}
    TGUID GetGuidService() override { return FGuid; }
    Ref<IInterface> GetImplementation() override { return FImplementation; }
    void SetImplementation(IInterface* AImplementation) override { FImplementation = AImplementation; }
    uint32_t GetTypesDeClient() override { return 4; }
    bool GetAsynchronePossible() override { return false; }
    Ref<IInvocateurService> GetInvocateur() override { return {}; }
    void SetInvocateur(IInvocateurService*) override {}
    void Invoquer(int32_t, IContexteSerialisation*, QByteArray&, const QByteArray&) override {}

private:
    TGUID FGuid;
    Ref<IInterface> FImplementation;
};

// Adds a row for AjouterMatiere; refuses every array of subjects when FRefuser.
class TServiceRessource : public test::TServiceRessourceEssai {
public:
    using TServiceRessourceEssai::TServiceRessourceEssai;
    void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource,
                        uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) override {
        FAppels.append(QStringLiteral("AjouterMatiere %1").arg(ANumeroMatierePerso));
        ANumeroRelationCreee = FXi->Ajouter(
            TypeRelationRessourceMatiere{0, AGenreRessource, ANumeroRessource, ANumeroMatiere, ANumeroMatierePerso});
    }
    Ref<IResultat> AjouterMatieresAuTableau(std::span<const uint32_t>, std::span<const uint32_t>, TypeGenreRessource,
                                            uint32_t, TypeOptionOperationTableau) override {
        FAppels.append(QStringLiteral("AjouterMatieresAuTableau"));
        if (FRefuser)
            throw Exception(QStringLiteral("refus"));
        return {};
    }
    TXiRelationRessourceMatiere* FXi = nullptr;
    bool FRefuser = false;
};

class ClientsRessources : public ::testing::Test {
protected:
    void SetUp() override {
        FService->FXi = FBase.Xi().XiRelationRessourceMatiere;
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
                                                     [&](const QString& AMessage, const QString& ATitre, uint8_t) {
                                                         FMessages.append(AMessage + QLatin1Char('|') + ATitre);
                                                         return 1;
                                                     },
                                                     nullptr, true)
                                                     .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

    test::TBaseOuverteEssai FBase;
    Ref<TServiceRessource> FService = CreerService<TServiceRessource>(FBase.Proxies());
    Ref<IPileGestionMessageSimple> FPile;
    QStringList FMessages;
};

TEST_F(ClientsRessources, PasswordLengthIsWrittenInItsNode) {
    TXiPublicationSurInternet& xi = *FBase.Xi().XiPublicationSurInternet;
    const Ref<IServicePublicationSurInternet> publication = CreerServicePublicationSurInternet(&xi);
    FBase.Proxies()->SetProxy(IServicePublicationSurInternet::IID,
                              Creer<TProxyLocalEssai>(IServicePublicationSurInternet::IID, publication.get()).get());
    uint32_t espace = xi.IdentDeCategorie(0, QStringLiteral("Espace"), 0);
    if (espace == 0) {
        uint32_t numero = 0;
        publication->Creer(0, QStringLiteral("Espace"), 0, QString(), TypeHttpVariable::TypeHttpCategorie, numero, false, false);
        espace = xi.IdentDeCategorie(0, QStringLiteral("Espace"), 0);
    }
    uint32_t noeud = xi.NumeroDeNoeud(espace, QStringLiteral("LongueurMotDePasse"), 0);
    if (noeud == 0)
        publication->Creer(espace, QStringLiteral("LongueurMotDePasse"), 0, QStringLiteral("0"),
                           TypeHttpVariable::TypeHttpCardinal, noeud, false, false);
    clientsressources::ModifierLongueurMotDePassePublication(8);
    EXPECT_EQ(xi.ArticleExistant(noeud).Valeur, QStringLiteral("8"));
    EXPECT_TRUE(xi.ArticleExistant(noeud).Modifie);
    EXPECT_EQ(xi.LongueurMotDePasse(), 8u);
    EXPECT_FALSE(clientsressources::ModifierValeurCardinalPublication(0, 3, true)); // no node: refused, quietly
}

TEST_F(ClientsRessources, SubjectRoutines) {
    TXiRelationRessourceMatiere& xi = *FBase.Xi().XiRelationRessourceMatiere;
    TypeRessource prof;
    FBase.Xi().XiRessource->InitialiserRessourceDeGenre(prof, G::Professeur);
    prof.Nom = QStringLiteral("Martin");
    const uint32_t numero = FBase.Xi().XiRessource->Ajouter(prof);
    TypeMatiere matiere;
    FBase.Xi().XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = QStringLiteral("Chimie");
    const uint32_t chimie = FBase.Xi().XiMatiere->Ajouter(matiere);
    matiere.Libelle = QStringLiteral("Chimie organique");
    const uint32_t perso = FBase.Xi().XiMatiere->Ajouter(matiere);
    EXPECT_TRUE(clientsressources::AjouterMatiere(numero, chimie, G::Professeur, perso));
    ASSERT_NE(xi.GestionCourant(), nullptr);
    EXPECT_EQ(xi.ArticleExistant(xi.GestionCourant()->NumeroArticleCourant()).NumeroMatierePerso, perso);
    // Empty arrays: True, and no call unless the array of subjects is not empty for a removal.
    EXPECT_TRUE(clientsressources::AjouterMatieresAuTableau({}, {7}, G::Professeur));
    EXPECT_TRUE(clientsressources::EnleverMatieresAuTableau({}, {4}));
    EXPECT_TRUE(clientsressources::EnleverMatieresAuTableau({7}, {}));
    EXPECT_EQ(FService->FAppels, (QStringList{QStringLiteral("AjouterMatiere %1").arg(perso), QStringLiteral("EnleverMatieresAuTableau")}));
    EXPECT_TRUE(FMessages.isEmpty());
    // A failing addition: one message without title; the other routines fail silently.
    FService->FRefuser = true;
    EXPECT_FALSE(clientsressources::AjouterMatieresAuTableau({4}, {7}, G::Professeur));
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Echec à la création de la relation ressource matière|")});
    FBase.Proxies()->Vider();
    EXPECT_FALSE(clientsressources::ModifierMatierePersoDuTableau({4}, 7, 8, false));
    EXPECT_FALSE(clientsressources::AjouterMatiere(4, 7, G::Professeur));
    EXPECT_EQ(FMessages.size(), 1);
}

} // namespace
} // namespace clientsressources_test
} // namespace zv
