// Texts of booking requests, oral exams and message recipients.

#include "queries/testsupportrequetes.h"

#include "foundation/domains/testsupportdomaines.h"
#include "model/bookings/demandesreservation.h"
#include "model/families/familles.h"
#include "model/internships/stages.h"
#include "model/orals/oraux.h"
#include "model/messages/typesmessages.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/personnel.h"
#include "model/references/listesreference.h"
#include "model/tables/memo.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/courses/requetesdemandereservation.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisumessage.h"
#include "queries/testsupportbaseutilisateurs.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesvisudemandereservation_test {

using namespace Qt::StringLiterals;
using test::D;
using test::Semaines;
using DDR = TypeDemandeurDemandeReservation;
using GA = TypeGenreAdministre;

// The year starts on Monday 31 August 2026, Monday to Saturday, 2 places an hour from 8:00.
struct TextesDemandes : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesVisuDemandeReservation& V = *b.RequetesVisuDemandeReservation;
    const uint32_t FProfesseur = FBase.AjouterRessource(TypeGenreRessource::Professeur, u"Martin"_s);

    TextesDemandes() {
        TypeValeursTemps temps;
        temps.PremiereDate = D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
    }
    uint32_t Cours(int32_t APlace, int32_t ADuree, TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Place = APlace;
            c.Duree = ADuree;
            c.ParenteCours = AParente;
            c.Etat = TypeEtatCours::Pose;
            c.DomaineCours = c.DomainePotentiel = Semaines(2, 2);
        });
    }
    uint32_t Demande(uint32_t ACours, const std::function<void(TypeDemandeReservation&)>& AChanger = {}) {
        TypeDemandeReservation d;
        b.XiDemandeReservation->InitialiserArticle(d);
        d.NumeroCours = ACours;
        d.NumeroDemandeur = FProfesseur;
        d.DomaineDemande = Semaines(2, 2);
        if (AChanger)
            AChanger(d);
        return b.XiDemandeReservation->Ajouter(d);
    }
};

