#include "foundation/core/dictionnaireextensions.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/process/threadprincipal.h"

#include <memory>

namespace zv {

TDictionnaireExtensions::~TDictionnaireExtensions() {
    // Objects released here may withdraw their own registrations: empty the table first.
    auto extensions = std::move(FExtensions);
    FExtensions.clear();
}

void TDictionnaireExtensions::Ajouter(const TGUID& AGuid, IInterface* AExtension, const void* AReference) {
    if (FExtensions.contains(AGuid))
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FExtensions.insert(AGuid, TEntree{Ref<IInterface>(AExtension), AReference});
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
    const auto it = FExtensions.constFind(AGuid);
    if (it == FExtensions.cend())
        return;
    const Ref<IInterface> extension = it->FExtension; // kept until every entry is gone
    const void* reference = it->FReference;
    QList<TGUID> aSupprimer;
    for (auto e = FExtensions.cbegin(); e != FExtensions.cend(); ++e)
        if (e->FReference == reference)
            aSupprimer.append(e.key());
    for (const TGUID& g : aSupprimer)
        FExtensions.remove(g);
}

bool TDictionnaireExtensions::TryGetNonType(const TGUID& AGuid, void** AObjet) {
    *AObjet = nullptr;
    const auto it = FExtensions.constFind(AGuid);
    if (it == FExtensions.cend())
        return false;
    // The object is asked for the interface rather than returned as registered.
    const Ref<IInterface> extension = it->FExtension;
    return extension && extension->QueryInterface(AGuid, AObjet) == S_OK;
}

void TDictionnaireExtensions::GetNonType(const TGUID& AGuid, void** AObjet) {
    if (!TryGetNonType(AGuid, AObjet))
        throw Exception(Format(QStringLiteral("Extension non recensée %s"), {GUIDToString(AGuid)}));
}

namespace {
std::unique_ptr<TDictionnaireExtensions> GDictionnaire;
} // namespace

TDictionnaireExtensions* TSingletonDictionnaireExtensions::GetDictionnaireExtensions() {
    if (!EstThreadPrincipal())
        return nullptr;
    if (!GDictionnaire) {
        GDictionnaire = std::make_unique<TDictionnaireExtensions>();
        RecenserPourFinalisation<TSingletonDictionnaireExtensions>();
    }
    return GDictionnaire.get();
}

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Dictionnaire() {
    TDictionnaireExtensions* d = GetDictionnaireExtensions();
    if (!d)
        throw Exception(QStringLiteral(
            "Le dictionnaire des extensions n'est accessible que depuis le thread principal"));
    return *d;
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
    Dictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::Finaliser() {
    // reset() forgets the dictionary before destroying it: an object released meanwhile that uses
    // the facade gets a new one, registered for finalisation again.
    GDictionnaire.reset();
}

} // namespace zv
