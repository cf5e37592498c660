#include "foundation/process/lignedecommande.h"

#include <atomic>

namespace zv {

namespace {

QStringList& Arguments() {
    static QStringList arguments;
    return arguments;
}

// Number of visible arguments, -1 until computed; 0 is computed again at each call.
std::atomic<int32_t> GNombreParametres{-1};

} // namespace

void TLigneDeCommande::Initialiser(const QStringList& AArguments) {
    Arguments() = AArguments;
    GNombreParametres = -1;
}

int32_t TLigneDeCommande::ParamCount() {
    const int32_t cache = GNombreParametres;
    if (cache >= 1)
        return cache;
    const QStringList& arguments = Arguments();
    int32_t nombre = 0;
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i) != QLatin1String("--"); ++i)
        ++nombre;
    GNombreParametres = nombre;
    return nombre;
}

QString TLigneDeCommande::ParamStr(int32_t APosition) {
    if (APosition < 0 || APosition > ParamCount() || APosition >= Arguments().size())
        return QString();
    return Arguments().at(APosition);
}

bool TLigneDeCommande::IemeParametreEst(int32_t APosition, const QString& ANom) {
    const QString argument = ParamStr(APosition);
    return argument.size() == ANom.size() + 1 && argument.startsWith(QLatin1Char('-')) &&
           QStringView(argument).mid(1) == ANom;
}

bool TLigneDeCommande::ParametrePresent(const QString& ANom) {
    const int32_t nombre = ParamCount();
    for (int32_t p = 0; p <= nombre; ++p)
        if (IemeParametreEst(p, ANom))
            return true;
    return false;
}

bool TLigneDeCommande::ValeurParam(const QString& ANom, QString& AValeur) {
    const int32_t nombre = ParamCount();
    for (int32_t p = 0; p <= nombre; ++p)
        if (IemeParametreEst(p, ANom)) {
            AValeur = ParamStr(p + 1);
            return true;
        }
    return false;
}

} // namespace zv
