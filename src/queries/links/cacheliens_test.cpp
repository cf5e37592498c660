// Links between student groups: the computed links of a base, the cache that keeps them in step
// with the tables through the base's events and follows its transactions.

#include "model/base/testsupportnetbasezv.h"

#include "application/chain/modeexclusif.h"
#include "foundation/errors/exception.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "foundation/process/progression.h"
#include "model/absences/annulationscours.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/eleves.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "queries/testsupportpublication.h"
#include "records/database/publisherbasexi.h"
#include "queries/initialisation.h"
#include "queries/links/cacheliens.h"
#include "queries/links/effectifcalcule.h"
#include "queries/links/ressourcesconcernees.h"

#include <gtest/gtest.h>

namespace zv {
namespace cacheliens_test {

using G = TypeGenreRessource;

TDateTime Date(int AAnnee, int AMois, int AJour) {
    return EncodeDate(uint16_t(AAnnee), uint16_t(AMois), uint16_t(AJour));
}

struct Initialisation {
    Initialisation() { InitialiserRequetes(); }
};

// A base whose year starts on 31 August 2026: class A with TD groups T1, T2 and option O, class B
// with TD group U1; the link cache of the base follows its events.
struct Liens : ::testing::Test {
    Initialisation FInit;
    test::TNetBaseZVEssai FEssai;
    TBaseXiZV& b = FEssai.Xi();
    uint32_t FA = 0, FB = 0, FT1 = 0, FT2 = 0, FO = 0, FU1 = 0;
    TCacheLiens* FCache = nullptr;

