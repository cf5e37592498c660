#pragma once
// TXiClientServeur_: the base of the entity tables. On top of the current-record table it
//  - gives each record it creates a stable identifier, distinct from its number, when the record
//    type has a Cardinal field "Ident" (with a unique index on it);
//  - checks declared references: a field holding the number (or the identifier) of a record of
//    another table, or of the same one. Creating or modifying a record whose references point to
//    nothing, or deleting a record still referenced, raises and changes nothing (no cascade);
//  - hands creations, modifications and deletions to a persistence link when one is attached.
//
// AjouterArticle, ModifierArticle, Supprimer and SupprimerListe are the checked changes. The
// virtual Ajouter, Modifier, Supprimer and SupprimerListe of TCustomXi stay the local changes,
// applied without any check (the persistence link calls them once it has done its own work).
// Supprimer and SupprimerListe here hide the local ones without overriding them (the trailing
// TypeControleCS argument keeps them apart): reach the local ones through a TCustomXi reference.
// So a derived table must not declare a Supprimer(uint32_t) or SupprimerListe of its own.
//
// The database creates the tables, gives them its association of genre values to tables, then
// asks each one to declare its references (DeclarerReferences) once every table exists. Tables
// that reference one another live and die together (the database frees them together).
//
// All on the user-interface thread.

#include "records/indexes/indexcomparaison.h"
#include "records/tables/xicourant.h"

#include "foundation/errors/exception.h"
#include "foundation/core/interface.h"
#include "foundation/containers/liste.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TAssocParGenreValeurEtTable;
class TReferencement;
class TXiClientServeur_;

// The class reference of the entity tables.
using TClassXiCS = const TClasse*;

// References handed around; they belong to the table that declared them.
using TReferencements = QList<TReferencement*>;

// The new value of a reference field, from its current value (the target's record number, an
// identifier being first turned into a number); written into the field unchanged.
using TypeTraducteurReference = uint32_t (*)(void* AData, TXiClientServeur_* ATableCible, uint32_t AValeur,
                                             bool ANullAutorise, bool AParIdent);

// A target of a record's reference.
struct TypeReferenceArticle {
    TXiClientServeur_* FTable = nullptr;
    uint32_t FNumero = 0;
    friend bool operator==(const TypeReferenceArticle&, const TypeReferenceArticle&) = default;
};
using TypeReferencesArticle = QList<TypeReferenceArticle>;

// Marks the checked Supprimer and SupprimerListe of the entity tables (see above).
struct TypeControleCS {};

// The persistence link of a table. Record buffers are of the table's record type.
class IPersistanceXi : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{138BD8AB-C48E-4CFB-A310-A11BED962A40}");
    // Creates the record, giving it its identifier; its number. Raises on failure.
    virtual uint32_t Ajouter(const void* AArticle) = 0;
    // Replaces the record; raises on failure.
    virtual bool Modifier(uint32_t ANumero, const void* AArticle) = 0;
    // Deletes the record; raises on failure.
    virtual bool Supprimer(uint32_t ANumero) = 0;
    virtual void SupprimerListe(const TCardinalDynArray& ANumeros) = 0;
    // A name for journals.
    virtual QString GetNom() = 0;
};

class IXiClientServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A2413BD6-3364-4962-806E-9F975AB2BE78}");
    virtual Ref<IPersistanceXi> GetPersistance() = 0;
    virtual void SetPersistance(IPersistanceXi* APersistance) = 0;
};

// Refusals of the entity tables. The parts of the messages that name tables and references are
// added only with the library option debug.

class EOperationImpossibleCS : public Exception {
    ZV_EXCEPTION(EOperationImpossibleCS, Exception)
public:
    using Exception::Exception;
};

// "Erreur de référencement", then (debug) " :" and each failing reference.
class EExceptionReferencementInvalide : public EOperationImpossibleCS {
    ZV_EXCEPTION(EExceptionReferencementInvalide, EOperationImpossibleCS)
public:
    explicit EExceptionReferencementInvalide(const TReferencements& AReferencements);

    TReferencements FReferencements;
};

// "Tentative de suppression d'un article référencé", then (debug) " :" and each incoming
// reference that has referencing records, with their numbers. FReferencements holds those
// references with debug, and stays empty without.
class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
    ZV_EXCEPTION(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)
