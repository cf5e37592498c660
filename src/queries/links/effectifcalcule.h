#pragma once
// Computed head counts of classes, TD and option groups while the base manages students one by
// one ("GESTELEVES"): the year of each such resource cut into periods in which its students do not
// change, kept by TCacheEffectifCalcule in step with the memberships, the resources and the
// parameters, and put back by a rollback of the base's transaction. A group counts through its
// components.

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "foundation/time/ensembledatetime.h"
#include "model/base/participantstransaction.h"
#include "records/database/publisher.h"
#include "storage/basefile/suivilecturebase.h"
#include "records/database/xiclientserveur.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <span>

namespace zv {

class TBaseXi;
class TBaseXiZV;
class TNetBase;

// One period of one resource.
struct TypeEffectifCalculeDuJour {
    uint32_t NumeroRessource = 0;
    TDateTime DateEntree;
    TDateTime DateSortie;
    // The students present during the whole period.
    TypeEnsembleCardinal ListeEtudiants;
};
// The students are no key and stay out of the field descriptors.
ZV_ARTICLE(TypeEffectifCalculeDuJour, ZV_CHAMP(NumeroRessource), ZV_CHAMP(DateEntree), ZV_CHAMP(DateSortie))

class TXiEffectifCalcule : public TXiClientServeur<TypeEffectifCalculeDuJour> {
    ZV_CLASSE(TXiEffectifCalcule, TXiClientServeur<TypeEffectifCalculeDuJour>)
public:
    explicit TXiEffectifCalcule(TBaseXiZV* ABase);

    // Empties the table and computes every resource again (nothing without "GESTELEVES").
    void Initialiser();
    // The periods of the resource again; a resource gone, or of another kind, keeps none.
    void RecalculerRessource(uint32_t ARessource);
    // The resource's periods, by first day.
    TCardinalDynArray PeriodesDeRessource(uint32_t ARessource) const;
    // The period holding the day of ADate; 0 when none.
    uint32_t PeriodeDuJour(uint32_t ARessource, TDateTime ADate) const;

    TypeEnsembleCardinal ElevesALaDate(uint32_t ARessource, TDateTime ADate);
    TypeEnsembleCardinal ElevesSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine);
    int32_t EffectifALaDate(uint32_t ARessource, TDateTime ADate);
    int32_t EffectifSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine);
    // The entered count, or the computed one when the settings and the resource say so.
    int32_t EffectifSelonGestion(uint32_t ARessource, const TypeDomaine& ADomaine);
    // What a course adds for the resource: an entered count and the students to unite.
    void EffectifEtElevesSelonGestion(uint32_t ARessource, const TypeDomaine& ADomaine,
                                      TypeEnsembleCardinal& AEleves, int32_t& AEffectifSaisi);

private:
    bool GestionParEleves() const;
    bool EstGroupe(uint32_t ARessource) const;
    void CalculerRelations(const TCardinalDynArray& ARelations);
    void CalculerPeriodesRessource(uint32_t ARessource, const TCardinalDynArray& ARelations,
                                   TypeEnsembleDateTime ADates);
    // Over the components of a group: the union of their students, and the sum of the entered
    // counts of those that give one (unless "GESTEFFECTIF"); AAvecSaisi: one did.
    int32_t EffectifGroupe(uint32_t AGroupe, const TDateTime* ADate, const TypeDomaine* ADomaine,
                           TypeEnsembleCardinal& AUnion, bool& AAvecSaisi);

    TBaseXiZV* FBase;
    TIndexComparaison_* FParRessource;
};

class TCacheEffectifCalcule : public TObject, public TParticipantTransactionBase {
    ZV_CLASSE(TCacheEffectifCalcule, TObject)
public:
    // ABaseFichier: the base file whose end of read starts the full computation; none in tests of
    // the database alone. Registers with ABaseXiZV, which owns and frees it.
    TCacheEffectifCalcule(TNetBase* ABaseFichier, TBaseXiZV* ABaseXiZV);
    ~TCacheEffectifCalcule() override;
    TCacheEffectifCalcule(const TCacheEffectifCalcule&) = delete;
    TCacheEffectifCalcule& operator=(const TCacheEffectifCalcule&) = delete;

    int32_t Get(uint32_t ANumeroRessource, TDateTime ADate);
    int32_t Get(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
    int32_t EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
    void EffectifRessourceASommerPourCours(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                           int32_t& AEffectifSaisi, TypeEnsembleCardinal& AListeEtudiants);
    // The count in decimal; empty for 0.
    QString StrEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate);
    QString StrEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
    QString StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);

    void ToutCalculer() { FXiEffectifCalcule->Initialiser(); }
    TXiEffectifCalcule* XiEffectifCalcule() const noexcept { return FXiEffectifCalcule.get(); }

    std::unique_ptr<TInfosTransactionSupplementaire> CreerInfosTransaction() override;

private:
    void GererAbonnements(bool AAbonner);
    void SurAppartenances(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurRessources(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurParametre(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);

    std::unique_ptr<TXiEffectifCalcule> FXiEffectifCalcule;
    TBaseXiZV* FBaseXi;
    // Rebuilds everything at the end of each read of the base file.
    std::unique_ptr<TSuiviLectureBase> FSuiviLecture;
    // The resource of a membership or the resource about to be deleted or moved; 0 otherwise.
    uint32_t FRessourceEnAttente = 0;
};

// The head-count cache of the base; none when it has none.
TCacheEffectifCalcule* CacheEffectifCalculeDeBase(TBaseXi* ABase);

// Hung on a transaction of the base: a rollback puts the periods back as they were at its start.
class TInfosTransactionCacheEffectifCalcule : public TInfosTransactionSupplementaire {
    ZV_CLASSE(TInfosTransactionCacheEffectifCalcule, TInfosTransactionSupplementaire)
public:
    // ACacheEffectifCalcule none: does nothing.
    explicit TInfosTransactionCacheEffectifCalcule(TCacheEffectifCalcule* ACacheEffectifCalcule);
    void Commit() override;
    void Rollback(bool AEtaitSimulation) override;

private:
    TypeTransactionXi FTransaction;
    bool FOuverte = false;
};

} // namespace zv
