#include "records/indexes/comparateurchamps.h"

#include "foundation/text/format.h"

namespace zv {

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(const QStringList& AChamps,
                                                                          const TInfosChamps* AInfosChamps) {
    std::unique_ptr<TComparateurChamps> comparateur(new TComparateurChamps());
    for (QString nom : AChamps) {
        const bool inverse = nom.startsWith(QLatin1Char('!'));
        if (inverse)
            nom.remove(0, 1);
        TInfoChamp* champ = TInfosChamps::GetInfoChamp(AInfosChamps, nom);
        if (!champ)
            throw EExceptionErreurCreationIndex(
                Format(QStringLiteral("Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI "
                                      "non renseignées ! : "),
                       {nom}));
        if (!champ->FComparateur)
            throw EExceptionErreurCreationIndex(
                Format(QStringLiteral("Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\""),
                       {nom}));
        comparateur->FComparateurs.push_back({champ, champ->FOffset, champ->FComparateur, inverse});
    }
    return comparateur;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(const TTableauInfosChamps& ATableauChamps) {
    std::unique_ptr<TComparateurChamps> comparateur(new TComparateurChamps());
    for (TInfoChamp* champ : ATableauChamps)
        comparateur->FComparateurs.push_back(
            {champ, champ ? champ->FOffset : 0, champ ? champ->FComparateur : nullptr, false});
    return comparateur;
}

void TComparateurChamps::CompareContenus_(const void* AContenu1, const void* AContenu2, TTableauInfosChamps& AChamps) const {
    CompareContenusGaranti_(AContenu1, AContenu2, AChamps);
}

void TComparateurChamps::CompareContenusGaranti_(const void* AContenu1, const void* AContenu2,
                                                 TTableauInfosChamps& AChamps) const {
    AChamps.clear();
    for (const TypeComparateur& c : FComparateurs)
        if (c.FComparateur && c.AppliquerComparateur(AContenu1, AContenu2) != 0)
            AChamps << c.FField;
}

TTableauInfosChamps TComparateurChamps::GetChamps() const {
    TTableauInfosChamps champs;
    for (const TypeComparateur& c : FComparateurs)
        champs << c.FField;
    return champs;
}

QString TComparateurChamps::ToString() const {
    QStringList entrees;
    for (const TypeComparateur& c : FComparateurs)
        entrees << (c.FField ? (c.FInverse ? QStringLiteral("!") : QString()) + c.FField->FNomChamp : QStringLiteral("(nil)"));
    return QLatin1Char('[') + entrees.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace zv
