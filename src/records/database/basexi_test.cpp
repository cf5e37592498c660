#include "records/database/basexi.h"

#include "foundation/errors/erreur.h"
#include "foundation/core/testsupport.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "records/tables/hookxi.h"
#include "records/transactions/objettransactionnel.h"
#include "records/database/parametresbase.h"
#include "records/database/publisherbasexi.h"
#include "records/database/requetesxi.h"
#include "records/database/testsupportbasexi.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace basexi_test {
namespace {

// What the objects of a test did, in order.
QStringList* gJournal = nullptr;

void Noter(const QString& ATexte) {
    if (gJournal)
        gJournal->append(ATexte);
}

enum class TGenreEssai : uint8_t { geSite, geSalle, geAucun };
ZV_ENUMERATION(TGenreEssai, geSite, geAucun)

struct TypeSiteEssai {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSiteEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeSalleEssai {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Site = 0;                          // by number
    TGenreEssai Genre = TGenreEssai::geAucun;
    uint32_t Ressource = 0;                     // by genre, 0 allowed
};
ZV_ARTICLE(TypeSalleEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Site), ZV_CHAMP(Genre), ZV_CHAMP(Ressource))

class TBaseEssai;

template <class T>
class TXiEssai : public TXiClientServeur<T> {
    ZV_CLASSE(TXiEssai, TXiClientServeur<T>)
public:
    ~TXiEssai() override { Noter(QStringLiteral("~") + FNom); }
    void ApresChargement() override { Noter(QStringLiteral("ApresChargement ") + this->ClassName()); }

    QString FNom; // the class name, which a destructor no longer sees
};

class TXiSitesEssai : public TXiEssai<TypeSiteEssai> {
    ZV_CLASSE(TXiSitesEssai, TXiEssai<TypeSiteEssai>)
};

class TXiSallesEssai : public TXiEssai<TypeSalleEssai> {
    ZV_CLASSE(TXiSallesEssai, TXiEssai<TypeSalleEssai>)
public:
    explicit TXiSallesEssai(TBaseEssai* ABase) : FBase(ABase) {}
    void DeclarerReferences() override;

private:
    TBaseEssai* FBase;
};

// Tables of two classes derived from one ancestor class.
class TXiAncetre : public TXiEssai<TypeSiteEssai> {
    ZV_CLASSE(TXiAncetre, TXiEssai<TypeSiteEssai>)
};
class TXiDeriveA : public TXiAncetre {
    ZV_CLASSE(TXiDeriveA, TXiAncetre)
};
class TXiDeriveB : public TXiAncetre {
    ZV_CLASSE(TXiDeriveB, TXiAncetre)
};
class TXiAutreAncetre : public TXiEssai<TypeSiteEssai> {
    ZV_CLASSE(TXiAutreAncetre, TXiEssai<TypeSiteEssai>)
};
class TXiAutreDerive : public TXiAutreAncetre {
    ZV_CLASSE(TXiAutreDerive, TXiAutreAncetre)
};

class TParametresEssai : public TParametresBase {
    ZV_CLASSE(TParametresEssai, TParametresBase)
public:
    explicit TParametresEssai(const QString& ANom) : FNom(ANom) {}
    ~TParametresEssai() override { Noter(QStringLiteral("~") + FNom); }
    QString FNom;
};

class TRequetesEssai : public TRequetesXi {
    ZV_CLASSE(TRequetesEssai, TRequetesXi)
public:
    explicit TRequetesEssai(const QString& ANom) : FNom(ANom) {}
    ~TRequetesEssai() override { Noter(QStringLiteral("~") + FNom); }
    QString FNom;
};

class TRequetesVisuEssai : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuEssai, TRequetesVisu)
public:
    ~TRequetesVisuEssai() override { Noter(QStringLiteral("~visu")); }
};

