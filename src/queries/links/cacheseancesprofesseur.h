#pragma once
// Teachers' lessons and the service weighting of courses: a course weighs a teacher's lessons by
// its before-service weighting until the teacher has given his service quota (QuotiteService,
// minutes, counted in date order over the year), by its after-service weighting afterwards.
// TCacheSeancesProfesseur keeps each teacher's dated lessons, filled when a split first needs
// them and forgotten on course, relation and resource events; it answers weighted values and the
// hourly costs of teachers and courses built on them.

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "records/database/publisher.h"
#include "records/database/xiclientserveur.h"

#include <cstdint>
#include <memory>
#include <span>

namespace zv {

class TBaseXi;
class TBaseXiZV;

// One lesson of a teacher: the course starting at DateEtHeure in week NumeroSemaine.
struct TypeSeanceProfesseur {
    uint32_t NumeroProfesseur = 0;
    TDateTime DateEtHeure;
    uint32_t NumeroCours = 0;
    int32_t NumeroSemaine = 0;
};
ZV_ARTICLE(TypeSeanceProfesseur, ZV_CHAMP(NumeroProfesseur), ZV_CHAMP(DateEtHeure), ZV_CHAMP(NumeroCours),
           ZV_CHAMP(NumeroSemaine))

// At most one lesson per teacher and instant.
class TXiSeanceProfesseur : public TXiClientServeur<TypeSeanceProfesseur> {
    ZV_CLASSE(TXiSeanceProfesseur, TXiClientServeur<TypeSeanceProfesseur>)
public:
    TXiSeanceProfesseur();
    // The lesson's number; 0 when the teacher already has one at that instant.
    uint32_t AjouterSeance(const TypeSeanceProfesseur& ASeance);
    // In date order.
    TCardinalDynArray SeancesDeProfesseur(uint32_t AProfesseur) const;
    bool ProfesseurAvecSeances(uint32_t AProfesseur) const;

private:
    TIndexComparaison_* FParProfesseurEtDate;
};

// How a course's weeks split for a teacher: the weighting before service and its weeks, the
// weighting after service and its weeks.
struct TypeRepartitionService {
    uint32_t PonderationAvant = 0;
    int32_t SemainesAvant = 0;
    uint32_t PonderationApres = 0;
    int32_t SemainesApres = 0;
    friend bool operator==(const TypeRepartitionService&, const TypeRepartitionService&) = default;
};

class TCacheSeancesProfesseur : public TObject {
    ZV_CLASSE(TCacheSeancesProfesseur, TObject)
public:
    // Registers with the base, which owns and frees it; a base that has one already refuses a
    // second (EListError) and nothing is made.
    explicit TCacheSeancesProfesseur(TBaseXiZV* ABaseXiZV);
    ~TCacheSeancesProfesseur() override;
    TCacheSeancesProfesseur(const TCacheSeancesProfesseur&) = delete;
    TCacheSeancesProfesseur& operator=(const TCacheSeancesProfesseur&) = delete;

    // The placed lessons of a teacher with a quota, unless he has some already.
    void RemplirSeancesProfesseur(uint32_t AProfesseur);
    void OublierSeancesProfesseur(uint32_t AProfesseur);

    // AProfesseur 0: no teacher. All zero for a missing course; every week before service but
    // for a placed course with two weightings and a teacher with a quota.
    TypeRepartitionService RepartitionAvantApresService(uint32_t ACours, uint32_t AProfesseur,
                                                        const TypeDomaine& ADomaine);
    // AValeur weighted as the split says; 0 for a missing weighting.
    int32_t ValeurPonderee(uint32_t ACours, uint32_t AProfesseur, int32_t AValeur, const TypeDomaine& ADomaine);
    // The course's seconds over the domain, weighted. The three options are those of the course
    // time; AApproximatif is set when it is.
    int32_t ValeurPondereeDuCours(uint32_t ACours, uint32_t AProfesseur, bool& AApproximatif, bool AAvecNonPlaces,
                                  bool AAvecNonPlacables, bool AAvecJoursFeries, const TypeDomaine& ADomaine);

    // Costs. ASansCout is and-ed at each look-up with the absence of an hourly cost, so a caller
    // that sets it learns whether none was found at all.
    double CoutProfesseurDansCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& AApproximatif,
                                   bool AAvecNonPlaces, bool AAvecNonPlacables, bool AAvecJoursFeries, bool& ASansCout,
                                   uint32_t ARessourceExclue, uint32_t AProfesseur);
    double CoutDuCoursPourProfesseur(uint32_t ACours, const TypeDomaine& ADomaine, bool& AApproximatif,
                                     bool AAvecNonPlaces, bool AAvecNonPlacables, bool AAvecJoursFeries,
                                     bool& ASansCout, uint32_t AProfesseur);
    double CoutDesCoursDuProfesseur(uint32_t AProfesseur, const TypeDomaine& ADomaine, bool& AApproximatif,
                                    bool AAvecNonPlaces, bool AAvecNonPlacables, bool AAvecJoursFeries);
    double CoutDesCoursDeRessource(uint32_t ARessource, const TypeDomaine& ADomaine, bool& AApproximatif,
                                   bool AAvecNonPlaces, bool AAvecNonPlacables, bool AAvecJoursFeries);
    double CoutDuCoursPourGroupe(uint32_t ACours, const TypeDomaine& ADomaine, bool& AApproximatif,
                                 bool AAvecNonPlaces, bool AAvecNonPlacables, bool AAvecJoursFeries, bool& ASansCout,
                                 uint32_t ARessourceExclue, uint32_t AGroupe);

    TXiSeanceProfesseur* XiSeanceProfesseur() const noexcept { return FXiSeanceProfesseur.get(); }

private:
    void GererAbonnements(bool AAbonner);
    void SurCours(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurRelationsCours(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurRessources(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    // The best rate of the teacher among the classes, TD and option groups of the course in the
    // week, else his own; 0 when none.
    double TauxHoraireDeSemaine(uint32_t ACours, int32_t ASemaine, uint32_t ARessourceExclue, uint32_t AProfesseur,
                                bool& ASansCout) const;
    // The value of a cost record; ASansCout and-ed with its absence.
    double ValeurCout(uint32_t ACout, bool& ASansCout, bool& AExiste) const;

    TBaseXiZV* FBaseXi;
    std::unique_ptr<TXiSeanceProfesseur> FXiSeanceProfesseur;
};

// The lessons cache of the base; none when it has none.
TCacheSeancesProfesseur* CacheSeancesProfesseurDeBase(TBaseXi* ABase);

} // namespace zv
