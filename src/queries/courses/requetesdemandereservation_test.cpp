// Booking-request queries: the course facts of a request, the requests of recipients, the service
// state, the checks before a change of state and the rights of the user on requests.

#include "queries/testsupportrequetes.h"

#include "foundation/domains/testsupportdomaines.h"

#include "model/bookings/demandesreservation.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/courses/requetesdemandereservation.h"
#include "queries/resources/genresrequetes.h"
#include "queries/testsupportbaseutilisateurs.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesdemandereservation_test {

using namespace Qt::StringLiterals;
using E = TypeEtatDemandeReservation;
using GA = TypeGenreAdministre;
using P = TypeParenteCours;
using R = TypeResultatChangementEtatDemande;

using test::Semaines;

struct Demandes : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesDemandeReservation& Req = *b.RequetesDemandeReservation;
    const TypeEnsembleEtatsDemandeReservation Tous{E::tdrDemandeAttente, E::tdrDemandeAnnulee, E::tdrDemandeValidee,
                                                   E::tdrDemandeRefusee};
    int32_t FOrdre = 0;
    const uint32_t FProfesseur = FBase.AjouterRessource(TypeGenreRessource::Professeur, u"Requérant"_s);

    uint32_t Cours(int32_t APlace, int32_t ADuree, P AParente = P::CoursSimple, TypeEtatCours AEtat = TypeEtatCours::Pose) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Place = APlace;
            c.Duree = ADuree;
            c.ParenteCours = AParente;
            c.Etat = AEtat;
            c.DomaineCours = c.DomainePotentiel = Semaines(1, 10);
        });
    }
    uint32_t Demande(uint32_t ACours, E AEtat = E::tdrDemandeAttente, const TypeDomaine& ADomaine = Semaines(1, 10)) {
        TypeDemandeReservation d;
        b.XiDemandeReservation->InitialiserArticle(d);
        d.NumeroCours = ACours;
        d.NumeroDemandeur = FProfesseur;
        d.EtatDemande = AEtat;
        d.DomaineDemande = ADomaine;
        return b.XiDemandeReservation->Ajouter(d);
    }
    void Destinataire(uint32_t ADemande, GA AGenre, uint32_t ANumero) {
        TypeRelationDemandeReservationDestinataire r;
        r.NumeroDemandeReservation = ADemande;
        r.Destinataire = {AGenre, ANumero};
        b.XiRelationDemandeReservationDestinataire->Ajouter(r);
    }
    void SalleDemandee(uint32_t ADemande, uint32_t ASalle) {
        b.XiRelationDemandeReservationSalleInitiale->Ajouter({0, ADemande, ASalle, TypeEtatRessourceDemande::erd_InitialLibre});
    }
    // The room given to the request's course in the weeks.
    uint32_t Servir(uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ADomaine) {
        const uint32_t relation =
            FBase.Relier(b.XiDemandeReservation->Donnees(ADemande)->NumeroCours, ASalle, ADomaine, ++FOrdre);
        b.XiRelationDemandeReservationRelationCours->Ajouter({0, ADemande, relation});
        return relation;
    }
    uint32_t Copie(const QString& ANom, uint32_t AOriginal, uint32_t AGroupe = 0) {
        TypeCopieUtilisateur c;
        c.Nom = ANom;
        c.NoOriginal = AOriginal;
        c.NoCopieGroupe = AGroupe;
        return b.XiCopieUtilisateur->Ajouter(c);
    }
    uint32_t CopieGroupe(const QString& ANom, uint32_t AOriginal) {
        TypeCopieGroupeUtilisateur g;
        g.Nom = ANom;
        g.NoOriginal = AOriginal;
        return b.XiCopieGroupeUtilisateur->Ajouter(g);
    }
};

