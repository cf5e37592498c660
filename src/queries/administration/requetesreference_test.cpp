// Reference data: availability of resources, public holidays, links between parts, course
// templates and who may use them, letter and SMS templates and their files.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "foundation/errors/exception.h"
#include "model/calendars/calendriers.h"
#include "model/courses/modelescours.h"
#include "model/courses/protectionscours.h"
#include "model/documents/fichierexterne.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/messages/modelesmessages.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/resources/requetesressources.h"
#include "queries/time/requetescalendrier.h"
#include "records/tables/customxi.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace requetesreference_test {

using G = TypeGenreRessource;

using test::Semaines;
using test::D;

// The year starts on Monday 31 August 2026, Monday to Saturday, 120 places a week.
struct Reference : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    Reference() {
        TypeValeursTemps temps;
        temps.PremiereDate = D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
    }
    void Disponibilite(uint32_t ARessource, TypeGenreDisponibilite AGenre, int32_t ADebut, int32_t AFin,
                       const TypeDomaine& ASemaines) {
        b.XiDisponibiliteRessource->Ajouter(TypeDisponibiliteRessource{0, AGenre, ARessource, ADebut, AFin, ASemaines});
    }
};

TEST_F(Reference, SemainesEntierementDisponibles) {
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    Disponibilite(prof, TypeGenreDisponibilite::GRDisponibilite, 0, 119, Semaines(3, 4));
    Disponibilite(prof, TypeGenreDisponibilite::GRDisponibilite, 0, 59, Semaines(5, 5));
    Disponibilite(prof, TypeGenreDisponibilite::GRDisponibilite, 60, 119, Semaines(5, 6));
    Disponibilite(prof, TypeGenreDisponibilite::GRVoeu, 0, 119, Semaines(7, 8));
    Disponibilite(prof, TypeGenreDisponibilite::GRDisponibilite, 10, 5, Semaines(9, 9));
    TRequetesDisponibilite& r = *b.RequetesDisponibilite;
    EXPECT_EQ(r.SemainesEntierementCouvertes(prof), Semaines(3, 5));
    const TypeEnsemblesParSemaine places = r.PlacesDeDisponibiliteParSemaine(prof);
    EXPECT_EQ(places.at(5).Count(), 60);
    EXPECT_EQ(places.at(6).Count(), 0) << "wishes never count";
    EXPECT_EQ(places.at(8).Count(), 0) << "an end before the start gives nothing";
}

// Week 2 (7 to 13 September): a holiday from Monday to Saturday leaves Sunday working; week 3 is
// a holiday from Monday 14 to Sunday 20.
TEST_F(Reference, JoursFeries) {
    b.XiJourFerie->Ajouter(TypeJourFerie{0, D(2026, 9, 7), D(2026, 9, 12)});
    b.XiJourFerie->Ajouter(TypeJourFerie{0, D(2026, 9, 14), D(2026, 9, 20)});
    TRequetesJourFerie& r = *b.RequetesJourFerie;
    EXPECT_FALSE(r.SemaineEntierementFeriee(2));
    EXPECT_TRUE(r.SemaineEntierementFeriee(3));
    EXPECT_EQ(r.SemainesFeriees(TypeDomaine::Complet()), Semaines(3, 3));
    EXPECT_TRUE(r.SemainesFeriees(Semaines(1, 2)).EstVide());
    const TypeEnsembleDateTime dates = r.DatesFeriees();
    EXPECT_EQ(dates.Count(), 13);
    EXPECT_EQ(dates.Items().first(), D(2026, 9, 7));
    EXPECT_EQ(dates.Items().last(), D(2026, 9, 20));
}