class TBaseEssai : public TBaseXi {
    ZV_CLASSE(TBaseEssai, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TParametresEssai* FParametres = nullptr;
    TXiSallesEssai* FSalles = nullptr;
    TXiSitesEssai* FSites = nullptr;
    TXiDeriveA* FDeriveA = nullptr;
    TXiDeriveB* FDeriveB = nullptr;
    QList<TClassXiCS> FAPurger;
    int FAppelsSetProxies = 0;

    void SetProxies(TListeProxiesServicesInvocables* AProxies) override {
        ++FAppelsSetProxies;
        TBaseXi::SetProxies(AProxies);
    }
    QList<TClassXiCS> ClassesTablesAPurger() override { return FAPurger; }

    template <class T>
    T* Ajouter(T* ATable) {
        ATable->FNom = ATable->ClassName();
        return AjouterTable(ATable);
    }

protected:
    void DeclarerParametres() override {
        Noter(QStringLiteral("DeclarerParametres"));
        FParametres = AjouterParametres(new TParametresEssai(QStringLiteral("P1")));
        AjouterParametres(new TParametresEssai(QStringLiteral("P2")));
    }
    void DeclarerTables() override {
        Noter(QStringLiteral("DeclarerTables"));
        // The rooms come first yet reference the sites: references wait for every table.
        FSalles = Ajouter(CreerObjet<TXiSallesEssai>(this));
        FSites = Ajouter(CreerObjet<TXiSitesEssai>());
        FDeriveA = Ajouter(CreerObjet<TXiDeriveA>());
        FDeriveB = Ajouter(CreerObjet<TXiDeriveB>());
    }
    void DeclarerGenres() override {
        Noter(QStringLiteral("DeclarerGenres"));
        AssocGenres()->Ajouter(TGenreEssai::geSite, FSites);
        AssocGenres()->Ajouter(TGenreEssai::geSalle, FSalles);
    }
    void DeclarerRequetes() override {
        Noter(QStringLiteral("DeclarerRequetes"));
        AjouterRequetes(CreerObjet<TRequetesEssai>(QStringLiteral("R1")));
        AjouterRequetes(CreerObjet<TRequetesEssai>(QStringLiteral("R2")));
    }
    void DeclarerRequetesVisu() override {
        Noter(QStringLiteral("DeclarerRequetesVisu"));
        AjouterRequetes(CreerObjet<TRequetesVisuEssai>());
    }
};

void TXiSallesEssai::DeclarerReferences() {
    Noter(QStringLiteral("DeclarerReferences ") + ClassName());
    EXPECT_EQ(AssocGenres(), FBase->AssocGenres());
    DeclarerReference(QStringLiteral("Site"), FBase->FSites, false);
    DeclarerReferenceParGenre(TypeInfo<TGenreEssai>(), false, true, QStringLiteral("Genre"),
                              QStringLiteral("Ressource"));
}

TypeSalleEssai Salle(const char* ANom, uint32_t ASite, TGenreEssai AGenre = TGenreEssai::geAucun,
                     uint32_t ARessource = 0) {
    return {0, QString::fromUtf8(ANom), ASite, AGenre, ARessource};
}

TypeSiteEssai Site(const char* ANom) {
    return {0, QString::fromUtf8(ANom)};
}

class BaseXi : public ::testing::Test {
protected:
    BaseXi() { gJournal = &FJournal; }
    ~BaseXi() override { gJournal = nullptr; }

    QStringList FJournal;
};

TEST_F(BaseXi, ConstructionDansLOrdreDesEtapes) {
    auto base = CreerBaseXi<TBaseEssai>(3);
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("DeclarerParametres"), QStringLiteral("DeclarerTables"),
                                     QStringLiteral("DeclarerGenres"), QStringLiteral("DeclarerReferences TXiSallesEssai"),
                                     QStringLiteral("DeclarerRequetes"), QStringLiteral("DeclarerRequetesVisu")}));
    EXPECT_EQ(base->IndexBase(), 3);
    EXPECT_EQ(base->NbParametresBase(), 2);
    EXPECT_EQ(base->NbTables(), 4);
    EXPECT_EQ(base->NbRequetes(), 3);
    EXPECT_NE(base->InvocateursMultiples(), nullptr);
    for (int i = 0; i < base->NbTables(); ++i)
        EXPECT_EQ(base->GetTableFromIndex(i)->AssocGenres(), base->AssocGenres());
    EXPECT_EQ(base->GetParametresBaseFromIndex(0)->GetPublisher(), base->Publisher());
    EXPECT_EQ(test::MessageDe<EListError>([&] { base->GetTableFromIndex(4); }),
              QStringLiteral("Index de liste hors limites (4)"));
    EXPECT_THROW(base->GetParametresBaseFromIndex(-1), EListError);

    // The references were declared with every table and every genre in place.
    const uint32_t site = base->FSites->Ajouter(Site("Nord"));
    EXPECT_THROW(base->FSalles->Ajouter(Salle("s", 7)), EExceptionReferencementInvalide);
    EXPECT_THROW(base->FSalles->Ajouter(Salle("s", site, TGenreEssai::geSite, 7)), EExceptionReferencementInvalide);
    EXPECT_EQ(base->FSalles->Ajouter(Salle("s", site, TGenreEssai::geSite, site)), 1u);
}

