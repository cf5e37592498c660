#include "records/tables/customxi.h"

#include "records/tables/hookxi.h"
#include "records/indexes/indexcreation.h"
#include "records/tables/infochamp.h"
#include "records/tables/optionslibrairies.h"
#include "records/transactions/transactionportee.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <new>

namespace zv {

namespace {

QString MessageArticleInexistant(const TCustomXi* AXi) {
    const QString texte = QStringLiteral("Article inexistant");
    if (AXi && OptionsLibrairies().debug)
        return AXi->ClassName() + u' ' + texte;
    return texte;
}

TypeInfosArticleXi InfosDe(const TClasseArticleXi& AClasseArticle) {
    TypeInfosArticleXi infos;
    AClasseArticle.FDonnerInfos(infos);
    return infos;
}

bool Appartient(const TArticleXi_* AArticle, const TInfosTransaction* ATransaction) {
    return AArticle->FMarque == ATransaction->FMarque + 1 || AArticle->FMarque == ATransaction->FMarque + 2;
}

} // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi* AXi, uint32_t ANumeroArticle)
    : Exception(MessageArticleInexistant(AXi)), FXi(AXi), FNumeroArticle(ANumeroArticle) {}

TSauvegardeXi::TSauvegardeXi() = default;
TSauvegardeXi::~TSauvegardeXi() = default;

void TInfosTransaction::AjouterCree(TArticleXi_* AArticle) {
    FCrees.push_back(AArticle);
    if (FAvecPlacesCrees) {
        try {
            FPlacesCrees.emplace(AArticle, FCrees.size() - 1);
        } catch (...) {
            FCrees.pop_back();
            throw;
        }
    }
}

void TInfosTransaction::RetirerCree(TArticleXi_* AArticle) {
    // A short list is searched from its end, where the latest creations are; a long one gets its
    // positions once.
    constexpr size_t longueurCourte = 32;
    if (!FAvecPlacesCrees && FCrees.size() > longueurCourte) {
        try {
            FPlacesCrees.reserve(FCrees.size() * 2);
            for (size_t i = 0; i < FCrees.size(); ++i)
                FPlacesCrees.emplace(FCrees[i], i);
            FAvecPlacesCrees = true;
        } catch (const std::bad_alloc&) {
            FPlacesCrees.clear(); // searched below, as a short list
        }
    }
    size_t place;
    if (FAvecPlacesCrees) {
        const auto it = FPlacesCrees.find(AArticle);
        if (it == FPlacesCrees.end())
            return;
        place = it->second;
        FPlacesCrees.erase(it);
    } else {
        const auto it = std::find(FCrees.rbegin(), FCrees.rend(), AArticle);
        if (it == FCrees.rend())
            return;
        place = size_t(FCrees.rend() - it) - 1;
    }
    if (place + 1 < FCrees.size()) {
        FCrees[place] = FCrees.back();
        if (FAvecPlacesCrees)
            FPlacesCrees.at(FCrees[place]) = place;
    }
    FCrees.pop_back();
}

TCustomXi::TCustomXi(const TClasseArticleXi& AClasseArticle)
    : TObjetInterfacable(false),
      FInfosArticle(InfosDe(AClasseArticle)),
      FAllocateurBackups(*FInfosArticle.FClasseArticle, 5, FInfosArticle.FDestructeurNecessaire),
      FAllocateurArticles(*FInfosArticle.FClasseArticle, 10, FInfosArticle.FDestructeurNecessaire),
      FAllocateurBuffers(FInfosArticle.FTaille, 1, FInfosArticle.FClasseArticle->FAlignement),
      FArticleVide(static_cast<TArticleXi_*>(FAllocateurBackups.AllouerObjet())),
      FIndexCreation(std::make_unique<TIndexCreation_>(this)) {}

TCustomXi::~TCustomXi() {
    // Indexes refuse to cancel in batch mode.
    QuitterModeBatch();
    while (FTransaction)
        TCustomXi::AnnulerTransaction();
    FIndexCreation.reset();
    const QList<THookXi*> hooks = FHooks;
    for (qsizetype i = hooks.size() - 1; i >= 0; --i)
        delete hooks.at(i); // a hook still referenced through an interface goes with its last reference
    FHooks.clear();
}

// Reading

TArticleXi_* TCustomXi::ArticleDeNumero(uint32_t ANumero, int32_t AMode) const {
    if (ANumero - 1u < uint32_t(FArticles.Count())) {
        if (TArticleXi_* article = FArticles.GetVal(int32_t(ANumero - 1u)))
            return article;
    }
    switch (AMode) {
    case cAbsentNil:
        return nullptr;
    case cAbsentException:
        throw EExceptionArticleInexistant(this, ANumero);
    default:
        return FArticleVide;
    }
}

bool TCustomXi::Lire(uint32_t ANumero, void* AData) const {
    TArticleXi_* article = ArticleDeNumero(ANumero, cAbsentVide);
    FInfosArticle.FCopier(DonneesArticle(article), AData);
    return ANumero > 0 && article->FNumero == ANumero;
}

uint32_t TCustomXi::ProchainNumero() const {
    return FLibres.Count() > 0 ? FLibres.GetVal(0) : uint32_t(FNbArticles) + 1;
}

void TCustomXi::ListeNumeros(TCardinalDynArray& ANumeros) const {
    ANumeros.clear();
    ANumeros.reserve(FNbArticles);
    const int32_t n = FNbArticles + FLibres.Count();
    for (int32_t i = 0; i < n; ++i)
        if (FArticles.GetVal(i))
            ANumeros.append(uint32_t(i) + 1);
}

void TCustomXi::NumerosExistants(const TCardinalDynArray& ANumeros, TCardinalDynArray& AResultat) const {
    TCardinalDynArray resultat; // ANumeros may be AResultat
    for (const uint32_t n : ANumeros)
        if (Existe(n))
            resultat.append(n);
    AResultat = std::move(resultat);
}

uint32_t TCustomXi::ArticleAleatoire() const {
    if (FNbArticles == 0)
        return 0;
    const auto rang = int32_t(QRandomGenerator::global()->bounded(FNbArticles)) + 1;
    return FIndexCreation->NumeroDeRangConst(rang);
}

void TCustomXi::VerifierArticleExiste(const TCustomXi* ATable, uint32_t ANumero, bool AZeroAutorise) {
    if ((AZeroAutorise && ANumero == 0) || (ATable && ATable->Existe(ANumero)))
        return;
    throw EExceptionArticleInexistant(ATable, ANumero);
}

TInfosChamps* TCustomXi::InfosChamps() {
    if (!FInfosChampsConstruits) {
        FInfosChampsConstruits = true;
        if (FInfosArticle.FTypeInfo)
            FInfosChamps = InfosChampsDeType(FInfosArticle.FTypeInfo);
    }
    return FInfosChamps.get();
}

// Buffers

void* TCustomXi::AllouerBuffer(bool) {
    void* buffer = FAllocateurBuffers.Allouer();
    try {
        FInfosArticle.FInitialiser(buffer);
    } catch (...) {
        FAllocateurBuffers.Liberer(buffer);
        throw;
    }
    return buffer;
}

void TCustomXi::LibererBuffer(void* ABuffer, bool) {
    if (!ABuffer)
        return;
    if (FInfosArticle.FFinaliser)
        FInfosArticle.FFinaliser(ABuffer);
    FAllocateurBuffers.Liberer(ABuffer);
}

// Changes

TArticleXi_* TCustomXi::NouvelArticle(const void* AData) {
    auto* article = static_cast<TArticleXi_*>(FAllocateurArticles.AllouerObjet());
    try {
        FInfosArticle.FCopier(AData, DonneesArticle(article));
        if (FTransaction)
            FTransaction->AjouterCree(article);
    } catch (...) {
        DetruireArticle(article);
        throw;
    }
    if (FTransaction)
        article->FMarque = FTransaction->FMarque + 1;
    return article;
}

uint32_t TCustomXi::Ajouter(const void* AData) {
    bool place = false;
    return AjouterObjet(AData, nullptr, place);
}

uint32_t TCustomXi::AjouterObjet(const void* AData, TArticleXi_* AArticle, bool& APlace) {
    FHookRefus = nullptr;
    const uint32_t numero = ProchainNumero();
    {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks) {
            if (!hook->AvantAjout(numero, AData)) {
                FHookRefus = hook;
                FStatut = cStatutCreationRefusee;
                return 0;
            }
        }
    }
    DemarrerTransactionEnAttente();
    TArticleXi_* article = AArticle;
    if (!article) {
        article = NouvelArticle(AData);
    } else if (FTransaction) {
        FTransaction->AjouterCree(article);
        article->FMarque = FTransaction->FMarque + 1;
    }
    article->FNumero = numero;
    if (FLibres.Count() > 0)
        FLibres.Delete(0);
    if (int64_t(numero) - 1 < FArticles.Count())
        FArticles.SetVal(int32_t(numero - 1), article);
    else
        FArticles.Append(article);
    APlace = true;
    ++FNbArticles;
    {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks)
            hook->ApresAjout(numero);
    }
    FStatut = cStatutCree;
    return numero;
}

