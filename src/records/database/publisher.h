#pragma once
// In-process publish/subscribe. An event is named by a path read from the most general element to
// the most specific ("XICS", table class, operation, record number). A notification on a path
// reaches the subscribers of the whole path, then those of each shorter prefix, the root's last;
// each receives the part of the path below the node it subscribed to. A deactivated node anywhere
// on the path silences the notification.
//
//     TPublisher pub;
//     pub.Abonner(CallbackNotification<&TGrille::SurChangement>(&grille), {QStringLiteral("XICS")});
//     pub.Notifier({QStringLiteral("XICS"), QStringLiteral("TXiCours")}, &valeur);
//
// Changes during a delivery: the subscribers to call are taken before the first call. A callback
// subscribed during the delivery is called from the next notification on; a callback unsubscribed
// during the delivery (by itself or by another one) is not called any more, not even later in the
// same delivery, so its object may be gone. Nodes freed during a delivery are never touched again,
// and a publisher destroyed during its own delivery calls nobody further.

#include "foundation/core/classe.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zv {

class TPublisher;

// A routine bound to an object. Two callbacks are equal when both their routine and their object
// are. AEvenement is the part of the path below the subscribed node; AArg is the payload, passed
// through unchanged.
struct TypeCallbackNotification {
    using TypeRoutine = void (*)(void* AObjet, TPublisher* ASender, std::span<const QString> AEvenement,
                                 void* AArg);
    void* FObjet = nullptr;
    TypeRoutine FRoutine = nullptr;

    bool operator==(const TypeCallbackNotification&) const = default;
};

namespace detail {
template <auto AMethode, class T>
void AppelerMethodeNotification(void* AObjet, TPublisher* ASender, std::span<const QString> AEvenement,
                                void* AArg) {
    (static_cast<T*>(AObjet)->*AMethode)(ASender, AEvenement, AArg);
}
} // namespace detail

// Binds a method void T::M(TPublisher*, std::span<const QString>, void*) to an object.
template <auto AMethode, class T>
TypeCallbackNotification CallbackNotification(T* AObjet) {
    return {AObjet, &detail::AppelerMethodeNotification<AMethode, T>};
}

// One subscription; switched off when it is removed or its node destroyed, so a delivery that
// already took it skips it.
struct TAbonnementNotification {
    TypeCallbackNotification FCallback;
    bool FActif = true;
};
using TypeCallbacksNoeud = QList<std::shared_ptr<TAbonnementNotification>>;

// One node of the path tree; it stands for the path of its first FNiveau elements.
class TNoeudEvenement : public TObject {
    ZV_CLASSE(TNoeudEvenement, TObject)
public:
    TNoeudEvenement(TNoeudEvenement* AParent, const QString& AContenu);
    ~TNoeudEvenement() override;
    TNoeudEvenement(const TNoeudEvenement&) = delete;
    TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

    // (length shl 24) + last char + (char before shl 8) + (third from the end shl 16), wrapping.
    static int32_t HashContenu(const QString& AContenu);

    // Attaches the callback to the node of AEvenement (relative to this node), creating the missing
    // nodes; false when that node already holds an equal callback.
    bool Ajouter(std::span<const QString> AEvenement, const TypeCallbackNotification& ACallBack);
    // Calls the callbacks still subscribed, in order.
    static void AppliquerCallbacks(const TypeCallbacksNoeud& ACallbacks, TPublisher* ASender,
                                   std::span<const QString> AEvenement, void* AArg);
    // Removes this node, then its ancestors, while they are empty (no callback, counter 0, no child;
    // never the root). May free this node.
    void Cleanup();

    TNoeudEvenement* Suffixe(const QString& AContenu) const;
    TNoeudEvenement* AjouterSuffixe(const QString& AContenu);

    const QString& Contenu() const { return FContenu; }
    int NbDesactivations() const { return FNbDesactivations; }
    TNoeudEvenement* Parent() const { return FParent; }
    int Niveau() const { return FNiveau; }
    const std::vector<std::unique_ptr<TNoeudEvenement>>& Suffixes() const { return FSuffixes; }
    const TypeCallbacksNoeud& Callbacks() const { return FCallbacks; }

private:
    friend class TPublisher;
    bool EstVide() const;

    QString FContenu;
    int FNbDesactivations = 0;
    TNoeudEvenement* FParent;
    int FNiveau;
    int32_t FHashContenu;
    std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
    TypeCallbacksNoeud FCallbacks;
};

class TPublisher : public TObject {
    ZV_CLASSE(TPublisher, TObject)
public:
    TPublisher();
    ~TPublisher() override;
    TPublisher(const TPublisher&) = delete;
    TPublisher& operator=(const TPublisher&) = delete;

    // False when the path's node already holds an equal callback (nothing changes).
    bool Abonner(const TypeCallbackNotification& ACallback, const QStringList& AEvenement);
    bool AbonnerATout(const TypeCallbackNotification& ACallback);
    // Removes every equal callback from the deepest existing node along the path; true when one was.
    bool Desabonner(const TypeCallbackNotification& ACallback, const QStringList& AEvenement);
    void Notifier(const QStringList& AEvenement, void* AArg);
    // AVal false deactivates the path's node (counter + 1), true reactivates it (counter - 1).
    void ActivationEvenement(const QStringList& AEvenement, bool AVal);

    TNoeudEvenement* Racine() const { return FRacine.get(); }

private:
    TNoeudEvenement* NoeudLePlusProfond(std::span<const QString> AEvenement) const;

    std::unique_ptr<TNoeudEvenement> FRacine;
};

} // namespace zv
