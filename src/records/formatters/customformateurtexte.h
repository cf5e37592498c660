#pragma once
// The base of the readable formatters: every simple value becomes a text written through the
// formatter's encoding. Numbers use "." as decimal separator whatever the settings of the program;
// dates are written 2024-03-05T14:07:09; enumerations by the names of their values.

#include "foundation/text/formatsettings.h"
#include "records/formatters/customformateur.h"

namespace zv {

class TCustomFormateurTexte : public TCustomFormateur {
    ZV_CLASSE(TCustomFormateurTexte, TCustomFormateur)
public:
    // AEntete is written in front of the first text when the stream is at position 0.
    TCustomFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire, const QString& AEntete);

    // Encodes and writes the text (no byte-order mark); the empty text writes nothing and answers 0.
    virtual int32_t EcrireTexte(const QString& ATexte);
    // Here reads nothing: an empty text, 0.
    virtual int32_t LireTexte(QString& ATexte);

    // "true" or "false", exactly.
    int32_t EcrireBooleen(bool AValeur) override;
    int32_t LireBooleen(bool& AValeur) override;
    // The character alone, written and read as a string.
    int32_t EcrireCaractere(char16_t AValeur) override;
    int32_t LireCaractere(char16_t& AValeur) override;
    // Decimal; reading a value out of the type's range raises EConvertError "Débordement d'entier".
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
    // At most 15 significant digits (TexteReel); a single read out of its range becomes infinite.
    int32_t EcrireSingle(float AValeur) override;
    int32_t LireSingle(float& AValeur) override;
    int32_t EcrireDouble(double AValeur) override;
    int32_t LireDouble(double& AValeur) override;
    int32_t EcrireExtended(TExtended AValeur) override;
    int32_t LireExtended(TExtended& AValeur) override;
    // To the second; reading takes six groups of 4, 2, 2, 2, 2 and 2 digits, whatever separates them.
    int32_t EcrireDateHeure(double AValeur) override;
    int32_t LireDateHeure(double& AValeur) override;
    int32_t EcrireChaine(const QString& AValeur) override;
    int32_t LireChaine(QString& AValeur) override;
    // "{9F05F894-1D75-4419-9290-49726A62FAA8}".
    int32_t EcrireGUID(const TGUID& AValeur) override;
    int32_t LireGUID(TGUID& AValeur) override;
    // Enumerations by name (read in any case); the other kinds as in the base, no sets nor arrays.
    int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) override;
    // Named structures leave no trace here.
    int32_t DebutEcriture(const QString& ANom) override;
    int32_t DebutLecture(const QString& ANom) override;
    int32_t FinEcriture() override;
    int32_t FinLecture() override;

protected:
    // Decimal separator "."; the other settings are not used.
    TFormatSettings FFormatSettings;
    QString FEntete;

private:
    int32_t LireEntierBorne(int64_t& AValeur, int64_t AMin, int64_t AMax);
};

// The shortest general form of at most 15 significant digits: "0.5", "123.25", "1E20", "1.5E-5",
// "INF", "NAN"; ASeparateur between the integer part and the fraction.
QString TexteReel(double AValeur, QChar ASeparateur = QLatin1Char('.'));
QString TexteReel(TExtended AValeur, QChar ASeparateur = QLatin1Char('.'));
// Reads that form (and any decimal or exponent form, blanks around); false when it is not a number
// or lies beyond the range of TExtended.
bool ReelDepuisTexte(const QString& ATexte, TExtended& AValeur, QChar ASeparateur = QLatin1Char('.'));

} // namespace zv
