#include "foundation/conversiontexte.h"

#include "foundation/exception.h"
#include "foundation/format.h"

#include <limits>

namespace zv {

QString Trim(QStringView ATexte) {
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 0x20)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 0x20)
        --fin;
    return ATexte.sliced(debut, fin - debut).toString();
}

bool TryStrToInt(QStringView ATexte, int32_t& AValeur) {
    qsizetype i = 0;
    const qsizetype n = ATexte.size();
    while (i < n && ATexte[i] == u' ')
        ++i;
    bool negatif = false;
    if (i < n && (ATexte[i] == u'-' || ATexte[i] == u'+')) {
        negatif = ATexte[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && ATexte[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && ATexte[i] == u'0' && (ATexte[i + 1] == u'x' || ATexte[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return false;
    const uint64_t limite = base == 16 ? 0xFFFFFFFFu : uint64_t(std::numeric_limits<int32_t>::max()) + negatif;
    uint64_t v = 0;
    for (; i < n; ++i) {
        const char16_t c = ATexte[i].unicode();
        int chiffre;
        if (c >= u'0' && c <= u'9')
            chiffre = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            chiffre = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            chiffre = c - u'A' + 10;
        else
            return false;
        v = v * base + chiffre;
        if (v > limite)
            return false;
    }
    AValeur = int32_t(uint32_t(negatif ? 0 - v : v));
    return true;
}

int32_t StrToInt(QStringView ATexte) {
    int32_t v = 0;
    if (!TryStrToInt(ATexte, v))
        throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur entière correcte"), {ATexte.toString()}));
    return v;
}

} // namespace zv
