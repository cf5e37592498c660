#pragma once
// The parameter blocks and tables of a base's database, in creation order, each with the blocks and
// tables it receives and how it is made. The database builds itself from these two lists, and the
// tests read them.
//
// A factory reaches what it receives through TFabriqueBaseZV::Recu, which refuses a class its
// declaration does not list and one not made yet, so a list in the wrong order fails at
// construction instead of handing a table a missing neighbour.

#include "foundation/core/classe.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <type_traits>

namespace zv {

class IComptesAnciensRessource;
class IDefautsRessource;
class IMatieresNotation;
class IRessourcesNotation;
class TBaseXiZV;
class TComptesAnciensBaseZV;
class TDefautsRessourceTables;
class TMatieresNotation;
class TParametresBase;
class TRessourcesNotation;
class TXiClientServeur_;

// The adapters some tables see their neighbours through; the database owns them.
struct TVoisinsBaseZV {
    TVoisinsBaseZV();
    ~TVoisinsBaseZV();
    std::unique_ptr<TRessourcesNotation> FRessourcesNotation;
    std::unique_ptr<TMatieresNotation> FMatieresNotation;
    std::unique_ptr<TDefautsRessourceTables> FDefautsRessource;
    std::unique_ptr<TComptesAnciensBaseZV> FComptesAnciens;
};

// What the factory of one block or table is given.
class TFabriqueBaseZV {
public:
    TFabriqueBaseZV(TBaseXiZV& ABase, TVoisinsBaseZV& AVoisins, const TClasse& AClasse,
                    const QList<const TClasse*>& ARecus)
        : FBase(ABase), FVoisins(AVoisins), FClasse(AClasse), FRecus(ARecus) {}

    // The block or table of class T; raises Exception when the declaration does not list T or
    // when it is not made yet.
    template <class T>
    T* Recu() const {
        if constexpr (std::is_base_of_v<TXiClientServeur_, T>)
            return static_cast<T*>(TableRecue(T::Classe()));
        else
            return static_cast<T*>(ParametresRecus(T::Classe()));
    }

    TBaseXiZV& Base() const noexcept { return FBase; }
    // The users-base number of the user logged in, from the database's connected-user manager.
    std::function<uint32_t()> UtilisateurConnecte() const;
    // Adapters over received tables, made at the first request.
    const IRessourcesNotation* RessourcesNotation() const;  // over TXiRessource
    const IMatieresNotation* MatieresNotation() const;      // over TXiMatiere
    const IDefautsRessource* DefautsRessource() const;      // over the statuses, calendars, profiles and layouts
    // Over the logins, staff, caretaker-room and publication tables, reached when called.
    IComptesAnciensRessource* ComptesAnciens() const;

private:
    void VerifierRecu(const TClasse& AClasse) const;
    TXiClientServeur_* TableRecue(const TClasse& AClasse) const;
    TParametresBase* ParametresRecus(const TClasse& AClasse) const;

    TBaseXiZV& FBase;
    TVoisinsBaseZV& FVoisins;
    const TClasse& FClasse;
    const QList<const TClasse*>& FRecus;
};

struct TDeclarationParametresBaseZV {
    const TClasse* FClasse = nullptr;
    QList<const TClasse*> FRecus;
    // Makes the block and sets its member of the database; the database then registers it.
    std::function<TParametresBase*(const TFabriqueBaseZV&)> FCreer;
    std::function<TParametresBase*(const TBaseXiZV&)> FMembre;
};

struct TDeclarationTableBaseZV {
    const TClasse* FClasse = nullptr;
    QList<const TClasse*> FRecus;
    // Makes the table and sets its member of the database; the database then registers it.
    std::function<TXiClientServeur_*(const TFabriqueBaseZV&)> FCreer;
    std::function<TXiClientServeur_*(const TBaseXiZV&)> FMembre;
    // The member's name: the class's without its leading T.
    QString NomMembre() const { return QString::fromLatin1(FClasse->FNom).mid(1); }
};

// The 20 parameter blocks, in creation order.
const QList<TDeclarationParametresBaseZV>& ParametresBaseZV();
// The 148 tables, in creation order.
const QList<TDeclarationTableBaseZV>& TablesBaseZV();

} // namespace zv
