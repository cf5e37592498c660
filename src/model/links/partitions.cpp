#include "model/links/partitions.h"

#include "model/resources/ressources.h"

#include <algorithm>

namespace zv {

// ---- Partitions

TXiPartition::TXiPartition(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource),
      FIndexClasseNom(CreerIndex(true, {QStringLiteral("NumeroClasse"), QStringLiteral("Nom")})) {}

void TXiPartition::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroClasse"), FXiRessource, false);
}

uint32_t TXiPartition::PartitionDeClasseEtNom(uint32_t ANumeroClasse, const QString& ANom) const {
    TypePartition cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.Nom = ANom;
    return FIndexClasseNom->ChercherNumero(&cle, 2);
}

TypeListeCardinal TXiPartition::PartitionsDeClasse(uint32_t ANumeroClasse, TypeGenreRessource AGenre) const {
    TypeListeCardinal partitions;
    if (AGenre != TypeGenreRessource::Option && AGenre != TypeGenreRessource::TD)
        return partitions;
    // The empty name sorts first among the promotion's partitions.
    for (uint32_t numero : PartitionsDeClasse(ANumeroClasse))
        if (Donnees(numero)->Nom.isEmpty() == (AGenre == TypeGenreRessource::Option))
            partitions.Append(numero);
    return partitions;
}

QString TXiPartition::NomDePartition(uint32_t ANumero) const {
    const TypePartition* partition = ArticleDeNumero(ANumero, cAbsentNil);
    if (!partition)
        return {};
    return partition->Nom.isEmpty() ? NomPartitionDesOptions() : partition->Nom;
}

bool TXiPartition::EstPartitionDesOptions(uint32_t ANumero) const {
    const TypePartition* partition = ArticleDeNumero(ANumero, cAbsentNil);
    return partition && partition->Nom.isEmpty();
}

// ---- Parts of partitions

TXiRelationRessourcePartition::TXiRelationRessourcePartition(TXiRessource* AXiRessource, TXiPartition* AXiPartition)
    : FXiRessource(AXiRessource), FXiPartition(AXiPartition),
      FIndexRessource(CreerIndex(true, {QStringLiteral("NumeroRessource")})),
      FIndexPartition(CreerIndex(false, {QStringLiteral("NumeroPartition"), QStringLiteral("NumeroRessource")})) {}

void TXiRelationRessourcePartition::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroPartition"), FXiPartition, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

uint32_t TXiRelationRessourcePartition::ClasseDeRelation(uint32_t ANumeroRessource) const {
    return ChampDeNumero(*FXiPartition, PartitionDeRessource(ANumeroRessource), &TypePartition::NumeroClasse);
}

TypeListeCardinal TXiRelationRessourcePartition::RessourcesDePartition(uint32_t ANumeroPartition) const {
    TypeListeCardinal ressources;
    for (uint32_t relation : RelationsDePartition(ANumeroPartition))
        ressources.Append(Donnees(relation)->NumeroRessource);
    return ressources;
}

uint32_t TXiRelationRessourcePartition::PartieDePartition(uint32_t ANumeroPartition, const QString& ANom,
                                                          const QString& ACode, TypeGenreRessource AGenre) const {
    uint32_t trouvee = 0;
    for (uint32_t relation : RelationsDePartition(ANumeroPartition)) {
        const uint32_t numero = Donnees(relation)->NumeroRessource;
        const TypeRessource* partie = FXiRessource->ArticleDeNumero(numero, cAbsentNil);
        if (partie && partie->Genre == AGenre && partie->Nom == ANom && partie->Code == ACode)
            trouvee = std::max(trouvee, numero);
    }
    return trouvee;
}

} // namespace zv
