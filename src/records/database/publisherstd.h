#pragma once
// The standard vocabulary of the publishers: operations on records and on bases, the roots of the
// event paths, the decoding functions for subscribers, and the inhibition of a base's events.
//
// A subscriber of ["XICS", table class name] receives the suffix [operation name, record number]
// and decodes it with OpEtArticle.

#include "records/database/publisher.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

enum class TypeOperation : uint8_t {
    cNotifGenerique,
    cNotifAvantCreation,
    cNotifApresCreation,
    cNotifAvantModification,
    cNotifApresModification,
    cNotifAvantSuppression,
    cNotifApresSuppression,
    cNotifAvantSuppressionBatch,
};

enum class TypeOperationOuverture : uint8_t {
    cNotifAvantOuverture,
    cNotifApresOuverture,
    cNotifAvantFermeture,
    cNotifApresFermeture,
};

// Roots of the event paths.
const QString& RacineEvenementsTables();              // "XICS"
const QString& RacineEvenementsParametresBase();      // "PARAMBASE"
const QString& RacineEvenementsApi();                 // "API"
const QString& RacineEvenementsParametreUtilisateur(); // "ParametreUtilisateur"

// "NotifGenerique", "AvantCreation"... in the order of the enumeration.
const QString& NomOperation(TypeOperation AOperation);

class TPublisherStd : public TPublisher {
    ZV_CLASSE(TPublisherStd, TPublisher)
public:
    TPublisherStd() = default;

    // True while the events of the base must not be published.
    virtual bool EvenementsSuspendus() = 0;
    // Silences the base's events (the "API" root here; derived publishers add their own roots).
    virtual void InhiberEvenementsBase();
    virtual void DesinhiberEvenementsBase();

    // The operation named exactly AMorceauEvt; cNotifGenerique when no name matches.
    static TypeOperation QuelleOperation(const QString& AMorceauEvt);
    // AMorceauEvt read as a decimal number; 0 when it is not one.
    static uint32_t QuelArticle(const QString& AMorceauEvt);
    // 0 for an empty path, otherwise QuelArticle of its first element.
    static uint32_t Article(std::span<const QString> AEvt);
    // The operation named by the first element (cNotifGenerique for an empty path); AArticle the
    // number in the second element, 0 when there is none.
    static TypeOperation OpEtArticle(std::span<const QString> AEvt, uint32_t& AArticle);

    int32_t FCompteurInhibationAffichage = 0;
    int32_t FCompteurBlocageApi = 0;
};

} // namespace zv
