// The data-service base: spans of unavailabilities and wishes merged, cut and removed, a refused
// re-creation rolled back whole, copy names, part colours, random passwords and the link check.

#include "services/servicedonnee.h"

#include "foundation/core/testsupport.h"
#include "model/calendars/nomcopie.h"
#include "model/links/disponibilites.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "records/tables/hookxi.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicedonnee_test {
namespace {

constexpr auto Indispo = TypeGenreDisponibilite::GRDisponibilite;
constexpr auto Voeu = TypeGenreDisponibilite::GRVoeu;

// One row as the tests write it: kind, first place, last place, weeks.
struct TLigne {
    TypeGenreDisponibilite FGenre;
    int32_t FDebut, FFin;
    TypeDomaine FDomaine;
    friend bool operator==(const TLigne&, const TLigne&) = default;
};

std::ostream& operator<<(std::ostream& AFlux, const TLigne& ALigne) {
    return AFlux << (ALigne.FGenre == Indispo ? "indispo" : "voeu") << " [" << ALigne.FDebut << ", " << ALigne.FFin
                 << "] " << ALigne.FDomaine.ToString().toStdString();
}

// Refuses the creation of a row that starts at FPlace.
class THookRefus : public THookXi {
public:
    THookRefus(TCustomXi* AXi, int32_t APlace) : THookXi(AXi), FPlace(APlace) {}
    bool AvantAjout(uint32_t, const void* AData) override {
        return static_cast<const TypeDisponibiliteRessource*>(AData)->PlaceDebut != FPlace;
    }
    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}
    int32_t FPlace;
};

class ServiceDonnee : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        Xi().ParametresTemps->InitialiserTemps(TypeValeursTemps()); // 20 places a day, 6 days
        FService = CreerService<TServiceDonnee>(&FBase.FProxies, nullptr, &Xi());
        FProf = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }

    // The rows of the resource, by kind, then first place.
    std::vector<TLigne> Lignes(uint32_t ARessource) {
        std::vector<TLigne> lignes;
        for (const uint32_t n : Xi().XiDisponibiliteRessource->DisponibilitesDeRessource(ARessource)) {
            const TypeDisponibiliteRessource& d = Xi().XiDisponibiliteRessource->ArticleExistant(n);
            lignes.push_back({d.Genre, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite});
        }
        std::sort(lignes.begin(), lignes.end(), [](const TLigne& A, const TLigne& B) {
            return std::tuple(int(A.FGenre), A.FDebut) < std::tuple(int(B.FGenre), B.FDebut);
        });
        return lignes;
    }
    void Ajouter(const TLigne& ALigne) {
        Ref<IResultat> resultat;
        FService->AjouterDisponibiliteRessource(FProf, ALigne.FDebut, ALigne.FFin, ALigne.FDomaine, ALigne.FGenre, resultat);
        EXPECT_EQ(resultat, nullptr);
    }
    void Enlever(const TLigne& ALigne) {
        Ref<IResultat> resultat;
        FService->EnleverDisponibiliteRessource(FProf, ALigne.FDebut, ALigne.FFin, ALigne.FDomaine, ALigne.FGenre, resultat);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<TServiceDonnee> FService;
    uint32_t FProf = 0;
};

