#include "foundation/arrays/tableauindices.h"

#include "foundation/arrays/customarray.h"

#include <QtCore/QSet>

#include <algorithm>

namespace zv {

TTableauIndices::TTableauIndices(int32_t AIncrement, bool ALibererAZero)
    : TObjetSerialisable(ALibererAZero), FIncrement(AIncrement) {}

TTableauIndices::~TTableauIndices() {
    ViderTableau();
}

void TTableauIndices::ViderTableau() {
    FIndices = QList<uint32_t>();
    FNombre = 0;
    FCapacite = 0;
}

void TTableauIndices::Reallouer(int32_t ACapacite) {
    FCapacite = ACapacite;
    FIndices.resize(ACapacite);
}

void TTableauIndices::Agrandir() {
    if (FNombre == FCapacite)
        Reallouer(FCapacite + Pas());
}

bool TTableauIndices::Chercher(uint32_t AValeur, int32_t& APos) const {
    if (FNombre == 0) {
        APos = 1;
        return false;
    }
    int32_t lo = 0, hi = FNombre + 1;
    while (lo + 1 < hi) {
        const int32_t milieu = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        const uint32_t v = FIndices.at(milieu - 1);
        if (v >= AValeur)
            hi = milieu;
        if (AValeur >= v)
            lo = milieu;
    }
    APos = hi;
    return hi <= FNombre && FIndices.at(hi - 1) == AValeur;
}

bool TTableauIndices::Contient(uint32_t AValeur) const {
    int32_t position = 0;
    return Chercher(AValeur, position);
}

bool TTableauIndices::Ajouter(uint32_t AValeur) {
    int32_t position = 0;
    if (Chercher(AValeur, position))
        return false;
    Agrandir();
    uint32_t* d = FIndices.data();
    std::move_backward(d + position - 1, d + FNombre, d + FNombre + 1);
    d[position - 1] = AValeur;
    ++FNombre;
    return true;
}

bool TTableauIndices::Supprimer(uint32_t AValeur) {
    int32_t position = 0;
    if (!Chercher(AValeur, position))
        return false;
    SupprimerPosition(position);
    return true;
}

void TTableauIndices::AjouterEnFin(uint32_t AValeur) {
    Agrandir();
    FIndices[FNombre++] = AValeur;
}

bool TTableauIndices::IndiceDe(uint32_t AValeur, int32_t& APos) const {
    for (int32_t i = 0; i < FNombre; ++i) {
        if (FIndices.at(i) == AValeur) {
            APos = i + 1;
            return true;
        }
    }
    return false;
}

void TTableauIndices::SupprimerPosition(int32_t APos) {
    if (APos < 1 || APos > FNombre)
        return;
    uint32_t* d = FIndices.data();
    std::move(d + APos, d + FNombre, d + APos - 1);
    d[--FNombre] = 0;
    if (FIncrement > 0 && FNombre == FCapacite - FIncrement)
        Reallouer(FCapacite - FIncrement);
}

void TTableauIndices::Dedoublonner() {
    // Values already kept, so that a large array is not searched once per value.
    QSet<uint32_t> vus;
    vus.reserve(FNombre);
    TTableauIndices dedoublonne(16, false);
    for (int32_t i = 0; i < FNombre; ++i) {
        const uint32_t v = FIndices.at(i);
        if (!vus.contains(v)) {
            vus.insert(v);
            dedoublonne.AjouterEnFin(v);
        }
    }
    ViderTableau();
    FIndices = std::move(dedoublonne.FIndices);
    FNombre = dedoublonne.FNombre;
    FCapacite = dedoublonne.FCapacite;
    dedoublonne.FNombre = dedoublonne.FCapacite = 0;
}

void TTableauIndices::CopierDe(const TTableauIndices& ASource) {
    if (&ASource == this)
        return;
    ViderTableau();
    FCapacite = ASource.FCapacite;
    FNombre = ASource.FNombre;
    FIndices = ASource.FIndices;
}

void TTableauIndices::AjouterTableau(const TTableauIndices& ASource) {
    if (FCapacite == 0) {
        CopierDe(ASource);
        return;
    }
    if (ASource.FNombre == 0)
        return;
    const int32_t nombre = ASource.FNombre; // ASource may be this array
    int32_t capacite = FCapacite;
    while (capacite < FNombre + nombre)
        capacite += Pas();
    Reallouer(capacite);
    std::copy(ASource.FIndices.constData(), ASource.FIndices.constData() + nombre, FIndices.data() + FNombre);
    FNombre += nombre;
}

void TTableauIndices::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(FNombre);
    for (int32_t i = 0; i < FNombre; ++i)
        AFormateur->EcrireNaturel(FIndices.at(i));
}

void TTableauIndices::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    ViderTableau();
    if (FIncrement == 0)
        FIncrement = 16;
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    nombre = std::max(nombre, 0);
    VerifierNombreALire(AFormateur, nombre);
    const int32_t pas = Pas();
    Reallouer(int32_t((int64_t(nombre) + pas - 1) / pas * pas));
    FNombre = nombre;
    for (int32_t i = 0; i < nombre; ++i)
        AFormateur->LireNaturel(FIndices[i]);
}

} // namespace zv