TEST_F(Demandes, CoursDUneDemande) {
    const uint32_t pere = Cours(0, 2, P::CoursPere);
    TypeCours c = *b.XiCours->Donnees(pere);
    c.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable);
    b.XiCours->Modifier(pere, &c);
    const uint32_t fils1 = Cours(14, 2, P::CoursFils);
    const uint32_t fils2 = Cours(3, 3, P::CoursFils);
    b.XiRelationParenteCours->Ajouter({0, pere, fils1});
    b.XiRelationParenteCours->Ajouter({0, pere, fils2});
    const uint32_t attente = Demande(pere);
    EXPECT_EQ(Req.PlacesDeLaDemande(attente), TIntegerDynArray({3, 14}));
    EXPECT_EQ(Req.DureeDeLaDemande(attente), 0) << "the children differ in duration";
    const TypePlaceEtDureeDynArray places = Req.PlacesEtDureesDeLaDemande(attente);
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0].Place, 14);
    EXPECT_EQ(places[1].Duree, 3);

    const uint32_t simple = Cours(5, 4);
    EXPECT_EQ(Req.DureeDeLaDemande(Demande(simple)), 4);
    EXPECT_EQ(Req.MatiereDeLaDemande(Demande(simple)), FBase.FMatiere);

    // A processed request is what its history course kept; without one, nothing.
    const uint32_t validee = Demande(simple, E::tdrDemandeValidee);
    TypeDemandeReservationHistoriqueCours h;
    h.NumeroDemande = validee;
    h.DureeDemande = 6;
    h.Place = -1;
    h.NumeroMatiere = FBase.FMatiere;
    h.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
    const uint32_t historique = b.XiDemandeReservationHistoriqueCours->Ajouter(h);
    EXPECT_EQ(Req.HistoriqueCoursDeLaDemande(validee), historique);
    EXPECT_EQ(Req.PlacesDeLaDemande(validee), TIntegerDynArray({-1}));
    EXPECT_EQ(Req.DureeDeLaDemande(validee), 6);
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, u"S1"_s);
    b.XiRelationDemandeReservationHistoriqueCoursRessource->Ajouter({0, historique, salle, Semaines(1, 2)});
    EXPECT_EQ(Req.SallesAttribueesDeLaDemande(validee), TCardinalDynArray({salle}));
    EXPECT_TRUE(Req.PlacesDeLaDemande(Demande(simple, E::tdrDemandeRefusee)).isEmpty());
    EXPECT_TRUE(Req.SallesAttribueesDeLaDemande(Demande(simple, E::tdrDemandeRefusee)).isEmpty());
    EXPECT_TRUE(Req.PlacesDeLaDemande(9999).isEmpty());
}

TEST_F(Demandes, SemainesServiesEtRestantes) {
    const uint32_t cours = Cours(5, 2);
    const uint32_t demande = Demande(cours, E::tdrDemandeAttente, Semaines(1, 6));
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, u"S1"_s);
    SalleDemandee(demande, salle);
    EXPECT_EQ(Req.EtatDemandes(false, {demande}), cEtatDemandesNonServies);
    EXPECT_EQ(Req.CoursDemandantLaSalle(salle, Semaines(1, 52)).Items(),
              TypeListeCardinalDomaine::TTableau({TypeCardinalDomaine{cours, Semaines(1, 6)}}));
    Servir(demande, salle, Semaines(1, 2));
    EXPECT_EQ(Req.DomaineAccordeDeLaDemande(demande), Semaines(1, 2));
    EXPECT_EQ(Req.DomaineRestantDeLaDemande(demande), Semaines(3, 6));
    EXPECT_EQ(Req.EtatDemandes(false, {demande}), cEtatDemandesPartiel);
    EXPECT_EQ(Req.SallesAttribueesDeLaDemande(demande), TCardinalDynArray({salle}));
    EXPECT_EQ(Req.CoursDemandantLaSalle(salle, Semaines(1, 52)).Items(),
              TypeListeCardinalDomaine::TTableau({TypeCardinalDomaine{cours, Semaines(3, 6)}}));
    Servir(demande, salle, Semaines(3, 6));
    EXPECT_EQ(Req.EtatDemandes(false, {demande}), cEtatDemandesServies);
    EXPECT_EQ(Req.CoursDemandantLaSalle(salle, Semaines(1, 52)).Count(), 0);
    EXPECT_THROW(Req.DomaineRestantDeLaDemande(9999), EExceptionArticleInexistant);
}

