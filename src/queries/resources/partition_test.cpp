// Routines on partitions: look-ups, deletability of their parts, the extraction, and the bulk
// calls of the partition service of the displayed base (a service of the tests on its proxy list).

#include "queries/resources/partition.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/erreur.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/initialisation.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/links/testsupportservicepartition.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "proxies/serviceinvocable.h"
#include "queries/initialisation.h"
#include "queries/resources/extractionutilisateur.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "storage/sessions/listenetbases.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace zv {
namespace partition_test {

using G = TypeGenreRessource;
using test::TServicePartitionEssai;

// The user's extraction as the preferences would keep it.
class TExtractionEssai : public TExtractionUtilisateur {
public:
    bool PartitionEstExtraite(uint32_t APartition) const override { return FPreferences.Contains(APartition); }
    void ExtrairePartitionDansPreferences(uint32_t APartition, bool AExtraite) override {
        AExtraite ? FPreferences.Add(APartition) : FPreferences.Remove(APartition);
    }
    void ExtrairePartitionDansExtraction(uint32_t APartition, bool AExtraite) override {
        AExtraite ? FExtraction.Add(APartition) : FExtraction.Remove(APartition);
    }
    TypeEnsembleCardinal FPreferences;
    TypeEnsembleCardinal FExtraction;
};

// The displayed base (position 0) with a proxy list of its own holding the partition service.
struct Partitions : ::testing::Test {
    Partitions() {
        InitialiserModele();
        InitialiserRequetes();
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(FListe.get()));
        TNetBase* base = FListe->CreerNetBase(0, nullptr);
        b().InitialiserParametres();
        base->InitialiserBaseVide();
        FProxiesAvant = b().Proxies();
        b().SetProxies(FProxies.get());
        FService = CreerService<TServicePartitionEssai>(FProxies.get(), &b());
    }
    ~Partitions() override {
        FService = nullptr;
        b().SetProxies(FProxiesAvant);
        FProxies->Vider();
        FListe->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    TBaseXiZV& b() const { return *static_cast<TBaseXiZV*>(FListe->BaseXi(0)); }

    uint32_t Ressource(G AGenre, const QString& ANom) {
        TypeRessource r;
        b().XiRessource->InitialiserRessourceDeGenre(r, AGenre);
        r.Nom = ANom;
        return b().XiRessource->Ajouter(r);
    }
    uint32_t Lien(uint32_t AConteneur, uint32_t AComposante, bool AExtrait, bool AVisualisable = true) {
        TypeRelationRessources r;
        b().XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b().XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b().XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        r.EstExtrait = AExtrait;
        r.EstVisualisable = AVisualisable;
        return b().XiRelationRessources->Ajouter(r);
    }
    uint32_t Partition(uint32_t AClasse, const QString& ANom) {
        return b().XiPartition->Ajouter({0, ANom, AClasse, 0});
    }
    // A TD group of the partition, linked to the promotion.
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const QString& ANom, bool AExtrait = false) {
        const uint32_t td = Ressource(G::TD, ANom);
        b().XiRelationRessourcePartition->Ajouter({0, td, APartition});
        Lien(AClasse, td, AExtrait);
        return td;
    }
    bool Extrait(uint32_t AClasse, uint32_t APartie) {
        return b().XiRelationRessources->Donnees(b().RequetesRessources->RelationEntreRessources(AClasse, APartie))
            ->EstExtrait;
    }
    void UtiliserDansUnCours(uint32_t ARessource) {
        TypeMatiere matiere;
        b().XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = u"Physique"_s;
        TypeCours cours;
        b().XiCours->InitialiserArticle(cours);
        cours.NumeroMatiere = b().XiMatiere->Ajouter(matiere);
        TypeRelationCours relation;
        b().XiRelationCours->InitialiserArticle(relation);
        relation.NumeroCours = b().XiCours->Ajouter(cours);
        relation.NumeroRessource = ARessource;
        relation.NumeroOrdre = 1;
        relation.DomaineRelation = TypeDomaine::Complet();
        b().XiRelationCours->Ajouter(relation);
    }

