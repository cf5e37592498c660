#pragma once
// Inspection blocks through which the developers' table browser reads the field names and the
// records of a table (debugstream.h gives the block format).

#include "records/formatters/debugstream.h"

#include "foundation/core/classefinalisable.h"

#include <QtCore/QStringList>

#include <cstdint>

namespace zv {

class TInfosChamps;

// What ArticlesEnBloc reads of a table walked through one of its indexes: the table's field
// descriptors, the record number at a 1-based rank of the index (0 past its end) and the data of a
// record (nil when no record has that number).
class TAccesDbgXi {
public:
    virtual ~TAccesDbgXi() = default;
    virtual TInfosChamps* InfosChamps() = 0;
    virtual uint32_t NumeroDeRang(int ARang) = 0;
    virtual const void* DonneesDeNumero(uint32_t ANumero) = 0;
};

class TDbgXi : public TClasseNonInstanciable {
public:
    // The ToString of every descriptor shown in mfStd mode; null when that fails.
    static TBlocDebug ChampsEnBloc(const TInfosChamps* AInfosChamps);
    // For the ranks ARangDebut to ARangDebut + ANombre - 1: the record number, then the text of
    // every descriptor shown in mfStd mode, or "<>" for each when no record has that number. Null
    // when ANombre < 1 or when that fails.
    static TBlocDebug ArticlesEnBloc(TAccesDbgXi& AXi, int ANombre, int ARangDebut);
    // The texts of a block, in order. A damaged block gives the texts that lie wholly inside it.
    static void LireBlocDebug(const TBlocDebug& ABloc, QStringList& AChaines);
};

} // namespace zv
