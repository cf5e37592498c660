#include "records/database/evenementutilitaire.h"

#include <gtest/gtest.h>

namespace zv {
namespace evenementutilitaire_test {

TEST(EvenementUtilitaire, CheminsDesParametresEtDeLAffichage) {
    using P = TypeEvemementParametreUtilisateur;
    EXPECT_EQ(TEvenementUtilitaire::EvenementParametreUtilisateur(P::cDomaineAffichage, TypeOperation::cNotifGenerique),
              QStringList({"ParametreUtilisateur", "NotifGenerique", "DomaineAffichage"}));
    EXPECT_EQ(TEvenementUtilitaire::EvenementParametreUtilisateur(P::cCoursAAfficherRessourceLiee,
                                                                  TypeOperation::cNotifAvantSuppressionBatch),
              QStringList({"ParametreUtilisateur", "AvantSuppressionBatch", "CoursAAfficherRessourceLiee"}));
    EXPECT_EQ(TEvenementUtilitaire::EvenementParametreUtilisateur(P::cFiltrageDonnees, TypeOperation::cNotifApresModification),
              QStringList({"ParametreUtilisateur", "ApresModification", "FiltrageDonnees"}));
    EXPECT_EQ(TEvenementUtilitaire::EvenementAffichage(TypeEvemementParametreAffichage::cAffichageNotesMettreAJour,
                                                       TypeOperation::cNotifApresCreation),
              QStringList({"API", "ApresCreation", "cAffichageNotesMettreAJour"}));
    EXPECT_EQ(TEvenementUtilitaire::EvenementAffichage(
                  TypeEvemementParametreAffichage::cAffichageServiceNotationMettreAJour, TypeOperation::cNotifGenerique),
              QStringList({"API", "NotifGenerique", "AffichageServiceNotationMettreAJour"}));
}

TEST(EvenementUtilitaire, UnNomParParametre) {
    const char* const noms[] = {
        "DomaineAffichage", "PlacementSurJourFerie", "AutorisationModifCoursVerrouilles",
        "OccupationCompterJoursFeries", "OccupationCompterCoursNonPlaces", "OccupationCompterCoursNonPlacables",
        "FiltrageDonnees", "ChangementLangue", "SauvegardeClientModeExclusif", "GenreLibelleGrille",
        "HoraireVisibleEcranQrx", "HoraireVisibleEcranPlanning", "SequenceVisibleEcranQrx",
        "SequenceVisibleEcranPlanning", "CoursAAfficherRessourceLiee"};
    for (size_t i = 0; i < std::size(noms); ++i)
        EXPECT_EQ(TEvenementUtilitaire::NomParametreUtilisateur(TypeEvemementParametreUtilisateur(i)),
                  QString::fromLatin1(noms[i]));
}

} // namespace evenementutilitaire_test
} // namespace zv