template <class Ajout>
void TCustomXi::AjouterEnLot(const QList<const void*>& ADonnees, TCardinalDynArray& ANumeros, const Ajout& AAjout) {
    ANumeros.clear();
    ANumeros.reserve(ADonnees.size());
    QList<TIndexXi*> charges;
    if (FNbArticles == 0 && FLibres.Count() == 0 && ADonnees.size() > 1) {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks)
            if (auto* index = dynamic_cast<TIndexXi*>(hook); index && index->DebuterChargement(ADonnees))
                charges.append(index);
    }
    try {
        for (qsizetype i = 0; i < ADonnees.size(); ++i)
            ANumeros.append(AAjout(i));
    } catch (...) {
        for (TIndexXi* index : std::as_const(charges))
            index->TerminerChargement();
        throw;
    }
    for (TIndexXi* index : std::as_const(charges))
        index->TerminerChargement();
}

void TCustomXi::AjouterListe(const QList<const void*>& ADonnees, TCardinalDynArray& ANumeros) {
    AjouterEnLot(ADonnees, ANumeros, [&](qsizetype AIndice) { return Ajouter(ADonnees[AIndice]); });
}

void* TCustomXi::AllouerArticle() {
    return DonneesArticle(static_cast<TArticleXi_*>(FAllocateurArticles.AllouerObjet()));
}

