#pragma once
// Reading and writing values at XPath locations of an XML document, and TXMLFormateur, which
// inserts and removes elements while keeping a document indented with tabs and CR LF line breaks
// (read with its blanks kept, TBlancsXml::Garder, and saved without indentation of its own).

#include "foundation/core/classefinalisable.h"
#include "foundation/xml/documentxml.h"

#include <cstdint>

class QVariant;

namespace zv {

// The nodes AXPath selects from ANoeud; a wrong expression raises EErreurXml.
QList<TNoeudXml> SelectionnerNoeuds(TNoeudXml ANoeud, const QString& AXPath);
// The first of them, or a null node.
TNoeudXml SelectionnerNoeud(TNoeudXml ANoeud, const QString& AXPath);
bool ExisteNoeud(TNoeudXml ANoeud, const QString& AXPath);
// The value of the selected node (a text, an attribute: "Numero/text()", "@nom"), empty when none.
QString LireTexteNoeud(TNoeudXml ANoeud, const QString& AXPath);
// The value of the node's "text()" child.
QString TexteNoeud(TNoeudXml ANoeud);
// The text content of the selected node, ADefaut when nothing is selected.
QString LireValeurNoeud(TNoeudXml ANoeud, const QString& AXPath, const QString& ADefaut);
// That text as an integer; ADefaut when absent or not an integer.
int32_t LireEntierNoeud(TNoeudXml ANoeud, const QString& AXPath, int32_t ADefaut);
// "true" in any case is true, any other text false; ADefaut when empty or absent.
bool LireBooleenNoeud(TNoeudXml ANoeud, const QString& AXPath, bool ADefaut);
// Sets the attribute to the text of AValeur (numbers with "."; booleans "True", "False"), or
// removes it when AValeur is null or invalid.
void EcrireAttribut(TNoeudXml ANoeud, const QString& ANom, const QVariant& AValeur);
// Empty when absent.
QString LireAttribut(TNoeudXml ANoeud, const QString& ANom);
// Appends an element ANom to ANoeudPere, with a text child when ATexte is not empty.
TNoeudXml AjouterNoeud(TNoeudXml ANoeudPere, const QString& ANom, const QString& ATexte);
TNoeudXml AjouterNoeudBooleen(TNoeudXml ANoeudPere, const QString& ANom, bool AValeur);
TNoeudXml AjouterNoeudEntier(TNoeudXml ANoeudPere, const QString& ANom, int32_t AValeur);
TNoeudXml AjouterNoeudCardinal(TNoeudXml ANoeudPere, const QString& ANom, uint32_t AValeur);

class TXMLFormateur : public TClasseNonInstanciable {
public:
    // The number of ancestors between the node and the document: 0 for the root element.
    static int Indentation(TNoeudXml ANoeud);
    // Inserts ASource (moved from the same document, copied from another) under ANoeudPere,
    // before ANoeudAvant or last, with the line break and tabs that keep the layout; answers the
    // node inserted. ANoeudAvant must be a child of ANoeudPere.
    static TNoeudXml AjouterElement(TNoeudXml ANoeudPere, TNoeudXml ASource, TNoeudXml ANoeudAvant = TNoeudXml());
    // Before the child at APosition; last for a negative position or one past the children.
    static TNoeudXml AjouterElement(TNoeudXml ANoeudPere, TNoeudXml ASource, qsizetype APosition);
    // A new element named ANom.
    static TNoeudXml AjouterElement(TNoeudXml ANoeudPere, const QString& ANom, TNoeudXml ANoeudAvant = TNoeudXml());
    static TNoeudXml AjouterElement(TNoeudXml ANoeudPere, const QString& ANom, qsizetype APosition);
    // Removes the element with the blanks around it, and the comment just before it.
    static void SupprimerElement(TNoeudXml ANoeud);
};

} // namespace zv
