#include "foundation/crypto/magasincertificats.h"

#include "foundation/errors/exception.h"
#include "foundation/errors/exceptionserialisable.h"
#include "foundation/text/format.h"
#include "foundation/crypto/singletoncryptographiems.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace zv {

namespace {

std::mutex GVerrouDossiers;
QString GDossierMachine = QStringLiteral("/var/lib/zorvane/Certificats");
QString GDossierUtilisateur;

const QString cMessageAjout =
    QStringLiteral("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");

QString NomFichier(ICertificat* ACertificat) {
    std::array<uint8_t, 20> empreinte;
    ACertificat->GetEmpreinteSha1(empreinte);
    return Hexa20(empreinte.data()) + QStringLiteral(".crt");
}

// The certificate of a PEM text; none when the text holds none.
Ref<ICertificat> CertificatDePem(const QByteArray& APem) {
    Ref<ICertificat> certificat = CreerCertificat();
    try {
        certificat->Deserialiser(APem);
    } catch (const Exception&) {
        return {};
    }
    return certificat;
}

QByteArray Pem(X509* ACertificat) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || PEM_write_bio_X509(bio.get(), ACertificat) != 1)
        CreerExceptionDerniereErreurCrypto(cMessageAjout)->Raise();
    char* texte = nullptr;
    const long taille = BIO_get_mem_data(bio.get(), &texte);
    return QByteArray(texte, taille);
}

// The errno of a failed file operation, EIO when the system left none.
int CodeErreur() {
    return errno != 0 ? errno : EIO;
}

} // namespace

QList<Ref<ICertificat>> TMagasinCertificats::GetCertificats() {
    QList<Ref<ICertificat>> certificats;
    if (FDossier.isEmpty())
        return certificats;
    const QDir dossier(FDossier);
    for (const QString& nom : dossier.entryList({QStringLiteral("*.crt")}, QDir::Files, QDir::Name)) {
        QFile fichier(dossier.filePath(nom));
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        if (Ref<ICertificat> certificat = CertificatDePem(fichier.readAll()))
            certificats.append(certificat);
    }
    return certificats;
}

void TMagasinCertificats::Ajouter(ICertificat* ACertificat, const QString& ADescripteur, Ref<ICertificat>& ANouveau) {
    if (!ACertificat || !ACertificat->GetContexte() || FDossier.isEmpty() || !QDir(FDossier).exists())
        CreerExceptionSysteme(cMessageAjout, FDossier.isEmpty() || ACertificat ? ENOENT : EINVAL)->Raise();
    const QByteArray pem = Pem(ACertificat->GetContexte());
    QSaveFile fichier(QDir(FDossier).filePath(NomFichier(ACertificat)));
    errno = 0;
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(pem) != pem.size() || !fichier.commit())
        CreerExceptionSysteme(cMessageAjout, CodeErreur())->Raise();
    ANouveau = CertificatDePem(pem);
    if (!ADescripteur.isEmpty()) {
        bool presente = false;
        if (ANouveau->ChercherClePrivee(presente) && presente)
            ANouveau->DonnerDroitsCleePrivee(ADescripteur);
    }
}

Ref<ICertificat> TMagasinCertificats::ChercherParEmpreinte(const std::array<uint8_t, 20>& AEmpreinte) {
    for (const Ref<ICertificat>& certificat : GetCertificats()) {
        std::array<uint8_t, 20> empreinte;
        certificat->GetEmpreinteSha1(empreinte);
        if (empreinte == AEmpreinte)
            return certificat;
    }
    return {};
}

Ref<ICertificat> TMagasinCertificats::ChercherParSujet(const QString& ASujet) {
    for (const Ref<ICertificat>& certificat : GetCertificats())
        if (certificat->GetNomSujet(CERT_X500_NAME_STR).contains(ASujet, Qt::CaseInsensitive))
            return certificat;
    return {};
}

Ref<IMagasinCertificats> CreerMagasinCertificats() {
    return Creer<TMagasinCertificats>();
}

Ref<IMagasinCertificats> OuvrirMagasinSysteme(const QString& ANom, bool AMachine) {
    const bool nomSimple = !ANom.isEmpty() && ANom != u"." && ANom != u".." && !ANom.contains(u'/') &&
                           !ANom.contains(u'\\') && !ANom.contains(QChar(0));
    const QString chemin = QDir(DossierMagasinsSysteme(AMachine)).filePath(ANom);
    if (!nomSimple || !QFileInfo(chemin).isDir()) {
        const int code = nomSimple ? ENOENT : EINVAL;
        throw Exception(Format(QStringLiteral("Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s"),
                               {ANom, code, QString::fromLocal8Bit(std::strerror(code))}));
    }
    Ref<IMagasinCertificats> magasin = CreerMagasinCertificats();
    magasin->SetHandle(chemin);
    return magasin;
}

QString DossierMagasinsSysteme(bool AMachine) {
    std::lock_guard verrou(GVerrouDossiers);
    if (AMachine)
        return GDossierMachine;
    if (GDossierUtilisateur.isEmpty())
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("Zorvane/Certificats"));
    return GDossierUtilisateur;
}

void DefinirDossierMagasinsSysteme(bool AMachine, const QString& ADossier) {
    std::lock_guard verrou(GVerrouDossiers);
    (AMachine ? GDossierMachine : GDossierUtilisateur) = ADossier;
}

} // namespace zv
