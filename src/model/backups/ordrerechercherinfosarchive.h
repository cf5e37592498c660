#pragma once
// The order that brings the list of backups and archives of the served base from the server to a
// client. On the server it gathers the list from the base of position 0 of the list of open bases,
// with the folders of that base's backup ("Sauvegardes") and archiving parameters.
//
// Its reply, after the order's own (its result as an object), little-endian:
//   Integer  count of lines
//   per line: TypeArchi (one byte: 0 archive, 1 backup, 2 current base), DateArchi (Double), the
//   23 figures of the line's identity card in the order of TypeIdentite (Cardinal each, Boolean
//   one byte), CheminCompletBase (string)
//
// Only the figures of a card cross: a line read back holds a card with those figures and no date
// or name. A card that cannot be read crosses as zeros.

#include "proxies/ordrereseau.h"
#include "storage/archives/gestionarchives.h"

#include <QtCore/QList>

namespace zv {

class TOrdreRechercherInfosArchive : public TOrdreReseau {
    ZV_CLASSE(TOrdreRechercherInfosArchive, TOrdreReseau)
public:
    using TOrdreReseau::TOrdreReseau;

    // No base at position 0 gives an error result and no line.
    void Executer(Ref<IResultat>& AResultat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // A damaged reply raises "Erreur de lecture du flux" and leaves the lines as they were.
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const QList<TypeAffichageListeArchi>& Lignes() const noexcept { return FLignes; }

private:
    QList<TypeAffichageListeArchi> FLignes;
};

} // namespace zv
