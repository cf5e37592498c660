#pragma once
// Trace writers: human-readable lines appended to a file or kept in memory, with optional line
// numbers and time stamps, indentation by paragraphs and "name = value" attributes.
//
//     TTraceurTexte trace(QStringLiteral("/tmp/x/TestParametresInternet.log"));
//     trace.SetAvecDateEtHeure(true);
//     QString ecrit;
//     trace.TracerDebutParagraphe(QString(), QStringLiteral("Proxy"), ecrit);
//     trace.TracerAttribut(QStringLiteral("Adresse"), adresse, ecrit);   // "  Adresse = ..."
//     trace.TracerFinParagraphe(QString(), ecrit);
//
// A new file starts with a UTF-8 byte-order mark; a file written by an earlier run is continued at
// its end. Lines end with CR LF.

#include "foundation/core/classe.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/text/format.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace zv {

class TStream;
class TCustomTraceur;

// Called after each write with the text written.
using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const QString& AChaine)>;

class TCustomTraceur : public TObject {
    ZV_CLASSE(TCustomTraceur, TObject)
public:
    // An empty name: the writer works in memory. Otherwise the file is continued at its end, or
    // created; when neither can be done, the writer works in memory without notice.
    explicit TCustomTraceur(const QString& ANomFichier = QString());
    ~TCustomTraceur() override;
    TCustomTraceur(const TCustomTraceur&) = delete;
    TCustomTraceur& operator=(const TCustomTraceur&) = delete;

    // Writes ANomParagraphe as a line.
    virtual void TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe,
                                       QString& AResultat);
    // Writes one line (several when AChaine holds line breaks, each indented); AResultat is the
    // exact text written, "" when nothing was (inactive writer, empty text). A failing write of
    // the file raises.
    virtual void TracerChaine(const QString& AChaine, QString& AResultat);
    // Formats, then writes as above.
    virtual void TracerChaine(const QString& AFormat, std::initializer_list<TVarRec> AArguments, QString& AResultat);
    // Writes nothing.
    virtual void TracerFinParagraphe(const QString& ATypeParagraphe, QString& AResultat);
    // Writes the line ANomAttribut = AValeur.
    virtual void TracerAttribut(const QString& ANomAttribut, const QString& AValeur, QString& AResultat);

    // Empties the memory, or the file, and goes back to its start: the next line starts with a
    // byte-order mark again.
    void Effacer();

    bool Actif() const noexcept { return FActif; }
    void SetActif(bool AActif) { FActif = AActif; }
    int32_t Indentation() const noexcept { return FIndentation; }
    // Negative levels store 0.
    void SetIndentation(int32_t AIndentation) { FIndentation = AIndentation < 0 ? 0 : AIndentation; }
    int32_t TailleIndent() const noexcept { return FTailleIndent; }
    // Spaces per level, kept within 1 to 8.
    void SetTailleIndent(int32_t ATailleIndent);
    bool AvecNumerosDeLigne() const noexcept { return FAvecNumerosDeLigne; }
    void SetAvecNumerosDeLigne(bool AAvec) { FAvecNumerosDeLigne = AAvec; }
    bool AvecDateEtHeure() const noexcept { return FAvecDateEtHeure; }
    void SetAvecDateEtHeure(bool AAvec) { FAvecDateEtHeure = AAvec; }
    int32_t LigneCourante() const noexcept { return FLigneCourante; }
    void SetOnTraceChangeEvent(TTraceChangeEvent AEvenement) { FOnTraceChangeEvent = std::move(AEvenement); }

    // The file, or the memory.
    TStream* Flux() const noexcept { return FStream.get(); }
    // True when the writer writes a file.
    bool EcritUnFichier() const noexcept { return FFichier; }

protected:
    bool FActif = true;
    int32_t FIndentation = 0;
    int32_t FTailleIndent = 2;
    std::unique_ptr<TStream> FStream;
    int32_t FLigneCourante = 0;
    bool FAvecNumerosDeLigne = false;
    bool FAvecDateEtHeure = false;
    TTraceChangeEvent FOnTraceChangeEvent;

private:
    bool FFichier = false;
};

// Paragraphs indent their content by one level.
class TTraceurTexte : public TCustomTraceur {
    ZV_CLASSE(TTraceurTexte, TCustomTraceur)
public:
    using TCustomTraceur::TCustomTraceur;

    void TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe,
                               QString& AResultat) override;
    void TracerFinParagraphe(const QString& ATypeParagraphe, QString& AResultat) override;
};

// The process's default writer, in memory, for code that has no file of its own: made on first
// request, freed when the program ends.
class TTraceurParDefaut : public TClasseFinalisable {
public:
    static TCustomTraceur* Traceur();
    static void Finaliser();
};

} // namespace zv
