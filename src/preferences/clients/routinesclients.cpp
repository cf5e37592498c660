#include "preferences/clients/routinesclients.h"

#include "application/chain/modeexclusif.h"
#include "foundation/arrays/arrayofnumero.h"
#include "foundation/core/dictionnaireextensions.h"

#include <algorithm>

namespace zv {

TBaseXiZV& BaseXiZVOuverte() {
    TBaseXiZV* base = BaseXiZVCourante();
    if (!base)
        throw Exception(QStringLiteral("Aucune base ouverte"));
    return *base;
}

bool ResultatJuge(IResultat* AResultat) {
    return !AResultat || !AResultat->EstErreur();
}

int32_t NombreSuccesResultat(IResultat* AResultat) {
    const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(AResultat);
    return tableau ? tableau->GetNombreSucces() : 0;
}

QList<uint32_t> ElementsEnEchecResultat(IResultat* AResultat) {
    QList<uint32_t> numeros;
    if (const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(AResultat)) {
        for (const uint32_t numero : tableau->GetElementsEnErreur())
            numeros.append(numero);
    }
    return numeros;
}

QList<uint32_t> NumerosTriesSansDoublons(const QList<uint32_t>& ANumeros) {
    QList<uint32_t> numeros = ANumeros;
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

bool BaseSeulementConsultee() {
    Ref<IConsultationEtatModeExclusif> etat;
    return TSingletonDictionnaireExtensions::TryGet(etat) && etat->EstConsultationTemporaire();
}

QString SyntheseResultat(IResultat* AResultat, int32_t ANombre) {
    if (!AResultat)
        return {};
    QStringList textes;
    QHash<QString, int32_t> nombres;
    for (const Ref<IResultat>& sousResultat : AResultat->GetResultats()) {
        if (!sousResultat)
            continue;
        const QString texte = sousResultat->GetMessage();
        if (!nombres.contains(texte))
            textes.append(texte);
        ++nombres[texte];
    }
    QString synthese;
    for (const QString& texte : textes)
        synthese += texte + QStringLiteral(" (") + QString::number(ANombre - nombres.value(texte)) + QLatin1Char('/') +
                    QString::number(ANombre) + QStringLiteral(")\r\n");
    return synthese;
}

uint32_t NumeroCourant(const TXiCourant& ATable) {
    const TGestionCourant_* gestion = ATable.GestionCourant();
    return gestion ? gestion->NumeroArticleCourant() : 0;
}

void AjouterEchecs(TArrayOfNumero* AEchecs, IResultat* AResultat) {
    if (!AEchecs)
        return;
    for (const uint32_t numero : ElementsEnEchecResultat(AResultat))
        AEchecs->Ajouter(numero);
}

} // namespace zv
