#include "model/curricula/cursus.h"

#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/assocpargenrevaleuretable.h"

namespace zv {

void TexteGenreApport(TypeGenreApport AValeur, QString& ATexte) {
    if (AValeur == TypeGenreApport::ApportCursus)
        ATexte = QStringLiteral("ApportCursus");
    else if (AValeur == TypeGenreApport::ApportModule)
        ATexte = QStringLiteral("ApportModule");
}

void TexteNatureApport(TypeNatureApport AValeur, QString& ATexte) {
    if (AValeur == TypeNatureApport::NA_Obligatoire)
        ATexte = QStringLiteral("Obligatoire");
    else if (AValeur == TypeNatureApport::NA_AuChoix)
        ATexte = QStringLiteral("AuChoix");
}

namespace cursus {

TCardinalDynArray Tous(TIndexComparaison_* AIndex, const void* ACle, int32_t ANiveau) {
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(ACle, ANiveau, numeros);
    return numeros;
}

// The field AChamp of each record of ANumeros, in that order.
template <class T>
TCardinalDynArray Champs(const TXiClientServeur<T>& AXi, const TCardinalDynArray& ANumeros, uint32_t T::*AChamp) {
    TCardinalDynArray valeurs;
    valeurs.reserve(ANumeros.size());
    for (uint32_t numero : ANumeros)
        valeurs.append(AXi.Donnees(numero)->*AChamp);
    return valeurs;
}

} // namespace cursus

// ---- Curricula and modules

template <class T>
void TXiElementCursus<T>::DeclarerReferences() {
    TXiClientServeur<T>::DeclarerReferences();
    this->DeclarerReference(QStringLiteral("Proprietaire"), FCopies, true);
}

template <class T>
void TXiElementCursus<T>::InitialiserArticle(T& AArticle) {
    TXiClientServeur<T>::InitialiserArticle(AArticle);
    AArticle.Proprietaire = FCopies ? FCopies->NumeroCopieUtilisateurCourant() : 0;
}

template <class T>
TCardinalDynArray TXiElementCursus<T>::ElementsDeCopieGroupe(uint32_t ACopieGroupe) const {
    return FCopies ? NumerosDeCopieGroupe(*this, &T::Proprietaire, *FCopies, ACopieGroupe) : TCardinalDynArray();
}

template class TXiElementCursus<TypeCursus>;
template class TXiElementCursus<TypeModule>;

// ---- Modules of a curriculum

TXiRelationCursusModule::TXiRelationCursusModule(TXiCursus* AXiCursus, TXiModule* AXiModule)
    : FXiCursus(AXiCursus), FXiModule(AXiModule),
      FIndexCursusModule(CreerIndex(true, {QStringLiteral("NumeroCursus"), QStringLiteral("NumeroModule")})),
      FIndexModuleCursus(CreerIndex(false, {QStringLiteral("NumeroModule"), QStringLiteral("NumeroCursus")})) {}

void TXiRelationCursusModule::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCursus"), FXiCursus, false);
    DeclarerReference(QStringLiteral("NumeroModule"), FXiModule, false);
}

TCardinalDynArray TXiRelationCursusModule::ModulesDeCursus(uint32_t ACursus) const {
    return cursus::Champs(*this, NumerosDeCle(FIndexCursusModule, &TypeRelationCursusModule::NumeroCursus, ACursus),
                          &TypeRelationCursusModule::NumeroModule);
}

TCardinalDynArray TXiRelationCursusModule::CursusDeModule(uint32_t AModule) const {
    return cursus::Champs(*this, RelationsDeModule(AModule), &TypeRelationCursusModule::NumeroCursus);
}

uint32_t TXiRelationCursusModule::RelationDe(uint32_t ACursus, uint32_t AModule) const {
    const TypeRelationCursusModule cle{0, ACursus, AModule};
    return FIndexCursusModule->ChercherNumero(&cle, 2);
}

// ---- Subject entries

TXiMatiereCursus::TXiMatiereCursus(TXiLibelleMatiereCursus* AXiLibelle, TXiMatiere* AXiMatiere)
    : FXiLibelle(AXiLibelle), FXiMatiere(AXiMatiere),
      FIndexGenreElementMatiere(CreerIndex(
          true, {QStringLiteral("GenreApport"), QStringLiteral("NumeroElement"), QStringLiteral("NumeroMatiere")})),
      FIndexMatiere(CreerIndex(false, {QStringLiteral("NumeroMatiere")})),
      FIndexLibelle(CreerIndex(false, {QStringLiteral("NumeroLibelle")})) {}

