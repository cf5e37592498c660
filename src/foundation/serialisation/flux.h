#pragma once
// Byte streams: the abstract TStream read and written at a position, and TMemoryStream, a stream
// held in memory as a QByteArray.

#include "foundation/core/classe.h"

#include <QtCore/QByteArray>

#include <cstdint>

namespace zv {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
    ZV_CLASSE(TStream, TObject)
public:
    ~TStream() override = default;

    // Reads at most ANombre bytes at the position and moves past them; answers the count read.
    virtual int64_t Read(void* ABuffer, int64_t ANombre) = 0;
    // Writes at most ANombre bytes at the position and moves past them; answers the count written.
    virtual int64_t Write(const void* ABuffer, int64_t ANombre) = 0;
    // Moves the position; answers the new position.
    virtual int64_t Seek(int64_t AOffset, TSeekOrigin AOrigine) = 0;
    virtual int64_t GetSize();
    virtual void SetSize(int64_t ATaille) = 0;

    int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t APosition) { Seek(APosition, TSeekOrigin::soBeginning); }

    // Read and Write of exactly ANombre bytes: a short count raises EReadError "Erreur de lecture
    // du flux" or EWriteError "Erreur d'écriture dans le flux".
    void ReadBuffer(void* ABuffer, int64_t ANombre);
    void WriteBuffer(const void* ABuffer, int64_t ANombre);

    // Copies ANombre bytes from ASource's position to this stream's; with ANombre 0 or less,
    // copies the whole of ASource from its beginning. Raises like ReadBuffer and WriteBuffer when
    // fewer bytes go through. Answers the count copied.
    int64_t CopyFrom(TStream* ASource, int64_t ANombre);

protected:
    TStream() = default;
};

class TMemoryStream : public TStream {
    ZV_CLASSE(TMemoryStream, TStream)
public:
    TMemoryStream() = default;
    // A stream holding AOctets (shared until written), positioned at its beginning.
    explicit TMemoryStream(const QByteArray& AOctets) : FOctets(AOctets) {}
    ~TMemoryStream() override = default;

    int64_t Read(void* ABuffer, int64_t ANombre) override;
    // Writing past the end grows the stream; a gap left by a seek past the end reads as zeros.
    int64_t Write(const void* ABuffer, int64_t ANombre) override;
    // A position may lie beyond the end; before the beginning it stops at 0.
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigine) override;
    int64_t GetSize() override { return FOctets.size(); }
    // A position beyond the new size moves to the end.
    void SetSize(int64_t ATaille) override;

    // Empties the stream.
    void Clear();
    const QByteArray& Octets() const noexcept { return FOctets; }

private:
    QByteArray FOctets;
    int64_t FPosition = 0;
};

} // namespace zv
