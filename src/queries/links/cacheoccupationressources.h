#pragma once
// The occupation of the resources of a base: minutes of courses over the year and over the
// display weeks, weighted minutes of teachers, and, while the base runs an apprentice centre,
// each teacher's minutes per rubric of the centre's family (its family cumuls), week by week and
// month by month. Computed one resource at a time when first read, forgotten on the table and
// preference events that may change them; the display weeks and the three counting options come
// from the user's preferences through their events.

#include "foundation/core/objetinterfacable.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/invocateurmultiple.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/fixedarrayofvaleurmensuelle.h"
#include "model/courses/etatcours.h"
#include "model/courses/valeurshebdomadaires.h"
#include "records/database/publisher.h"
#include "records/database/xiclientserveur.h"
#include "storage/basefile/suivilecturebase.h"

#include <QtCore/QHash>

#include <cstdint>
#include <memory>
#include <span>

namespace zv {

class IDebutProgression;
class TBaseXi;
class TBaseXiZV;
class TGestionnaireInvocateursMultiples;
class TNetBase;

// The cached occupation of one resource, in minutes of course time.
struct TypeOccupationRessource {
    int32_t TauxOccupation1 = 0;      // the whole year
    int32_t TauxOccupation2 = 0;      // the display weeks
    bool Occupation1Arrondie = false; // holds an estimated share of a course not placed
    bool Occupation2Arrondie = false;
    int32_t OccupationPondere1 = 0;   // weighted, the whole year; teachers only
    void Init() { *this = TypeOccupationRessource(); }
    friend bool operator==(const TypeOccupationRessource&, const TypeOccupationRessource&) = default;
};

// Told when the apprentice-centre switch of the configuration changed.
class INotifCacheOccupationRessources : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{66D4295A-AEBE-417F-865F-422BE36B69CA}");
    virtual void CacheOccupationAMettreAjour() = 0;
};
ZV_SERVICE_INVOCABLE(INotifCacheOccupationRessources, ZV_METHODE(CacheOccupationAMettreAjour))

class TRelaisNotifCacheOccupationRessources : public TRelaisServiceInvocable<INotifCacheOccupationRessources> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CacheOccupationAMettreAjour() override { Relayer<0>(); }
};

// One teacher's minutes in one rubric: a sub-family of the apprentice centre's family, or 0 for
// the T1 minutes scaled by the teacher's coefficient (the conventional T2).
struct TypeCumulFamille {
    uint32_t NumeroElement = 0;
    uint32_t NumeroRubrique = 0;
    uint32_t CumulPeriode = 0;
    uint32_t CumulPeriodePondere = 0;
    uint32_t CumulAnnuel = 0;
    uint32_t CumulAnnuelPondere = 0;
    TypeFixedArrayOfValeurHebdomadaire CumulHebdomadaire;
    TypeFixedArrayOfValeurHebdomadaire CumulHebdomadairePondere; // further weighted by the T2 weighting
    // Months 1 to 13 at 0 to 12.
    TFixedArrayOfValeurMensuelle::TypeIntegerParMois CumulMensuel{};
    TFixedArrayOfValeurMensuelle::TypeIntegerParMois CumulMensuelPondere{};
};
// The totals and arrays are no key and stay out of the field descriptors.
ZV_ARTICLE(TypeCumulFamille, ZV_CHAMP(NumeroElement), ZV_CHAMP(NumeroRubrique))

// One row per teacher and rubric.
class TXiCumulFamille : public TXiClientServeur<TypeCumulFamille> {
    ZV_CLASSE(TXiCumulFamille, TXiClientServeur<TypeCumulFamille>)
public:
    TXiCumulFamille();
    // The row of the key's teacher and rubric; 0 when none.
    uint32_t ChercherLigne(uint32_t AElement, uint32_t ARubrique) const;
    // The rows of the teacher, by rubric.
    TCardinalDynArray LignesDeElement(uint32_t AElement) const;

private:
    TIndexComparaison_* FParElementEtRubrique;
};

// A course's weekly and monthly minutes for a teacher, plain and further weighted by its T2 weighting.
struct TypeCumulsDuCours {
    TypeFixedArrayOfValeurHebdomadaire Hebdomadaire;
    TypeFixedArrayOfValeurHebdomadaire HebdomadaireT2;
    TFixedArrayOfValeurMensuelleZV Mensuel;
    TFixedArrayOfValeurMensuelleZV MensuelT2;
};

// Every month of the year, 1 to 13.
inline constexpr uint16_t cTousLesMois = 16382;

class TCacheOccupationRessources : public TImplemente<TObjetInterfacable, INotifCacheOccupationRessources> {
    ZV_CLASSE(TCacheOccupationRessources, TObjetInterfacable)
public:
    // ABaseFichier: the base file whose end of read computes every resource (none: nothing is
    // followed); AProgression shows that computation (none: nothing shown). Replaces a cache the
    // base has already; the base owns and frees it.
    TCacheOccupationRessources(TBaseXiZV* ABaseXiZV, TNetBase* ABaseFichier, const TypeDomaine& ADomaineAffichage,
                               bool ACompterJoursFeries, bool ACompterCoursNonPlaces, bool ACompterCoursNonPlacables,
                               IDebutProgression* AProgression);
    ~TCacheOccupationRessources() override;
    TCacheOccupationRessources(const TCacheOccupationRessources&) = delete;
    TCacheOccupationRessources& operator=(const TCacheOccupationRessources&) = delete;

