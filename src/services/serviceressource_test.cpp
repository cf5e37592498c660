// The resource service: creation with its dependent rows, duplication, links and subjects,
// protections and unavailabilities, field changes.

#include "services/serviceressource.h"

#include "foundation/core/testsupport.h"
#include "model/calendars/calendriers.h"
#include "model/curricula/interfacescursus.h"
#include "model/courses/protectionscours.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/families/familles.h"
#include "model/families/servicesfamilles.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/interfaceshistorique.h"
#include "model/links/partitions.h"
#include "model/links/testsupportservicepartition.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/users/copiesutilisateurs.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace serviceressource_test {
namespace {

using test::MessageDe;
using G = TypeGenreRessource;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
constexpr auto Indispo = TypeGenreDisponibilite::GRDisponibilite;

// A family service of the tests: notes each filing asked, writes nothing.
class TServiceFamilleEssai : public TImplemente<TServiceInvocable, IServiceFamille> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;
    void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle,
                                    uint32_t& ANumeroCree) override {
        FClassements << QStringLiteral("%1 %2 %3").arg(ANumeroSousFamille).arg(int(AGenreFamille)).arg(ANumeroArticle);
        ANumeroCree = 0;
    }
    void Creer(const TypeGenresFamilles&, const QString&, uint32_t&) override {}
    Ref<IResultat> AffecterSousFamillesElements(TypeGenreFamilles, uint32_t, std::span<const uint32_t>, std::span<const uint32_t>,
                                                std::span<const uint32_t>, TypeOptionOperationTableau) override { return {}; }
    void DupliquerPourLElementDuGenre(uint32_t, TypeGenreFamilles, uint32_t) override {}
    void ModifierNom(uint32_t, const QString&) override {}
    void ModifierPublication(uint32_t, bool) override {}
    void ModifierProprietaire(uint32_t, uint32_t) override {}
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { return {}; }
    void AjouterGenre(uint32_t, TypeGenreFamilles) override {}
    Ref<IResultat> ModifierGenres(uint32_t, const TypeGenresFamilles&, const TypeGenresFamilles&, TypeOptionOperationTableau) override { return {}; }
    Ref<IResultat> ModifierGenresTableau(std::span<const uint32_t>, const TypeGenresFamilles&, const TypeGenresFamilles&,
                                         TypeOptionOperationTableau) override { return {}; }
    void Supprimer(uint32_t) override {}
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { return {}; }
    Ref<IResultat> SupprimerTableauRelationsFamille(std::span<const uint32_t>, TypeOptionOperationTableau) override { return {}; }
    void EnleverSousFamilleAElement(uint32_t, TypeGenreFamilles, uint32_t) override {}
    Ref<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles, uint32_t, TypeOptionOperationTableau) override { return {}; }
    void EnleverGenre(uint32_t, TypeGenreFamilles) override {}

    QStringList FClassements;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceFamille>().get(), 4); }
};

// The history services of the tests: each notes, in one journal, the rows moved and the
// historical resources deleted.
class TServiceRelationElevesEssai : public TImplemente<TServiceInvocable, IServiceRelationHistoriqueRessourceEleve> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceRelationElevesEssai(TListeProxiesServicesInvocables* AListe, QStringList* AJournal) : TImplemente(AListe), FJournal(AJournal) {}
    void Creer(int32_t, uint32_t, TypeGenreTableHistorique, uint32_t, TypeGenreTableHistorique, uint32_t&) override {}
    void ModifierRessource(uint32_t ARelation, uint32_t ARessource, TypeGenreTableHistorique AGenre) override {
        *FJournal << QStringLiteral("eleve %1 -> %2 %3").arg(ARelation).arg(ARessource).arg(int(AGenre));
    }
    Ref<IResultat> Supprimer(std::span<const uint32_t>, TypeOptionOperationTableau) override { return {}; }
    QStringList* FJournal;

protected:
    void RecenserProxies() override {
        RecenserProxyGenerique(InfoServiceInvocable<IServiceRelationHistoriqueRessourceEleve>().get(), 4);
    }
};

class TServiceRelationPeriodesEssai : public TImplemente<TServiceInvocable, IServiceRelationHistoriqueRessourcePeriodeNotation> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceRelationPeriodesEssai(TListeProxiesServicesInvocables* AListe, QStringList* AJournal) : TImplemente(AListe), FJournal(AJournal) {}
    void Creer(uint32_t, TypeGenreTableHistorique, uint32_t, uint16_t, TypeArrondiNote, uint32_t&) override {}
    void ModifierRessource(uint32_t ARelation, uint32_t ARessource, TypeGenreTableHistorique AGenre) override {
        *FJournal << QStringLiteral("periode %1 -> %2 %3").arg(ARelation).arg(ARessource).arg(int(AGenre));
    }
    Ref<IResultat> Supprimer(std::span<const uint32_t>, TypeOptionOperationTableau) override { return {}; }
    QStringList* FJournal;

protected:
    void RecenserProxies() override {
        RecenserProxyGenerique(InfoServiceInvocable<IServiceRelationHistoriqueRessourcePeriodeNotation>().get(), 4);
    }
};

class TServiceModulesHistoriquesEssai : public TImplemente<TServiceInvocable, IServiceModuleNotationHistorique> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceModulesHistoriquesEssai(TListeProxiesServicesInvocables* AListe, QStringList* AJournal) : TImplemente(AListe), FJournal(AJournal) {}
    void Creer(int32_t, const QString&, uint32_t, TypeGenreTableHistorique, uint16_t, uint32_t, int32_t, uint16_t, uint32_t&) override {}
    void ModifierRessource(uint32_t AModule, uint32_t ARessource, TypeGenreTableHistorique AGenre) override {
        *FJournal << QStringLiteral("module %1 -> %2 %3").arg(AModule).arg(ARessource).arg(int(AGenre));
    }
    Ref<IResultat> Supprimer(std::span<const uint32_t>, TypeOptionOperationTableau) override { return {}; }
    bool SupprimerAnneeDeRessource(int32_t, uint32_t, TypeGenreTableHistorique) override { return false; }
    QStringList* FJournal;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceModuleNotationHistorique>().get(), 4); }
};

