#include "model/people/eleves.h"

#include "model/parameters/parametresconfiguration.h"
#include "model/users/copiesutilisateurs.h"

namespace zv {

namespace eleves {

// Years completed between ANaissance and AJour compared with 18: negative under 18, 0 on the
// eighteenth birthday and after it in the same year, positive past it.
int ComparerA18Ans(TDateTime ANaissance, TDateTime AJour) {
    uint16_t anneeN = 0, moisN = 0, jourN = 0, annee = 0, mois = 0, jour = 0;
    DecodeDate(ANaissance, anneeN, moisN, jourN);
    DecodeDate(AJour, annee, mois, jour);
    const int ecart = int(annee) - int(anneeN);
    if (ecart != 18)
        return ecart - 18;
    if (mois != moisN)
        return mois < moisN ? -1 : 0;
    return jour < jourN ? -1 : 0;
}

} // namespace eleves

bool EstMajeurLe(TDateTime ANaissance, TDateTime AJour) {
    return ANaissance.Valeur > 0 && eleves::ComparerA18Ans(ANaissance, AJour) >= 0;
}

bool EstMineurLe(TDateTime ANaissance, TDateTime AJour) {
    return ANaissance.Valeur > 0 && eleves::ComparerA18Ans(ANaissance, AJour) < 0;
}

TXiEleve::TXiEleve(TParametresConfiguration* AParametresConfiguration, TXiAssurance* AXiAssurance,
                   TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur,
                   TXiClientServeur_* AXiFichierExterne, TXiLieu* AXiLieu, TXiModaliteAdmission* AXiModaliteAdmission,
                   TXiMotifCotisation* AXiMotifCotisation, TXiMutuelle* AXiMutuelle, TXiPays* AXiPays,
                   TXiProvince* AXiProvince)
    : FParametresConfiguration(AParametresConfiguration), FXiAssurance(AXiAssurance), FXiCivilite(AXiCivilite),
      FXiCopieUtilisateur(AXiCopieUtilisateur), FXiFichierExterne(AXiFichierExterne), FXiLieu(AXiLieu),
      FXiModaliteAdmission(AXiModaliteAdmission), FXiMotifCotisation(AXiMotifCotisation), FXiMutuelle(AXiMutuelle),
      FXiPays(AXiPays), FXiProvince(AXiProvince),
      FIndexIdentite(CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Prenom"),
                                       QStringLiteral("InfoNaissance.Date"), QStringLiteral("NumeroNational")})),
      FIndexNumeroNational(CreerIndex(false, {QStringLiteral("NumeroNational")})),
      FIndexIdentifiant(CreerIndex(false, {QStringLiteral("Identifiant")})),
      FIndexNomDate(CreerIndex(false, {QStringLiteral("Nom"), QStringLiteral("InfoNaissance.Date")})),
      FIndexNomPrenom(CreerIndex(false, {QStringLiteral("Nom"), QStringLiteral("Prenom")})),
      FIndexNaissance(
          CreerIndex(false, {QStringLiteral("InfoNaissance.NumeroLieu"), QStringLiteral("InfoNaissance.Nationalite")})),
      FIndexVille(CreerIndex(false, {QStringLiteral("Adresse.Ville")})),
      FIndexPays(CreerIndex(false, {QStringLiteral("Adresse.NumeroPays")})),
      FIndexModaliteAdmission(CreerIndex(false, {QStringLiteral("InfoAnnee.NumeroModaliteAdmission")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("Proprietaire")})),
      FIndexIndicatif(CreerIndex(false, {QStringLiteral("Telephone.Portable.Indicatif")})),
      FIndexAssurance(CreerIndex(false, {QStringLiteral("NumeroAssurance")})),
      FIndexCivilite(CreerIndex(false, {QStringLiteral("NumeroCivilite")})),
      FIndexPhoto(CreerIndex(false, {QStringLiteral("NumeroPhoto")})),
      FIndexMotifCotisation(CreerIndex(false, {QStringLiteral("MotifCotisation")})),
      FIndexMutuelle(CreerIndex(false, {QStringLiteral("NumeroMutuelle")})),
      FIndexNationalite(CreerIndex(false, {QStringLiteral("InfoNaissance.Nationalite")})),
      FIndexProvince(CreerIndex(false, {QStringLiteral("Adresse.NumeroProvince")})) {}

