#include "foundation/arrays/custommethodes.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/core/metainfo.h"
#include "foundation/serialisation/serialisation.h"

#include <functional>
#include <memory>
#include <utility>

namespace zv {

namespace {

template <class T>
int Signe(const T& A, const T& B, int AMode) {
    const int signe = A < B ? -1 : B < A ? 1 : 0;
    return AMode == 1 ? -signe : signe;
}

} // namespace

// ---- TMethodesCardinal

void TMethodesCardinal::Vider(uint32_t& AValeur, bool) {
    AValeur = 0;
}

bool TMethodesCardinal::EstValeurNulle(uint32_t) {
    return false;
}

int TMethodesCardinal::Comparer(uint32_t AValeur1, uint32_t AValeur2, int AMode, IInterface*) {
    return Signe(AValeur1, AValeur2, AMode);
}

void TMethodesCardinal::Serialiser(uint32_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireNaturel(AValeur);
}

uint32_t TMethodesCardinal::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    uint32_t valeur = 0;
    AFormateur->LireNaturel(valeur);
    return valeur;
}

Ref<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{D4B4E294-DF27-413D-9616-D75D69765B60}"), QStringLiteral("CARDINAL"),
                                           {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}

// ---- TMethodesInteger

void TMethodesInteger::Vider(int32_t& AValeur, bool) {
    AValeur = 0;
}

bool TMethodesInteger::EstValeurNulle(int32_t) {
    return false;
}

int TMethodesInteger::Comparer(int32_t AValeur1, int32_t AValeur2, int AMode, IInterface*) {
    return Signe(AValeur1, AValeur2, AMode);
}

void TMethodesInteger::Serialiser(int32_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireEntier(AValeur);
}

int32_t TMethodesInteger::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int32_t valeur = 0;
    AFormateur->LireEntier(valeur);
    return valeur;
}

Ref<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"), QStringLiteral("INTEGER"),
                                           {QStringLiteral("LONGINT")});
}

// ---- TMethodesString

void TMethodesString::Vider(QString& AValeur, bool) {
    AValeur.clear();
}

bool TMethodesString::EstValeurNulle(const QString& AValeur) {
    return AValeur.isEmpty();
}

int TMethodesString::Comparer(const QString& AValeur1, const QString& AValeur2, int AMode, IInterface*) {
    const int signe = ComparerChainesLocale(AValeur1, AValeur2, ocIgnorerCasse);
    return AMode == 1 ? -signe : signe;
}

void TMethodesString::Serialiser(const QString& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireChaine(AValeur);
}

QString TMethodesString::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    QString valeur;
    AFormateur->LireChaine(valeur);
    return valeur;
}

Ref<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), QStringLiteral("STRING"));
}

// ---- TMethodesObject

void TMethodesObject::Vider(TObject*& AValeur, bool ALiberer) {
    std::unique_ptr<TObject> objet(std::exchange(AValeur, nullptr));
    if (!ALiberer)
        objet.release();
}

bool TMethodesObject::EstValeurNulle(const TObject* AValeur) {
    return AValeur == nullptr;
}

int TMethodesObject::Comparer(const TObject* AValeur1, const TObject* AValeur2, int AMode, IInterface*) {
    const std::less<const TObject*> inferieur;
    const int signe = inferieur(AValeur1, AValeur2) ? -1 : inferieur(AValeur2, AValeur1) ? 1 : 0;
    return AMode == 1 ? -signe : signe;
}

void TMethodesObject::Serialiser(TObject* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireInstance(AValeur, AFormat);
}

TObject* TMethodesObject::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    return AFormateur->LireInstance(AFormat).release();
}

Ref<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfoClasse(&TObject::Classe());
}

} // namespace zv
