#pragma once
// Static classes: classes used only through their static members, never instantiated (nothing
// refuses an instance). A finalisable one holds process-wide data created on first use and frees
// it in its static Finaliser, which it registers when it creates that data:
//
//     class TSingletonFoo : public TClasseFinalisable {
//     public:
//         static TFoo* GetFoo() {
//             if (!GFoo) {
//                 GFoo = std::make_unique<TFoo>();
//                 RecenserPourFinalisation<TSingletonFoo>();
//             }
//             return GFoo.get();
//         }
//         static void Finaliser() { GFoo.reset(); }
//     };
//
// The program calls FinaliserClasses() once when it ends: the finalisers run in the reverse order
// of their registration.

#include <type_traits>

namespace zv {

class TClasseFinalisable;

// A finalisable class, as the program keeps it: its static Finaliser.
using TFinaliseurClasse = void (*)();

class TClasseNonInstanciable {
public:
    // Appends the finaliser to the end of the program's list of class finalisers.
    static void RecenserPourFinalisation(TFinaliseurClasse AFinaliser);
    template <class T>
    static void RecenserPourFinalisation() {
        static_assert(std::is_base_of_v<TClasseFinalisable, T>, "T must derive from TClasseFinalisable");
        RecenserPourFinalisation(&T::Finaliser);
    }
};

// Base of static classes with a class finaliser; each derived class declares
//     static void Finaliser();
class TClasseFinalisable : public TClasseNonInstanciable {};

// Runs the registered finalisers, last registered first, each inside a guard that swallows its
// exceptions. A finaliser may register further classes, which are finalised in turn; after more
// than 100 such regrowths the loop stops. The list is empty afterwards.
void FinaliserClasses();

} // namespace zv
