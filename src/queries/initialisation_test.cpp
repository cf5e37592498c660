// The database of a base with the queries layer's steps: every query and display-text object
// created and registered in order, each keeping what it received.

#include "queries/initialisation.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/time/semaineetplace.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/baseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/administration/requetesfamille.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/courses/requetescursus.h"
#include "queries/courses/requetesdemandereservation.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisumessage.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/display/requetesvisuserveurs.h"
#include "queries/grading/requetesnotation.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "queries/time/requetescalendrier.h"

#include <gtest/gtest.h>

namespace zv {
namespace initialisation_test {

// The steps are given before the database is made.
std::unique_ptr<TBaseXiZV> CreerBase() {
    InitialiserRequetes();
    return CreerBaseXi<TBaseXiZV>(0, Creer<TGestionUtilisateurConnecte>(nullptr));
}

struct BaseRequetes : ::testing::Test {
    std::unique_ptr<TBaseXiZV> FBase = CreerBase();
    TBaseXiZV& b = *FBase;
};

TEST_F(BaseRequetes, ObjetsCreesEtRecensesDansLOrdre) {
    const std::vector<TRequetesXi*> requetes{
        b.RequetesAdministre, b.RequetesAdministreUtilisateur, b.RequetesCalculMoyenne, b.RequetesCalendrier,
        b.RequetesClasses, b.RequetesCursus, b.RequetesDisponibilite, b.RequetesFamille, b.RequetesJourFerie,
        b.RequetesMessage, b.RequetesModelesCours, b.RequetesNotationHistorique, b.RequetesParametresTemps,
        b.RequetesPersonnel, b.RequetesPhoto, b.RequetesPublicationSurInternet, b.RequetesResponsable, b.RequetesSalles,
        b.RequetesRessources, b.RequetesCours, b.RequetesCoursProtectionDemande, b.RequetesDemandeReservation,
        b.RequetesEleves, b.RequetesElevesCours, b.RequetesLiensPartie, b.RequetesOral, b.RequetesProfesseurs,
        b.RequetesRessourcesCours, b.RequetesRessourcesEleves, b.RequetesSeance, b.RequetesAbsenceEleve,
        b.RequetesNotation, b.RequetesSites, b.RequetesAnnulationCours, b.RequetesMatieres, b.RequetesCoursCursus,
        b.RequetesPanneauLumineux, b.RequetesStage, b.RequetesTypologieCours
};
    const std::vector<TRequetesXi*> visu{
        b.RequetesVisuCalendrier, b.RequetesVisuClasse, b.RequetesVisuCPCalculMoyenne, b.RequetesVisuCursus,
        b.RequetesVisuEntreprise, b.RequetesVisuFamille, b.RequetesVisuGroupe, b.RequetesVisuLibelleHeure,
        b.RequetesVisuMaitreDeStage, b.RequetesVisuMatiere, b.RequetesVisuAbsenceEleve, b.RequetesVisuMessage,
        b.RequetesVisuOral, b.RequetesVisuPanneauLumineux, b.RequetesVisuParametresTemps, b.RequetesVisuPersonnel,
        b.RequetesVisuResponsable, b.RequetesVisuRessources, b.RequetesVisuEleve, b.RequetesVisuProfesseur,
        b.RequetesVisuSalle, b.RequetesVisuDemandeReservation, b.RequetesVisuSites, b.RequetesVisuStage,
        b.RequetesVisuTypologieCours, b.RequetesVisuAnnulationCours, b.RequetesVisuCours
};
    ASSERT_EQ(requetes.size(), 39u);
    ASSERT_EQ(visu.size(), 27u);
    ASSERT_EQ(b.NbRequetes(), 66);
    for (size_t i = 0; i < requetes.size(); ++i) {
        EXPECT_NE(requetes[i], nullptr) << i;
        EXPECT_EQ(b.GetRequetesFromIndex(int32_t(i)), requetes[i]) << i;
    }
    for (size_t i = 0; i < visu.size(); ++i) {
        EXPECT_NE(visu[i], nullptr) << i;
        EXPECT_EQ(b.GetRequetesFromIndex(int32_t(requetes.size() + i)), visu[i]) << i;
        EXPECT_TRUE(visu[i]->InheritsFrom(TRequetesVisu::Classe())) << i;
    }
    EXPECT_NE(b.FactoryTypeSemaineEtPlace, nullptr);
    EXPECT_EQ(b.RessourcesComposantes, static_cast<IRessourcesComposantes*>(b.RequetesRessources));
}

// First, last and a few between of what each receives, in the order given.
TEST_F(BaseRequetes, ObjetsGardentCeQuIlsRecoivent) {
    EXPECT_EQ(b.RequetesAdministre->XiMatiere(), b.XiMatiere);
    EXPECT_EQ(b.RequetesAdministre->XiRessource(), b.XiRessource);
    EXPECT_EQ(b.RequetesParametresTemps->ParametresTemps(), b.ParametresTemps);
    EXPECT_EQ(b.RequetesSalles->XiRelationRessources(), b.XiRelationRessources);
    EXPECT_EQ(b.RequetesRessources->RequetesClasses(), b.RequetesClasses);
    EXPECT_EQ(b.RequetesRessources->RequetesSalles(), b.RequetesSalles);
    EXPECT_EQ(b.RequetesCours->XiCours(), b.XiCours);
    EXPECT_EQ(b.RequetesCours->RequetesParametresTemps(), b.RequetesParametresTemps);
    EXPECT_EQ(b.RequetesCours->RequetesRessources(), b.RequetesRessources);
    EXPECT_EQ(b.RequetesCours->XiRelationParenteCours(), b.XiRelationParenteCours);
    EXPECT_EQ(b.RequetesSeance->FactoryTypeSemaineEtPlace(), b.FactoryTypeSemaineEtPlace);
    EXPECT_EQ(b.RequetesNotation->RequetesCalculMoyenne(), b.RequetesCalculMoyenne);
    EXPECT_EQ(b.RequetesNotation->RequetesEleves(), b.RequetesEleves);
    EXPECT_EQ(b.RequetesAnnulationCours->RequetesSites(), b.RequetesSites);
    EXPECT_EQ(b.RequetesAnnulationCours->XiPersonnel(), b.XiPersonnel);
    EXPECT_EQ(b.RequetesTypologieCours->ParametresTemps(), b.ParametresTemps);
    EXPECT_EQ(b.RequetesVisuCPCalculMoyenne->RequetesCalculMoyenne(), b.RequetesCalculMoyenne);
    EXPECT_EQ(b.RequetesVisuDemandeReservation->XiDemandeReservation(), b.XiDemandeReservation);
    EXPECT_EQ(b.RequetesVisuDemandeReservation->RequetesVisuGroupe(), b.RequetesVisuGroupe);
    EXPECT_EQ(b.RequetesVisuDemandeReservation->XiRelationDemandeReservationDestinataire(),
              b.XiRelationDemandeReservationDestinataire);
    EXPECT_EQ(b.RequetesVisuCours->RequetesVisuProfesseur(), b.RequetesVisuProfesseur);
    EXPECT_EQ(b.RequetesVisuCours->XiCopieUtilisateur(), b.XiCopieUtilisateur);
}

// The factory reads the base's own time block and hour labels.
TEST_F(BaseRequetes, LaFabriqueLitLaGrilleDeLaBase) {
    TypeValeursTemps temps;
    temps.PremiereDate = EncodeDate(2026, 8, 31);
    b.ReinitialiserParametres(temps);
    const TypeSemaineEtPlace position = b.FactoryTypeSemaineEtPlace->GetSemaineEtPlace(EncodeDate(2026, 9, 8));
    EXPECT_EQ(int32_t(position.Semaine), 2);
    EXPECT_EQ(position.Place, 20);
    EXPECT_EQ(b.FactoryTypeSemaineEtPlace->GetSemaineEtPlace(2, 21).ToDateTime(TypePositionPlage::H_Debut),
              EncodeDate(2026, 9, 8) + EncodeTime(8, 30, 0, 0).Valeur);
}

// The users base gets its two display-text objects, each keeping the tables it is given.
TEST(BaseUtilisateursRequetes, ObjetsDeLaBaseDesUtilisateurs) {
    InitialiserRequetes();
    std::unique_ptr<TBaseXiUTI> base = CreerBaseXi<TBaseXiUTI>(0, true);
    ASSERT_EQ(base->NbRequetes(), 2);
    ASSERT_NE(base->RequetesVisuServeurDonnees, nullptr);
    ASSERT_NE(base->RequetesVisuServeurSecondaire, nullptr);
    EXPECT_EQ(base->GetRequetesFromIndex(0), base->RequetesVisuServeurDonnees);
    EXPECT_EQ(base->GetRequetesFromIndex(1), base->RequetesVisuServeurSecondaire);
    EXPECT_TRUE(base->RequetesVisuServeurDonnees->InheritsFrom(TRequetesVisu::Classe()));
    EXPECT_TRUE(base->RequetesVisuServeurSecondaire->InheritsFrom(TRequetesVisu::Classe()));
    EXPECT_EQ(base->RequetesVisuServeurDonnees->XiServeurDonnees(), base->XiServeurDonnees);
    EXPECT_EQ(base->RequetesVisuServeurSecondaire->XiServeurDonnees(), base->XiServeurDonnees);
    EXPECT_EQ(base->RequetesVisuServeurSecondaire->XiServeurSecondaire(), base->XiServeurSecondaire);
}

} // namespace initialisation_test
} // namespace zv
