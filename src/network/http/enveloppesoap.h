#pragma once
// SOAP 1.1 envelopes of remote calls in the RPC style with SOAP encoding: one operation whose
// parameters are strings or objects of one string property, and the reading of its answer.

#include "foundation/errors/exception.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

// A SOAP fault answered by a service.
class EExceptionFauteSoap : public Exception {
    ZV_EXCEPTION(EExceptionFauteSoap, Exception)
public:
    EExceptionFauteSoap(const QString& AFaultString, const QString& AFaultCode)
        : Exception(AFaultString), FFaultCode(AFaultCode) {}
    const QString& FaultCode() const noexcept { return FFaultCode; }

private:
    QString FFaultCode;
};

struct TParametreSoap {
    QString Nom;
    // A remotable class of the service's namespace; empty for a plain string.
    QString Classe;
    // The class's one property.
    QString Propriete;
    QString Valeur;
};

QByteArray EcrireEnveloppeSoap(const QString& AEspaceNoms, const QString& AOperation,
                               const QList<TParametreSoap>& AParametres);

// The answer's return value: the text of the element ANom (the property of a returned object),
// or, with an empty name, the text of the response's first part. A fault raises
// EExceptionFauteSoap; an envelope that cannot be read raises EErreurXml or Exception.
QString LireReponseSoap(const QByteArray& AReponse, const QString& ANom);

} // namespace zv
