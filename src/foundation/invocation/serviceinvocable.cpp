#include "foundation/invocation/serviceinvocable.h"

#include "foundation/text/format.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QReadWriteLock>

#include <unordered_map>

namespace zv {

namespace {

struct THacheGuid {
    size_t operator()(const TGUID& AGuid) const noexcept { return qHashBits(&AGuid, sizeof AGuid); }
};

// Entries never move nor go: their addresses are handed out.
struct TRegistre {
    QReadWriteLock FVerrou;
    std::unordered_map<TGUID, std::unique_ptr<TEntreeServiceInvocable>, THacheGuid> FEntrees;
};

TRegistre& Registre() {
    static TRegistre registre;
    return registre;
}

} // namespace

namespace detail {

void EnregistrerServiceInvocable(const TEntreeServiceInvocable& AEntree) {
    TRegistre& registre = Registre();
    QWriteLocker verrou(&registre.FVerrou);
    std::unique_ptr<TEntreeServiceInvocable>& entree = registre.FEntrees[AEntree.FDescription->FGuid];
    if (!entree)
        entree = std::make_unique<TEntreeServiceInvocable>(AEntree);
    // A declaration without relay keeps the relay of an earlier one.
    else if (AEntree.FCreerRelais)
        entree->FCreerRelais = AEntree.FCreerRelais;
}

int32_t RejouerQueryInterface(IInterface* ACible, TypeCadreAppel ACadre) {
    return ACible->QueryInterface(*static_cast<const TGUID*>(ACadre[3]), static_cast<void**>(ACadre[4]));
}

int32_t RejouerAddRef(IInterface* ACible, TypeCadreAppel) {
    return ACible->_AddRef();
}

int32_t RejouerRelease(IInterface* ACible, TypeCadreAppel) {
    return ACible->_Release();
}

} // namespace detail

const TEntreeServiceInvocable* TrouverServiceInvocable(const TGUID& AGuid) {
    TRegistre& registre = Registre();
    QReadLocker verrou(&registre.FVerrou);
    const auto it = registre.FEntrees.find(AGuid);
    return it == registre.FEntrees.end() ? nullptr : it->second.get();
}

namespace {

const TEntreeServiceInvocable& EntreeDeclaree(const TGUID& AGuid) {
    const TEntreeServiceInvocable* entree = TrouverServiceInvocable(AGuid);
    if (!entree)
        throw Exception(Format(QStringLiteral("Interface non déclarée invocable : %s"), {GUIDToString(AGuid)}));
    return *entree;
}

} // namespace

std::unique_ptr<TRelaisServiceInvocableBase> CreerRelais(const TGUID& AGuid, IExecuteurAppel* AExecuteur) {
    const TEntreeServiceInvocable& entree = EntreeDeclaree(AGuid);
    if (!entree.FCreerRelais)
        throw Exception(Format(QStringLiteral("Interface invocable sans relais : %s %s"),
                               {QString::fromUtf8(entree.FDescription->FNom), GUIDToString(AGuid)}));
    return entree.FCreerRelais(AExecuteur);
}

int32_t RejouerAppel(IInterface* ACible, const TGUID& AGuid, int32_t ANumero, TypeCadreAppel ACadre) {
    const TEntreeServiceInvocable& entree = EntreeDeclaree(AGuid);
    if (ANumero < 0 || ANumero >= entree.FNombreMethodes)
        throw ERangeError(Format(QStringLiteral("Méthode %d inexistante dans %s"),
                                 {ANumero, QString::fromUtf8(entree.FDescription->FNom)}));
    void* interface = nullptr;
    if (!ACible || ACible->QueryInterface(AGuid, &interface) != S_OK)
        throw EIntfCastError(Format(QStringLiteral("Interface non supportée : %s"),
                                    {QString::fromUtf8(entree.FDescription->FNom)}));
    // QueryInterface took a reference on the object: given back whatever the call does.
    const Ref<IInterface> garde = Ref<IInterface>::Attacher(ACible);
    return entree.FRejeux[ANumero](interface, ACadre);
}

int32_t RejouerAppel(IInterface* ACible, IInfoServiceInvocable* AInfo, int32_t ANumero, TypeCadreAppel ACadre) {
    return RejouerAppel(ACible, AInfo->GetGuid(), ANumero, ACadre);
}

} // namespace zv
