#include "stored/tables/declarationnetxi.h"

#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/basefile/netbase.h"

namespace zv {

TBaseXi* BaseXiDe(TNetBase* ABase) {
    return ABase->BaseXi();
}

TFabriqueNetXi ChoisirDisposition(const TDeclarationNetXi& ADeclaration, const TypeVersion& AVersion) {
    for (const TDispositionAncienne& disposition : ADeclaration.FAnciennes)
        if (AVersion < TypeVersion::Create(disposition.FAvant))
            return disposition.FFabrique;
    return ADeclaration.FCourante;
}

TNetXi* InstancierNetXiZV(TNetBase* ABase, const TDeclarationNetXi& ADeclaration) {
    TBaseXi* baseXi = ABase->BaseXi();
    TXiClientServeur_* table = baseXi ? baseXi->GetTableFromType(ADeclaration.FClasseTable) : nullptr;
    TNetXi* netXi = nullptr;
    if (ABase->VersionFichier() >= TypeVersion::Create(ADeclaration.FVersionApparition)) {
        TFabriqueNetXi fabrique = ChoisirDisposition(ADeclaration, ABase->VersionFichier());
        netXi = static_cast<TNetXi*>(
            ABase->EnregistrerNetDonnee(fabrique(ABase, ADeclaration.FVersionApparition, ADeclaration.FTag, table)));
    } else if (table) {
        table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table, ABase).get());
    }
    if (ADeclaration.FGestionnaire && baseXi && table)
        baseXi->DeclarerGestionnaireArticlesInitiaux(ADeclaration.FClasseTable,
                                                     ADeclaration.FGestionnaire(baseXi).get());
    return netXi;
}

} // namespace zv
