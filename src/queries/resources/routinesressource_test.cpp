// Routines on resources: field texts, the change of a room's number of rooms, the room criterion of
// booking requests, walks over resources and the switch of a promotion's extraction.

#include "queries/resources/routinesressource.h"

#include "foundation/domains/testsupportdomaines.h"
#include "foundation/errors/exception.h"
#include "model/calendars/calendriers.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/people/personnel.h"
#include "queries/resources/extractionutilisateur.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zv {
namespace routinesressource_test {

using G = TypeGenreRessource;
namespace C = changement_nombre_salles;

// 20 places a day, 2 an hour, Monday to Saturday.
struct RoutinesRessource : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    RoutinesRessource() {
        TypeValeursTemps temps;
        temps.PremiereDate = test::D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
    }
    uint32_t Ressource(G AGenre, const QString& ANom, const std::function<void(TypeRessource&)>& AChanger = {}) {
        TypeRessource r;
        b.XiRessource->InitialiserRessourceDeGenre(r, AGenre);
        r.Nom = ANom;
        if (AChanger)
            AChanger(r);
        return b.XiRessource->Ajouter(r);
    }
    uint32_t Cours(int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = TypeEtatCours::Pose;
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
        });
    }
    uint32_t Lier(uint32_t AConteneur, uint32_t AComposante, bool AExtrait = false) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        r.EstExtrait = AExtrait;
        return b.XiRelationRessources->Ajouter(r);
    }
    uint32_t GroupeDeSalles(int32_t ANombre, const QList<uint32_t>& ASalles) {
        const uint32_t groupe = Ressource(G::Salle, u"Amphis"_s, [&](TypeRessource& r) { r.NombreSalles = ANombre; });
        Lier(groupe, groupe);
        for (uint32_t salle : ASalles)
            Lier(groupe, salle);
        return groupe;
    }
    bool Extrait(uint32_t AConteneur, uint32_t AComposante) {
        return b.XiRelationRessources->Donnees(b.RequetesRessources->RelationEntreRessources(AConteneur, AComposante))
            ->EstExtrait;
    }
};

TEST_F(RoutinesRessource, LibelleDuPortable) {
    struct TCas {
        const char16_t* FNumero;
        const char16_t* FIndicatif;
        bool FSMS;
        bool FAvecIndicatif;
        bool FAvecMarque;
        const char16_t* FAttendu;
    };
    const TCas cas[] = {
        {u"06 12", u"33", true, true, true, u"(33) 06 12 - Destinataire SMS"},
        {u" 06 12 ", u"33", true, false, false, u"06 12"},
        {u"", u"33", true, true, true, u"Destinataire SMS"},
        {u"06 12", u"", false, true, true, u"06 12"},
        {u"06 12", u"  ", true, true, false, u"06 12"},
        {u"", u"", false, true, true, u""},
    };
    for (const TCas& c : cas) {
        const uint32_t r = Ressource(G::Professeur, u"Durand"_s, [&](TypeRessource& p) {
            p.Telephone.Portable.Numero = QString::fromUtf16(c.FNumero);
            p.Telephone.Portable.Indicatif = QString::fromUtf16(c.FIndicatif);
            p.AvecReceptionSMS = c.FSMS;
        });
        SCOPED_TRACE(QString::fromUtf16(c.FAttendu).toStdString());
        EXPECT_EQ(LibellePortableDeRessource(b, r, c.FAvecIndicatif, c.FAvecMarque), QString::fromUtf16(c.FAttendu));
        b.XiRessource->GestionCourant()->Acceder(r);
        EXPECT_EQ(LibellePortableCourant(b, c.FAvecIndicatif, c.FAvecMarque), QString::fromUtf16(c.FAttendu));
    }
    EXPECT_TRUE(LibellePortableDeRessource(b, 999, true, true).isEmpty());
}