void TCustomXi::LibererArticleNonAjoute(void* AData) {
    if (AData)
        DetruireArticle(ArticleDeDonnees(AData));
}

void TCustomXi::AjouterListeArticles(const QList<void*>& ADonnees, TCardinalDynArray& ANumeros) {
    QList<const void*> donnees;
    donnees.reserve(ADonnees.size());
    for (void* d : ADonnees)
        donnees.append(d);
    // Until a record is placed in the table it is the caller's list that owns it.
    qsizetype premierLibre = 0;
    try {
        AjouterEnLot(donnees, ANumeros, [&](qsizetype AIndice) {
            TArticleXi_* article = ArticleDeDonnees(ADonnees[AIndice]);
            bool place = false;
            uint32_t numero = 0;
            try {
                numero = AjouterObjet(ADonnees[AIndice], article, place);
            } catch (...) {
                premierLibre = AIndice + 1;
                if (!place)
                    DetruireArticle(article);
                throw;
            }
            premierLibre = AIndice + 1;
            if (!place)
                DetruireArticle(article);
            return numero;
        });
    } catch (...) {
        for (qsizetype k = premierLibre; k < ADonnees.size(); ++k)
            DetruireArticle(ArticleDeDonnees(ADonnees[k]));
        throw;
    }
}

bool TCustomXi::Modifier(uint32_t ANumero, const void* AData) {
    FHookRefus = nullptr;
    ++FGeneration;
    TArticleXi_* article = ArticleDeNumero(ANumero, cAbsentNil);
    if (!article) {
        FStatut = cStatutModificationInexistant;
        return false;
    }
    {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks) {
            if (!hook->AvantModification(ANumero, DonneesArticle(article), AData)) {
                FHookRefus = hook;
                FStatut = cStatutModificationRefusee;
                return false;
            }
        }
    }
    DemarrerTransactionEnAttente();
    if (FTransaction)
        SauvegarderArticle(article);
    FInfosArticle.FCopier(AData, DonneesArticle(article));
    {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks)
            hook->ApresModification(ANumero);
    }
    FStatut = cStatutModifieOuSupprime;
    return true;
}

void TCustomXi::InitialiserDonnees(void*) {}