class TServiceRessourcesHistoriquesEssai : public TImplemente<TServiceInvocable, IServiceRessourceHistorique> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceRessourcesHistoriquesEssai(TListeProxiesServicesInvocables* AListe, QStringList* AJournal) : TImplemente(AListe), FJournal(AJournal) {}
    void Creer(TypeGenreRessource, const QString&, const QString&, const QString&, bool, bool, uint16_t, uint32_t&) override {}
    void Supprimer(uint32_t ARessource) override { *FJournal << QStringLiteral("supprimer %1").arg(ARessource); }
    QStringList* FJournal;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceRessourceHistorique>().get(), 4); }
};

class ServiceRessource : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        Xi().ParametresTemps->InitialiserTemps(TypeValeursTemps()); // 20 places a day, 6 days
        TypeCalendrier calendrier;
        calendrier.Libelle = QStringLiteral("Année");
        calendrier.EstParDefaut = true;
        Xi().XiCalendrier->Ajouter(calendrier);
        RecenserServiceRessource(&FBase.FProxies, &Xi());
        FService = FBase.FProxies.GetService<IServiceRessource>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }

    uint32_t Creer(G AGenre, const QString& ANom, uint32_t APartition = 0, bool ARelationsTDs = false,
                   const QString& APrenom = {}, int32_t AEffectif = 0, bool APourDuplication = false) {
        uint32_t numero = 0;
        FService->CreerRessource(AGenre, QString(), ANom, APrenom, 0x112233, APartition, ARelationsTDs, AEffectif, 0,
                                 APourDuplication, numero);
        return numero;
    }
    // A partition of the promotion, written directly (the partition service is not this one's).
    uint32_t Partition(uint32_t AClasse, const QString& ANom) {
        return Xi().XiPartition->Ajouter(TypePartition{0, ANom, AClasse, 0});
    }
    const TypeRessource& Ressource(uint32_t ANumero) { return Xi().XiRessource->ArticleExistant(ANumero); }
    // A connected user whose group (of modification) holds exactly ADroits.
    void ConnecterAvecDroits(std::initializer_list<int32_t> ADroits) {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Groupe %1").arg(++FGroupes),
                                                            TypeGenreAutorisation::GA_Modif, ADroits));
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceRessource> FService;
    int32_t FGroupes = 0;
};

// ---- Creation and duplication

TEST_F(ServiceRessource, TeachersGetAnAccountWithAFreeLogin) {
    const QString prenoms[] = {QStringLiteral("Anne"), QStringLiteral("Yves"), QStringLiteral("Loïc")};
    const char* attendus[] = {"LeGoff", "LeGoff2", "LeGoff3"};
    for (int i = 0; i < 3; ++i) {
        const uint32_t prof = Creer(G::Professeur, QStringLiteral("Le Goff"), 0, false, prenoms[i]);
        const uint32_t compte =
            Xi().XiAuthentifiant->AuthentifiantNetDeIndividu(prof, TypeGenreConnexion::GConnex_Professeur);
        ASSERT_NE(compte, 0u);
        const TypeAuthentifiant& a = Xi().XiAuthentifiant->ArticleExistant(compte);
        EXPECT_EQ(a.Login.GetLoginEnClair(), QString::fromUtf8(attendus[i]));
        EXPECT_EQ(TexteDepuisMotDePasseChiffre(a.MotDePasse).size(), 8);
        // Every resource is related to itself.
        EXPECT_NE(Xi().XiRelationRessources->RelationDeRessources(G::Professeur, prof, G::Professeur, prof), 0u);
    }
    const uint32_t salle = Creer(G::Salle, QStringLiteral("Salle A"), 0, false, {}, 30);
    EXPECT_EQ(Ressource(salle).EffectifSaisi, 30);
    EXPECT_NE(Xi().XiAuthentifiant->AuthentifiantNetDeIndividu(salle, TypeGenreConnexion::GConnex_Salle), 0u);
}

