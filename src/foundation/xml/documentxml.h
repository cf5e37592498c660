#pragma once
// XML documents: a tree of nodes with XPath 1.0 selection, over pugixml (which no header shows).
//
//     TDocumentXml document;
//     document.Charger(octets);                         // raises EErreurXml when malformed
//     TNoeudXml version = document.Racine().SelectionnerNoeud(QStringLiteral("TypeVersion"));
//     for (const TNoeudXml& n : version.SelectionnerNoeuds(QStringLiteral("Numero/text()")))
//         ... n.Valeur() ...
//     document.Racine().AjouterElement(QStringLiteral("Numero")).AjouterTexte(QStringLiteral("3"));
//     QByteArray xml = document.Sauver({.Indentation = TIndentationXml::Tabulations});
//
// Reading never fetches anything: a DOCTYPE is skipped whole, so neither its entity declarations
// nor any external entity are ever processed, and a reference to an undeclared entity ("&x;")
// stays in the text as written. Only the predefined entities and character references are decoded.
//
// A TNoeudXml is a small handle on a node of a document; it is valid while the document lives and
// the node stays in it. A null handle answers empty values and selects nothing.

#include "foundation/errors/exception.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
class xml_document;
} // namespace pugi

namespace zv {

// A malformed document, a file that cannot be read or written, a wrong XPath expression, a change
// the tree does not allow.
class EErreurXml : public Exception {
    ZV_EXCEPTION(EErreurXml, Exception)
public:
    using Exception::Exception;
};

enum class TGenreNoeudXml : uint8_t {
    Aucun, Document, Element, Texte, CData, Commentaire, Instruction, Doctype, Attribut
};

// Prefixes declared for a selection, each with its namespace URI.
struct TPrefixeXml {
    QString Prefixe;
    QString Espace;
};

class TNoeudXml {
public:
    TNoeudXml() : FNoeud(nullptr), FAttribut(nullptr) {}

    bool EstNul() const { return !FNoeud && !FAttribut; }
    explicit operator bool() const { return !EstNul(); }
    TGenreNoeudXml Genre() const;
    bool EstElement() const { return Genre() == TGenreNoeudXml::Element; }
    // A text node or a CDATA section.
    bool EstTexte() const;

    // The name of an element or attribute, the target of a processing instruction.
    QString Nom() const;
    // The value of a text, CDATA, comment, processing instruction or attribute; empty for an
    // element or the document.
    QString Valeur() const;
    // False when the node has no value of its own (element, document).
    bool SetValeur(const QString& AValeur);
    // The text content: the value of a text or attribute, the text of every descendant text node of
    // an element or document, in document order.
    QString Texte() const;

    TNoeudXml Parent() const;
    TNoeudXml PremierEnfant() const;
    TNoeudXml DernierEnfant() const;
    TNoeudXml Precedent() const;
    TNoeudXml Suivant() const;
    // Every child node, text and comments included.
    QList<TNoeudXml> Enfants() const;
    qsizetype NombreEnfants() const;

    // Attributes of an element; empty when absent.
    bool ExisteAttribut(const QString& ANom) const;
    QString Attribut(const QString& ANom) const;
    // False when the node cannot hold attributes.
    bool SetAttribut(const QString& ANom, const QString& AValeur);
    bool SupprimerAttribut(const QString& ANom);

    // Adding children to an element or to the document, at the end or before the child AAvant.
    // They answer the node now in the tree and raise EErreurXml when the tree does not allow the
    // change (a node under a text, AAvant not a child, a second root element...).
    TNoeudXml AjouterElement(const QString& ANom, TNoeudXml AAvant = {});
    TNoeudXml AjouterTexte(const QString& ATexte, TNoeudXml AAvant = {});
    TNoeudXml AjouterCommentaire(const QString& ATexte, TNoeudXml AAvant = {});
    // Moves ASource here when it belongs to the same document (it leaves its place), copies it
    // with its descendants otherwise.
    TNoeudXml AjouterNoeud(TNoeudXml ASource, TNoeudXml AAvant = {});
    // Removes the child and its descendants; false when it is not a child.
    bool SupprimerEnfant(TNoeudXml AEnfant);

