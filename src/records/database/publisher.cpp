#include "records/database/publisher.h"

#include <algorithm>

namespace zv {

namespace {

std::span<const QString> Vue(const QStringList& AListe) {
    return {AListe.constData(), static_cast<size_t>(AListe.size())};
}

} // namespace

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, const QString& AContenu)
    : FContenu(AContenu), FParent(AParent), FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(HashContenu(AContenu)) {}

TNoeudEvenement::~TNoeudEvenement() {
    for (const auto& abonnement : FCallbacks)
        abonnement->FActif = false;
}

int32_t TNoeudEvenement::HashContenu(const QString& AContenu) {
    const qsizetype n = AContenu.size();
    uint32_t h = static_cast<uint32_t>(n) << 24;
    if (n >= 1)
        h += AContenu[n - 1].unicode();
    if (n >= 2)
        h += static_cast<uint32_t>(AContenu[n - 2].unicode()) << 8;
    if (n >= 3)
        h += static_cast<uint32_t>(AContenu[n - 3].unicode()) << 16;
    return static_cast<int32_t>(h);
}

TNoeudEvenement* TNoeudEvenement::Suffixe(const QString& AContenu) const {
    const int32_t hash = HashContenu(AContenu);
    for (const auto& enfant : FSuffixes)
        if (enfant->FHashContenu == hash && enfant->FContenu == AContenu)
            return enfant.get();
    return nullptr;
}

TNoeudEvenement* TNoeudEvenement::AjouterSuffixe(const QString& AContenu) {
    FSuffixes.push_back(std::make_unique<TNoeudEvenement>(this, AContenu));
    return FSuffixes.back().get();
}

bool TNoeudEvenement::Ajouter(std::span<const QString> AEvenement, const TypeCallbackNotification& ACallBack) {
    TNoeudEvenement* noeud = this;
    for (const QString& element : AEvenement) {
        TNoeudEvenement* suivant = noeud->Suffixe(element);
        noeud = suivant ? suivant : noeud->AjouterSuffixe(element);
    }
    for (const auto& abonnement : std::as_const(noeud->FCallbacks))
        if (abonnement->FCallback == ACallBack)
            return false;
    noeud->FCallbacks.append(std::make_shared<TAbonnementNotification>(TAbonnementNotification{ACallBack, true}));
    return true;
}

void TNoeudEvenement::AppliquerCallbacks(const TypeCallbacksNoeud& ACallbacks, TPublisher* ASender,
                                         std::span<const QString> AEvenement, void* AArg) {
    for (const auto& abonnement : ACallbacks)
        if (abonnement->FActif)
            abonnement->FCallback.FRoutine(abonnement->FCallback.FObjet, ASender, AEvenement, AArg);
}

bool TNoeudEvenement::EstVide() const {
    return FParent && FNbDesactivations == 0 && FCallbacks.isEmpty() && FSuffixes.empty();
}

void TNoeudEvenement::Cleanup() {
    TNoeudEvenement* noeud = this;
    while (noeud->EstVide()) {
        TNoeudEvenement* parent = noeud->FParent;
        auto& freres = parent->FSuffixes;
        freres.erase(std::find_if(freres.begin(), freres.end(),
                                  [noeud](const auto& enfant) { return enfant.get() == noeud; }));
        noeud = parent;
    }
}

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(nullptr, QString())) {}

TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::NoeudLePlusProfond(std::span<const QString> AEvenement) const {
    TNoeudEvenement* noeud = FRacine.get();
    for (const QString& element : AEvenement) {
        TNoeudEvenement* suivant = noeud->Suffixe(element);
        if (!suivant)
            break;
        noeud = suivant;
    }
    return noeud;
}

bool TPublisher::Abonner(const TypeCallbackNotification& ACallback, const QStringList& AEvenement) {
    return FRacine->Ajouter(Vue(AEvenement), ACallback);
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& ACallback) {
    return FRacine->Ajouter({}, ACallback);
}

bool TPublisher::Desabonner(const TypeCallbackNotification& ACallback, const QStringList& AEvenement) {
    TNoeudEvenement* noeud = NoeudLePlusProfond(Vue(AEvenement));
    TypeCallbacksNoeud restants;
    for (const auto& abonnement : std::as_const(noeud->FCallbacks)) {
        if (abonnement->FCallback == ACallback)
            abonnement->FActif = false;
        else
            restants.append(abonnement);
    }
    if (restants.size() == noeud->FCallbacks.size())
        return false;
    noeud->FCallbacks = restants;
    noeud->Cleanup();
    return true;
}

void TPublisher::Notifier(const QStringList& AEvenement, void* AArg) {
    // Our own copy: a callback may change the caller's list.
    const QStringList chemin = AEvenement;
    const std::span<const QString> vue = Vue(chemin);

    TNoeudEvenement* noeud = FRacine.get();
    if (noeud->FNbDesactivations > 0)
        return;
    for (const QString& element : vue) {
        TNoeudEvenement* suivant = noeud->Suffixe(element);
        if (!suivant)
            break;
        if (suivant->FNbDesactivations > 0)
            return;
        noeud = suivant;
    }

    // Take every node's callbacks before the first call: callbacks may free nodes, or this publisher.
    struct TEtape {
        int FNiveau;
        TypeCallbacksNoeud FCallbacks;
    };
    std::vector<TEtape> etapes;
    for (; noeud; noeud = noeud->FParent)
        if (!noeud->FCallbacks.isEmpty())
            etapes.push_back({noeud->FNiveau, noeud->FCallbacks});

    for (const TEtape& etape : etapes)
        TNoeudEvenement::AppliquerCallbacks(etape.FCallbacks, this, vue.subspan(static_cast<size_t>(etape.FNiveau)),
                                            AArg);
}

void TPublisher::ActivationEvenement(const QStringList& AEvenement, bool AVal) {
    const std::span<const QString> vue = Vue(AEvenement);
    TNoeudEvenement* noeud = NoeudLePlusProfond(vue);
    for (size_t i = static_cast<size_t>(noeud->FNiveau); i < vue.size(); ++i)
        noeud = noeud->AjouterSuffixe(vue[i]);
    noeud->FNbDesactivations += AVal ? -1 : 1;
    noeud->Cleanup();
}

} // namespace zv
