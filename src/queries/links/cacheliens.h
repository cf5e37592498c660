#pragma once
// TCacheLiens: the one entry to the links between student groups of an opened base. It owns the
// table of computed links, keeps it in step with the memberships, part links, resources and
// parameters through the base's events, and follows the base's transactions: each transaction
// gets a TInfosTransactionCacheLiens that puts the links and the set of up-to-date resources back
// as they were at its start when it is rolled back.
//
// Every query first brings the links of the resources it names up to date. A base without a link
// cache answers nil to CacheLiensDeBase; callers check.

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "model/base/participantstransaction.h"
#include "queries/links/lienscalcules.h"
#include "records/database/publisher.h"
#include "storage/basefile/suivilecturebase.h"
#include "records/tables/customxi.h"

#include <cstdint>
#include <memory>
#include <span>

namespace zv {

class IConsultationEtatModeExclusif;
class IInstanciateurProgression;
class TBaseXi;
class TBaseXiZV;
class TGestionnaireInvocateursMultiples;
class TNetBase;

// A resource and the dates of one of its links.
struct TypeCardinalArrayOfTInterval {
    uint32_t Numero = 0;
    TIntervalDatetimeDynArray Intervals;
};

class TCacheLiens : public TObject, public TParticipantTransactionBase {
    ZV_CLASSE(TCacheLiens, TObject)
public:
    // ABaseFichier: the base file whose events (end of read, destruction) the cache follows; none
    // in tests of the database alone. Registers with ABaseXiZV, which owns and frees it.
    // AGestEvenementsAppli: the application's event manager, whose change of exclusive mode
    // rebuilds the links; it outlives the cache. AInstanciateurProgression: shows the progress of
    // full rebuilds. Either may be none.
    TCacheLiens(TNetBase* ABaseFichier, TBaseXiZV* ABaseXiZV,
                TGestionnaireInvocateursMultiples* AGestEvenementsAppli = nullptr,
                IInstanciateurProgression* AInstanciateurProgression = nullptr);
    ~TCacheLiens() override;
    TCacheLiens(const TCacheLiens&) = delete;
    TCacheLiens& operator=(const TCacheLiens&) = delete;

    void ActualiserTout();

    bool IlExisteUnLienAutoEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // An automatic link holds during at least one week of ADomaine.
    bool IlExisteUnLienAutoEntreLesRessourcesDansDomaine(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                         const TypeDomaine& ADomaine);
    bool IlExisteUnLienManuelEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    bool LesRessourcesSuivantesSontLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    // The dates of the manual link, else of the automatic one; empty when none.
    TIntervalDatetimeDynArray GetIntervallesPartiesLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    TIntervalDatetimeDynArray DatesValiditeDuLienAuto(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2);
    int32_t NombreDeLiensPourLaRessource(uint32_t ANumeroRessource);
    // The resources linked to it at any time of the year; with AUniquementDansDiplome only those of
    // the same mother, with AUniquementHorsDiplome only those of another (both: none).
    TCardinalDynArray ListeRessourcesLieesDeRessourceNumero(uint32_t ANumeroRessource, bool AUniquementDansDiplome,
                                                            bool AUniquementHorsDiplome);
    TCardinalDynArray ListeRessourcesLieesDeRessourceDansIntervalles(uint32_t ANumeroRessource,
                                                                     const TIntervalDatetimeDynArray& AIntervallesDates,
                                                                     bool AUniquementDansDiplome,
                                                                     bool AUniquementHorsDiplome);
    // One pair per link (in link order) with the part of its dates within the given ones.
    QList<TypeCardinalArrayOfTInterval> ListeRessourcesIntervallesDatesLiensDeRessource(
        uint32_t ANumeroRessource, const TIntervalDatetimeDynArray& AIntervallesDates, bool AUniquementDansDiplome,
        bool AUniquementHorsDiplome);
    // No recomputation; an empty record and false for a number naming no link.
    bool TryGetLienCalcule(uint32_t ANumeroLienCalcule, TypeLienCalcule& ALienCalcule) const;
    TCardinalDynArray NumerosArticlesLiensAutos();
    TCardinalDynArray NumerosArticlesLiensCalcules();
    TCardinalDynArray NumerosArticlesLiensCalculesDeRessourceNumero(const TCardinalDynArray& ATabRessources,
                                                                    bool AUniquementLiensAuto);

    TXiLiensCalcules* XiLiensCalcules() const noexcept { return FXiLiensCalcules.get(); }

    // TParticipantTransactionBase
    std::unique_ptr<TInfosTransactionSupplementaire> CreerInfosTransaction() override;

private:
    struct TLienRetenu {
        uint32_t Autre;
        TIntervalDatetimeDynArray Intervalles;
    };
    // The links of the resource (as first, then as second resource) whose other end passes the
    // diploma filters and whose dates meet AIntervalles, with their common dates.
    QList<TLienRetenu> LiensRetenus(uint32_t ARessource, const TIntervalDatetimeDynArray& AIntervalles,
                                    bool AUniquementDansDiplome, bool AUniquementHorsDiplome, bool AOrdreNumeros);
    void AssurerCalculDe(const TCardinalDynArray& ARessources);
    void AssurerCalculDeux(uint32_t ARessource1, uint32_t ARessource2);
    void AssurerCalculDeGenres(bool AAvecOptions);
    void Abonner(bool AAbonner);

    void SurLiensPartie(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurAppartenances(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurRessources(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurParametre(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurChangementModeExclusif(IConsultationEtatModeExclusif* AEtat);

    std::unique_ptr<TXiLiensCalcules> FXiLiensCalcules;
    TBaseXiZV* FBaseXi;
    TGestionnaireInvocateursMultiples* FGestEvenementsAppli;
    // Rebuilds everything at the end of each read of the base file.
    std::unique_ptr<TSuiviLectureBase> FSuiviLecture;
    // The resource of a membership about to change; 0 otherwise.
    uint32_t FAncienNoRessource = 0;
    // The two ends of a part link about to be deleted or changed.
    uint32_t FNumeroRessource1 = 0;
    uint32_t FNumeroRessource2 = 0;
};

// The link cache of the base; none when it has none.
TCacheLiens* CacheLiensDeBase(TBaseXi* ABase);

// Hung on a transaction of the base: on a rollback, the links and the set of up-to-date resources
// return to what they were when it opened. Each keeps its own copy of that set, so nested
// transactions each go back to their own start.
class TInfosTransactionCacheLiens : public TInfosTransactionSupplementaire {
    ZV_CLASSE(TInfosTransactionCacheLiens, TInfosTransactionSupplementaire)
public:
    // ACacheLiens none: does nothing.
    explicit TInfosTransactionCacheLiens(TCacheLiens* ACacheLiens);
    ~TInfosTransactionCacheLiens() override;
    void Commit() override;
    void Rollback(bool AEtaitSimulation) override;

private:
    TypeTransactionXi FTransaction;
    TCacheLiens* FCacheLiens;
    TypeEnsembleCardinal FRessourcesCalculees;
    bool FOuverte = false;
};

} // namespace zv