TEST_F(ServiceRessource, UniquenessByKindNameFirstNameCodeAndPartition) {
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"), 0, false, QStringLiteral("Info"));
    const int32_t avant = Xi().XiRessource->NbArticles();
    EXPECT_EQ(MessageDe([&] { Creer(G::Classe, QStringLiteral("L1"), 0, false, QStringLiteral("Info")); }),
              QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(Xi().XiRessource->NbArticles(), avant);
    EXPECT_NE(Creer(G::Classe, QStringLiteral("L1"), 0, false, QStringLiteral("Maths")), 0u);
    EXPECT_EQ(MessageDe([&] { Creer(G::Classe, QString()); }), QStringLiteral("Cet article existe déjà"));
    // TD groups: unique inside their partition only; none without a partition.
    const uint32_t p1 = Partition(classe, QStringLiteral("P1"));
    const uint32_t p2 = Partition(classe, QStringLiteral("P2"));
    EXPECT_NE(Creer(G::TD, QStringLiteral("G1"), p1), 0u);
    EXPECT_NE(Creer(G::TD, QStringLiteral("G1"), p2), 0u);
    EXPECT_EQ(MessageDe([&] { Creer(G::TD, QStringLiteral("G1"), p1); }), QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(MessageDe([&] { Creer(G::TD, QStringLiteral("G9")); }), QStringLiteral("Cet article existe déjà"));
    EXPECT_THROW(Creer(G::TD, QStringLiteral("G9"), 999), EExceptionArticleInexistant);
}

TEST_F(ServiceRessource, ANewTDGroupJoinsItsPartitionPromotionAndTheOtherPartitions) {
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    Ref<IResultat> sans;
    const uint32_t p1 = Partition(classe, QStringLiteral("P1"));
    const uint32_t p2 = Partition(classe, QStringLiteral("P2"));
    const uint32_t p3 = Partition(classe, QStringLiteral("P3"));
    const uint32_t a = Creer(G::TD, QStringLiteral("A"), p1);
    const uint32_t b = Creer(G::TD, QStringLiteral("B"), p2);
    TypeResultatModificationDisponibilite etat{};
    FService->AjouterUneDisponibilite(classe, Indispo, {1, 2}, 0, 0, 0, 3, etat);
    const uint32_t c = Creer(G::TD, QStringLiteral("C"), p3, true, {}, 12);
    EXPECT_EQ(Xi().XiRelationRessourcePartition->PartitionDeRessource(c), p3);
    EXPECT_NE(Xi().XiRelationRessources->RelationDeRessources(G::Classe, classe, G::TD, c), 0u);
    EXPECT_TRUE(Xi().XiLiensPartie->ExisteLien(c, a));
    EXPECT_TRUE(Xi().XiLiensPartie->ExisteLien(c, b));
    EXPECT_FALSE(Xi().XiLiensPartie->ExisteLien(a, b));
    TypeRessource initial;
    Xi().XiRessource->InitialiserRessourceDeGenre(initial, G::TD);
    EXPECT_EQ(Ressource(c).EffectifSaisi, initial.EffectifSaisi); // a TD group ignores the head count
    EXPECT_EQ(Ressource(c).NumeroCalendrier, Ressource(classe).NumeroCalendrier);
    EXPECT_EQ(Xi().XiDisponibiliteRessource->DisponibilitesDeRessource(c).size(), 1); // the promotion's
    EXPECT_NE(Xi().XiPartition->ArticleExistant(p1).CouleurParties, 0u);              // colours recomputed
    // For a duplication nothing is linked.
    const uint32_t d = Creer(G::TD, QStringLiteral("D"), p3, true, {}, 0, true);
    EXPECT_TRUE(Xi().XiLiensPartie->RessourcesLiees(d).isEmpty());
}

TEST_F(ServiceRessource, WithoutTheCreationRightNothingIsWritten) {
    ConnecterAvecDroits({17, 20, 23, 29}); // modification only
    const int32_t ressources = Xi().XiRessource->NbArticles();
    const int32_t comptes = Xi().XiAuthentifiant->NbArticles();
    for (const G genre : {G::Professeur, G::Classe, G::Salle})
        EXPECT_EQ(MessageDe([&] { Creer(genre, QStringLiteral("X")); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Xi().XiRessource->NbArticles(), ressources);
    EXPECT_EQ(Xi().XiAuthentifiant->NbArticles(), comptes);
    EXPECT_NE(Creer(G::Groupe, QStringLiteral("Groupe")), 0u); // groups need no right
    ConnecterAvecDroits({15});
    EXPECT_NE(Creer(G::Professeur, QStringLiteral("X")), 0u);
}

TEST_F(ServiceRessource, Duplication) {
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    TypeResultatModificationDisponibilite etat{};
    FService->AjouterUneDisponibilite(classe, Indispo, {5}, 1, 1, 2, 4, etat);
    FService->ModifierLibelleLong(classe, QStringLiteral("Licence 1"));
    uint32_t copie = 0;
    FService->Dupliquer(classe, 0, copie);
    EXPECT_EQ(Ressource(copie).Nom, QStringLiteral("L1 - Copie"));
    EXPECT_EQ(Ressource(copie).LibelleLong, QStringLiteral("Licence 1"));
    EXPECT_EQ(Xi().XiDisponibiliteRessource->DisponibilitesDeRessource(copie).size(), 1);
    uint32_t seconde = 0;
    FService->Dupliquer(classe, 0, seconde);
    EXPECT_EQ(Ressource(seconde).Nom, QStringLiteral("L1 - Copie  (2)"));
    // A TD group keeps its name in another partition, and its subjects.
    const uint32_t p1 = Partition(classe, QStringLiteral("P1"));
    const uint32_t p2 = Partition(classe, QStringLiteral("P2"));
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), p1);
    uint32_t relation = 0;
    FService->AjouterMatiere(td, FBase.FMatiere, G::TD, relation, 0);
    uint32_t tdCopie = 0;
    FService->Dupliquer(td, p2, tdCopie);
    EXPECT_EQ(Ressource(tdCopie).Nom, QStringLiteral("G1"));
    EXPECT_EQ(Xi().XiRelationRessourcePartition->PartitionDeRessource(tdCopie), p2);
    EXPECT_NE(Xi().XiRelationRessourceMatiere->RelationDeRessourceEtMatiere(G::TD, tdCopie, FBase.FMatiere), 0u);
    // Teachers and rooms are not duplicated.
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    EXPECT_EQ(MessageDe([&] { FService->Dupliquer(prof, 0, copie); }), QStringLiteral("Contexte d'appel incorrect"));
}

// With the partition service on the list, a new promotion gets its first partition, unnamed, and
// a duplicated promotion has its partitions duplicated by that service.
TEST_F(ServiceRessource, PromotionsReachThePartitionService) {
    const Ref<test::TServicePartitionEssai> partitions =
        CreerService<test::TServicePartitionEssai>(&FBase.FProxies, &Xi());
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    EXPECT_EQ(partitions->FAppels, QStringList{QStringLiteral("Creer")});
    const auto dansClasse = [&](uint32_t AClasse) {
        QStringList noms;
        for (const uint32_t p : Xi().XiPartition->PartitionsDeClasse(AClasse))
            noms << Xi().XiPartition->ArticleExistant(p).Nom;
        return noms;
    };
    EXPECT_EQ(dansClasse(classe), QStringList{QString()});
    // Other kinds get none.
    Creer(G::Professeur, QStringLiteral("Martin"));
    Creer(G::Salle, QStringLiteral("B12"));
    EXPECT_EQ(partitions->FAppels.size(), 1);
    uint32_t copie = 0;
    FService->Dupliquer(classe, 0, copie);
    EXPECT_EQ(partitions->FAppels,
              (QStringList{QStringLiteral("Creer"), QStringLiteral("Creer"), QStringLiteral("DupliquerDeLaPromotion")}));
}

// With the family service on the list, a new TD group is filed under its promotion's sub-families
// of the promotions' kind, and so is a duplicated promotion under its source's; a duplication's
// own TD groups are not.
TEST_F(ServiceRessource, SubFamiliesOfThePromotionReachTheFamilyService) {
    const Ref<TServiceFamilleEssai> familles = CreerService<TServiceFamilleEssai>(&FBase.FProxies);
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    TypeFamille famille;
    Xi().XiFamille->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("Cycles");
    famille.Genres = TypeGenresFamilles{TypeGenreFamilles::GF_Classes, TypeGenreFamilles::GF_Professeurs};
    const uint32_t f = Xi().XiFamille->Ajouter(famille);
    TypeSousFamille licence;
    licence.NumeroFamille = f;
    licence.Nom = QStringLiteral("Licence");
    const uint32_t sf = Xi().XiSousFamille->Ajouter(licence);
    Xi().XiRelationFamille->Ajouter(TypeRelationFamille{0, classe, TypeGenreFamilles::GF_Classes, f, sf});
    const QString classes = QString::number(int(TypeGenreFamilles::GF_Classes));

    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), Partition(classe, QStringLiteral("P1")));
    EXPECT_EQ(familles->FClassements, QStringList{QStringLiteral("%1 %2 %3").arg(sf).arg(classes).arg(td)});
    Creer(G::TD, QStringLiteral("G2"), Partition(classe, QStringLiteral("P2")), false, {}, 0, true);
    EXPECT_EQ(familles->FClassements.size(), 1);
    uint32_t copie = 0;
    FService->Dupliquer(classe, 0, copie);
    EXPECT_EQ(familles->FClassements.size(), 2);
    EXPECT_EQ(familles->FClassements.last(), QStringLiteral("%1 %2 %3").arg(sf).arg(classes).arg(copie));
}