TEST_F(RoutinesRessource, ChangementDuNombreDeSalles) {
    const uint32_t s1 = Ressource(G::Salle, u"S1"_s);
    const uint32_t s2 = Ressource(G::Salle, u"S2"_s);
    const uint32_t s3 = Ressource(G::Salle, u"S3"_s);
    const uint32_t groupe = GroupeDeSalles(3, {s1, s2, s3});
    const uint32_t prof = Ressource(G::Professeur, u"Durand"_s);
    const uint32_t libre = Ressource(G::Salle, u"Libre"_s);
    b.XiRessource->GestionCourant()->Acceder(prof);

    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 3), C::SansChangement);
    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 5), C::GroupeAgrandi);
    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 1), C::ContientDesSalles);
    // Its three rooms keep it at three at least.
    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 2), C::SallesSimultanees);
    EXPECT_EQ(ControlerChangementNombreSalles(b, libre, 1), C::SansChangement);
    EXPECT_EQ(ControlerChangementNombreSalles(b, libre, 4), C::DevientGroupe);
    EXPECT_EQ(ControlerChangementNombreSalles(b, s1, 2), C::SalleDUnGroupe);
    EXPECT_EQ(ControlerChangementNombreSalles(b, prof, 2), C::PasUneSalle);
    EXPECT_EQ(ControlerChangementNombreSalles(b, 999, 2), C::PasUneSalle);
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), prof);

    // A room with a caretaker would lose him.
    TypePersonnel appariteur;
    b.XiPersonnel->InitialiserArticle(appariteur);
    appariteur.Nom = u"Martin"_s;
    b.XiRelationLogisticienSalle->Ajouter({0, b.XiPersonnel->Ajouter(appariteur), libre});
    EXPECT_EQ(ControlerChangementNombreSalles(b, libre, 2), C::PerdSesLogisticiens);
}

TEST_F(RoutinesRessource, UnGroupeSansSallesDevientUneSalleSelonSesCours) {
    const uint32_t groupe = GroupeDeSalles(3, {});
    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 1), C::GroupeDevientSalle);
    // Two courses that never share a place.
    FBase.Relier(Cours(0, 2, {5, 6}), groupe, {5, 6});
    FBase.Relier(Cours(2, 2, {5}), groupe, {5});
    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 1), C::GroupeDevientSalle);
    // A third one sharing a place in a common week.
    const uint32_t troisieme = Cours(1, 2, {6, 7});
    FBase.Relier(troisieme, groupe, {6, 7});
    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 1), C::CoursSeChevauchent);
    // A course using the group twice in one week.
    FBase.Relier(troisieme, groupe, {7}, 2);
    EXPECT_EQ(ControlerChangementNombreSalles(b, groupe, 1), C::CoursEnPlusieursExemplaires);
}

TEST_F(RoutinesRessource, SalleConformeAuCritere) {
    const uint32_t sansEffectif = Ressource(G::Salle, u"A"_s, [](TypeRessource& r) { r.NumeroSite = 0; });
    const uint32_t petite = Ressource(G::Salle, u"B"_s, [](TypeRessource& r) { r.EffectifSaisi = 20; });
    EXPECT_TRUE(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(b, sansEffectif, 500, {}, 0));
    EXPECT_TRUE(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(b, petite, 20, {}, 0));
    EXPECT_FALSE(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(b, petite, 21, {}, 0));
    EXPECT_TRUE(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(b, petite, 0, {}, 0));
    EXPECT_FALSE(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(b, petite, 0, {}, 7));
    EXPECT_FALSE(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(b, petite, 0, {3}, 0));
    EXPECT_THROW(TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(b, 999, 0, {}, 0), EExceptionArticleInexistant);
}

TEST_F(RoutinesRessource, DureesEnTexte) {
    const uint32_t prof = Ressource(G::Professeur, u"Durand"_s, [](TypeRessource& r) {
        r.MaxHeuresJour = 4;
        r.MaxHeuresHebdo = 45;
        r.QuotiteService = 90;
    });
    const uint32_t vide = Ressource(G::Professeur, u"Dupont"_s);
    EXPECT_EQ(MaxHeuresJourEnTexte(b, prof, false), u"2h00"_s);
    EXPECT_EQ(MaxHeuresHebdoEnTexte(b, prof, false, u":"_s), u"22:30"_s);
    EXPECT_TRUE(MaxHeuresJourEnTexte(b, vide, false).isEmpty());
    EXPECT_EQ(QuotiteServiceEnTexte(b, prof), u"1h30"_s);
    EXPECT_TRUE(QuotiteServiceEnTexte(b, vide).isEmpty());
    EXPECT_TRUE(MaxHeuresJourEnTexte(b, 999, false).isEmpty());
}

