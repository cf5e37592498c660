#include "model/courses/cours.h"

#include "model/families/genrefamilles.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"

#include <QtCore/QRegularExpression>

namespace zv {

TXiCours::TXiCours(const TTablesCours& ATables)
    : FTables(ATables),
      FIndexEtatParente(CreerIndex(false, {QStringLiteral("Etat"), QStringLiteral("ParenteCours")})),
      FIndexMatiere(CreerIndex(false, {QStringLiteral("NumeroMatiere")})),
      FIndexPlace(CreerIndex(false, {QStringLiteral("Place")})),
      FIndexNumeroDernierModifiant(CreerIndex(false, {QStringLiteral("DernierModifiant.Numero")})),
      FIndexParente(CreerIndex(false, {QStringLiteral("ParenteCours")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("Proprietaire"), QStringLiteral("Protection")})),
      FIndexCreateur(CreerIndex(false, {QStringLiteral("Createur.Genre"), QStringLiteral("Createur.Numero")})),
      FIndexDernierModifiant(
          CreerIndex(false, {QStringLiteral("DernierModifiant.Genre"), QStringLiteral("DernierModifiant.Numero")})),
      FIndexCoursCopie(CreerIndex(false, {QStringLiteral("NumeroCoursCopie")})),
      FIndexPonderationApres(CreerIndex(false, {QStringLiteral("NumeroPonderationApresApport")})),
      FIndexPonderationAvant(CreerIndex(false, {QStringLiteral("NumeroPonderationAvantApport")})),
      FIndexPonderationT2(CreerIndex(false, {QStringLiteral("NumeroPonderationT2")})),
      FIndexRegroupement(CreerIndex(false, {QStringLiteral("NumeroRegroupement")})),
      FIndexRessourceEchec(CreerIndex(false, {QStringLiteral("NumeroRessourceEchec")})),
      FIndexSite(CreerIndex(false, {QStringLiteral("NumeroSite")})),
      FIndexTypologie(CreerIndex(false, {QStringLiteral("NumeroTypologie")})) {}

void TXiCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FTables.XiCopieUtilisateur)
        DeclarerReference(QStringLiteral("Proprietaire"), FTables.XiCopieUtilisateur, true);
    DeclarerReference(QStringLiteral("NumeroCoursCopie"), this, true);
    if (FTables.XiMatiere)
        DeclarerReference(QStringLiteral("NumeroMatiere"), FTables.XiMatiere, false);
    if (FTables.XiPonderation) {
        DeclarerReference(QStringLiteral("NumeroPonderationApresApport"), FTables.XiPonderation, false);
        DeclarerReference(QStringLiteral("NumeroPonderationAvantApport"), FTables.XiPonderation, false);
        DeclarerReference(QStringLiteral("NumeroPonderationT2"), FTables.XiPonderation, false);
    }
    if (FTables.XiRegroupementCours)
        DeclarerReference(QStringLiteral("NumeroRegroupement"), FTables.XiRegroupementCours, true);
    if (FTables.XiRessource)
        DeclarerReference(QStringLiteral("NumeroRessourceEchec"), FTables.XiRessource, true);
    if (FTables.XiSite)
        DeclarerReference(QStringLiteral("NumeroSite"), FTables.XiSite, true);
    if (FTables.XiTypologieCours)
        DeclarerReference(QStringLiteral("NumeroTypologie"), FTables.XiTypologieCours, false);
    DeclarerReferenceParGenre(TypeInfo<TypeGenreModifiant>(), false, true, QStringLiteral("Createur.Genre"),
                              QStringLiteral("Createur.Numero"));
    DeclarerReferenceParGenre(TypeInfo<TypeGenreModifiant>(), false, true, QStringLiteral("DernierModifiant.Genre"),
                              QStringLiteral("DernierModifiant.Numero"));
}

