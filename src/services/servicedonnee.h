#pragma once
// The base of the services whose data sits in the week grid (resources, courses, partitions): the
// unavailabilities and wishes of courses and resources, the colours of a promotion's partitions,
// the check that two resources may be linked, and random passwords.
//
// Unavailabilities and wishes are spans of places [PlaceDebut, PlaceFin] over a week domain. For
// one owner and one kind the spans never overlap, two adjacent spans never have the same weeks
// (they are merged), and a wish never covers a place and week of an unavailability of its owner.
// Adding and removing keep that: a span over an existing one is cut into a left part, a common
// part (with both domains) and a right part, each added again so that it merges with its
// neighbours. Any write refused by the table raises, and the enclosing transaction rolls back
// every row: a cut never loses the part it had to re-create.

#include "model/courses/relationscours.h"
#include "services/servicebase.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IResultat;

// The answers of VerifierLienEntreRessources.
enum class TypeVerificationLien : uint8_t {
    Possible = 0,          // the link may be made
    GenreImpossible = 1,   // one of the two cannot take part in a link
    ClasseEtSesParties = 2, // a promotion and one of its own TD groups or options
    EmploisDuTemps = 3,    // the two timetables share places
    RessourceInvalide = 4, // a resource missing, or the same one twice
};

class TServiceDonnee : public TServiceZV {
    ZV_CLASSE(TServiceDonnee, TServiceZV)
public:
    using TServiceZV::TServiceZV;

    // Adds the span in a transaction of its own; nothing for a missing owner. AResultat is none.
    void AjouterDisponibiliteCours(uint32_t ANumeroCours, int32_t APremierePlace, int32_t ADernierePlace,
                                   const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre, Ref<IResultat>& AResultat);
    void AjouterDisponibiliteRessource(uint32_t ANumeroRessource, int32_t APremierePlace, int32_t ADernierePlace,
                                       const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre,
                                       Ref<IResultat>& AResultat);
    // Removes the weeks of ADomaine from the places of the span, in the caller's transaction.
    void EnleverDisponibiliteCours(uint32_t ANumeroCours, int32_t APremierePlace, int32_t ADernierePlace,
                                   const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre, Ref<IResultat>& AResultat);
    void EnleverDisponibiliteRessource(uint32_t ANumeroRessource, int32_t APremierePlace, int32_t ADernierePlace,
                                       const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre,
                                       Ref<IResultat>& AResultat);
    // Every record of the owner, both kinds.
    void SupprimerDisponibilitesCours(uint32_t ANumeroCours);
    void SupprimerDisponibilitesRessource(uint32_t ANumeroRessource);
    void SupprimerDisponibilitesCoursDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre);
    // A copy of every record of the source for the target; the source keeps its records.
    void DupliquerDisponibilitesCours(uint32_t ACoursSource, uint32_t ACoursCible);
    // The target's records deleted, then a copy of every record of the source.
    void CopierDisponibilitesRessource(uint32_t ARessourceSource, uint32_t ARessourceCible, Ref<IResultat>& AResultat);

    // The booking-request links of the course relation, then the relation, in one transaction.
    void SupprimerRelationCours(uint32_t ANumeroRelation);
    // The part colours of the promotion's partitions: TD partitions, then the options partition.
    void RecolorerPartitionsDeClasse(uint32_t ANumeroClasse);

    // Digits, lower-case and upper-case letters from the cryptographic generator. The length is
    // ALongueur, but never below the shortest password accepted ("LongueurMotDePasse" of the
    // internet publication, 8 when 0): a password generated here always passes the length check.
    static QString GenererMotDePasseAleatoire(TBaseXiZV* ABase, int32_t ALongueur = 0);
    // The shortest password accepted: the publication's "LongueurMotDePasse", 8 when 0.
    static int32_t LongueurMinimaleMotDePasse(TBaseXiZV* ABase);

    // AAvecClassesMeres: the timetable test follows the promotions of the two when they differ.
    static TypeVerificationLien VerifierLienEntreRessources(TBaseXiZV* ABase, uint32_t ARessource1,
                                                            uint32_t ARessource2, bool AAvecClassesMeres = false);
    // True when no course of resource 1 shares a place and a week with a course of resource 2
    // between the two dates (0: the base's first, respectively last, date). With
    // AAvecClassesMeres, and when the two have different promotions, the promotion of each is
    // tried in its place too.
    static bool EmploisDuTempsCompatibles(TBaseXiZV* ABase, uint32_t ARessource1, uint32_t ARessource2,
                                          TDateTime ADateFin, TDateTime ADateDebut, bool AAvecClassesMeres);
    // True when no placed course of ARessourceCours falls on an unavailability of
    // ARessourceIndispo (of its promotion for a TD group or option).
    static bool RessourceSansCoursSurIndisponibilites(TBaseXiZV* ABase, uint32_t ARessourceIndispo,
                                                      uint32_t ARessourceCours);

    // The part colours.
    static constexpr uint32_t cCouleurJaune = 0x00FFFFu;
    static constexpr uint32_t cCouleurBleuCanard = 0x808000u;
    static constexpr uint32_t cCouleurPourpre = 0x800080u;

protected:
    void RecenserProxies() override {}
};

} // namespace zv