    Ref<test::TInstanciateurBaseZVEssai> FInstanciateur = Creer<test::TInstanciateurBaseZVEssai>();
    Ref<TListeNetBases> FListe = Creer<TListeNetBases>(FInstanciateur.get(), nullptr);
    std::unique_ptr<TListeProxiesServicesInvocables> FProxies = std::make_unique<TListeProxiesServicesInvocables>();
    TListeProxiesServicesInvocables* FProxiesAvant = nullptr;
    Ref<TServicePartitionEssai> FService;
};

TEST_F(Partitions, RecherchesParPromotionEtNom) {
    const uint32_t l1 = Ressource(G::Classe, u"L1"_s);
    const uint32_t l2 = Ressource(G::Classe, u"L2"_s);
    const uint32_t tp = Partition(l1, u"Groupes TP"_s);
    const uint32_t sansNom = Partition(l1, QString());
    const uint32_t tpL2 = Partition(l2, u"Groupes TP"_s);

    TypePartition lue;
    uint32_t numero = 99;
    EXPECT_EQ(TPartition::GetByClasseAndNom(&b(), l1, lue, numero, u"Groupes TP"_s), tp);
    EXPECT_EQ(numero, tp);
    EXPECT_EQ(lue.NumeroClasse, l1);
    // Case counts.
    EXPECT_EQ(TPartition::GetByClasseAndNom(&b(), l1, lue, numero, u"groupes tp"_s), 0u);
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(TPartition::GetByClasseAndNom(&b(), l2, lue, numero, u"Groupes TP"_s), tpL2);

    b().XiPartition->GestionCourant()->Acceder(tpL2);
    EXPECT_TRUE(PartitionSansNomExiste(&b(), l1));
    EXPECT_EQ(b().XiPartition->GestionCourant()->NumeroArticleCourant(), sansNom);
    EXPECT_FALSE(PartitionSansNomExiste(&b(), l2));
    EXPECT_TRUE(PartitionExiste(&b(), l2, u"Groupes TP"_s));
    EXPECT_EQ(NumeroPartitionSansNom(&b(), l1), sansNom);
    EXPECT_EQ(b().XiPartition->GestionCourant()->NumeroArticleCourant(), tpL2);
    EXPECT_EQ(NumeroPartitionSansNom(&b(), l2), 0u);

    EXPECT_EQ(NomDePartition(&b(), tp), u"Groupes TP"_s);
    EXPECT_THROW(NomDePartition(&b(), 77), EExceptionArticleInexistant);

    const uint32_t td = Partie(l1, tp, u"TD1"_s);
    EXPECT_TRUE(AccederPartitionDeRessource(&b(), td));
    EXPECT_EQ(b().XiPartition->GestionCourant()->NumeroArticleCourant(), tp);
    EXPECT_FALSE(AccederPartitionDeRessource(&b(), l1));
}

TEST_F(Partitions, PartieNonSupprimable) {
    const uint32_t l1 = Ressource(G::Classe, u"L1"_s);
    const uint32_t tp = Partition(l1, u"TP"_s);
    const uint32_t vide = Partition(l1, u"Vide"_s);
    Partie(l1, tp, u"TD1"_s);
    const uint32_t td2 = Partie(l1, tp, u"TD2"_s);
    b().XiPartition->GestionCourant()->Acceder(vide);

    EXPECT_FALSE(PartitionAPartieNonSupprimable(&b(), tp));
    EXPECT_FALSE(PartitionAPartieNonSupprimable(&b(), vide));
    EXPECT_FALSE(PartitionAPartieNonSupprimableCourante(&b()));
    UtiliserDansUnCours(td2);
    EXPECT_TRUE(PartitionAPartieNonSupprimable(&b(), tp));
    EXPECT_EQ(b().XiPartition->GestionCourant()->NumeroArticleCourant(), vide);
}

TEST_F(Partitions, ReponseMultipleModificationDispo) {
    TypeReponseMultipleModificationDispo r{5, 5, 5};
    r.Init();
    r.Ajouter({2, 1, 0});
    r.Ajouter({1, 0, 3});
    EXPECT_EQ(r, (TypeReponseMultipleModificationDispo{3, 1, 3}));
}