// A child course reaches its father's requests; its own weeks restrict what each asks.
TEST_F(Demandes, DemandesDesCoursEtDesSalles) {
    const uint32_t pere = Cours(5, 2, P::CoursPere);
    const uint32_t fils = FBase.AjouterCours([](TypeCours& c) {
        c.Place = 5;
        c.Duree = 2;
        c.ParenteCours = P::CoursFils;
        c.Etat = TypeEtatCours::Pose;
        c.DomaineCours = c.DomainePotentiel = Semaines(1, 5);
    });
    b.XiRelationParenteCours->Ajouter({0, pere, fils});
    const uint32_t duPere = Demande(pere, E::tdrDemandeAttente, Semaines(4, 8));
    const uint32_t duFils = Demande(fils, E::tdrDemandeAttente, Semaines(9, 10));
    const TypeDomaine annee = Semaines(1, 52);
    EXPECT_EQ(Req.DemandesDuCoursSurDomaine(fils, annee, false, true, true), TCardinalDynArray({duPere}));
    EXPECT_EQ(Req.DemandesDuCoursSurDomaine(fils, annee, false, false, true), TCardinalDynArray({duPere, duFils}));
    EXPECT_TRUE(Req.DemandesDuCoursSurDomaine(fils, annee, false, true, false).isEmpty());
    EXPECT_TRUE(Req.DemandesDuCoursSurDomaine(fils, Semaines(6, 52), false, true, true).isEmpty());
    EXPECT_TRUE(Req.CoursAvecDemande({Cours(5, 2), fils}, annee));
    EXPECT_FALSE(Req.CoursAvecDemande({Cours(5, 2)}, annee));

    const uint32_t s1 = FBase.AjouterRessource(TypeGenreRessource::Salle, u"S1"_s);
    const uint32_t s2 = FBase.AjouterRessource(TypeGenreRessource::Salle, u"S2"_s);
    SalleDemandee(duPere, s1);
    EXPECT_TRUE(Req.DemandeEnAttenteSurSalles({s2, s1}, annee, fils));
    EXPECT_FALSE(Req.DemandeEnAttenteSurSalles({s2}, annee, fils));
    EXPECT_EQ(Req.DemandesDeLaSalleDansCours(s1, fils, annee), TCardinalDynArray({duPere}));
    EXPECT_TRUE(Req.DemandesDeLaSalleDansCours(s2, fils, annee).isEmpty());
    EXPECT_FALSE(Req.DemandesEnAttenteAvecSalles({duFils, 9999}));
    EXPECT_TRUE(Req.DemandesEnAttenteAvecSalles({duFils, duPere}));
    EXPECT_EQ(Req.SallesInitialesDesDemandes({duFils, duPere}), TCardinalDynArray({s1}));

    // The public of a pending request is its course's.
    const uint32_t classe = FBase.AjouterRessource(TypeGenreRessource::Classe, u"L1"_s);
    FBase.Relier(fils, classe, Semaines(1, 5));
    FBase.Relier(fils, s2, Semaines(1, 5));
    EXPECT_EQ(Req.RessourcesDeLaDemande(duFils, cGenresGroupesEtClasses), TCardinalDynArray({classe}));

    // Locked weeks are never left to serve.
    b.ParametresTemps->SetDomaineVerrouillage(Semaines(6, 7));
    EXPECT_EQ(Req.DomaineRestantDeLaDemande(duPere), Semaines(4, 8));
    EXPECT_EQ(Req.DomaineRestantNonVerrouille(annee, duPere), Semaines(4, 5) + Semaines(8, 8));
    EXPECT_EQ(Req.DomaineRestantNonVerrouille(Semaines(5, 52), duPere), Semaines(5, 5) + Semaines(8, 8));
}

TEST_F(Demandes, FusionDesEtats) {
    const struct {
        uint8_t Courant, Nouveau, Attendu;
    } cas[] = {{2, 4, 2}, {4, 1, 4}, {3, 2, 2}, {0, 4, 4}, {2, 1, 1}, {1, 2, 1}, {3, 1, 1}};
    for (const auto& c : cas)
        EXPECT_EQ(TRequetesDemandeReservation::FusionnerEtatDemandes(c.Courant, c.Nouveau), c.Attendu)
            << int(c.Courant) << " then " << int(c.Nouveau);
}

