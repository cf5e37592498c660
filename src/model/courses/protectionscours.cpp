#include "model/courses/protectionscours.h"

#include "model/courses/cours.h"
#include "model/courses/modelescours.h"
#include "model/resources/ressources.h"

namespace zv {

namespace protectionscours {

// The administré's number refers, by its kind, to a group copy or a user copy.
void DeclarerAdministre(TXiClientServeur_& AXi) {
    AXi.DeclarerReferenceParGenre(TypeInfo<TypeGenreAdministre>(), false, false, QStringLiteral("Administre.Genre"),
                                  QStringLiteral("Administre.NumeroAdministre"));
}

QStringList Champs(std::initializer_list<const char*> ANoms) {
    QStringList champs;
    for (const char* nom : ANoms)
        champs.append(QString::fromLatin1(nom));
    return champs;
}

} // namespace protectionscours

// ---- Courses

TXiProtectionCours::TXiProtectionCours(TXiCours* AXiCours)
    : FXiCours(AXiCours),
      FIndexCoursAdministre(CreerIndex(true, protectionscours::Champs({"NumeroCours", "Administre"}))),
      FIndexGenreNumero(
          CreerIndex(false, protectionscours::Champs({"Administre.Genre", "Administre.NumeroAdministre"}))),
      FIndexCours(CreerIndex(false, {QStringLiteral("NumeroCours")})),
      FIndexAdministre(CreerIndex(false, {QStringLiteral("Administre")})),
      FIndexCoursGenre(CreerIndex(false, protectionscours::Champs({"NumeroCours", "Administre.Genre"}))) {}

void TXiProtectionCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCours"), FXiCours, false);
    protectionscours::DeclarerAdministre(*this);
}

TCardinalDynArray TXiProtectionCours::ProtectionsDeCoursEtGenre(uint32_t ACours, TypeGenreAdministre AGenre) const {
    TypeProtectionCours cle;
    cle.NumeroCours = ACours;
    cle.Administre.Genre = AGenre;
    TCardinalDynArray numeros;
    FIndexCoursGenre->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

uint32_t TXiProtectionCours::ProtectionDeCoursEtAdministre(uint32_t ACours, const TypeAdministre& AAdministre) const {
    TypeProtectionCours cle;
    cle.NumeroCours = ACours;
    cle.Administre = AAdministre;
    return FIndexCoursAdministre->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiProtectionCours::AdministrateursDeCours(uint32_t ACours, TypeGenreAdministre AGenre) const {
    TCardinalDynArray administrateurs;
    for (uint32_t numero : ProtectionsDeCoursEtGenre(ACours, AGenre))
        administrateurs.append(ArticleExistant(numero).Administre.NumeroAdministre);
    return administrateurs;
}

// ---- Course models

TXiProtectionModeleCours::TXiProtectionModeleCours(TXiModeleCours* AXiModeleCours)
    : FXiModeleCours(AXiModeleCours),
      FIndexModeleAdministre(CreerIndex(true, protectionscours::Champs({"NumeroModeleCours", "Administre"}))),
      FIndexGenreNumero(
          CreerIndex(false, protectionscours::Champs({"Administre.Genre", "Administre.NumeroAdministre"}))),
      FIndexModele(CreerIndex(false, {QStringLiteral("NumeroModeleCours")})),
      FIndexAdministre(CreerIndex(false, {QStringLiteral("Administre")})) {}

void TXiProtectionModeleCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroModeleCours"), FXiModeleCours, false);
    protectionscours::DeclarerAdministre(*this);
}

uint32_t TXiProtectionModeleCours::ProtectionDeModeleEtAdministre(uint32_t AModele,
                                                                  const TypeAdministre& AAdministre) const {
    TypeProtectionModeleCours cle;
    cle.NumeroModeleCours = AModele;
    cle.Administre = AAdministre;
    return FIndexModeleAdministre->ChercherNumero(&cle, 2);
}

// ---- Resources

TXiProtectionRessource::TXiProtectionRessource(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource),
      FIndexGenreRessourceAdministre(
          CreerIndex(true, protectionscours::Champs({"GenreRessource", "NumeroRessource", "Administre"}))),
      FIndexGenreNumero(
          CreerIndex(false, protectionscours::Champs({"Administre.Genre", "Administre.NumeroAdministre"}))),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})),
      FIndexGenreRessource(CreerIndex(false, protectionscours::Champs({"GenreRessource", "NumeroRessource"}))),
      FIndexAdministre(CreerIndex(false, {QStringLiteral("Administre")})) {}

void TXiProtectionRessource::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
    protectionscours::DeclarerAdministre(*this);
}

TXiProtectionRessource::TParcours::TParcours(const TXiProtectionRessource& AXi, TypeGenreRessource AGenre,
                                             uint32_t ARessource, const TypeAdministre& AAdministre)
    : FXi(AXi), FGenre(AGenre), FRessource(ARessource) {
    TypeProtectionRessource cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.Administre = AAdministre;
    FParcours.InitSurCle(AXi.FIndexGenreRessourceAdministre, &cle, 3);
}

bool TXiProtectionRessource::TParcours::Suivant(uint32_t& ANumero, const TypeProtectionRessource*& AProtection) {
    if (!FParcours.MoveNext())
        return false;
    const TypeProtectionRessource* protection = FXi.Donnees(FParcours.FNumero);
    if (!protection || protection->GenreRessource != FGenre || protection->NumeroRessource != FRessource)
        return false;
    ANumero = FParcours.FNumero;
    AProtection = protection;
    return true;
}

} // namespace zv
