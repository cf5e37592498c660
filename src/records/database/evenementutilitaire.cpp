#include "records/database/evenementutilitaire.h"

#include <array>

namespace zv {

const QString& TEvenementUtilitaire::NomParametreUtilisateur(TypeEvemementParametreUtilisateur AParametre) {
    static const std::array<QString, 15> noms = {
        QStringLiteral("DomaineAffichage"),
        QStringLiteral("PlacementSurJourFerie"),
        QStringLiteral("AutorisationModifCoursVerrouilles"),
        QStringLiteral("OccupationCompterJoursFeries"),
        QStringLiteral("OccupationCompterCoursNonPlaces"),
        QStringLiteral("OccupationCompterCoursNonPlacables"),
        QStringLiteral("FiltrageDonnees"),
        QStringLiteral("ChangementLangue"),
        QStringLiteral("SauvegardeClientModeExclusif"),
        QStringLiteral("GenreLibelleGrille"),
        QStringLiteral("HoraireVisibleEcranQrx"),
        QStringLiteral("HoraireVisibleEcranPlanning"),
        QStringLiteral("SequenceVisibleEcranQrx"),
        QStringLiteral("SequenceVisibleEcranPlanning"),
        QStringLiteral("CoursAAfficherRessourceLiee"),
    };
    return noms.at(size_t(AParametre));
}

const QString& TEvenementUtilitaire::NomEvenementAffichage(TypeEvemementParametreAffichage AEvenement) {
    // The second keeps the leading "c" it has always been published with.
    static const std::array<QString, 2> noms = {
        QStringLiteral("AffichageServiceNotationMettreAJour"),
        QStringLiteral("cAffichageNotesMettreAJour"),
    };
    return noms.at(size_t(AEvenement));
}

QStringList TEvenementUtilitaire::EvenementParametreUtilisateur(TypeEvemementParametreUtilisateur AParametre,
                                                                TypeOperation AOperation) {
    return {RacineEvenementsParametreUtilisateur(), NomOperation(AOperation), NomParametreUtilisateur(AParametre)};
}

QStringList TEvenementUtilitaire::EvenementAffichage(TypeEvemementParametreAffichage AEvenement,
                                                     TypeOperation AOperation) {
    return {RacineEvenementsApi(), NomOperation(AOperation), NomEvenementAffichage(AEvenement)};
}

} // namespace zv