    // The nodes an XPath 1.0 expression selects from this node, in document order; a wrong
    // expression raises EErreurXml.
    QList<TNoeudXml> SelectionnerNoeuds(const QString& AXPath) const;
    // The first of them, or a null node.
    TNoeudXml SelectionnerNoeud(const QString& AXPath) const;
    // The same with prefixes declared for the expression: a name "p:nom" (or "p:*") whose prefix
    // is declared matches by namespace, whatever prefix, or default namespace, the document uses.
    QList<TNoeudXml> SelectionnerNoeuds(const QString& AXPath, const QList<TPrefixeXml>& APrefixes) const;
    TNoeudXml SelectionnerNoeud(const QString& AXPath, const QList<TPrefixeXml>& APrefixes) const;

    friend bool operator==(const TNoeudXml&, const TNoeudXml&) = default;

private:
    friend class TDocumentXml;
    friend struct TAccesNoeudXml;
    TNoeudXml(pugi::xml_node_struct* ANoeud, pugi::xml_attribute_struct* AAttribut)
        : FNoeud(ANoeud), FAttribut(AAttribut) {}

    // For an attribute, the element holding it.
    pugi::xml_node_struct* FNoeud;
    pugi::xml_attribute_struct* FAttribut;
};

// What becomes of the text nodes made only of blanks (spaces, tabs, line breaks) when reading.
enum class TBlancsXml : uint8_t {
    Ignorer,   // dropped
    SeulEnfant, // kept when they are the only child of their element (<a> </a>), dropped elsewhere
    Garder     // all kept, so that a document saved without indentation keeps its layout
};

struct TOptionsLectureXml {
    TBlancsXml Blancs = TBlancsXml::Ignorer;
    // Line breaks CR LF and CR read as LF, as XML wants; false keeps them as written.
    bool NormaliserFinsDeLigne = true;
};

enum class TIndentationXml : uint8_t {
    Aucune,      // the nodes as they stand, text nodes included
    Tabulations, // one tab per level
    Espaces      // NombreEspaces spaces per level
};

struct TOptionsEcritureXml {
    TIndentationXml Indentation = TIndentationXml::Aucune;
    int NombreEspaces = 2;
    // <?xml version="1.0" encoding="UTF-8"?> first.
    bool Declaration = true;
    // Line breaks of the indentation; CR LF when false.
    bool FinsDeLigneLF = false;
};

class TDocumentXml {
public:
    TDocumentXml();
    ~TDocumentXml();
    TDocumentXml(const TDocumentXml&) = delete;
    TDocumentXml& operator=(const TDocumentXml&) = delete;

    // Each replaces the content. A malformed document raises EErreurXml with the line and column
    // of the fault, and leaves the document empty.
    void Charger(const QString& ATexte, const TOptionsLectureXml& AOptions = {});
    // Encoding from the byte-order mark or the declaration, UTF-8 by default.
    void Charger(const QByteArray& AOctets, const TOptionsLectureXml& AOptions = {});
    void ChargerFichier(const QString& ANomFichier, const TOptionsLectureXml& AOptions = {});
    void Vider();

    // The document node, parent of the root element.
    TNoeudXml Noeud() const;
    // The root element, null when there is none.
    TNoeudXml Racine() const;

    // In UTF-8.
    QByteArray Sauver(const TOptionsEcritureXml& AOptions = {}) const;
    // Written under a temporary name and renamed over the file, so a failure leaves the old file.
    void SauverFichier(const QString& ANomFichier, const TOptionsEcritureXml& AOptions = {}) const;

private:
    void ChargerTampon(const QByteArray& AOctets, bool AUtf8, const TOptionsLectureXml& AOptions);

    std::unique_ptr<pugi::xml_document> FDocument;
};

} // namespace zv
