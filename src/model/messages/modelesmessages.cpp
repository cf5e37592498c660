#include "model/messages/modelesmessages.h"

#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "records/indexes/indexcomparaison.h"

namespace zv {

namespace modelesmessages {

// The records of AIndex whose first two fields equal those of ACle, in index order.
template <class T>
TCardinalDynArray NumerosDeDeuxChamps(TIndexComparaison_* AIndex, const T& ACle) {
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(&ACle, 2, numeros);
    return numeros;
}

} // namespace modelesmessages

// ---- Letter templates

TXiLettreType::TXiLettreType(TXiEntete* AXiEntetes, TXiFichierExterne* AXiFichiers)
    : FXiEntetes(AXiEntetes), FXiFichiers(AXiFichiers) {
    CreerIndex(false, {QStringLiteral("Libelle")});
    FIndexLibelleGenre = CreerIndex(false, {QStringLiteral("Libelle"), QStringLiteral("_GenreDestinataire")});
    CreerIndex(true, {QStringLiteral("Libelle"), QStringLiteral("_GenreDestinataire"),
                      QStringLiteral("ProduitsUtilisateurs")});
    CreerIndex(false, {QStringLiteral("_Categorie"), QStringLiteral("Libelle")});
    FIndexGenreCategorie = CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("_Categorie"),
                                              QStringLiteral("Libelle")});
    CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("_OrigineCreation")});
    FIndexOrigine = CreerIndex(false, {QStringLiteral("_OrigineCreation")});
    FIndexEntete = CreerIndex(false, {QStringLiteral("NumeroEntete")});
    FIndexFichier = CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});
    CreerIndex(false, {QStringLiteral("IdentLettreTypeSuivante")});
}

void TXiLettreType::DeclarerReferences() {
    if (FXiEntetes)
        DeclarerReference(QStringLiteral("NumeroEntete"), FXiEntetes, true);
    if (FXiFichiers)
        DeclarerReference(QStringLiteral("NumeroFichierExterne"), FXiFichiers, false);
    DeclarerReferenceParIdent(QStringLiteral("IdentLettreTypeSuivante"), this, true);
}

void TXiLettreType::Vider() {
    TXiClientServeur::Vider();
    FParDefaut = {};
}

TCardinalDynArray TXiLettreType::LettresTypesDeEntete(uint32_t ANumeroEntete) const {
    return NumerosDeCle(FIndexEntete, &TypeLettreTypeCP::NumeroEntete, ANumeroEntete);
}

TCardinalDynArray TXiLettreType::LettresTypesDeFichierExterne(uint32_t ANumeroFichier) const {
    return NumerosDeCle(FIndexFichier, &TypeLettreTypeCP::NumeroFichierExterne, ANumeroFichier);
}

TCardinalDynArray TXiLettreType::LettresTypesPrecedentes(uint32_t AIdent) const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    TCardinalDynArray precedentes;
    for (uint32_t numero : std::as_const(numeros))
        if (Donnees(numero)->IdentLettreTypeSuivante == AIdent)
            precedentes.append(numero);
    return precedentes;
}

TCardinalDynArray TXiLettreType::LettresTypesDeOrigine(int32_t AOrigine) const {
    return NumerosDeCle(FIndexOrigine, &TypeLettreTypeCP::_OrigineCreation, AOrigine);
}

TCardinalDynArray TXiLettreType::LettresTypesDe(int32_t AGenreDestinataire, int32_t ACategorie) const {
    TypeLettreTypeCP cle;
    cle._GenreDestinataire = AGenreDestinataire;
    cle._Categorie = ACategorie;
    return modelesmessages::NumerosDeDeuxChamps(FIndexGenreCategorie, cle);
}

uint32_t TXiLettreType::LettreTypeDeLibelleEtGenre(const QString& ALibelle, int32_t AGenreDestinataire) const {
    TypeLettreTypeCP cle;
    cle.Libelle = ALibelle;
    cle._GenreDestinataire = AGenreDestinataire;
    return FIndexLibelleGenre->ChercherNumero(&cle, 2);
}

bool TXiLettreType::FichierLettreTypeExiste(uint32_t ANumero) const {
    const TypeLettreTypeCP* lettre = ArticleDeNumero(ANumero, cAbsentNil);
    return lettre && FXiFichiers && FichierLettreTypeDeNomExiste(FXiFichiers->NomDeFichier(lettre->NumeroFichierExterne));
}

