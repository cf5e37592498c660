#include "records/formatters/formateurxml.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "records/formatters/entitessgml.h"

#include <limits>

namespace zv {

TFormateurXml::TFormateurXml(TStream* AFlux, bool AProprietaire)
    : TCustomFormateurTexte(TEncoding::UTF8(), AFlux, AProprietaire,
                            QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) {}

TFormateurXml::~TFormateurXml() = default;

int32_t TFormateurXml::EcrireChaine(const QString& AValeur) {
    return EcrireTexte(EchapperCaracteresXml(AValeur, false));
}

int32_t TFormateurXml::DebutEcriture(const QString& ANom) {
    const int32_t resultat = EcrireTexte(u'<' + ANom + u'>');
    FBalisesOuvertes.append(ANom);
    return resultat;
}

int32_t TFormateurXml::FinEcriture() {
    if (FBalisesOuvertes.isEmpty())
        throw Exception(QStringLiteral("Des balises XML ouvrantes et fermantes ne concordent pas."));
    return EcrireTexte(QStringLiteral("</") + FBalisesOuvertes.takeLast() + u'>');
}

void TFormateurXml::Analyser() {
    if (FDocument)
        return;
    FDocument = std::make_unique<TDocumentXml>();
    TStream* flux = GetFlux();
    if (flux->GetPosition() != 0)
        return;
    const int64_t taille = flux->GetSize();
    if (taille > std::numeric_limits<qsizetype>::max() / 2)
        throw Exception(QStringLiteral("XML mal formé"));
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    octets.truncate(qsizetype(flux->Read(octets.data(), taille)));
    try {
        // A value made of blanks alone is kept, and line breaks read as written.
        FDocument->Charger(octets, {.Blancs = TBlancsXml::SeulEnfant, .NormaliserFinsDeLigne = false});
    } catch (const EErreurXml&) {
        throw Exception(QStringLiteral("XML mal formé"));
    }
    FNoeuds = FDocument->Noeud().SelectionnerNoeuds(QStringLiteral("//*|//text()"));
    FIndiceNoeud = 0;
}

int32_t TFormateurXml::DebutLecture(const QString& ANom) {
    Analyser();
    if (FIndiceNoeud >= FNoeuds.size() || !FNoeuds[FIndiceNoeud].EstElement() || FNoeuds[FIndiceNoeud].Nom() != ANom)
        throw Exception(QStringLiteral("Type de noeud inattendu"));
    ++FIndiceNoeud;
    return 0;
}

int32_t TFormateurXml::FinLecture() {
    return 0;
}

int32_t TFormateurXml::LireTexte(QString& ATexte) {
    Analyser();
    ATexte.clear();
    if (FIndiceNoeud >= FNoeuds.size() || !FNoeuds[FIndiceNoeud].EstTexte())
        return 0;
    ATexte = FNoeuds[FIndiceNoeud++].Valeur();
    return int32_t(qMin<qsizetype>(ATexte.toUtf8().size(), std::numeric_limits<int32_t>::max()));
}

} // namespace zv
