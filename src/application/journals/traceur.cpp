#include "application/journals/traceur.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "records/journals/fichiertexte.h"

#include <QtCore/QFileInfo>

namespace zv {

namespace traceur {

// AChaine with APrefixe after each of its line breaks (CR LF, LF or a lone CR).
QString IndenterLignes(const QString& AChaine, const QString& APrefixe) {
    QString resultat;
    resultat.reserve(AChaine.size() + APrefixe.size());
    for (qsizetype i = 0; i < AChaine.size(); ++i) {
        const QChar c = AChaine.at(i);
        resultat += c;
        const bool fin = c == u'\n' || (c == u'\r' && (i + 1 == AChaine.size() || AChaine.at(i + 1) != u'\n'));
        if (fin)
            resultat += APrefixe;
    }
    return resultat;
}

std::unique_ptr<TStream> OuvrirFlux(const QString& ANomFichier, bool& AFichier) {
    AFichier = false;
    if (ANomFichier.isEmpty())
        return std::make_unique<TMemoryStream>();
    try {
        std::unique_ptr<TStream> flux;
        if (QFileInfo::exists(ANomFichier))
            flux = std::make_unique<TFichierTexte>(ANomFichier, TModeFichier::Ecriture);
        else
            flux = std::make_unique<TFichierTexte>(ANomFichier, TModeFichier::Creation);
        flux->Seek(0, TSeekOrigin::soEnd);
        AFichier = true;
        return flux;
    } catch (const Exception&) {
        return std::make_unique<TMemoryStream>();
    }
}

} // namespace traceur

TCustomTraceur::TCustomTraceur(const QString& ANomFichier) {
    FStream = traceur::OuvrirFlux(ANomFichier, FFichier);
}

TCustomTraceur::~TCustomTraceur() = default;

void TCustomTraceur::SetTailleIndent(int32_t ATailleIndent) {
    FTailleIndent = ATailleIndent < 1 ? 1 : ATailleIndent > 8 ? 8 : ATailleIndent;
}

void TCustomTraceur::TracerChaine(const QString& AChaine, QString& AResultat) {
    AResultat.clear();
    if (!FActif || AChaine.isEmpty())
        return;
    ++FLigneCourante;
    QString texte;
    if (FAvecNumerosDeLigne)
        texte += Format(QStringLiteral("[ %5d ] "), {FLigneCourante});
    if (FAvecDateEtHeure)
        texte += FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss"), Now(), FormatSettings()) + QStringLiteral(" | ");
    if (FIndentation > 0) {
        const QString prefixe(qsizetype(FIndentation) * FTailleIndent, u' ');
        texte += prefixe + traceur::IndenterLignes(AChaine, prefixe);
    } else
        texte += AChaine;
    texte += QStringLiteral("\r\n");

    QByteArray octets = texte.toUtf8();
    if (FStream->GetPosition() == 0)
        octets.prepend("\xEF\xBB\xBF");
    FStream->WriteBuffer(octets.constData(), octets.size());
    AResultat = texte;
    if (FOnTraceChangeEvent)
        FOnTraceChangeEvent(this, texte);
}

void TCustomTraceur::TracerChaine(const QString& AFormat, std::initializer_list<TVarRec> AArguments,
                                  QString& AResultat) {
    TracerChaine(Format(AFormat, AArguments), AResultat);
}

void TCustomTraceur::TracerDebutParagraphe(const QString&, const QString& ANomParagraphe, QString& AResultat) {
    TracerChaine(ANomParagraphe, AResultat);
}

void TCustomTraceur::TracerFinParagraphe(const QString&, QString& AResultat) {
    AResultat.clear();
}

void TCustomTraceur::TracerAttribut(const QString& ANomAttribut, const QString& AValeur, QString& AResultat) {
    TracerChaine(ANomAttribut + QStringLiteral(" = ") + AValeur, AResultat);
}

void TCustomTraceur::Effacer() {
    FStream->SetSize(0);
    FStream->SetPosition(0);
}

void TTraceurTexte::TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe,
                                          QString& AResultat) {
    TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe, AResultat);
    SetIndentation(Indentation() + 1);
}

void TTraceurTexte::TracerFinParagraphe(const QString& ATypeParagraphe, QString& AResultat) {
    SetIndentation(Indentation() - 1);
    TCustomTraceur::TracerFinParagraphe(ATypeParagraphe, AResultat);
}

namespace {
std::unique_ptr<TCustomTraceur> GTraceurParDefaut;
}

TCustomTraceur* TTraceurParDefaut::Traceur() {
    if (!GTraceurParDefaut) {
        GTraceurParDefaut = std::make_unique<TCustomTraceur>();
        RecenserPourFinalisation<TTraceurParDefaut>();
    }
    return GTraceurParDefaut.get();
}

void TTraceurParDefaut::Finaliser() {
    GTraceurParDefaut.reset();
}

} // namespace zv
