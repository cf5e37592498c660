#include "model/bookings/demandesreservation.h"

#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/families/familles.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "records/indexes/indexcomparaison.h"

#include <utility>

namespace zv {

namespace demandesreservation {

template <class E>
bool TexteEnumeration(E AValeur, QString& ATexte) {
    const TTypeInfo& info = *TypeInfo<E>();
    if (int64_t(AValeur) < info.FMin || int64_t(AValeur) > info.FMax)
        return false;
    ATexte = NomValeurEnumeration(info, int64_t(AValeur));
    return true;
}

QStringList ChampsIndex(std::initializer_list<const char*> ANoms) {
    QStringList champs;
    for (const char* nom : ANoms)
        champs.append(QString::fromLatin1(nom));
    return champs;
}

// The numbers of the first ANiveau key fields of ACle, in index order.
template <class T>
TCardinalDynArray NumerosDeCleComposee(TIndexComparaison_* AIndex, const T& ACle, int32_t ANiveau) {
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(&ACle, ANiveau, numeros);
    return numeros;
}

} // namespace demandesreservation

bool TexteDemandeurDemandeReservation(TypeDemandeurDemandeReservation AValeur, QString& ATexte) {
    return demandesreservation::TexteEnumeration(AValeur, ATexte);
}
bool TexteEtatDemandeReservation(TypeEtatDemandeReservation AValeur, QString& ATexte) {
    return demandesreservation::TexteEnumeration(AValeur, ATexte);
}
bool TexteEtatLorsDemande(TypeEtatLorsDemande AValeur, QString& ATexte) {
    return demandesreservation::TexteEnumeration(AValeur, ATexte);
}
bool TexteEtatRessourceDemande(TypeEtatRessourceDemande AValeur, QString& ATexte) {
    return demandesreservation::TexteEnumeration(AValeur, ATexte);
}

void DeclarerReferenceAdministre(TXiClientServeur_& ATable, const QString& ANomChampNumero,
                                 const QString& ANomChampGenre, bool ANullAutorise) {
    ATable.DeclarerReferenceParGenre(TypeInfo<TypeGenreAdministre>(), false, ANullAutorise, ANomChampGenre,
                                     ANomChampNumero);
}

// ---- Requests

TXiDemandeReservation::TXiDemandeReservation(const TTablesDemandeReservation& ATables)
    : FTables(ATables),
      FIndexDemandeur(CreerIndex(false, demandesreservation::ChampsIndex({"GenreDemandeur", "NumeroDemandeur"}))),
      FIndexCours(CreerIndex(false, {QStringLiteral("NumeroCours")})),
      FIndexTraitePar(CreerIndex(false, demandesreservation::ChampsIndex({"GenreTraiterPar", "TraiteePar"}))),
      FIndexTransfererPar(CreerIndex(false, {QStringLiteral("TransfererPar")})),
      FIndexPeriode(CreerIndex(false, {QStringLiteral("NumeroPeriodeCalendrier")})),
      FIndexSite(CreerIndex(false, {QStringLiteral("NumeroSite")})) {}

void TXiDemandeReservation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FTables.XiCopieUtilisateur)
        DeclarerReference(QStringLiteral("TransfererPar"), FTables.XiCopieUtilisateur, true);
    if (FTables.XiCours)
        DeclarerReference(QStringLiteral("NumeroCours"), FTables.XiCours, true);
    if (FTables.XiPeriode)
        DeclarerReference(QStringLiteral("NumeroPeriodeCalendrier"), FTables.XiPeriode, true);
    if (FTables.XiSite)
        DeclarerReference(QStringLiteral("NumeroSite"), FTables.XiSite, true);
    DeclarerReferenceParGenre(TypeInfo<TypeDemandeurDemandeReservation>(), false, false,
                              QStringLiteral("GenreDemandeur"), QStringLiteral("NumeroDemandeur"));
    DeclarerReferenceParGenre(TypeInfo<TypeDemandeurDemandeReservation>(), false, true,
                              QStringLiteral("GenreTraiterPar"), QStringLiteral("TraiteePar"));
}