    Liens() {
        TypeValeursTemps temps;
        temps.PremiereDate = Date(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        FA = Ressource(G::Classe, QStringLiteral("A"));
        FB = Ressource(G::Classe, QStringLiteral("B"));
        FT1 = Ressource(G::TD, QStringLiteral("T1"));
        FT2 = Ressource(G::TD, QStringLiteral("T2"));
        FO = Ressource(G::Option, QStringLiteral("O"));
        FU1 = Ressource(G::TD, QStringLiteral("U1"));
        Partition(FA, {FT1, FT2});
        Partition(FA, {FO});
        Partition(FB, {FU1});
        FCache = new TCacheLiens(&FEssai.Base(), &b);
    }
    uint32_t Ressource(G AGenre, const QString& ANom) {
        TypeRessource r;
        b.XiRessource->InitialiserRessourceDeGenre(r, AGenre);
        r.Nom = ANom;
        return b.XiRessource->Ajouter(r);
    }
    void Partition(uint32_t AClasse, std::initializer_list<uint32_t> AParties) {
        const uint32_t partition = b.XiPartition->Ajouter({0, QStringLiteral("P%1").arg(b.XiPartition->ProchainNumero()), AClasse, 0});
        for (uint32_t partie : AParties) {
            b.XiRelationRessourcePartition->Ajouter({0, partie, partition});
            TypeRelationRessources r;
            b.XiRelationRessources->InitialiserArticle(r);
            r.GenreRessource1 = G::Classe;
            r.NumeroRessource1 = AClasse;
            r.GenreRessource2 = b.XiRessource->GenreDeRessource(partie);
            r.NumeroRessource2 = partie;
            b.XiRelationRessources->Ajouter(r);
        }
    }
    uint32_t Eleve() {
        TypeEleve e;
        b.XiEleve->InitialiserArticle(e);
        e.Nom = QStringLiteral("E%1").arg(b.XiEleve->ProchainNumero());
        return b.XiEleve->Ajouter(e);
    }
    uint32_t Inscrire(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree = {}, TDateTime ASortie = {}) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = b.XiRessource->GenreDeRessource(ARessource);
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        return test::AjouterPublie(*b.Publisher(), *b.XiRelationRessourceEleve, r);
    }
    // A student in both resources over the whole year.
    uint32_t EleveCommun(uint32_t AR1, uint32_t AR2) {
        const uint32_t e = Eleve();
        Inscrire(e, AR1);
        Inscrire(e, AR2);
        return e;
    }
    uint32_t LienPartie(uint32_t AR1, uint32_t AR2) {
        TypeLiensPartie l;
        l.NumeroRessource1 = AR1;
        l.NumeroRessource2 = AR2;
        return test::AjouterPublie(*b.Publisher(), *b.XiLiensPartie, l);
    }
    void GestionEleves(bool AActive) { b.ParametresConfiguration->SetGestionParEleves(AActive); }
    void AutresClasses(bool AActive) { b.ParametresConfiguration->SetLienSelonElevesAutresClasses(AActive); }
    void LiensSelonEleves(uint32_t AClasse, bool AActive) {
        TypeRessource r;
        ASSERT_TRUE(b.XiRessource->Lire(AClasse, r));
        r.LiensSelonEleves = AActive;
        ASSERT_TRUE(test::ModifierPublie(*b.Publisher(), *b.XiRessource, AClasse, r));
    }
    TCacheLiens& c() { return *FCache; }
    TXiLiensCalcules& x() { return *FCache->XiLiensCalcules(); }
};

TEST_F(Liens, CacheDeLaBase) {
    EXPECT_EQ(CacheLiensDeBase(&b), FCache);
    EXPECT_EQ(CacheLiensDeBase(nullptr), nullptr);
    test::TNetBaseZVEssai autre;
    EXPECT_EQ(CacheLiensDeBase(&autre.Xi()), nullptr);
}

// Which pairs get an automatic link, under which switches.
TEST_F(Liens, LiensAutomatiques) {
    EleveCommun(FT1, FT2);
    EleveCommun(FT1, FU1);
    EleveCommun(FT1, FA);
    EleveCommun(FO, FT2);
    EleveCommun(FA, FU1);
    const struct {
        bool GestionEleves, AutresClasses, SelonEleves;
        uint32_t R1, R2;
        bool Lie;
    } cas[] = {
        {false, true, true, FT1, FT2, false}, // no automatic link without "GESTELEVES"
        {false, true, true, FT1, FU1, false},
        {true, false, false, FT1, FT2, false}, // TD groups of one class: the class's switch
        {true, false, true, FT1, FT2, true},
        {true, false, true, FT1, FU1, false}, // another class's group: "LIENSAUTRESCLASSES"
        {true, true, false, FT1, FU1, true},
        {true, true, false, FT1, FT2, false},
        {true, true, true, FT1, FA, false}, // a TD group and its own class, never
        {true, true, true, FA, FU1, true},
        {true, true, true, FO, FT2, false}, // an option, never
    };
    for (const auto& k : cas) {
        GestionEleves(k.GestionEleves);
        AutresClasses(k.AutresClasses);
        LiensSelonEleves(FA, k.SelonEleves);
        c().ActualiserTout();
        EXPECT_EQ(x().ChercherLien(k.R1, k.R2, true) != 0, k.Lie) << k.R1 << "-" << k.R2;
        // The rebuild and the lazy computation agree.
        x().InvaliderRessource(k.R1, true);
        x().InvaliderRessource(k.R2, true);
        EXPECT_EQ(c().IlExisteUnLienAutoEntreLesRessources(k.R2, k.R1), k.Lie) << k.R1 << "-" << k.R2;
    }
}

TEST_F(Liens, PeriodesDesEleves) {
    GestionEleves(true);
    AutresClasses(true);
    const uint32_t e = Eleve();
    Inscrire(e, FT1, {}, Date(2026, 11, 30));
    Inscrire(e, FU1, Date(2026, 12, 1));
    EXPECT_FALSE(c().IlExisteUnLienAutoEntreLesRessources(FT1, FU1)); // left before entering
    EXPECT_TRUE(c().DatesValiditeDuLienAuto(FT1, FU1).isEmpty());
    const uint32_t f = Eleve();
    Inscrire(f, FT1, Date(2026, 10, 1), Date(2026, 12, 20));
    Inscrire(f, FU1, {}, {});
    ASSERT_TRUE(c().IlExisteUnLienAutoEntreLesRessources(FT1, FU1));
    const uint32_t numero = x().ChercherLien(FT1, FU1, true);
    const TIntervalDatetimeDynArray avant = c().DatesValiditeDuLienAuto(FU1, FT1);
    ASSERT_EQ(avant.size(), 1);
    EXPECT_EQ(avant[0].DateDebut, Date(2026, 10, 1));
    EXPECT_EQ(avant[0].DateFin, Date(2026, 12, 20));
    // Recomputed with another student: same number, new dates.
    EleveCommun(FT1, FU1);
    EXPECT_NE(c().DatesValiditeDuLienAuto(FT1, FU1), avant);
    EXPECT_EQ(x().ChercherLien(FT1, FU1, true), numero);
    const TypeDomaine septembre = [] {
        TypeDomaine d;
        d.AjouterIntervalle(1, 4);
        return d;
    }();
    EXPECT_TRUE(c().IlExisteUnLienAutoEntreLesRessourcesDansDomaine(FT1, FU1, septembre));
}

TEST_F(Liens, LiensManuels) {
    // Without "GESTELEVES", a part link across two classes links nothing.
    GestionEleves(false);
    LienPartie(FU1, FT1);
    LienPartie(FT2, FT1);
    LienPartie(FT1, FT2); // the same pair the other way round: one link
    LienPartie(FO, FT1);  // an option takes manual links
    EXPECT_NO_THROW(c().ActualiserTout());
    EXPECT_FALSE(c().LesRessourcesSuivantesSontLiees(FT1, FU1));
    ASSERT_TRUE(c().IlExisteUnLienManuelEntreLesRessources(FT2, FT1));
    EXPECT_TRUE(c().IlExisteUnLienManuelEntreLesRessources(FO, FT1));
    EXPECT_EQ(x().LiensDeRessourceSelonGenre(FT2, false).size(), 1);
    const uint32_t numero = x().ChercherLien(FT2, FT1, false);
    EXPECT_EQ(x().ChercherLien(FT1, FT2, false), numero);
    TypeLienCalcule lien;
    ASSERT_TRUE(c().TryGetLienCalcule(numero, lien));
    EXPECT_EQ(lien.NumeroRessource1, std::min(FT1, FT2));
    EXPECT_EQ(lien.NumeroRessource2, std::max(FT1, FT2));
    EXPECT_FALSE(lien.EstLienAuto);
    ASSERT_EQ(lien.IntervallesDates.size(), 1);
    EXPECT_EQ(lien.IntervallesDates[0].DateDebut, Date(2026, 8, 31));
    EXPECT_FALSE(c().TryGetLienCalcule(999, lien));
    // With it, the part link across classes counts.
    GestionEleves(true);
    EXPECT_TRUE(c().IlExisteUnLienManuelEntreLesRessources(FT1, FU1));
    EXPECT_EQ(c().ListeRessourcesLieesDeRessourceNumero(FT1, false, false),
              (TCardinalDynArray{FT2, FO, FU1}));
    EXPECT_EQ(c().ListeRessourcesLieesDeRessourceNumero(FT1, true, false), (TCardinalDynArray{FT2, FO}));
    EXPECT_EQ(c().ListeRessourcesLieesDeRessourceNumero(FT1, false, true), (TCardinalDynArray{FU1}));
    EXPECT_TRUE(c().ListeRessourcesLieesDeRessourceNumero(FT1, true, true).isEmpty());
    EXPECT_EQ(c().NombreDeLiensPourLaRessource(FT1), 3);
    // What matters to T1's timetable: itself, its class, and the groups linked within or outside it.
    using namespace options_ressources_concernees;
    EXPECT_EQ(RessourcesConcernees(b, FT1, 0), (TCardinalDynArray{FA, FT1}));
    EXPECT_EQ(RessourcesConcernees(b, FT1, LiensDansDiplome), (TCardinalDynArray{FA, FT1, FT2, FO}));
    EXPECT_EQ(RessourcesConcernees(b, FT1, LiensHorsDiplome), (TCardinalDynArray{FA, FT1, FU1}));
    EXPECT_EQ(RessourcesConcernees(b, FA, LiensHorsDiplome), (TCardinalDynArray{FA, FT1, FT2, FO}));
    // A resource linked to nobody.
    EXPECT_TRUE(c().ListeRessourcesLieesDeRessourceNumero(FB, false, false).isEmpty());
    EXPECT_EQ(c().NombreDeLiensPourLaRessource(FB), 0);
    EXPECT_TRUE(c().GetIntervallesPartiesLiees(FB, FT1).isEmpty());
}

TEST_F(Liens, EvenementsDesTables) {
    GestionEleves(true);
    LiensSelonEleves(FA, true);
    const uint32_t p1 = LienPartie(FT1, FU1);
    LienPartie(FT2, FU1);
    c().ActualiserTout();
    // Deleting a part link removes exactly its pair's link.
    ASSERT_TRUE(test::SupprimerPublie(*b.Publisher(), *b.XiLiensPartie, p1));
    EXPECT_EQ(x().ChercherLien(FT1, FU1, false), 0u);
    EXPECT_NE(x().ChercherLien(FT2, FU1, false), 0u);
    // A membership moved from T1 to T2 puts both out of date.
    const uint32_t e = Eleve();
    Inscrire(e, FO);
    const uint32_t m = Inscrire(e, FT1);
    c().NombreDeLiensPourLaRessource(FT1);
    c().NombreDeLiensPourLaRessource(FT2);
    ASSERT_TRUE(x().EstCalculee(FT1) && x().EstCalculee(FT2));
    TypeRelationRessourceEleve r;
    ASSERT_TRUE(b.XiRelationRessourceEleve->Lire(m, r));
    r.NumeroRessource = FT2;
    ASSERT_TRUE(test::ModifierPublie(*b.Publisher(), *b.XiRelationRessourceEleve, m, r));
    EXPECT_FALSE(x().EstCalculee(FT1));
    EXPECT_FALSE(x().EstCalculee(FT2));
    // "GESTELEVES" from on to off rebuilds without automatic links.
    EleveCommun(FT1, FT2);
    EXPECT_FALSE(c().NumerosArticlesLiensAutos().isEmpty());
    GestionEleves(false);
    EXPECT_TRUE(x().LiensDeGenre(true).isEmpty());
    EXPECT_TRUE(c().NumerosArticlesLiensAutos().isEmpty());
}

// A part link moved to another pair takes its link along at once.
TEST_F(Liens, LienPartieModifie) {
    const uint32_t p = LienPartie(FT1, FT2);
    c().ActualiserTout();
    TypeLiensPartie l;
    ASSERT_TRUE(b.XiLiensPartie->Lire(p, l));
    l.NumeroRessource2 = FO;
    ASSERT_TRUE(test::ModifierPublie(*b.Publisher(), *b.XiLiensPartie, p, l));
    EXPECT_EQ(x().ChercherLien(FT1, FT2, false), 0u);
    EXPECT_NE(x().ChercherLien(FT1, FO, false), 0u);
}

TEST_F(Liens, SuppressionDeRessource) {
    LienPartie(FT1, FT2);
    c().ActualiserTout();
    // The resource is referenced and stays: only its announced deletion is sent.
    const auto annoncer = [&] {
        b.Publisher()->NotifierTable(b.XiRessource, TypeOperation::cNotifAvantSuppression,
                                     const_cast<void*>(b.XiRessource->DonneesDeNumero(FT2)), 0);
    };
    {
        const Ref<ITransactionBase> t = FEssai.Base().DebuterTransaction(true);
        annoncer();
        EXPECT_NE(x().ChercherLien(FT1, FT2, false), 0u); // a simulation keeps the links
        t->Annuler();
    }
    annoncer();
    EXPECT_EQ(x().ChercherLien(FT1, FT2, false), 0u);
    EXPECT_FALSE(x().EstCalculee(FT2));
}

// Transactions: a rollback puts back the links and the set of up-to-date resources of the start.
TEST_F(Liens, Transactions) {
    GestionEleves(true);
    LiensSelonEleves(FA, true);
    const uint32_t e = Eleve();
    Inscrire(e, FT1);
    c().ActualiserTout();
    const TypeEnsembleCardinal calculees = x().RessourcesCalculees();
    for (const bool valider : {false, true}) {
        const Ref<ITransactionBase> t = FEssai.Base().DebuterTransaction(false);
        ASSERT_NE(t->GetInfos(QStringLiteral("CacheLiens")), nullptr);
        const uint32_t m = Inscrire(e, FT2);
        EXPECT_TRUE(c().LesRessourcesSuivantesSontLiees(FT1, FT2));
        if (valider) {
            t->Valider();
            EXPECT_TRUE(c().LesRessourcesSuivantesSontLiees(FT1, FT2));
        } else {
            t->Annuler();
            EXPECT_FALSE(b.XiRelationRessourceEleve->Existe(m));
            EXPECT_EQ(x().LiensDeGenre(true).size(), 0);
            EXPECT_TRUE(x().RessourcesCalculees().IsEqual(calculees.Items()));
            EXPECT_FALSE(c().LesRessourcesSuivantesSontLiees(FT1, FT2));
        }
    }
}

TEST_F(Liens, TransactionsImbriquees) {
    GestionEleves(true);
    LiensSelonEleves(FA, true);
    const uint32_t e = Eleve();
    Inscrire(e, FT1);
    c().ActualiserTout();
    const TypeEnsembleCardinal calculees = x().RessourcesCalculees();
    {
        // An inner commit, then an outer rollback: the outer start.
        const Ref<ITransactionBase> externe = FEssai.Base().DebuterTransaction(false);
        const Ref<ITransactionBase> interne = FEssai.Base().DebuterTransaction(false);
        Inscrire(e, FT2);
        EXPECT_TRUE(c().LesRessourcesSuivantesSontLiees(FT1, FT2));
        interne->Valider();
        externe->Annuler();
        EXPECT_EQ(x().LiensDeGenre(true).size(), 0);
        EXPECT_TRUE(x().RessourcesCalculees().IsEqual(calculees.Items()));
        EXPECT_FALSE(c().LesRessourcesSuivantesSontLiees(FT1, FT2));
    }
    {
        // Ending the outer one while the inner one is open.
        const Ref<ITransactionBase> externe = FEssai.Base().DebuterTransaction(false);
        Inscrire(e, FT2);
        EXPECT_TRUE(c().LesRessourcesSuivantesSontLiees(FT1, FT2));
        const Ref<ITransactionBase> interne = FEssai.Base().DebuterTransaction(false);
        EleveCommun(FT1, FU1);
        try {
            externe->Valider();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("GestionOubliFinTransaction"));
        }
        EXPECT_EQ(x().LiensDeGenre(true).size(), 0);
        EXPECT_FALSE(c().LesRessourcesSuivantesSontLiees(FT1, FT2));
    }
}

// Head counts per day: group H holds classes A and B.
// A progress window that notes its opening, its steps and its closing, and may fail on a step.
struct TJournalProgression {
    QStringList FOuvertures;
    int32_t FPas = 0;
    int32_t FFermetures = 0;
    bool FEchouer = false;
};

class TProgressionEssai : public TImplemente<TObjetInterfacable, IProgression> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TProgressionEssai(TJournalProgression* AJournal) : TImplemente(true), FJournal(AJournal) {}
    ~TProgressionEssai() override { ++FJournal->FFermetures; }
    void Avancer(int32_t ANombrePas) override {
        if (FJournal->FEchouer)
            Exception(QStringLiteral("échec")).Raise();
        FJournal->FPas += ANombrePas;
    }

private:
    TJournalProgression* FJournal;
};

