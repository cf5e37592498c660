#include "storage/archives/zipper.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "platform/chemins.h"
#include "storage/locks/ecrituresure.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

#include <utility>

namespace zv {

namespace zipper {

QString MessageZip(zip_error_t* AErreur) { return QString::fromLocal8Bit(zip_error_strerror(AErreur)); }

QString MessageArchive(zip_t* AArchive) { return QString::fromLocal8Bit(zip_strerror(AArchive)); }

// One part of a name against one part of a mask, "*" and "?" as wildcards; both in lower case.
bool CorrespondPartie(QStringView ANom, QStringView AMasque) {
    qsizetype n = 0, m = 0, etoile = -1, reprise = 0;
    while (n < ANom.size()) {
        if (m < AMasque.size() && (AMasque[m] == QLatin1Char('?') || AMasque[m] == ANom[n])) {
            ++n;
            ++m;
        } else if (m < AMasque.size() && AMasque[m] == QLatin1Char('*')) {
            etoile = m++;
            reprise = n;
        } else if (etoile >= 0) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < AMasque.size() && AMasque[m] == QLatin1Char('*'))
        ++m;
    return m == AMasque.size();
}

// Files already compressed (pictures, documents that are zip archives themselves) are stored as
// they are: deflating them again costs time for nothing.
bool EstDejaCompresse(const QString& ANom) {
    static const QStringList extensions{
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
        QStringLiteral("zip"),  QStringLiteral("gz"),   QStringLiteral("7z"),  QStringLiteral("pdf"),
        QStringLiteral("docx"), QStringLiteral("xlsx"), QStringLiteral("pptx"), QStringLiteral("odt"),
        QStringLiteral("ods"),  QStringLiteral("mp3"),  QStringLiteral("mp4")};
    const int point = ANom.lastIndexOf(QLatin1Char('.'));
    return point >= 0 && extensions.contains(ANom.mid(point + 1), Qt::CaseInsensitive);
}

// The empty zip archive: its end-of-central-directory record alone.
QByteArray ArchiveVide() { return QByteArray(4, '\0').replace(0, 4, "PK\x05\x06").append(QByteArray(18, '\0')); }

QString Normaliser(const QString& ANom) { return CheminWindowsVersNatif(ANom); }

bool APartieRemontante(const QString& ANom) {
    const QStringList parties = Normaliser(ANom).split(QLatin1Char('/'));
    return parties.contains(QStringLiteral(".."));
}

} // namespace zipper

QString NomEntreeZip(const QString& ANom, const QString& ABaseDirectory) {
    QString nom = zipper::Normaliser(ANom);
    QString base = zipper::Normaliser(ABaseDirectory);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.isEmpty() && nom.startsWith(base + QLatin1Char('/')))
        nom = nom.mid(base.size() + 1);
    // A drive ("C:") goes with the leading separators; "." parts are dropped.
    if (nom.size() >= 2 && nom[1] == QLatin1Char(':') && nom[0].isLetter())
        nom = nom.mid(2);
    QStringList parties;
    for (const QString& partie : nom.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (partie != QStringLiteral("."))
            parties << partie;
    return parties.join(QLatin1Char('/'));
}

bool CorrespondMasqueZip(const QString& ANom, const QString& AMasque) {
    const QStringList noms = zipper::Normaliser(ANom).toLower().split(QLatin1Char('/'));
    const QStringList masques = zipper::Normaliser(AMasque).toLower().split(QLatin1Char('/'));
    if (noms.size() != masques.size())
        return false;
    for (qsizetype i = 0; i < noms.size(); ++i) {
        if (masques[i] == QStringLiteral("*.*") ? noms[i].isEmpty() : !zipper::CorrespondPartie(noms[i], masques[i]))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writer

struct TMVAbZipper::TDonnees {
    // The archive is written here, then renamed or copied to where it goes.
    QTemporaryDir Prive;
    QString Provisoire;
    zip_t* Archive = nullptr;

    explicit TDonnees(const QString& AModele) : Prive(AModele) {}
    ~TDonnees() {
        if (Archive)
            zip_discard(Archive);
    }
};

TMVAbZipper::TMVAbZipper() = default;

TMVAbZipper::~TMVAbZipper() { CloseArchive(); }

void TMVAbZipper::SetFileName(const QString& AFileName) {
    CloseArchive();
    FFileName = AFileName;
    FStream = nullptr;
    Demarrer();
}

void TMVAbZipper::ChargerDepuisStream(TStream* AStream, int32_t ATypeArchive) {
    if (ATypeArchive < 1 || ATypeArchive > 3)
        throw EExceptionZip(Format(QStringLiteral("Type d'archive non géré : %d"), {ATypeArchive}));
    CloseArchive();
    FFileName = QStringLiteral("ArchiveStream");
    FStream = AStream;
    Demarrer();
}

void TMVAbZipper::Demarrer() {
    // Beside the archive for a file (the rename stays on its volume), in the temporary folder for a
    // stream; a folder of the owner's alone either way.
    const QFileInfo info(FFileName);
    const QString modele = FStream ? QString(QDir::tempPath() + QStringLiteral("/zv-archive-XXXXXX"))
                                   : ModeleDossierPrive(FFileName);
    auto donnees = std::make_unique<TDonnees>(modele);
    if (!donnees->Prive.isValid())
        throw EExceptionZip(Format(QStringLiteral("Impossible de créer l'archive %s"), {FFileName}));
    donnees->Provisoire = donnees->Prive.filePath(FStream ? QStringLiteral("archive.zip") : info.fileName());
    int erreur = 0;
    donnees->Archive = zip_open(QFile::encodeName(donnees->Provisoire).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!donnees->Archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, erreur);
        const QString message = zipper::MessageZip(&e);
        zip_error_fini(&e);
        throw EExceptionZip(Format(QStringLiteral("Impossible de créer l'archive %s : %s"), {FFileName, message}));
    }
    FDonnees = std::move(donnees);
    FCount = 0;
}

void TMVAbZipper::VerifierOuverte() const {
    if (!FDonnees || !FDonnees->Archive)
        throw EExceptionZip(QStringLiteral("Aucune archive ouverte"));
}

bool TMVAbZipper::AjouterFichier(const QString& ANom, const QString& ADisque) {
    VerifierOuverte();
    if (!QFileInfo(ADisque).isFile())
        return false;
    const QString nom = NomEntreeZip(ANom, BaseDirectory);
    zip_source_t* source = zip_source_file(FDonnees->Archive, QFile::encodeName(ADisque).constData(), 0, -1);
    if (!source)
        throw EExceptionZip(Format(QStringLiteral("Impossible d'ajouter %s : %s"), {ADisque, zipper::MessageArchive(FDonnees->Archive)}));
    const zip_int64_t index = zip_file_add(FDonnees->Archive, nom.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw EExceptionZip(Format(QStringLiteral("Impossible d'ajouter %s : %s"), {ADisque, zipper::MessageArchive(FDonnees->Archive)}));
    }
    if (zipper::EstDejaCompresse(nom))
        zip_set_file_compression(FDonnees->Archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    ++FCount;
    return true;
}

void TMVAbZipper::AjouterDepuisFlux(const QString& ANom, TStream* AStream, TDateTime ADate) {
    VerifierOuverte();
    const QString nom = NomEntreeZip(ANom, BaseDirectory);
    QByteArray& contenu = FContenus.emplace_back();
    const int64_t position = AStream->GetPosition();
    AStream->SetPosition(0);
    contenu.resize(AStream->GetSize());
    AStream->ReadBuffer(contenu.data(), contenu.size());
    AStream->SetPosition(position);
    zip_source_t* source = zip_source_buffer(FDonnees->Archive, contenu.constData(), zip_uint64_t(contenu.size()), 0);
    const zip_int64_t index = source ? zip_file_add(FDonnees->Archive, nom.toUtf8().constData(), source,
                                                    ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                     : -1;
    if (index < 0) {
        if (source)
            zip_source_free(source);
        throw EExceptionZip(Format(QStringLiteral("Impossible d'ajouter %s : %s"), {ANom, zipper::MessageArchive(FDonnees->Archive)}));
    }
    if (ADate.Valeur != 0)
        zip_file_set_mtime(FDonnees->Archive, zip_uint64_t(index), time_t(DateTimeToQDateTime(ADate).toSecsSinceEpoch()), 0);
    ++FCount;
}

void TMVAbZipper::Save() {
    VerifierOuverte();
    std::unique_ptr<TDonnees> donnees = std::move(FDonnees);
    zip_t* archive = std::exchange(donnees->Archive, nullptr);
    // The entries added from streams are read here: their bytes go only afterwards.
    const int ferme = zip_close(archive);
    if (ferme != 0) {
        const QString message = zipper::MessageArchive(archive);
        zip_discard(archive);
        FContenus.clear();
        throw EExceptionZip(Format(QStringLiteral("Impossible d'écrire l'archive %s : %s"), {FFileName, message}));
    }
    FContenus.clear();
    // libzip writes nothing for an archive without entries.
    if (!QFileInfo::exists(donnees->Provisoire)) {
        QFile vide(donnees->Provisoire);
        if (!vide.open(QIODevice::WriteOnly) || vide.write(zipper::ArchiveVide()) != 22)
            throw EExceptionZip(Format(QStringLiteral("Impossible d'écrire l'archive %s"), {FFileName}));
    }
    if (FStream) {
        QFile f(donnees->Provisoire);
        if (!f.open(QIODevice::ReadOnly))
            throw EExceptionZip(Format(QStringLiteral("Impossible d'écrire l'archive %s"), {FFileName}));
        const QByteArray octets = f.readAll();
        FStream->SetSize(0);
        FStream->WriteBuffer(octets.constData(), octets.size());
        FStream->SetPosition(0);
        return;
    }
    if (!PublierFichierPrive(donnees->Provisoire, FFileName))
        throw EExceptionZip(Format(QStringLiteral("Impossible d'écrire l'archive %s"), {FFileName}));
}

void TMVAbZipper::CloseArchive() {
    FDonnees.reset();
    FContenus.clear();
}

// ---------------------------------------------------------------------------------------------
// Reader

struct TMVAbUnZipper::TDonnees {
    zip_t* Archive = nullptr;
    ~TDonnees() {
        if (Archive)
            zip_discard(Archive);
    }
};

TMVAbUnZipper::TMVAbUnZipper() = default;

TMVAbUnZipper::~TMVAbUnZipper() = default;

bool TMVAbUnZipper::EstOuverte() const noexcept { return FDonnees && FDonnees->Archive; }

void TMVAbUnZipper::CloseArchive() {
    FDonnees.reset();
    FContenu.clear();
    FElements.clear();
}

void TMVAbUnZipper::Ouvrir(const QString& ANomFichier) {
    CloseArchive();
    FFileName = ANomFichier;
    int erreur = 0;
    zip_t* archive = zip_open(QFile::encodeName(ANomFichier).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, erreur);
        const QString message = zipper::MessageZip(&e);
        zip_error_fini(&e);
        throw EExceptionZip(Format(QStringLiteral("Impossible d'ouvrir l'archive %s : %s"), {ANomFichier, message}));
    }
    FDonnees = std::make_unique<TDonnees>();
    FDonnees->Archive = archive;
    Charger();
}

void TMVAbUnZipper::ChargerDepuisStream(TStream* AStream, int32_t ATypeArchive) {
    if (ATypeArchive < 1 || ATypeArchive > 3)
        throw EExceptionZip(Format(QStringLiteral("Type d'archive non géré : %d"), {ATypeArchive}));
    if (!AStream || AStream->GetSize() == 0)
        throw EExceptionZip(QStringLiteral("Flux d'archive invalide"));
    CloseArchive();
    FFileName = QStringLiteral("ArchiveDepuisStream");
    AStream->SetPosition(0);
    FContenu.resize(AStream->GetSize());
    AStream->ReadBuffer(FContenu.data(), FContenu.size());
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* source = zip_source_buffer_create(FContenu.constData(), zip_uint64_t(FContenu.size()), 0, &erreur);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur) : nullptr;
    if (!archive) {
        const QString message = zipper::MessageZip(&erreur);
        zip_error_fini(&erreur);
        if (source)
            zip_source_free(source);
        FContenu.clear();
        throw EExceptionZip(Format(QStringLiteral("Impossible d'ouvrir l'archive %s : %s"), {FFileName, message}));
    }
    zip_error_fini(&erreur);
    FDonnees = std::make_unique<TDonnees>();
    FDonnees->Archive = archive;
    Charger();
}

void TMVAbUnZipper::Charger() {
    zip_t* archive = FDonnees->Archive;
    const zip_int64_t nombre = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < nombre; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            continue;
        TElementZip element;
        element.Index = zip_uint64_t(i);
        element.FileName = CheminWindowsVersNatif(QString::fromUtf8(stat.name));
        element.EstDossier = element.FileName.endsWith(QLatin1Char('/'));
        element.Taille = (stat.valid & ZIP_STAT_SIZE) ? int64_t(stat.size) : 0;
        if (stat.valid & ZIP_STAT_MTIME)
            element.Modification = QDateTimeToDateTime(QDateTime::fromSecsSinceEpoch(stat.mtime));
        zip_uint8_t systeme = 0;
        zip_uint32_t attributs = 0;
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &systeme, &attributs) == 0 &&
            systeme == ZIP_OPSYS_UNIX)
            element.EstLien = ((attributs >> 16) & S_IFMT) == S_IFLNK;
        FElements << element;
    }
}