TEST_F(ServiceDonnee, SpansMergeCutAndKeepWishesOffUnavailabilities) {
    struct TCas {
        const char* FNom;
        std::vector<TLigne> FAvant;   // added in order
        std::vector<TLigne> FEnleves; // then removed in order
        std::vector<TLigne> FApres;
    };
    const TCas cas[] = {
        {"adjacent spans of the same weeks merge", {{Indispo, 10, 12, {1, 2}}, {Indispo, 13, 15, {1, 2}}}, {},
         {{Indispo, 10, 15, {1, 2}}}},
        {"a covered span changes nothing", {{Indispo, 10, 15, {1}}, {Indispo, 11, 12, {1}}}, {},
         {{Indispo, 10, 15, {1}}}},
        {"overlapping spans of other weeks are cut in three", {{Indispo, 12, 20, {2, 3}}, {Indispo, 10, 15, {1, 2}}}, {},
         {{Indispo, 10, 11, {1, 2}}, {Indispo, 12, 15, {1, 2, 3}}, {Indispo, 16, 20, {2, 3}}}},
        {"adjacent spans of other weeks stay apart", {{Indispo, 10, 12, {1}}, {Indispo, 13, 15, {2}}}, {},
         {{Indispo, 10, 12, {1}}, {Indispo, 13, 15, {2}}}},
        {"an unavailability removes the wishes it covers", {{Voeu, 10, 20, {1}}, {Indispo, 12, 14, {1}}}, {},
         {{Voeu, 10, 11, {1}}, {Voeu, 15, 20, {1}}, {Indispo, 12, 14, {1}}}},
        {"a wish keeps only its places and weeks outside the unavailability",
         {{Indispo, 12, 14, {1}}, {Voeu, 10, 20, {1, 2}}}, {},
         {{Voeu, 10, 11, {1, 2}}, {Voeu, 12, 14, {2}}, {Voeu, 15, 20, {1, 2}}, {Indispo, 12, 14, {1}}}},
        {"a removal deletes the emptied part and re-creates the rest", {{Indispo, 12, 20, {1}}},
         {{Indispo, 10, 15, {1, 2}}}, {{Indispo, 16, 20, {1}}}},
        {"a removal keeps the other weeks of the common part", {{Indispo, 10, 20, {1, 2}}},
         {{Indispo, 12, 15, {2}}}, {{Indispo, 10, 11, {1, 2}}, {Indispo, 12, 15, {1}}, {Indispo, 16, 20, {1, 2}}}},
        {"a removal runs over several spans", {{Indispo, 10, 12, {1}}, {Indispo, 14, 16, {2}}},
         {{Indispo, 0, 30, {1, 2}}}, {}},
        {"a removal leaves the other kind", {{Voeu, 0, 5, {1}}, {Indispo, 10, 12, {1}}},
         {{Voeu, 0, 30, {1}}}, {{Indispo, 10, 12, {1}}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        FService->SupprimerDisponibilitesRessource(FProf);
        for (const TLigne& l : c.FAvant)
            Ajouter(l);
        for (const TLigne& l : c.FEnleves)
            Enlever(l);
        EXPECT_EQ(Lignes(FProf), c.FApres);
    }
}

TEST_F(ServiceDonnee, AMissingOwnerChangesNothing) {
    Ref<IResultat> resultat;
    FService->AjouterDisponibiliteRessource(999, 1, 2, {1}, Indispo, resultat);
    FService->EnleverDisponibiliteRessource(999, 1, 2, {1}, Indispo, resultat);
    EXPECT_EQ(Xi().XiDisponibiliteRessource->NbArticles(), 0);
}

// The part of a cut wish that must be re-created is refused by the table: the whole addition
// rolls back, the wish is not lost and no unavailability is written.
TEST_F(ServiceDonnee, ARefusedRecreationRollsEveryRowBack) {
    Ajouter({Voeu, 12, 20, {1}});
    Ajouter({Indispo, 0, 2, {3}});
    const std::vector<TLigne> avant = Lignes(FProf);
    Xi().XiDisponibiliteRessource->AjouterHook(new THookRefus(Xi().XiDisponibiliteRessource, 16));
    Ref<IResultat> resultat;
    EXPECT_THROW(FService->AjouterDisponibiliteRessource(FProf, 10, 15, {1}, Indispo, resultat), Exception);
    EXPECT_EQ(Lignes(FProf), avant);
}

TEST_F(ServiceDonnee, CopiesAndDeletionsOfRows) {
    const uint32_t autre = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    Ajouter({Indispo, 1, 3, {1}});
    Ajouter({Voeu, 5, 6, {2}});
    Ref<IResultat> resultat;
    FService->AjouterDisponibiliteRessource(autre, 40, 41, {9}, Indispo, resultat);
    FService->CopierDisponibilitesRessource(FProf, autre, resultat);
    EXPECT_EQ(Lignes(autre), Lignes(FProf));
    EXPECT_EQ(Lignes(FProf).size(), 2u);
    FService->SupprimerDisponibilitesRessource(FProf);
    EXPECT_TRUE(Lignes(FProf).empty());
    EXPECT_EQ(Lignes(autre).size(), 2u);
}

TEST(NomCopie, NamedAndNumberedCopyNames) {
    struct TCas {
        const char* FNom;
        int32_t FTailleMaxi;
        bool FUniquementNumero;
        std::vector<const char*> FNoms;
    };
    const TCas cas[] = {
        {"with the copy text", 50, false, {"Salle A - Copie", "Salle A - Copie  (2)", "Salle A - Copie  (3)"}},
        {"numbers only", 50, true, {"Salle A (1)", "Salle A (2)"}},
        {"cut to 14 (the trailing blank of the copy text counts)", 14, false, {"Salle - Copie", "S - Copie  (2)"}},
        {"shorter than the copy text and a number", 12, false, {"", ""}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        TNomCopie nom;
        nom.Init(QStringLiteral("Salle A"), QString(), QString(), c.FTailleMaxi, 100, c.FUniquementNumero);
        for (const char* attendu : c.FNoms) {
            QString suivant;
            ASSERT_TRUE(nom.ProchainNomDestination(suivant));
            EXPECT_EQ(suivant, QString::fromUtf8(attendu));
        }
    }
    TNomCopie vide;
    vide.Init(QString(), QString(), QString(), 50, 2, false);
    QString suivant = QStringLiteral("x");
    EXPECT_TRUE(vide.ProchainNomDestination(suivant));
    EXPECT_TRUE(suivant.isEmpty());
    EXPECT_TRUE(vide.ProchainNomDestination(suivant));
    EXPECT_TRUE(vide.NombreMaximalEssaiAtteint());
    EXPECT_FALSE(vide.ProchainNomDestination(suivant));
}

TEST_F(ServiceDonnee, PartColoursAlternateOverTheNamedPartitionsWithParts) {
    const uint32_t classe = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const auto partition = [&](const char* ANom, int32_t AParties) {
        const uint32_t numero = Xi().XiPartition->Ajouter(TypePartition{0, QString::fromUtf8(ANom), classe, 0x123456});
        for (int32_t i = 0; i < AParties; ++i) {
            const uint32_t td = FBase.AjouterRessource(TypeGenreRessource::TD, QStringLiteral("%1-%2").arg(ANom).arg(i));
            Xi().XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, td, numero});
        }
        return numero;
    };
    const uint32_t p1 = partition("P1", 2);
    const uint32_t p2 = partition("P2", 1);
    const uint32_t p3 = partition("P3", 0);
    const uint32_t options = partition("", 1);
    FService->RecolorerPartitionsDeClasse(classe);
    const auto couleur = [&](uint32_t APartition) { return Xi().XiPartition->ArticleExistant(APartition).CouleurParties; };
    EXPECT_EQ(couleur(p1), TServiceDonnee::cCouleurBleuCanard);
    EXPECT_EQ(couleur(p2), TServiceDonnee::cCouleurPourpre);
    EXPECT_EQ(couleur(p3), 0x123456u); // named, without parts: kept
    EXPECT_EQ(couleur(options), TServiceDonnee::cCouleurJaune);
}

TEST_F(ServiceDonnee, RandomPasswordsAreNeverShorterThanTheCheckAccepts) {
    for (const int32_t demande : {-3, 0, 5, 8, 12}) {
        const QString mot = TServiceDonnee::GenererMotDePasseAleatoire(&Xi(), demande);
        EXPECT_EQ(mot.size(), std::max(demande, 8)) << demande;
        for (const QChar c : mot)
            EXPECT_TRUE(c.isLetterOrNumber()) << mot.toStdString();
    }
    EXPECT_NE(TServiceDonnee::GenererMotDePasseAleatoire(&Xi(), 20), TServiceDonnee::GenererMotDePasseAleatoire(&Xi(), 20));
}

TEST_F(ServiceDonnee, LinkCheck) {
    const uint32_t classe = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t autreClasse = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L2"));
    const uint32_t partition = Xi().XiPartition->Ajouter(TypePartition{0, QStringLiteral("P"), classe, 0});
    const uint32_t td = FBase.AjouterRessource(TypeGenreRessource::TD, QStringLiteral("TD1"));
    Xi().XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, td, partition});
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("S"));
    using V = TypeVerificationLien;
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), classe, classe), V::RessourceInvalide);
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), classe, 999), V::RessourceInvalide);
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), FProf, classe), V::GenreImpossible);
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), classe, salle), V::GenreImpossible);
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), classe, td), V::ClasseEtSesParties);
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), td, classe), V::ClasseEtSesParties);
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), td, autreClasse), V::Possible);
    // Two courses on the same place in a common week: the timetables clash.
    const auto cours = [&](uint32_t ARessource, int32_t APlace, const TypeDomaine& ADomaine) {
        const uint32_t numero = FBase.AjouterCours([&](TypeCours& c) {
            c.Place = APlace;
            c.Duree = 2;
            c.DomaineCours = ADomaine;
        });
        FBase.Relier(numero, ARessource, ADomaine);
    };
    cours(td, 10, {3, 4});
    cours(autreClasse, 11, {5});
    EXPECT_TRUE(TServiceDonnee::EmploisDuTempsCompatibles(&Xi(), td, autreClasse, TDateTime(), TDateTime(), false));
    cours(autreClasse, 11, {4});
    EXPECT_EQ(TServiceDonnee::VerifierLienEntreRessources(&Xi(), td, autreClasse), V::EmploisDuTemps);
    // The promotion's courses count for its TD group with the parents.
    const uint32_t autreTD = FBase.AjouterRessource(TypeGenreRessource::TD, QStringLiteral("TD2"));
    EXPECT_TRUE(TServiceDonnee::EmploisDuTempsCompatibles(&Xi(), autreTD, td, TDateTime(), TDateTime(), true));
    cours(classe, 30, {1});
    cours(autreTD, 30, {1});
    EXPECT_TRUE(TServiceDonnee::EmploisDuTempsCompatibles(&Xi(), td, autreTD, TDateTime(), TDateTime(), false));
    EXPECT_FALSE(TServiceDonnee::EmploisDuTempsCompatibles(&Xi(), td, autreTD, TDateTime(), TDateTime(), true));
}

