#pragma once
// Text storages: sinks that receive pieces of text, blanks and line ends and put them somewhere
// (nowhere, a string, a stream in UTF-8, the debugger's output, or two other storages at once).
// A storage owns only what its constructor made.

#include "foundation/core/classe.h"

#include <QtCore/QString>

#include <memory>

namespace zv {

class TStream;
class TMemoryStream;

class TTextStorage : public TObject {
    ZV_CLASSE(TTextStorage, TObject)
public:
    virtual void clear() = 0;
    virtual void ad(const QString& aStr) = 0;
    // One blank.
    virtual void ad_() = 0;
    // Ends the line.
    virtual void adln() = 0;
};

class TNilStorage : public TTextStorage {
    ZV_CLASSE(TNilStorage, TTextStorage)
public:
    void clear() override {}
    void ad(const QString&) override {}
    void ad_() override {}
    void adln() override {}
};

// Line ends are CR LF.
class TStringStorage : public TTextStorage {
    ZV_CLASSE(TStringStorage, TTextStorage)
public:
    void clear() override { fBuffer.clear(); }
    void ad(const QString& aStr) override { fBuffer += aStr; }
    void ad_() override { fBuffer += QLatin1Char(' '); }
    void adln() override { fBuffer += QStringLiteral("\r\n"); }

    const QString& AsString() const noexcept { return fBuffer; }

protected:
    QString fBuffer;
};

// Hands each line, without its end, to flush. A concrete descendant calls FlushReste in its
// destructor, so that text left without a line end is handed over too (flush is no longer
// reachable from this class's destructor).
class TStringBuffer : public TStringStorage {
    ZV_CLASSE(TStringBuffer, TStringStorage)
public:
    void adln() override;
    virtual void flush(const QString& aStr) = 0;

protected:
    void FlushReste();
};

// One debugger message per line.
class TDebugStorage : public TStringBuffer {
    ZV_CLASSE(TDebugStorage, TStringBuffer)
public:
    ~TDebugStorage() override;
    void flush(const QString& aStr) override;
};

// UTF-8 without byte-order mark, at the stream's position; line ends are CR LF.
class TUTF8StreamStorage : public TTextStorage {
    ZV_CLASSE(TUTF8StreamStorage, TTextStorage)
public:
    // The stream is not owned.
    explicit TUTF8StreamStorage(TStream* aStream) : FStream(aStream) {}

    // Sets the stream's size to 0.
    void clear() override;
    // An empty text writes no byte.
    void ad(const QString& aStr) override;
    void ad_() override { ad(QStringLiteral(" ")); }
    void adln() override { ad(QStringLiteral("\r\n")); }

protected:
    TStream* FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage {
    ZV_CLASSE(TMemStreamStorage, TUTF8StreamStorage)
public:
    explicit TMemStreamStorage(TMemoryStream* aMemStream);
};

// Every operation on the first storage, then on the second; neither is owned.
class TDualStorage : public TTextStorage {
    ZV_CLASSE(TDualStorage, TTextStorage)
public:
    TDualStorage(TTextStorage* aStorage1, TTextStorage* aStorage2) : FStorage1(aStorage1), FStorage2(aStorage2) {}

    void clear() override;
    void ad(const QString& aStr) override;
    void ad_() override;
    void adln() override;

protected:
    TTextStorage* FStorage1;
    TTextStorage* FStorage2;
};

// A memory stream of its own (UTF-8) as first storage, a TNilStorage as second. The pending line
// end text is added to both storages before each line end.
class TDbgStorage : public TDualStorage {
    ZV_CLASSE(TDbgStorage, TDualStorage)
public:
    TDbgStorage();
    ~TDbgStorage() override;

    void adln() override;

    const QString& LineEnd() const noexcept { return FLineEnd; }
    void SetLineEnd(const QString& ALineEnd) { FLineEnd = ALineEnd; }
    TMemoryStream* MemStream() const noexcept { return FMemStream.get(); }

private:
    std::unique_ptr<TMemoryStream> FMemStream;
    QString FLineEnd;
    std::unique_ptr<TTextStorage> FPremier;
    std::unique_ptr<TTextStorage> FSecond;
};

} // namespace zv
