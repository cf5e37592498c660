#include "stored/tables/netlisteunnom.h"

#include "storage/sql/structuretable.h"

namespace zv {

void DeclarerStructureUnNom(const TDescriptionSqlUnNom& ADescription, TStructureTable& AStructure) {
    const QString table = QString::fromLatin1(ADescription.FTable);
    AStructure.FNomTable = table;
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = ADescription.FIdentNonNul;
    auto* texte = AStructure.AjouterChamp(
        std::make_unique<TStructureChampChaine>(QString::fromLatin1(ADescription.FColonne), ADescription.FTaille));
    texte->FNullInterdit = ADescription.FColonneNonNulle;
    AStructure.SetContraintePK({QStringLiteral("PK_") + table, {ident}});
    if (ADescription.FIndex)
        AStructure.AjouterIndex({QString::fromLatin1(ADescription.FIndex), {texte}, true});
}

void RemplirValeursUnNom(const TDescriptionSqlUnNom& ADescription, TDictionnaireStructureChamp& AChamps,
                         uint32_t AIdent, const QString& ATexte) {
    AChamps.GetItem(QStringLiteral("IDENT"))->SetValeur(AIdent);
    AChamps.GetItem(QString::fromLatin1(ADescription.FColonne))->SetValeur(ATexte);
}

} // namespace zv