TEST_F(Demandes, ControleAvantChangementDEtat) {
    const uint32_t nonPlace = Cours(b.ParametresTemps->GetNombrePlaces(), 2, P::CoursSimple, TypeEtatCours::APoser);
    const uint32_t demande = Demande(nonPlace);
    EXPECT_EQ(Req.ControlerChangementEtatDemandes({demande}, false, E::tdrDemandeValidee),
              TypeResultatChangementEtatDemandes({R::ece_ErreurValidation_CoursNonPlacer, R::ece_ErreurValidation_AucuneSalle}));

    // A father: one result per child that is not placed in the weeks asked.
    const uint32_t pere = Cours(0, 2, P::CoursPere);
    for (const TypeEtatCours etat : {TypeEtatCours::EnEchec, TypeEtatCours::Pose, TypeEtatCours::NonPlacable}) {
        const uint32_t fils = Cours(0, 2, P::CoursFils, etat);
        b.XiRelationParenteCours->Ajouter({0, pere, fils});
    }
    const uint32_t demandePere = Demande(pere);
    Servir(demandePere, FBase.AjouterRessource(TypeGenreRessource::Salle, u"S1"_s), Semaines(1, 2));
    EXPECT_EQ(Req.ControlerChangementEtatDemandes({demandePere}, false, E::tdrDemandeValidee),
              TypeResultatChangementEtatDemandes({R::ece_ErreurValidation_CoursNonPlacer, R::ece_ErreurValidation_CoursNonPlacer}));
    EXPECT_EQ(Req.ControlerChangementEtatDemandes({demandePere}, false, E::tdrDemandeAnnulee),
              TypeResultatChangementEtatDemandes({R::ece_ErreurAnnulation_SallePresenteReponse}));
    EXPECT_TRUE(Req.ControlerChangementEtatDemandes({demandePere, 9999}, true, E::tdrDemandeAnnulee).isEmpty());
}

// Requests of recipients against a users base where one group and one user are gone.
TEST_F(Demandes, DemandesDesDestinataires) {
    test::TBaseUtilisateursEssai uti;
    const uint32_t groupe = CopieGroupe(u"Profs"_s, uti.Groupe(u"Profs"_s));
    const uint32_t groupeParti = CopieGroupe(u"Parti"_s, 9999);
    const uint32_t moi = Copie(u"Moi"_s, uti.Utilisateur(u"Moi"_s), groupe);
    const uint32_t autre = Copie(u"Autre"_s, uti.Utilisateur(u"Autre"_s));

    const uint32_t sansDestinataire = Demande(Cours(5, 2));
    const uint32_t groupeDisparu = Demande(Cours(5, 2));
    Destinataire(groupeDisparu, GA::Grp, groupeParti);
    const uint32_t aAutre = Demande(Cours(5, 2));
    Destinataire(aAutre, GA::User, autre);
    const uint32_t aMonGroupe = Demande(Cours(5, 2));
    Destinataire(aMonGroupe, GA::Grp, groupe);

    EXPECT_EQ(Req.DemandesDuDestinataire({GA::User, moi}), TCardinalDynArray({sansDestinataire, groupeDisparu}));
    EXPECT_EQ(Req.DemandesDuDestinataire({GA::User, autre}), TCardinalDynArray({sansDestinataire, groupeDisparu, aAutre}));
    EXPECT_EQ(Req.ListerDemandesDeLUtilisateur(1, Tous, {sansDestinataire}, {GA::User, moi}, TDateTime()),
              TCardinalDynArray({sansDestinataire, groupeDisparu, aMonGroupe}));
    // A processed request is dated by its history course; without one it has no place, so it is
    // never listed.
    const uint32_t validee = Demande(Cours(5, 2), E::tdrDemandeValidee);
    Destinataire(validee, GA::User, moi);
    const uint32_t sansHistorique = Demande(Cours(5, 2), E::tdrDemandeValidee);
    Destinataire(sansHistorique, GA::User, moi);
    TypeDemandeReservationHistoriqueCours h;
    h.NumeroDemande = validee;
    h.Place = 5;
    h.NumeroMatiere = FBase.FMatiere;
    h.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
    b.XiDemandeReservationHistoriqueCours->Ajouter(h);
    EXPECT_EQ(Req.ListerDemandesDeLUtilisateur(1, {E::tdrDemandeValidee}, {}, {GA::User, moi}, TDateTime()),
              TCardinalDynArray({validee}));
    EXPECT_TRUE(Req.DemandesDesDestinataires({{GA::User, moi}}, TDateTime(), {}, Semaines(1, 52), {}, false).isEmpty());
    // A date limit keeps the requests whose last asked day comes before it.
    const TDateTime apres = b.ParametresTemps->GetPremiereDate() + 400;
    const TDateTime avant = b.ParametresTemps->GetPremiereDate() - 1;
    EXPECT_EQ(Req.DemandesDesDestinataires({{GA::User, moi}}, apres, {}, Semaines(1, 52), Tous, false).size(), 3);
    EXPECT_TRUE(Req.DemandesDesDestinataires({{GA::User, moi}}, avant, {}, Semaines(1, 52), Tous, false).isEmpty());

    // The room filter looks at each request's own rooms.
    const uint32_t s1 = FBase.AjouterRessource(TypeGenreRessource::Salle, u"S1"_s);
    const uint32_t s2 = FBase.AjouterRessource(TypeGenreRessource::Salle, u"S2"_s);
    SalleDemandee(sansDestinataire, s2);
    SalleDemandee(groupeDisparu, s1);
    EXPECT_EQ(Req.DemandesDesDestinatairesPourSalle({{GA::User, moi}}, s1, Semaines(1, 52), Tous),
              TCardinalDynArray({groupeDisparu}));
    EXPECT_EQ(Req.DemandesDesDestinatairesPourSalle({{GA::User, moi}}, s2, Semaines(1, 52), Tous),
              TCardinalDynArray({sansDestinataire}));
}