bool TCustomXi::Supprimer(uint32_t ANumero) {
    FHookRefus = nullptr;
    ++FGeneration;
    if (!Existe(ANumero)) {
        FStatut = cStatutSuppressionInexistant;
        return false;
    }
    TArticleXi_* article = FArticles.GetVal(int32_t(ANumero - 1));
    {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks) {
            if (!hook->AvantSuppression(ANumero, DonneesArticle(article))) {
                FHookRefus = hook;
                FStatut = cStatutSuppressionRefusee;
                return false;
            }
        }
    }
    DemarrerTransactionEnAttente();
    const uint32_t dernier = uint32_t(FNbArticles) + uint32_t(FLibres.Count());
    if (ANumero < dernier) {
        FLibres.Add(ANumero);
    } else {
        // The numbers above the new last record are no longer free: the highest number in use is
        // always a record.
        const uint32_t precedent = FNbArticles == 1 ? 0 : FIndexCreation->NumeroDeRangConst(FNbArticles - 1);
        while (FLibres.Count() > 0 && FLibres.GetVal(FLibres.Count() - 1) > precedent)
            FLibres.Delete(FLibres.Count() - 1);
    }
    FArticles.SetVal(int32_t(ANumero - 1), nullptr);
    LibererArticle(article, FTransaction.get());
    {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks)
            hook->ApresSuppression(ANumero);
    }
    --FNbArticles;
    FStatut = cStatutModifieOuSupprime;
    return true;
}

uint32_t TCustomXi::PremierNumeroInvalide(const TCardinalDynArray& ANumeros) const {
    if (ANumeros.size() == 1)
        return Existe(ANumeros.first()) ? 0 : ANumeros.first();
    std::vector<bool> vus(ANumeros.isEmpty() ? 0 : size_t(FArticles.Count()));
    for (const uint32_t n : ANumeros) {
        if (!Existe(n) || vus[n - 1])
            return n;
        vus[n - 1] = true;
    }
    return 0;
}

void TCustomXi::EntrerModeBatch(const TCardinalDynArray& ANumeros) {
    DemarrerTransactionEnAttente();
    const QList<THookXi*> hooks = FHooks;
    QList<TIndexXi*> entres;
    try {
        for (THookXi* hook : hooks) {
            if (auto* index = dynamic_cast<TIndexXi*>(hook)) {
                index->DeclarerModeBatch(ANumeros);
                entres.append(index);
            }
        }
    } catch (...) {
        for (TIndexXi* index : std::as_const(entres))
            index->SortirModeBatch();
        throw;
    }
    FModeBatch = true;
}

void TCustomXi::QuitterModeBatch() {
    if (!FModeBatch)
        return;
    FModeBatch = false;
    const QList<THookXi*> hooks = FHooks;
    for (THookXi* hook : hooks)
        if (auto* index = dynamic_cast<TIndexXi*>(hook))
            index->SortirModeBatch();
}

uint32_t TCustomXi::SupprimerListe(const TCardinalDynArray& ANumeros) {
    FHookRefus = nullptr;
    // Checked first: with the indexes in batch mode, a number that is not deleted would leave its
    // entries blanked.
    if (const uint32_t invalide = PremierNumeroInvalide(ANumeros)) {
        FStatut = cStatutSuppressionInexistant;
        return invalide;
    }
    if (ANumeros.isEmpty())
        return 0;
    if (ANumeros.size() == 1)
        return Supprimer(ANumeros.first()) ? 0 : ANumeros.first();

    // All or nothing: a transaction of the call's own is cancelled when a hook refuses a deletion.
    const bool batch = ANumeros.size() > SeuilSuppressionsMultiples && !FModeBatch;
    TTransactionPortee transaction(*this);
    uint32_t refuse = 0;
    try {
        if (batch)
            EntrerModeBatch(ANumeros);
        for (const uint32_t n : ANumeros) {
            if (!Supprimer(n)) {
                refuse = n;
                break;
            }
        }
    } catch (...) {
        // Out of batch mode before the transaction is cancelled.
        if (batch)
            QuitterModeBatch();
        throw;
    }
    if (batch)
        QuitterModeBatch();
    if (refuse != 0)
        transaction.Annuler();
    else
        transaction.Valider();
    return refuse;
}

void TCustomXi::DebutSuppressionsMultiples(const TCardinalDynArray& ANumeros) {
    if (ANumeros.size() <= SeuilSuppressionsMultiples || FModeBatch)
        return;
    // Otherwise the deletions go one by one, each keeping the indexes exact.
    if (PremierNumeroInvalide(ANumeros) != 0)
        return;
    // Left open for FinSuppressionsMultiples to end.
    TTransactionPortee transaction(*this);
    EntrerModeBatch(ANumeros);
    transaction.Detacher();
}

void TCustomXi::FinSuppressionsMultiples(const TCardinalDynArray& ANumeros) {
    if (!FModeBatch)
        return;
    QuitterModeBatch();
    const bool toutes = std::none_of(ANumeros.cbegin(), ANumeros.cend(), [this](uint32_t n) { return Existe(n); });
    if (toutes)
        ValiderTransaction();
    else
        AnnulerTransaction();
}