public:
    // AReferencants: the incoming references of ATable.
    EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, const TReferencements& AReferencants,
                                                 uint32_t ANumeroArticle);

    TReferencements FReferencements;
    TXiClientServeur_* FTable;
    uint32_t FNumeroArticle;
};

// "Erreur : modification de l'article impossible"
class EExceptionModificationImpossible : public EOperationImpossibleCS {
    ZV_EXCEPTION(EExceptionModificationImpossible, EOperationImpossibleCS)
public:
    EExceptionModificationImpossible();
};

// "Erreur : création de l'article impossible", then (debug) a line feed, a carriage return and the
// table's class name.
class EExceptionCreationImpossible : public EOperationImpossibleCS {
    ZV_EXCEPTION(EExceptionCreationImpossible, EOperationImpossibleCS)
public:
    explicit EExceptionCreationImpossible(const TCustomXi* ATable);
};

// "Erreur : suppression de l'article impossible": a hook refused a deletion.
class EExceptionSuppressionImpossible : public EOperationImpossibleCS {
    ZV_EXCEPTION(EExceptionSuppressionImpossible, EOperationImpossibleCS)
public:
    EExceptionSuppressionImpossible();
};

// "Tentative de modification d'un champ protégé (ident)"
class EExceptionModificationIdent : public Exception {
    ZV_EXCEPTION(EExceptionModificationIdent, Exception)
public:
    EExceptionModificationIdent();
};

class TXiClientServeur_ : public TImplemente<TXiCourant, IXiClientServeur> {
    ZV_CLASSE(TXiClientServeur_, TXiCourant)
public:
    // Finds the field "Ident" (a Cardinal) and, by ModeIndexIdent, creates the identifier index.
    explicit TXiClientServeur_(const TClasseArticleXi& AClasseArticle);
    ~TXiClientServeur_() override;

    // Declares the table's references (DeclarerReference...); nothing here.
    virtual void DeclarerReferences();
    // Called on every table once a base has been read; nothing here.
    virtual void ApresChargement();
    // None without the field "Ident"; otherwise a new index on it, unique or not. Called by the
    // constructor, which reaches this class's version only.
    virtual TIndexComparaison_* CreerIndexIdent(bool AUnique);
    // 0 no identifier index, 1 a unique one, 2 a non-unique one.
    virtual int32_t ModeIndexIdent();

    // Checked changes.
    // The new record's number; raises EExceptionReferencementInvalide or EExceptionCreationImpossible
    // (a hook refused), or what the persistence link raises.
    uint32_t AjouterArticle(const void* AArticle);
    // Raises EExceptionArticleInexistant, EExceptionReferencementInvalide (a changed reference that
    // points to nothing), EExceptionModificationIdent or EExceptionModificationImpossible.
    bool ModifierArticle(uint32_t ANumero, const void* AArticle);
    // Raises EExceptionReferencementArticleSurSuppression (the record is referenced; not checked for
    // 0), EExceptionSuppressionImpossible (a hook refused) or EExceptionArticleInexistant.
    // The checked changes hide the local ones of TCustomXi on purpose: a client/server table is
    // changed through them, and the local changes are reached through a TCustomXi&.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    bool Supprimer(uint32_t ANumero, TypeControleCS = {});
    // Deletes every record of ANumeros or none: the same refusals as Supprimer, checked for every
    // number before anything is deleted.
    void SupprimerListe(const TCardinalDynArray& ANumeros, TypeControleCS = {});
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

    // Identifiers. Without identifier index, none is read or written and all answer 0.
    uint32_t IdentDeDonnees(const void* AArticle) const;
    void AffecterIdentDonnees(void* AArticle, uint32_t AIdent) const;
    // 0 when no record has that identifier.
    uint32_t NumeroDepuisIdent(uint32_t AIdent);
    // 0 when the record does not exist.
    uint32_t IdentDepuisNumero(uint32_t ANumero) const;
    // 0 for 0; otherwise raise EExceptionArticleInexistant when there is no such record.
    uint32_t NumeroDepuisIdentExistant(uint32_t AIdent);
    uint32_t IdentDepuisNumeroExistant(uint32_t ANumero) const;
    uint32_t NouvelIdent() { return uint32_t(++FDernierIdent); }
    // The last identifier handed out; set by the persistence when it reads the table.
    int32_t DernierIdent() const noexcept { return FDernierIdent; }
    void SetDernierIdent(int32_t AValeur) noexcept { FDernierIdent = AValeur; }
    TIndexComparaison_* IndexIdent() const noexcept { return FIndexIdent; }
    TInfoChamp* ChampIdent() const noexcept { return FChampIdent; }

