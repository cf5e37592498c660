#include "storage/errors/exceptionsnet.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/informationapplication.h"
#include "foundation/text/format.h"

namespace zv {

EExceptionNet::EExceptionNet(const QString& AMessage) : EResultat(Creer<TErreur>(AMessage).get()) {}

// ---- EExceptionAbandonLecture

EExceptionAbandonLecture::EExceptionAbandonLecture(IResultat* AErreur) : EExceptionNet(AErreur) {}

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AErreur)
    : EExceptionNet(AErreur), FCause(ACause) {
    DeterminerMessageEtTitreSelonCause();
}

void EExceptionAbandonLecture::DeterminerMessageEtTitreSelonCause() {
    if (FCause == TypeCauseAbandonLecture::ResterSilencieux ||
        (FCause == TypeCauseAbandonLecture::CausePreRenseignee && !FMessageAbandon.isEmpty()))
        return;
    FTitre = QStringLiteral("Lecture de la base impossible");
    FMessageAbandon = QStringLiteral("Lecture de ce fichier de données impossible !");
}

void EExceptionAbandonLecture::AffecterMessageEtTitre(const QString& AMessage, const QString& ATitre) {
    FMessageAbandon = AMessage;
    FTitre = ATitre;
}

void EExceptionAbandonLecture::SetErreur(IResultat* AErreur) {
    FResultat = AErreur;
    FMessage = AErreur ? AErreur->GetMessage() : QString();
}

void EExceptionAbandonLecture::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionNet::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(int32_t(FCause));
    AFormateur->EcrireChaine(FMessageAbandon);
    AFormateur->EcrireChaine(FTitre);
}

void EExceptionAbandonLecture::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionNet::Deserialiser(AFormateur, AFormat);
    int32_t cause = 0;
    AFormateur->LireEntier(cause);
    FCause = cause >= 0 && cause <= int32_t(TypeCauseAbandonLecture::ErreurInconnue)
                 ? TypeCauseAbandonLecture(cause)
                 : TypeCauseAbandonLecture::ErreurInconnue;
    AFormateur->LireChaine(FMessageAbandon);
    AFormateur->LireChaine(FTitre);
}

// ---- EExceptionAbandonLectureVersionUlterieure

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(IResultat* AErreur)
    : EExceptionAbandonLecture(AErreur) {
    FCause = TypeCauseAbandonLecture::VersionUlterieure;
}

EExceptionAbandonLectureVersionUlterieure::EExceptionAbandonLectureVersionUlterieure(const TypeVersion& AVersionLue,
                                                                                     IResultat* AErreur,
                                                                                     bool ACommandeMAJ,
                                                                                     const QString& AURLSiteWeb)
    : EExceptionAbandonLecture(AErreur), FVersionLue(AVersionLue), FURLSiteWeb(AURLSiteWeb), FCommandeMAJ(ACommandeMAJ) {
    FCause = TypeCauseAbandonLecture::VersionUlterieure;
    DeterminerMessageEtTitreSelonCause();
}

void EExceptionAbandonLectureVersionUlterieure::DeterminerMessageEtTitreSelonCause() {
    QString produit;
    Ref<IInformationApplication> info;
    if (TSingletonDictionnaireExtensions::TryGet(info))
        produit = info->GetNomProduit();
    FTitre = Format(QStringLiteral("Mettez à jour %s !"), {produit});
    FMessageAbandon = QStringLiteral("Pour pouvoir ouvrir cette base, vous devez installer la dernière version de") +
                      QLatin1Char(' ') + produit + QLatin1Char(' ') + FVersionLue.EnChaine();
    if (FCommandeMAJ)
        FMessageAbandon += Format(QStringLiteral(" (%s > %s)"), {QStringLiteral("Aide(?)"), QStringLiteral("Mise à jour...")});
    else
        FMessageAbandon += Format(QStringLiteral(" (%s)"), {FURLSiteWeb});
}

// ---- Error lists

void AjouterErreur(IResultat* ASousErreur, Ref<IErreur>& AErreur, const QString& ATitre) {
    if (!ASousErreur)
        return;
    if (!AErreur)
        AErreur = Creer<TErreur>(ATitre);
    AErreur->AjouterResultat(ASousErreur);
}

void AjouterErreurMessage(const QString& AMessage, Ref<IErreur>& AErreur, const QString& ATitre) {
    AjouterErreur(Creer<TErreur>(AMessage).get(), AErreur, ATitre);
}

Ref<IResultat> ResultatDException(const std::exception& AException) {
    if (const auto* resultat = dynamic_cast<const EResultat*>(&AException)) {
        if (Ref<IResultat> r = const_cast<EResultat*>(resultat)->GetResultat())
            return r;
    }
    if (const auto* e = dynamic_cast<const Exception*>(&AException))
        return Creer<TErreur>(e->Message());
    return Creer<TErreur>(QString::fromUtf8(AException.what()));
}

} // namespace zv
