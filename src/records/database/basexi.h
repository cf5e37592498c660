#pragma once
// TBaseXi: the in-memory database of one opened base. It owns the base's parameter blocks, its
// client/server tables, its query and display-query objects, the association of genre values to
// tables, the initial-records managers, singleton objects attached to the base, the transactional
// singletons and the base's publisher.
//
// It is abstract: a database class fills it through virtual declaration steps, which C++ cannot
// call from the constructor, so a database is made by CreerBaseXi, which runs them once the
// object is constructed:
//
//     class TMaBase : public TBaseXi {
//         ZV_CLASSE(TMaBase, TBaseXi)
//     public:
//         using TBaseXi::TBaseXi;
//     protected:
//         void DeclarerTables() override { FCours = AjouterTable(CreerObjet<TXiCours>()); }
//         ...
//     };
//     std::unique_ptr<TMaBase> base = CreerBaseXi<TMaBase>(0);
//
// The base-file layer gives it its transaction provider (TSetupBaseXi::SetTransactionBase), opens
// a table transaction on every table at once with TSetupBaseXi::DebuterTransactionXi, and ends
// them together with TypeTransactionBaseXi::Commit or Rollback.
//
// All on the user-interface thread.

#include "foundation/core/classe.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/errors/exception.h"
#include "foundation/core/interface.h"
#include "foundation/errors/resultat.h"
#include "records/tables/customxi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "records/transactions/infostransactionsupplementaire.h"
#include "records/database/xiclientserveur.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TAssocParGenreValeurEtTable;
class TCollectionSingletonsTransactionnels;
class TGestionnaireInvocateursMultiplesCS;
class TListeProxiesServicesInvocables;
class TParametresBase;
class TPublisherBaseXi;
class TRequetesXi;
class TSetupBaseXi;

class TBaseXi : public TObject {
    ZV_CLASSE(TBaseXi, TObject)
public:
    // AIndexBase: the base's position in the list of open bases. Makes the empty containers only;
    // CreerBaseXi then runs the declaration steps.
    explicit TBaseXi(int32_t AIndexBase);
    // Owned singleton objects first (the last registered first), then the query objects, the
    // tables, the parameter blocks and the rest.
    ~TBaseXi() override;
    TBaseXi(const TBaseXi&) = delete;
    TBaseXi& operator=(const TBaseXi&) = delete;

    // Registration; the database takes ownership.
    // The block receives the database's publisher.
    TParametresBase* AjouterParametres(TParametresBase* AParametres);
    template <class T>
    T* AjouterParametres(T* AParametres) {
        AjouterParametres(static_cast<TParametresBase*>(AParametres));
        return AParametres;
    }
    // Also recorded under its class (a later table of the same class replaces the earlier one
    // there; both stay in the list).
    TXiClientServeur_* AjouterTable(TXiClientServeur_* ATable);
    template <class T>
    T* AjouterTable(T* ATable) {
        AjouterTable(static_cast<TXiClientServeur_*>(ATable));
        return ATable;
    }
    // The position of the object in the list.
    int32_t AjouterRequetes(TRequetesXi* ARequetes);

    int32_t NbTables() const noexcept { return int32_t(FTables.size()); }
    int32_t NbParametresBase() const noexcept { return int32_t(FParametres.size()); }
    int32_t NbRequetes() const noexcept { return int32_t(FRequetes.size()); }
    // EListError outside the list.
    TXiClientServeur_* GetTableFromIndex(int32_t AIndex) const;
    TParametresBase* GetParametresBaseFromIndex(int32_t AIndex) const;
    TRequetesXi* GetRequetesFromIndex(int32_t AIndex) const;
    // The table registered under exactly that class; none when there is none.
    TXiClientServeur_* GetTableFromType(TClassXiCS AClasse) const;
    // The table of that class, else the first registered table of a class derived from it (kept
    // for the next look-ups); none when there is none.
    TXiClientServeur_* GetTableDeClasse(TClassXiCS AClasse);
    // The table registered under the class of that name; none when there is none.
    TXiClientServeur_* GetTableDeNomClasse(const QString& ANomClasse) const;

    // Singleton objects attached to the base, one per class. With APossede the database frees the
    // object when it is destroyed (the last registered first). A second object for a class raises
    // EListError, and the object is not taken.
    template <class T>
    void AjouterObjet(T* AObjet, bool APossede) {
        AjouterObjetDeClasse(T::Classe(), AObjet, APossede ? &Detruire<T> : nullptr);
    }
    template <class T>
    T* GetObjet() const {
        return static_cast<T*>(FObjets.value(&T::Classe()));
    }
    // Removes the object of that class, if any, then frees it when the database owned it.
    template <class T>
    void RetirerObjet() {
        RetirerObjetDeClasse(T::Classe());
    }

    // Initial records. A later manager of a class replaces the earlier one.
    void DeclarerGestionnaireArticlesInitiaux(TClassXiCS AClasse, IGestionnaireArticlesInitiaux* AGestionnaire);
    // For AClasse, or for the class of every table in order when AClasse is none: when both a
    // manager and a table are registered for the class, runs the manager on the table. A failing
    // class is skipped from its failing step on and the others go on; the answer is none when
    // everything applied, otherwise an error holding one sub-error per failing class.
    Ref<IResultat> AppliquerArticlesInitiaux(TClassXiCS AClasse, bool ASansArticlesParDefaut);

    // ApresChargement on every table, in order.
    void ApresChargementTables();
    // Empties every table, in order, then resets the transactional singletons.
    void Vider();

    // Asks the transaction provider to open a transaction (a simulation when ASimulation); the
    // caller ends it. Raises when the database has no provider.
    Ref<ITransactionBase> DebuterTransaction(bool ASimulation);
    // The provider runs a simulation transaction; false without provider.
    bool EstEnSimulation();