TEST_F(Demandes, DroitsSurLesDemandes) {
    test::TBaseUtilisateursEssai uti;
    const uint32_t groupe = CopieGroupe(u"Profs"_s, uti.Groupe(u"Profs"_s));
    const uint32_t moi = Copie(u"Moi"_s, uti.Utilisateur(u"Moi"_s), groupe);
    const uint32_t autre = Copie(u"Autre"_s, uti.Utilisateur(u"Autre"_s));
    using Role = TypeRoleDemande;

    // Not a recipient, then a recipient (by his group) of a request no longer pending: both
    // reasons come back.
    const uint32_t pasPourMoi = Demande(Cours(5, 2));
    Destinataire(pasPourMoi, GA::User, autre);
    const uint32_t traitee = Demande(Cours(5, 2), E::tdrDemandeValidee);
    Destinataire(traitee, GA::Grp, groupe);
    uint8_t raisons = 0;
    EXPECT_FALSE(Req.ControlerDroitsSurDemandes(Role::Destinataire, {pasPourMoi, traitee}, moi, 0, raisons));
    EXPECT_EQ(raisons, cRefusDemandeNonDestinataire | cRefusDemandeNonEnAttente);
    EXPECT_EQ(Req.RaisonsRefusSurDemandes(Role::Destinataire, {traitee, pasPourMoi}, moi, 0),
              cRefusDemandeNonDestinataire | cRefusDemandeNonEnAttente);

    const uint32_t pourMoi = Demande(Cours(5, 2));
    Destinataire(pourMoi, GA::User, moi);
    EXPECT_TRUE(Req.PeutAgirSurDemandes(Role::Destinataire, {pasPourMoi, pourMoi}, moi, 0));
    EXPECT_EQ(Req.DemandesAutorisees(Role::Destinataire, {pasPourMoi, pourMoi, traitee}, moi, 0, raisons),
              TCardinalDynArray({pourMoi}));
    EXPECT_EQ(raisons, cRefusDemandeNonDestinataire | cRefusDemandeNonEnAttente);

    // The requester: a teacher or a user copy.
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, u"Prof"_s);
    TypeDemandeReservation d = *b.XiDemandeReservation->Donnees(pourMoi);
    d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    d.NumeroDemandeur = prof;
    b.XiDemandeReservation->Modifier(pourMoi, &d);
    EXPECT_TRUE(Req.PeutAgirSurDemandes(Role::Demandeur, {pourMoi}, moi, prof));
    EXPECT_EQ(Req.RaisonsRefusSurDemandes(Role::Demandeur, {pourMoi}, moi, 0), cRefusDemandeNonDemandeur);
    d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
    d.NumeroDemandeur = moi;
    d.EtatDemande = E::tdrDemandeRefusee;
    b.XiDemandeReservation->Modifier(pourMoi, &d);
    EXPECT_EQ(Req.RaisonsRefusSurDemandes(Role::Demandeur, {pourMoi}, moi, prof), cRefusDemandeNonEnAttente);
    EXPECT_EQ(Req.RaisonsRefusSurDemandes(Role::Demandeur, {pourMoi}, autre, prof),
              cRefusDemandeNonEnAttente | cRefusDemandeNonDemandeur);
}

} // namespace requetesdemandereservation_test
} // namespace zv
