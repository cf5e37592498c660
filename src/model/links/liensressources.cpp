#include "model/links/liensressources.h"

#include "model/people/personnel.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"

#include <algorithm>

namespace zv {

namespace liensressources {

QStringList Champs(std::initializer_list<const char*> ANoms) {
    QStringList champs;
    for (const char* nom : ANoms)
        champs.append(QString::fromLatin1(nom));
    return champs;
}

TCardinalDynArray Trier(TCardinalDynArray ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return ANumeros;
}

} // namespace liensressources

// ---- Members of groupings

TXiRelationRessources::TXiRelationRessources(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource),
      FIndexRessources(CreerIndex(true, liensressources::Champs({"GenreRessource1", "NumeroRessource1",
                                                                 "GenreRessource2", "NumeroRessource2"}))),
      FIndexGenre2(CreerIndex(false, liensressources::Champs({"GenreRessource2", "NumeroRessource2", "GenreRessource1",
                                                              "NumeroRessource1"}))) {
    CreerIndex(false,
               liensressources::Champs({"GenreRessource1", "NomRessource1", "GenreRessource2", "NomRessource2"}));
    FIndexRessource1 = CreerIndex(false, liensressources::Champs({"NumeroRessource1"}));
    CreerIndex(false, liensressources::Champs({"NumeroRessource2"}));
}

void TXiRelationRessources::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroRessource1"), FXiRessource, false);
    DeclarerReference(QStringLiteral("NumeroRessource2"), FXiRessource, false);
}

void TXiRelationRessources::InitialiserArticle(TypeRelationRessources& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.EstExtrait = true;
    AArticle.EstVisualisable = true;
}

uint32_t TXiRelationRessources::RelationDeRessources(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                     TypeGenreRessource AGenre2, uint32_t ANumero2) const {
    TypeRelationRessources cle;
    cle.GenreRessource1 = AGenre1;
    cle.NumeroRessource1 = ANumero1;
    cle.GenreRessource2 = AGenre2;
    cle.NumeroRessource2 = ANumero2;
    return FIndexRessources->ChercherNumero(&cle, 4);
}

namespace liensressources {

TCardinalDynArray RelationsDeCle(TIndexComparaison_* AIndex, TypeGenreRessource AGenreA, uint32_t ANumeroA,
                                 const TypeGenreRessource* AGenreB, bool AConteneur) {
    TypeRelationRessources cle;
    (AConteneur ? cle.GenreRessource1 : cle.GenreRessource2) = AGenreA;
    (AConteneur ? cle.NumeroRessource1 : cle.NumeroRessource2) = ANumeroA;
    if (AGenreB)
        (AConteneur ? cle.GenreRessource2 : cle.GenreRessource1) = *AGenreB;
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(&cle, AGenreB ? 3 : 2, numeros);
    return numeros;
}

} // namespace liensressources

TCardinalDynArray TXiRelationRessources::RelationsDeConteneur(TypeGenreRessource AGenre1, uint32_t ANumero1) const {
    return liensressources::RelationsDeCle(FIndexRessources, AGenre1, ANumero1, nullptr, true);
}

TCardinalDynArray TXiRelationRessources::RelationsDeConteneurVersGenre(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                                       TypeGenreRessource AGenre2) const {
    return liensressources::RelationsDeCle(FIndexRessources, AGenre1, ANumero1, &AGenre2, true);
}

TCardinalDynArray TXiRelationRessources::RelationsDeConteneursDeGenre(TypeGenreRessource AGenre1) const {
    TypeRelationRessources cle;
    cle.GenreRessource1 = AGenre1;
    TCardinalDynArray numeros;
    FIndexRessources->ChercherTousNumeros(&cle, 1, numeros);
    return numeros;
}

TCardinalDynArray TXiRelationRessources::RelationsDeComposante(TypeGenreRessource AGenre2, uint32_t ANumero2) const {
    return liensressources::RelationsDeCle(FIndexGenre2, AGenre2, ANumero2, nullptr, false);
}

TCardinalDynArray TXiRelationRessources::RelationsDeComposanteDansGenre(TypeGenreRessource AGenre2, uint32_t ANumero2,
                                                                        TypeGenreRessource AGenre1) const {
    return liensressources::RelationsDeCle(FIndexGenre2, AGenre2, ANumero2, &AGenre1, false);
}

uint32_t TXiRelationRessources::RelationEntre(uint32_t ANumero1, uint32_t ANumero2) const {
    return RelationDeRessources(FXiRessource->GenreDeRessource(ANumero1), ANumero1,
                                FXiRessource->GenreDeRessource(ANumero2), ANumero2);
}

TRessourceExDynArray TXiRelationRessources::RessourcesEx2DeRelations(const TCardinalDynArray& ARelations) const {
    TypeEnsembleRessourceEx membres;
    for (uint32_t relation : ARelations) {
        const TypeRelationRessources* r = ArticleDeNumero(relation, cAbsentNil);
        if (r && FXiRessource->Existe(r->NumeroRessource2))
            membres.Add(FXiRessource->RessourceEx(r->NumeroRessource2));
    }
    return membres.Items();
}

// ---- Links

TXiLiensPartie::TXiLiensPartie(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource),
      FIndex12(CreerIndex(true, liensressources::Champs({"NumeroRessource1", "NumeroRessource2"}))),
      FIndex21(CreerIndex(false, liensressources::Champs({"NumeroRessource2", "NumeroRessource1"}))) {}

void TXiLiensPartie::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroRessource1"), FXiRessource, false);
    DeclarerReference(QStringLiteral("NumeroRessource2"), FXiRessource, false);
}

