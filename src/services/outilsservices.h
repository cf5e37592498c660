#pragma once
// Small helpers shared by the services' implementations: raising a refusal, an open array as a
// list of numbers, and binding record-number parameters to their tables by name.

#include "foundation/arrays/dynarray.h"
#include "foundation/errors/exception.h"
#include "foundation/invocation/infoserviceinvocable.h"
#include "records/database/xiclientserveur.h"
#include "services/serialisateursarticle.h"

#include <functional>
#include <span>

namespace zv::outilsservices {

// Builds the result and raises the exception it creates.
template <class TResultatRefus>
[[noreturn]] void Refuser() {
    Creer<TResultatRefus>(true)->CreerException()->Raise();
    throw Exception(QString()); // never reached: Raise throws
}

inline TCardinalDynArray Tableau(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }
inline std::span<const uint32_t> Etendue(const TCardinalDynArray& ANumeros) { return {ANumeros.data(), size_t(ANumeros.size())}; }

// Binds each declared parameter (the interface's own methods, from slot 3) for which ATable
// answers a table to that table; an array parameter (named ATableau... or ANumeros...) by its
// elements.
inline void DeclarerNumeros(IInfoServiceInvocable* AInfo,
                            const std::function<TXiClientServeur_*(const QString& AMethode, const QString& AParametre)>& ATable) {
    for (int32_t m = 3; m < AInfo->GetNombreMethodes(); ++m) {
        TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeDIndice(m);
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString parametre = methode->GetIEmeInfoParametre(k)->FNom;
            if (TXiClientServeur_* table = ATable(methode->FNom, parametre)) {
                const bool tableau = parametre.startsWith(u"ATableau") || parametre.startsWith(u"ANumeros");
                DeclarerParametreNumeroArticle(AInfo, methode->FNom, tableau ? parametre + QStringLiteral(".Elements") : parametre, table);
            }
        }
    }
}

} // namespace zv::outilsservices