TEST_F(Partitions, ExtractionDesPartitions) {
    auto* extraction = new TExtractionEssai;
    b().AjouterObjet<TExtractionUtilisateur>(extraction, true);
    const uint32_t l1 = Ressource(G::Classe, u"L1"_s);
    const uint32_t l2 = Ressource(G::Classe, u"L2"_s);
    const uint32_t tp = Partition(l1, u"TP"_s);
    const uint32_t langues = Partition(l1, u"Langues"_s);
    const uint32_t tpL2 = Partition(l2, u"TP"_s);
    const uint32_t td1 = Partie(l1, tp, u"TD1"_s, true);
    const uint32_t anglais = Partie(l1, langues, u"Anglais"_s);
    Partie(l2, tpL2, u"TD L2"_s);

    // L1 is extracted (a link to a part is), L2 is not.
    InitialiserExtractionPartitions(&b());
    EXPECT_TRUE(extraction->FExtraction.IsEqual({tp, langues}));
    EXPECT_TRUE(extraction->FPreferences.IsEqual({tp}));

    ExtrairePartition(&b(), langues, true);
    EXPECT_TRUE(extraction->FPreferences.IsEqual({tp, langues}));
    EXPECT_TRUE(Extrait(l1, anglais));
    ExtrairePartition(&b(), tp, false);
    EXPECT_TRUE(extraction->FPreferences.IsEqual({langues}));
    EXPECT_FALSE(Extrait(l1, td1));
    ExtrairePartition(&b(), 99, true);
    EXPECT_TRUE(extraction->FPreferences.IsEqual({langues}));

    EXPECT_TRUE(PartitionDansPreferences(langues));
    EXPECT_FALSE(PartitionDansPreferences(tp));
}

TEST_F(Partitions, AppelsDuServiceDePartition) {
    const uint32_t l1 = Ressource(G::Classe, u"L1"_s);
    const uint32_t l2 = Ressource(G::Classe, u"L2"_s);
    EXPECT_EQ(ServicePartition(&b()).get(), static_cast<IServicePartition*>(FService.get()));

    EXPECT_TRUE(CreerPartition(u"TP"_s, l1));
    const uint32_t tp = b().XiPartition->PartitionDeClasseEtNom(l1, u"TP"_s);
    EXPECT_EQ(b().XiPartition->GestionCourant()->NumeroArticleCourant(), tp);
    // A creation the service refuses: false and its message, nothing raised.
    Ref<IResultat> resultat;
    EXPECT_FALSE(CreerPartition(u"refusé"_s, l1, &resultat));
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), u"Contexte d'appel incorrect"_s);

    // Empty arrays call nothing.
    FService->FAppels.clear();
    EXPECT_TRUE(SupprimerPartitions({}));
    EXPECT_TRUE(RenommerPartitions({}, u"X"_s));
    EXPECT_TRUE(CreerPartitionPourClasses(u"X"_s, {}));
    EXPECT_TRUE(FService->FAppels.isEmpty());

    EXPECT_TRUE(CreerPartitionPourClasses(u"Langues"_s, {l1, l2}));
    EXPECT_EQ(FService->FOption, OOT_ContinuerSiErreur);
    EXPECT_TRUE(SupprimerPartitions({tp}, &resultat));
    EXPECT_FALSE(resultat);
    EXPECT_EQ(FService->FAppels, (QStringList{u"CreerPourTableauClasse 2"_s, u"SupprimerTableau 1 0"_s}));

    // One of three renamings refused: false, with the service's message.
    FService->FRefusees = {2};
    EXPECT_FALSE(RenommerPartitions({1, 2, 3}, u"Groupes"_s, &resultat));
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), u"Une partition de ce nom existe déjà"_s);
    EXPECT_EQ(FService->FOption, OOT_ContinuerSiErreur);

    // Without the service: false with a message, never an exception.
    FProxies->Vider();
    FService = nullptr;
    EXPECT_FALSE(RenommerPartitions({1}, u"Groupes"_s, &resultat));
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(resultat->GetMessage().isEmpty());
    EXPECT_FALSE(CreerPartition(u"TP2"_s, l1));
}

} // namespace partition_test
} // namespace zv
