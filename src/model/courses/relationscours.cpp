#include "model/courses/relationscours.h"

#include "model/people/eleves.h"

namespace zv {

void IdentifiantDeGenreDisponibilite(TypeGenreDisponibilite AGenre, QString& ATexte) {
    const QString nom = NomValeurEnumeration(*TypeInfo<TypeGenreDisponibilite>(), int64_t(AGenre));
    if (!nom.isEmpty())
        ATexte = nom;
}

// ---- Resources of a course

TXiRelationCours::TXiRelationCours(TXiCours* AXiCours, TXiRessource* AXiRessource)
    : FXiCours(AXiCours), FXiRessource(AXiRessource),
      FIndexRessourceCours(CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroCours")})),
      FIndexCoursRessourceOrdre(CreerIndex(
          true, {QStringLiteral("NumeroCours"), QStringLiteral("NumeroRessource"), QStringLiteral("NumeroOrdre")})) {}

void TXiRelationCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCours"), FXiCours, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

void TXiRelationCours::InitialiserArticle(TypeRelationCours& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.NumeroOrdre = 1;
    AArticle.Persistance = TypePersistance::epBase;
}

uint32_t TXiRelationCours::RelationDeCoursRessourceOrdre(uint32_t ACours, uint32_t ARessource, int32_t AOrdre) const {
    TypeRelationCours cle;
    cle.NumeroCours = ACours;
    cle.NumeroRessource = ARessource;
    cle.NumeroOrdre = AOrdre;
    return FIndexCoursRessourceOrdre->ChercherNumero(&cle, 3);
}

TCardinalDynArray TXiRelationCours::RelationsDeCoursEtRessource(uint32_t ACours, uint32_t ARessource) const {
    TypeRelationCours cle;
    cle.NumeroCours = ACours;
    cle.NumeroRessource = ARessource;
    TCardinalDynArray numeros;
    FIndexRessourceCours->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

int32_t TXiRelationCours::NombreRelationsDeCours(uint32_t ACours) const {
    TypeRelationCours cle;
    cle.NumeroCours = ACours;
    return FIndexCoursRessourceOrdre->NombreEgaux(&cle, 1);
}

int32_t TXiRelationCours::NombreRelationsDeCoursEtRessource(uint32_t ACours, uint32_t ARessource) const {
    TypeRelationCours cle;
    cle.NumeroCours = ACours;
    cle.NumeroRessource = ARessource;
    return FIndexRessourceCours->NombreEgaux(&cle, 2);
}

uint32_t TXiRelationCours::RelationUniqueDeCoursEtRessource(uint32_t ACours, uint32_t ARessource) const {
    const TCardinalDynArray relations = RelationsDeCoursEtRessource(ACours, ARessource);
    return relations.size() == 1 ? relations.first() : 0;
}

TypeEnsembleCardinal TXiRelationCours::RelationsDeCoursParGenre(uint32_t ACours, TypeGenreRessource AGenre) const {
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : RelationsDeCours(ACours)) {
        const uint32_t ressource = Donnees(numero)->NumeroRessource;
        if (FXiRessource->Existe(ressource) && FXiRessource->GenreDeRessource(ressource) == AGenre)
            resultat.Add(numero);
    }
    return resultat;
}

TypeEnsembleCardinal TXiRelationCours::RelationsDeCoursEtRessourceSurDomaine(uint32_t ACours, uint32_t ARessource,
                                                                             const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : RelationsDeCoursEtRessource(ACours, ARessource))
        if (!Donnees(numero)->DomaineRelation.EstDisjoint(ADomaine))
            resultat.Add(numero);
    return resultat;
}

TypeListeCardinal TXiRelationCours::RelationsDeCoursParGenresSurDomaine(uint32_t ACours,
                                                                        const TypeGenresRessource& AGenres,
                                                                        const TypeDomaine& ADomaine) const {
    TypeListeCardinal resultat;
    for (uint32_t numero : RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = Donnees(numero);
        if (relation->DomaineRelation.EstDisjoint(ADomaine))
            continue;
        const TypeRessource* ressource = FXiRessource->Donnees(relation->NumeroRessource);
        if (ressource && AGenres.Contient(ressource->Genre))
            resultat.Append(numero);
    }
    return resultat;
}

TCardinalDynArray TXiRelationCours::RelationsDeRessourceSurDomaine(uint32_t ARessource,
                                                                   const TypeDomaine& ADomaine) const {
    TCardinalDynArray resultat;
    for (uint32_t numero : RelationsDeRessource(ARessource))
        if (!Donnees(numero)->DomaineRelation.EstDisjoint(ADomaine))
            resultat.append(numero);
    return resultat;
}

TypeListeCardinal TXiRelationCours::CoursNonPeresDeRessource(uint32_t ARessource) const {
    TypeListeCardinal resultat;
    for (uint32_t numero : RelationsDeRessource(ARessource)) {
        const uint32_t cours = Donnees(numero)->NumeroCours;
        if (!FXiCours->EstCoursPere(cours))
            resultat.Append(cours);
    }
    return resultat;
}

TypeDomaine TXiRelationCours::DomaineDeRessourceDansCours(uint32_t ACours, uint32_t ARessource) const {
    TypeDomaine resultat;
    for (uint32_t numero : RelationsDeCoursEtRessource(ACours, ARessource))
        resultat.AjouterDomaine(Donnees(numero)->DomaineRelation);
    return resultat;
}

TypeEnsembleCardinalDomaine TXiRelationCours::DomainesDesRelationsDeCoursEtRessource(uint32_t ACours,
                                                                                     uint32_t ARessource) const {
    TypeEnsembleCardinalDomaine resultat;
    for (uint32_t numero : RelationsDeCoursEtRessource(ACours, ARessource))
        resultat.Add(TypeCardinalDomaine::Create(numero, Donnees(numero)->DomaineRelation));
    return resultat;
}

// ---- Children of a parent course

TXiRelationParenteCours::TXiRelationParenteCours(TXiCours* AXiCours)
    : FXiCours(AXiCours),
      FIndexPereFils(CreerIndex(false, {QStringLiteral("NumeroCoursPere"), QStringLiteral("NumeroCoursFils")})),
      FIndexFils(CreerIndex(true, {QStringLiteral("NumeroCoursFils")})) {}

void TXiRelationParenteCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCoursFils"), FXiCours, false);
    DeclarerReference(QStringLiteral("NumeroCoursPere"), FXiCours, false);
}