    // Persistence link.
    Ref<IPersistanceXi> GetPersistance() override { return FPersistance; }
    void SetPersistance(IPersistanceXi* APersistance) override { FPersistance = APersistance; }

    TClassXiCS ClasseTable() const noexcept { return &ClassType(); }

    // The database's association of genre values to tables, not owned; set before the references
    // are declared.
    TAssocParGenreValeurEtTable* AssocGenres() const noexcept { return FAssocGenres; }
    void SetAssocGenres(TAssocParGenreValeurEtTable* AAssoc) noexcept { FAssocGenres = AAssoc; }

    // Declaring references, while the table is still empty (an index made for a reference learns
    // only of the records added after it). ANomChamp names one Cardinal field, or, with "[*]", one
    // field per element of an array field indexed by an enumeration (one reference each); a name
    // designating no such field declares nothing. With ANullAutorise the value 0 is accepted.
    void DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
    void DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
    // The target table is the one registered in AssocGenres for the value of the genre field (a
    // one-byte enumeration of type AInfosGenre, or an Integer holding its ordinal).
    void DeclarerReferenceParGenre(const TTypeInfo* AInfosGenre, bool AParIdent, bool ANullAutorise,
                                   const QString& ANomChampGenre, const QString& ANomChamp);

    // The table's references (outgoing), in declaration order, and those whose target is this
    // table (incoming, possibly of this table).
    const TReferencements& Referencements() const noexcept { return FReferencements; }
    const TReferencements& Referencants() const noexcept { return FReferencants; }
    // Used by TReferencement::Inscrire.
    void AjouterReferencant(TReferencement* AReferencement) { FReferencants.append(AReferencement); }

    // Checks.
    // The outgoing references not valid for that buffer, in declaration order.
    TReferencements ReferencementsInvalides(const void* AArticle);
    // Raises EExceptionReferencementInvalide when some reference is not valid.
    void VerifierReferencements(const void* AArticle);

    // Referencing records (a record referencing itself does not count).
    bool EstReference(uint32_t ANumero);
    bool EstReferencePar(uint32_t ANumero, TXiClientServeur_* ATableSource);
    int32_t NbReferencants(uint32_t ANumero);
    TypeListeCardinal NumerosReferencants(uint32_t ANumero, TXiClientServeur_* ATableSource);
    // The owner table of each incoming reference, one entry per reference.
    QList<TXiClientServeur_*> TablesReferencantes() const;

    // For the merge of bases and the verification tools.
    // The targets (table and number both set) of the record's outgoing references.
    TypeReferencesArticle ReferencesDeArticle(uint32_t ANumero);
    // The target tables of the reference declared on AChamp, nil entries left out.
    QList<TXiClientServeur_*> CiblesDuChamp(const TInfoChamp* AChamp) const;
    // The target table and number that the reference declared on AChamp holds in AArticle; false
    // (none, 0) when no reference is declared on that field.
    bool ReferenceDuChamp(const TInfoChamp* AChamp, const void* AArticle, TXiClientServeur_*& ATable,
                          uint32_t& ANumero);
    // The first target (in declaration order) of exactly the class AClasse.
    bool TableCibleDeClasse(TClassXiCS AClasse, TXiClientServeur_*& ATable) const;
    // With AVerifier, VerifierReferencements first; then every reference field of AArticle gets the
    // value ATraducteur gives.
    void RetraduireReferences(void* AArticle, bool AVerifier, TypeTraducteurReference ATraducteur, void* AData);
    // The fields of the references whose owner is one of their targets.
    TTableauInfosChamps ChampsAutoReferences() const;
    // The first every-record unique index other than the identifier's; the same among those whose
    // fields include none of ChampsAutoReferences.
    TIndexComparaison_* IndexUniqueAutre() const;
    TIndexComparaison_* IndexUniqueSansAutoReference() const;

    // A sorted index on the named fields ("!Date" descending) of every record, unique or not.
    TIndexComparaison_* CreerIndex(bool AUnique, const QStringList& AChamps);
    // The same, with a caller's membership declaration (ADeclaration called with AData).
    TIndexComparaison_* CreerIndexDeclare(const QStringList& AChamps, TypeDeclarationIndex ADeclaration, void* AData);

protected:
    // Transactions also give back the identifiers they handed out.
    std::unique_ptr<TSauvegardeXi> CreerSauvegarde() const override;
    void SauverEtat(TSauvegardeXi& ADest) const override;
    void RestaurerEtat(const TSauvegardeXi& ASource) override;

