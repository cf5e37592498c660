#pragma once
// Simple traces: stamped, indented lines appended to a file, let through by an activation level.
// Each line opens and closes the file, so another process may read it at any time; a trace never
// raises, a line it cannot write is lost. Every trace is in the process's list of traces from its
// making to its destruction; the class operations taking a trace name act on the trace of the list
// so named (nothing when there is none).

#include "foundation/core/classe.h"
#include "foundation/text/format.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TTraceSimple : public TObject {
    ZV_CLASSE(TTraceSimple, TObject)
public:
    // Off (activation level 0), not indented. aNbNiveaux is the highest activation level.
    TTraceSimple(const QString& aNomTrace, const QString& aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
                 bool aTracesDeControle);
    // Switches the trace off, then leaves the list.
    ~TTraceSimple() override;
    TTraceSimple(const TTraceSimple&) = delete;
    TTraceSimple& operator=(const TTraceSimple&) = delete;

    virtual QString GetNomFichier();

    // Writes aTrace as one line when aCond holds and the activation level is at least aNiveau.
    void TracerSi(const QString& aTrace, bool aCond, int32_t aNiveau);
    void Tracer(const QString& aTrace, int32_t aNiveau);
    // Formats only when the line is let through; a format error loses the line.
    void FormatterEtTracer(const QString& aFormatTrace, std::initializer_list<TVarRec> aArgs, int32_t aNiveau);
    // Deletes the trace file.
    void Effacer();
    // Activation level aNiveau, bounded by the number of levels; 0 or less switches the trace off.
    void Activer(int32_t aNiveau);
    // When on: the control line "Trace désactivée." (when control lines were asked), then off.
    void Desactiver();
    // Two more blanks before each line, two fewer (never below none).
    void Indenter();
    void Desindenter();

    static TTraceSimple* TrouverTrace(const QString& aNomTrace);
    static void TracerSi(const QString& aNomTrace, const QString& aTrace, bool aCond, int32_t aNiveau);
    static void Tracer(const QString& aNomTrace, const QString& aTrace, int32_t aNiveau);
    static void FormatterEtTracer(const QString& aNomTrace, const QString& aFormatTrace,
                                  std::initializer_list<TVarRec> aArgs, int32_t aNiveau);
    static void Effacer(const QString& aNomTrace);
    static void Activer(const QString& aNomTrace, int32_t aNiveau);
    static void Desactiver(const QString& aNomTrace);
    static void Indenter(const QString& aNomTrace);
    static void Desindenter(const QString& aNomTrace);

    const QString& NomTrace() const noexcept { return FNomTrace; }
    int32_t NiveauActivation() const noexcept { return FNiveauActivation; }
    int32_t NiveauIndentation() const noexcept { return FNiveauIndentation; }

protected:
    QString FNomTrace;
    QString FNomFichierTrace;
    int32_t FNbNiveaux;
    int32_t FNiveauActivation = 0;
    int32_t FNiveauIndentation = 0;
    bool FTraceDatee;
    bool FTracesControle;

private:
    void EcrireLigneTrace(const QString& aTrace);
};

// At the end of the program: frees every trace still in the list (traces made with new and left
// to the program's end), then the list.
void LibererTraces();

} // namespace zv
