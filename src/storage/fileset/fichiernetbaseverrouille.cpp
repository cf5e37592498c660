#include "storage/fileset/fichiernetbaseverrouille.h"

#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/blocscomplets.h"
#include "storage/locks/resultatverrouillage.h"

#include <QtCore/QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace fichiernetbaseverrouille {

std::unique_ptr<TFichierReseau> OuvrirReseau(const QString& ANom, TypeModeOuvertureFichier AMode) {
    return std::make_unique<TFichierReseau>(ANom, AMode, TEncoding::UTF8(), false, false, true);
}

} // namespace fichiernetbaseverrouille

// ---- The file object

bool TFichierNetBaseVerrouille::OuvrirVerrouille(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur) {
    FCoupeDifferee = -1;
    if (!FVerrou.Prendre(GetNomFichier(), AMode)) {
        AjouterErreurMessage(Format(QStringLiteral("Impossible d'ouvrir le fichier %s"), {GetNomFichier()}), AErreur,
                             QStringLiteral("TNetFichier.Ouvrir"));
        return false;
    }
    Fermer();
    if (!Ouvrir(AMode, AErreur)) {
        FVerrou.Liberer();
        return false;
    }
    return true;
}

bool TFichierNetBaseVerrouille::Creer(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur) {
    FCoupeDifferee = -1;
    FVerrou.Liberer();
    if (!TFichierNetBase::Creer(AMode, AErreur))
        return false;
    if (FVerrou.Prendre(GetNomFichier(), AMode))
        return true;
    Fermer();
    AjouterErreurMessage(Format(QStringLiteral("Impossible de créer le fichier %s"), {GetNomFichier()}), AErreur,
                         QStringLiteral("TNetFichier.Creer"));
    return false;
}

void TFichierNetBaseVerrouille::FermerVerrou() {
    FCoupeDifferee = -1;
    Fermer();
    FVerrou.Liberer();
}

bool TFichierNetBaseVerrouille::Couper(int64_t ALongueur) {
    if (!FVerrou.EstPris() || !TVerrouOuverture::ModeEcriture(FVerrou.Mode()))
        return false;
    return ::ftruncate(FVerrou.Descripteur(), off_t(ALongueur)) == 0 && ::fdatasync(FVerrou.Descripteur()) == 0;
}

bool TFichierNetBaseVerrouille::AppliquerCoupe() {
    if (FCoupeDifferee < 0)
        return true;
    if (!Couper(FCoupeDifferee))
        return false;
    FCoupeDifferee = -1;
    return true;
}

int64_t TFichierNetBaseVerrouille::CopierDansFichier(TStream* ACible, TMemoryStream& ASource) {
    const TypeModeOuvertureFichier mode =
        FVerrou.EstPris() ? FVerrou.Mode()
                          : (ModeOuverture() != TypeModeOuvertureFichier::GOF_Aucun ? ModeOuverture()
                                                                                    : TypeModeOuvertureFichier::GOF_LectureEcriture);
    if (!TVerrouOuverture::ModeEcriture(mode))
        return TFichierNetBase::CopierDansFichier(ACible, ASource); // fails as a read-only stream does
    QString erreur;
    if (!RemplacerFichierSurement(GetNomFichier(), QByteArrayView(ASource.Octets()), mode, FVerrou, erreur,
                                  FOptionsEcriture))
        return -1;
    FCoupeDifferee = -1;
    // The name now holds the new file: the open file follows it.
    try {
        SetFichierReseau(fichiernetbaseverrouille::OuvrirReseau(GetNomFichier(), mode));
    } catch (const Exception&) {
        return -1;
    }
    return ASource.GetSize();
}

