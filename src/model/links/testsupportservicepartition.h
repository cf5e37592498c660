#pragma once
// Test helper (header only; tests include it, the program never): a partition service of the
// tests on a base's proxy list.

#include "foundation/errors/erreur.h"
#include "model/base/basexizv.h"
#include "model/links/partitions.h"
#include "model/links/servicepartition.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QStringList>

namespace zv::test {

// A partition service of the tests: creations add the partition, renamings refuse the partitions
// of FRefusees with an error, every call is noted.
class TServicePartitionEssai : public TImplemente<TServiceInvocable, IServicePartition> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServicePartitionEssai(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase) : TImplemente(AListe), FBase(ABase) {}

    void Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override {
        FAppels << QStringLiteral("Creer");
        if (ANom == QStringLiteral("refusé"))
            throw Exception(QStringLiteral("Contexte d'appel incorrect"));
        ANumeroCree = FBase->XiPartition->Ajouter({0, ANom, ANumeroClasse, 0});
    }
    Ref<IResultat> CreerPourTableauClasse(const QString&, std::span<const uint32_t> ATableauClasse,
                                          TypeOptionOperationTableau AOption) override {
        FAppels << QStringLiteral("CreerPourTableauClasse %1").arg(ATableauClasse.size());
        FOption = AOption;
        return {};
    }
    Ref<IResultat> DupliquerDeLaPromotion(uint32_t, uint32_t) override {
        FAppels << QStringLiteral("DupliquerDeLaPromotion");
        return {};
    }
    void ModifierNom(uint32_t, const QString&) override { FAppels << QStringLiteral("ModifierNom"); }
    Ref<IResultat> ModifierNomTableau(std::span<const uint32_t> ATableauPartitions, const QString&,
                                      TypeOptionOperationTableau AOption) override {
        FAppels << QStringLiteral("ModifierNomTableau %1").arg(ATableauPartitions.size());
        FOption = AOption;
        for (uint32_t partition : ATableauPartitions)
            if (FRefusees.contains(partition))
                return ::zv::Creer<TErreur>(QStringLiteral("Une partition de ce nom existe déjà"));
        return {};
    }
    void Supprimer(uint32_t, bool) override { FAppels << QStringLiteral("Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPartitions, bool ASurSuppressionPromotion,
                                    TypeOptionOperationTableau AOption) override {
        FAppels << QStringLiteral("SupprimerTableau %1 %2").arg(ATableauPartitions.size()).arg(ASurSuppressionPromotion);
        FOption = AOption;
        return {};
    }

    QStringList FAppels;
    TypeOptionOperationTableau FOption = OOT_AnnulerSiErreur;
    QList<uint32_t> FRefusees;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServicePartition>().get(), 4); }

private:
    TBaseXiZV* FBase;
};

} // namespace zv::test