bool TCustomXi::EstModifiable(uint32_t) {
    return true;
}

bool TCustomXi::EstSupprimable(uint32_t) {
    return true;
}

void TCustomXi::Vider() {
    ++FGeneration;
    DemarrerTransactionEnAttente();
    {
        const QList<THookXi*> hooks = FHooks;
        for (THookXi* hook : hooks)
            hook->Vider();
    }
    if (FTransaction) {
        for (int32_t i = FArticles.Count() - 1; i >= 0; --i)
            if (TArticleXi_* article = FArticles.GetVal(i))
                LibererArticle(article, FTransaction.get());
    } else {
        FAllocateurArticles.Clear();
    }
    FLibres.Clear();
    FArticles.Clear();
    FNbArticles = 0;
}

// Hooks

void TCustomXi::AjouterHook(THookXi* AHook) {
    FHooks.append(AHook);
}

void TCustomXi::RetirerHook(THookXi* AHook) {
    const qsizetype i = FHooks.lastIndexOf(AHook);
    if (i >= 0)
        FHooks.removeAt(i);
}

void TCustomXi::HooksRefusantAjout(const void* AData, QList<THookXi*>& AHooks) {
    AHooks.clear();
    const uint32_t numero = ProchainNumero();
    const QList<THookXi*> hooks = FHooks;
    for (THookXi* hook : hooks)
        if (!hook->AvantAjout(numero, AData))
            AHooks.append(hook);
}

// Transactions

TCustomXi* TCustomXi::DebuterTransaction() {
    ++FNbDebutsEnAttente;
    return this;
}

std::unique_ptr<TSauvegardeXi> TCustomXi::CreerSauvegarde() const {
    return std::make_unique<TSauvegardeXi>();
}

void TCustomXi::SauverEtat(TSauvegardeXi& ADest) const {
    ADest.FNbDebutsEnAttente = FNbDebutsEnAttente;
    ADest.FNbArticles = FNbArticles;
}

void TCustomXi::RestaurerEtat(const TSauvegardeXi& ASource) {
    FNbDebutsEnAttente = ASource.FNbDebutsEnAttente;
    FNbArticles = ASource.FNbArticles;
}

void TCustomXi::DemarrerTransactionEnAttente() {
    if (FNbDebutsEnAttente == 0)
        return;
    --FNbDebutsEnAttente;
    // The openings still pending merge into this transaction; the snapshot keeps their count.
    std::unique_ptr<TSauvegardeXi> sauvegarde = CreerSauvegarde();
    SauverEtat(*sauvegarde);
    sauvegarde->FEtatsHooks.reserve(size_t(FHooks.size()));
    for (THookXi* hook : std::as_const(FHooks))
        sauvegarde->FEtatsHooks.push_back(hook->DebuterTransaction());
    FLibres.InitTrans();
    FArticles.InitTrans();
    auto transaction = std::make_unique<TInfosTransaction>();
    transaction->FMarque = FTransaction ? FTransaction->FMarque + 4 : 4;
    sauvegarde->FTransaction = std::move(FTransaction);
    transaction->FXiSauvegarde = std::move(sauvegarde);
    FTransaction = std::move(transaction);
    FNbDebutsEnAttente = 0;
}

void TCustomXi::SauvegarderArticle(TArticleXi_* AArticle) {
    TInfosTransaction& transaction = *FTransaction;
    if (Appartient(AArticle, &transaction))
        return;
    auto* copie = static_cast<TArticleXi_*>(FAllocateurBackups.AllouerObjet());
    try {
        FInfosArticle.FCopier(DonneesArticle(AArticle), DonneesArticle(copie));
        transaction.FBackups.push_back({copie, AArticle});
    } catch (...) {
        FAllocateurBackups.DetruireObjet(copie);
        throw;
    }
    copie->FMarque = AArticle->FMarque;
    copie->FNumero = AArticle->FNumero;
    AArticle->FMarque = transaction.FMarque + 2;
}

void TCustomXi::LibererArticle(TArticleXi_* AArticle, TInfosTransaction* ATransaction) {
    if (!ATransaction) {
        DetruireArticle(AArticle);
    } else if (AArticle->FMarque == ATransaction->FMarque + 1) {
        // Created by the transaction: nothing to put back on cancellation.
        ATransaction->RetirerCree(AArticle);
        DetruireArticle(AArticle);
    } else {
        ATransaction->FSupprimes.push_back(AArticle);
    }
}

