#pragma once
// Grade values: fixed-point numbers with two decimals, the whole part in the high byte and the
// hundredths (0 to 99) in the low byte of a Word (20.00 = 5120), sums in the same layout on 32 bits,
// and the seven reserved codes at the top of the Word. Bit 15 marks a negative value for the signed
// readings only. None of these operations raises: a division by zero or an unreadable text gives
// NoteIndefinie.

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace zv {

using TypeNote = uint16_t;
using TypeSommeNotes = uint32_t;

constexpr TypeNote NoteVide = 0xFFFF;
constexpr TypeNote NoteIndefinie = 0xFFFE;
constexpr TypeNote NoteAbsent = 0xFFFD;
constexpr TypeNote NoteDispense = 0xFFFC;
constexpr TypeNote NoteNonNote = 0xFFFB;
constexpr TypeNote NoteInapte = 0xFFFA;
constexpr TypeNote NoteNonRendu = 0xFFF9;

// Rounding of an average, stored as one byte in the grading tables. Named apart from the
// foundation's real-to-integer TypeArrondi.
enum class TypeArrondiNote : uint8_t {
    PasDArrondi,
    DemiPointSuperieur,
    PointSuperieur,
    DixiemePointSuperieur,
    DemiPointLePlusProche,
    PointLePlusProche,
    DixiemePointLePlusProche,
};

bool EstNote(TypeNote AValeur);
// The reserved code -1 to -7 as its 16-bit pattern (-2 is 0xFFFE).
constexpr TypeNote NoteReservee(int ACode) { return static_cast<TypeNote>(static_cast<int16_t>(ACode)); }
constexpr bool EstNoteReservee(TypeNote AValeur) { return AValeur >= NoteNonRendu; }
// The stored form of a decimal value: -1 to -7 give the reserved codes, 0 to 255.99 the whole
// part and the hundredths (truncated); anything else gives NoteIndefinie.
TypeNote NoteDeDecimal(double AValeur);
// Compares numeric values only: true when both are grades and AValeur is above ABorne; a reserved
// code is above nothing and nothing is above it.
bool NoteDepasse(TypeNote AValeur, TypeNote ABorne);
// The five codes NoteAbsent to NoteNonRendu count as filled in.
bool EstRenseignee(TypeNote AValeur);

TypeNote ComposerNote(uint32_t AEntier, uint32_t ACentiemes);
void DecomposerNote(TypeNote AValeur, uint32_t& AEntier, uint32_t& ACentiemes);
uint32_t EntierDeNote(TypeNote AValeur);
uint32_t CentiemesDeNote(TypeNote AValeur);
TypeNote NoteNegative(TypeNote AValeur);
TypeNote NoteSansSigne(TypeNote AValeur);
// 0 for a reserved code, -1 when bit 15 is set, +1 otherwise.
int SigneNote(TypeNote AValeur);
TypeNote AjouterNotes(TypeNote A, TypeNote B);
TypeNote EcartNotes(TypeNote A, TypeNote B);

TypeSommeNotes ComposerSomme(uint32_t AEntier, uint32_t ACentiemes);
uint32_t EntierDeSomme(TypeSommeNotes ASomme);
uint32_t CentiemesDeSomme(TypeSommeNotes ASomme);
TypeSommeNotes AjouterSommes(TypeSommeNotes A, TypeSommeNotes B);
TypeSommeNotes EcartSommes(TypeSommeNotes A, TypeSommeNotes B);
// Truncated to the hundredth.
TypeSommeNotes MultiplierSomme(TypeSommeNotes ASomme, TypeNote AFacteur);
// Hundredths rounded half up; a result may keep 100 hundredths (1.99 / 2), which reads as the next unit.
TypeSommeNotes DiviserSommeParEntier(TypeSommeNotes ASomme, uint16_t ADiviseur);
TypeSommeNotes DiviserSommes(TypeSommeNotes A, TypeSommeNotes B);
TypeSommeNotes MultiplierNotesParReels(TypeNote A, TypeNote B);

double NoteVersReel(TypeNote AValeur);
TypeNote ReelVersNote(double AReel);
double NoteVersReelNonSigne(TypeNote AValeur);
TypeNote ReelVersNoteNonSigne(double AReel);
double SommeVersReel(TypeSommeNotes ASomme);
TypeSommeNotes ReelVersSomme(double AReel);

// Empty for NoteVide and NoteIndefinie; the decimal separator of the process's format settings.
QString NoteVersChaine(TypeNote AValeur, bool ADeuxChiffres);
QString CoefficientVersChaine(TypeNote AValeur, bool ADecimales);
TypeNote ChaineVersNote(const QString& ATexte);

void ArrondirDixiemeSuperieur(TypeNote& AValeur);
void ArrondirDemiPointSuperieur(TypeNote& AValeur);
void ArrondirPointSuperieur(TypeNote& AValeur);
void ArrondirDemiPointLePlusProche(TypeNote& AValeur);
void ArrondirPointLePlusProche(TypeNote& AValeur);
void ArrondirDixiemeLePlusProche(TypeNote& AValeur);
// Applies AMode (PasDArrondi leaves the value alone).
void ArrondirNote(TypeNote& AValeur, TypeArrondiNote AMode);

// Ascending keys list the grades from the highest down to 0.00, then the codes.
uint16_t CleDeTriNote(TypeNote AValeur);
// Leaves ALibelle unchanged for a value out of the enumeration.
void LibelleArrondi(TypeArrondiNote AMode, QString& ALibelle);

// The grades of one average; entries are numbered from 1 and not checked.
struct TypeTableauDeNotes {
    std::vector<uint16_t> FTableNotes;
    std::vector<uint16_t> FTableCoefficients;
    std::vector<uint16_t> FTableBaremes;
    std::vector<bool> FTableFacultatifsBonus;
    std::vector<bool> FTableFacultatifsNotes;
    std::vector<bool> FTableSiSuperieuresA10;
    std::vector<bool> FTableRamenerSur20;
    uint16_t NombreMaxNotes = 0;
    uint16_t NombreNotes = 0;
    uint16_t NombreNotesFacultativesBonus = 0;
    uint16_t NombreNotesFacultativesNotes = 0;
    uint16_t NombreNotesSurBaremeAutreQue20 = 0;
    uint16_t NombreTotalNotes = 0;

    void Assign(const TypeTableauDeNotes& ASource);
    bool EstVide() const { return FTableNotes.empty(); }
    void SetNombreMaxNotes(uint16_t ANombre);
    void ViderTables();

    uint16_t& Notes(int AIndice) { return FTableNotes[AIndice - 1]; }
    uint16_t& Coefficients(int AIndice) { return FTableCoefficients[AIndice - 1]; }
    uint16_t& Baremes(int AIndice) { return FTableBaremes[AIndice - 1]; }
    std::vector<bool>::reference FacultatifsBonus(int AIndice) { return FTableFacultatifsBonus[AIndice - 1]; }
    std::vector<bool>::reference FacultatifsNotes(int AIndice) { return FTableFacultatifsNotes[AIndice - 1]; }
    std::vector<bool>::reference SiSuperieuresA10(int AIndice) { return FTableSiSuperieuresA10[AIndice - 1]; }
    std::vector<bool>::reference RamenerSur20(int AIndice) { return FTableRamenerSur20[AIndice - 1]; }
    uint16_t Notes(int AIndice) const { return FTableNotes[AIndice - 1]; }
    uint16_t Coefficients(int AIndice) const { return FTableCoefficients[AIndice - 1]; }
    uint16_t Baremes(int AIndice) const { return FTableBaremes[AIndice - 1]; }
    // Optional as a bonus, and the array holds a grade counted normally or optional as a grade.
    bool EstBonus(int AIndice) const;
};

void InitialiserTableauDeNotes(TypeTableauDeNotes& ATableau);
void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination);
TypeSommeNotes SommeCoefficients(const TypeTableauDeNotes& ATableau);
// -1 when no entry qualifies.
int IndiceNoteLaPlusHaute(const TypeTableauDeNotes& ATableau);
int IndiceNoteLaPlusBasse(const TypeTableauDeNotes& ATableau);
void PondererNotesExtremes(TypeTableauDeNotes& ATableau, TypeNote ACoefficientHaute, TypeNote ACoefficientBasse);
// 0 when ANote is not a grade; equal grades share a rank.
int RangDeNote(TypeNote ANote, TypeNote ABareme, const TypeTableauDeNotes& ATableau);

} // namespace zv
