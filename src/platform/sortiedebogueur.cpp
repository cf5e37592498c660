#include "platform/sortiedebogueur.h"

#include <QtCore/QDebug>

namespace zv {

namespace {

TRecepteurDebogueur& Recepteur() {
    static TRecepteurDebogueur r;
    return r;
}

} // namespace

void DefinirRecepteurDebogueur(TRecepteurDebogueur ARecepteur) {
    Recepteur() = std::move(ARecepteur);
}

void EnvoyerSortieDebogueur(const QString& AMessage) {
    if (const TRecepteurDebogueur& r = Recepteur())
        r(AMessage);
    else
        qDebug().noquote() << AMessage;
}

} // namespace zv
