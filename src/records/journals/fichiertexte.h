#pragma once
// Streams that read or write a whole text with its byte-order mark: a file, a memory stream, a
// resource of the program.
//
// LireContenu reads from the start: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark chooses the
// encoding and is skipped; without one the text is decoded with the default encoding given (the
// ANSI code page when none). EcrireContenu empties the stream and writes the encoding's preamble
// then the text; the empty text writes nothing at all. Both answer the number of bytes.

#include "foundation/serialisation/flux.h"

#include <QtCore/QString>

#include <memory>

class QFile;

namespace zv {

class TEncoding;

class TFluxMemoireTexte : public TMemoryStream {
    ZV_CLASSE(TFluxMemoireTexte, TMemoryStream)
public:
    using TMemoryStream::TMemoryStream;

    int32_t LireContenu(QString& AContenu, const TEncoding* AEncodageParDefaut);
    int32_t EcrireContenu(const QString& AContenu, const TEncoding* AEncodage);
};

enum class TModeFichier : uint8_t {
    Creation,      // created, or emptied when it exists; read and written
    Lecture,
    Ecriture,
    LectureEcriture,
    Ajout          // read and written, every write at the end even when other processes append too
};

// Failing to open or create the file raises EStreamError naming it.
class TFichierTexte : public TStream {
    ZV_CLASSE(TFichierTexte, TStream)
public:
    TFichierTexte(const QString& ANomFichier, TModeFichier AMode);
    ~TFichierTexte() override;

    int64_t Read(void* ABuffer, int64_t ANombre) override;
    int64_t Write(const void* ABuffer, int64_t ANombre) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigine) override;
    int64_t GetSize() override;
    // Raises EStreamError when the file cannot be resized.
    void SetSize(int64_t ATaille) override;

    int32_t LireContenu(QString& AContenu, const TEncoding* AEncodageParDefaut);
    int32_t EcrireContenu(const QString& AContenu, const TEncoding* AEncodage);

private:
    std::unique_ptr<QFile> FFichier;
};

// A resource compiled into the program (":/" followed by ANom), read only: writing writes nothing.
// A missing resource raises EStreamError naming it.
class TRessourceTexte : public TMemoryStream {
    ZV_CLASSE(TRessourceTexte, TMemoryStream)
public:
    explicit TRessourceTexte(const QString& ANom);

    int64_t Write(const void* ABuffer, int64_t ANombre) override;
    void SetSize(int64_t ATaille) override;

    int32_t LireContenu(QString& AContenu, const TEncoding* AEncodageParDefaut);
};

} // namespace zv
