#include "proxies/gestionnaireinterlocuteurs.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "proxies/interlocuteur.h"

namespace zv {

TGestionnaireInterlocuteurs::TGestionnaireInterlocuteurs() : TImplemente(true) {}

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs() = default;

void TGestionnaireInterlocuteurs::Ajouter(const QList<int32_t>& AIdentifiants, IInterlocuteur* AInterlocuteur) {
    for (qsizetype i = 0; i < AIdentifiants.size(); ++i) {
        Ref<IInterlocuteur> present;
        if (TryGet(AIdentifiants.at(i), present) || AIdentifiants.indexOf(AIdentifiants.at(i)) != i)
            throw EListError(QStringLiteral("Doublons non autorisés"));
    }
    for (const int32_t identifiant : AIdentifiants)
        FInterlocuteurs.append({identifiant, Ref<IInterlocuteur>(AInterlocuteur)});
}

bool TGestionnaireInterlocuteurs::TryGet(int32_t AIdentifiant, Ref<IInterlocuteur>& AInterlocuteur) {
    for (const auto& [identifiant, interlocuteur] : std::as_const(FInterlocuteurs))
        if (identifiant == AIdentifiant) {
            AInterlocuteur = interlocuteur;
            return true;
        }
    AInterlocuteur = nullptr;
    return false;
}

void TGestionnaireInterlocuteurs::Vider() {
    const QList<std::pair<int32_t, Ref<IInterlocuteur>>> interlocuteurs = std::exchange(FInterlocuteurs, {});
    for (const auto& [identifiant, interlocuteur] : interlocuteurs) {
        if (TListeProxiesServicesInvocables* liste = interlocuteur->GetListeProxies())
            liste->Vider();
        if (TGestionnaireInvocateursMultiplesCS* gestionnaire = interlocuteur->GetGestionnaireInvocateursCS())
            gestionnaire->ViderListeProxies();
    }
}

QList<int32_t> TGestionnaireInterlocuteurs::Identifiants() {
    QList<int32_t> identifiants;
    identifiants.reserve(FInterlocuteurs.size());
    for (const auto& entree : std::as_const(FInterlocuteurs))
        identifiants.append(entree.first);
    return identifiants;
}

TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t AIdentifiant) {
    Ref<IGestionnaireInterlocuteurs> gestionnaire;
    if (!TSingletonDictionnaireExtensions::TryGet(gestionnaire) || !gestionnaire)
        return nullptr;
    Ref<IInterlocuteur> interlocuteur;
    if (!gestionnaire->TryGet(AIdentifiant, interlocuteur))
        return nullptr;
    return interlocuteur->GetListeProxies();
}

} // namespace zv