TCardinalDynArray TXiRelationParenteCours::CoursFils(uint32_t APere) const {
    TCardinalDynArray fils;
    for (uint32_t numero : NumerosDeCle(FIndexPereFils, &TypeRelationParenteCours::NumeroCoursPere, APere))
        fils.append(Donnees(numero)->NumeroCoursFils);
    return fils;
}

uint32_t TXiRelationParenteCours::CoursPere(uint32_t AFils) const {
    const uint32_t relation = NumeroDeCle(FIndexFils, &TypeRelationParenteCours::NumeroCoursFils, AFils);
    return relation ? Donnees(relation)->NumeroCoursPere : 0;
}

TypeDomaine TXiRelationParenteCours::DomaineDesCoursFreres(uint32_t ACours) const {
    TypeDomaine resultat;
    const TypeCours* cours = &FXiCours->ArticleExistant(ACours);
    if (cours->ParenteCours == TypeParenteCours::CoursPere || cours->Fractionnement == TypeGenreFractionnement::Superposable)
        return resultat;
    uint32_t numero = ACours;
    if (cours->Persistance == TypePersistance::epLocale)
        numero = cours->NumeroCoursCopie;
    for (uint32_t frere : CoursFils(CoursPere(numero))) {
        if (frere == numero)
            continue;
        const TypeCours& autre = FXiCours->ArticleExistant(frere);
        if (EstEtatPlace(autre.Etat) || !autre.CoursMobile)
            resultat.AjouterDomaine(autre.DomaineCours);
    }
    return resultat;
}

// ---- Students of a resource

bool AppartenanceContientDate(const TypeRelationRessourceEleve& ARelation, TDateTime ADate) {
    return (ARelation.DateEntree.Valeur == 0 || ARelation.DateEntree <= ADate) &&
           (ARelation.DateSortie.Valeur == 0 || ADate <= ARelation.DateSortie);
}