TEST_F(TextesDemandes, JourEtHeures) {
    const QString format = u"duau dd mmm"_s;
    const struct {
        TypePlaceEtDuree Place;
        bool NomLong;
        QString Attendu;
    } cas[] = {
        {{-1, 4, Semaines(2, 2)}, true, u"Horaire hors grille"_s},
        {{120, 4, Semaines(2, 2)}, true, u"Non placé"_s},
        {{22, 4, Semaines(2, 2)}, true, u"le 08 sept. de 09h00 à 11h00"_s},
        {{22, 4, Semaines(2, 3)}, true, u"mardi de 09h00 à 11h00"_s},
        {{22, 4, Semaines(2, 3)}, false, u"mar. de 09h00 à 11h00"_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(V.LibellePlaceEtDuree(c.Place, format, c.NomLong), c.Attendu) << qPrintable(c.Attendu);

    EXPECT_EQ(V.LibelleHoraireDemande(Demande(Cours(22, 4)), format, true), u"le 08 sept. de 09h00 à 11h00"_s);
    // A father whose children have two places shows no hours.
    const uint32_t pere = Cours(22, 4, TypeParenteCours::CoursPere);
    for (int32_t place : {22, 42})
        b.XiRelationParenteCours->Ajouter({0, pere, Cours(place, 4, TypeParenteCours::CoursFils)});
    EXPECT_TRUE(V.LibelleHoraireDemande(Demande(pere), format, true).isEmpty());
    EXPECT_THROW(V.LibelleDatesDemande(9999, format), EExceptionArticleInexistant);
}

// Against a users base where one user and one group are gone.
TEST_F(TextesDemandes, IntervenantsEtDestinataires) {
    test::TBaseUtilisateursEssai uti;
    const uint32_t durand = uti.Utilisateur(u"Durand"_s, u"Mme"_s);
    TypeUtilisateur utilisateur = *uti.Xi().XiUtilisateur->Donnees(durand);
    utilisateur.Prenom = u"Anne"_s;
    uti.Xi().XiUtilisateur->Modifier(durand, &utilisateur);
    const auto copie = [&](const QString& ANom, uint32_t AOriginal) {
        TypeCopieUtilisateur c;
        c.Nom = ANom;
        c.Prenom = u"Anne"_s;
        c.NoOriginal = AOriginal;
        return b.XiCopieUtilisateur->Ajouter(c);
    };
    const uint32_t present = copie(u"Durand"_s, durand);
    const uint32_t parti = copie(u"Parti"_s, durand + 100);
    TypeCopieGroupeUtilisateur g;
    g.Nom = u"Anciens"_s;
    g.NoOriginal = 9999;
    const uint32_t groupeParti = b.XiCopieGroupeUtilisateur->Ajouter(g);

    TypeDemandeReservation d;
    d.GenreDemandeur = DDR::ddrProfesseur;
    d.NumeroDemandeur = 9999;
    EXPECT_EQ(V.CouleurDemandeur(d), TColor(0)) << "a teacher is never grey";
    EXPECT_FALSE(V.DemandeurSupprime(d));
    d.GenreDemandeur = DDR::ddrUtilisateur;
    d.NumeroDemandeur = parti;
    EXPECT_EQ(V.CouleurDemandeur(d), TColor(0x808080));
    EXPECT_TRUE(V.DemandeurSupprime(d));
    d.NumeroDemandeur = present;
    EXPECT_EQ(V.CouleurDemandeur(d), TColor(0));
    EXPECT_EQ(V.LibelleDemandeur(d, {}), u"Mme Durand Anne"_s);
    d.GenreTraiterPar = DDR::ddrProfesseur;
    d.TraiteePar = FProfesseur;
    EXPECT_EQ(V.LibelleTraiteePar(d, TypeParametresAffichage{TypeParametreAffichage::PAI_Nom}), u"Martin"_s);
    d.TransfererPar = parti;
    EXPECT_EQ(V.NomTransfererPar(d), u"Parti"_s);
    EXPECT_TRUE(V.TransfererParSupprime(d));
    EXPECT_EQ(V.CouleurTransfererPar(d), TColor(0x808080));

    const uint32_t demande = Demande(Cours(22, 4));
    for (const TypeAdministre& destinataire :
         {TypeAdministre{GA::User, present}, TypeAdministre{GA::Grp, groupeParti}, TypeAdministre{GA::User, parti}}) {
        TypeRelationDemandeReservationDestinataire r;
        r.NumeroDemandeReservation = demande;
        r.Destinataire = destinataire;
        b.XiRelationDemandeReservationDestinataire->Ajouter(r);
    }
    TypeListeNomEtCouleur destinataires;
    V.NomsEtCouleursDestinataires(demande, destinataires);
    ASSERT_EQ(destinataires.Count(), 3);
    QStringList vus;
    for (const TypeNomEtCouleur& item : destinataires.Items())
        vus.append(item.Nom + u'/' + QString::number(item.Couleur, 16));
    vus.sort();
    EXPECT_EQ(vus.join(u"|"_s), u"Anciens/808080|Mme Durand Anne/0|Parti Anne/808080"_s);

    // A staff member who is a user goes by the user's name.
    TypePersonnel p;
    b.XiPersonnel->InitialiserArticle(p);
    p.Genre = TypeGenrePersonnel::GP_CopieUtilisateur;
    p.NoTableExterne = present;
    p.NumeroCivilite = b.XiCivilite->Ajouter(TypeCivilite{0, u"M."_s});
    p.Nom = u"Autre"_s;
    p.Prenoms = u"Paul"_s;
    const uint32_t personnel = b.XiPersonnel->Ajouter(p);
    TRequetesVisuMessage& m = *b.RequetesVisuMessage;
    EXPECT_EQ(m.NomDestinataire(personnel, TypeGenreIndividu::GI_Personnel, true, true), u"Mme Durand Anne"_s);
    EXPECT_EQ(m.NomPrenomDestinataire(personnel, TypeGenreIndividu::GI_Personnel), u"Durand Anne"_s);
    EXPECT_EQ(m.NomDestinataire(FProfesseur, TypeGenreIndividu::GI_Enseignant, false, false), u"Martin"_s);
    EXPECT_TRUE(m.NomDestinataire(9999, TypeGenreIndividu::GI_Etudiant, true, true).isEmpty());
}

TEST_F(TextesDemandes, SousFamillesEtMemos) {
    TypeFamille famille;
    b.XiFamille->InitialiserArticle(famille);
    famille.Nom = u"Usage"_s;
    const uint32_t usage = b.XiFamille->Ajouter(famille);
    const uint32_t tp = b.XiSousFamille->Ajouter({0, usage, u"TP"_s});
    const uint32_t examen = b.XiSousFamille->Ajouter({0, usage, u"Examen"_s});
    const uint32_t demande = Demande(Cours(22, 4), [](TypeDemandeReservation& d) {
        d.CommentaireDemandeur = u"Première ligne\r\nDeuxième\nTroisième"_s;
    });
    EXPECT_TRUE(V.LibelleSousFamillesDemande(demande, u"; "_s).isEmpty());
    b.XiRelationDemandeReservationSousFamille->Ajouter({0, demande, tp});
    b.XiRelationDemandeReservationSousFamille->Ajouter({0, demande, examen});
    EXPECT_EQ(V.LibelleSousFamillesDemande(demande, u"; "_s), u"<Usage>TP; <Usage>Examen"_s);

    bool coupe = false;
    EXPECT_EQ(V.LibelleCommentaireDemandeur(demande, 2, coupe), u"Première ligne"_s);
    EXPECT_TRUE(coupe);
    EXPECT_EQ(V.LibelleCommentaireDemandeur(demande, 1, coupe), u"Première ligne Deuxième Troisième"_s);
    EXPECT_FALSE(coupe);
    EXPECT_EQ(V.LibelleCommentaireDemandeur(demande, 0, coupe), u"Première ligne\r\nDeuxième\nTroisième"_s);
    EXPECT_TRUE(V.LibelleMotifTransfert(9999, 2, coupe).isEmpty());
    EXPECT_EQ(ExtraireMemo(u"a\rb"_s, 3, u" "_s, 1, coupe), u"b"_s);
    EXPECT_TRUE(ExtraireMemo(u"a"_s, 3, u" "_s, 4, coupe).isEmpty());
    EXPECT_EQ(ExtraireMemo(u"seule"_s, 2, u" "_s, 0, coupe), u"seule"_s);
    EXPECT_FALSE(coupe);
}

TEST(TextesOraux, EtatsEtConditions) {
    // States 1, 2 and 3: students changed (once) and duration; the duration's solution only.
    EXPECT_EQ(TRequetesVisuOral::LibelleEtats(0b1110),
              u"Les étudiants du cours associé à l'oral ont changé.\r\n"
              u"La durée de l'oral est incompatible avec le nombre d'étudiants."_s);
    EXPECT_EQ(TRequetesVisuOral::LibelleSolution(0b1110),
              u"Vérifier la durée de la séance, le temps accordé à chaque étudiant et le public associé avant de "
              u"regénérer l'oral "_s);
    EXPECT_EQ(TRequetesVisuOral::LibelleSolution(0b0100), u"Vous devez regénérer l'oral"_s);
    EXPECT_TRUE(TRequetesVisuOral::LibelleSolution(0b0001).isEmpty());
    EXPECT_EQ(TRequetesVisuOral::LibelleEtats(0b0001), u"L'oral est correct"_s);
    EXPECT_EQ(TRequetesVisuOral::LibelleEtats(0b10000), u"Aucun étudiant dans l'oral"_s);
    EXPECT_TRUE(TRequetesVisuOral::LibelleEtats(0b100000).isEmpty());
    EXPECT_EQ(TRequetesVisuOral::LibelleConditionCreationOral(3), u"Un oral est déjà associé à ce cours"_s);
    EXPECT_EQ(TRequetesVisuOral::LibelleConditionCreationOral(4), u"être dans la période active non cloturée"_s);
    EXPECT_TRUE(TRequetesVisuOral::LibelleConditionCreationOral(6).isEmpty());
}

} // namespace requetesvisudemandereservation_test
} // namespace zv

