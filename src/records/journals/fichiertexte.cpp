#include "records/journals/fichiertexte.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"

#include <QtCore/QFile>

#include <limits>

namespace zv {

namespace {

int32_t LireContenuFlux(TStream& AFlux, QString& AContenu, const TEncoding* AEncodageParDefaut) {
    AFlux.SetPosition(0);
    const int64_t taille = AFlux.GetSize();
    AContenu.clear();
    if (taille <= 0)
        return 0;
    if (taille > std::numeric_limits<int32_t>::max())
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    AFlux.ReadBuffer(octets.data(), taille);
    const TEncoding* encodage = AEncodageParDefaut ? AEncodageParDefaut : TEncoding::ANSI();
    qsizetype preambule = 0;
    for (const TEncoding* e : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()})
        if (octets.startsWith(e->GetPreamble())) {
            encodage = e;
            preambule = e->GetPreamble().size();
            break;
        }
    AContenu = encodage->GetString(octets.sliced(preambule));
    return int32_t(taille);
}

int32_t EcrireContenuFlux(TStream& AFlux, const QString& AContenu, const TEncoding* AEncodage) {
    AFlux.SetSize(0);
    AFlux.SetPosition(0);
    if (AContenu.isEmpty())
        return 0;
    const TEncoding* encodage = AEncodage ? AEncodage : TEncoding::ANSI();
    const QByteArray octets = encodage->GetPreamble() + encodage->GetBytes(AContenu);
    AFlux.WriteBuffer(octets.constData(), octets.size());
    return int32_t(octets.size());
}

} // namespace

int32_t TFluxMemoireTexte::LireContenu(QString& AContenu, const TEncoding* AEncodageParDefaut) {
    return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
}

int32_t TFluxMemoireTexte::EcrireContenu(const QString& AContenu, const TEncoding* AEncodage) {
    return EcrireContenuFlux(*this, AContenu, AEncodage);
}

// ---- TFichierTexte

TFichierTexte::TFichierTexte(const QString& ANomFichier, TModeFichier AMode)
    : FFichier(std::make_unique<QFile>(ANomFichier)) {
    QIODevice::OpenMode mode;
    switch (AMode) {
    case TModeFichier::Creation:
        mode = QIODevice::ReadWrite | QIODevice::Truncate;
        break;
    case TModeFichier::Lecture:
        mode = QIODevice::ReadOnly;
        break;
    case TModeFichier::Ecriture:
        // Opening for writing keeps the content: QFile would empty a file opened write-only.
        mode = QIODevice::ReadWrite | QIODevice::ExistingOnly;
        break;
    case TModeFichier::LectureEcriture:
        mode = QIODevice::ReadWrite | QIODevice::ExistingOnly;
        break;
    case TModeFichier::Ajout:
        mode = QIODevice::ReadWrite | QIODevice::Append | QIODevice::ExistingOnly;
        break;
    }
    // Unbuffered, so that the position and size are always the file's own.
    if (!FFichier->open(mode | QIODevice::Unbuffered))
        throw EStreamError(Format(AMode == TModeFichier::Creation ? QStringLiteral("Impossible de créer le fichier \"%s\"")
                                                                  : QStringLiteral("Impossible d'ouvrir le fichier \"%s\""),
                                  {ANomFichier}));
}

TFichierTexte::~TFichierTexte() = default;

int64_t TFichierTexte::Read(void* ABuffer, int64_t ANombre) {
    if (ANombre <= 0)
        return 0;
    return qMax<int64_t>(0, FFichier->read(static_cast<char*>(ABuffer), ANombre));
}

int64_t TFichierTexte::Write(const void* ABuffer, int64_t ANombre) {
    if (ANombre <= 0)
        return 0;
    return qMax<int64_t>(0, FFichier->write(static_cast<const char*>(ABuffer), ANombre));
}

int64_t TFichierTexte::Seek(int64_t AOffset, TSeekOrigin AOrigine) {
    int64_t position = AOffset;
    if (AOrigine == TSeekOrigin::soCurrent)
        position += FFichier->pos();
    else if (AOrigine == TSeekOrigin::soEnd)
        position += FFichier->size();
    FFichier->seek(qMax<int64_t>(0, position));
    return FFichier->pos();
}

int64_t TFichierTexte::GetSize() {
    return FFichier->size();
}

void TFichierTexte::SetSize(int64_t ATaille) {
    const int64_t position = FFichier->pos();
    if (!FFichier->resize(qMax<int64_t>(0, ATaille)))
        throw EStreamError(Format(QStringLiteral("Impossible de changer la taille du fichier \"%s\""), {FFichier->fileName()}));
    FFichier->seek(qMin(position, FFichier->size()));
}

int32_t TFichierTexte::LireContenu(QString& AContenu, const TEncoding* AEncodageParDefaut) {
    return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
}

int32_t TFichierTexte::EcrireContenu(const QString& AContenu, const TEncoding* AEncodage) {
    return EcrireContenuFlux(*this, AContenu, AEncodage);
}

// ---- TRessourceTexte

namespace {

QByteArray OctetsRessource(const QString& ANom) {
    QFile ressource(QStringLiteral(":/") + ANom);
    if (!ressource.open(QIODevice::ReadOnly))
        throw EStreamError(Format(QStringLiteral("Ressource %s introuvable"), {ANom}));
    return ressource.readAll();
}

} // namespace

TRessourceTexte::TRessourceTexte(const QString& ANom) : TMemoryStream(OctetsRessource(ANom)) {}

int64_t TRessourceTexte::Write(const void*, int64_t) {
    return 0;
}

void TRessourceTexte::SetSize(int64_t) {
    throw EWriteError(QStringLiteral("Erreur d'écriture dans le flux"));
}

int32_t TRessourceTexte::LireContenu(QString& AContenu, const TEncoding* AEncodageParDefaut) {
    return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
}

} // namespace zv
