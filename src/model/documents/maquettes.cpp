#include "model/documents/maquettes.h"

namespace zv {

QString LibelleMaquetteStandard() {
    return QStringLiteral("Standard");
}

template <class T>
void TXiMaquette<T>::InitialiserCommun(T& AArticle) const {
    using Eleve = TypeOptionsAffichageElevePourReleveEtBulletin;
    AArticle.EstParDefaut = false;
    AArticle.OptionEnteteEtablissement =
        TypeOptionEnteteEtablissementPourReleveEtBulletin::TOEERB_EnteteDefiniDansParametre;
    AArticle.NomEntete = QStringLiteral("MARAVEL");
    AArticle.NumeroEntete = FXiEntete ? FXiEntete->NumeroEntetePrincipal() : 0;
    AArticle.OptionsAffichageEleve = {Eleve::TOAERB_AfficherDateNaissance, Eleve::TOAERB_AfficherEffectifClasse};
    AArticle.OptionsAffichageMentionParticuliere = {};
    AArticle.LibelleMention.clear();
    // All eight options.
    AArticle.OptionsAffichageQuelsServices =
        CardinalVersEnsembleOptions<TypeEnsembleOptionQuelsServicesPourReleveEtBulletin>(0xFF);
    AArticle.OptionsAffichageQuelsSousServices = AArticle.OptionsAffichageQuelsServices;
    AArticle.OptionsAffichageVieScolaire = {
        TypeOptionsVieScolairePourReleveEtBulletin::TOVSRB_AfficherAbsencesInjustifiees};
    AArticle.AvecSignataire = false;
    AArticle.NomSignataire = QStringLiteral("Le chef d'établissement");
    AArticle.NumeroSignature = 0;
}

void TXiMaquetteBulletin::InitialiserArticle(TypeMaquetteBulletin& AArticle) {
    using Destinataire = TypeOptionsAffichageDestinatairePourReleveEtBulletin;
    using Service = TypeOptionsServiceEtMoyennePourBulletin;
    using Appreciation = TypeOptionsAppreciationPourBulletin;
    TXiMaquette::InitialiserArticle(AArticle);
    InitialiserCommun(AArticle);
    AArticle.Titre = QStringLiteral("Bulletin du <<Période>>");
    AArticle.OptionsAffichageDestinataire = {Destinataire::TOADRB_AfficherNom, Destinataire::TOADRB_AfficherAdresse,
                                             Destinataire::TOADRB_AfficherAuFormatEnveloppe};
    AArticle.LibelleAppreciation = QStringLiteral("Appréciations");
    AArticle.OptionsAffichageServiceEtMoyenne = {
        Service::TOSMB_AfficherMoyenneEleve, Service::TOSMB_MettreEnGrasColonneMoyenneEleve,
        Service::TOSMB_AfficherMoyenneClasse, Service::TOSMB_AfficherMoyenneGenerale,
        Service::TOSMB_AfficherAppreciations};
    AArticle.LibelleCorrection = QStringLiteral("Correction");
    AArticle.LibelleMoyenneCorrigee = QStringLiteral("Moyenne corrigée");
    AArticle.OptionsAffichageAppreciation = {Appreciation::TOAB_AfficherObservationGenerale,
                                             Appreciation::TOAB_AfficherDecision};
}

bool TXiMaquetteBulletin::CorrectionAutorisee(uint32_t ANumero) const {
    const TypeMaquetteBulletin* maquette = ArticleDeNumero(ANumero, cAbsentNil);
    return maquette && maquette->OptionsAffichageServiceEtMoyenne.Contient(
                           TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AutoriserCorrection);
}

void TXiMaquetteReleve::InitialiserArticle(TypeMaquetteReleve& AArticle) {
    using Destinataire = TypeOptionsAffichageDestinatairePourReleveEtBulletin;
    using Devoirs = TypeOptionsDevoirsPourReleve;
    TXiMaquette::InitialiserArticle(AArticle);
    InitialiserCommun(AArticle);
    AArticle.Titre = QStringLiteral("Relevé du <<Période>>");
    AArticle.OptionsAffichageDestinataire = {Destinataire::TOADRB_AfficherNom, Destinataire::TOADRB_AfficherAdresse};
    AArticle.OptionsAffichageDevoirs = {Devoirs::TODR_AfficherCommentaireDevoir,
                                        Devoirs::TODR_AfficherCoefficientDevoir};
}

} // namespace zv