qsizetype TMVAbUnZipper::Chercher(const QString& ANom) const {
    const QString nom = CheminWindowsVersNatif(ANom);
    for (qsizetype i = 0; i < FElements.size(); ++i)
        if (FElements[i].FileName.compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TMVAbUnZipper::ClearTags() {
    for (TElementZip& e : FElements)
        e.Tagged = false;
}

int32_t TMVAbUnZipper::TagItems(const QString& AMasque) {
    int32_t nombre = 0;
    for (TElementZip& e : FElements) {
        if (!e.EstDossier && CorrespondMasqueZip(e.FileName, AMasque)) {
            e.Tagged = true;
            ++nombre;
        }
    }
    return nombre;
}

QByteArray TMVAbUnZipper::ExtraireEnMemoire(const TElementZip& AElement) {
    if (!EstOuverte())
        throw EExceptionZip(QStringLiteral("Aucune archive ouverte"));
    if (SurConfirmation)
        SurConfirmation(AElement);
    zip_file_t* f = zip_fopen_index(FDonnees->Archive, AElement.Index, 0);
    if (!f)
        throw EExceptionZip(Format(QStringLiteral("Impossible de lire %s : %s"), {AElement.FileName, zipper::MessageArchive(FDonnees->Archive)}));
    QByteArray contenu;
    char tampon[65536];
    zip_int64_t lus;
    while ((lus = zip_fread(f, tampon, sizeof(tampon))) > 0)
        contenu.append(tampon, qsizetype(lus));
    zip_fclose(f);
    if (lus < 0)
        throw EExceptionZip(Format(QStringLiteral("Impossible de lire %s"), {AElement.FileName}));
    return contenu;
}

QString TMVAbUnZipper::CheminExtraction(const TElementZip& AElement, const QString& ANomDisque) const {
    QString chemin;
    if (AElement.EstLien || EstCheminAbsolu(AElement.FileName) || zipper::APartieRemontante(AElement.FileName) ||
        EstCheminAbsolu(ANomDisque) || zipper::APartieRemontante(ANomDisque) ||
        !ResoudreDansDossier(BaseDirectory, ANomDisque, chemin) || QDir::cleanPath(chemin) == QDir::cleanPath(BaseDirectory))
        throw EExceptionZip(Format(QStringLiteral("Nom de fichier refusé dans l'archive : %s"), {AElement.FileName}));
    return chemin;
}

bool TMVAbUnZipper::ExtraireElement(const TElementZip& AElement, const QString& ANomDisque) {
    if (SurConfirmation)
        SurConfirmation(AElement);
    try {
        ExtraireVers(AElement, ANomDisque);
        return true;
    } catch (const Exception&) {
        if (SurEchec)
            SurEchec(AElement, BaseDirectory);
        return false;
    }
}

void TMVAbUnZipper::ExtraireVers(const TElementZip& AElement, const QString& ANomDisque) {
    if (!EstOuverte())
        throw EExceptionZip(QStringLiteral("Aucune archive ouverte"));
    const QString chemin = CheminExtraction(AElement, ANomDisque);
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
        throw EExceptionZip(Format(QStringLiteral("Impossible de créer le dossier de %s"), {chemin}));
    zip_file_t* source = zip_fopen_index(FDonnees->Archive, AElement.Index, 0);
    if (!source)
        throw EExceptionZip(Format(QStringLiteral("Impossible de lire %s : %s"), {AElement.FileName, zipper::MessageArchive(FDonnees->Archive)}));
    QFile f(chemin);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    char tampon[65536];
    zip_int64_t lus = 0;
    while (ok && (lus = zip_fread(source, tampon, sizeof(tampon))) > 0)
        ok = f.write(tampon, lus) == lus;
    zip_fclose(source);
    ok = ok && lus >= 0 && f.flush();
    if (ok && AElement.Modification.Valeur != 0)
        f.setFileTime(DateTimeToQDateTime(AElement.Modification), QFileDevice::FileModificationTime);
    f.close();
    if (!ok) {
        QFile::remove(chemin);
        throw EExceptionZip(Format(QStringLiteral("Impossible d'écrire %s"), {chemin}));
    }
}

} // namespace zv