namespace zv {
namespace requetesvisudemandereservation_test {

// Four students of a class in an oral of 15 minutes per student on Monday 8:00 of week 10.
TEST_F(TextesDemandes, HeureDePassageEtAvantages) {
    const uint32_t classe = FBase.AjouterRessource(TypeGenreRessource::Classe, u"L1"_s);
    uint32_t eleves[5] = {};
    for (int i = 0; i < 5; ++i) {
        eleves[i] = FBase.AjouterEleve(u"E%1"_s.arg(i));
        FBase.Inscrire(eleves[i], classe);
    }
    const auto coursEtOral = [&](int32_t APlace) {
        const uint32_t cours = FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = APlace == 120 ? TypeEtatCours::APoser : TypeEtatCours::Pose;
            c.DomaineCours = c.DomainePotentiel = Semaines(10, 10);
            c.Duree = 2;
            c.Place = APlace;
            c.ParenteCours = TypeParenteCours::CoursSimple;
        });
        FBase.Relier(cours, classe, Semaines(10, 10));
        TypeOral oral;
        b.XiOral->InitialiserArticle(oral);
        oral.NumeroCours = cours;
        oral.DureeOralParEleve = 15;
        const uint32_t numero = b.XiOral->Ajouter(oral);
        for (int i = 0; i < 4; ++i)
            b.XiRelationOralEleve->Ajouter(TypeRelationOralEleve{0, numero, eleves[i], i});
        return numero;
    };
    TRequetesVisuOral& o = *b.RequetesVisuOral;
    const uint32_t oral = coursEtOral(0);
    EXPECT_EQ(o.LibelleHeurePassageOral(oral, eleves[3]), u"08h45"_s);
    EXPECT_EQ(o.LibelleHeurePassageOral(oral, eleves[0]), u"08h00"_s);
    EXPECT_TRUE(o.LibelleHeurePassageOral(oral, eleves[4]).isEmpty()) << "not in the oral";
    EXPECT_TRUE(o.LibelleHeurePassageOral(9999, eleves[0]).isEmpty());
    EXPECT_EQ(o.LibelleHeurePassageOral(coursEtOral(120), eleves[1]), u"Non placé"_s);
    EXPECT_EQ(o.LibelleEtatsOral(oral), u"Les étudiants du cours associé à l'oral ont changé."_s);
    EXPECT_EQ(o.LibelleSolutionOral(oral), u"Vous devez regénérer l'oral"_s);

    TypeEntreprise entreprise;
    b.XiEntreprise->InitialiserArticle(entreprise);
    entreprise.Nom = u"Acme"_s;
    TypeStage stage;
    b.XiStage->InitialiserArticle(stage);
    stage.NumeroEtudiant = eleves[0];
    stage.NumeroEntreprise = b.XiEntreprise->Ajouter(entreprise);
    const uint32_t numeroStage = b.XiStage->Ajouter(stage);
    for (const QString& libelle : {u"Repas"_s, u"Logement"_s}) {
        const uint32_t avantage = b.XiAvantageEnNature->Ajouter(TypeAvantageEnNature{0, libelle});
        b.XiRelationStageAvantageEnNature->Ajouter(TypeRelationStageAvantageEnNature{0, numeroStage, avantage});
    }
    EXPECT_EQ(b.RequetesVisuStage->LibelleAvantagesEnNature(numeroStage), u"Logement, Repas"_s);
    EXPECT_TRUE(b.RequetesVisuStage->LibelleAvantagesEnNature(9999).isEmpty());
}

} // namespace requetesvisudemandereservation_test
} // namespace zv
