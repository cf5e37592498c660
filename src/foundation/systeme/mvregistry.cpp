#include "foundation/systeme/mvregistry.h"

namespace zv {

TMVRegistry::TMVRegistry(TRacineRegistre ARootKey) : FRootKey(ARootKey) {}

TMVRegistry::~TMVRegistry() = default;

QString TMVRegistry::CurrentPath() const {
    return FCle ? FCle->Chemin() : QString();
}

void TMVRegistry::CloseKey() {
    FCle.reset();
}

bool TMVRegistry::SetBase(const QString& ABase, TRacineRegistre ARootKey) {
    CloseKey();
    if (ARootKey != TRacineRegistre::Aucune)
        FRootKey = ARootKey;
    const QString base = ABase.endsWith(u'\\') ? ABase : ABase + u'\\';
    FCle = TCleRegistre::Ouvrir(FRootKey, base, true);
    return FCle != nullptr;
}

QString TMVRegistry::ReadString(const QString& AName) const {
    return FCle ? FCle->LireChaine(AName).value_or(QString()) : QString();
}

bool TMVRegistry::ValueExists(const QString& AName) const {
    return FCle && FCle->ExisteValeur(AName);
}

bool TMVRegistry::WriteString(const QString& AName, const QString& AValue) {
    return FCle && FCle->EcrireChaine(AName, AValue);
}

} // namespace zv
