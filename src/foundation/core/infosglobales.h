#pragma once
// TSingletonInfosGlobales: a process-wide answer per type (its comparer, its serialiser...), keyed
// by the type's information and computed once on first request, a nil answer included. The
// dictionary is created on first use with the registry's pre-registered answers, which take
// precedence over its computation, and freed by the class finalisers.
//
// A registry derives from it and defines
//     static TReponse CalculerInfo(const TTypeInfo* AInfos, int ASize); // for a type not yet known
//     static void InfosPredefinies(QHash<const TTypeInfo*, TReponse>& ADictionnaire);

#include "foundation/core/classefinalisable.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QHash>

#include <memory>
#include <mutex>

namespace zv {

template <class TReponse, class TRegistre>
class TSingletonInfosGlobales : public TClasseFinalisable {
public:
    using TDictionnaire = QHash<const TTypeInfo*, TReponse>;

    // The answer for the type, nil when it has none or no type information is given. ASize: the
    // size in bytes of the values.
    static TReponse GetInfo(const TTypeInfo* AInfos, int ASize) {
        if (!AInfos)
            return TReponse();
        std::lock_guard verrou(Verrou());
        TDictionnaire& dictionnaire = Dictionnaire();
        const auto it = dictionnaire.constFind(AInfos);
        if (it != dictionnaire.cend())
            return *it;
        const TReponse reponse = TRegistre::CalculerInfo(AInfos, ASize);
        dictionnaire.insert(AInfos, reponse);
        return reponse;
    }

    static void Finaliser() {
        std::lock_guard verrou(Verrou());
        GDictionnaire.reset();
    }

private:
    static TDictionnaire& Dictionnaire() {
        if (!GDictionnaire) {
            GDictionnaire = std::make_unique<TDictionnaire>();
            TRegistre::InfosPredefinies(*GDictionnaire);
            RecenserPourFinalisation<TRegistre>();
        }
        return *GDictionnaire;
    }
    // The registries are meant for the interface thread; the lock only keeps a stray reader safe.
    static std::mutex& Verrou() {
        static std::mutex verrou;
        return verrou;
    }

    static inline std::unique_ptr<TDictionnaire> GDictionnaire;
};

} // namespace zv
