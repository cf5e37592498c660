#include "records/database/basexi.h"

#include "foundation/errors/erreur.h"
#include "foundation/text/format.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "records/transactions/objettransactionnel.h"
#include "records/database/parametresbase.h"
#include "records/database/publisherbasexi.h"
#include "records/database/requetesxi.h"

namespace zv {

namespace {

template <class T>
T* ElementDe(const std::vector<std::unique_ptr<T>>& AListe, int32_t AIndex) {
    if (AIndex < 0 || AIndex >= int32_t(AListe.size()))
        throw EListError(Format(QStringLiteral("Index de liste hors limites (%d)"), {AIndex}));
    return AListe[size_t(AIndex)].get();
}

// Frees the elements the last registered first.
template <class T>
void Liberer(std::vector<std::unique_ptr<T>>& AListe) {
    while (!AListe.empty())
        AListe.pop_back();
}

QString MessageDe(const std::exception& AException) {
    if (const auto* e = dynamic_cast<const Exception*>(&AException))
        return e->Message();
    return QString::fromLocal8Bit(AException.what());
}

} // namespace

// ---- TBaseXi

TBaseXi::TBaseXi(int32_t AIndexBase)
    : FSingletonsTransactionnels(std::make_unique<TCollectionSingletonsTransactionnels>()),
      FIndexBase(AIndexBase),
      FAssocGenres(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(this)),
      FInvocateursMultiples(std::make_unique<TGestionnaireInvocateursMultiplesCS>()) {}

void TBaseXi::Construire() {
    DeclarerParametres();
    DeclarerTables();
    DeclarerGenres();
    for (const auto& table : FTables)
        table->SetAssocGenres(FAssocGenres.get());
    for (const auto& table : FTables)
        table->DeclarerReferences();
    DeclarerRequetes();
    DeclarerRequetesVisu();
}

void TBaseXi::DetruireObjetsPossedes() {
    while (!FClassesObjetsPossedes.isEmpty()) {
        const TObjetPossede possede = FClassesObjetsPossedes.takeLast();
        TObject* objet = FObjets.take(possede.FClasse);
        possede.FDetruire(objet);
    }
}

TBaseXi::~TBaseXi() {
    DetruireObjetsPossedes();
    FObjets.clear();
    FGestionnairesArticlesInitiaux.clear();
    FSingletonsTransactionnels.reset();
    // Queries before the tables they read, tables before the parameter blocks.
    Liberer(FRequetes);
    FTablesParClasse.clear();
    FTablesParAncetre.clear();
    Liberer(FTables);
    Liberer(FParametres);
    FPublisher.reset();
    FInvocateursMultiples.reset();
    FAssocGenres.reset();
}

TParametresBase* TBaseXi::AjouterParametres(TParametresBase* AParametres) {
    FParametres.emplace_back(AParametres);
    AParametres->SetPublisher(FPublisher.get());
    return AParametres;
}

TXiClientServeur_* TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
    FTables.emplace_back(ATable);
    FTablesParClasse.insert(ATable->ClasseTable(), ATable);
    return ATable;
}

int32_t TBaseXi::AjouterRequetes(TRequetesXi* ARequetes) {
    FRequetes.emplace_back(ARequetes);
    return int32_t(FRequetes.size()) - 1;
}

TXiClientServeur_* TBaseXi::GetTableFromIndex(int32_t AIndex) const {
    return ElementDe(FTables, AIndex);
}

TParametresBase* TBaseXi::GetParametresBaseFromIndex(int32_t AIndex) const {
    return ElementDe(FParametres, AIndex);
}

TRequetesXi* TBaseXi::GetRequetesFromIndex(int32_t AIndex) const {
    return ElementDe(FRequetes, AIndex);
}

TXiClientServeur_* TBaseXi::GetTableFromType(TClassXiCS AClasse) const {
    return FTablesParClasse.value(AClasse);
}

TXiClientServeur_* TBaseXi::GetTableDeClasse(TClassXiCS AClasse) {
    if (TXiClientServeur_* table = FTablesParClasse.value(AClasse))
        return table;
    if (TXiClientServeur_* table = FTablesParAncetre.value(AClasse))
        return table;
    if (!AClasse)
        return nullptr;
    for (const auto& table : FTables)
        if (table->ClassType().InheritsFrom(*AClasse)) {
            FTablesParAncetre.insert(AClasse, table.get());
            return table.get();
        }
    return nullptr;
}

TXiClientServeur_* TBaseXi::GetTableDeNomClasse(const QString& ANomClasse) const {
    for (const auto& table : FTables)
        if (table->ClassName() == ANomClasse)
            return GetTableFromType(table->ClasseTable());
    return nullptr;
}

void TBaseXi::AjouterObjetDeClasse(const TClasse& AClasse, TObject* AObjet, TypeDestructeur ADetruire) {
    if (FObjets.contains(&AClasse))
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FObjets.insert(&AClasse, AObjet);
    if (ADetruire)
        FClassesObjetsPossedes.append({&AClasse, ADetruire});
}

