#include "model/messages/messagesenvoyes.h"

#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/messages/modelesmessages.h"
#include "records/indexes/indexcomparaison.h"

namespace zv {

namespace messagesenvoyes {

// The records of AIndex whose first two fields are those of ACle, in index order.
template <class T>
TCardinalDynArray NumerosDeCle2(TIndexComparaison_* AIndex, const T& ACle) {
    TCardinalDynArray numeros;
    AIndex->ChercherTousNumeros(&ACle, 2, numeros);
    return numeros;
}

// The records of a kind (first field of AIndexGenreDate) sent between ADebut and AFin, both
// included, in index order (by date).
template <class T>
TCardinalDynArray EnvoisEntreDates(const TXiClientServeur<T>& AXi, TIndexComparaison_* AIndexGenreDate,
                                   int32_t AGenre, TDateTime ADebut, TDateTime AFin) {
    TCardinalDynArray numeros;
    for (uint32_t numero : NumerosDeCle(AIndexGenreDate, &T::_GenreDestinataire, AGenre)) {
        const TDateTime date = AXi.Donnees(numero)->DateEnvoi;
        if (ADebut.Valeur <= date.Valeur && date.Valeur <= AFin.Valeur)
            numeros.append(numero);
    }
    return numeros;
}

} // namespace messagesenvoyes

// ---- Sent letters

TXiLettreEnvoyee::TXiLettreEnvoyee(TXiEntete* AXiEntetes, TXiFichierExterne* AXiFichiers,
                                   TXiLettreType* AXiLettresTypes)
    : FXiEntetes(AXiEntetes), FXiFichiers(AXiFichiers), FXiLettresTypes(AXiLettresTypes) {
    FIndexLettreType = CreerIndex(false, {QStringLiteral("NumeroLettreType")});
    FIndexGenreDate = CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("DateEnvoi")});
    CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("NumeroDestinataire")});
    CreerIndex(false, {QStringLiteral("ProduitEnvoyeur"), QStringLiteral("DateEnvoi")});
    FIndexDestinataire = CreerIndex(false, {QStringLiteral("NumeroDestinataire"), QStringLiteral("_GenreDestinataire")});
    FIndexCible = CreerIndex(false, {QStringLiteral("NumeroCible"), QStringLiteral("_GenreCible")});
    FIndexEntete = CreerIndex(false, {QStringLiteral("NumeroEntete")});
    FIndexFichier = CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});
}

void TXiLettreEnvoyee::DeclarerReferences() {
    if (FXiEntetes)
        DeclarerReference(QStringLiteral("NumeroEntete"), FXiEntetes, true);
    if (FXiFichiers)
        DeclarerReference(QStringLiteral("NumeroFichierExterne"), FXiFichiers, true);
    if (FXiLettresTypes)
        DeclarerReference(QStringLiteral("NumeroLettreType"), FXiLettresTypes, true);
    DeclarerReferenceParGenre(TypeInfo<TypeGenreIndividu>(), false, true, QStringLiteral("_GenreDestinataire"),
                              QStringLiteral("NumeroDestinataire"));
    DeclarerReferenceParGenre(TypeInfo<TypeGenreIndividu>(), false, true, QStringLiteral("_GenreCible"),
                              QStringLiteral("NumeroCible"));
}

TCardinalDynArray TXiLettreEnvoyee::LettresEnvoyeesDeEntete(uint32_t ANumeroEntete) const {
    return NumerosDeCle(FIndexEntete, &TypeLettreEnvoyeeCP::NumeroEntete, ANumeroEntete);
}

TCardinalDynArray TXiLettreEnvoyee::LettresEnvoyeesDeFichierExterne(uint32_t ANumeroFichier) const {
    return NumerosDeCle(FIndexFichier, &TypeLettreEnvoyeeCP::NumeroFichierExterne, ANumeroFichier);
}

TCardinalDynArray TXiLettreEnvoyee::LettresEnvoyeesDeLettreType(uint32_t ANumeroLettreType) const {
    return NumerosDeCle(FIndexLettreType, &TypeLettreEnvoyeeCP::NumeroLettreType, ANumeroLettreType);
}

TypeEnsembleCardinal TXiLettreEnvoyee::LettresEnvoyeesEntreDates(int32_t AGenreDestinataire, TDateTime ADebut,
                                                                  TDateTime AFin) const {
    TypeEnsembleCardinal lettres;
    lettres.AddNotSorted(messagesenvoyes::EnvoisEntreDates(*this, FIndexGenreDate, AGenreDestinataire, ADebut, AFin));
    return lettres;
}

