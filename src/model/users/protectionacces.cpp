#include "model/users/protectionacces.h"

namespace zv {

QString TexteProtectionAcces(TypeProtectionAcces AProtection) {
    switch (AProtection) {
    case TypeProtectionAcces::AccesLibre:
        return QStringLiteral("AccesLibre");
    case TypeProtectionAcces::AccesProtege:
        return QStringLiteral("AccesProtege");
    default:
        return QString();
    }
}

bool LibelleGenreAdministre(TypeGenreAdministre AGenre, QString& ATexte) {
    switch (AGenre) {
    case TypeGenreAdministre::Grp:
        ATexte = QStringLiteral("Groupe utilisateur");
        return true;
    case TypeGenreAdministre::User:
        ATexte = QStringLiteral("Utilisateur");
        return true;
    default:
        return false;
    }
}

int32_t TComparerAdministre::ComparerAdministre(const void* A, const void* B) {
    const auto& a = *static_cast<const TypeAdministre*>(A);
    const auto& b = *static_cast<const TypeAdministre*>(B);
    if (a.Genre != b.Genre)
        return a.Genre < b.Genre ? -1 : 1;
    if (a.NumeroAdministre != b.NumeroAdministre)
        return a.NumeroAdministre < b.NumeroAdministre ? -1 : 1;
    return 0;
}

} // namespace zv