uint32_t TXiLiensPartie::LienDeRessources(uint32_t ANumero1, uint32_t ANumero2) const {
    TypeLiensPartie cle;
    cle.NumeroRessource1 = ANumero1;
    cle.NumeroRessource2 = ANumero2;
    return FIndex12->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiLiensPartie::LiensDeRessource(uint32_t ANumero) const {
    // A link of a resource to itself is found at both ends and kept once.
    return liensressources::Trier(LiensDeRessource1(ANumero) +
                                  NumerosDeCle(FIndex21, &TypeLiensPartie::NumeroRessource2, ANumero));
}

TCardinalDynArray TXiLiensPartie::RessourcesLiees(uint32_t ANumero) const {
    TCardinalDynArray ressources;
    for (uint32_t lien : LiensDeRessource1(ANumero))
        ressources.append(Donnees(lien)->NumeroRessource2);
    for (uint32_t lien : NumerosDeCle(FIndex21, &TypeLiensPartie::NumeroRessource2, ANumero))
        ressources.append(Donnees(lien)->NumeroRessource1);
    return liensressources::Trier(ressources);
}

// ---- Caretakers

TXiRelationLogisticienSalle::TXiRelationLogisticienSalle(TXiPersonnel_Base* AXiPersonnel, TXiRessource* AXiRessource)
    : FXiPersonnel(AXiPersonnel), FXiRessource(AXiRessource),
      FIndexLogisticien(CreerIndex(true, liensressources::Champs({"NumeroLogisticien", "NumeroSalle"}))),
      FIndexSalle(CreerIndex(false, liensressources::Champs({"NumeroSalle", "NumeroLogisticien"}))) {}

void TXiRelationLogisticienSalle::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroLogisticien"), FXiPersonnel, false);
    DeclarerReference(QStringLiteral("NumeroSalle"), FXiRessource, false);
}

uint32_t TXiRelationLogisticienSalle::RelationDeLogisticienEtSalle(uint32_t ANumeroLogisticien,
                                                                   uint32_t ANumeroSalle) const {
    TypeRelationLogisticienSalle cle;
    cle.NumeroLogisticien = ANumeroLogisticien;
    cle.NumeroSalle = ANumeroSalle;
    return FIndexLogisticien->ChercherNumero(&cle, 2);
}

TypeListeCardinal TXiRelationLogisticienSalle::SallesDeLogisticien(uint32_t ANumeroLogisticien) const {
    TypeListeCardinal salles;
    for (uint32_t relation :
         NumerosDeCle(FIndexLogisticien, &TypeRelationLogisticienSalle::NumeroLogisticien, ANumeroLogisticien))
        salles.Append(Donnees(relation)->NumeroSalle);
    return salles;
}

TypeListeCardinal TXiRelationLogisticienSalle::LogisticiensDeSalle(uint32_t ANumeroSalle) const {
    TypeListeCardinal logisticiens;
    for (uint32_t relation : NumerosDeCle(FIndexSalle, &TypeRelationLogisticienSalle::NumeroSalle, ANumeroSalle))
        logisticiens.Append(Donnees(relation)->NumeroLogisticien);
    return logisticiens;
}

// ---- Coordinators

TXiRelationCoordinateurPromotion::TXiRelationCoordinateurPromotion(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource), FIndexPromotion(CreerIndex(true, liensressources::Champs({"NumeroPromotion"}))),
      FIndexCoordinateur(CreerIndex(false, liensressources::Champs({"NumeroCoordinateur", "NumeroPromotion"}))) {
    CreerIndex(false, liensressources::Champs({"NumeroPromotion", "NumeroCoordinateur"}));
}

void TXiRelationCoordinateurPromotion::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCoordinateur"), FXiRessource, false);
    DeclarerReference(QStringLiteral("NumeroPromotion"), FXiRessource, false);
}

TCardinalDynArray TXiRelationCoordinateurPromotion::PromotionsDeCoordinateur(uint32_t ANumeroCoordinateur) const {
    TCardinalDynArray promotions;
    for (uint32_t relation : RelationsDeCoordinateur(ANumeroCoordinateur))
        promotions.append(Donnees(relation)->NumeroPromotion);
    return promotions;
}

// ---- Subjects of a resource

TXiRelationRessourceMatiere::TXiRelationRessourceMatiere(TXiRessource* AXiRessource, TXiMatiere* AXiMatiere)
    : FXiRessource(AXiRessource), FXiMatiere(AXiMatiere),
      FIndexRessourceMatiere(
          CreerIndex(true, liensressources::Champs({"GenreRessource", "NumeroRessource", "NumeroMatiere"}))),
      FIndexMatiere(
          CreerIndex(false, liensressources::Champs({"NumeroMatiere", "GenreRessource", "NumeroRessource"}))) {
    CreerIndex(false, liensressources::Champs({"GenreRessource", "NumeroMatiere"}));
    CreerIndex(false, liensressources::Champs({"NumeroMatierePerso", "GenreRessource", "NumeroRessource"}));
    FIndexRessource = CreerIndex(false, liensressources::Champs({"NumeroRessource"}));
}

void TXiRelationRessourceMatiere::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroMatiere"), FXiMatiere, false);
    DeclarerReference(QStringLiteral("NumeroMatierePerso"), FXiMatiere, true);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

uint32_t TXiRelationRessourceMatiere::RelationDeRessourceEtMatiere(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                                   uint32_t ANumeroMatiere) const {
    TypeRelationRessourceMatiere cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexRessourceMatiere->ChercherNumero(&cle, 3);
}

TypeListeCardinal TXiRelationRessourceMatiere::MatieresDeRessource(uint32_t ANumeroRessource) const {
    TypeListeCardinal matieres;
    for (uint32_t relation : RelationsDeRessource(ANumeroRessource))
        matieres.Append(Donnees(relation)->NumeroMatiere);
    return matieres;
}

} // namespace zv