TEST_F(BaseXi, RetirerUnObjetLeLibereSeulementSiPossede) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    base->AjouterObjet(new TParametresEssai(QStringLiteral("objet 1")), true);
    auto nonPossede = std::make_unique<TRequetesVisuEssai>();
    base->AjouterObjet(nonPossede.get(), false);
    FJournal.clear();
    base->RetirerObjet<TParametresEssai>();
    base->RetirerObjet<TRequetesVisuEssai>();
    base->RetirerObjet<TRequetesEssai>(); // none registered
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("~objet 1")});
    EXPECT_EQ(base->GetObjet<TParametresEssai>(), nullptr);
    EXPECT_EQ(base->GetObjet<TRequetesVisuEssai>(), nullptr);
    // The class may be registered again, and the removed object is not freed a second time.
    base->AjouterObjet(new TParametresEssai(QStringLiteral("objet 2")), true);
    FJournal.clear();
    base.reset();
    EXPECT_EQ(FJournal.count(QStringLiteral("~objet 1")), 0);
    EXPECT_EQ(FJournal.count(QStringLiteral("~objet 2")), 1);
}

TEST_F(BaseXi, DestructionDansLOrdre) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    base->AjouterObjet(new TParametresEssai(QStringLiteral("objet 1")), true);
    base->AjouterObjet(new TRequetesEssai(QStringLiteral("objet 2")), true);
    {
        // An object of a class already present is refused and not taken.
        auto doublon = std::make_unique<TParametresEssai>(QStringLiteral("doublon"));
        EXPECT_THROW(base->AjouterObjet(doublon.get(), true), EListError);
    }
    auto nonPossede = std::make_unique<TRequetesVisuEssai>();
    base->AjouterObjet(nonPossede.get(), false);
    EXPECT_EQ(base->GetObjet<TRequetesVisuEssai>(), nonPossede.get());
    EXPECT_EQ(base->GetObjet<TParametresEssai>()->FNom, QStringLiteral("objet 1"));
    EXPECT_EQ(base->GetObjet<TRequetesXi>(), nullptr);

    FJournal.clear();
    base.reset();
    // Owned singleton objects the last first; queries, tables, then parameter blocks.
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("~objet 2"),
                                     QStringLiteral("~objet 1"), QStringLiteral("~visu"), QStringLiteral("~R2"),
                                     QStringLiteral("~R1"), QStringLiteral("~TXiDeriveB"), QStringLiteral("~TXiDeriveA"),
                                     QStringLiteral("~TXiSitesEssai"), QStringLiteral("~TXiSallesEssai"),
                                     QStringLiteral("~P2"), QStringLiteral("~P1")}));
}