    int32_t IndexBase() const noexcept { return FIndexBase; }
    TPublisherBaseXi* Publisher() const noexcept { return FPublisher.get(); }
    TAssocParGenreValeurEtTable* AssocGenres() const noexcept { return FAssocGenres.get(); }
    TCollectionSingletonsTransactionnels* SingletonsTransactionnels() const noexcept {
        return FSingletonsTransactionnels.get();
    }
    TGestionnaireInvocateursMultiplesCS* InvocateursMultiples() const noexcept { return FInvocateursMultiples.get(); }
    TListeProxiesServicesInvocables* Proxies() const noexcept { return FProxies; }
    IBaseTrans* BaseTrans() const noexcept { return FBaseTrans.get(); }

    // Steps of a database.
    virtual void SetProxies(TListeProxiesServicesInvocables* AProxies) { FProxies = AProxies; }
    // The table classes whose unreferenced records PurgerArticlesNonReferences deletes; none here.
    virtual QList<TClassXiCS> ClassesTablesAPurger() { return {}; }
    virtual void InitialiserParametres() {}
    // Called at the end of reading a base.
    virtual void ApresLecture() {}
    // Deletes, in each table of ClassesTablesAPurger, every record nobody references; a record
    // that cannot be deleted is left.
    virtual void PurgerArticlesNonReferences();

protected:
    // Declaration steps, run once by CreerBaseXi in this order; the references of every table are
    // declared after DeclarerGenres, when every table exists and has the genre association.
    virtual void DeclarerParametres() {}
    virtual void DeclarerTables() = 0;
    virtual void DeclarerGenres() {}
    virtual void DeclarerRequetes() {}
    virtual void DeclarerRequetesVisu() {}

    // Frees the owned objects, last added first. A derived base whose members those objects read
    // calls it first in its own destructor, while it is still whole; the base's destructor then
    // finds none left.
    void DetruireObjetsPossedes();

private:
    friend class TSetupBaseXi;
    template <class T, class... A>
    friend std::unique_ptr<T> CreerBaseXi(A&&... AArguments);

    using TypeDestructeur = void (*)(TObject* AObjet);
    template <class T>
    static void Detruire(TObject* AObjet) {
        delete static_cast<T*>(AObjet);
    }
    struct TObjetPossede {
        const TClasse* FClasse;
        TypeDestructeur FDetruire;
    };

    void Construire();
    void AjouterObjetDeClasse(const TClasse& AClasse, TObject* AObjet, TypeDestructeur ADetruire);
    void RetirerObjetDeClasse(const TClasse& AClasse);
    void AppliquerArticlesInitiauxDeClasse(TClassXiCS AClasse, bool ASansArticlesParDefaut, Ref<IResultat>& AErreur);

    TListeProxiesServicesInvocables* FProxies = nullptr; // not owned
    std::unique_ptr<TCollectionSingletonsTransactionnels> FSingletonsTransactionnels;
    QHash<const TClasse*, TObject*> FObjets;
    QList<TObjetPossede> FClassesObjetsPossedes;
    QHash<TClassXiCS, Ref<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
    QHash<TClassXiCS, TXiClientServeur_*> FTablesParClasse;
    QHash<TClassXiCS, TXiClientServeur_*> FTablesParAncetre;
    int32_t FIndexBase;
    Ref<IBaseTrans> FBaseTrans;
    std::vector<std::unique_ptr<TParametresBase>> FParametres;
    std::vector<std::unique_ptr<TXiClientServeur_>> FTables;
    std::vector<std::unique_ptr<TRequetesXi>> FRequetes;
    std::unique_ptr<TAssocParGenreValeurEtTable> FAssocGenres;
    std::unique_ptr<TPublisherBaseXi> FPublisher;
    std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FInvocateursMultiples;
};

// Makes a database of class T and runs its declaration steps.
template <class T, class... A>
std::unique_ptr<T> CreerBaseXi(A&&... AArguments) {
    std::unique_ptr<T> base(new T(std::forward<A>(AArguments)...));
    static_cast<TBaseXi*>(base.get())->Construire();
    return base;
}

// The transactions on every table of a database, opened together by
// TSetupBaseXi::DebuterTransactionXi and ended together, tables in registration order, then the
// transactional singletons.
struct TypeTransactionBaseXi {
    TCollectionSingletonsTransactionnels* FSingletons = nullptr;
    std::vector<TypeTransactionXi> FTransactions; // one per table, in table order

    // Validates every table transaction, then commits the singletons; forgets them all.
    void Commit();
    // Cancels every table transaction, then rolls back the singletons; forgets them all.
    void Rollback();
    // Forgets them all, without validating or cancelling.
    void Clear();
    bool EstVide() const noexcept { return FTransactions.empty() && !FSingletons; }
};

// Operations of the base-file layer on a database.
class TSetupBaseXi : public TClasseNonInstanciable {
public:
    // None detaches the provider.
    static void SetTransactionBase(TBaseXi& ABaseXi, IBaseTrans* ABaseTrans);
    // Calls the database's SetProxies only when AProxies is not the current one.
    static void SetProxies(TBaseXi& ABaseXi, TListeProxiesServicesInvocables* AProxies);
    // The provider has an open transaction; false without provider.
    static bool EstEnTransaction(TBaseXi& ABaseXi);
    // Opens a transaction on every table and fills ATransaction with them and the database's
    // transactional singletons.
    static void DebuterTransactionXi(TBaseXi& ABaseXi, TypeTransactionBaseXi& ATransaction);
};

} // namespace zv
