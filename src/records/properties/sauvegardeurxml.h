#pragma once
// Property bags as the child elements of an XML element, one per property in name order, named
// after its type ("Integer", "Cardinal", "Int64", "Extended", "String", "Boolean", "Proprietes",
// "Set", "Blob", "TDateTime"), with the attributes "nom" and, for numbers and Booleans, "val":
//
//     <Integer nom="Largeur" val="120"/><String nom="Titre">Emploi du temps</String>
//     <Proprietes nom="Colonnes"><Boolean nom="Visible" val="-1"/></Proprietes>

#include "foundation/xml/documentxml.h"
#include "records/properties/proprietes.h"
#include "records/properties/sauvegardeur.h"

namespace zv {

class EExceptionSauvegardeurXML : public EExceptionSauvegardeur {
    ZV_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)
public:
    using EExceptionSauvegardeur::EExceptionSauvegardeur;
};

class TSauvegardeurXML : public TSauvegardeur {
    ZV_CLASSE(TSauvegardeurXML, TSauvegardeur)
public:
    // The element whose children are the properties; the node belongs to its document.
    explicit TSauvegardeurXML(TNoeudXml ANode);

    // The child elements in document order. An unknown element name raises
    // EExceptionSauvegardeurXML "Tag de type inconnu : %s", a value that is not of its type a
    // conversion error; the bag is then left as it was. Answers 0.
    int32_t Lire(TProprietes& AProps) override;
    // Adds the properties after the element's children.
    void Ecrire(const TProprietes* AProps) override;
    void Rewind() override {}

    static int32_t LireXML(TProprietes& AProps, TNoeudXml ANode);
    static void EcrireXML(const TProprietes* AProps, TNoeudXml ANode);

private:
    TNoeudXml FNode;
};

} // namespace zv