void TXiDemandeReservation::InitialiserArticle(TypeDemandeReservation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
    AArticle.DateDemande = Now();
}

TCardinalDynArray TXiDemandeReservation::DemandesDeDemandeur(uint32_t ANumero,
                                                             TypeDemandeurDemandeReservation AGenre) const {
    TypeDemandeReservation cle;
    cle.GenreDemandeur = AGenre;
    cle.NumeroDemandeur = ANumero;
    return demandesreservation::NumerosDeCleComposee(FIndexDemandeur, cle, 2);
}

TCardinalDynArray TXiDemandeReservation::DemandesTraiteesPar(uint32_t ANumero,
                                                             TypeDemandeurDemandeReservation AGenre) const {
    TypeDemandeReservation cle;
    cle.GenreTraiterPar = AGenre;
    cle.TraiteePar = ANumero;
    return demandesreservation::NumerosDeCleComposee(FIndexTraitePar, cle, 2);
}

TypeEnsembleCardinal TXiDemandeReservation::DemandesFiltrees(bool AInclure,
                                                             const TypeEnsembleEtatsDemandeReservation& AEtats,
                                                             const TypeDomaine& ADomaine,
                                                             const TypeEnsembleCardinal& ANumeros) const {
    TypeEnsembleCardinal resultat;
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    for (uint32_t numero : std::as_const(numeros)) {
        if (ANumeros.Contains(numero) != AInclure)
            continue;
        const TypeDemandeReservation* demande = Donnees(numero);
        if (!demande || (demande->DomaineDemande * ADomaine).EstVide())
            continue;
        if (AEtats.Contient(demande->EtatDemande))
            resultat.Add(numero);
    }
    return resultat;
}

TypeEnsembleCardinal TXiDemandeReservation::CoursDesDemandes(const TCardinalDynArray& ADemandes) const {
    TypeEnsembleCardinal cours;
    for (uint32_t numero : ADemandes) {
        const TypeDemandeReservation* demande = ArticleDeNumero(numero, cAbsentNil);
        if (demande && demande->NumeroCours != 0)
            cours.Add(demande->NumeroCours);
    }
    return cours;
}

// ---- The course as it was requested

TXiDemandeReservationHistoriqueCours::TXiDemandeReservationHistoriqueCours(TXiDemandeReservation* AXiDemande,
                                                                           TXiMatiere* AXiMatiere,
                                                                           TXiTypologieCours* AXiTypologie,
                                                                           const TParametresTemps* ATemps)
    : FXiDemande(AXiDemande), FXiMatiere(AXiMatiere), FXiTypologie(AXiTypologie), FTemps(ATemps),
      FIndexDemande(CreerIndex(false, {QStringLiteral("NumeroDemande")})),
      FIndexMatiere(CreerIndex(false, {QStringLiteral("NumeroMatiere")})),
      FIndexTypologie(CreerIndex(false, {QStringLiteral("NumeroTypologie")})) {}

void TXiDemandeReservationHistoriqueCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDemande"), FXiDemande, false);
    if (FXiMatiere)
        DeclarerReference(QStringLiteral("NumeroMatiere"), FXiMatiere, true);
    if (FXiTypologie)
        DeclarerReference(QStringLiteral("NumeroTypologie"), FXiTypologie, true);
}

