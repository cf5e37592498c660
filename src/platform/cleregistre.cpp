#include "platform/cleregistre.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

namespace zv {

namespace {

const QString KDossier = QStringLiteral("zorvane");
// Marks a key created empty: QSettings keeps no empty group. No encoded name begins with "%c".
const QString KMarqueCle = QStringLiteral("%cle");

QString& FichierImpose(TRacineRegistre ARacine) {
    static QString utilisateur;
    static QString machine;
    return ARacine == TRacineRegistre::HKEY_LOCAL_MACHINE ? machine : utilisateur;
}

QString NomFichierRacine(TRacineRegistre ARacine) {
    return ARacine == TRacineRegistre::HKEY_LOCAL_MACHINE ? QStringLiteral("HKEY_LOCAL_MACHINE.ini")
                                                          : QStringLiteral("HKEY_CURRENT_USER.ini");
}

// "%" and the separators QSettings would read as groups are escaped, so any name comes back as it
// was written. The empty name (a key's default value) has a form of its own.
QString EncoderNom(const QString& ANom) {
    if (ANom.isEmpty())
        return QStringLiteral("%vide");
    QString r;
    r.reserve(ANom.size());
    for (const QChar c : ANom) {
        if (c == u'%')
            r += QStringLiteral("%25");
        else if (c == u'/')
            r += QStringLiteral("%2F");
        else if (c == u'\\')
            r += QStringLiteral("%5C");
        else
            r += c;
    }
    return r;
}

// The components of a key path: separated by backslashes, empty ones dropped.
QStringList Composants(const QString& AChemin) {
    return AChemin.split(u'\\', Qt::SkipEmptyParts);
}

QString Groupe(const QStringList& AComposants) {
    QStringList encodes;
    encodes.reserve(AComposants.size());
    for (const QString& c : AComposants)
        encodes.append(EncoderNom(c));
    return encodes.join(u'/');
}

QString CleComplete(const QString& AGroupe, const QString& ANom) {
    return AGroupe.isEmpty() ? ANom : AGroupe + u'/' + ANom;
}

bool GroupeExiste(QSettings& AReglages, const QString& AGroupe) {
    if (AGroupe.isEmpty())
        return true;
    AReglages.beginGroup(AGroupe);
    const bool existe = !AReglages.childKeys().isEmpty() || !AReglages.childGroups().isEmpty();
    AReglages.endGroup();
    return existe;
}

// The user's hive lives in a folder only the user can enter, in a file only the user can read;
// creating the file empty first gives it those rights before anything is written in it.
bool PreparerFichier(TRacineRegistre ARacine, const QString& AFichier) {
    const QFileInfo info(AFichier);
    const QString dossier = info.absolutePath();
    const bool prive = ARacine == TRacineRegistre::HKEY_CURRENT_USER;
    if (!QFileInfo(dossier).isDir()) {
        if (!QDir().mkpath(QFileInfo(dossier).absolutePath()))
            return false;
        const QFile::Permissions droits = prive ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                : QFile::Permissions(0x7755);
        if (!QDir().mkdir(dossier, droits) && !QFileInfo(dossier).isDir())
            return false;
    }
    if (prive && !info.exists()) {
        QFile f(AFichier);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return QFileInfo::exists(AFichier);
    }
    return true;
}

std::unique_ptr<QSettings> Reglages(TRacineRegistre ARacine) {
    const QString fichier = FichierRacineRegistre(ARacine);
    if (fichier.isEmpty())
        return nullptr;
    return std::make_unique<QSettings>(fichier, QSettings::IniFormat);
}

} // namespace

QString FichierRacineRegistre(TRacineRegistre ARacine) {
    if (ARacine == TRacineRegistre::Aucune)
        return QString();
    if (const QString& impose = FichierImpose(ARacine); !impose.isEmpty())
        return impose;
    const QString relatif = KDossier + u'/' + NomFichierRacine(ARacine);
    const QString utilisateur = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (ARacine == TRacineRegistre::HKEY_CURRENT_USER)
        return utilisateur + u'/' + relatif;
    QStringList systeme = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    systeme.removeAll(utilisateur);
    for (const QString& d : std::as_const(systeme))
        if (QFileInfo::exists(d + u'/' + relatif))
            return d + u'/' + relatif;
    return (systeme.isEmpty() ? QStringLiteral("/etc/xdg") : systeme.first()) + u'/' + relatif;
}

void DefinirFichierRacineRegistre(TRacineRegistre ARacine, const QString& AFichier) {
    if (ARacine != TRacineRegistre::Aucune)
        FichierImpose(ARacine) = AFichier;
}

TCleRegistre::TCleRegistre(TRacineRegistre ARacine, QString AChemin, QString AGroupe,
                           std::unique_ptr<QSettings> AReglages)
    : FRacine(ARacine), FChemin(std::move(AChemin)), FGroupe(std::move(AGroupe)), FReglages(std::move(AReglages)) {}

TCleRegistre::~TCleRegistre() = default;

std::unique_ptr<TCleRegistre> TCleRegistre::Ouvrir(TRacineRegistre ARacine, const QString& AChemin, bool ACreer) {
    std::unique_ptr<QSettings> reglages = Reglages(ARacine);
    if (!reglages)
        return nullptr;
    const QStringList composants = Composants(AChemin);
    const QString groupe = Groupe(composants);
    if (!GroupeExiste(*reglages, groupe)) {
        if (!ACreer || !PreparerFichier(ARacine, reglages->fileName()))
            return nullptr;
        reglages->setValue(CleComplete(groupe, KMarqueCle), QString());
        reglages->sync();
        if (reglages->status() != QSettings::NoError) {
            reglages->remove(CleComplete(groupe, KMarqueCle));
            return nullptr;
        }
    }
    return std::unique_ptr<TCleRegistre>(
        new TCleRegistre(ARacine, composants.join(u'\\'), groupe, std::move(reglages)));
}

bool TCleRegistre::Existe(TRacineRegistre ARacine, const QString& AChemin) {
    std::unique_ptr<QSettings> reglages = Reglages(ARacine);
    return reglages && GroupeExiste(*reglages, Groupe(Composants(AChemin)));
}

std::optional<QString> TCleRegistre::LireChaine(const QString& ANom) const {
    const QString cle = CleComplete(FGroupe, EncoderNom(ANom));
    if (!FReglages->contains(cle))
        return std::nullopt;
    return FReglages->value(cle).toString();
}

bool TCleRegistre::ExisteValeur(const QString& ANom) const {
    return FReglages->contains(CleComplete(FGroupe, EncoderNom(ANom)));
}

bool TCleRegistre::EcrireChaine(const QString& ANom, const QString& AValeur) {
    if (!PreparerFichier(FRacine, FReglages->fileName()))
        return false;
    const QString cle = CleComplete(FGroupe, EncoderNom(ANom));
    const std::optional<QString> ancienne = LireChaine(ANom);
    FReglages->setValue(cle, AValeur);
    FReglages->sync();
    if (FReglages->status() == QSettings::NoError)
        return true;
    // Keep what the file holds, so that later reads in this process do not see the lost value.
    if (ancienne)
        FReglages->setValue(cle, *ancienne);
    else
        FReglages->remove(cle);
    return false;
}

} // namespace zv