TEST_F(ServiceDonnee, CoursesOnUnavailabilitiesOfAPromotionCountForItsTDGroups) {
    const uint32_t classe = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t partition = Xi().XiPartition->Ajouter(TypePartition{0, QStringLiteral("P"), classe, 0});
    const uint32_t td = FBase.AjouterRessource(TypeGenreRessource::TD, QStringLiteral("TD1"));
    Xi().XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, td, partition});
    Ref<IResultat> resultat;
    FService->AjouterDisponibiliteRessource(classe, 10, 12, {2}, Indispo, resultat);
    const auto cours = [&](int32_t APlace, const TypeDomaine& ADomaine) {
        const uint32_t numero = FBase.AjouterCours([&](TypeCours& c) {
            c.Place = APlace;
            c.Duree = 2;
            c.DomaineCours = ADomaine;
        });
        FBase.Relier(numero, FProf, ADomaine);
        return numero;
    };
    cours(12, {1});  // other weeks
    cours(13, {2});  // other places
    cours(500, {2}); // not placed in the grid
    EXPECT_TRUE(TServiceDonnee::RessourceSansCoursSurIndisponibilites(&Xi(), td, FProf));
    cours(11, {2, 3});
    EXPECT_FALSE(TServiceDonnee::RessourceSansCoursSurIndisponibilites(&Xi(), td, FProf));
    EXPECT_TRUE(TServiceDonnee::RessourceSansCoursSurIndisponibilites(&Xi(), FProf, td));
}

} // namespace
} // namespace servicedonnee_test
} // namespace zv