// A new promotion of the identity (code, name, first name) of a historical promotion takes its
// student relations, grading-period relations and grading modules over, then the historical
// promotion goes; another identity's rows stay; with one history service missing nothing moves.
TEST_F(ServiceRessource, APromotionTakesItsHistoryBack) {
    const auto historique = [&](const QString& ANom, const QString& APrenom) {
        TypeRessourceHistorique h;
        h.Genre = G::Classe;
        h.Nom = ANom;
        h.Prenom = APrenom;
        return Xi().XiRessourceHistorique->Ajouter(h);
    };
    const uint32_t ancienne = historique(QStringLiteral("L1"), QStringLiteral("Info"));
    const uint32_t autre = historique(QStringLiteral("L1"), QStringLiteral("Maths"));
    constexpr auto Historique = TypeGenreTableHistorique::TH_PromoHistorique;
    TypeRelationHistoriqueRessourceEleve eleve;
    eleve.Annee = 2024;
    eleve.GenreRessourceHistorique = Historique;
    eleve.NumeroRessource = ancienne;
    eleve.GenreEleveHistorique = TypeGenreTableHistorique::TH_EleveHistorique;
    TypeEleveHistorique ancienEleve;
    ancienEleve.Nom = QStringLiteral("Morel");
    eleve.NumeroEleve = Xi().XiEleveHistorique->Ajouter(ancienEleve);
    const uint32_t relationEleve = Xi().XiRelationHistoriqueRessourceEleve->Ajouter(eleve);
    eleve.NumeroRessource = autre;
    Xi().XiRelationHistoriqueRessourceEleve->Ajouter(eleve);
    TypeModuleNotationHistorique module;
    module.Annee = 2024;
    module.Libelle = QStringLiteral("UE1");
    module.GenreRessourceHistorique = Historique;
    module.NumeroRessource = ancienne;
    const uint32_t moduleAncien = Xi().XiModuleNotationHistorique->Ajouter(module);

    QStringList journal;
    const Ref<TServiceRelationElevesEssai> eleves = CreerService<TServiceRelationElevesEssai>(&FBase.FProxies, &journal);
    const Ref<TServiceRelationPeriodesEssai> periodes = CreerService<TServiceRelationPeriodesEssai>(&FBase.FProxies, &journal);
    const Ref<TServiceModulesHistoriquesEssai> modules = CreerService<TServiceModulesHistoriquesEssai>(&FBase.FProxies, &journal);
    // Without the historical-resource service, nothing moves.
    Creer(G::Classe, QStringLiteral("L1"), 0, false, QStringLiteral("Maths"));
    EXPECT_TRUE(journal.isEmpty());

    const Ref<TServiceRessourcesHistoriquesEssai> historiques =
        CreerService<TServiceRessourcesHistoriquesEssai>(&FBase.FProxies, &journal);
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"), 0, false, QStringLiteral("Info"));
    const QString promo = QString::number(int(TypeGenreTableHistorique::TH_Promo));
    EXPECT_EQ(journal, (QStringList{QStringLiteral("eleve %1 -> %2 %3").arg(relationEleve).arg(classe).arg(promo),
                                    QStringLiteral("module %1 -> %2 %3").arg(moduleAncien).arg(classe).arg(promo),
                                    QStringLiteral("supprimer %1").arg(ancienne)}));
}

TEST_F(ServiceRessource, PartitionsGivenPairwise) {
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t p1 = Partition(classe, QStringLiteral("P1"));
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    const uint32_t ressources[] = {prof};
    const uint32_t partitions[] = {p1, p1};
    EXPECT_EQ(MessageDe([&] { FService->AjouterPartitionsAuTableau(ressources, partitions, Continuer); }),
              QStringLiteral("Contexte d'appel incorrect"));
    const Ref<IResultat> resultat = FService->AjouterPartitionsAuTableau(ressources, std::span(partitions).first(1), Continuer);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur()); // a teacher has no partition
}

} // namespace
} // namespace serviceressource_test
} // namespace zv

