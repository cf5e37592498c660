#include "storage/units/fichierreseau.h"

#include "foundation/systeme/mvfactoryguid.h"
#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <thread>

#include <unistd.h>

namespace zv {

// ---- TFileStream

TFileStream::TFileStream(const QString& AFichier, bool AEcriture)
    : FFichier(std::make_unique<QFile>(AFichier)), FNom(AFichier), FEcriture(AEcriture) {
    // Unbuffered: what is written is with the system at once, as other processes see it.
    if (!FFichier->open((AEcriture ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered))
        throw EFOpenError(Format(QStringLiteral("Impossible d'ouvrir le fichier %s"), {AFichier}));
}

TFileStream::~TFileStream() = default;

int64_t TFileStream::Read(void* ABuffer, int64_t ANombre) {
    if (ANombre <= 0)
        return 0;
    const qint64 lus = FFichier->read(static_cast<char*>(ABuffer), ANombre);
    return lus < 0 ? 0 : lus;
}

int64_t TFileStream::Write(const void* ABuffer, int64_t ANombre) {
    if (ANombre <= 0 || !FEcriture)
        return 0;
    const qint64 ecrits = FFichier->write(static_cast<const char*>(ABuffer), ANombre);
    return ecrits < 0 ? 0 : ecrits;
}

int64_t TFileStream::Seek(int64_t AOffset, TSeekOrigin AOrigine) {
    int64_t position = AOffset;
    if (AOrigine == TSeekOrigin::soCurrent)
        position += FFichier->pos();
    else if (AOrigine == TSeekOrigin::soEnd)
        position += FFichier->size();
    if (position < 0)
        position = 0;
    FFichier->seek(position);
    return FFichier->pos();
}

int64_t TFileStream::GetSize() {
    return FFichier->size();
}

void TFileStream::SetSize(int64_t ATaille) {
    if (!FEcriture || !FFichier->resize(ATaille))
        throw EWriteError(QStringLiteral("Erreur d'écriture dans le flux"));
    if (FFichier->pos() > ATaille)
        FFichier->seek(ATaille);
}

bool TFileStream::EstValide() const {
    return FFichier->isOpen() && FFichier->exists();
}

bool TFileStream::Flush() {
    if (!FFichier->flush())
        return false;
    // Down to the disk, not only to the system.
    return !FEcriture || ::fsync(FFichier->handle()) == 0;
}

bool ModeFichierEcriture(TypeModeOuvertureFichier AMode) {
    return AMode == TypeModeOuvertureFichier::GOF_LectureEcriture ||
           AMode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
}

// ---- TFichierReseau

TFichierReseau::TFichierReseau(TStream* AFlux, bool AProprietaireFlux, const TEncoding* AEncodage)
    : TObjetInterfacable(false), FFormateur(std::make_unique<TBinaryFormatter>(AEncodage, AFlux, AProprietaireFlux)) {}

TFichierReseau::TFichierReseau(const QString& ANomFichier, TypeModeOuvertureFichier AMode, const TEncoding* AEncodage,
                               bool ACreerSiAbsent, bool ARemplacer, bool AReessayer)
    : TObjetInterfacable(false) {
    const QFileInfo info(ANomFichier);
    const QString texteEchec = Format(QStringLiteral("Impossible de créer le fichier %s"), {info.fileName()});
    QString mis_de_cote;
    if (!info.exists()) {
        if (!ACreerSiAbsent)
            throw EFCreateError(texteEchec);
        QDir().mkpath(info.absolutePath());
        QFile nouveau(ANomFichier);
        if (!nouveau.open(QIODevice::WriteOnly))
            throw EFCreateError(texteEchec);
    } else if (ARemplacer) {
        QString guid = TMVFactoryGUID::CreateGUID();
        mis_de_cote = info.absolutePath() + QLatin1Char('/') + guid +
                      (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
        if (!QFile::rename(ANomFichier, mis_de_cote))
            throw EFCreateError(texteEchec);
        QFile nouveau(ANomFichier);
        if (!nouveau.open(QIODevice::WriteOnly)) {
            QFile::rename(mis_de_cote, ANomFichier);
            throw EFCreateError(texteEchec);
        }
    }
    const int essais = AReessayer ? NombreEssaisOuverture : 1;
    for (int essai = 1;; ++essai) {
        try {
            auto* flux = new TFileStream(ANomFichier, ModeFichierEcriture(AMode));
            FFormateur = std::make_unique<TBinaryFormatter>(AEncodage, flux, true);
            break;
        } catch (const EStreamError&) {
            if (essai < essais) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20 * essai));
                continue;
            }
            if (!mis_de_cote.isEmpty()) {
                QFile::remove(ANomFichier);
                QFile::rename(mis_de_cote, ANomFichier);
            }
            throw;
        }
    }
    if (!mis_de_cote.isEmpty() && !QFile::remove(mis_de_cote)) {
        FFormateur.reset();
        QFile::remove(ANomFichier);
        throw EFCreateError(texteEchec);
    }
}

TFichierReseau::~TFichierReseau() = default;

TStream* TFichierReseau::Flux() const noexcept {
    return FFormateur->GetFlux();
}

TFileStream* TFichierReseau::FluxFichier() const {
    return dynamic_cast<TFileStream*>(FFormateur->GetFlux());
}

bool TFichierReseau::EstValide() const {
    TFileStream* fichier = FluxFichier();
    return fichier && fichier->EstValide();
}

} // namespace zv
