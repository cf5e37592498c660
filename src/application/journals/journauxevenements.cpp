#include "application/journals/journauxevenements.h"

#include "application/journals/journalevenementshtml.h"
#include "application/journals/journalevenementswindows.h"

namespace zv {

QString PrioriteInformations() {
    return QStringLiteral("Informations");
}
QString PrioriteAvertissement() {
    return QStringLiteral("Avertissement");
}
QString PrioriteSuccesSecurite() {
    return QStringLiteral("SuccesSecurite");
}
QString PrioriteEchecSecurite() {
    return QStringLiteral("EchecSecurite");
}
QString PrioriteAnomalie() {
    return QStringLiteral("Anomalie");
}

// ---- TCustomJournalEvenements

TCustomJournalEvenements::TCustomJournalEvenements() : TImplemente(true) {
    const QString interne = QStringLiteral("Interne");
    AjouterCategorie(interne, interne, 1, 1, true, 1, interne);
}

TCustomJournalEvenements::~TCustomJournalEvenements() = default;

void TCustomJournalEvenements::AjouterCategorie(const QString& ACle, const QString& ANom, uint32_t ANiveauActivation,
                                                uint32_t ANiveauActivationMax, bool AObligatoire, int32_t AIDMessages,
                                                const QString& ADescription) {
    auto categorie = std::make_unique<TCategorie>();
    categorie->FIdent = ACle;
    categorie->FNom = ANom;
    categorie->FDescription = ADescription;
    categorie->FObligatoire = AObligatoire;
    categorie->FIDMessages = uint32_t(AIDMessages);
    categorie->FNiveauActivation = ANiveauActivation;
    categorie->FNiveauActivationMax = ANiveauActivationMax;
    FCategories[ACle] = std::move(categorie);
}

void TCustomJournalEvenements::SetNiveauActivation(const QString& ACle, uint32_t ANiveau) {
    const auto it = FCategories.find(ACle);
    if (it != FCategories.end())
        it->second->FNiveauActivation = ANiveau;
}

const TCategorie* TCustomJournalEvenements::Categorie(const QString& ACle) const {
    const auto it = FCategories.find(ACle);
    return it == FCategories.end() ? nullptr : it->second.get();
}

bool TCustomJournalEvenements::EstAEcrire(const QString& ACategorie, uint32_t ANiveau) const {
    const TCategorie* categorie = Categorie(ACategorie);
    return categorie && categorie->FNiveauActivation >= ANiveau;
}

// ---- TJournaux

TJournaux::TJournaux() : TImplemente(true) {}

TJournaux::~TJournaux() = default;

void TJournaux::Initialiser() {
    FJournaux[0] = Ref<IJournalEvenements>(Creer<TJournalEvenementsHTML>(QString(), QString(), QString()));
    FJournaux[1] = Ref<IJournalEvenements>(Creer<TJournalEvenementsWindows>());
}

void TJournaux::SetJournal(int32_t AIndex, IJournalEvenements* AJournal) {
    if (AIndex >= 0 && AIndex < NombreJournaux)
        FJournaux[AIndex] = Ref<IJournalEvenements>(AJournal);
}

void TJournaux::Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                       const QString& AInfos) {
    for (int32_t i = 0; i < NombreJournaux; ++i)
        if (FJournaux[i] && FActifs[i])
            FJournaux[i]->Ecrire(ACategorie, APriorite, ANiveau, ADetail, AInfos);
}

void TJournaux::AjouterCategorie(const QString& ACle, const QString& ANom, uint32_t ANiveauActivation,
                                 uint32_t ANiveauActivationMax, bool AObligatoire, int32_t AIDMessages,
                                 const QString& ADescription) {
    for (const Ref<IJournalEvenements>& journal : FJournaux)
        if (journal)
            journal->AjouterCategorie(ACle, ANom, ANiveauActivation, ANiveauActivationMax, AObligatoire, AIDMessages,
                                      ADescription);
}

void TJournaux::SetNiveauActivation(const QString& ACle, uint32_t ANiveau) {
    for (const Ref<IJournalEvenements>& journal : FJournaux)
        if (journal)
            journal->SetNiveauActivation(ACle, ANiveau);
}

void TJournaux::SetActif(int32_t AIndex, bool AActif) {
    if (AIndex >= 0 && AIndex < NombreJournaux)
        FActifs[AIndex] = AActif;
}

Ref<IJournalEvenements> TJournaux::GetJournal(int32_t AIndex) {
    if (AIndex < 0 || AIndex >= NombreJournaux)
        return {};
    return FJournaux[AIndex];
}

QString TJournaux::GetNomFichier(int32_t AIndex) {
    const Ref<IJournalEvenements> journal = GetJournal(AIndex);
    const Ref<IJournalEvenementsFichier> fichier = journal ? journal.As<IJournalEvenementsFichier>() : nullptr;
    return fichier ? fichier->GetNomFichier() : QString();
}

TStream* TJournaux::GetFlux(int32_t AIndex) {
    const Ref<IJournalEvenements> journal = GetJournal(AIndex);
    const Ref<IJournalEvenementsFichier> fichier = journal ? journal.As<IJournalEvenementsFichier>() : nullptr;
    return fichier ? fichier->GetFlux() : nullptr;
}

void TJournaux::Afficher(int32_t AIndex) {
    if (const Ref<IJournalEvenements> journal = GetJournal(AIndex))
        journal->Afficher();
}

} // namespace zv
