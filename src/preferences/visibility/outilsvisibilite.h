#pragma once
// What the eye marks share: reading their stored form without trusting the stream, and the record
// number of a table event.

#include "foundation/arrays/dynarray.h"
#include "records/database/publisherstd.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IFormatterTypesSimples;
class TXiClientServeur_;

namespace outilsvisibilite {

// Each raises EReadError "Erreur de lecture du flux" when the stream ends first or the value read
// cannot be one of the form: a negative count, a count larger than what the stream still holds.
bool LireBooleen(IFormatterTypesSimples& AFormateur);
uint32_t LireCardinal(IFormatterTypesSimples& AFormateur);
int32_t LireInteger(IFormatterTypesSimples& AFormateur);
int64_t LireInt64(IFormatterTypesSimples& AFormateur);
uint8_t LireByte(IFormatterTypesSimples& AFormateur);
double LireDouble(IFormatterTypesSimples& AFormateur);
QString LireChaine(IFormatterTypesSimples& AFormateur);
// An Integer count of elements of AOctetsParElement bytes each.
int32_t LireNombre(IFormatterTypesSimples& AFormateur, int64_t AOctetsParElement);
// An Integer count followed by that many Cardinal identifiers.
TCardinalDynArray LireIdents(IFormatterTypesSimples& AFormateur);
// Moves past ANombre elements of ATaille bytes.
void SauterElements(IFormatterTypesSimples& AFormateur, uint32_t ANombre, uint32_t ATaille);
[[noreturn]] void ErreurLecture();

// The count, then the identifier of each existing record of ANumeros (ascending), in that order.
void EcrireIdents(IFormatterTypesSimples& AFormateur, const TXiClientServeur_& ATable, const TCardinalDynArray& ANumeros);

// The operation of an event of ATable and its record: the number the path carries, else, for an
// event sent before a change with the record's data, the record of that data's identifier.
TypeOperation OperationEtNumero(TXiClientServeur_& ATable, std::span<const QString> AEvenement, const void* AArg,
                                uint32_t& ANumero);

} // namespace outilsvisibilite
} // namespace zv
