#pragma once
// TXiCourant: a table with a current record. Its manager (TGestionCourant_) moves the current record
// by number, by rank in an index or by key, and copies it into a window, a record buffer of the
// table's type, which callers edit and write back. Each positioning leaves a status:
//    1  a record was reached
//    2  a record was reached whose key differs from the window's (after a search: the nearest
//       following record)
//    0  no record
// The status of the last current-record operation is also kept per thread
// (StatutDerniereOperationXi), with the change statuses of Ajouter, Modifier and Supprimer.

#include "records/tables/customxi.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TIndexXi;
class TIndexComparaison_;
class TXiCourant;

// The status of this thread's last operation on a current record or table change.
int32_t StatutDerniereOperationXi() noexcept;

// A stack of record numbers.
struct TypePile {
    std::vector<uint32_t> FItems;
    int32_t FCount = 0;

    void Init() noexcept { FCount = 0; }
    void Add(uint32_t X);
    // Callers check FCount first.
    uint32_t Remove() { return FItems[size_t(--FCount)]; }
};

class TGestionCourant_ : public TObject {
    ZV_CLASSE(TGestionCourant_, TObject)
public:
    TGestionCourant_(TXiCourant* AXi, void* AFenetre);
    ~TGestionCourant_() override;
    TGestionCourant_(const TGestionCourant_&) = delete;
    TGestionCourant_& operator=(const TGestionCourant_&) = delete;

    bool Acceder(uint32_t ANumeroArticle);
    bool AccederParRang(TIndexXi* AIndex, int32_t ARang);
    bool AccederAuPremier(TIndexXi* AIndex);
    bool AccederAuDernier(TIndexXi* AIndex);
    // From no current record: the first entry.
    bool Avancer(TIndexXi* AIndex);
    // From the first entry: no record; from no record (or a record not in the index): the last.
    bool Reculer(TIndexXi* AIndex);
    // Positions on the first entry whose key is not below the window's; the rank reached.
    int32_t Chercher(TIndexComparaison_* AIndex);
    // Creates a record from the window and makes it current; 0 when refused.
    uint32_t CreerEtAcceder();
    // The window gets the stored record back.
    bool AnnulerModifications();
    void Sauver();
    // False, nothing changed, when nothing was saved.
    bool Restaurer();

    uint32_t NumeroArticleCourant() const noexcept { return FNumeroArticleCourant; }
    TIndexXi* IndexCourant() const noexcept { return FIndexCourant; }
    void* Fenetre() const noexcept { return FPointeurFenetre; }

private:
    friend class TXiCourant;
    bool Positionner(uint32_t ANumero);
    void OublierCourant();

    TypePile FPileSauvegarde;
    TXiCourant* FXi;
    TIndexXi* FIndexCourant = nullptr;
    uint32_t FNumeroArticleCourant = 0;
    void* FPointeurFenetre;
};

// The manager of a table of records of type T: Contenu is the window.
template <class T>
class TGestionCourant : public TGestionCourant_ {
    ZV_CLASSE(TGestionCourant, TGestionCourant_)
public:
    explicit TGestionCourant(TXiCourant* AXi) : TGestionCourant_(AXi, &Contenu) {}
    T Contenu{};
};

class TXiCourant : public TCustomXi {
    ZV_CLASSE(TXiCourant, TCustomXi)
public:
    explicit TXiCourant(const TClasseArticleXi& AClasseArticle);
    // Frees the manager, then the table.
    ~TXiCourant() override;

    static TGestionCourant_* GestionCourant(const TXiCourant* AXi) noexcept {
        return AXi ? AXi->FGestionCourant.get() : nullptr;
    }
    TGestionCourant_* GestionCourant() const noexcept { return FGestionCourant.get(); }

    uint32_t Ajouter(const void* AData) override;
    void AjouterListeArticles(const QList<void*>& ADonnees, TCardinalDynArray& ANumeros) override;
    bool Modifier(uint32_t ANumero, const void* AData) override;
    bool Supprimer(uint32_t ANumero) override;
    uint32_t SupprimerListe(const TCardinalDynArray& ANumeros) override;
    void Vider() override;
    void AnnulerTransaction() override;

    using TCustomXi::Ajouter;
    using TCustomXi::Modifier;

protected:
    // None here; typed tables answer a manager for their record type. Called by their constructor
    // (a base constructor cannot reach the derived override).
    virtual std::unique_ptr<TGestionCourant_> CreerGestionCourant();

    std::unique_ptr<TGestionCourant_> FGestionCourant;

private:
    friend class TGestionCourant_;
    void CopierStatut() const noexcept;
    // The current record left the table: no current record, window emptied.
    void OublierCourantSupprime();

    bool FDansSupprimerListe = false;
};

// A table of records of type T with a current record; Courant() is the window.
template <class T>
class TXiCourantDe : public TXiCourant {
    ZV_CLASSE(TXiCourantDe, TXiCourant)
public:
    TXiCourantDe() : TXiCourant(TArticle<T>::Classe()) { FGestionCourant = CreerGestionCourant(); }

    T& Courant() noexcept { return static_cast<TGestionCourant<T>*>(FGestionCourant.get())->Contenu; }
    uint32_t Ajouter(const T& AArticle) { return TXiCourant::Ajouter(&AArticle); }
    bool Lire(uint32_t ANumero, T& AArticle) const { return TCustomXi::Lire(ANumero, &AArticle); }
    bool Modifier(uint32_t ANumero, const T& AArticle) { return TXiCourant::Modifier(ANumero, &AArticle); }
    const T* Donnees(uint32_t ANumero) const noexcept { return static_cast<const T*>(DonneesDeNumero(ANumero)); }

    using TCustomXi::Lire;
    using TXiCourant::Ajouter;
    using TXiCourant::Modifier;

protected:
    std::unique_ptr<TGestionCourant_> CreerGestionCourant() override { return std::make_unique<TGestionCourant<T>>(this); }
};

} // namespace zv
