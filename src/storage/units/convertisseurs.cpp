#include "storage/units/convertisseurs.h"

#include "records/tables/optionslibrairies.h"
#include "storage/errors/exceptionsnet.h"

namespace zv {

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
    if (FTranslations.contains(AAncienneValeur))
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FTranslations.insert(AAncienneValeur, ANouvelleValeur);
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
    return AAncienneValeur == 0 ? 0 : FTranslations.value(AAncienneValeur, 0);
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const QString& ANom, IInterface* AConvertisseur) {
    if (FConvertisseurs.contains(ANom))
        return;
    FConvertisseurs.insert(ANom, Ref<IInterface>(AConvertisseur));
    if (Supports<IConvertisseurPostLecture>(AConvertisseur))
        FPostLecture.append(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const QString& ANom, IInterface* ATranslateur,
                                                                const QList<TClassXiCS>& AExecuterApres) {
    if (FConvertisseurs.contains(ANom))
        return;
    AjouterConvertisseur(ANom, ATranslateur);
    if (Ref<IConvertisseurPostTable> postTable = Supports<IConvertisseurPostTable>(ATranslateur))
        for (TClassXiCS classe : AExecuterApres)
            FPostTable[classe].append(postTable);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const QString& ANom) {
    AjouterConvertisseur(ANom, Creer<TTranslateurCardinal>().get());
}

void TDictionnaireConvertisseurs::AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
    if (Ref<ITranslateurCardinal> translateur = Get(ANom).As<ITranslateurCardinal>())
        translateur->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const QString& ANom, uint32_t AAncienneValeur) const {
    Ref<ITranslateurCardinal> translateur = Get(ANom).As<ITranslateurCardinal>();
    return translateur ? translateur->Translater(AAncienneValeur) : 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture(Ref<IErreur>& AErreur) {
    const QString titre = QStringLiteral("---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture");
    for (const QString& nom : QList<QString>(FPostLecture)) {
        Ref<IConvertisseurPostLecture> convertisseur = Get(nom).As<IConvertisseurPostLecture>();
        if (!convertisseur)
            continue;
        try {
            AjouterErreur(convertisseur->ExecuterPostLecture().get(), AErreur, titre);
        } catch (const std::exception& e) {
            AjouterErreur(ResultatDException(e).get(), AErreur, titre);
        }
    }
}

void TDictionnaireConvertisseurs::TraiterPostTable(TClassXiCS AXiClass, Ref<IErreur>& AErreur) {
    for (const Ref<IConvertisseurPostTable>& convertisseur : FPostTable.value(AXiClass)) {
        try {
            AjouterErreur(convertisseur->ExecuterPostTable(AXiClass).get(), AErreur, QStringLiteral("Erreurs"));
        } catch (...) {
            if (OptionsLibrairies().debug)
                throw;
        }
    }
}

} // namespace zv
