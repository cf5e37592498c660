#include "proxies/proxyserviceinvocable.h"

namespace zv {

namespace proxyserviceinvocable {

template <class F>
void EcrireEntreeTrace(IFormatter* AFormateur, const QString& ANom, F&& AEcrire) {
    AFormateur->DebutEcriture(ANom);
    AEcrire();
    AFormateur->FinEcriture();
}

} // namespace proxyserviceinvocable

void TProxyServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireGUID(FGuidService);
    AFormateur->EcrireBooleen(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireGUID(FGuidService);
    AFormateur->LireBooleen(FAsynchronePossible);
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    using proxyserviceinvocable::EcrireEntreeTrace;
    EcrireEntreeTrace(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireChaine(ClassName()); });
    EcrireEntreeTrace(AFormateur, QStringLiteral("Service"), [&] { AFormateur->EcrireGUID(FGuidService); });
    EcrireEntreeTrace(AFormateur, QStringLiteral("AsynchronePossible"),
                      [&] { AFormateur->EcrireBooleen(FAsynchronePossible); });
}

} // namespace zv