TCardinalDynArray TXiLettreEnvoyee::LettresEnvoyeesDeGenre(int32_t AGenreDestinataire) const {
    return NumerosDeCle(FIndexGenreDate, &TypeLettreEnvoyeeCP::_GenreDestinataire, AGenreDestinataire);
}

TCardinalDynArray TXiLettreEnvoyee::LettresEnvoyeesADestinataire(uint32_t ANumeroDestinataire,
                                                                 int32_t AGenreDestinataire) const {
    TypeLettreEnvoyeeCP cle;
    cle.NumeroDestinataire = ANumeroDestinataire;
    cle._GenreDestinataire = AGenreDestinataire;
    return messagesenvoyes::NumerosDeCle2(FIndexDestinataire, cle);
}

TCardinalDynArray TXiLettreEnvoyee::LettresEnvoyeesSurCible(uint32_t ANumeroCible, int32_t AGenreCible) const {
    TypeLettreEnvoyeeCP cle;
    cle.NumeroCible = ANumeroCible;
    cle._GenreCible = AGenreCible;
    return messagesenvoyes::NumerosDeCle2(FIndexCible, cle);
}

bool TXiLettreEnvoyee::FichierLettreEnvoyeeExiste(uint32_t ANumero) const {
    const TypeLettreEnvoyeeCP* lettre = ArticleDeNumero(ANumero, cAbsentNil);
    if (!lettre || !FXiFichiers)
        return false;
    const QString nom = FXiFichiers->NomDeFichier(lettre->NumeroFichierExterne);
    return !nom.isEmpty() && FXiFichiers->ExisteFichier(genres_fichier_externe::LettreExp, nom);
}

// ---- Sent SMS

TXiSMSEnvoye::TXiSMSEnvoye(TXiSMSType* AXiSMSTypes) : FXiSMSTypes(AXiSMSTypes) {
    FIndexTQSMID = CreerIndex(true, {QStringLiteral("TQSMID")});
    CreerIndex(false, {QStringLiteral("DateEnvoi")});
    CreerIndex(false, {QStringLiteral("CodeStatut"), QStringLiteral("Erreur")});
    FIndexGenreDate = CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("DateEnvoi")});
    CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("NumeroDestinataire")});
    CreerIndex(false, {QStringLiteral("ProduitEnvoyeur"), QStringLiteral("DateEnvoi")});
    FIndexDestinataire = CreerIndex(false, {QStringLiteral("NumeroDestinataire"), QStringLiteral("_GenreDestinataire")});
    FIndexCible = CreerIndex(false, {QStringLiteral("NumeroCible"), QStringLiteral("_GenreCible")});
    FIndexSMSType = CreerIndex(false, {QStringLiteral("NumeroSMSType")});
}

void TXiSMSEnvoye::DeclarerReferences() {
    if (FXiSMSTypes)
        DeclarerReference(QStringLiteral("NumeroSMSType"), FXiSMSTypes, true);
}

TCardinalDynArray TXiSMSEnvoye::SMSEnvoyesDeSMSType(uint32_t ANumeroSMSType) const {
    return NumerosDeCle(FIndexSMSType, &TypeSMSEnvoyeCP::NumeroSMSType, ANumeroSMSType);
}

TCardinalDynArray TXiSMSEnvoye::SMSEnvoyesAMettreAJour() const {
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    TCardinalDynArray resultat;
    for (uint32_t numero : std::as_const(numeros))
        if (!EstStatutSMSFinal(Donnees(numero)->CodeStatut))
            resultat.append(numero);
    return resultat;
}

TCardinalDynArray TXiSMSEnvoye::SMSEnvoyesEntreDates(int32_t AGenreDestinataire, TDateTime ADebut, TDateTime AFin) const {
    return messagesenvoyes::EnvoisEntreDates(*this, FIndexGenreDate, AGenreDestinataire, ADebut, AFin);
}

TCardinalDynArray TXiSMSEnvoye::SMSEnvoyesADestinataire(uint32_t ANumeroDestinataire, int32_t AGenreDestinataire) const {
    TypeSMSEnvoyeCP cle;
    cle.NumeroDestinataire = ANumeroDestinataire;
    cle._GenreDestinataire = AGenreDestinataire;
    return messagesenvoyes::NumerosDeCle2(FIndexDestinataire, cle);
}

TCardinalDynArray TXiSMSEnvoye::SMSEnvoyesSurCible(uint32_t ANumeroCible, int32_t AGenreCible) const {
    TypeSMSEnvoyeCP cle;
    cle.NumeroCible = ANumeroCible;
    cle._GenreCible = AGenreCible;
    return messagesenvoyes::NumerosDeCle2(FIndexCible, cle);
}

} // namespace zv
