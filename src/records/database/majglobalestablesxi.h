#pragma once
// Global variables that must always designate the in-memory database opened at a given position
// of the list of open bases. The list of open bases calls MettreAJour with the position and the
// new database when it opens one, and with none when it closes it.
//
//     class TMajGlobalesTablesXiZV : public TMajGlobalesTablesXi {
//         ...
//         void DeclarerGlobales() override { AjouterGlobale(0, &BaseXiZV); }
//     };
//     Ref<IMajGlobalesTablesXi> maj = CreerMajGlobalesTablesXi<TMajGlobalesTablesXiZV>();

#include "foundation/errors/exception.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QList>

#include <cstdint>
#include <span>

namespace zv {

class TBaseXi;

class IMajGlobalesTablesXi : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0F706D64-6695-40D3-A789-D96FBB88AADE}");
    // Every variable following base position AIndexBase, and position AIndexBase of every array,
    // receives AValeur (none when the base is closed).
    virtual void MettreAJour(int32_t AIndexBase, TBaseXi* AValeur) = 0;
};

// Infos of an entry that is an array indexed by base position.
inline constexpr int32_t cGlobaleTableau = -2;

struct TypeGlobaleXi {
    int32_t Infos = 0;                 // the base position followed, or cGlobaleTableau
    const TClasse* ClasseXi = nullptr; // a table class; not used by the update
    void* Pointeur = nullptr;          // the variable, or the first element of the array
    // What the update needs to write safely: the element count and the class of the variables
    // (a database class), and the typed store.
    int32_t Taille = 1;
    const TClasse* ClasseVariable = nullptr;
    void (*Affecter)(void* APointeur, int32_t APosition, TBaseXi* AValeur) = nullptr;
};

class TMajGlobalesTablesXi : public TImplemente<TObjetInterfacable, IMajGlobalesTablesXi> {
    ZV_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TMajGlobalesTablesXi() : TImplemente(true) {}

    // A variable following base position AInfos.
    template <class T>
    void AjouterGlobale(int32_t AInfos, T** APointeur, const TClasse* AClasseXi = nullptr) {
        FGlobales.append({AInfos, AClasseXi, APointeur, 1, &T::Classe(), &Affecter<T>});
    }
    // An array indexed by base position.
    template <class T>
    void AjouterGlobale(std::span<T*> ATableau, const TClasse* AClasseXi = nullptr) {
        FGlobales.append({cGlobaleTableau, AClasseXi, ATableau.data(), int32_t(ATableau.size()), &T::Classe(),
                          &Affecter<T>});
    }

    // Entries in order. A value that is not of the class of a variable raises EInvalidCast, and a
    // position outside an array ERangeError, before anything changes.
    void MettreAJour(int32_t AIndexBase, TBaseXi* AValeur) override;

    const QList<TypeGlobaleXi>& Globales() const noexcept { return FGlobales; }

protected:
    // Registers the variables; called once, right after construction (CreerMajGlobalesTablesXi).
    virtual void DeclarerGlobales() = 0;

private:
    template <class T, class... A>
    friend Ref<T> CreerMajGlobalesTablesXi(A&&... AArguments);

    template <class T>
    static void Affecter(void* APointeur, int32_t APosition, TBaseXi* AValeur) {
        static_cast<T**>(APointeur)[APosition] = static_cast<T*>(AValeur);
    }

    QList<TypeGlobaleXi> FGlobales;
};

// Makes the updater of class T and has it declare its variables.
template <class T, class... A>
Ref<T> CreerMajGlobalesTablesXi(A&&... AArguments) {
    Ref<T> maj = Creer<T>(std::forward<A>(AArguments)...);
    static_cast<TMajGlobalesTablesXi*>(maj.get())->DeclarerGlobales();
    return maj;
}

} // namespace zv