TEST_F(BaseXi, TablesParClasse) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    EXPECT_EQ(base->GetTableFromType(&TXiSitesEssai::Classe()), base->FSites);
    EXPECT_EQ(base->GetTableFromType(&TXiAncetre::Classe()), nullptr);
    EXPECT_EQ(base->GetTableDeClasse(&TXiSitesEssai::Classe()), base->FSites);
    EXPECT_EQ(base->GetTableDeNomClasse(QStringLiteral("TXiDeriveB")), base->FDeriveB);
    EXPECT_EQ(base->GetTableDeNomClasse(QStringLiteral("TXiInconnue")), nullptr);

    // An ancestor gives the first registered table of a derived class, and keeps giving it.
    EXPECT_EQ(base->GetTableDeClasse(&TXiAncetre::Classe()), base->FDeriveA);
    auto* autreA = base->AjouterTable(CreerObjet<TXiDeriveA>());
    EXPECT_EQ(base->GetTableFromType(&TXiDeriveA::Classe()), autreA); // the later one of a class
    EXPECT_EQ(base->GetTableFromIndex(2), base->FDeriveA);             // both stay in the list
    EXPECT_EQ(base->GetTableDeClasse(&TXiAncetre::Classe()), base->FDeriveA);

    // A miss is not kept: a table registered later is found.
    EXPECT_EQ(base->GetTableDeClasse(&TXiAutreAncetre::Classe()), nullptr);
    auto* autreDerive = base->AjouterTable(CreerObjet<TXiAutreDerive>());
    EXPECT_EQ(base->GetTableDeClasse(&TXiAutreAncetre::Classe()), autreDerive);
    EXPECT_EQ(base->GetTableDeClasse(nullptr), nullptr);
}

TEST_F(BaseXi, ApresChargementEtVider) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    base->FSites->Ajouter(Site("Nord"));
    base->FDeriveA->Ajouter(Site("a"));
    FJournal.clear();
    base->ApresChargementTables();
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("ApresChargement TXiSallesEssai"),
                                     QStringLiteral("ApresChargement TXiSitesEssai"),
                                     QStringLiteral("ApresChargement TXiDeriveA"),
                                     QStringLiteral("ApresChargement TXiDeriveB")}));
    base->Vider();
    for (int i = 0; i < base->NbTables(); ++i)
        EXPECT_EQ(base->GetTableFromIndex(i)->NbArticles(), 0);
}

// A transactional singleton whose value follows the transactions.
class TSingletonEssai : public TObjetTransactionnel {
    ZV_CLASSE(TSingletonEssai, TObjetTransactionnel)
public:
    void Modifier(const QString& AValeur) {
        AvantModification();
        FValeur = AValeur;
    }
    void RestaurerDepuis(const TObjetTransactionnel& ASauvegarde) override {
        FValeur = static_cast<const TSingletonEssai&>(ASauvegarde).FValeur;
    }
    void Initialiser() override { FValeur = QStringLiteral("initial"); }

    QString FValeur = QStringLiteral("initial");

protected:
    TObjetTransactionnel* CopierEtat() const override {
        auto* copie = CreerObjet<TSingletonEssai>();
        copie->FValeur = FValeur;
        return copie;
    }
};

TEST_F(BaseXi, TransactionSurToutesLesTables) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    auto* singleton = CreerObjet<TSingletonEssai>();
    base->SingletonsTransactionnels()->Ajouter(singleton);
    base->FSites->Ajouter(Site("Nord"));

    for (const bool valider : {false, true}) {
        TypeTransactionBaseXi transaction;
        TSetupBaseXi::DebuterTransactionXi(*base, transaction);
        ASSERT_EQ(transaction.FTransactions.size(), 4u);
        EXPECT_EQ(transaction.FSingletons, base->SingletonsTransactionnels());
        // The collection begins nothing: whoever registers a singleton begins its transactions.
        singleton->DebuterTransaction();
        const uint32_t sud = base->FSites->Ajouter(Site("Sud"));
        base->FSalles->Ajouter(Salle("s", sud));
        singleton->Modifier(QStringLiteral("modifié"));
        if (valider)
            transaction.Commit();
        else
            transaction.Rollback();
        EXPECT_TRUE(transaction.EstVide());
        EXPECT_EQ(base->FSites->NbArticles(), valider ? 2 : 1);
        EXPECT_EQ(base->FSalles->NbArticles(), valider ? 1 : 0);
        EXPECT_EQ(singleton->FValeur, valider ? QStringLiteral("modifié") : QStringLiteral("initial"));
        for (int i = 0; i < base->NbTables(); ++i)
            EXPECT_FALSE(base->GetTableFromIndex(i)->EnTransaction());
    }

    // Clear forgets the transactions without ending them.
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionXi(*base, transaction);
    TypeTransactionBaseXi copie = transaction;
    transaction.Clear();
    EXPECT_TRUE(transaction.EstVide());
    EXPECT_TRUE(base->FSites->EnTransaction());
    copie.Rollback();

    base->Vider();
    EXPECT_EQ(singleton->FValeur, QStringLiteral("initial"));
    EXPECT_EQ(base->FSites->NbArticles(), 0);
}