void TCustomXi::ValiderListes(TInfosTransaction& ATransaction, TInfosTransaction* AEnglobante) {
    for (const TypeBackupArticle& backup : ATransaction.FBackups) {
        TArticleXi_* article = backup.FArticle;
        article->FMarque = backup.FCopie->FMarque;
        if (!AEnglobante || Appartient(article, AEnglobante)) {
            FAllocateurBackups.DetruireObjet(backup.FCopie);
        } else {
            // The enclosing transaction can still restore the record as it was when it began.
            article->FMarque = AEnglobante->FMarque + 2;
            AEnglobante->FBackups.push_back(backup);
        }
    }
    for (TArticleXi_* article : ATransaction.FSupprimes)
        LibererArticle(article, AEnglobante);
    for (TArticleXi_* article : ATransaction.FCrees) {
        if (AEnglobante) {
            article->FMarque = AEnglobante->FMarque + 1;
            AEnglobante->AjouterCree(article);
        } else {
            article->FMarque = -2;
        }
    }
}

void TCustomXi::ValiderTransaction() {
    if (FNbDebutsEnAttente > 0) {
        --FNbDebutsEnAttente;
        return;
    }
    if (!FTransaction)
        return;
    TSauvegardeXi& etat = *FTransaction->FXiSauvegarde;
    if (etat.FNbDebutsEnAttente > 0) {
        // An opening merged into the real transaction ends; the real one stays open.
        --etat.FNbDebutsEnAttente;
        return;
    }
    std::unique_ptr<TInfosTransaction> transaction = std::move(FTransaction);
    std::unique_ptr<TSauvegardeXi> sauvegarde = std::move(transaction->FXiSauvegarde);
    ValiderListes(*transaction, sauvegarde->FTransaction.get());
    transaction.reset();
    FTransaction = std::move(sauvegarde->FTransaction);
    FLibres.Commit();
    FArticles.Commit();
    const QList<THookXi*> hooks = FHooks;
    const size_t nombre = std::min(size_t(hooks.size()), sauvegarde->FEtatsHooks.size());
    for (size_t i = 0; i < nombre; ++i)
        hooks.at(qsizetype(i))->ValiderTransaction(sauvegarde->FEtatsHooks[i].get());
}

void TCustomXi::AnnulerTransaction() {
    if (FNbDebutsEnAttente > 0) {
        --FNbDebutsEnAttente;
        return;
    }
    if (!FTransaction)
        return;
    ++FGeneration;
    std::unique_ptr<TInfosTransaction> transaction = std::move(FTransaction);
    for (const TypeBackupArticle& backup : transaction->FBackups) {
        FInfosArticle.FCopier(DonneesArticle(backup.FCopie), DonneesArticle(backup.FArticle));
        backup.FArticle->FMarque = backup.FCopie->FMarque;
        FAllocateurBackups.DetruireObjet(backup.FCopie);
    }
    for (TArticleXi_* article : transaction->FCrees)
        DetruireArticle(article);
    // The deleted record objects are still alive: the record list puts them back below.
    std::unique_ptr<TSauvegardeXi> sauvegarde = std::move(transaction->FXiSauvegarde);
    transaction.reset();
    const QList<THookXi*> hooks = FHooks;
    const size_t nombre = std::min(size_t(hooks.size()), sauvegarde->FEtatsHooks.size());
    for (size_t i = 0; i < nombre; ++i)
        hooks.at(qsizetype(i))->AnnulerTransaction(sauvegarde->FEtatsHooks[i].get());
    FLibres.Rollback();
    RestaurerEtat(*sauvegarde);
    FTransaction = std::move(sauvegarde->FTransaction);
    FArticles.Rollback();
}

// Transaction records and walks

void TypeTransactionXi::Valider() {
    if (FXi)
        FXi->ValiderTransaction();
    FXi = nullptr;
}

void TypeTransactionXi::Annuler() {
    if (FXi)
        FXi->AnnulerTransaction();
    FXi = nullptr;
}

bool TypeParcoursNumerosXi::MoveNext() {
    const uint32_t dernier = uint32_t(FXi->NbArticles()) + uint32_t(FXi->Libres().Count());
    while (FNumero < dernier) {
        ++FNumero;
        if (FXi->Existe(FNumero))
            return true;
    }
    return false;
}

} // namespace zv
