#include "records/database/assocpargenrevaleuretable.h"

#include "foundation/errors/exception.h"

namespace zv {

void TAssocParGenreValeurEtTable::AjouterOrdinal(const TTypeInfo* AInfosGenre, int64_t AOrdinal, TXiClientServeur_* ATable) {
    // Entries are reached by the genre byte of the records, so by ordinal.
    const int64_t longueur = AInfosGenre->FMax - AInfosGenre->FMin + 1;
    if (AOrdinal < 0 || AOrdinal >= longueur)
        throw ERangeError(QStringLiteral("Genre hors de l'énumération %1").arg(QString::fromLatin1(AInfosGenre->FNom)));
    auto it = FAssoc.find(AInfosGenre);
    if (it == FAssoc.end())
        it = FAssoc.insert(AInfosGenre, TTablesParGenre(qsizetype(longueur), nullptr));
    (*it)[qsizetype(AOrdinal)] = ATable;
}

bool TAssocParGenreValeurEtTable::Tables(const TTypeInfo* AInfosGenre, TTablesParGenre& ATables) const {
    const auto it = FAssoc.constFind(AInfosGenre);
    if (it == FAssoc.cend()) {
        ATables.clear();
        return false;
    }
    ATables = *it;
    return true;
}

} // namespace zv