void TXiEleve::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroAssurance"), FXiAssurance, true);
    DeclarerReference(QStringLiteral("NumeroCivilite"), FXiCivilite, true);
    DeclarerReference(QStringLiteral("Proprietaire"), FXiCopieUtilisateur, true);
    if (FXiFichierExterne)
        DeclarerReference(QStringLiteral("NumeroPhoto"), FXiFichierExterne, true);
    DeclarerReference(QStringLiteral("Adresse.Ville"), FXiLieu, true);
    DeclarerReference(QStringLiteral("InfoNaissance.NumeroLieu"), FXiLieu, true);
    DeclarerReference(QStringLiteral("InfoAnnee.NumeroModaliteAdmission"), FXiModaliteAdmission, true);
    DeclarerReference(QStringLiteral("MotifCotisation"), FXiMotifCotisation, true);
    DeclarerReference(QStringLiteral("NumeroMutuelle"), FXiMutuelle, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroPays"), FXiPays, true);
    DeclarerReference(QStringLiteral("InfoNaissance.Nationalite"), FXiPays, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroProvince"), FXiProvince, true);
}

void TXiEleve::InitialiserArticle(TypeEleve& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.NumeroCivilite = 0;
    AArticle.EstPublie = true;
    AArticle.Proprietaire = FXiCopieUtilisateur ? FXiCopieUtilisateur->NumeroCopieUtilisateurCourant() : 0;
    AArticle.InfoNaissance.NumeroLieu = 0;
    AArticle.InfoNaissance.Nationalite = 0;
    AArticle.Telephone.Portable.Indicatif =
        FParametresConfiguration ? FParametresConfiguration->GetIndicatifSMSDefaut() : QString();
    AArticle.AvecReceptionSMS = false;
    AArticle.DestinataireEnvoiInfo = true;
    AArticle.NumeroPhoto = 0;
}

TCardinalDynArray TXiEleve::ElevesDeModaliteAdmission(uint32_t AModalite) const {
    TypeEleve cle{};
    cle.InfoAnnee.NumeroModaliteAdmission = AModalite;
    TCardinalDynArray numeros;
    FIndexModaliteAdmission->ChercherTousNumeros(&cle, 1, numeros);
    return numeros;
}

TCardinalDynArray TXiEleve::ElevesDeCopieGroupe(uint32_t ACopieGroupe) const {
    if (!FXiCopieUtilisateur)
        return {};
    return NumerosDeCopieGroupe(*this, &TypeEleve::Proprietaire, *FXiCopieUtilisateur, ACopieGroupe);
}

bool TXiEleve::EstMajeur(uint32_t ANumero) const {
    const TypeEleve* eleve = ArticleDeNumero(ANumero, cAbsentNil);
    return eleve && EstMajeurLe(eleve->InfoNaissance.Date, Date());
}

bool TXiEleve::EstMineur(uint32_t ANumero) const {
    const TypeEleve* eleve = ArticleDeNumero(ANumero, cAbsentNil);
    return eleve && EstMineurLe(eleve->InfoNaissance.Date, Date());
}

uint32_t TXiEleve::EleveDeIdentite(const QString& ANom, const QString& APrenom, TDateTime ANaissance,
                                   const QString& ANumeroNational) const {
    TypeEleve cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.InfoNaissance.Date = ANaissance;
    cle.NumeroNational = ANumeroNational;
    return FIndexIdentite->ChercherNumero(&cle, 0);
}

} // namespace zv