void TBaseXi::RetirerObjetDeClasse(const TClasse& AClasse) {
    TObject* objet = FObjets.take(&AClasse);
    for (qsizetype i = 0; i < FClassesObjetsPossedes.size(); ++i)
        if (FClassesObjetsPossedes[i].FClasse == &AClasse) {
            // Out of both lists before the object's destructor runs, which may look again.
            const TObjetPossede possede = FClassesObjetsPossedes.takeAt(i);
            if (objet)
                possede.FDetruire(objet);
            return;
        }
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(TClassXiCS AClasse, IGestionnaireArticlesInitiaux* AGestionnaire) {
    FGestionnairesArticlesInitiaux.insert(AClasse, Ref<IGestionnaireArticlesInitiaux>(AGestionnaire));
}

void TBaseXi::AppliquerArticlesInitiauxDeClasse(TClassXiCS AClasse, bool ASansArticlesParDefaut,
                                                Ref<IResultat>& AErreur) {
    const Ref<IGestionnaireArticlesInitiaux> gestionnaire = FGestionnairesArticlesInitiaux.value(AClasse);
    TXiClientServeur_* table = GetTableFromType(AClasse);
    if (!gestionnaire || !table)
        return;
    try {
        zv::AppliquerArticlesInitiaux(*gestionnaire, *table, ASansArticlesParDefaut);
    } catch (const std::exception& e) {
        if (!AErreur)
            AErreur = Creer<TErreur>(QStringLiteral("Les articles initiaux n'ont pas pu être tous créés"));
        AErreur->AjouterResultat(
            Creer<TErreur>(Format(QStringLiteral("%s : %s"), {QString::fromLatin1(AClasse->FNom), MessageDe(e)})).get());
    }
}

Ref<IResultat> TBaseXi::AppliquerArticlesInitiaux(TClassXiCS AClasse, bool ASansArticlesParDefaut) {
    Ref<IResultat> erreur;
    if (AClasse) {
        AppliquerArticlesInitiauxDeClasse(AClasse, ASansArticlesParDefaut, erreur);
    } else {
        for (const auto& table : FTables)
            AppliquerArticlesInitiauxDeClasse(table->ClasseTable(), ASansArticlesParDefaut, erreur);
    }
    return erreur;
}

void TBaseXi::ApresChargementTables() {
    for (const auto& table : FTables)
        table->ApresChargement();
}

void TBaseXi::Vider() {
    for (const auto& table : FTables)
        table->Vider();
    FSingletonsTransactionnels->Initialiser();
}

Ref<ITransactionBase> TBaseXi::DebuterTransaction(bool ASimulation) {
    if (!FBaseTrans)
        throw Exception(QStringLiteral("Aucune transaction possible : la base n'a pas de gestionnaire de transactions"));
    return FBaseTrans->DebuterTransaction(ASimulation);
}

bool TBaseXi::EstEnSimulation() {
    return FBaseTrans && FBaseTrans->EstEnSimulation();
}

void TBaseXi::PurgerArticlesNonReferences() {
    for (TClassXiCS classe : ClassesTablesAPurger()) {
        TXiClientServeur_* table = GetTableFromType(classe);
        if (!table)
            continue;
        for (uint32_t numero : TypeParcoursNumerosXi(table)) {
            if (table->NbReferencants(numero) != 0)
                continue;
            // Best effort: a record that cannot be deleted stays.
            try {
                table->Supprimer(numero);
            } catch (const std::exception&) {
            }
        }
    }
}

// ---- TypeTransactionBaseXi

void TypeTransactionBaseXi::Commit() {
    for (TypeTransactionXi& transaction : FTransactions)
        transaction.Valider();
    FTransactions.clear();
    if (TCollectionSingletonsTransactionnels* singletons = std::exchange(FSingletons, nullptr))
        singletons->Commit();
}

void TypeTransactionBaseXi::Rollback() {
    for (TypeTransactionXi& transaction : FTransactions)
        transaction.Annuler();
    FTransactions.clear();
    if (TCollectionSingletonsTransactionnels* singletons = std::exchange(FSingletons, nullptr))
        singletons->Rollback();
}

void TypeTransactionBaseXi::Clear() {
    FTransactions.clear();
    FSingletons = nullptr;
}

// ---- TSetupBaseXi

void TSetupBaseXi::SetTransactionBase(TBaseXi& ABaseXi, IBaseTrans* ABaseTrans) {
    ABaseXi.FBaseTrans = ABaseTrans;
}

void TSetupBaseXi::SetProxies(TBaseXi& ABaseXi, TListeProxiesServicesInvocables* AProxies) {
    if (AProxies != ABaseXi.FProxies)
        ABaseXi.SetProxies(AProxies);
}

bool TSetupBaseXi::EstEnTransaction(TBaseXi& ABaseXi) {
    return ABaseXi.FBaseTrans && ABaseXi.FBaseTrans->GetTransactionCourante();
}

void TSetupBaseXi::DebuterTransactionXi(TBaseXi& ABaseXi, TypeTransactionBaseXi& ATransaction) {
    ATransaction.FTransactions.assign(ABaseXi.FTables.size(), TypeTransactionXi{});
    for (size_t i = 0; i < ABaseXi.FTables.size(); ++i)
        if (TXiClientServeur_* table = ABaseXi.FTables[i].get())
            ATransaction.FTransactions[i].FXi = table->DebuterTransaction();
    ATransaction.FSingletons = ABaseXi.FSingletonsTransactionnels.get();
}

} // namespace zv