// Class A has the TD groups T1 and T2, class B the TD group T3 (one partition each).
TEST_F(Reference, LiensEntreParties) {
    const uint32_t a = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t classeB = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    const uint32_t t1 = FBase.AjouterRessource(G::TD, QStringLiteral("T1"));
    const uint32_t t2 = FBase.AjouterRessource(G::TD, QStringLiteral("T2"));
    const uint32_t t3 = FBase.AjouterRessource(G::TD, QStringLiteral("T3"));
    const auto partition = [&](uint32_t AClasse, std::initializer_list<uint32_t> AParties) {
        const uint32_t p = b.XiPartition->Ajouter({0, QStringLiteral("Groupes"), AClasse, 0});
        for (uint32_t partie : AParties)
            b.XiRelationRessourcePartition->Ajouter({0, partie, p});
    };
    partition(a, {t1, t2});
    partition(classeB, {t3});
    TRequetesLiensPartie& r = *b.RequetesLiensPartie;
    EXPECT_FALSE(r.LienEntreClassesDifferentes(b.XiLiensPartie->Ajouter(TypeLiensPartie{0, t1, t2})));
    EXPECT_TRUE(r.LienEntreClassesDifferentes(b.XiLiensPartie->Ajouter(TypeLiensPartie{0, t1, t3})));
    EXPECT_THROW(r.LienEntreClassesDifferentes(999), EExceptionArticleInexistant);

    // Week 2 has its Monday and Friday in one interval, week 3 in two; week 1 only its Monday.
    const auto intervalle = [](TDateTime ADebut, TDateTime AFin) {
        TypeIntervalDateTime i;
        i.DateDebut = ADebut;
        i.DateFin = AFin;
        return i;
    };
    EXPECT_EQ(r.SemainesDuLien({intervalle(D(2026, 8, 31), D(2026, 9, 1)), intervalle(D(2026, 9, 7), D(2026, 9, 11)),
                                intervalle(D(2026, 9, 14), D(2026, 9, 14)), intervalle(D(2026, 9, 18), D(2026, 9, 18))},
                               TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Vendredi),
              Semaines(2, 3));
    EXPECT_TRUE(r.SemainesDuLien({}, TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Lundi).EstVide());
}

// Dupont and Durand are user copies, Durand in group copy G; no users base: nobody administers.
TEST_F(Reference, ModelesDeCours) {
    const auto copie = [&](const QString& ANom, uint32_t AGroupe) {
        TypeCopieUtilisateur c;
        c.Nom = ANom;
        c.NoCopieGroupe = AGroupe;
        return b.XiCopieUtilisateur->Ajouter(c);
    };
    TypeCopieGroupeUtilisateur groupe;
    groupe.Nom = QStringLiteral("G");
    const uint32_t g = b.XiCopieGroupeUtilisateur->Ajouter(groupe);
    const uint32_t dupont = copie(QStringLiteral("Dupont"), 0);
    const uint32_t durand = copie(QStringLiteral("Durand"), g);
    const auto modele = [&](const QString& ANom, TypeProtectionAcces AProtection, bool ALimite, int32_t ADuree) {
        TypeModeleCours m;
        b.XiModeleCours->InitialiserArticle(m);
        m.Nom = ANom;
        m.ProtectionCours = AProtection;
        m.AccesLimiteUtilProfil = ALimite;
        m.Duree = ADuree;
        return b.XiModeleCours->Ajouter(m);
    };
    const uint32_t libre = modele(QStringLiteral("Libre"), TypeProtectionAcces::AccesLibre, false, 3);
    const uint32_t limite = modele(QStringLiteral("Limité"), TypeProtectionAcces::AccesProtege, true, 2);
    const uint32_t protege = modele(QStringLiteral("Protégé"), TypeProtectionAcces::AccesProtege, false, 2);
    const uint32_t duGroupe = modele(QStringLiteral("Du groupe"), TypeProtectionAcces::AccesProtege, false, 2);
    b.XiProtectionModeleCours->Ajouter(TypeProtectionModeleCours{0, protege, {TypeGenreAdministre::User, dupont}});
    b.XiProtectionModeleCours->Ajouter(TypeProtectionModeleCours{0, duGroupe, {TypeGenreAdministre::Grp, g}});
    TRequetesModelesCours& r = *b.RequetesModelesCours;
    EXPECT_EQ(r.ModelesCoursAccessibles(dupont), TCardinalDynArray({libre, limite, protege}));
    EXPECT_EQ(r.ModelesCoursAccessibles(durand), TCardinalDynArray({duGroupe, libre, limite}));
    EXPECT_FALSE(r.ModeleCoursAccessible(libre, 999));
    EXPECT_FALSE(r.ModeleCoursAccessible(999, dupont));
    EXPECT_EQ(r.DureeModeleEnMinutes(libre), 90);

    // With the users base of the process, the supervisor administers the current server: a
    // protected template without protection is his, no one else's.
    QTemporaryDir dossier;
    TGestionBaseUtilisateurs gestion(dossier.path() + QStringLiteral("/Planning.profils"));
    ASSERT_EQ(gestion.Ouvrir(false), 4);
    gestion.Recenser();
    TypeCopieUtilisateur superviseur;
    superviseur.Nom = QStringLiteral("Superviseur");
    superviseur.NoOriginal = gestion.BaseXi()->XiUtilisateur->NumeroSuperviseur;
    const uint32_t admin = b.XiCopieUtilisateur->Ajouter(superviseur);
    const uint32_t personne = modele(QStringLiteral("Personne"), TypeProtectionAcces::AccesProtege, false, 2);
    EXPECT_TRUE(r.ModeleCoursAccessible(personne, admin));
    EXPECT_FALSE(r.ModeleCoursAccessible(personne, dupont));
}

