#include "model/users/autorisationprofesseur.h"

namespace zv {

namespace autorisationprofesseur {

TypeModeIndexation DeclarerOrigine(void*, const void* AArticle) {
    return static_cast<const TypeAutorisationProfesseur*>(AArticle)->OrigineCreation ==
                   TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

} // namespace autorisationprofesseur

QString LibelleOrigineCreationAutorisationProfesseur(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    switch (AOrigine) {
    case TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur:
        return QStringLiteral("Utilisateur");
    case TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1:
        return QStringLiteral("Prédéfini");
    }
    return {};
}

TypeRubriqueAutorisationProfesseur TypeRubriqueAutorisationProfesseur_Avant12_0_1::Convert() const {
    TypeRubriqueAutorisationProfesseur r;
    r.Cours = Cours;
    r.Contenu = Contenu;
    r.InfoPerso = InfoPerso;
    r.Notation = Notation;
    r.Absence.AutoriserSaisie = Absence.AutoriserSaisie;
    r.Absence.LimiterSaisieJoursPrecedents = Absence.LimiterSaisieJoursPrecedents;
    r.Absence.NombreLimiteJoursPrecedents = Absence.NombreLimiteJoursPrecedents;
    r.Absence.ConsulterReleveAbsences = Absence.ConsulterReleveAbsences;
    r.Absence.AutoriserSaisieSurAbsenceSecretaire = true;
    r.Autre = Autre;
    return r;
}

TypeModeAutorisationProfesseur ConvertirModeAutorisationProfesseur(const TypeModeAutorisationProfesseur_Avant12_0_1& A) {
    return {A[0].Convert(), A[1].Convert()};
}

TXiAutorisationProfesseur::TXiAutorisationProfesseur()
    : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexOrigine(CreerIndexDeclare({QStringLiteral("OrigineCreation")}, &autorisationprofesseur::DeclarerOrigine,
                                      nullptr)) {}

void TXiAutorisationProfesseur::InitialiserArticle(TypeAutorisationProfesseur& AArticle) {
    AArticle = TypeAutorisationProfesseur{};
    TypeRubriqueAutorisationProfesseur& net = AArticle.Autorisations[size_t(TypeModeConnectionProfesseur::MCP_Net)];
    net.Cours.AutoriserQRXICal = true;
    net.Cours.ConsulterRecapitulatifCours = true;
    net.Cours.ConsulterCoursAnnules = true;
    net.Cours.AutoriserSaisieOraux = true;
    net.Cours.LimiterSaisieIndisponibilitesNombreSemaines = 2;
    net.Contenu.SaisirContenusDeCours = true;
    net.Contenu.TailleMaxPieceJointe = 10;
    net.InfoPerso.ModifierInfosPerso = true;
    net.InfoPerso.ModifierIdentifiantEtMDP = true;
    net.Notation = {true, false, true, true, true, true, true, true, true, true};
    net.Absence.AutoriserSaisie = true;
    net.Absence.LimiterSaisieJoursPrecedents = true;
    net.Absence.ConsulterReleveAbsences = true;
    net.Absence.AutoriserSaisieSurAbsenceSecretaire = true;
    net.Absence.NombreLimiteJoursPrecedents = 3;
    net.Autre.QRXEtRecapClasses = true;
    net.Autre.TrombinoscopeClasses = true;
    net.Autre.QRXEtRecapEleves = true;
    net.Autre.ListeEleves = true;
    net.Autre.QRXSalles = true;
    net.Autre.AccederLimiteClassesElevesConcernes = true;
}

uint32_t TXiAutorisationProfesseur::ProfilDeOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) const {
    if (AOrigine != TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1)
        return 0;
    return NumeroDeCle(FIndexOrigine, &TypeAutorisationProfesseur::OrigineCreation, AOrigine);
}

bool TXiAutorisationProfesseur::EstProfilUtilisateur(uint32_t ANumero) const {
    const TypeAutorisationProfesseur* profil = ArticleDeNumero(ANumero, cAbsentNil);
    return profil && profil->OrigineCreation != TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
}

} // namespace zv