TXiRelationDemandeReservationHistoriqueCoursRessource::TXiRelationDemandeReservationHistoriqueCoursRessource(
    TXiDemandeReservationHistoriqueCours* AXiHistorique, TXiRessource* AXiRessource)
    : FXiHistorique(AXiHistorique), FXiRessource(AXiRessource),
      FIndexHistorique(CreerIndex(false, {QStringLiteral("NumeroDemandeReservationHistoriqueCours")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {}

void TXiRelationDemandeReservationHistoriqueCoursRessource::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDemandeReservationHistoriqueCours"), FXiHistorique, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

// ---- Rooms and sub-families asked for

TXiRelationDemandeReservationSalleInitiale::TXiRelationDemandeReservationSalleInitiale(TXiDemandeReservation* AXiDemande,
                                                                                       TXiRessource* AXiRessource)
    : FXiDemande(AXiDemande), FXiRessource(AXiRessource),
      FIndexDemande(CreerIndex(false, {QStringLiteral("NumeroDemandeReservation")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {}

void TXiRelationDemandeReservationSalleInitiale::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FXiDemande, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

TCardinalDynArray TXiRelationDemandeReservationSalleInitiale::SallesInitialesDeSalleSurDomaine(
    uint32_t ASalle, const TypeDomaine& ADomaine, TypeEtatDemandeReservation AEtat) const {
    TCardinalDynArray resultat;
    for (uint32_t numero : SallesInitialesDeSalle(ASalle)) {
        const TypeDemandeReservation* demande = FXiDemande->ArticleDeNumero(Donnees(numero)->NumeroDemandeReservation,
                                                                            cAbsentNil);
        if (demande && demande->EtatDemande == AEtat && !(demande->DomaineDemande * ADomaine).EstVide())
            resultat.append(numero);
    }
    return resultat;
}

TXiRelationDemandeReservationSousFamille::TXiRelationDemandeReservationSousFamille(TXiDemandeReservation* AXiDemande,
                                                                                   TXiSousFamille* AXiSousFamille)
    : FXiDemande(AXiDemande), FXiSousFamille(AXiSousFamille),
      FIndexDemandeSousFamille(
          CreerIndex(true, demandesreservation::ChampsIndex({"NumeroDemandeReservation", "NumeroSousFamille"}))),
      FIndexSousFamille(CreerIndex(false, {QStringLiteral("NumeroSousFamille")})) {}

void TXiRelationDemandeReservationSousFamille::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FXiDemande, false);
    DeclarerReference(QStringLiteral("NumeroSousFamille"), FXiSousFamille, false);
}

TCardinalDynArray TXiRelationDemandeReservationSousFamille::SousFamillesDeDemande(uint32_t ADemande) const {
    TCardinalDynArray sousFamilles;
    for (uint32_t numero : RelationsSousFamilleDeDemande(ADemande))
        sousFamilles.append(Donnees(numero)->NumeroSousFamille);
    return sousFamilles;
}

// ---- Course relations made for a request

TXiRelationDemandeReservationRelationCours::TXiRelationDemandeReservationRelationCours(
    TXiDemandeReservation* AXiDemande, TXiRelationCours* AXiRelationCours)
    : FXiDemande(AXiDemande), FXiRelationCours(AXiRelationCours),
      FIndexDemandeRelation(
          CreerIndex(true, demandesreservation::ChampsIndex({"NumeroDemandeReservation", "NumeroRelationCours"}))),
      FIndexRelationCours(CreerIndex(false, {QStringLiteral("NumeroRelationCours")})) {}

void TXiRelationDemandeReservationRelationCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FXiDemande, false);
    DeclarerReference(QStringLiteral("NumeroRelationCours"), FXiRelationCours, false);
}

TypeEnsembleCardinal TXiRelationDemandeReservationRelationCours::RelationsCoursDeDemande(uint32_t ADemande) const {
    TypeEnsembleCardinal relations;
    for (uint32_t numero : RelationsDemandeRelationCoursDeDemande(ADemande))
        relations.Add(Donnees(numero)->NumeroRelationCours);
    return relations;
}

TypeEnsembleCardinal TXiRelationDemandeReservationRelationCours::DemandesDeRelationCours(uint32_t ARelationCours) const {
    TypeEnsembleCardinal demandes;
    for (uint32_t numero : RelationsDemandeRelationCoursDeRelationCours(ARelationCours))
        demandes.Add(Donnees(numero)->NumeroDemandeReservation);
    return demandes;
}

// ---- Recipients

TXiRelationDemandeReservationDestinataire::TXiRelationDemandeReservationDestinataire(TXiDemandeReservation* AXiDemande)
    : FXiDemande(AXiDemande), FIndexDemande(CreerIndex(false, {QStringLiteral("NumeroDemandeReservation")})),
      FIndexDestinataireDemande(
          CreerIndex(true, demandesreservation::ChampsIndex({"Destinataire", "NumeroDemandeReservation"}))),
      FIndexDestinataire(CreerIndex(false, {QStringLiteral("Destinataire")})),
      FIndexGenreNumero(
          CreerIndex(false, demandesreservation::ChampsIndex({"Destinataire.Genre", "Destinataire.NumeroAdministre"}))) {}

void TXiRelationDemandeReservationDestinataire::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FXiDemande, false);
    DeclarerReferenceAdministre(*this, QStringLiteral("Destinataire.NumeroAdministre"),
                                QStringLiteral("Destinataire.Genre"), false);
}

