#include "model/publication/httpchaine.h"

#include "foundation/domains/domaine.h"

#include <limits>

namespace zv {

void NomTypeHttpVariable(TypeHttpVariable AType, QString& AValeur) {
    using T = TypeHttpVariable;
    switch (AType) {
    case T::TypeHttpCategorie: AValeur = QStringLiteral("TypeHttpCategorie"); break;
    case T::TypeHttpCardinal: AValeur = QStringLiteral("TypeHttpCardinal"); break;
    case T::TypeHttpBoolean: AValeur = QStringLiteral("TypeHttpBoolean"); break;
    case T::TypeHttpString: AValeur = QStringLiteral("TypeHttpString"); break;
    case T::TypeHttpColor: AValeur = QStringLiteral("TypeHttpColor"); break;
    case T::TypeHttpDateTime: AValeur = QStringLiteral("TypeHttpDateTime"); break;
    case T::TypeHttpDomaine: AValeur = QStringLiteral("TypeHttpDomaine"); break;
    case T::TypeHttpTraduction: AValeur = QStringLiteral("TypeHttpTraduction"); break;
    case T::TypeHttpNote: AValeur = QStringLiteral("TypeHttpNote"); break;
    case T::TypeHttpEnsembleCardinal: AValeur = QStringLiteral("TypeHttpChampsDeBits"); break;
    case T::TypeHttpLongNote: AValeur = QStringLiteral("TypeHttpLongNote"); break;
    case T::TypeHttpDouble: AValeur = QStringLiteral("TypeHttpDouble"); break;
    case T::TypeHttpArrondi: AValeur = QStringLiteral("TypeHttpArrondi"); break;
    case T::TypeHttpEnsemble: AValeur = QStringLiteral("TypeHttpEnsemble"); break;
    case T::TypeHttpHtml: AValeur = QStringLiteral("TypeHttpHtml"); break;
    default: break;
    }
}

uint8_t IndiceOngletParDefaut(uint8_t AGenre) {
    switch (AGenre % 128) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    case 7: return 21;
    default: return 2;
    }
}

namespace httpchaine {

// A non-negative decimal integer on 64 bits; false otherwise.
bool LireEntierPositif(QStringView ATexte, int64_t& AValeur) {
    bool ok = false;
    const qlonglong valeur = ATexte.toLongLong(&ok, 10);
    if (!ok || valeur < 0)
        return false;
    AValeur = valeur;
    return true;
}

// A range longer than this is refused: a damaged text must not make the reading endless.
constexpr int64_t cLongueurMaxIntervalleHttp = 1 << 16;

} // namespace httpchaine

QString THttpChaine::BooleanToString(bool AValeur) {
    return AValeur ? QStringLiteral("true") : QStringLiteral("false");
}

QString THttpChaine::CardinalToString(uint32_t AValeur, uint32_t ATaille) {
    QString texte = QString::number(AValeur);
    if (uint32_t(texte.size()) < ATaille)
        texte.prepend(QString(qsizetype(ATaille) - texte.size(), QLatin1Char('0')));
    return texte;
}

uint32_t THttpChaine::StringToCardinal(const QString& AValeur) {
    int64_t valeur = 0;
    if (!httpchaine::LireEntierPositif(AValeur, valeur) || valeur > int64_t(std::numeric_limits<uint32_t>::max()))
        return 0;
    return uint32_t(valeur);
}

QString THttpChaine::TColorToString(int32_t ACouleur) {
    const uint32_t couleur = ACouleur < 0 ? 0xF0F0F0u : uint32_t(ACouleur);
    return QStringLiteral("#%1%2%3")
        .arg(couleur & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((couleur >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((couleur >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString THttpChaine::TypeDomaineToString(const TypeDomaine& ADomaine) {
    QString texte(52, QLatin1Char('0'));
    for (int semaine = 1; semaine <= 52; ++semaine)
        if (ADomaine.Contient(TypeIntervalleDomaineHebdomadaire(semaine)))
            texte[semaine - 1] = QLatin1Char('1');
    return texte;
}

bool THttpChaine::StringToEnsembleCardinal(const QString& AChaine, TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    const qsizetype n = AChaine.size();
    if (n < 2 || AChaine.front() != QLatin1Char('[') || AChaine.back() != QLatin1Char(']')) {
        for (qsizetype p = 0; p < n; ++p)
            if (AChaine[p] == QLatin1Char('1'))
                AEnsemble.Add(uint32_t(p));
        return true;
    }
    const QStringView liste = QStringView(AChaine).mid(1, n - 2);
    if (liste.isEmpty())
        return true;
    for (const QStringView element : liste.split(QLatin1Char(','))) {
        const qsizetype points = element.indexOf(QLatin1String(".."));
        int64_t premier = 0;
        int64_t dernier = 0;
        const bool lu = points < 0 ? httpchaine::LireEntierPositif(element, premier)
                                   : httpchaine::LireEntierPositif(element.left(points), premier) &&
                                         httpchaine::LireEntierPositif(element.mid(points + 2), dernier);
        if (!lu) {
            AEnsemble.Clear();
            return false;
        }
        if (points < 0) {
            AEnsemble.Add(uint32_t(premier));
            continue;
        }
        const uint32_t debut = uint32_t(premier);
        const uint32_t fin = uint32_t(dernier);
        if (fin < debut)
            continue;
        if (int64_t(fin) - debut >= httpchaine::cLongueurMaxIntervalleHttp) {
            AEnsemble.Clear();
            return false;
        }
        for (uint32_t v = debut;; ++v) {
            AEnsemble.Add(v);
            if (v == fin)
                break;
        }
    }
    return true;
}

QString THttpChaine::EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble) {
    const auto valeurs = AEnsemble.Items();
    QString texte = QStringLiteral("[");
    for (qsizetype i = 0; i < valeurs.size();) {
        qsizetype j = i;
        while (j + 1 < valeurs.size() && valeurs[j + 1] == valeurs[j] + 1)
            ++j;
        if (i > 0)
            texte += QLatin1Char(',');
        texte += QString::number(valeurs[i]);
        if (j > i)
            texte += QStringLiteral("..") + QString::number(valeurs[j]);
        i = j + 1;
    }
    return texte + QLatin1Char(']');
}

void THttpChaine::StringToTypeEnsemble(const QString& AChaine, TypeEnsembleHttp& AEnsemble) {
    AEnsemble = TypeEnsembleHttp();
    TypeEnsembleCardinal valeurs;
    if (StringToEnsembleCardinal(AChaine, valeurs)) {
        for (const uint32_t v : valeurs.Items()) {
            if (v > 80)
                break;
            AEnsemble.Inclure(int(v));
        }
        return;
    }
    for (qsizetype i = 1; i <= std::min<qsizetype>(80, AChaine.size()); ++i)
        if (AChaine[i - 1] == QLatin1Char('1'))
            AEnsemble.Inclure(int(i));
}

} // namespace zv