    // Computes the resource when needed; false for a missing resource.
    bool LireOccupation(uint32_t ARessource, TypeOccupationRessource& AOccupation);
    int32_t TauxOccupation1DeRessource(uint32_t ARessource);
    int32_t TauxOccupation2DeRessource(uint32_t ARessource);
    bool Occupation1ArrondieDeRessource(uint32_t ARessource);
    bool Occupation2ArrondieDeRessource(uint32_t ARessource);
    int32_t OccupationPondere1DeRessource(uint32_t ARessource);
    // Every existing resource, in ascending order (the warm-up after a read).
    void CalculerTout();

    // Family cumuls of a teacher (zero without a row).
    TFixedArrayOfValeurMensuelleZV CumulMensuelDeRubrique(uint32_t AProfesseur, uint32_t ARubrique,
                                                          const TypeDomaineMensuel& AMois);
    TFixedArrayOfValeurMensuelleZV CumulMensuelPondereDeRubrique(uint32_t AProfesseur, uint32_t ARubrique,
                                                                 const TypeDomaineMensuel& AMois);
    TypeFixedArrayOfValeurHebdomadaire CumulHebdomadaireDeRubrique(uint32_t AProfesseur, uint32_t ARubrique,
                                                                   const TypeDomaine& ADomaine);
    TypeFixedArrayOfValeurHebdomadaire CumulHebdomadairePondereDeRubrique(uint32_t AProfesseur, uint32_t ARubrique,
                                                                          const TypeDomaine& ADomaine);
    TypeFixedArrayOfValeurHebdomadaire CumulHebdomadaireCCCA(uint32_t AProfesseur, const TypeDomaine& ADomaine);
    TFixedArrayOfValeurMensuelleZV CumulMensuelCCCA(uint32_t AProfesseur, const TypeDomaineMensuel& AMois);

    // The minutes of the course for the teacher over AFiltre (its relation's weeks within its own).
    TypeCumulsDuCours CalculerCumulsDuCours(uint32_t ACours, uint32_t AProfesseur, TypeDomaine AFiltre);

    // INotifCacheOccupationRessources: everything is computed again when next read.
    void CacheOccupationAMettreAjour() override { InvaliderTout(); }

    const TypeDomaine& DomaineAffichage() const noexcept { return FDomaineAffichage; }
    bool CompterJoursFeries() const noexcept { return FCompterJoursFeries; }
    bool CompterCoursNonPlaces() const noexcept { return FCompterCoursNonPlaces; }
    bool CompterCoursNonPlacables() const noexcept { return FCompterCoursNonPlacables; }
    bool EstCalculee(uint32_t ARessource) const { return FOccupations.contains(ARessource); }
    TXiCumulFamille* XiCumulFamille() const noexcept { return FXiCumulFamille.get(); }

private:
    struct TCumulateurs {
        int32_t Annee = 0, Affichage = 0, Pondere = 0;
        bool AnneeArrondie = false, AffichageArrondie = false;
    };

    void InvaliderRessources(const TCardinalDynArray& ARessources);
    void InvaliderTout();
    void InvaliderSelonRelationFamille(uint32_t ARelationFamille);
    void CalculerOccupationRessource(uint32_t ARessource);
    void CumulerRelationCours(uint32_t ARelation, const TypeEnsemblesParSemaine& APlacesExclues, TCumulateurs& ACumuls);
    void EcrireOccupation(uint32_t ARessource, const TypeOccupationRessource& AOccupation);
    static TypeOccupationRessource Occupation(const TCumulateurs& ACumuls);
    // The family rows.
    void RemettreAZeroCumulsDeProfesseur(uint32_t AProfesseur);
    void CumulerFamilleCFA(uint32_t AProfesseur, uint32_t AMatiere, int32_t AP, int32_t APP, int32_t AA, int32_t APA,
                           const TypeCumulsDuCours& ACumuls);
    void CumulerCCCA(uint32_t AProfesseur, uint32_t AMatiere, const TypeFixedArrayOfValeurHebdomadaire& AHebdomadaire,
                     const TFixedArrayOfValeurMensuelleZV& AMensuel);
    bool CFAActif() const;
    const TypeCumulFamille* LigneCalculee(uint32_t AProfesseur, uint32_t ARubrique);
    int32_t PondererT2(uint32_t ACours, int32_t AValeur) const;

    void GererAbonnements(bool AAbonner);
    void SurRessources(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurCours(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurDisponibilites(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurRelationsFamille(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurRelationsCours(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurToutesRessources(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurModificationTout(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurDomaineAffichage(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurCompterJoursFeries(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurCompterCoursNonPlaces(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurCompterCoursNonPlacables(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);

    TBaseXiZV* FBaseXi;
    IDebutProgression* FProgression;
    QHash<uint32_t, TypeOccupationRessource> FOccupations;
    std::unique_ptr<TXiCumulFamille> FXiCumulFamille;
    TypeDomaine FDomaineAffichage;
    bool FCompterJoursFeries;
    bool FCompterCoursNonPlaces;
    bool FCompterCoursNonPlacables;
    std::unique_ptr<TSuiviLectureBase> FSuiviLecture;
};

// The occupation cache of the base; none when it has none.
TCacheOccupationRessources* CacheOccupationRessourcesDeBase(TBaseXi* ABase);
// The multicast invoker of INotifCacheOccupationRessources of a base's invokers.
Ref<IInvocateurMultipleInterface> InvocateurNotifCacheOccupationRessources(TGestionnaireInvocateursMultiples* AInvocateurs);

} // namespace zv
