#pragma once
// Objects as an XML document: each named structure is an element, each value the text inside it,
// with nothing else in between (no line breaks, no indentation, no attributes). The document is
// UTF-8 and starts with its byte-order mark and declaration. Such a document is read back in the
// order it was written.
//
//     <?xml version="1.0" encoding="UTF-8"?><Objet><NomMetaInfo>TPOINT</NomMetaInfo><X>12</X></Objet>

#include "foundation/xml/documentxml.h"
#include "records/formatters/customformateurtexte.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>

namespace zv {

class TFormateurXml : public TCustomFormateurTexte {
    ZV_CLASSE(TFormateurXml, TCustomFormateurTexte)
public:
    TFormateurXml(TStream* AFlux, bool AProprietaire);
    ~TFormateurXml() override;

    // "&", "<" and ">" as entities; double quotes are left.
    int32_t EcrireChaine(const QString& AValeur) override;
    // "<ANom>"; FinEcriture closes the last element opened, and raises "Des balises XML ouvrantes
    // et fermantes ne concordent pas." when none is.
    int32_t DebutEcriture(const QString& ANom) override;
    int32_t FinEcriture() override;

    // Reading: the first read parses the whole stream (from position 0) and walks its elements
    // and texts in document order. "XML mal formé" when it does not parse.
    // The next node must be an element named ANom, else "Type de noeud inattendu".
    int32_t DebutLecture(const QString& ANom) override;
    int32_t FinLecture() override;
    // The next node's text when it is a text, its entities decoded, and the number of its bytes in
    // UTF-8; otherwise the empty text, 0, and nothing is consumed.
    int32_t LireTexte(QString& ATexte) override;

private:
    void Analyser();

    QStringList FBalisesOuvertes;
    std::unique_ptr<TDocumentXml> FDocument;
    QList<TNoeudXml> FNoeuds;
    qsizetype FIndiceNoeud = 0;
};

} // namespace zv