void TXiCours::InitialiserArticle(TypeCours& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.ParenteCours = TypeParenteCours::CoursSimple;
    AArticle.Etat = TypeEtatCours::APoser;
    AArticle.Place = FTables.Temps ? FTables.Temps->NombrePlacesParSemaine() : 0;
    AArticle.Fractionnement = TypeGenreFractionnement::NonFractionnable;
    AArticle.NumeroMatiere = 1;
    const uint32_t ponderation = FTables.XiPonderation ? FTables.XiPonderation->PonderationParDefaut() : 0;
    AArticle.NumeroPonderationAvantApport = ponderation;
    AArticle.NumeroPonderationApresApport = ponderation;
    AArticle.NumeroPonderationT2 = ponderation;
    AArticle.NumeroTypologie = FTables.XiTypologieCours ? FTables.XiTypologieCours->TypologieParDefaut() : 0;
    AArticle.Protection = TypeProtectionAcces::AccesLibre;
    AArticle.NumeroSite = FTables.XiSite ? FTables.XiSite->SiteParDefaut(usCours) : 0;
    AArticle.Persistance = TypePersistance::epBase;
    AArticle.NumeroCoursCopie = 0;
    AArticle.Memo.clear();
}

TypeDomaine TXiCours::DomaineDuCours(uint32_t ANumero) const noexcept {
    const TypeCours* cours = Donnees(ANumero);
    if (!cours)
        return {};
    return EstEtatPlace(cours->Etat) ? cours->DomaineCours : cours->DomainePotentiel;
}

bool TXiCours::DomaineActifIntersecte(uint32_t ANumero, const TypeDomaine& ADomaine) const noexcept {
    const TypeCours* cours = Donnees(ANumero);
    if (!cours)
        return false;
    const TypeDomaine& actif = cours->ParenteCours == TypeParenteCours::CoursPere || !EstEtatPlace(cours->Etat)
                                   ? cours->DomainePotentiel
                                   : cours->DomaineCours;
    return !actif.EstDisjoint(ADomaine);
}

TypeDomaine TXiCours::DomaineSelonMode(uint32_t ANumero, int32_t AMode) const noexcept {
    const TypeCours* cours = Donnees(ANumero);
    if (!cours)
        return {};
    switch (AMode) {
    case 0: return TypeDomaine::Complet();
    case 1: return TypeDomaine::Complet() - cours->DomaineCours;
    case 2: return cours->DomaineCours;
    case 3: return cours->DomainePotentiel;
    default: return {};
    }
}

TypeDomaine TXiCours::DomainePotentielDeCours(const TCardinalDynArray& ANumeros) const {
    TypeDomaine resultat;
    for (uint32_t numero : ANumeros)
        resultat.AjouterDomaine(ArticleExistant(numero).DomainePotentiel);
    return resultat;
}

int32_t TXiCours::NombreLignesMemo(uint32_t ANumero) const {
    const TypeCours* cours = Donnees(ANumero);
    if (!cours || cours->Memo.isEmpty())
        return 0;
    static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\n|\r"));
    QStringList lignes = cours->Memo.split(finDeLigne);
    // A line break at the end opens no line.
    if (lignes.size() > 1 && lignes.last().isEmpty())
        lignes.removeLast();
    return int32_t(lignes.size());
}

QString TXiCours::ExtraitMemo(uint32_t ANumero, int32_t AMode, int32_t ANumeroLigne, const QString& ARemplacement) const {
    const TypeCours* cours = Donnees(ANumero);
    if (!cours)
        return {};
    bool tronque = false;
    QString resultat;
    ExtraireTexteMemo(cours->Memo, AMode, tronque, ANumeroLigne, ARemplacement, resultat);
    return resultat;
}

TCardinalDynArray TXiCours::CoursDeCreateur(TypeGenreModifiant AGenre, uint32_t ANumero) const {
    TypeCours cle;
    cle.Createur = {AGenre, ANumero};
    TCardinalDynArray numeros;
    FIndexCreateur->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

TCardinalDynArray TXiCours::CoursDeDernierModifiant(TypeGenreModifiant AGenre, uint32_t ANumero) const {
    TypeCours cle;
    cle.DernierModifiant = {AGenre, ANumero};
    TCardinalDynArray numeros;
    FIndexDernierModifiant->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

int32_t TXiCours::NombreCoursDeParente(TypeParenteCours AParente) const {
    TypeCours cle;
    cle.ParenteCours = AParente;
    return FIndexParente->NombreEgaux(&cle, 1);
}

} // namespace zv
