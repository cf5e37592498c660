#pragma once
// The event paths under which the user preferences announce their changes on the base's
// publisher. Publishers compare paths element by element, so the publisher and the subscribers
// of an event both take its path from here.

#include "foundation/types/typeinfo.h"
#include "records/database/publisherstd.h"

#include <QtCore/QStringList>

#include <cstdint>

namespace zv {

enum class TypeEvemementParametreUtilisateur : uint8_t {
    cDomaineAffichage,
    cPlacementSurJourFerie,
    cAutorisationModifCoursVerrouilles,
    cOccupationCompterJoursFeries,
    cOccupationCompterCoursNonPlaces,
    cOccupationCompterCoursNonPlacables,
    cFiltrageDonnees,
    cChangementLangue,
    cSauvegardeClientModeExclusif,
    cGenreLibelleGrille,
    cHoraireVisibleEcranQrx,
    cHoraireVisibleEcranPlanning,
    cSequenceVisibleEcranQrx,
    cSequenceVisibleEcranPlanning,
    cCoursAAfficherRessourceLiee,
};
ZV_ENUMERATION(TypeEvemementParametreUtilisateur, cDomaineAffichage, cCoursAAfficherRessourceLiee)

enum class TypeEvemementParametreAffichage : uint8_t {
    cAffichageServiceNotationMettreAJour,
    cAffichageNotesMettreAJour,
};
ZV_ENUMERATION(TypeEvemementParametreAffichage, cAffichageServiceNotationMettreAJour, cAffichageNotesMettreAJour)

class TEvenementUtilitaire {
public:
    TEvenementUtilitaire() = delete;

    // "ParametreUtilisateur", the operation's name, the parameter's name ("DomaineAffichage"...).
    static QStringList EvenementParametreUtilisateur(TypeEvemementParametreUtilisateur AParametre,
                                                     TypeOperation AOperation);
    // "API", the operation's name, the display event's name.
    static QStringList EvenementAffichage(TypeEvemementParametreAffichage AEvenement, TypeOperation AOperation);

    static const QString& NomParametreUtilisateur(TypeEvemementParametreUtilisateur AParametre);
    static const QString& NomEvenementAffichage(TypeEvemementParametreAffichage AEvenement);
};

} // namespace zv
