#include "queries/resources/partition.h"

#include "foundation/errors/erreur.h"
#include "foundation/errors/exception.h"
#include "model/base/basexizv.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/links/servicepartition.h"
#include "model/resources/ressources.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/links/ressourcesconcernees.h"
#include "queries/resources/extractionutilisateur.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/suppressionreferencee.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/tables/xicourant.h"

#include <span>

namespace zv {

namespace {

// The partition table's current record on the first partition at or after (promotion, name).
void ChercherPartition(TBaseXiZV* ABase, uint32_t AClasse, const QString& ANom) {
    TXiPartition& partitions = *ABase->XiPartition;
    TypePartition& fenetre = partitions.Courant();
    fenetre.NumeroClasse = AClasse;
    fenetre.Nom = ANom;
    partitions.GestionCourant()->Chercher(partitions.IndexClasseNom());
}

bool PartieNonSupprimable(TBaseXiZV* ABase, uint32_t APartition) {
    for (uint32_t partie : ABase->XiRelationRessourcePartition->RessourcesDePartition(APartition))
        if (!SuppressionPossible(ABase, partie))
            return true;
    return false;
}

// The link from the promotion of the part's partition to the part; 0 when none.
uint32_t LienDeClasseAPartie(TBaseXiZV* ABase, uint32_t APartie) {
    const uint32_t classe = ABase->XiRelationRessourcePartition->ClasseDeRelation(APartie);
    return classe ? ABase->RequetesRessources->RelationEntreRessources(classe, APartie) : 0;
}

// Calls the partition service of the displayed base; every failure becomes false, with the
// result or an error holding the exception's message in AResultat.
template <class F>
bool AppelerServicePartition(Ref<IResultat>* AResultat, F&& AOperation) {
    Ref<IResultat> resultat;
    bool succes = false;
    try {
        const Ref<IServicePartition> service = ServicePartition(BaseXiZVCourante());
        if (!service)
            throw Exception(QStringLiteral("Service indisponible"));
        succes = AOperation(*service, resultat);
    } catch (const Exception& e) {
        resultat = Creer<TErreur>(e.Message());
        succes = false;
    } catch (const std::exception& e) {
        resultat = Creer<TErreur>(QString::fromLocal8Bit(e.what()));
        succes = false;
    } catch (...) {
        resultat = Creer<TErreur>(QStringLiteral("Service indisponible"));
        succes = false;
    }
    if (AResultat)
        *AResultat = resultat;
    return succes;
}

template <class F>
bool AppelerTableau(const TCardinalDynArray& ANumeros, Ref<IResultat>* AResultat, F&& AOperation) {
    if (AResultat)
        *AResultat = nullptr;
    if (ANumeros.isEmpty())
        return true;
    return AppelerServicePartition(AResultat, [&](IServicePartition& AService, Ref<IResultat>& AResultatService) {
        AResultatService = AOperation(AService, std::span<const uint32_t>(ANumeros.constData(), ANumeros.size()));
        return !AResultatService || !AResultatService->EstErreur();
    });
}

} // namespace

uint32_t TPartition::GetByClasseAndNom(TBaseXiZV* ABase, uint32_t AClasse, TypePartition& APartition,
                                       uint32_t& ANumero, const QString& ANom) {
    ANumero = 0;
    APartition = TypePartition{};
    APartition.Nom = ANom;
    APartition.NumeroClasse = AClasse;
    TXiPartition& partitions = *ABase->XiPartition;
    TPositionCouranteSauvee position(&partitions);
    ChercherPartition(ABase, AClasse, ANom);
    const uint32_t trouvee = partitions.GestionCourant()->NumeroArticleCourant();
    if (const TypePartition* partition = partitions.Donnees(trouvee)) {
        APartition = *partition;
        if (partition->Nom == ANom && partition->NumeroClasse == AClasse)
            ANumero = trouvee;
    }
    return ANumero;
}

bool PartitionExiste(TBaseXiZV* ABase, uint32_t AClasse, const QString& ANom) {
    ChercherPartition(ABase, AClasse, ANom);
    return StatutDerniereOperationXi() == 1;
}

bool PartitionSansNomExiste(TBaseXiZV* ABase, uint32_t AClasse) {
    return PartitionExiste(ABase, AClasse, QString());
}

uint32_t NumeroPartitionSansNom(TBaseXiZV* ABase, uint32_t AClasse) {
    TPositionCouranteSauvee position(ABase->XiPartition);
    return PartitionSansNomExiste(ABase, AClasse) ? ABase->XiPartition->GestionCourant()->NumeroArticleCourant() : 0;
}

QString NomDePartition(TBaseXiZV* ABase, uint32_t APartition) {
    return ABase->XiPartition->ArticleExistant(APartition).Nom;
}

bool AccederPartitionDeRessource(TBaseXiZV* ABase, uint32_t ARessource) {
    const TypeRessource* ressource = ABase->XiRessource->Donnees(ARessource);
    if (!ressource || (ressource->Genre != TypeGenreRessource::TD && ressource->Genre != TypeGenreRessource::Option))
        return false;
    return ABase->XiPartition->GestionCourant()->Acceder(
        ABase->XiRelationRessourcePartition->PartitionDeRessource(ARessource));
}

bool PartitionAPartieNonSupprimable(TBaseXiZV* ABase, uint32_t APartition) {
    TPositionCouranteSauvee position(ABase->XiPartition);
    if (!ABase->XiPartition->GestionCourant()->Acceder(APartition))
        return false;
    return PartieNonSupprimable(ABase, APartition);
}

bool PartitionAPartieNonSupprimableCourante(TBaseXiZV* ABase) {
    return PartitionAPartieNonSupprimable(ABase, ABase->XiPartition->GestionCourant()->NumeroArticleCourant());
}

void InitialiserExtractionPartitions(TBaseXiZV* ABase) {
    TExtractionUtilisateur* extraction = ExtractionUtilisateurDeBase(ABase);
    TCardinalDynArray partitions;
    ABase->XiPartition->ListeNumeros(partitions);
    for (uint32_t numero : partitions) {
        const TypePartition* partition = ABase->XiPartition->Donnees(numero);
        if (!partition || !ABase->RequetesVisuRessources->RessourceEstExtraite(partition->NumeroClasse, false, {}))
            continue;
        if (extraction)
            extraction->ExtrairePartitionDansExtraction(numero, true);
        for (uint32_t partie : ABase->XiRelationRessourcePartition->RessourcesDePartition(numero)) {
            const TypeRelationRessources* lien = ABase->XiRelationRessources->Donnees(
                ABase->RequetesRessources->RelationEntreRessources(partition->NumeroClasse, partie));
            if (lien && lien->EstExtrait && lien->EstVisualisable) {
                ExtrairePartition(ABase, numero, true);
                break;
            }
        }
    }
}

void ExtrairePartition(TBaseXiZV* ABase, uint32_t APartition, bool AExtraite) {
    if (!ABase->XiPartition->Existe(APartition))
        return;
    if (TExtractionUtilisateur* extraction = ExtractionUtilisateurDeBase(ABase))
        if (extraction->PartitionEstExtraite(APartition) != AExtraite)
            extraction->ExtrairePartitionDansPreferences(APartition, AExtraite);
    for (uint32_t partie : ABase->XiRelationRessourcePartition->RessourcesDePartition(APartition)) {
        const uint32_t numero = LienDeClasseAPartie(ABase, partie);
        const TypeRelationRessources* lien = ABase->XiRelationRessources->Donnees(numero);
        if (!lien)
            continue;
        TypeRelationRessources copie = *lien;
        copie.EstExtrait = AExtraite;
        ABase->XiRelationRessources->EcrireArticleLocal(numero, copie);
    }
}

bool PartitionDansPreferences(uint32_t APartition) {
    const TExtractionUtilisateur* extraction = ExtractionUtilisateurDeBase(BaseXiZVCourante());
    return extraction && extraction->PartitionEstExtraite(APartition);
}

Ref<IServicePartition> ServicePartition(TBaseXiZV* ABase) {
    if (!ABase || !ABase->Proxies())
        return nullptr;
    return ABase->Proxies()->GetService<IServicePartition>();
}

bool CreerPartition(const QString& ANom, uint32_t AClasse, Ref<IResultat>* AResultat) {
    return AppelerServicePartition(AResultat, [&](IServicePartition& AService, Ref<IResultat>&) {
        uint32_t numero = 0;
        AService.Creer(ANom, AClasse, numero);
        return BaseXiZVCourante()->XiPartition->GestionCourant()->Acceder(numero);
    });
}

bool CreerPartitionPourClasses(const QString& ANom, const TCardinalDynArray& AClasses, Ref<IResultat>* AResultat) {
    return AppelerTableau(AClasses, AResultat, [&](IServicePartition& AService, std::span<const uint32_t> AClassesService) {
        return AService.CreerPourTableauClasse(ANom, AClassesService, OOT_ContinuerSiErreur);
    });
}

bool RenommerPartitions(const TCardinalDynArray& APartitions, const QString& ANom, Ref<IResultat>* AResultat) {
    return AppelerTableau(APartitions, AResultat, [&](IServicePartition& AService, std::span<const uint32_t> APartitionsService) {
        return AService.ModifierNomTableau(APartitionsService, ANom, OOT_ContinuerSiErreur);
    });
}

bool SupprimerPartitions(const TCardinalDynArray& APartitions, Ref<IResultat>* AResultat) {
    return AppelerTableau(APartitions, AResultat, [&](IServicePartition& AService, std::span<const uint32_t> APartitionsService) {
        return AService.SupprimerTableau(APartitionsService, false, OOT_ContinuerSiErreur);
    });
}

} // namespace zv
