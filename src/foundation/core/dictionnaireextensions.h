#pragma once
// The dictionary of extensions: the process-wide map from an interface GUID to the object
// registered as that interface's implementation. Start-up registers the shared services, every
// other component asks for the interface it needs, shutdown withdraws the registrations.
//
//     TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
//     ...
//     Ref<IPileGestionMessageSimple> p;
//     if (TSingletonDictionnaireExtensions::TryGet(p)) ...
//
// It belongs to the main thread: from any other thread the facade raises and changes nothing.

#include "foundation/core/classefinalisable.h"
#include "foundation/core/interface.h"

#include <QtCore/QHash>

#include <vector>

namespace zv {

class TDictionnaireExtensions {
public:
    TDictionnaireExtensions() = default;
    TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
    TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;
    ~TDictionnaireExtensions();

    // Registers AExtension (counted) under AGuid; a GUID already registered raises EListError and
    // keeps the first registration. The interface through which the object is passed is its
    // reference here (see SupprimerExtension).
    template <class I>
    void AjouterExtension(const TGUID& AGuid, I* AExtension) {
        Ajouter(AGuid, AExtension, static_cast<const void*>(AExtension));
    }
    // AjouterExtension for each GUID in order; a duplicate raises there, the earlier ones stay.
    template <class I>
    void AjouterExtensions(const std::vector<TGUID>& AGuids, I* AExtension) {
        for (const TGUID& g : AGuids)
            AjouterExtension(g, AExtension);
    }
    // Removes AGuid and every other GUID registered through the very same interface reference:
    // an object registered under several GUIDs through one interface goes under all of them, one
    // registered through different interfaces stays under the others. An unregistered GUID does
    // nothing.
    void SupprimerExtension(const TGUID& AGuid);

    // The registered object's interface AGuid (one reference taken, as QueryInterface gives it)
    // in AObjet, which is cleared first. False when AGuid is not registered or the object
    // registered under it does not implement it.
    bool TryGetNonType(const TGUID& AGuid, void** AObjet);
    // TryGetNonType; raises Exception "Extension non recensée {GUID}" when it fails.
    void GetNonType(const TGUID& AGuid, void** AObjet);

    template <class I>
    bool TryGet(Ref<I>& AObjet) {
        void* p = nullptr;
        const bool trouve = TryGetNonType(I::IID, &p);
        AObjet = Ref<I>::Attacher(static_cast<I*>(p));
        return trouve;
    }
    template <class I>
    Ref<I> Get() {
        void* p = nullptr;
        GetNonType(I::IID, &p);
        return Ref<I>::Attacher(static_cast<I*>(p));
    }

private:
    struct TEntree {
        Ref<IInterface> FExtension;
        const void* FReference; // the interface pointer as registered
    };
    void Ajouter(const TGUID& AGuid, IInterface* AExtension, const void* AReference);

    QHash<TGUID, TEntree> FExtensions;
};

// Static class owning the process's dictionary, created by the first use on the main thread and
// freed by class finalisation.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
public:
    // The dictionary on the main thread (created on first call); none on any other thread.
    static TDictionnaireExtensions* GetDictionnaireExtensions();

    template <class I>
    static void AjouterExtension(const TGUID& AGuid, I* AExtension) {
        Dictionnaire().AjouterExtension(AGuid, AExtension);
    }
    template <class I>
    static void AjouterExtensions(const std::vector<TGUID>& AGuids, I* AExtension) {
        Dictionnaire().AjouterExtensions(AGuids, AExtension);
    }
    static void SupprimerExtension(const TGUID& AGuid);
    template <class I>
    static bool TryGet(Ref<I>& AObjet) {
        return Dictionnaire().TryGet(AObjet);
    }
    template <class I>
    static Ref<I> Get() {
        return Dictionnaire().template Get<I>();
    }

    // Frees the dictionary, releasing every object still registered.
    static void Finaliser();

private:
    // The dictionary, or raises off the main thread.
    static TDictionnaireExtensions& Dictionnaire();
};

} // namespace zv