TEST_F(RoutinesRessource, TextesDesChamps) {
    const uint32_t prof = Ressource(G::Professeur, u"Durand"_s, [](TypeRessource& r) {
        r.Code = u" DU "_s;
        r.Prenom = u" Anne"_s;
        r.NomJF = u"Martin"_s;
        r.InfoNaissance.Date = test::D(1980, 3, 4);
        r.Telephone.Fixe = u"01 02"_s;
    });
    const uint32_t sansCode = Ressource(G::Professeur, u"Dupont"_s);
    const uint32_t groupe = Ressource(G::Salle, u"Amphis"_s, [](TypeRessource& r) { r.NombreSalles = 2; });
    const uint32_t salle = Ressource(G::Salle, u"A1"_s, [](TypeRessource& r) { r.EffectifSaisi = 30; });
    Lier(groupe, salle);

    EXPECT_EQ(CodeDeRessource(b, prof), u" DU "_s);
    EXPECT_EQ(NomJFDeRessource(b, prof), u"Martin"_s);
    EXPECT_EQ(DateNaissanceDeRessource(b, prof), u"04/03/1980"_s);
    EXPECT_TRUE(DateNaissanceDeRessource(b, sansCode).isEmpty());
    EXPECT_EQ(TelephoneFixeDeRessource(b, prof), u"01 02"_s);
    EXPECT_EQ(NomPrenomDeProfesseur(b, prof, false, true), u"Durand Anne"_s);
    EXPECT_EQ(NomPrenomDeProfesseur(b, prof, false, false), u"Durand"_s);
    EXPECT_TRUE(NomPrenomDeProfesseur(b, salle, false, true).isEmpty());
    EXPECT_EQ(LibelleCodeNomDeRessource(b, prof, true, false, true, true, u"-"_s), u"DU - Durand Anne"_s);
    EXPECT_EQ(LibelleCodeNomDeRessource(b, prof, true, false, false, false, u"-"_s), u"DU"_s);
    EXPECT_EQ(LibelleCodeNomDeRessource(b, sansCode, true, false, false, false, u"-"_s), u"Dupont"_s);
    EXPECT_EQ(LibelleCodeNomDeRessource(b, prof, false, false, false, true, u"-"_s), u"Durand"_s);
    EXPECT_EQ(NomGroupeDeSallesDeRessource(b, salle), u"Amphis"_s);
    EXPECT_EQ(EffectifSaisiEnTexte(b, salle), u"30"_s);
    EXPECT_TRUE(EffectifSaisiEnTexte(b, prof).isEmpty());
    EXPECT_EQ(NombreSallesEnTexte(b, groupe), u"2"_s);
    EXPECT_TRUE(NombreSallesEnTexte(b, salle).isEmpty());
    EXPECT_TRUE(ProprietaireDeRessourceEnTexte(b, prof).isEmpty());
    EXPECT_TRUE(GroupeProprietaireDeRessource(b, prof).isEmpty());
}

TEST_F(RoutinesRessource, RecherchesEtParcours) {
    const uint32_t l1 = Ressource(G::Classe, u"L1"_s);
    const uint32_t l2 = Ressource(G::Classe, u"L2"_s);
    const uint32_t latin = Ressource(G::Option, u"Latin"_s, [](TypeRessource& r) { r.Code = u"LAT"_s; });
    const uint32_t partition = b.XiPartition->Ajouter({0, QString(), l1, 0});
    b.XiRelationRessourcePartition->Ajouter({0, latin, partition});
    Lier(l1, latin);
    const uint32_t prof = Ressource(G::Professeur, u"Durand"_s, [](TypeRessource& r) { r.Prenom = u"Anne"_s; });

    EXPECT_EQ(OptionDeClasseParNomEtCode(b, l1, u"LATIN"_s, u"lat"_s), latin);
    EXPECT_EQ(OptionDeClasseParNomEtCode(b, l1, u"Latin"_s, u"GR"_s), 0u);
    EXPECT_EQ(OptionDeClasseParNomEtCode(b, l2, u"Latin"_s, u"LAT"_s), 0u);

    b.XiRessource->GestionCourant()->Acceder(l2);
    EXPECT_FALSE(RessourceExisteParNomPrenom(b, G::Professeur, u"Durand"_s, u"Paul"_s));
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), l2);
    EXPECT_TRUE(RessourceExisteParNomPrenom(b, G::Professeur, u"Durand"_s, u"Anne"_s));
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), prof);

    // Walks over a kind, each resource current, the current record put back.
    EXPECT_EQ(NombreRessourcesDeGenre(b, G::Classe), 2);
    TypeEnsembleCardinal cherchees;
    cherchees.Add(l2);
    EXPECT_TRUE(PourChaqueRessourceDeGenre(b, G::Classe, RessourceCouranteDansEnsemble, &cherchees));
    cherchees.Clear();
    EXPECT_FALSE(PourChaqueRessourceDeGenre(b, G::Classe, RessourceCouranteDansEnsemble, &cherchees));
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), prof);

    // The promotions, TD and option groups of the current calendar.
    TypeCalendrier calendrier;
    calendrier.Libelle = u"Semestre"_s;
    const uint32_t semestre = b.XiCalendrier->Ajouter(calendrier);
    TypeRessource l2Modifiee = *b.XiRessource->Donnees(l2);
    l2Modifiee.NumeroCalendrier = semestre;
    b.XiRessource->ModifierArticle(l2, l2Modifiee);
    b.XiCalendrier->GestionCourant()->Acceder(semestre);
    QList<uint32_t> vues;
    PourChaqueClasseDuCalendrierCourant(b, [&vues](TBaseXiZV& ABase, void*) {
        vues << ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
        return false;
    }, nullptr);
    EXPECT_EQ(vues, QList<uint32_t>{l2});
    EXPECT_EQ(CalendrierDeRessourceEnTexte(b, l2), u"Semestre"_s);
}

