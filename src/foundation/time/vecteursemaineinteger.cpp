#include "foundation/time/vecteursemaineinteger.h"

#include "foundation/containers/stockagecompte.h"

#include <algorithm>
#include <limits>

namespace zv {

namespace {

constexpr int32_t cSemaines = 52;

// The position of week ASemaine; ERangeError outside 1 to 52.
int32_t Position(TypeIntervalleDomaineHebdomadaire ASemaine) {
    if (ASemaine < 1 || ASemaine > uint32_t(cSemaines))
        ErreurVerificationEtendue();
    return int32_t(ASemaine) - 1;
}

int32_t Operer(TVecteurSemaineInteger::TypeOperation AOperation, int32_t A, int32_t B) {
    using enum TVecteurSemaineInteger::TypeOperation;
    switch (AOperation) {
    case opAjouter:
        return int32_t(uint32_t(A) + uint32_t(B));
    case opSoustraire:
        return int32_t(uint32_t(A) - uint32_t(B));
    case opMultiplier:
        return int32_t(uint32_t(A) * uint32_t(B));
    case opMin:
        return std::min(A, B);
    case opMax:
        return std::max(A, B);
    }
    return A;
}

} // namespace

int32_t TVecteurSemaineInteger::GetValeur(TypeIntervalleDomaineHebdomadaire AIndice) const {
    return FTab[size_t(Position(AIndice))];
}

void TVecteurSemaineInteger::SetValeur(TypeIntervalleDomaineHebdomadaire AIndice, int32_t AValeur) {
    FTab[size_t(Position(AIndice))] = AValeur;
}

void TVecteurSemaineInteger::OpererVecteur(TypeOperation AOperation, const QList<int32_t>& ASource,
                                           const TypeDomaineHebdomadaire& AFiltreIndices,
                                           TypeIntervalleDomaineHebdomadaire AIndiceDebut) {
    const int32_t debut = Position(AIndiceDebut);
    const int32_t nombre = int32_t(std::min<qsizetype>(ASource.size(), cSemaines - debut));
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t p = debut + i;
        if (AFiltreIndices.Contient(p + 1))
            FTab[size_t(p)] = Operer(AOperation, FTab[size_t(p)], ASource.at(i));
    }
}

void TVecteurSemaineInteger::OpererScalaire(TypeOperation AOperation, int32_t AValeur,
                                            const TypeDomaineHebdomadaire& AFiltreIndices,
                                            TypeIntervalleDomaineHebdomadaire AIndiceDebut) {
    if (AFiltreIndices.EstVide())
        return;
    for (int32_t p = Position(AIndiceDebut); p < cSemaines; ++p)
        if (AFiltreIndices.Contient(p + 1))
            FTab[size_t(p)] = Operer(AOperation, FTab[size_t(p)], AValeur);
}

void TVecteurSemaineInteger::Ajouter(const TVecteurSemaineInteger& ASource) {
    for (size_t p = 0; p < FTab.size(); ++p)
        FTab[p] = Operer(TypeOperation::opAjouter, FTab[p], ASource.FTab[p]);
}

void TVecteurSemaineInteger::Vider() {
    FTab.fill(0);
}

void TVecteurSemaineInteger::Incrementer(const TypeDomaineHebdomadaire& AIndices, int32_t AValeur) {
    OpererScalaire(TypeOperation::opAjouter, AValeur, AIndices);
}

TypeDomaineHebdomadaire TVecteurSemaineInteger::OuEstEgal(int32_t AVal) const {
    TypeDomaineHebdomadaire resultat;
    for (int32_t p = 0; p < cSemaines; ++p)
        if (FTab[size_t(p)] == AVal)
            resultat.Inclure(p + 1);
    return resultat;
}

int32_t TVecteurSemaineInteger::GetValeurMax(const TypeDomaineHebdomadaire& AIndices) const {
    int32_t resultat = std::numeric_limits<int32_t>::min();
    for (int32_t p = 0; p < cSemaines; ++p)
        if (AIndices.Contient(p + 1))
            resultat = std::max(resultat, FTab[size_t(p)]);
    return resultat;
}

} // namespace zv