void TFichierNetBaseVerrouille::AjouterCommandesDurablement(const QList<TypeCommandeSerialisee>& ACommandes) {
    if (!FVerrou.EstPris() || !TVerrouOuverture::ModeEcriture(FVerrou.Mode())) {
        Ref<IErreur> erreur;
        EcrireCommandes(ACommandes, erreur);
        if (FVerrou.EstPris())
            ::fdatasync(FVerrou.Descripteur());
        return;
    }
    if (!EstOuvert())
        throw EExceptionEcritureFichier(
            Format(QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s"), {GetNomFichier()}));
    QByteArray blocs;
    for (const TypeCommandeSerialisee& commande : ACommandes)
        if (commande.Actions.Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier))
            blocs += commande.Flux;
    if (blocs.isEmpty())
        return;
    // A torn block still at the end goes first: the new blocks follow whole ones.
    if (!AppliquerCoupe())
        throw EExceptionEcritureFichier(
            Format(QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s"), {GetNomFichier()}));
    QString erreur;
    if (!AjouterDurablement(FVerrou.Descripteur(), QByteArrayView(blocs), erreur, FOptionsEcriture))
        throw EExceptionEcritureFichier(
            Format(QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s (%s)"),
                   {GetNomFichier(), erreur}));
}

// ---- Opening by modes

TypeModeOuvertureFichier OuvrirFichierParModes(TNetBase& ABase, TFichierNetBaseVerrouille& AFichier,
                                               const TModeOuvertureFichierDynArray& AModes,
                                               IGestionRecuperation* AGestionRecuperation,
                                               IGestionResultatVerrouillageFichier* AGestionResultat) {
    using M = TypeModeOuvertureFichier;
    const bool creation = ABase.EtatActif(etats_net_base::Creation) || ABase.EtatActif(10);
    for (qsizetype i = 0; i < AModes.size(); ++i) {
        const M mode = AModes[i];
        AFichier.FermerVerrou();
        bool ok;
        Ref<IErreur> erreur;
        try {
            if (AFichier.Existe())
                ok = AFichier.OuvrirVerrouille(mode, erreur);
            else if (creation || ABase.EtatActif(etats_net_base::EcritureFichierPropre))
                ok = AFichier.Creer(mode, erreur);
            else
                ok = true; // the read that follows reports the missing file
        } catch (const Exception&) {
            ok = false;
        }
        if (ok) {
            if (AGestionResultat)
                AGestionResultat->SuccesOuverture();
            QString texte;
            if (AGestionRecuperation && mode != M::GOF_LectureSeule && mode != M::GOF_LectureSeuleExclusive &&
                AGestionRecuperation->UtiliserRecuperation(AFichier.GetNomFichier(), texte))
                throw EExceptionAbandonPourRecuperationBackup(texte, Creer<TErreur>(texte).get());
            return mode;
        }
        AFichier.FermerVerrou();
        if (AGestionResultat)
            AGestionResultat->EchecOuverture(&ABase, mode, &AFichier, i + 1 < AModes.size() ? AModes[i + 1] : M::GOF_Aucun);
    }
    return M::GOF_Aucun;
}

// ---- Read providers

void TFournisseurFluxLecture::Preparer(TFichierNetBase* AFichier) {
    FEtaitOuvert = AFichier->GetFichierReseau() != nullptr;
    FMode = AFichier->ModeOuverture();
    auto flux = std::make_unique<TMemoryStream>();
    Remplir(AFichier, *flux);
    flux->SetPosition(0);
    AFichier->SetFichierReseau(std::make_unique<TFichierReseau>(flux.release(), true, TEncoding::UTF8()));
}

void TFournisseurFluxLecture::Restituer(TFichierNetBase* AFichier) {
    if (FEtaitOuvert)
        AFichier->SetFichierReseau(fichiernetbaseverrouille::OuvrirReseau(AFichier->GetNomFichier(), FMode));
    else
        AFichier->SetFichierReseau(nullptr);
}

void TFournisseurFluxLectureFichiersVerrouilles::Remplir(TFichierNetBase* AFichier, TMemoryStream& AFlux) {
    auto* fichier = dynamic_cast<TFichierNetBaseVerrouille*>(AFichier);
    if (!fichier || !fichier->Verrou().EstPris())
        throw EExceptionLectureFichier(
            Format(QStringLiteral("Fichier %s non verrouillé"), {AFichier->GetNomFichier()}));
    const int d = fichier->Verrou().Descripteur();
    struct stat etat {};
    if (::fstat(d, &etat) != 0)
        throw EExceptionLectureFichier(Format(QStringLiteral("Lecture impossible du fichier %s (%s)"),
                                              {AFichier->GetNomFichier(), QString::fromLocal8Bit(std::strerror(errno))}));
    QByteArray octets(qsizetype(etat.st_size), Qt::Uninitialized);
    int64_t lus = 0;
    while (lus < octets.size()) {
        const ssize_t n = ::pread(d, octets.data() + lus, size_t(octets.size() - lus), off_t(lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lus += n;
    }
    if (lus != octets.size())
        throw EExceptionLectureFichier(
            Format(QStringLiteral("Lecture incomplète du fichier %s"), {AFichier->GetNomFichier()}));
    const int64_t longueur = LongueurSansCommandeTronquee(QByteArrayView(octets));
    if (longueur < octets.size()) {
        FRapport = Format(QStringLiteral("La dernière commande du fichier %s est incomplète (%d octets) : elle est ignorée"),
                          {AFichier->GetNomFichier(), int64_t(octets.size() - longueur)});
        octets.truncate(qsizetype(longueur));
    }
    FLongueurLue = longueur;
    AFlux.Write(octets.constData(), octets.size());
}

void TFournisseurFluxLectureFluxAgglomere::Remplir(TFichierNetBase*, TMemoryStream& AFlux) {
    FFormateur.LireFlux(&AFlux);
}

} // namespace zv