// Letter template "Convocation" with the file "convocation.rtf" of the letter kind.
TEST_F(Reference, ModelesDeMessages) {
    QTemporaryDir dossier;
    b.XiFichierExterne->DefinirCheminBase(dossier.path() + QStringLiteral("/base.zvn"));
    const QString racine = b.XiFichierExterne->RepertoireDuGenre(genres_fichier_externe::LettreType);
    ASSERT_FALSE(racine.isEmpty());
    ASSERT_TRUE(QDir().mkpath(racine));
    const auto lettre = [&](const QString& ALibelle, const QString& AChemin) {
        TypeFichierExterne fichier;
        fichier.Genre = genres_fichier_externe::LettreType;
        fichier.CheminRelatif = AChemin;
        TypeLettreTypeCP l;
        l.Libelle = ALibelle;
        l.NumeroFichierExterne = b.XiFichierExterne->Ajouter(fichier);
        return b.XiLettreType->Ajouter(l);
    };
    const uint32_t convocation = lettre(QStringLiteral("Convocation"), QStringLiteral("convocation.rtf"));
    TRequetesMessage& r = *b.RequetesMessage;
    EXPECT_EQ(r.LibelleLettreType(convocation, QStringLiteral("?")), QStringLiteral("Convocation"));
    EXPECT_EQ(r.LibelleLettreTypeOuSupprime(999, true), QStringLiteral("Supprimé"));
    EXPECT_EQ(r.LibelleLettreTypeOuSupprime(999, false), QString());
    EXPECT_EQ(QDir::cleanPath(r.CheminFichierLettreType(convocation)),
              QDir::cleanPath(racine + QStringLiteral("/convocation.rtf")));
    EXPECT_EQ(r.CheminFichierLettreType(999), QString());

    for (const QString& chemin : {QStringLiteral("../x"), QStringLiteral("..\\x"), QString(dossier.path() + QStringLiteral("/x"))}) {
        const uint32_t dehors = lettre(QStringLiteral("Dehors ") + chemin, chemin);
        try {
            const QString resolu = r.CheminFichierLettreType(dehors);
            ADD_FAILURE() << "accepted: " << chemin.toStdString() << " as " << resolu.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Chemin de fichier externe refusé : ") + chemin);
        }
    }

    TypeSMSTypeCP sms;
    sms.Libelle = QStringLiteral("Rappel");
    EXPECT_EQ(r.LibelleSMSType(b.XiSMSType->Ajouter(sms)), QStringLiteral("Rappel"));
    EXPECT_EQ(r.LibelleSMSType(999), QString());
}

} // namespace requetesreference_test
} // namespace zv
