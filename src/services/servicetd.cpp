#include "services/servicetd.h"

#include "model/base/basexizv.h"
#include "model/links/partitions.h"
#include "services/serialisateursarticle.h"

namespace zv {

void TServiceTD::Creer(const QString& ACode, const QString& ANom, int32_t ACouleur, uint32_t ANumeroPartition,
                       bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    CreerRessource(TypeGenreRessource::TD, ACode, ANom, QString(), ACouleur, ANumeroPartition, ACreerRelationsTDs,
                   int32_t(AEffectif), 0, false, ANumeroCree);
}

Ref<IResultat> TServiceTD::CreerPourTableauPartition(const QString& ACode, const QString& ANom, int32_t ACouleur,
                                                     std::span<const uint32_t> ATableauPartitions, bool ACreerRelationsTDs,
                                                     uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                                     TCardinalDynArray& ANumerosCrees) {
    ANumerosCrees.clear();
    TCardinalDynArray crees;
    // Under OOT_AnnulerSiErreur the array runs in one transaction that the first failure rolls back.
    const Ref<IResultat> resultat = ExecuterTableau(
        TCardinalDynArray(ATableauPartitions.begin(), ATableauPartitions.end()), AOption, TypeOperationTableau::Modification,
        *FBaseXiZV->XiPartition, [&](uint32_t APartition) {
            uint32_t numero = 0;
            Creer(ACode, ANom, ACouleur, APartition, ACreerRelationsTDs, AEffectif, numero);
            crees.append(numero);
        });
    ANumerosCrees = crees;
    return resultat;
}

void TServiceTD::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceTD>();
    IInfoServiceInvocable* i = info.get();
    DeclarerParametresRessource(i);
    DeclarerParametreNumeroArticle(i, QStringLiteral("Creer"), QStringLiteral("ANumeroPartition"), FBaseXiZV->XiPartition);
    DeclarerParametreNumeroArticle(i, QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FBaseXiZV->XiRessource);
    DeclarerParametreNumeroArticle(i, QStringLiteral("CreerPourTableauPartition"), QStringLiteral("ATableauPartitions.Elements"),
                                   FBaseXiZV->XiPartition);
    DeclarerParametreNumeroArticle(i, QStringLiteral("CreerPourTableauPartition"), QStringLiteral("ANumerosCrees.Elements"),
                                   FBaseXiZV->XiRessource);
    RecenserProxyGenerique(i, CTypesDeClientServiceZV);
}

} // namespace zv
