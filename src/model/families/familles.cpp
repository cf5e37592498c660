#include "model/families/familles.h"

#include "model/parameters/parametresconfiguration.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/assocpargenrevaleuretable.h"

namespace zv {

namespace familles {

bool CFAActive(const TParametresConfiguration* AConfiguration) {
    return AConfiguration && AConfiguration->GetCFAActive();
}

} // namespace familles

// ---- Families

TXiFamille::TXiFamille(const TParametresConfiguration* AConfiguration, TXiCopieUtilisateur* ACopies)
    : FConfiguration(AConfiguration), FCopies(ACopies), FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("Proprietaire")})) {}

void TXiFamille::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("Proprietaire"), FCopies, true);
}

void TXiFamille::InitialiserArticle(TypeFamille& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.EstPublie = true;
    AArticle.Proprietaire = FCopies ? FCopies->NumeroCopieUtilisateurCourant() : 0;
}

bool TXiFamille::EstProtegee(uint32_t ANumero) const {
    return ANumero != 0 && familles::CFAActive(FConfiguration) && ANumero == FamilleCFA();
}

TCardinalDynArray TXiFamille::NumerosParGenre(TypeGenreFamilles AGenre) const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray resultat;
    for (uint32_t numero : std::as_const(numeros))
        if (Donnees(numero)->Genres.Contient(AGenre))
            resultat.append(numero);
    return resultat;
}

bool TXiFamille::EstDeGenre(uint32_t ANumero, TypeGenreFamilles AGenre) const {
    const TypeFamille* famille = ArticleDeNumero(ANumero, cAbsentNil);
    return famille && famille->Genres.Contient(AGenre);
}

uint32_t TXiFamille::FamilleDeRangParGenre(int32_t ARang, TypeGenreFamilles AGenre) const {
    TCardinalDynArray numeros;
    FIndexNom->ListeNumeros(numeros);
    int32_t compteur = 1;
    for (uint32_t numero : std::as_const(numeros)) {
        if (compteur > ARang)
            break;
        const TypeFamille* famille = Donnees(numero);
        if (!famille->Genres.Contient(AGenre))
            continue;
        if (compteur == ARang && !famille->Nom.isEmpty())
            return numero;
        ++compteur;
    }
    return 0;
}

TCardinalDynArray TXiFamille::FamillesDeCopieGroupe(uint32_t ANoCopieGroupe) const {
    if (!FCopies)
        return {};
    return NumerosDeCopieGroupe(*this, &TypeFamille::Proprietaire, *FCopies, ANoCopieGroupe);
}

// ---- Sub-families

TXiSousFamille::TXiSousFamille(const TParametresConfiguration* AConfiguration, TXiFamille* AXiFamille)
    : FConfiguration(AConfiguration), FXiFamille(AXiFamille),
      FIndexFamilleNom(CreerIndex(true, {QStringLiteral("NumeroFamille"), QStringLiteral("Nom")})),
      FIndexNom(CreerIndex(false, {QStringLiteral("Nom")})) {}

void TXiSousFamille::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroFamille"), FXiFamille, false);
}

uint32_t TXiSousFamille::SousFamilleDeFamilleEtNom(uint32_t ANumeroFamille, const QString& ANom) const {
    TypeSousFamille cle;
    cle.NumeroFamille = ANumeroFamille;
    cle.Nom = ANom;
    return FIndexFamilleNom->ChercherNumero(&cle, 2);
}

uint32_t TXiSousFamille::SousFamilleCFA(const QString& ANom) const {
    const uint32_t cfa = FXiFamille ? FXiFamille->FamilleCFA() : 0;
    return cfa ? SousFamilleDeFamilleEtNom(cfa, ANom) : 0;
}

bool TXiSousFamille::EstProtegee(uint32_t ANumero) const {
    if (ANumero == 0 || !familles::CFAActive(FConfiguration))
        return false;
    for (uint32_t protegee : {SousFamilleCFAT1(), SousFamilleCFAT2(), SousFamilleCFAT3(), SousFamilleCFAA1(),
                              SousFamilleCFAA2()})
        if (protegee == ANumero)
            return true;
    return false;
}

// ---- Filings

TXiRelationFamille::TXiRelationFamille(TXiFamille* AXiFamille, TXiSousFamille* AXiSousFamille)
    : FXiFamille(AXiFamille), FXiSousFamille(AXiSousFamille),
      FIndexElementFamille(CreerIndex(true, {QStringLiteral("NumeroElement"), QStringLiteral("NumeroFamille"),
                                             QStringLiteral("GenreFamille"), QStringLiteral("NumeroSousFamille")})),
      FIndexFamilleGenreSous(CreerIndex(false, {QStringLiteral("NumeroFamille"), QStringLiteral("GenreFamille"),
                                                QStringLiteral("NumeroSousFamille")})),
      FIndexFamilleGenreElement(CreerIndex(false, {QStringLiteral("NumeroFamille"), QStringLiteral("GenreFamille"),
                                                   QStringLiteral("NumeroElement")})) {
    CreerIndex(false, {QStringLiteral("NumeroFamille"), QStringLiteral("NumeroSousFamille")});
    FIndexElementGenre = CreerIndex(false, {QStringLiteral("NumeroElement"), QStringLiteral("GenreFamille")});
    FIndexSousFamille = CreerIndex(false, {QStringLiteral("NumeroSousFamille")});
}