class TInstanciateurProgressionEssai : public TImplemente<TObjetInterfacable, IInstanciateurProgression> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TInstanciateurProgressionEssai(TJournalProgression* AJournal) : TImplemente(true), FJournal(AJournal) {}
    Ref<IProgression> CreerProgression(const QString& ATitre, uint32_t AStyle) override {
        FJournal->FOuvertures << QStringLiteral("%1 %2").arg(AStyle).arg(ATitre);
        return Creer<TProgressionEssai>(FJournal);
    }

private:
    TJournalProgression* FJournal;
};

// A cache made with the application's event manager rebuilds on a change of exclusive mode and
// shows its progress meanwhile, closing the window on every way out; freed, it hears no more.
TEST_F(Liens, ModeExclusifEtProgression) {
    TGestionnaireInvocateursMultiples evenements;
    TJournalProgression journal;
    const Ref<IInstanciateurProgression> instanciateur = Creer<TInstanciateurProgressionEssai>(&journal);
    b.RetirerObjet<TCacheLiens>();
    FCache = new TCacheLiens(&FEssai.Base(), &b, &evenements, instanciateur.get());
    const auto changerMode = [&] {
        TEvenementChangementModeExclusif appel;
        evenements.GetInvocateur<TEvenementChangementModeExclusif>()->GetInvocateur(appel);
        appel(nullptr);
    };
    GestionEleves(true);
    LiensSelonEleves(FA, true);
    EleveCommun(FT1, FT2);
    EXPECT_EQ(x().ChercherLien(FT1, FT2, true), 0u) << "only put out of date";
    changerMode();
    EXPECT_NE(x().ChercherLien(FT1, FT2, true), 0u);
    EXPECT_EQ(journal.FOuvertures, QStringList{QStringLiteral("2 Calcul en cours...")});
    EXPECT_GT(journal.FPas, 0);
    EXPECT_EQ(journal.FFermetures, 1);
    journal.FEchouer = true;
    EXPECT_THROW(c().ActualiserTout(), Exception);
    EXPECT_EQ(journal.FFermetures, 2) << "closed on failure too";
    journal.FEchouer = false;
    b.RetirerObjet<TCacheLiens>();
    FCache = nullptr;
    changerMode();
    EXPECT_EQ(journal.FOuvertures.size(), 2);
}

