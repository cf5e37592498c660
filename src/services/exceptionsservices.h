#pragma once
// The exceptions a peer's service may send back: no service of this program raises them, but a
// received one is rebuilt as its class (each is registered by name), so that callers can treat
// EOperationNonApplicable and its descendants as a refused change.
//
// A table travels as its class name, resolved on reading through the serialisation context's
// database ("BaseXi"): a reader without that base keeps the name and no class.

#include "foundation/domains/domaine.h"
#include "foundation/errors/exceptionserialisable.h"

#include <cstdint>

namespace zv {

struct TClasse;

class EArgumentInvalide : public EExceptionSerialisable {
    ZV_EXCEPTION(EArgumentInvalide, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
    ZV_EXCEPTION(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;

    // The message, then the table's class name (empty for none).
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TClasse* ClasseXi = nullptr; // the entity table's class
    QString NomClasseXi;               // its name, kept when the reader has no such table
};

class EReferenceInvalide : public EExceptionSerialisable {
    ZV_EXCEPTION(EReferenceInvalide, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;

    // The message, the table's class name, then the record number.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TClasse* ClasseXi = nullptr;
    QString NomClasseXi;
    uint32_t Numero = 0;
};

class EOperationNonApplicable : public EExceptionSerialisable {
    ZV_EXCEPTION(EOperationNonApplicable, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

class EEtapeRefusee : public EOperationNonApplicable {
    ZV_EXCEPTION(EEtapeRefusee, EOperationNonApplicable)
public:
    using EOperationNonApplicable::EOperationNonApplicable;
};

class EAmenagementDomaineFerie : public EOperationNonApplicable {
    ZV_EXCEPTION(EAmenagementDomaineFerie, EOperationNonApplicable)
public:
    using EOperationNonApplicable::EOperationNonApplicable;

    // The message, then the weeks as their bytes.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeDomaineHebdomadaire FSemainesConflit; // the weeks in conflict with public holidays
};

class EErreurAnormale : public EExceptionSerialisable {
    ZV_EXCEPTION(EErreurAnormale, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

} // namespace zv