TEST_F(BaseXi, FournisseurDeTransactions) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    EXPECT_FALSE(base->EstEnSimulation());
    EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*base));
    EXPECT_THROW(base->DebuterTransaction(false), Exception);

    Ref<test::TBaseTransMemoire> fournisseur = Creer<test::TBaseTransMemoire>(*base);
    TSetupBaseXi::SetTransactionBase(*base, fournisseur.get());
    EXPECT_EQ(base->BaseTrans(), fournisseur.get());
    {
        Ref<ITransactionBase> t = base->DebuterTransaction(false);
        EXPECT_TRUE(TSetupBaseXi::EstEnTransaction(*base));
        EXPECT_FALSE(base->EstEnSimulation());
        Ref<ITransactionBase> simulation = base->DebuterTransaction(true);
        EXPECT_EQ(simulation->GetNiveau(), 1);
        EXPECT_TRUE(base->EstEnSimulation());
        base->FSites->Ajouter(Site("Nord"));
        simulation->Annuler();
        EXPECT_FALSE(base->EstEnSimulation());
        EXPECT_EQ(base->FSites->NbArticles(), 0);
        t->Valider();
        EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*base));
    }
    TSetupBaseXi::SetTransactionBase(*base, nullptr);
    EXPECT_EQ(base->BaseTrans(), nullptr);

    // SetProxies reaches the database only for a new list.
    alignas(8) char liste[8];
    auto* proxies = reinterpret_cast<TListeProxiesServicesInvocables*>(liste);
    TSetupBaseXi::SetProxies(*base, nullptr);
    TSetupBaseXi::SetProxies(*base, proxies);
    TSetupBaseXi::SetProxies(*base, proxies);
    EXPECT_EQ(base->FAppelsSetProxies, 1);
    EXPECT_EQ(base->Proxies(), proxies);
}

// Creates one mandatory record, named after its table, and two default ones; may fail at a step.
class TGestionnaireEssai : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireEssai, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionnaireEssai(TXiClientServeur<TypeSiteEssai>* AXi, int AEtapeEnEchec = 0)
        : FXi(AXi), FEtapeEnEchec(AEtapeEnEchec) {}

    void PreparerArticlesInitiaux(bool) override { Etape(1); }
    void CreerArticlesObligatoires(bool) override {
        Etape(2);
        FXi->Ajouter(Site("obligatoire"));
    }
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        Etape(3);
        if (ANbArticles == 1) {
            FXi->Ajouter(Site("défaut 1"));
            FXi->Ajouter(Site("défaut 2"));
        }
    }

private:
    void Etape(int AEtape) {
        Noter(FXi->ClassName() + QStringLiteral(" étape ") + QString::number(AEtape));
        if (AEtape == FEtapeEnEchec)
            throw EListError(QStringLiteral("échec à l'étape ") + QString::number(AEtape));
    }

    TXiClientServeur<TypeSiteEssai>* FXi;
    int FEtapeEnEchec;
};