// Which resources matter to designations in given weeks, option by option. The student shared by
// T1 and T2 links them until 30 November; T1 and U1 are linked all year by a part link.
TEST_F(Liens, RessourcesConcerneesDansDomaine) {
    using namespace options_ressources_domaine;
    using GX = TypeGenreRessourceEx;
    GestionEleves(true);
    LiensSelonEleves(FA, true);
    const uint32_t e = Eleve();
    Inscrire(e, FT1);
    Inscrire(e, FT2, {}, Date(2026, 11, 30));
    LienPartie(FT1, FU1);
    const uint32_t partition = b.XiRelationRessourcePartition->PartitionDeRessource(FT1);
    const TypeDomaine annee = TypeDomaine::Complet();
    TypeDomaine printemps;
    printemps.AjouterIntervalle(30, 40);
    const auto ex = [&](std::initializer_list<uint32_t> ANumeros) {
        return b.XiRessource->EnsembleRessourceEx(TCardinalDynArray(ANumeros)).Items();
    };
    const TypeRessourceEx matiere = RessourceExDe(GX::MatiereEx, 7);
    struct Cas {
        TRessourceExDynArray Elements;
        TypeDomaine Domaine;
        uint16_t Options;
        TRessourceExDynArray Attendu;
    };
    const Cas cas[] = {
        {ex({FA}), annee, 0, ex({FA})},
        {ex({FA}), annee, TDEtOptionsDeLaClasse, ex({FA, FT1, FT2, FO})},
        {ex({FB}), annee, LiensHorsDiplomeClasse, ex({FB})},
        {ex({FT1}), annee, ClasseDuGroupe, ex({FA, FT1})},
        {ex({FT1}), annee, LiensDansDiplome, ex({FT1, FT2})},
        {ex({FT1}), printemps, LiensDansDiplome, ex({FT1})}, // the link ended in November
        {ex({FT1}), annee, LiensHorsDiplome, ex({FT1, FU1})},
        {{RessourceExDe(GX::PartitionEx, partition)}, annee, 0, ex({FT1, FT2})},
        {{RessourceExDe(GX::PartitionEx, partition)}, annee, ClasseDeLaPartition, ex({FA, FT1, FT2})},
        {{RessourceExDe(GX::EleveEx, e)}, annee, 0, ex({FT1, FT2})},
        {{RessourceExDe(GX::EleveEx, e)}, printemps, ClasseDuGroupe, ex({FA, FT1})},
        // A subject is no resource: it stays as given; a missing resource goes.
        {{matiere, RessourceExDe(GX::ClasseEx, 999)}, annee, 0xFFFF, {matiere}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(RessourcesConcerneesDansDomaine(b, k.Elements, k.Domaine, k.Options), k.Attendu)
            << NumerosDeRessourcesEx(k.Elements).value(0) << " options " << k.Options;
}

// A course concerns R when it holds R itself, or a group that matters to R; a group linked to R
// only until November brings only the courses it has before then.
TEST_F(Liens, LeCoursConcerneLaRessource) {
    using namespace options_ressources_domaine;
    GestionEleves(true);
    LiensSelonEleves(FA, true);
    const uint32_t e = Eleve();
    Inscrire(e, FT1);
    Inscrire(e, FT2, {}, Date(2026, 11, 30));
    const uint32_t prof = Ressource(G::Professeur, QStringLiteral("P"));
    // The subject every course names.
    TypeMatiere matiere;
    b.XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = QStringLiteral("Mathématiques");
    const uint32_t numeroMatiere = b.XiMatiere->Ajouter(matiere);
    const auto cours = [&](uint32_t ARessource, int32_t ASemaine) {
        TypeDomaine semaines;
        semaines.AjouterIntervalle(ASemaine, ASemaine);
        TypeCours c;
        b.XiCours->InitialiserArticle(c);
        c.NumeroMatiere = numeroMatiere;
        c.Etat = TypeEtatCours::Pose;
        c.Place = 0;
        c.Duree = 1;
        c.DomaineCours = c.DomainePotentiel = semaines;
        c.NombreSemaines = 1;
        const uint32_t numero = b.XiCours->Ajouter(c);
        TypeRelationCours r;
        b.XiRelationCours->InitialiserArticle(r);
        r.NumeroCours = numero;
        r.NumeroRessource = ARessource;
        r.NumeroOrdre = 1;
        r.DomaineRelation = semaines;
        b.XiRelationCours->Ajouter(r);
        return numero;
    };
    const uint32_t automne = cours(FT1, 3);
    const uint32_t printemps = cours(FT1, 30);
    const TypeDomaine annee = TypeDomaine::Complet();
    for (const uint32_t r : {FA, FT2, FO, prof})
        EXPECT_TRUE(LeCoursConcerneLaRessource(b, TypeCoursConcerne::Cours, r, 0, annee, cours(r, 5))) << r;
    EXPECT_FALSE(LeCoursConcerneLaRessource(b, TypeCoursConcerne::Cours, FT2, 0, annee, automne));
    EXPECT_TRUE(LeCoursConcerneLaRessource(b, TypeCoursConcerne::Cours, FT2, LiensDansDiplome, annee, automne));
    EXPECT_FALSE(LeCoursConcerneLaRessource(b, TypeCoursConcerne::Cours, FT2, LiensDansDiplome, annee, printemps));
    EXPECT_TRUE(LeCoursConcerneLesRessources(b, TypeCoursConcerne::Cours, FT2, {FT1}, annee, automne));
    EXPECT_FALSE(LeCoursConcerneLesRessources(b, TypeCoursConcerne::Cours, FT2, {FT1}, annee, printemps));
    // The class of T1 is no group linked to it: T1's courses concern it at any time.
    EXPECT_TRUE(LeCoursConcerneLesRessources(b, TypeCoursConcerne::Cours, prof, {FT1}, annee, printemps));
    TypeDomaine hiver;
    hiver.AjouterIntervalle(20, 40);
    EXPECT_FALSE(LeCoursConcerneLaRessource(b, TypeCoursConcerne::Cours, FT1, 0, hiver, automne)) << "not in the weeks";
    // Cancelled courses the same way, by the dates of their cancellation.
    const auto annulation = [&](uint32_t ARessource, int32_t ASemaine) {
        TypeDomaine semaines;
        semaines.AjouterIntervalle(ASemaine, ASemaine);
        TypeAnnulationCours a;
        b.XiAnnulationCours->InitialiserArticle(a);
        a.NumeroMatiere = numeroMatiere;
        a.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
        a.NumeroPonderationAvantApport = a.NumeroPonderationApresApport = a.NumeroPonderationT2 =
            b.XiPonderation->PonderationParDefaut();
        a.DomaineAnnulation = semaines;
        a.Place = 0;
        a.Duree = 1;
        const uint32_t numero = b.XiAnnulationCours->Ajouter(a);
        b.XiRelationAnnulationCoursRessource->Ajouter(
            TypeRelationAnnulationCoursRessource{0, numero, ARessource, 1, semaines});
        return numero;
    };
    const TypeCoursConcerne annule = TypeCoursConcerne::CoursAnnule;
    EXPECT_TRUE(LeCoursConcerneLaRessource(b, annule, FT2, LiensDansDiplome, annee, annulation(FT1, 3)));
    EXPECT_FALSE(LeCoursConcerneLaRessource(b, annule, FT2, LiensDansDiplome, annee, annulation(FT1, 30)));
    EXPECT_TRUE(LeCoursConcerneLaRessource(b, annule, prof, 0, annee, annulation(prof, 30)));
}

struct Effectifs : Liens {
    TCacheEffectifCalcule* FEffectifs = new TCacheEffectifCalcule(&FEssai.Base(), &b);
    uint32_t FH = 0;
    Effectifs() {
        FH = Ressource(G::Groupe, QStringLiteral("H"));
        for (uint32_t classe : {FA, FB}) {
            TypeRelationRessources r;
            b.XiRelationRessources->InitialiserArticle(r);
            r.GenreRessource1 = G::Groupe;
            r.NumeroRessource1 = FH;
            r.GenreRessource2 = G::Classe;
            r.NumeroRessource2 = classe;
            b.XiRelationRessources->Ajouter(r);
        }
        GestionEleves(true);
    }
    void Saisir(uint32_t ARessource, int32_t AEffectif) {
        TypeRessource r;
        ASSERT_TRUE(b.XiRessource->Lire(ARessource, r));
        r.EffectifSaisi = AEffectif;
        ASSERT_TRUE(test::ModifierPublie(*b.Publisher(), *b.XiRessource, ARessource, r));
    }
    TCacheEffectifCalcule& e() { return *FEffectifs; }
};

TEST_F(Effectifs, ParJour) {
    EXPECT_EQ(CacheEffectifCalculeDeBase(&b), FEffectifs);
    Inscrire(Eleve(), FA, Date(2026, 9, 1));
    Inscrire(Eleve(), FA, Date(2026, 9, 1), Date(2027, 1, 15));
    const uint32_t x = Eleve(), y = Eleve();
    Inscrire(x, FB, {}, Date(2026, 10, 5));
    Inscrire(y, FB, Date(2026, 10, 5));
    const struct {
        uint32_t Ressource;
        TDateTime Date;
        int32_t Effectif;
    } cas[] = {
        {FA, Date(2026, 8, 31), 0},          {FA, Date(2026, 9, 1), 2},  {FA, Date(2027, 1, 15) + 0.5, 2},
        {FA, Date(2027, 1, 16), 1},          {FA, Date(2027, 6, 30), 1}, {FA, Date(2025, 1, 1), 0},
        {FB, Date(2026, 10, 4), 1},          {FB, Date(2026, 10, 5), 2}, {FB, Date(2026, 10, 6), 1},
        {FH, Date(2026, 10, 5), 4},          {FT1, Date(2026, 10, 5), 0},
    };
    for (const auto& k : cas)
        EXPECT_EQ(e().Get(k.Ressource, k.Date), k.Effectif) << k.Ressource << " " << k.Date.Valeur;
    EXPECT_EQ(e().StrEffectifCalcule(FA, Date(2026, 9, 1)), QStringLiteral("2"));
    TypeDomaine janvier;
    janvier.AjouterIntervalle(20, 21);
    EXPECT_EQ(e().Get(FA, janvier), 2);
    // A group whose components have entered counts 20 and 0, without "GESTEFFECTIF".
    b.ParametresConfiguration->SetGestionEffectif(false);
    Saisir(FA, 20);
    int32_t saisi = -1;
    TypeEnsembleCardinal eleves;
    e().EffectifRessourceASommerPourCours(FH, janvier, saisi, eleves);
    EXPECT_EQ(e().Get(FH, janvier), 21); // 20 + the one student of B at most at once
    EXPECT_EQ(e().EffectifRessourceSelonGestionEffectif(FH, janvier), 21);
    EXPECT_EQ(saisi, 21);
    EXPECT_EQ(eleves.Count(), 1);
    EXPECT_EQ(e().EffectifRessourceSelonGestionEffectif(FA, janvier), 20);
    // Without "GESTELEVES", nothing is counted.
    GestionEleves(false);
    EXPECT_EQ(e().Get(FA, Date(2026, 9, 1)), 0);
    EXPECT_EQ(e().Get(FH, janvier), 0);
    EXPECT_TRUE(e().StrEffectifCalcule(FA, janvier).isEmpty());
    EXPECT_EQ(e().XiEffectifCalcule()->NbArticles(), 0);
}

TEST_F(Effectifs, Transactions) {
    const uint32_t x = Eleve();
    const uint32_t m = Inscrire(x, FA);
    e().ToutCalculer();
    EXPECT_EQ(e().Get(FA, Date(2026, 9, 1)), 1);
    {
        const Ref<ITransactionBase> t = FEssai.Base().DebuterTransaction(false);
        ASSERT_NE(t->GetInfos(QStringLiteral("CacheEffectifCalcule")), nullptr);
        Inscrire(Eleve(), FA);
        TypeRelationRessourceEleve r;
        ASSERT_TRUE(b.XiRelationRessourceEleve->Lire(m, r));
        r.NumeroRessource = FB; // moved: both resources change
        ASSERT_TRUE(test::ModifierPublie(*b.Publisher(), *b.XiRelationRessourceEleve, m, r));
        EXPECT_EQ(e().Get(FA, Date(2026, 9, 1)), 1);
        EXPECT_EQ(e().Get(FB, Date(2026, 9, 1)), 1);
        t->Annuler();
    }
    EXPECT_EQ(e().Get(FA, Date(2026, 9, 1)), 1);
    EXPECT_EQ(e().Get(FB, Date(2026, 9, 1)), 0);
}

} // namespace cacheliens_test
} // namespace zv