    int32_t FOffsetIdent = -1;
    int32_t FDernierIdent = 0;
    TIndexComparaison_* FIndexIdent = nullptr; // owned by the table as its hook
    TAssocParGenreValeurEtTable* FAssocGenres = nullptr;
    TReferencements FReferencements;
    TReferencements FReferencants;
    Ref<IPersistanceXi> FPersistance;
    TInfoChamp* FChampIdent = nullptr;

private:
    void AjouterReferencement(std::unique_ptr<TReferencement> AReferencement);
    void DeclarerReferencesSimples(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise,
                                   bool AParIdent);

    // NumeroDepuisIdent without searching the index: the number of each identifier, 0 unknown,
    // filled with the numbers 1 to FNumerosVus.
    uint32_t NumeroDepuisIdentDense(uint32_t AIdent);
    std::vector<uint32_t> FNumerosParIdent;
    uint32_t FNumerosVus = 0;
    uint64_t FGenerationIdents = 0; // the table's generation when the first numbers were looked at

    std::vector<std::unique_ptr<TReferencement>> FReferencementsPossedes;
    // FDernierIdent before the identifier of the creation under way: a transaction that this
    // creation starts must give it back.
    int32_t FDernierIdentAvantCreation = -1;
};

// The entity table of records of type T.
template <class T>
class TXiClientServeur : public TXiClientServeur_ {
    ZV_CLASSE(TXiClientServeur, TXiClientServeur_)
public:
    TXiClientServeur() : TXiClientServeur_(TArticle<T>::Classe()) { FGestionCourant = CreerGestionCourant(); }

    // Gives a new record its default field values; the empty record here.
    virtual void InitialiserArticle(T& AArticle) { ViderDonnees(&AArticle); }
    void InitialiserDonnees(void* AData) override { InitialiserArticle(*static_cast<T*>(AData)); }

    // The empty record and false when the record does not exist.
    bool Lire(uint32_t ANumero, T& AArticle) const { return TCustomXi::Lire(ANumero, &AArticle); }
    void LireExistant(uint32_t ANumero, T& AArticle) const {
        if (!Lire(ANumero, AArticle))
            throw EExceptionArticleInexistant(this, ANumero);
    }
    // The stored record in place, valid until it is deleted; for a missing record, by AMode as
    // TCustomXi::ArticleDeNumero.
    const T* ArticleDeNumero(uint32_t ANumero, int32_t AMode) const {
        TArticleXi_* article = TCustomXi::ArticleDeNumero(ANumero, AMode);
        return article ? static_cast<const T*>(DonneesArticle(article)) : nullptr;
    }
    const T& ArticleExistant(uint32_t ANumero) const { return *ArticleDeNumero(ANumero, cAbsentException); }
    bool ArticleSiExiste(uint32_t ANumero, const T*& AArticle) const {
        AArticle = ArticleDeNumero(ANumero, cAbsentNil);
        return AArticle != nullptr;
    }
    const T* Donnees(uint32_t ANumero) const noexcept { return static_cast<const T*>(DonneesDeNumero(ANumero)); }

    // Checked changes.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    uint32_t Ajouter(const T& AArticle) { return AjouterArticle(&AArticle); }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    bool ModifierArticle(uint32_t ANumero, const T& AArticle) {
        return TXiClientServeur_::ModifierArticle(ANumero, &AArticle);
    }
    // Local changes, without reference checks or persistence link (for the persistence itself).
    uint32_t AjouterArticleLocal(const T& AArticle) { return static_cast<TCustomXi*>(this)->Ajouter(&AArticle); }
    bool EcrireArticleLocal(uint32_t ANumero, const T& AArticle) {
        return static_cast<TCustomXi*>(this)->Modifier(ANumero, &AArticle);
    }

    // The current record's window.
    T& Courant() noexcept { return static_cast<TGestionCourant<T>*>(FGestionCourant.get())->Contenu; }

    std::unique_ptr<TGestionCourant_> CreerGestionCourant() override { return std::make_unique<TGestionCourant<T>>(this); }

    using TCustomXi::Lire;
    using TXiClientServeur_::ModifierArticle;
};

} // namespace zv