bool TXiLettreType::FichierLettreTypeDeNomExiste(const QString& ANomFichier) const {
    return FXiFichiers && !ANomFichier.isEmpty() &&
           FXiFichiers->ExisteFichier(genres_fichier_externe::LettreType, ANomFichier);
}

QString TXiLettreType::RepertoireLettresTypes() const {
    return FXiFichiers ? FXiFichiers->RepertoireDuGenre(genres_fichier_externe::LettreType) : QString();
}

QString TXiLettreType::RepertoireLettresOriginales() const {
    return FXiFichiers ? FXiFichiers->RepertoireDuGenre(genres_fichier_externe::Originaux) : QString();
}

TCardinalDynArray TXiLettreType::LettresTypesDeGenreEtCategories(TypeGenreIndividu AGenre,
                                                                 const TypeCategoriesMessage& ACategories) const {
    TCardinalDynArray numeros;
    for (int c = TypeCategoriesMessage::Bas; c <= TypeCategoriesMessage::Haut; ++c)
        if (ACategories.Contient(TypeCategorieMessage(c)))
            numeros += LettresTypesDeGenreEtCategorie(AGenre, TypeCategorieMessage(c));
    return numeros;
}

TCardinalDynArray TXiLettreType::LettresTypesDeGenresEtCategories(const TypeGenresIndividu& AGenres,
                                                                  const TypeCategoriesMessage& ACategories) const {
    TCardinalDynArray numeros;
    for (int g = TypeGenresIndividu::Bas; g <= TypeGenresIndividu::Haut; ++g)
        if (AGenres.Contient(TypeGenreIndividu(g)))
            numeros += LettresTypesDeGenreEtCategories(TypeGenreIndividu(g), ACategories);
    return numeros;
}

// ---- SMS templates

TXiSMSType::TXiSMSType() {
    CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("Libelle")});
    CreerIndex(true, {QStringLiteral("_GenreDestinataire"), QStringLiteral("Libelle"),
                      QStringLiteral("ProduitsUtilisateurs")});
    CreerIndex(false, {QStringLiteral("_Categorie"), QStringLiteral("Libelle")});
    CreerIndex(true, {QStringLiteral("_Categorie"), QStringLiteral("Libelle"), QStringLiteral("ProduitsUtilisateurs")});
    FIndexGenreCategorie = CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("_Categorie"),
                                              QStringLiteral("Libelle")});
    CreerIndex(false, {QStringLiteral("_OrigineCreation")});
}

void TXiSMSType::Vider() {
    TXiClientServeur::Vider();
    FParDefaut = {};
}

TCardinalDynArray TXiSMSType::SMSTypesDe(int32_t AGenreDestinataire, int32_t ACategorie) const {
    TypeSMSTypeCP cle;
    cle._GenreDestinataire = AGenreDestinataire;
    cle._Categorie = ACategorie;
    return modelesmessages::NumerosDeDeuxChamps(FIndexGenreCategorie, cle);
}

bool TXiSMSType::ExisteSMSTypeProposeParDefaut(int32_t AGenreDestinataire, int32_t ACategorie) const {
    const TCardinalDynArray numeros = SMSTypesDe(AGenreDestinataire, ACategorie);
    for (uint32_t numero : numeros)
        if (Donnees(numero)->ProposeParDefaut)
            return true;
    return false;
}

uint32_t TXiSMSType::SMSTypeDe(int32_t AGenreDestinataire, int32_t ACategorie, const QString& ALibelle) const {
    TypeSMSTypeCP cle;
    cle._GenreDestinataire = AGenreDestinataire;
    cle._Categorie = ACategorie;
    cle.Libelle = ALibelle;
    return FIndexGenreCategorie->ChercherNumero(&cle, 3);
}

// ---- E-mail templates

TXiMailType::TXiMailType()
    : FIndexCategorieLibelle(CreerIndex(true, {QStringLiteral("_Categorie"), QStringLiteral("Libelle")})) {}

TCardinalDynArray TXiMailType::MailTypesDeCategorie(int32_t ACategorie) const {
    return NumerosDeCle(FIndexCategorieLibelle, &TypeMailTypeCP::_Categorie, ACategorie);
}

uint32_t TXiMailType::MailTypeDe(int32_t ACategorie, const QString& ALibelle) const {
    TypeMailTypeCP cle;
    cle._Categorie = ACategorie;
    cle.Libelle = ALibelle;
    return FIndexCategorieLibelle->ChercherNumero(&cle, 2);
}

} // namespace zv
