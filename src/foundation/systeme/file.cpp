#include "foundation/systeme/file.h"

#include "foundation/text/format.h"
#include "foundation/systeme/entreesdossier.h"
#include "foundation/systeme/mvfactoryguid.h"
#include "foundation/systeme/path.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

namespace zv {

namespace {

// The first entry matching APath, which may hold wildcards in its name part.
bool PremiereEntree(const QString& APath, QFileInfo& AInfo) {
    if (APath.isEmpty())
        return false;
    const QFileInfo chemin(APath);
    const QString masque = chemin.fileName();
    if (!masque.contains(u'*') && !masque.contains(u'?')) {
        AInfo = chemin;
        return chemin.exists();
    }
    const QFileInfoList entrees = EntreesDossier(chemin.path(), masque, true);
    if (entrees.isEmpty())
        return false;
    AInfo = entrees.first();
    return true;
}

// ChangeFileExt: the extension of the name part replaced (or added).
QString ChangerExtension(const QString& ANom, const QString& AExtension) {
    const qsizetype point = ANom.lastIndexOf(u'.');
    const qsizetype separateur = ANom.lastIndexOf(u'/');
    return (point > separateur ? ANom.left(point) : ANom) + AExtension;
}

} // namespace

bool TFile::Delete(const QString& APath) {
    return !APath.isEmpty() && QFile::remove(APath);
}

bool TFile::Exists(const QString& APath) {
    const QFileInfo info(APath);
    return !APath.isEmpty() && info.exists() && !info.isDir();
}

TDateTime TFile::CreationTime(const QString& APath) {
    QFileInfo info;
    if (!PremiereEntree(APath, info))
        return TDateTime();
    const QDateTime creation = info.birthTime();
    return QDateTimeToDateTime((creation.isValid() ? creation : info.lastModified()).toLocalTime());
}

TDateTime TFile::LastWriteTime(const QString& APath) {
    QFileInfo info;
    if (!PremiereEntree(APath, info))
        return TDateTime();
    return QDateTimeToDateTime(info.lastModified().toLocalTime());
}

int64_t TFile::GetSize(const QString& APath) {
    QFileInfo info;
    if (!PremiereEntree(APath, info) || info.isDir())
        return 0;
    return info.size();
}

QString TFile::TailleEnChaine(int64_t ATaille) {
    static const char* const unites[] = {"o.", " Ko", " Mo", " Go", " To"};
    int rang = 0;
    while (rang < 4 && (uint64_t(ATaille) >> (10 * (rang + 1))) != 0)
        ++rang;
    const double valeur = double(ATaille) / double(uint64_t(1) << (10 * rang));
    const int decimales = valeur < 10 ? 2 : valeur < 100 ? 1 : 0;
    return Format(QStringLiteral("%.*f%s"), {decimales, valeur, unites[rang]});
}

QString TFile::ExpandName(const QString& APath) {
    if (APath.contains(u'/'))
        return APath;
    return IncludeTrailingPathDelimiter(QDir::currentPath()) + APath;
}

bool TFile::ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime ADateCreation) {
    QFile f(ANomFichier);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    return f.setFileTime(DateTimeToQDateTime(ADateCreation), QFileDevice::FileBirthTime);
}

bool TFile::DroitReelDEcrireDansRepertoire(const QString& APathRep) {
    const QString nom = IncludeTrailingPathDelimiter(APathRep) + TMVFactoryGUID::CreateGUID();
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.close();
    return f.remove();
}

QString TFile::NomFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension) {
    const QString dossier = IncludeTrailingPathDelimiter(APathRep.isEmpty() ? RepertoireTemporaire() : APathRep);
    QString prefixe = APrefixe.left(3);
    prefixe.replace(u'/', u'_');
    // A few tries, in case the name with the new extension is taken.
    for (int essai = 0; essai < 100; ++essai) {
        QTemporaryFile f(dossier + prefixe + QStringLiteral("XXXXXX.tmp"));
        f.setAutoRemove(false);
        if (!f.open())
            return QString();
        const QString nom = f.fileName();
        f.close();
        if (AExtension.isEmpty())
            return nom;
        QFile::remove(nom);
        const QString final = ChangerExtension(nom, AExtension);
        if (!QFileInfo::exists(final) && !QFileInfo(final).isSymLink())
            return final;
    }
    return QString();
}

} // namespace zv