void TXiMatiereCursus::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroLibelle"), FXiLibelle, true);
    DeclarerReference(QStringLiteral("NumeroMatiere"), FXiMatiere, false);
    DeclarerReferenceParGenre(TypeInfo<TypeGenreApport>(), false, false, QStringLiteral("GenreApport"),
                              QStringLiteral("NumeroElement"));
}

TXiClientServeur_* TXiMatiereCursus::TableDeGenre(TypeGenreApport AGenre) const {
    TTablesParGenre tables;
    if (!AssocGenres() || !AssocGenres()->Tables(TypeInfo<TypeGenreApport>(), tables))
        return nullptr;
    return int(AGenre) < tables.size() ? tables[int(AGenre)] : nullptr;
}

uint32_t TXiMatiereCursus::MatiereCursusDeElement(TypeGenreApport AGenre, uint32_t AElement,
                                                  uint32_t AMatiere) const {
    TypeMatiereCursus cle;
    cle.GenreApport = AGenre;
    cle.NumeroElement = AElement;
    cle.NumeroMatiere = AMatiere;
    return FIndexGenreElementMatiere->ChercherNumero(&cle, 3);
}

TCardinalDynArray TXiMatiereCursus::MatieresDeElementCursus(uint32_t AElement, TypeGenreApport AGenre) const {
    TypeMatiereCursus cle;
    cle.GenreApport = AGenre;
    cle.NumeroElement = AElement;
    return cursus::Tous(FIndexGenreElementMatiere, &cle, 2);
}

// ---- Teaching volumes

TXiApportCursus::TXiApportCursus(TXiMatiereCursus* AXiMatiereCursus, TXiTypologieCours* AXiTypologie)
    : FXiMatiereCursus(AXiMatiereCursus), FXiTypologie(AXiTypologie),
      FIndexMatiereCursusType(CreerIndex(true, {QStringLiteral("NumeroMatiereCursus"), QStringLiteral("NumeroType")})),
      FIndexMatiereCursus(CreerIndex(false, {QStringLiteral("NumeroMatiereCursus")})) {
    CreerIndex(false, {QStringLiteral("NumeroType")});
}

void TXiApportCursus::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroMatiereCursus"), FXiMatiereCursus, false);
    DeclarerReference(QStringLiteral("NumeroType"), FXiTypologie, false);
}

uint32_t TXiApportCursus::ApportDeMatiereCursusEtType(uint32_t AMatiereCursus, uint32_t AType) const {
    const TypeApportCursus cle{0, AMatiereCursus, AType, 0};
    return FIndexMatiereCursusType->ChercherNumero(&cle, 2);
}

// ---- Curricula of resources

TXiRessourceCursus::TXiRessourceCursus(TXiCursus* AXiCursus, TXiPeriode* AXiPeriode, TXiRessource* AXiRessource)
    : FXiCursus(AXiCursus), FXiPeriode(AXiPeriode), FXiRessource(AXiRessource),
      FIndexRessourceCursusPeriode(CreerIndex(true, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroCursus"),
                                                     QStringLiteral("NumeroPeriode")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})),
      FIndexRessourcePeriode(CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroPeriode")})),
      FIndexCursus(CreerIndex(false, {QStringLiteral("NumeroCursus")})),
      FIndexPeriode(CreerIndex(false, {QStringLiteral("NumeroPeriode")})) {}

void TXiRessourceCursus::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCursus"), FXiCursus, false);
    DeclarerReference(QStringLiteral("NumeroPeriode"), FXiPeriode, true);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

uint32_t TXiRessourceCursus::RessourceCursusDe(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) const {
    const TypeRessourceCursus cle{0, ARessource, ACursus, APeriode};
    return FIndexRessourceCursusPeriode->ChercherNumero(&cle, 3);
}

TCardinalDynArray TXiRessourceCursus::RessourcesCursusDeRessourceEtCursus(uint32_t ARessource,
                                                                          uint32_t ACursus) const {
    const TypeRessourceCursus cle{0, ARessource, ACursus, 0};
    return cursus::Tous(FIndexRessourceCursusPeriode, &cle, 2);
}

TCardinalDynArray TXiRessourceCursus::RessourcesCursusDeRessourceEtPeriode(uint32_t ARessource,
                                                                           uint32_t APeriode) const {
    const TypeRessourceCursus cle{0, ARessource, 0, APeriode};
    return cursus::Tous(FIndexRessourcePeriode, &cle, 2);
}

uint32_t TXiRessourceCursus::CursusDeRessourceEtPeriode(uint32_t ARessource, uint32_t APeriode) const {
    for (uint32_t numero : NumerosDeCle(FIndexRessource, &TypeRessourceCursus::NumeroRessource, ARessource)) {
        const TypeRessourceCursus* liaison = Donnees(numero);
        if (liaison->NumeroPeriode == APeriode)
            return liaison->NumeroCursus;
    }
    return 0;
}

TCardinalDynArray TXiRessourceCursus::CursusDeRessource(uint32_t ARessource) const {
    const TypeRessourceCursus cle{0, ARessource, 0, 0};
    return cursus::Champs(*this, cursus::Tous(FIndexRessourceCursusPeriode, &cle, 1),
                          &TypeRessourceCursus::NumeroCursus);
}

TypeEnsembleCardinal TXiRessourceCursus::RessourcesDeCursus(uint32_t ACursus) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero : RessourcesCursusDeCursus(ACursus))
        ressources.Add(Donnees(numero)->NumeroRessource);
    return ressources;
}