void TXiRelationFamille::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroFamille"), FXiFamille, false);
    DeclarerReference(QStringLiteral("NumeroSousFamille"), FXiSousFamille, false);
    DeclarerReferenceParGenre(TypeInfo<TypeGenreFamilles>(), false, false, QStringLiteral("GenreFamille"),
                              QStringLiteral("NumeroElement"));
}

TXiClientServeur_* TXiRelationFamille::TableDeGenre(TypeGenreFamilles AGenre) const {
    TTablesParGenre tables;
    if (!AssocGenres() || !AssocGenres()->Tables(TypeInfo<TypeGenreFamilles>(), tables))
        return nullptr;
    return int(AGenre) < tables.size() ? tables[int(AGenre)] : nullptr;
}

namespace familles {

TypeRelationFamille Cle(uint32_t AElement, uint32_t AFamille, TypeGenreFamilles AGenre, uint32_t ASousFamille) {
    TypeRelationFamille cle;
    cle.NumeroElement = AElement;
    cle.NumeroFamille = AFamille;
    cle.GenreFamille = AGenre;
    cle.NumeroSousFamille = ASousFamille;
    return cle;
}

TCardinalDynArray Tous(TIndexComparaison_* AIndex, const TypeRelationFamille& ACle, int32_t ANiveau) {
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(&ACle, ANiveau, numeros);
    return numeros;
}

} // namespace familles

uint32_t TXiRelationFamille::RelationDeElement(uint32_t ANumeroElement, uint32_t ANumeroFamille,
                                               TypeGenreFamilles AGenre, uint32_t ANumeroSousFamille) const {
    const TypeRelationFamille cle = familles::Cle(ANumeroElement, ANumeroFamille, AGenre, ANumeroSousFamille);
    return FIndexElementFamille->ChercherNumero(&cle, 4);
}

TCardinalDynArray TXiRelationFamille::RelationsDeElementParGenre(uint32_t ANumeroElement,
                                                                 TypeGenreFamilles AGenre) const {
    return familles::Tous(FIndexElementGenre, familles::Cle(ANumeroElement, 0, AGenre, 0), 2);
}

TCardinalDynArray TXiRelationFamille::RelationsDeFamille(uint32_t ANumeroFamille) const {
    return familles::Tous(FIndexFamilleGenreSous, familles::Cle(0, ANumeroFamille, {}, 0), 1);
}

TCardinalDynArray TXiRelationFamille::RelationsDeSousFamille(uint32_t ANumeroSousFamille) const {
    return familles::Tous(FIndexSousFamille, familles::Cle(0, 0, {}, ANumeroSousFamille), 1);
}

TCardinalDynArray TXiRelationFamille::RelationsDeFamilleParGenre(uint32_t ANumeroFamille,
                                                                 TypeGenreFamilles AGenre) const {
    return familles::Tous(FIndexFamilleGenreSous, familles::Cle(0, ANumeroFamille, AGenre, 0), 2);
}

TCardinalDynArray TXiRelationFamille::RelationsDeElementDansFamille(uint32_t ANumeroFamille, uint32_t ANumeroElement,
                                                                    TypeGenreFamilles AGenre) const {
    return familles::Tous(FIndexFamilleGenreElement, familles::Cle(ANumeroElement, ANumeroFamille, AGenre, 0), 3);
}

TypeListeCardinal TXiRelationFamille::SousFamillesDeElementParGenre(uint32_t ANumeroElement,
                                                                    TypeGenreFamilles AGenre) const {
    TypeListeCardinal sousFamilles;
    for (uint32_t relation : RelationsDeElementParGenre(ANumeroElement, AGenre)) {
        const uint32_t sousFamille = Donnees(relation)->NumeroSousFamille;
        if (!sousFamilles.Contains(sousFamille))
            sousFamilles.Append(sousFamille);
    }
    return sousFamilles;
}

TypeListeCardinal TXiRelationFamille::SousFamillesDeElementDansFamille(uint32_t ANumeroFamille,
                                                                       uint32_t ANumeroElement,
                                                                       TypeGenreFamilles AGenre) const {
    TypeListeCardinal sousFamilles;
    for (uint32_t relation : RelationsDeElementDansFamille(ANumeroFamille, ANumeroElement, AGenre)) {
        const uint32_t sousFamille = Donnees(relation)->NumeroSousFamille;
        if (!sousFamilles.Contains(sousFamille))
            sousFamilles.Append(sousFamille);
    }
    return sousFamilles;
}

} // namespace zv