TEST_F(BaseXi, ArticlesInitiauxDeChaqueTable) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    base->DeclarerGestionnaireArticlesInitiaux(&TXiSitesEssai::Classe(), Creer<TGestionnaireEssai>(base->FSites).get());
    base->DeclarerGestionnaireArticlesInitiaux(&TXiDeriveA::Classe(), Creer<TGestionnaireEssai>(base->FDeriveA).get());
    // A manager without table and a table without manager are left alone.
    base->DeclarerGestionnaireArticlesInitiaux(&TXiAncetre::Classe(), Creer<TGestionnaireEssai>(base->FDeriveB, 1).get());

    EXPECT_FALSE(base->AppliquerArticlesInitiaux(nullptr, false));
    EXPECT_EQ(base->FSites->NbArticles(), 3);
    EXPECT_EQ(base->FDeriveA->NbArticles(), 3);
    EXPECT_EQ(base->FDeriveB->NbArticles(), 0);

    // Without default records, the third step is not called.
    FJournal.clear();
    base->Vider();
    EXPECT_FALSE(base->AppliquerArticlesInitiaux(&TXiSitesEssai::Classe(), true));
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("TXiSitesEssai étape 1"), QStringLiteral("TXiSitesEssai étape 2")}));
    EXPECT_EQ(base->FSites->NbArticles(), 1);
    EXPECT_EQ(base->FDeriveA->NbArticles(), 0);
}

// A failing manager is reported, not swallowed; its later steps are skipped and the other tables
// still get their records.
TEST_F(BaseXi, ArticlesInitiauxEnEchecSignales) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    base->DeclarerGestionnaireArticlesInitiaux(&TXiSitesEssai::Classe(), Creer<TGestionnaireEssai>(base->FSites, 2).get());
    base->DeclarerGestionnaireArticlesInitiaux(&TXiDeriveA::Classe(), Creer<TGestionnaireEssai>(base->FDeriveA).get());
    base->DeclarerGestionnaireArticlesInitiaux(&TXiDeriveB::Classe(), Creer<TGestionnaireEssai>(base->FDeriveB, 1).get());

    Ref<IResultat> resultat = base->AppliquerArticlesInitiaux(nullptr, false);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(FormaterResultatAvecDetails(resultat.get()),
              QStringLiteral("Les articles initiaux n'ont pas pu être tous créés\r\n\r\nDétail :\r\n"
                             "\r\nTXiSitesEssai : échec à l'étape 2"
                             "\r\nTXiDeriveB : échec à l'étape 1"));
    EXPECT_FALSE(FJournal.contains(QStringLiteral("TXiSitesEssai étape 3")));
    EXPECT_FALSE(FJournal.contains(QStringLiteral("TXiDeriveB étape 2")));
    EXPECT_EQ(base->FSites->NbArticles(), 0);
    EXPECT_EQ(base->FDeriveA->NbArticles(), 3);

    Ref<IResultat> seul = base->AppliquerArticlesInitiaux(&TXiDeriveB::Classe(), false);
    ASSERT_TRUE(seul);
    EXPECT_EQ(seul->NombreResultats(), 1);
}

// Refuses every deletion.
class THookBloquant : public THookXi {
public:
    using THookXi::THookXi;
    bool AvantSuppression(uint32_t, const void*) override { return false; }
    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}
};

TEST_F(BaseXi, PurgeDesArticlesNonReferences) {
    auto base = CreerBaseXi<TBaseEssai>(0);
    for (const char* nom : {"A", "B", "C", "D"})
        base->FSites->Ajouter(Site(nom));
    base->FSalles->Ajouter(Salle("s1", 2));
    base->FSalles->Ajouter(Salle("s2", 3, TGenreEssai::geSite, 4));
    base->FDeriveA->Ajouter(Site("gardé"));
    base->FDeriveB->Ajouter(Site("bloqué"));
    base->FDeriveB->AjouterHook(CreerObjet<THookBloquant>(base->FDeriveB));

    base->PurgerArticlesNonReferences();
    EXPECT_EQ(base->FSites->NbArticles(), 4); // nothing to purge by default

    base->FAPurger = {&TXiSitesEssai::Classe(), &TXiDeriveB::Classe(), &TXiAncetre::Classe()};
    base->PurgerArticlesNonReferences();
    EXPECT_FALSE(base->FSites->Existe(1));
    EXPECT_TRUE(base->FSites->Existe(2));
    EXPECT_TRUE(base->FSites->Existe(3));
    EXPECT_TRUE(base->FSites->Existe(4));
    EXPECT_EQ(base->FDeriveB->NbArticles(), 1); // a refused deletion is skipped
    EXPECT_EQ(base->FDeriveA->NbArticles(), 1); // not listed
}

} // namespace
} // namespace basexi_test
} // namespace zv
