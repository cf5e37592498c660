#include "storage/fileset/fichiersannexes.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "storage/basefile/fichiernetbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/units/compresseurzip.h"
#include "storage/locks/verrououverture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstdio>

namespace zv {

namespace fichiersannexes {

const QString DossierUtilisateurs = QStringLiteral("UTILISATEURS");

// Copies ASource over ADestination, replacing it.
bool CopierEnRemplacant(const QString& ASource, const QString& ADestination) {
    if (QFileInfo::exists(ADestination) && !QFile::remove(ADestination))
        return false;
    return QFile::copy(ASource, ADestination);
}

bool CreerDossierDe(const QString& AChemin) { return QDir().mkpath(QFileInfo(AChemin).absolutePath()); }

} // namespace fichiersannexes

const QStringList& ExtensionsFichiersAnnexes() {
    static const QStringList extensions{QStringLiteral(".sem"), QStringLiteral(".bak"),  QStringLiteral(".tmp"),
                                        QStringLiteral(".zip"), QStringLiteral(".sav"),  QStringLiteral(".ivb"),
                                        QStringLiteral(".arch"), QStringLiteral(".cfg"), QStringLiteral(".sauv"),
                                        QStringLiteral(".~zvn")};
    return extensions;
}

QString DossierAnnexe(const QString& ANomFichier) {
    const int barre = ANomFichier.lastIndexOf(QLatin1Char('/'));
    QString nom = ANomFichier.mid(barre + 1);
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    if (point >= 0)
        nom.truncate(point);
    return ANomFichier.left(barre + 1) + Trim(nom);
}

QString NomFichierUtilisateurBase(const QString& ANomFichierBase, uint32_t AGenre, uint32_t ANumero,
                                  uint32_t AVariante, const QString& AExtension) {
    using namespace fichiersannexes;
    // Format writes hexadecimal digits in upper case; the names have them in lower case.
    const QString dossier = DossierAnnexe(ANomFichierBase) + QLatin1Char('/') + DossierUtilisateurs + QLatin1Char('/');
    const QString nom =
        dossier + Format(QStringLiteral("%.2x_%.8x_%.2x."), {AGenre, ANumero, AVariante}).toLower() + AExtension;
    const QString ancien = dossier + Format(QStringLiteral("%.2x_%.8x."), {AGenre, ANumero}).toLower() + AExtension;
    if (QFileInfo(ancien).isFile())
        std::rename(QFile::encodeName(ancien).constData(), QFile::encodeName(nom).constData());
    return nom;
}

QStringList ListeFichiersAnnexes(const QString& ANomBase, bool AAvecFichierBase, bool AAvecDossierUtilisateurs) {
    QStringList liste;
    if (AAvecFichierBase)
        liste << ANomBase;
    if (AAvecDossierUtilisateurs) {
        const QDir dossier(DossierAnnexe(ANomBase) + QLatin1Char('/') + fichiersannexes::DossierUtilisateurs);
        for (const QFileInfo& f : dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            liste << f.filePath();
    }
    return liste;
}

QStringList FichiersAnnexesTransportes(const QString& ANomBase) {
    QStringList liste = ListeFichiersAnnexes(ANomBase, false, true);
    liste.removeIf([](const QString& ANom) {
        const QString suffixe = QLatin1Char('.') + QFileInfo(ANom).suffix();
        return ExtensionsFichiersAnnexes().contains(suffixe, Qt::CaseInsensitive);
    });
    return liste;
}

QString CheminCanonique(const QString& AChemin) {
    QString chemin = QDir::cleanPath(QFileInfo(AChemin).absoluteFilePath());
    QString suite;
    // The deepest part that exists is resolved; the rest is kept as written.
    while (!chemin.isEmpty()) {
        const QString canonique = QFileInfo(chemin).canonicalFilePath();
        if (!canonique.isEmpty())
            return suite.isEmpty() ? canonique : QDir::cleanPath(canonique + QLatin1Char('/') + suite);
        const int barre = chemin.lastIndexOf(QLatin1Char('/'));
        if (barre < 0)
            break;
        suite = suite.isEmpty() ? chemin.mid(barre + 1) : chemin.mid(barre + 1) + QLatin1Char('/') + suite;
        chemin.truncate(barre);
        if (chemin.isEmpty())
            chemin = QStringLiteral("/");
        else if (chemin == QLatin1String("/"))
            return QDir::cleanPath(QLatin1Char('/') + suite);
    }
    return QDir::cleanPath(AChemin);
}

bool MemeChemin(const QString& AChemin1, const QString& AChemin2) {
    return CheminCanonique(AChemin1) == CheminCanonique(AChemin2);
}

QString NomAnnexeDestination(const QString& ANom, const QString& AAncienNom, const QString& ANouveauNom) {
    QString destination = ANom;
    const QString ancien = DossierAnnexe(AAncienNom);
    const int i = destination.indexOf(ancien);
    if (i >= 0)
        destination.replace(i, ancien.size(), DossierAnnexe(ANouveauNom));
    return destination;
}

void CopierListeFichiersAnnexes(const QString& AAncienNom, const QString& ANouveauNom, const QStringList& AListe) {
    using namespace fichiersannexes;
    for (const QString& source : AListe) {
        if (!QFileInfo(source).isFile())
            continue;
        const QString destination = NomAnnexeDestination(source, AAncienNom, ANouveauNom);
        if (MemeChemin(source, destination))
            continue;
        if (!CreerDossierDe(destination) || !CopierEnRemplacant(source, destination))
            throw EInOutError(Format(QStringLiteral("Erreur de copie du fichier %s en %s"), {source, destination}));
    }
}

bool CopierFichiersAnnexes(const QString& AAncienNom, const QString& ANouveauNom, Ref<IErreur>& AErreur,
                           bool ACopieParNom, const QStringList& AListe, TFichierNetBase* AFichier) {
    using namespace fichiersannexes;
    try {
        if (AFichier) {
            const QString source = AFichier->GetNomFichier();
            const QString echec = Format(QStringLiteral("Impossible de copier le fichier %s en %s"), {source, ANouveauNom});
            if (QFileInfo::exists(ANouveauNom)) {
                TVerrouOuverture essai;
                if (!essai.Prendre(ANouveauNom, TypeModeOuvertureFichier::GOF_LectureEcriture))
                    throw EInOutError(echec);
            }
            bool ok = false;
            if (ACopieParNom && QFileInfo::exists(source)) {
                ok = CreerDossierDe(ANouveauNom) && CopierEnRemplacant(source, ANouveauNom);
            } else if (TFichierReseau* reseau = AFichier->GetFichierReseau()) {
                // The open file, read from its first byte.
                TStream* flux = reseau->Flux();
                const int64_t position = flux->GetPosition();
                QByteArray octets(qsizetype(flux->GetSize()), Qt::Uninitialized);
                flux->SetPosition(0);
                ok = flux->Read(octets.data(), octets.size()) == octets.size();
                flux->SetPosition(position);
                QFile destination(ANouveauNom);
                ok = ok && CreerDossierDe(ANouveauNom) && destination.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                     destination.write(octets) == octets.size();
            }
            if (!ok)
                throw EInOutError(echec);
        }
        CopierListeFichiersAnnexes(AAncienNom, ANouveauNom, AListe);
        return true;
    } catch (const Exception& e) {
        AErreur = Creer<TErreur>(e.Message());
        return false;
    }
}

bool ArchiverFichiersAnnexes(TCompresseurZip& AArchiveur, const QStringList& AListe, TFichierNetBase* AFichier) {
    try {
        bool ok = true;
        if (AFichier) {
            TFichierReseau* reseau = AFichier->GetFichierReseau();
            if (!AFichier->Existe() || !reseau) {
                ok = false;
            } else {
                TStream* flux = reseau->Flux();
                const int64_t position = flux->GetPosition();
                flux->SetPosition(0);
                ok = AArchiveur.AjouterFichierDepuisStream(AFichier->GetNomFichier(), flux, false);
                flux->SetPosition(position);
            }
        }
        for (const QString& nom : AListe)
            ok = AArchiveur.AjouterFichier(nom, false, nom) && ok;
        return ok;
    } catch (const EExceptionNet&) {
        throw;
    } catch (const std::exception& e) {
        throw EExceptionNet(ResultatDException(e)->GetMessage());
    }
}

bool DeplacerFichiersAnnexes(const QString& AAncienNom, const QString& ANouveauNom, Ref<IErreur>& AErreur,
                             bool ADeplacer) {
    using namespace fichiersannexes;
    const QStringList liste = ListeFichiersAnnexes(AAncienNom, true, true);
    try {
        if (!ADeplacer) {
            CopierListeFichiersAnnexes(AAncienNom, ANouveauNom, liste);
            return true;
        }
        for (const QString& source : liste) {
            if (!QFileInfo(source).isFile())
                continue;
            QString destination = NomAnnexeDestination(source, AAncienNom, ANouveauNom);
            if (source == AAncienNom)
                destination = QFileInfo(destination).path() + QLatin1Char('/') +
                              QFileInfo(destination).completeBaseName() + QLatin1Char('.') +
                              QFileInfo(ANouveauNom).suffix();
            if (MemeChemin(source, destination))
                continue;
            const QByteArray s = QFile::encodeName(source);
            const QByteArray d = QFile::encodeName(destination);
            bool ok = CreerDossierDe(destination);
            if (ok && std::rename(s.constData(), d.constData()) != 0)
                // Another volume: copy, then remove the source.
                ok = errno == EXDEV && CopierEnRemplacant(source, destination) && QFile::remove(source);
            if (!ok)
                throw EInOutError(
                    Format(QStringLiteral("Erreur de renommage du fichier %s en %s"), {source, destination}));
        }
        return true;
    } catch (const Exception& e) {
        AErreur = Creer<TErreur>(e.Message());
        return false;
    }
}

} // namespace zv
