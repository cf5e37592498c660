#include "foundation/log/tracesimple.h"

#include "foundation/core/classefinalisable.h"
#include "foundation/text/encodage.h"
#include "foundation/log/lignejournal.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>

#include <algorithm>
#include <memory>

namespace zv {

namespace {

std::unique_ptr<QList<TTraceSimple*>>& ListeTraces() {
    static std::unique_ptr<QList<TTraceSimple*>> liste;
    return liste;
}

constexpr int32_t CIndentation = 2;

} // namespace

TTraceSimple::TTraceSimple(const QString& aNomTrace, const QString& aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
                           bool aTracesDeControle)
    : FNomTrace(aNomTrace), FNomFichierTrace(aNomFichier), FNbNiveaux(aNbNiveaux), FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
    auto& liste = ListeTraces();
    if (!liste) {
        liste = std::make_unique<QList<TTraceSimple*>>();
        TClasseNonInstanciable::RecenserPourFinalisation(&LibererTraces);
    }
    liste->append(this);
}

TTraceSimple::~TTraceSimple() {
    Desactiver();
    if (auto& liste = ListeTraces())
        liste->removeOne(this);
}

QString TTraceSimple::GetNomFichier() {
    return FNomFichierTrace;
}

void TTraceSimple::TracerSi(const QString& aTrace, bool aCond, int32_t aNiveau) {
    if (aCond && FNiveauActivation >= aNiveau)
        EcrireLigneTrace(aTrace);
}

void TTraceSimple::Tracer(const QString& aTrace, int32_t aNiveau) {
    TracerSi(aTrace, true, aNiveau);
}

void TTraceSimple::FormatterEtTracer(const QString& aFormatTrace, std::initializer_list<TVarRec> aArgs,
                                     int32_t aNiveau) {
    if (FNiveauActivation < aNiveau)
        return;
    try {
        EcrireLigneTrace(Format(aFormatTrace, aArgs));
    } catch (...) {
    }
}

void TTraceSimple::Effacer() {
    try {
        QFile::remove(GetNomFichier());
    } catch (...) {
    }
}

void TTraceSimple::Activer(int32_t aNiveau) {
    if (aNiveau <= 0)
        Desactiver();
    else
        FNiveauActivation = std::min(aNiveau, std::max(FNbNiveaux, 0));
}

void TTraceSimple::Desactiver() {
    if (FNiveauActivation == 0)
        return;
    TracerSi(QStringLiteral("Trace désactivée."), FTracesControle, 1);
    FNiveauActivation = 0;
}

void TTraceSimple::Indenter() {
    FNiveauIndentation += CIndentation;
}

void TTraceSimple::Desindenter() {
    FNiveauIndentation = std::max(FNiveauIndentation - CIndentation, 0);
}

void TTraceSimple::EcrireLigneTrace(const QString& aTrace) {
    try {
        const QString nomFichier = GetNomFichier();
        QFile fichier(nomFichier);
        if (!fichier.exists()) {
            const QString dossier = QFileInfo(nomFichier).path();
            if (!QFileInfo(dossier).isDir() && !CreerDossierJournal(dossier))
                return;
        }
        constexpr QFile::Permissions proprietaireEtGroupe =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
        // Appended, so that a line always lands at the end even when another writer grew the file.
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, proprietaireEtGroupe))
            return;
        const QString indentation(std::max(FNiveauIndentation, 0), QLatin1Char(' '));
        const QString texte = EchapperFinsDeLigne(aTrace);
        const QString ligne = FTraceDatee ? Format(QStringLiteral("%s : %s%s\r\n"), {HorodatageJournal(), indentation, texte})
                                          : Format(QStringLiteral("%s%s\r\n"), {indentation, texte});
        fichier.write(TEncoding::UTF8()->GetBytes(ligne));
    } catch (...) {
    }
}

// ---- The twins through the list

TTraceSimple* TTraceSimple::TrouverTrace(const QString& aNomTrace) {
    const auto& liste = ListeTraces();
    if (!liste)
        return nullptr;
    const auto t = std::find_if(liste->cbegin(), liste->cend(),
                                [&aNomTrace](const TTraceSimple* ATrace) { return ATrace->FNomTrace == aNomTrace; });
    return t == liste->cend() ? nullptr : *t;
}

void TTraceSimple::TracerSi(const QString& aNomTrace, const QString& aTrace, bool aCond, int32_t aNiveau) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->TracerSi(aTrace, aCond, aNiveau);
}

void TTraceSimple::Tracer(const QString& aNomTrace, const QString& aTrace, int32_t aNiveau) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->Tracer(aTrace, aNiveau);
}

void TTraceSimple::FormatterEtTracer(const QString& aNomTrace, const QString& aFormatTrace,
                                     std::initializer_list<TVarRec> aArgs, int32_t aNiveau) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->FormatterEtTracer(aFormatTrace, aArgs, aNiveau);
}

void TTraceSimple::Effacer(const QString& aNomTrace) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->Effacer();
}

void TTraceSimple::Activer(const QString& aNomTrace, int32_t aNiveau) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->Activer(aNiveau);
}

void TTraceSimple::Desactiver(const QString& aNomTrace) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->Desactiver();
}

void TTraceSimple::Indenter(const QString& aNomTrace) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->Indenter();
}

void TTraceSimple::Desindenter(const QString& aNomTrace) {
    if (TTraceSimple* t = TrouverTrace(aNomTrace))
        t->Desindenter();
}

void LibererTraces() {
    auto& liste = ListeTraces();
    if (!liste)
        return;
    // Each destructor leaves the list.
    while (!liste->isEmpty())
        std::unique_ptr<TTraceSimple>(liste->constLast()).reset();
    liste.reset();
}

} // namespace zv
