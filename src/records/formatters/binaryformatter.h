#pragma once
// The binary form of serialised objects: base files, command files, service requests and replies.
// Little-endian and packed, without tags or terminators; the reader asks for what the writer wrote,
// in the same order.

#include "records/formatters/customformateur.h"

#include <memory>
#include <vector>

namespace zv {

class TMemoryStream;

class TBinaryFormatter : public TImplemente<TCustomFormateur, IBinaryFormatter> {
    ZV_CLASSE(TBinaryFormatter, TCustomFormateur)
public:
    using TImplemente::TImplemente;

    int32_t EcrireBooleen(bool AValeur) override;
    // One byte, 0 or 1; any other is a read failure.
    int32_t LireBooleen(bool& AValeur) override;
    int32_t EcrireCaractere(char16_t AValeur) override;
    int32_t LireCaractere(char16_t& AValeur) override;
    int32_t EcrireShortInt(int8_t AValeur) override;
    int32_t LireShortInt(int8_t& AValeur) override;
    int32_t EcrireSmallInt(int16_t AValeur) override;
    int32_t LireSmallInt(int16_t& AValeur) override;
    int32_t EcrireInteger(int32_t AValeur) override;
    int32_t LireInteger(int32_t& AValeur) override;
    int32_t EcrireInt64(int64_t AValeur) override;
    int32_t LireInt64(int64_t& AValeur) override;
    int32_t EcrireByte(uint8_t AValeur) override;
    int32_t LireByte(uint8_t& AValeur) override;
    int32_t EcrireWord(uint16_t AValeur) override;
    int32_t LireWord(uint16_t& AValeur) override;
    int32_t EcrireCardinal(uint32_t AValeur) override;
    int32_t LireCardinal(uint32_t& AValeur) override;
    int32_t EcrireSingle(float AValeur) override;
    int32_t LireSingle(float& AValeur) override;
    int32_t EcrireDouble(double AValeur) override;
    int32_t LireDouble(double& AValeur) override;
    // x87 80-bit form: 64-bit significand with its integer bit, 15-bit biased exponent, sign.
    int32_t EcrireExtended(TExtended AValeur) override;
    int32_t LireExtended(TExtended& AValeur) override;
    int32_t EcrireDateHeure(double AValeur) override;
    int32_t LireDateHeure(double& AValeur) override;
    // A 32-bit byte count and the bytes in the formatter's encoding; a negative count reads as
    // the empty string.
    int32_t EcrireChaine(const QString& AValeur) override;
    int32_t LireChaine(QString& AValeur) override;
    // The first group and the two next ones little-endian, then the last 8 bytes in order.
    int32_t EcrireGUID(const TGUID& AValeur) override;
    int32_t LireGUID(TGUID& AValeur) override;
    // Enumerations (4 bytes), sets (their bytes) and dynamic arrays (a count and the elements)
    // besides the kinds of the base.
    int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t EcrireOctets(const void* ADonnees, int32_t ANombre) override;
    int32_t LireOctets(void* ADonnees, int32_t ANombre) override;
    // Named structures leave no trace.
    int32_t DebutEcriture(const QString& ANom) override;
    int32_t DebutLecture(const QString& ANom) override;
    int32_t FinEcriture() override;
    int32_t FinLecture() override;

    // Raw bytes to and from GetFlux().
    virtual int32_t EcrireDansFlux(const void* ADonnees, int32_t ANombre);
    virtual int32_t LireDepuisFlux(void* ADonnees, int32_t ANombre);
    int32_t EcrireFlux(TStream* AFlux) override;
    // A count larger than what is left to read raises EReadError, whether raising or not.
    int32_t LireFlux(TStream* AFlux) override;

private:
    template <class T>
    int32_t EcrireSimple(T AValeur);
    template <class T>
    int32_t LireSimple(T& AValeur);
};

// Every simple value carries its size, and every named structure is a sized block that a reader
// may leave before its end. Objects and meta-information names are not framed.
class TBinaryFormatterWithSize : public TBinaryFormatter {
    ZV_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
public:
    TBinaryFormatterWithSize(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire);
    ~TBinaryFormatterWithSize() override;

    // The innermost block open, or the formatter's stream.
    TStream* GetFlux() override;
    int32_t TailleEnteteBloc() override { return 4; }

    // A 32-bit count and the bytes. Reading a count other than ANombre raises, or skips the block
    // and answers -1; a count that runs past the end of the stream always raises.
    int32_t EcrireOctets(const void* ADonnees, int32_t ANombre) override;
    int32_t LireOctets(void* ADonnees, int32_t ANombre) override;
    // Without an open structure, FinEcriture and FinLecture answer -1.
    int32_t DebutEcriture(const QString& ANom) override;
    int32_t DebutLecture(const QString& ANom) override;
    int32_t FinEcriture() override;
    int32_t FinLecture() override;

private:
    // The stream of depth ADepth, emptied (created the first time).
    TMemoryStream* BlocVide(int ADepth);

    std::vector<std::unique_ptr<TMemoryStream>> FPile;
    int FProfondeur = 0;
};

// A TBinaryFormatterWithSize held by its interface: it frees itself with its last reference.
Ref<IFormatter> CreerBinaryFormatterWithSize(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire);

} // namespace zv