uint32_t TXiRelationDemandeReservationDestinataire::DestinataireDeDemande(const TypeAdministre& AAdministre,
                                                                         uint32_t ADemande) const {
    TypeRelationDemandeReservationDestinataire cle;
    cle.Destinataire = AAdministre;
    cle.NumeroDemandeReservation = ADemande;
    return FIndexDestinataireDemande->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiRelationDemandeReservationDestinataire::DestinatairesDeAdministre(
    const TypeAdministre& AAdministre) const {
    return NumerosDeCle(FIndexDestinataire, &TypeRelationDemandeReservationDestinataire::Destinataire, AAdministre);
}

TCardinalDynArray TXiRelationDemandeReservationDestinataire::DestinatairesDeGenreEtNumero(uint32_t ANumero,
                                                                                         TypeGenreAdministre AGenre) const {
    TypeRelationDemandeReservationDestinataire cle;
    cle.Destinataire = {AGenre, ANumero};
    return demandesreservation::NumerosDeCleComposee(FIndexGenreNumero, cle, 2);
}

TypeEnsembleCardinal TXiRelationDemandeReservationDestinataire::RelationsDestinataireDeDemande(
    uint32_t ADemande, const TypeEnsembleGenresAdministre& AGenres) const {
    TypeEnsembleCardinal relations;
    TypeRelationDemandeReservationDestinataire cle;
    cle.NumeroDemandeReservation = ADemande;
    TypeParcoursIndexXi parcours;
    parcours.InitSurCle(FIndexDemande, &cle, 1);
    while (parcours.MoveNext()) {
        const TypeRelationDemandeReservationDestinataire* relation = Donnees(parcours.FNumero);
        if (!relation || relation->NumeroDemandeReservation != ADemande)
            break;
        if (AGenres.Contient(relation->Destinataire.Genre))
            relations.Add(parcours.FNumero);
    }
    return relations;
}

void TXiRelationDemandeReservationDestinataire::DestinatairesDeDemande(uint32_t ADemande,
                                                                       const TypeEnsembleGenresAdministre& AGenres,
                                                                       TypeTableauAdministre& ATableau) const {
    ATableau.clear();
    const TypeEnsembleCardinal relations = RelationsDestinataireDeDemande(ADemande, AGenres);
    ATableau.reserve(relations.Count());
    for (uint32_t numero : relations) {
        TypeRelationDemandeReservationDestinataire relation;
        LireExistant(numero, relation);
        ATableau.append(relation.Destinataire);
    }
}

uint32_t TXiRelationDemandeReservationDestinataire::RelationDestinataireDeDemandeEtAdministre(
    uint32_t ADemande, const TypeAdministre& AAdministre, TypeRelationDemandeReservationDestinataire& AArticle) const {
    const uint32_t numero = DestinataireDeDemande(AAdministre, ADemande);
    if (numero != 0)
        Lire(numero, AArticle);
    return numero;
}

} // namespace zv