bool AppartenanceRencontrePeriode(const TypeRelationRessourceEleve& ARelation, TDateTime ADebut, TDateTime AFin) {
    if (ARelation.DateEntree.Valeur == 0 && ADebut.Valeur == 0)
        return true;
    if (AppartenanceContientDate(ARelation, ADebut))
        return true;
    return (ADebut.Valeur == 0 || ADebut <= ARelation.DateEntree) &&
           (AFin.Valeur == 0 || ARelation.DateEntree <= AFin);
}

TXiRelationRessourceEleve::TXiRelationRessourceEleve(TXiEleve* AXiEleve, TXiRessource* AXiRessource)
    : FXiEleve(AXiEleve), FXiRessource(AXiRessource),
      FIndexGenreRessourceEleve(CreerIndex(
          false, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroRessource"), QStringLiteral("NumeroEleve")})),
      FIndexEleveGenreRessource(CreerIndex(
          false, {QStringLiteral("NumeroEleve"), QStringLiteral("GenreRessource"), QStringLiteral("NumeroRessource")})),
      FIndexEleveRessource(CreerIndex(false, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroRessource")})),
      FIndexGenreEleve(CreerIndex(false, {QStringLiteral("GenreRessource"), QStringLiteral("NumeroEleve")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {}

void TXiRelationRessourceEleve::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroEleve"), FXiEleve, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

void TXiRelationRessourceEleve::InitialiserArticle(TypeRelationRessourceEleve& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.GenreRessource = TypeGenreRessource::Classe;
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeEleveDansRessource(uint32_t AEleve, uint32_t ARessource) const {
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroRessource = ARessource;
    TCardinalDynArray numeros;
    FIndexEleveRessource->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::ElevesDeRessource(uint32_t ARessource) const {
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = FXiRessource->GenreDeRessource(ARessource);
    cle.NumeroRessource = ARessource;
    TCardinalDynArray numeros;
    FIndexGenreRessourceEleve->ChercherTousNumeros(&cle, 2, numeros);
    TypeEnsembleCardinal eleves;
    for (uint32_t numero : std::as_const(numeros))
        eleves.Add(Donnees(numero)->NumeroEleve);
    return eleves;
}

TypeListeCardinal TXiRelationRessourceEleve::RessourcesDeEleve(uint32_t AEleve) const {
    TypeGenresRessource tous;
    for (uint8_t genre = 0; genre < 8; ++genre)
        tous.Inclure(TypeGenreRessource(genre));
    return RessourcesDeEleveParGenres(AEleve, tous);
}

TypeListeCardinal TXiRelationRessourceEleve::RessourcesDeEleveParGenres(uint32_t AEleve,
                                                                        const TypeGenresRessource& AGenres) const {
    TypeListeCardinal resultat;
    TypeEnsembleCardinal vues;
    for (uint32_t numero : RelationsDeEleve(AEleve)) {
        const TypeRelationRessourceEleve* relation = Donnees(numero);
        if (AGenres.Contient(relation->GenreRessource) && vues.Add(relation->NumeroRessource))
            resultat.Append(relation->NumeroRessource);
    }
    return resultat;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::RessourcesDeGenre(uint32_t AEleve, TypeGenreRessource AGenre) const {
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = AEleve;
    cle.GenreRessource = AGenre;
    TCardinalDynArray numeros;
    FIndexEleveGenreRessource->ChercherTousNumeros(&cle, 2, numeros);
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : std::as_const(numeros))
        resultat.Add(Donnees(numero)->NumeroRessource);
    return resultat;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::RessourcesDeEleveNonSortiesA(uint32_t AEleve, TDateTime ADate) const {
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : RelationsDeEleve(AEleve)) {
        const TypeRelationRessourceEleve* relation = Donnees(numero);
        if (relation->DateSortie.Valeur == 0 || relation->DateSortie > ADate)
            resultat.Add(relation->NumeroRessource);
    }
    return resultat;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::RessourcesDeEleveSurPeriode(uint32_t AEleve, TDateTime ADebut,
                                                                            TDateTime AFin) const {
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : RelationsDeEleve(AEleve)) {
        const TypeRelationRessourceEleve* relation = Donnees(numero);
        if (AppartenanceRencontrePeriode(*relation, ADebut, AFin))
            resultat.Add(relation->NumeroRessource);
    }
    return resultat;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::RelationsDeEleveDansRessourceSurPeriode(uint32_t AEleve,
                                                                                        uint32_t ARessource,
                                                                                        TDateTime ADebut,
                                                                                        TDateTime AFin) const {
    TypeEnsembleCardinal resultat;
    for (uint32_t numero : RelationsDeEleveDansRessource(AEleve, ARessource))
        if (AppartenanceRencontrePeriode(*Donnees(numero), ADebut, AFin))
            resultat.Add(numero);
    return resultat;
}

uint32_t TXiRelationRessourceEleve::RelationALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    for (uint32_t numero : RelationsDeEleveDansRessource(AEleve, ARessource))
        if (AppartenanceContientDate(*Donnees(numero), ADate))
            return numero;
    return 0;
}

uint32_t TXiRelationRessourceEleve::RelationSuivante(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    uint32_t resultat = 0;
    TDateTime plusProche;
    for (uint32_t numero : RelationsDeEleveDansRessource(AEleve, ARessource)) {
        const TDateTime entree = Donnees(numero)->DateEntree;
        if (entree > ADate && (resultat == 0 || entree < plusProche)) {
            resultat = numero;
            plusProche = entree;
        }
    }
    return resultat;
}

bool TXiRelationRessourceEleve::DateEntreeALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate,
                                                  TDateTime& ADateEntree) const {
    bool trouve = false;
    ADateEntree = TDateTime();
    for (uint32_t numero : RelationsDeEleveDansRessource(AEleve, ARessource)) {
        const TypeRelationRessourceEleve* relation = Donnees(numero);
        if (AppartenanceContientDate(*relation, ADate)) {
            ADateEntree = relation->DateEntree;
            trouve = true;
        }
    }
    return trouve;
}

TDateTime TXiRelationRessourceEleve::DateSortieALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    TDateTime resultat;
    for (uint32_t numero : RelationsDeEleveDansRessource(AEleve, ARessource)) {
        const TypeRelationRessourceEleve* relation = Donnees(numero);
        if (AppartenanceContientDate(*relation, ADate))
            resultat = relation->DateSortie;
    }
    return resultat;
}

bool TXiRelationRessourceEleve::DateEntreeMaximale(uint32_t AEleve, uint32_t ARessource, TDateTime& ADateEntree) const {
    const TCardinalDynArray relations = RelationsDeEleveDansRessource(AEleve, ARessource);
    ADateEntree = TDateTime();
    for (uint32_t numero : relations)
        if (Donnees(numero)->DateEntree > ADateEntree)
            ADateEntree = Donnees(numero)->DateEntree;
    return !relations.isEmpty();
}

TDateTime TXiRelationRessourceEleve::DateSortieMaximale(uint32_t AEleve, uint32_t ARessource) const {
    TDateTime resultat;
    for (uint32_t numero : RelationsDeEleveDansRessource(AEleve, ARessource))
        if (Donnees(numero)->DateSortie > resultat)
            resultat = Donnees(numero)->DateSortie;
    return resultat;
}

// ---- Wishes and availabilities of a course

TXiDisponibiliteCours::TXiDisponibiliteCours(TXiCours* AXiCours)
    : FXiCours(AXiCours), FIndexCours(CreerIndex(false, {QStringLiteral("NumeroCours")})),
      FIndexCoursGenre(CreerIndex(false, {QStringLiteral("NumeroCours"), QStringLiteral("Genre")})) {}

void TXiDisponibiliteCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCours"), FXiCours, false);
}

void TXiDisponibiliteCours::InitialiserArticle(TypeDisponibiliteCours& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Persistance = TypePersistance::epBase;
}

TCardinalDynArray TXiDisponibiliteCours::DisponibilitesDeCoursParGenre(uint32_t ACours,
                                                                       TypeGenreDisponibilite AGenre) const {
    TypeDisponibiliteCours cle;
    cle.NumeroCours = ACours;
    cle.Genre = AGenre;
    TCardinalDynArray numeros;
    FIndexCoursGenre->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

} // namespace zv
