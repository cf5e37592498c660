#pragma once
// Routines on partitions: look-ups by promotion and name, the extraction of partitions, whether a
// partition holds a part that cannot be deleted, and the bulk creations, renamings and deletions
// through the partition service of the displayed base (reached through its proxy list). The
// routines that move a table's current record put it back on every way out, unless moving it is
// what they are for.

#include "foundation/arrays/dynarray.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IResultat;
class IServicePartition;
class TBaseXiZV;
struct TypePartition;

class TPartition {
public:
    TPartition() = delete;
    // The partition of the promotion whose name is exactly ANom (case counts); 0 when none.
    // APartition receives the record read at or after (promotion, name) in the table's order, or
    // the promotion and name when there is none.
    static uint32_t GetByClasseAndNom(TBaseXiZV* ABase, uint32_t AClasse, TypePartition& APartition,
                                      uint32_t& ANumero, const QString& ANom);
};

// The counts of a change of availability applied to several records.
struct TypeReponseMultipleModificationDispo {
    int32_t NbArticlesTotalementTraites = 0;
    int32_t NbArticlesTraitesPartiellement = 0;
    int32_t NbArticlesProteges = 0;

    void Init() { *this = {}; }
    void Ajouter(const TypeReponseMultipleModificationDispo& AReponse) {
        NbArticlesTotalementTraites += AReponse.NbArticlesTotalementTraites;
        NbArticlesTraitesPartiellement += AReponse.NbArticlesTraitesPartiellement;
        NbArticlesProteges += AReponse.NbArticlesProteges;
    }
    friend bool operator==(const TypeReponseMultipleModificationDispo&,
                           const TypeReponseMultipleModificationDispo&) = default;
};

// The partition table's current record is on the partition found (searched by promotion, then
// name in the table's index order).
bool PartitionExiste(TBaseXiZV* ABase, uint32_t AClasse, const QString& ANom);
bool PartitionSansNomExiste(TBaseXiZV* ABase, uint32_t AClasse);
// The current record is kept.
uint32_t NumeroPartitionSansNom(TBaseXiZV* ABase, uint32_t AClasse);
// Raises EExceptionArticleInexistant for a partition that does not exist.
QString NomDePartition(TBaseXiZV* ABase, uint32_t APartition);
// For a TD or option group, makes its partition the current record; false for another kind.
bool AccederPartitionDeRessource(TBaseXiZV* ABase, uint32_t ARessource);
// Whether one of the partition's parts cannot be deleted.
bool PartitionAPartieNonSupprimable(TBaseXiZV* ABase, uint32_t APartition);
bool PartitionAPartieNonSupprimableCourante(TBaseXiZV* ABase);

// Puts the partitions of the extracted promotions into the extraction, and extracts those one of
// whose parts has its link extracted and shown.
void InitialiserExtractionPartitions(TBaseXiZV* ABase);
// The partition into or out of the user's extracted partitions, with the extraction flags of the
// links from its promotion to its parts.
void ExtrairePartition(TBaseXiZV* ABase, uint32_t APartition, bool AExtraite);
// Whether the partition is among the user's extracted partitions of the displayed base.
bool PartitionDansPreferences(uint32_t APartition);

// The base's partition service; none when its proxy list has none.
Ref<IServicePartition> ServicePartition(TBaseXiZV* ABase);

// On the displayed base. None raises: a failure answers false, and AResultat (when given) receives
// the service's result, or an error holding the message of the exception that stopped the call.
// The new partition becomes the partition table's current record.
bool CreerPartition(const QString& ANom, uint32_t AClasse, Ref<IResultat>* AResultat = nullptr);
// An empty array calls nothing and answers true. Elements go on after a failing one.
bool CreerPartitionPourClasses(const QString& ANom, const TCardinalDynArray& AClasses,
                               Ref<IResultat>* AResultat = nullptr);
bool RenommerPartitions(const TCardinalDynArray& APartitions, const QString& ANom,
                        Ref<IResultat>* AResultat = nullptr);
bool SupprimerPartitions(const TCardinalDynArray& APartitions, Ref<IResultat>* AResultat = nullptr);

} // namespace zv