// ---- Personalisations

TXiPersonnalisationCursus::TXiPersonnalisationCursus(TXiApportCursus* AXiApport,
                                                     TXiRessourceCursus* AXiRessourceCursus)
    : FXiApport(AXiApport), FXiRessourceCursus(AXiRessourceCursus),
      FIndexRessourceApport(CreerIndex(true, {QStringLiteral("NoRessourceCursus"), QStringLiteral("NoApportCursus")})),
      FIndexApport(CreerIndex(false, {QStringLiteral("NoApportCursus")})) {}

void TXiPersonnalisationCursus::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NoApportCursus"), FXiApport, false);
    DeclarerReference(QStringLiteral("NoRessourceCursus"), FXiRessourceCursus, false);
}

uint32_t TXiPersonnalisationCursus::PersonnalisationDe(uint32_t ARessourceCursus, uint32_t AApport) const {
    const TypePersonnalisationCursus cle{0, ARessourceCursus, AApport};
    return FIndexRessourceApport->ChercherNumero(&cle, 2);
}

// ---- Courses of a curriculum

TXiRelationCoursCursus::TXiRelationCoursCursus(TXiCours* AXiCours, TXiCursus* AXiCursus, TXiModule* AXiModule)
    : FXiCours(AXiCours), FXiCursus(AXiCursus), FXiModule(AXiModule),
      FIndexCle(CreerIndex(true, {QStringLiteral("NumeroCours"), QStringLiteral("NumeroCursus"),
                                  QStringLiteral("NumeroModule")})),
      FIndexCours(CreerIndex(false, {QStringLiteral("NumeroCours")})),
      FIndexCursus(CreerIndex(false, {QStringLiteral("NumeroCursus")})) {
    CreerIndex(false, {QStringLiteral("NumeroModule")});
}

void TXiRelationCoursCursus::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCours"), FXiCours, false);
    DeclarerReference(QStringLiteral("NumeroCursus"), FXiCursus, false);
    DeclarerReference(QStringLiteral("NumeroModule"), FXiModule, true);
}

uint32_t TXiRelationCoursCursus::RelationCoursCursusDe(uint32_t ACours, uint32_t ACursus, uint32_t AModule) const {
    const TypeRelationCoursCursus cle{0, ACours, ACursus, AModule};
    return FIndexCle->ChercherNumero(&cle, 3);
}

TCardinalDynArray TXiRelationCoursCursus::RelationsCoursCursusDeCoursEtCursus(uint32_t ACours,
                                                                              uint32_t ACursus) const {
    const TypeRelationCoursCursus cle{0, ACours, ACursus, 0};
    return cursus::Tous(FIndexCle, &cle, 2);
}

void TXiRelationCoursCursus::CursusEtModulesDeCours(uint32_t ACours, TCardinalDynArray& ACursus,
                                                    TCardinalDynArray& AModules) const {
    ACursus.clear();
    AModules.clear();
    for (uint32_t numero : RelationsCoursCursusDeCours(ACours)) {
        const TypeRelationCoursCursus* relation = ArticleDeNumero(numero, cAbsentNil);
        if (!relation)
            continue;
        ACursus.append(relation->NumeroCursus);
        AModules.append(relation->NumeroModule);
    }
}

} // namespace zv