namespace zv {
namespace serviceressource_test {
namespace {

// ---- Links and subjects

TEST_F(ServiceRessource, LinksAreRefusedBetweenAPromotionAndItsPartsAndWithoutCommonStudents) {
    const QString refus = QStringLiteral("On ne peut pas créer de PointeurLiensPartie entre une promotion et un de ses TD/options");
    const uint32_t l1 = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t l2 = Creer(G::Classe, QStringLiteral("L2"));
    const uint32_t td1 = Creer(G::TD, QStringLiteral("G1"), Partition(l1, QStringLiteral("P")));
    const uint32_t td2 = Creer(G::TD, QStringLiteral("G2"), Partition(l2, QStringLiteral("P")));
    uint32_t cree = 99;
    EXPECT_EQ(MessageDe([&] { FService->AjouterLien(l1, td1, cree); }), refus);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(MessageDe([&] { FService->AjouterLien(td1, td2, cree); }), refus);
    EXPECT_EQ(MessageDe([&] { FService->AjouterLien(td1, td1, cree); }), QStringLiteral("Cet article existe déjà"));
    // Students of both over periods that do not meet: still refused; over periods that meet: linked.
    const uint32_t e1 = FBase.AjouterEleve(QStringLiteral("Alice"));
    FBase.Inscrire(e1, td1, TDateTime(100), TDateTime(200));
    FBase.Inscrire(e1, td2, TDateTime(201), TDateTime());
    EXPECT_EQ(MessageDe([&] { FService->AjouterLien(td1, td2, cree); }), refus);
    const uint32_t e2 = FBase.AjouterEleve(QStringLiteral("Bob"));
    FBase.Inscrire(e2, td1);
    FBase.Inscrire(e2, td2, TDateTime(150), TDateTime(160));
    FService->AjouterLien(td1, td2, cree);
    EXPECT_NE(cree, 0u);
    // Linked already, in either order: no error, no new row.
    FService->AjouterLien(td2, td1, cree);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(Xi().XiLiensPartie->NbArticles(), 1);
    // Without the rights of the kinds.
    ConnecterAvecDroits({17});
    EXPECT_EQ(MessageDe([&] { FService->SupprimerLien(td1, td2); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServiceRessource, RemovingEveryLinkOfAPromotionRemovesThoseOfItsParts) {
    const uint32_t l1 = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t l2 = Creer(G::Classe, QStringLiteral("L2"));
    const uint32_t l3 = Creer(G::Classe, QStringLiteral("L3"));
    const uint32_t td1 = Creer(G::TD, QStringLiteral("G1"), Partition(l1, QStringLiteral("P")));
    const uint32_t td2 = Creer(G::TD, QStringLiteral("G2"), Partition(l2, QStringLiteral("P")));
    // Links written as they stand in a base.
    Xi().XiLiensPartie->Ajouter(TypeLiensPartie{0, l1, l3});
    Xi().XiLiensPartie->Ajouter(TypeLiensPartie{0, td2, td1});
    Xi().XiLiensPartie->Ajouter(TypeLiensPartie{0, l2, l3});
    EXPECT_EQ(FService->SupprimerTousLesLiens(l1, Continuer), nullptr);
    EXPECT_FALSE(Xi().XiLiensPartie->ExisteLien(l1, l3));
    EXPECT_FALSE(Xi().XiLiensPartie->ExisteLien(td1, td2));
    EXPECT_TRUE(Xi().XiLiensPartie->ExisteLien(l2, l3));
    const uint32_t tous[] = {l3};
    FService->SupprimerLiensAvecTableau(tous, l2, Continuer);
    EXPECT_EQ(Xi().XiLiensPartie->NbArticles(), 0);
}

TEST_F(ServiceRessource, SubjectsAndPersonalisedSubjects) {
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t salle = Creer(G::Salle, QStringLiteral("S"));
    TypeMatiere m;
    Xi().XiMatiere->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Algèbre");
    const uint32_t perso = Xi().XiMatiere->Ajouter(m);
    const uint32_t maths = FBase.FMatiere;
    uint32_t relation = 0;
    EXPECT_EQ(MessageDe([&] { FService->AjouterMatiere(salle, maths, G::Salle, relation, 0); }),
              QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(MessageDe([&] { FService->AjouterMatiere(classe, maths, G::TD, relation, 0); }),
              QStringLiteral("Contexte d'appel incorrect"));
    const auto rangee = [&] { return Xi().XiRelationRessourceMatiere->RelationDeRessourceEtMatiere(G::Classe, classe, maths); };
    // With AUniquement and no course of the subject: nothing.
    FService->ModifierMatierePerso(classe, maths, perso, true);
    EXPECT_EQ(rangee(), 0u);
    FService->ModifierMatierePerso(classe, maths, perso, false);
    ASSERT_NE(rangee(), 0u);
    EXPECT_EQ(Xi().XiRelationRessourceMatiere->ArticleExistant(rangee()).NumeroMatierePerso, perso);
    // The same subject as personalised subject removes the personalisation.
    FService->ModifierMatierePerso(classe, maths, maths, false);
    EXPECT_EQ(rangee(), 0u);
    // Arrays: subjects outer, resources inner; an empty array of resources changes nothing.
    const uint32_t autre = Creer(G::Classe, QStringLiteral("L2"));
    const uint32_t classes[] = {classe, autre};
    const uint32_t matieres[] = {maths, perso};
    EXPECT_EQ(FService->AjouterMatieresAuTableau(classes, matieres, G::Classe, 0, Continuer), nullptr);
    EXPECT_EQ(Xi().XiRelationRessourceMatiere->NbArticles(), 4);
    const uint32_t une[] = {perso};
    EXPECT_EQ(FService->EnleverMatieresAuTableau(classes, une, Continuer), nullptr);
    EXPECT_EQ(Xi().XiRelationRessourceMatiere->NbArticles(), 2);
    EXPECT_EQ(FService->EnleverToutesLesMatieres(classe, Continuer), nullptr);
    EXPECT_EQ(Xi().XiRelationRessourceMatiere->NbArticles(), 1);
}

} // namespace
} // namespace serviceressource_test
} // namespace zv

namespace zv {
namespace serviceressource_test {
namespace {

// ---- Protections, unavailabilities and wishes

using R = TypeResultatModificationDisponibilite;

class ServiceRessourceSalles : public ServiceRessource {
protected:
    void SetUp() override {
        ServiceRessource::SetUp();
        FGroupe = FBase.AjouterRessource(G::Salle, QStringLiteral("Amphis"), 2);
        FSalle = FBase.AjouterRessource(G::Salle, QStringLiteral("Amphi A"));
        FAutre = FBase.AjouterRessource(G::Salle, QStringLiteral("Amphi B"));
        for (const uint32_t salle : {FSalle, FAutre}) {
            TypeRelationRessources relation;
            Xi().XiRelationRessources->InitialiserArticle(relation);
            relation.GenreRessource1 = relation.GenreRessource2 = G::Salle;
            relation.NumeroRessource1 = FGroupe;
            relation.NumeroRessource2 = salle;
            Xi().XiRelationRessources->Ajouter(relation);
        }
    }
    // The rows of a resource as "first-last weeks", by first place.
    QStringList Lignes(uint32_t ARessource) {
        std::map<int32_t, QString> lignes;
        for (const uint32_t n : Xi().XiDisponibiliteRessource->DisponibilitesDeRessource(ARessource)) {
            const TypeDisponibiliteRessource& d = Xi().XiDisponibiliteRessource->ArticleExistant(n);
            lignes[d.PlaceDebut] = QStringLiteral("%1-%2 %3").arg(d.PlaceDebut).arg(d.PlaceFin).arg(d.DomaineDisponibilite.ToString());
        }
        QStringList liste;
        for (const auto& [place, texte] : lignes)
            liste.append(texte);
        return liste;
    }
    R Ajouter(uint32_t ARessource, const TypeDomaine& ADomaine, int32_t AJour1, int32_t AJour2, int32_t APlace1, int32_t APlace2) {
        R etat = R::RMI_Erreur;
        EXPECT_EQ(FService->AjouterUneDisponibilite(ARessource, Indispo, ADomaine, AJour1, AJour2, APlace1, APlace2, etat), nullptr);
        return etat;
    }
    R Enlever(uint32_t ARessource, const TypeDomaine& ADomaine, int32_t AJour1, int32_t AJour2, int32_t APlace1, int32_t APlace2) {
        R etat = R::RMI_Erreur;
        EXPECT_EQ(FService->EnleverUneDisponibilite(ARessource, Indispo, ADomaine, AJour1, AJour2, APlace1, APlace2, etat), nullptr);
        return etat;
    }

    uint32_t FGroupe = 0, FSalle = 0, FAutre = 0;
};

TEST_F(ServiceRessourceSalles, ARoomOfAGroupIsUnavailableOnlyWhereItsGroupIs) {
    EXPECT_EQ(Ajouter(FSalle, {1}, 0, 0, 2, 5), R::RMI_Partielle);
    EXPECT_TRUE(Lignes(FSalle).isEmpty());
    EXPECT_EQ(Ajouter(FGroupe, {1, 2}, 0, 0, 0, 9), R::RMI_OK);
    EXPECT_EQ(Ajouter(FSalle, {1}, 0, 0, 2, 5), R::RMI_OK);
    EXPECT_EQ(Lignes(FSalle), QStringList{QStringLiteral("2-5 [1]")});
    // Partly covered: the common places and weeks only.
    EXPECT_EQ(Ajouter(FAutre, {2, 3}, 0, 0, 8, 12), R::RMI_Partielle);
    EXPECT_EQ(Lignes(FAutre), QStringList{QStringLiteral("8-9 [2]")});
    // Per day (days 0 and 1, places 2 to 3): only day 0 is granted.
    EXPECT_EQ(Ajouter(FAutre, {1}, 0, 1, 2, 3), R::RMI_Partielle);
    EXPECT_EQ(Lignes(FAutre), (QStringList{QStringLiteral("2-3 [1]"), QStringLiteral("8-9 [2]")}));
}

TEST_F(ServiceRessourceSalles, ARoomGroupKeepsTheWeeksItsRoomsStillHave) {
    Ajouter(FGroupe, {1, 2}, 0, 0, 0, 9);
    Ajouter(FSalle, {1}, 0, 0, 4, 5);
    // A removal that succeeds is counted as done; the group keeps week 1 on places 4 and 5.
    EXPECT_EQ(Enlever(FGroupe, {1, 2}, 0, 0, 0, 9), R::RMI_Partielle);
    EXPECT_EQ(Lignes(FGroupe), QStringList{QStringLiteral("4-5 [1]")});
    EXPECT_EQ(Enlever(FSalle, {1}, 0, 0, 0, 9), R::RMI_OK);
    EXPECT_TRUE(Lignes(FSalle).isEmpty());
}

TEST_F(ServiceRessourceSalles, ArraysAddToTheGroupFirstAndRemoveFromTheRoomsFirst) {
    const uint32_t tous[] = {FSalle, FGroupe, FAutre};
    int32_t total = 0, partiel = 0, proteges = 0;
    FService->AjouterUneDisponibiliteAuTableau(tous, Indispo, {4}, 2, 2, 0, 19, total, partiel, proteges, Continuer);
    EXPECT_EQ(std::tuple(total, partiel, proteges), std::tuple(3, 0, 0));
    EXPECT_EQ(Lignes(FSalle), QStringList{QStringLiteral("40-59 [4]")});
    FService->EnleverUneDisponibiliteDuTableau(tous, Indispo, {4}, 2, 2, 0, 19, total, partiel, proteges, Continuer);
    EXPECT_EQ(std::tuple(total, partiel, proteges), std::tuple(3, 0, 0));
    for (const uint32_t r : tous)
        EXPECT_TRUE(Lignes(r).isEmpty());
}

TEST_F(ServiceRessourceSalles, LockedWeeksNeverChange) {
    Xi().ParametresTemps->SetDomaineVerrouillage({3});
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Martin"));
    Ajouter(prof, {2, 3}, 1, 1, 0, 1);
    EXPECT_EQ(Lignes(prof), QStringList{QStringLiteral("20-21 [2]")});
    Xi().ParametresTemps->SetDomaineVerrouillage({});
    Ajouter(prof, {3}, 1, 1, 0, 1);
    Xi().ParametresTemps->SetDomaineVerrouillage({3});
    Enlever(prof, {2, 3}, 1, 1, 0, 1);
    EXPECT_EQ(Lignes(prof), QStringList{QStringLiteral("20-21 [3]")});
}

TEST_F(ServiceRessource, AReservedResourceIsReportedProtectedWithoutRaising) {
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Martin"));
    FService->ModifierAccesLimite(prof, TypeProtectionAcces::AccesProtege, 0);
    ConnecterAvecDroits({17});
    R etat = R::RMI_OK;
    const Ref<IResultat> resultat = FService->AjouterUneDisponibilite(prof, Indispo, {1}, 0, 0, 0, 1, etat);
    EXPECT_EQ(etat, R::RMI_Protege);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Xi().XiDisponibiliteRessource->NbArticles(), 0);
}

TEST_F(ServiceRessource, ProtectionsForAdministratorsOrOneselfAreCancellations) {
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Martin"));
    const uint32_t admins = FUtilisateurs.AjouterGroupe(QStringLiteral("Admins"), TypeGenreAutorisation::GA_Admin, {});
    const uint32_t modif = FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {17});
    const uint32_t moi = FUtilisateurs.Connecter(modif);
    const auto copieGroupe = [&](uint32_t AGroupe) {
        return Xi().XiCopieGroupeUtilisateur->Ajouter(TypeCopieGroupeUtilisateur{0, AGroupe, QStringLiteral("g")});
    };
    const uint32_t copieAdmins = copieGroupe(admins), copieModif = copieGroupe(modif);
    const uint32_t copieMoi = Xi().XiCopieUtilisateur->Ajouter(TypeCopieUtilisateur{0, moi, QStringLiteral("moi"), {}, copieModif});
    const uint32_t ressources[] = {prof};
    for (const uint32_t groupe : {copieAdmins}) {
        const uint32_t groupes[] = {groupe};
        const Ref<IResultat> resultat = FService->AjouterProtectionsAuTableau(ressources, groupes, {}, Continuer);
        ASSERT_TRUE(resultat);
        EXPECT_FALSE(resultat->EstErreur());
        EXPECT_TRUE(resultat->EstAnnulation());
    }
    const uint32_t utilisateurs[] = {copieMoi};
    const Ref<IResultat> resultat = FService->AjouterProtectionsAuTableau(ressources, {}, utilisateurs, Continuer);
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(resultat->EstErreur());
    EXPECT_EQ(Xi().XiProtectionRessource->NbArticles(), 0);
    const uint32_t groupes[] = {copieModif};
    EXPECT_EQ(FService->AjouterProtectionsAuTableau(ressources, groupes, {}, Continuer), nullptr);
    EXPECT_EQ(Xi().XiProtectionRessource->NbArticles(), 1);
    // Removing a protection that is not there fails that element.
    const Ref<IResultat> absent = FService->EnleverProtections(prof, {}, utilisateurs, Continuer);
    ASSERT_TRUE(absent);
    EXPECT_TRUE(absent->EstErreur());
    EXPECT_EQ(FService->EnleverToutesLesProtections(prof, Continuer), nullptr);
    EXPECT_EQ(Xi().XiProtectionRessource->NbArticles(), 0);
}

} // namespace
} // namespace serviceressource_test
} // namespace zv

namespace zv {
namespace serviceressource_test {
namespace {

// ---- Field changes

// The curricula service of a base, as the resource service reaches it: it notes each call.
class TServiceCursusEssai : public TImplemente<TServiceZV, IServiceRessourceCursus> {
    ZV_CLASSE(TServiceCursusEssai, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceCursusEssai(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABase) : TImplemente(AProxies, nullptr, ABase) {}
    void AffecterUnCursusALaRessource(uint32_t, uint32_t, uint32_t, uint32_t&) override {}
    Ref<IResultat> AffecterUnCursusAuxRessources(std::span<const uint32_t>, uint32_t, uint32_t, TypeOptionOperationTableau) override { return {}; }
    Ref<IResultat> AffecterLesCursusDeLaRessource(uint32_t ASource, uint32_t ADestination, TypeOptionOperationTableau) override {
        FAppels.append(QStringLiteral("affecter %1 %2").arg(ASource).arg(ADestination));
        return {};
    }
    void AffecterLesNumerosCursusParPeriode(uint32_t, std::span<const uint32_t>, std::span<const uint32_t>) override {}
    void PersonnaliserLeCursus(uint32_t, uint32_t, uint32_t, bool) override {}
    Ref<IResultat> PersonnaliserTableauCursus(std::span<const uint32_t>, uint32_t, uint32_t, bool, TypeOptionOperationTableau) override { return {}; }
    Ref<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(std::span<const uint32_t>, uint32_t, bool, TypeOptionOperationTableau) override { return {}; }
    Ref<IResultat> EnleverCursusAuxRessourcesTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { return {}; }
    Ref<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ARessource, TypeOptionOperationTableau) override {
        FAppels.append(QStringLiteral("enlever %1").arg(ARessource));
        return {};
    }
    Ref<IResultat> EnleverTousLesCursusAuTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { return {}; }
    Ref<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(uint32_t, TypeOptionOperationTableau) override { return {}; }
    void ModifierCursusDeRessourcePourPeriode(uint32_t, uint32_t, uint32_t) override {}
    QStringList FAppels;

protected:
    void RecenserProxies() override {
        RecenserProxyGenerique(InfoServiceInvocable<IServiceRessourceCursus>().get(), CTypesDeClientServiceZV);
    }
};

TEST_F(ServiceRessource, NamesAndCodesStayUniqueInTheirPartition) {
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t p1 = Partition(classe, QStringLiteral("P1"));
    const uint32_t p2 = Partition(classe, QStringLiteral("P2"));
    const uint32_t a = Creer(G::TD, QStringLiteral("A"), p1);
    Creer(G::TD, QStringLiteral("B"), p1);
    Creer(G::TD, QStringLiteral("C"), p2);
    FService->ModifierNom(a, QStringLiteral("C"));
    EXPECT_EQ(Ressource(a).Nom, QStringLiteral("C"));
    // The relation rows carry the new name.
    const uint32_t relation = Xi().XiRelationRessources->RelationDeRessources(G::Classe, classe, G::TD, a);
    EXPECT_EQ(Xi().XiRelationRessources->ArticleExistant(relation).NomRessource2, QStringLiteral("C"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierNom(a, QStringLiteral("B")); }), QStringLiteral("Cet article existe déjà"));
    ConnecterAvecDroits({});
    FService->ModifierNom(a, QStringLiteral("C")); // unchanged: no right asked
    EXPECT_EQ(MessageDe([&] { FService->ModifierCode(a, QStringLiteral("X")); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServiceRessource, LimitsAndCapacities) {
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    FService->ModifierMaxHeuresJour(prof, 20);
    EXPECT_EQ(Ressource(prof).MaxHeuresJour, 20);
    EXPECT_EQ(MessageDe([&] { FService->ModifierMaxHeuresJour(prof, 21); }), QStringLiteral("Modification impossible"));
    FService->ModifierMaxHeuresHebdo(prof, 120);
    EXPECT_EQ(MessageDe([&] { FService->ModifierMaxHeuresHebdo(prof, 121); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierEffectifSaisi(prof, 3); }), QStringLiteral("Contexte d'appel incorrect"));

    const uint32_t groupe = FBase.AjouterRessource(G::Salle, QStringLiteral("Amphis"), 2);
    const uint32_t s30 = FBase.AjouterRessource(G::Salle, QStringLiteral("S30"));
    const uint32_t s50 = FBase.AjouterRessource(G::Salle, QStringLiteral("S50"));
    for (const uint32_t salle : {s30, s50}) {
        uint32_t numero = 0;
        dynamic_cast<TServiceRessource*>(FService.get())->CreerRelationRessources(groupe, salle, numero);
    }
    // Capacities as a base holds them: a group of 20 with rooms of 30 and 50.
    for (const auto& [salle, capacite] : {std::pair(groupe, 20), std::pair(s30, 30), std::pair(s50, 50)}) {
        TypeRessource r = Ressource(salle);
        r.EffectifSaisi = capacite;
        Xi().XiRessource->ModifierArticle(salle, r);
    }
    EXPECT_EQ(MessageDe([&] { FService->ModifierEffectifSaisi(groupe, 40); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierEffectifSaisi(groupe, 0); }), QStringLiteral("Modification impossible"));
    FService->ModifierEffectifSaisi(groupe, 30);
    EXPECT_EQ(MessageDe([&] { FService->ModifierEffectifSaisi(s50, 20); }), QStringLiteral("Modification impossible"));
    FService->ModifierEffectifSaisi(s50, 0); // unlimited
    EXPECT_EQ(Ressource(s50).EffectifSaisi, 0);
    EXPECT_EQ(MessageDe([&] { FService->ModifierEffectifSaisi(s30, 100000); }), QStringLiteral("Modification impossible"));
}

TEST_F(ServiceRessource, AnotherCalendarRemovesTheCurricula) {
    const Ref<TServiceCursusEssai> cursus = CreerService<TServiceCursusEssai>(&FBase.FProxies, &Xi());
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), Partition(classe, QStringLiteral("P")));
    EXPECT_EQ(cursus->FAppels, QStringList{QStringLiteral("affecter %1 %2").arg(classe).arg(td)});
    cursus->FAppels.clear();
    FService->ModifierCalendrier(classe, Ressource(classe).NumeroCalendrier);
    FService->ModifierCalendrier(classe, 0); // the default one, the same
    EXPECT_TRUE(cursus->FAppels.isEmpty());
    TypeCalendrier autre;
    autre.Libelle = QStringLiteral("Semestre");
    const uint32_t calendrier = Xi().XiCalendrier->Ajouter(autre);
    FService->ModifierCalendrier(classe, calendrier);
    EXPECT_EQ(Ressource(classe).NumeroCalendrier, calendrier);
    EXPECT_EQ(cursus->FAppels, QStringList{QStringLiteral("enlever %1").arg(classe)});
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierCalendrier(prof, calendrier); }), QStringLiteral("Contexte d'appel incorrect"));
}

TEST_F(ServiceRessource, IdentifiersAreUniquePerKindAndSharedAcrossPromotionKinds) {
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t td = Creer(G::TD, QStringLiteral("G1"), Partition(classe, QStringLiteral("P")));
    const uint32_t prof1 = Creer(G::Professeur, QStringLiteral("Martin"));
    const uint32_t prof2 = Creer(G::Professeur, QStringLiteral("Durand"));
    FService->ModifierIdentifiant(td, QStringLiteral("ID-1"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiant(classe, QStringLiteral("ID-1")); }),
              QStringLiteral("Modification impossible"));
    FService->ModifierIdentifiant(prof1, QStringLiteral("ID-1")); // another kind
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiant(prof2, QStringLiteral("ID-1")); }),
              QStringLiteral("Cet identifiant est déjà affecté à un autre élément"));
    EXPECT_TRUE(Ressource(prof2).Identifiant.isEmpty());
    const uint32_t deux[] = {prof1, td};
    EXPECT_EQ(FService->EffacerIdentifiantTableau(deux, Continuer), nullptr);
    EXPECT_TRUE(Ressource(td).Identifiant.isEmpty());
    // Modifier: the right and the rules of the stored kind; no change of kind.
    TypeRessource fiche = Ressource(prof2);
    fiche.Identifiant = QStringLiteral("ID-2");
    FService->Modifier(prof2, fiche);
    EXPECT_EQ(Ressource(prof2).Identifiant, QStringLiteral("ID-2"));
    fiche = Ressource(prof1);
    fiche.Identifiant = QStringLiteral("ID-2");
    EXPECT_EQ(MessageDe([&] { FService->Modifier(prof1, fiche); }), QStringLiteral("Cet identifiant est déjà affecté à un autre élément"));
    fiche = Ressource(prof1);
    fiche.Nom = QStringLiteral("Durand");
    EXPECT_EQ(MessageDe([&] { FService->Modifier(prof1, fiche); }), QStringLiteral("Cet article existe déjà"));
    fiche = Ressource(prof1);
    fiche.Genre = G::Salle;
    ConnecterAvecDroits({29});
    EXPECT_EQ(MessageDe([&] { FService->Modifier(prof1, fiche); }), QStringLiteral("Contexte d'appel incorrect"));
    fiche.Genre = G::Professeur;
    EXPECT_EQ(MessageDe([&] { FService->Modifier(prof1, fiche); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Ressource(prof1).Genre, G::Professeur);
}

TEST_F(ServiceRessource, ColoursLoginsAndPasswords) {
    const uint32_t prof = Creer(G::Professeur, QStringLiteral("Martin"));
    const uint32_t classe = Creer(G::Classe, QStringLiteral("L1"));
    const uint32_t deux[] = {prof, classe};
    EXPECT_EQ(FService->ModifierCouleurTableau(deux, 0x445566, Continuer), nullptr);
    EXPECT_EQ(Ressource(prof).Couleur, 0x112233u);
    EXPECT_EQ(Ressource(classe).Couleur, 0x445566u);
    TypeLoginChiffre blancs;
    blancs.SetLoginEnClair(QStringLiteral("   "));
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantConnexion(prof, blancs); }), QStringLiteral("Modification impossible"));
    TypeLoginChiffre pris;
    pris.SetLoginEnClair(QStringLiteral("Le Goff"));
    Creer(G::Professeur, QStringLiteral("LeGoff"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantConnexion(prof, pris); }),
              QStringLiteral("Cet identifiant est déjà utilisé !"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantConnexion(classe, pris); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierMotDePasse(prof, MotDePasseChiffreDepuisTexte(QStringLiteral("1234567")), false); }),
              QStringLiteral("Modification impossible"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierMotDePasse(classe, MotDePasseChiffreDepuisTexte(QStringLiteral("12345678")), false); }),
              QStringLiteral("Contexte d'appel incorrect"));
}

} // namespace
} // namespace serviceressource_test
} // namespace zv
