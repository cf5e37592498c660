#pragma once
// Errors: results that report a failure (or a cancellation) with a message.

#include "foundation/errors/resultat.h"

namespace zv {

// Base of the errors: EstErreur answers true.
class TErreur_ : public TImplemente<TResultat, IErreur> {
    ZV_CLASSE(TErreur_, TResultat)
public:
    using TImplemente::TImplemente;

    bool EstErreur() override;
    void ChainerDans(Ref<IErreur>& AParent, const QString& AMessage) override;
};

class TErreur : public TErreur_ {
    ZV_CLASSE(TErreur, TErreur_)
public:
    explicit TErreur(bool ALibererAZero = false) : TErreur_(ALibererAZero) {}
    explicit TErreur(const QString& AMessage) : TErreur_(true), FMessage(AMessage) {}
    // A literal message is a message, not a flag.
    explicit TErreur(const char* AMessage) : TErreur(QString::fromUtf8(AMessage)) {}

    QString GetMessage() override;

    // The message after the sub-results.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    QString FMessage;
};

// A cancellation: EstAnnulation answers true, and it is still an error.
class TErreurAnnulation : public TErreur {
    ZV_CLASSE(TErreurAnnulation, TErreur)
public:
    using TErreur::TErreur;

    bool EstAnnulation() override;
};

} // namespace zv