TEST_F(RoutinesRessource, MatieresEtClassesDesCours) {
    const uint32_t prof = Ressource(G::Professeur, u"Durand"_s);
    const uint32_t l1 = Ressource(G::Classe, u"L1"_s);
    const uint32_t salle = Ressource(G::Salle, u"A1"_s);
    const uint32_t cours = Cours(0, 2, {5});
    for (uint32_t r : {prof, l1, salle})
        FBase.Relier(cours, r, {5});
    EXPECT_TRUE(MatieresDesCoursDeRessource(b, prof).IsEqual({FBase.FMatiere}));
    EXPECT_TRUE(ClassesDesCoursDeRessource(b, prof).IsEqual({l1}));
    EXPECT_EQ(MatieresDeRessourceEnTexte(b, prof), QString());
    b.XiRelationRessourceMatiere->Ajouter({0, G::Professeur, prof, FBase.FMatiere, 0});
    EXPECT_EQ(MatieresDeRessourceEnTexte(b, prof), u"Mathématiques"_s);
}

TEST_F(RoutinesRessource, ExtractionDUnePromotionEtDeSesParties) {
    const uint32_t l1 = Ressource(G::Classe, u"L1"_s);
    const uint32_t tp = b.XiPartition->Ajouter({0, u"TP"_s, l1, 0});
    const uint32_t td1 = Ressource(G::TD, u"TD1"_s);
    const uint32_t td2 = Ressource(G::TD, u"TD2"_s);
    for (uint32_t td : {td1, td2}) {
        b.XiRelationRessourcePartition->Ajouter({0, td, tp});
        Lier(l1, td);
    }
    // Not extracted: the switch extracts it with its parts.
    ExtraireClasseEtParties(b, l1, false);
    EXPECT_TRUE(Extrait(l1, td1));
    EXPECT_TRUE(Extrait(l1, td2));
    ExtraireClasseEtParties(b, l1, false);
    EXPECT_FALSE(Extrait(l1, td1));

    // With its partitions: only the parts of the partitions the user extracted.
    class TExtraction : public TExtractionUtilisateur {
    public:
        bool PartitionEstExtraite(uint32_t) const override { return FEstExtraite; }
        void ExtrairePartitionDansPreferences(uint32_t, bool) override {}
        void ExtrairePartitionDansExtraction(uint32_t APartition, bool AExtraite) override {
            FExtraction << qMakePair(APartition, AExtraite);
        }
        bool FEstExtraite = false;
        QList<QPair<uint32_t, bool>> FExtraction;
    };
    auto* extraction = new TExtraction;
    b.AjouterObjet<TExtractionUtilisateur>(extraction, true);
    ExtraireClasseEtParties(b, l1, true);
    EXPECT_FALSE(Extrait(l1, td1));
    EXPECT_EQ(extraction->FExtraction, (QList<QPair<uint32_t, bool>>{{tp, true}}));
    extraction->FEstExtraite = true;
    ExtraireClasseEtParties(b, l1, true);
    EXPECT_TRUE(Extrait(l1, td1));
    EXPECT_TRUE(Extrait(l1, td2));
}

} // namespace routinesressource_test
} // namespace zv
