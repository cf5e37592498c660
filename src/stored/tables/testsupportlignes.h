#pragma once
// Test support: one stored row of a table written and read through the table itself, and the text
// of a reading or writing error.

#include "foundation/errors/resultat.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/units/netxi.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zv::test {

// One stored row of record ANumero as the table writes it: the row mark, then the fields.
inline QByteArray EcrireLigne(TNetXi& ATable, uint32_t ANumero, Ref<IErreur>& AErreur) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ATable.EcrireArticle(formateur, ANumero, AErreur);
    return flux.Octets();
}

// Reads one stored row into the table; true when every byte of AOctets was read.
inline bool LireLigne(TNetXi& ATable, const QByteArray& AOctets, Ref<IErreur>& AErreur) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ATable.LireArticle(formateur, AErreur);
    return flux.GetPosition() == flux.GetSize();
}

inline QString MessageErreur(const Ref<IErreur>& AErreur) {
    return AErreur ? FormaterResultatAvecDetails(AErreur.get()) : QString();
}

} // namespace zv::test
