#include "model/parameters/note.h"

#include "foundation/text/formatsettings.h"

#include <QtCore/QRegularExpression>

#include <cmath>

namespace zv {

namespace note {

constexpr uint32_t cUnite = 256;

int64_t TronquerReel(double AReel) { return static_cast<int64_t>(std::trunc(AReel)); }

// Whole part and hundredths of |x|, the hundredths truncated after adding 0.01.
void DecomposerReel(double AReel, uint64_t& AEntier, uint32_t& ACentiemes) {
    const double m = std::fabs(AReel);
    const double entier = std::trunc(m);
    AEntier = static_cast<uint64_t>(entier);
    ACentiemes = static_cast<uint32_t>(std::trunc((m - entier) * 100 + 0.01));
}

QString FormaterCentiemes(int64_t ACentiemes, int AChiffresEntiers, bool ADecimales) {
    const int64_t entier = ACentiemes / 100;
    QString texte = QStringLiteral("%1").arg(entier, AChiffresEntiers, 10, QLatin1Char('0'));
    if (ADecimales)
        texte += FormatSettings().DecimalSeparator
               + QStringLiteral("%1").arg(ACentiemes % 100, 2, 10, QLatin1Char('0'));
    return texte;
}

void Arrondir(TypeNote& AValeur, double (*ACalcul)(double)) { AValeur = ReelVersNote(ACalcul(NoteVersReel(AValeur))); }

// Banker's rounding, as the platform's Round.
double ArrondiPair(double AReel) { return std::nearbyint(AReel); }

// Value compared by the searches: the ratio to the scale once any scale differs from the base's.
uint32_t ValeurComparee(const TypeTableauDeNotes& ATableau, uint16_t ANote, uint16_t ABareme) {
    if (ATableau.NombreNotesSurBaremeAutreQue20 > 0)
        return DiviserSommes(ANote, ABareme);
    return ANote;
}

int IndiceExtreme(const TypeTableauDeNotes& ATableau, bool APlusHaute) {
    uint32_t meilleure = APlusHaute ? 0 : 0xFFFF;
    uint16_t coefficient = 0;
    int indice = -1;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
        if (ATableau.EstBonus(i) || !EstNote(ATableau.Notes(i)))
            continue;
        const uint32_t valeur = ValeurComparee(ATableau, ATableau.Notes(i), ATableau.Baremes(i));
        const bool mieux = APlusHaute ? valeur > meilleure : valeur < meilleure;
        if (mieux || (valeur == meilleure && ATableau.Coefficients(i) > coefficient)) {
            meilleure = valeur;
            coefficient = ATableau.Coefficients(i);
            indice = i;
        }
    }
    return indice;
}

} // namespace note

bool EstNote(TypeNote AValeur) { return AValeur < NoteNonRendu; }

TypeNote NoteDeDecimal(double AValeur) {
    if (AValeur < 0) {
        const double code = std::trunc(AValeur);
        if (code == AValeur && code >= -7)
            return NoteReservee(static_cast<int>(code));
        return NoteIndefinie;
    }
    if (!(AValeur < 256))
        return NoteIndefinie;
    return ReelVersNoteNonSigne(AValeur);
}

bool NoteDepasse(TypeNote AValeur, TypeNote ABorne) { return EstNote(AValeur) && EstNote(ABorne) && AValeur > ABorne; }

bool EstRenseignee(TypeNote AValeur) { return AValeur != NoteVide && AValeur != NoteIndefinie; }

TypeNote ComposerNote(uint32_t AEntier, uint32_t ACentiemes) {
    return static_cast<TypeNote>((AEntier & 0xFF) * note::cUnite + ACentiemes);
}

void DecomposerNote(TypeNote AValeur, uint32_t& AEntier, uint32_t& ACentiemes) {
    AEntier = EntierDeNote(AValeur);
    ACentiemes = CentiemesDeNote(AValeur);
}

uint32_t EntierDeNote(TypeNote AValeur) { return AValeur >> 8; }
uint32_t CentiemesDeNote(TypeNote AValeur) { return AValeur & 0xFF; }
TypeNote NoteNegative(TypeNote AValeur) { return AValeur | 0x8000; }
TypeNote NoteSansSigne(TypeNote AValeur) { return AValeur & 0x7FFF; }

int SigneNote(TypeNote AValeur) {
    if (!EstNote(AValeur))
        return 0;
    return (AValeur & 0x8000) ? -1 : 1;
}

TypeNote AjouterNotes(TypeNote A, TypeNote B) { return static_cast<TypeNote>(AjouterSommes(A, B)); }
TypeNote EcartNotes(TypeNote A, TypeNote B) { return static_cast<TypeNote>(EcartSommes(A, B)); }

TypeSommeNotes ComposerSomme(uint32_t AEntier, uint32_t ACentiemes) { return AEntier * note::cUnite + ACentiemes; }
uint32_t EntierDeSomme(TypeSommeNotes ASomme) { return ASomme >> 8; }
uint32_t CentiemesDeSomme(TypeSommeNotes ASomme) { return ASomme & 0xFF; }

TypeSommeNotes AjouterSommes(TypeSommeNotes A, TypeSommeNotes B) {
    TypeSommeNotes somme = A + B;
    if ((A & 0xFF) + (B & 0xFF) >= 100)
        somme += 156;
    return somme;
}

TypeSommeNotes EcartSommes(TypeSommeNotes A, TypeSommeNotes B) {
    if (A < B)
        std::swap(A, B);
    TypeSommeNotes entier = (A & ~0xFFu) - (B & ~0xFFu);
    uint32_t centiemesA = A & 0xFF;
    const uint32_t centiemesB = B & 0xFF;
    if (centiemesB > centiemesA) {
        centiemesA += 100;
        entier -= note::cUnite;
    }
    return entier + (centiemesA - centiemesB);
}

TypeSommeNotes MultiplierSomme(TypeSommeNotes ASomme, TypeNote AFacteur) {
    const uint32_t sw = EntierDeSomme(ASomme), sh = CentiemesDeSomme(ASomme);
    const uint32_t fw = EntierDeNote(AFacteur), fh = CentiemesDeNote(AFacteur);
    // Whole part by the factor's hundredths, in hundredths; the ten-thousandths are dropped.
    uint32_t w1 = sw * fh;
    uint32_t t1 = sh * fh;
    if (t1 >= 100)
        w1 += t1 / 100;
    const TypeSommeNotes partie1 = ComposerSomme(w1 / 100, w1 % 100);
    uint32_t w2 = sw * fw;
    uint32_t t2 = sh * fw;
    if (t2 >= 100) {
        w2 += t2 / 100;
        t2 %= 100;
    }
    return AjouterSommes(partie1, ComposerSomme(w2, t2));
}

TypeSommeNotes DiviserSommeParEntier(TypeSommeNotes ASomme, uint16_t ADiviseur) {
    if (ADiviseur == 0)
        return NoteIndefinie;
    if (ADiviseur == 1)
        return ASomme;
    const uint64_t sw = EntierDeSomme(ASomme), sh = CentiemesDeSomme(ASomme);
    const uint64_t centiemes = (sh + (sw % ADiviseur) * 100 + ADiviseur / 2) / ADiviseur;
    return ComposerSomme(static_cast<uint32_t>(sw / ADiviseur), static_cast<uint32_t>(centiemes));
}

TypeSommeNotes DiviserSommes(TypeSommeNotes A, TypeSommeNotes B) {
    if (B == 0)
        return NoteIndefinie;
    const uint64_t a = uint64_t(EntierDeSomme(A)) * 100 + CentiemesDeSomme(A);
    const uint64_t b = uint64_t(EntierDeSomme(B)) * 100 + CentiemesDeSomme(B);
    const uint64_t centiemes = ((a % b) * 100 + b / 2) / b;
    return ComposerSomme(static_cast<uint32_t>(a / b), static_cast<uint32_t>(centiemes));
}

TypeSommeNotes MultiplierNotesParReels(TypeNote A, TypeNote B) {
    return ReelVersSomme(NoteVersReelNonSigne(A) * NoteVersReelNonSigne(B));
}

double NoteVersReel(TypeNote AValeur) {
    if (!EstNote(AValeur))
        return 0.0;
    return (((AValeur >> 8) & 0x7F) + (AValeur & 0xFF) / 100.0) * SigneNote(AValeur);
}

TypeNote ReelVersNote(double AReel) {
    uint64_t entier;
    uint32_t centiemes;
    note::DecomposerReel(AReel, entier, centiemes);
    TypeNote valeur = static_cast<TypeNote>((entier & 0xFF) * note::cUnite + centiemes);
    if (AReel < 0)
        valeur |= 0x8000;
    return valeur;
}

double NoteVersReelNonSigne(TypeNote AValeur) { return (AValeur >> 8) + (AValeur & 0xFF) / 100.0; }

TypeNote ReelVersNoteNonSigne(double AReel) {
    uint64_t entier;
    uint32_t centiemes;
    note::DecomposerReel(AReel, entier, centiemes);
    return static_cast<TypeNote>((entier & 0xFF) * note::cUnite + centiemes);
}

double SommeVersReel(TypeSommeNotes ASomme) { return (ASomme >> 8) + (ASomme & 0xFF) / 100.0; }

TypeSommeNotes ReelVersSomme(double AReel) {
    uint64_t entier;
    uint32_t centiemes;
    note::DecomposerReel(AReel, entier, centiemes);
    return static_cast<TypeSommeNotes>((entier & 0xFFFFFF) * note::cUnite + centiemes);
}

QString NoteVersChaine(TypeNote AValeur, bool ADeuxChiffres) {
    if (AValeur == NoteVide || AValeur == NoteIndefinie)
        return QString();
    return note::FormaterCentiemes(std::llround(NoteVersReelNonSigne(AValeur) * 100), ADeuxChiffres ? 2 : 1, true);
}

QString CoefficientVersChaine(TypeNote AValeur, bool ADecimales) {
    if (AValeur == NoteVide || AValeur == NoteIndefinie)
        return QString();
    const double reel = NoteVersReelNonSigne(AValeur);
    if (ADecimales)
        return note::FormaterCentiemes(std::llround(reel * 100), 1, true);
    return note::FormaterCentiemes(std::llround(reel) * 100, 1, false);
}

TypeNote ChaineVersNote(const QString& ATexte) {
    if (ATexte.isEmpty())
        return NoteIndefinie;
    QString texte = ATexte.trimmed();
    const QChar separateur = FormatSettings().DecimalSeparator;
    if (separateur != QLatin1Char('.')) {
        if (texte.contains(QLatin1Char('.')))
            return NoteIndefinie;
        texte.replace(separateur, QLatin1Char('.'));
    }
    static const QRegularExpression nombre(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!nombre.match(texte).hasMatch())
        return NoteIndefinie;
    bool ok = false;
    const double reel = texte.toDouble(&ok);
    if (!ok)
        return NoteIndefinie;
    return ReelVersNoteNonSigne(reel);
}

void ArrondirDixiemeSuperieur(TypeNote& AValeur) {
    note::Arrondir(AValeur, [](double x) { return (note::TronquerReel(x * 100 + 9.9) / 10) / 10.0; });
}

void ArrondirDemiPointSuperieur(TypeNote& AValeur) {
    note::Arrondir(AValeur, [](double x) { return (note::TronquerReel(x * 100 + 49.9) / 50) / 2.0; });
}

void ArrondirPointSuperieur(TypeNote& AValeur) {
    note::Arrondir(AValeur, [](double x) { return double(note::TronquerReel(x * 100 + 99.9) / 100); });
}

void ArrondirDemiPointLePlusProche(TypeNote& AValeur) {
    note::Arrondir(AValeur, [](double x) { return note::ArrondiPair(x * 2 + 0.0001) / 2; });
}

void ArrondirPointLePlusProche(TypeNote& AValeur) {
    note::Arrondir(AValeur, [](double x) { return note::ArrondiPair(x + 0.0001); });
}

void ArrondirDixiemeLePlusProche(TypeNote& AValeur) {
    note::Arrondir(AValeur, [](double x) { return note::ArrondiPair(x * 10 + 0.0001) / 10; });
}

void ArrondirNote(TypeNote& AValeur, TypeArrondiNote AMode) {
    switch (AMode) {
    case TypeArrondiNote::PasDArrondi: break;
    case TypeArrondiNote::DemiPointSuperieur: ArrondirDemiPointSuperieur(AValeur); break;
    case TypeArrondiNote::PointSuperieur: ArrondirPointSuperieur(AValeur); break;
    case TypeArrondiNote::DixiemePointSuperieur: ArrondirDixiemeSuperieur(AValeur); break;
    case TypeArrondiNote::DemiPointLePlusProche: ArrondirDemiPointLePlusProche(AValeur); break;
    case TypeArrondiNote::PointLePlusProche: ArrondirPointLePlusProche(AValeur); break;
    case TypeArrondiNote::DixiemePointLePlusProche: ArrondirDixiemeLePlusProche(AValeur); break;
    }
}

uint16_t CleDeTriNote(TypeNote AValeur) {
    switch (AValeur) {
    case NoteNonRendu: return 0xFFF9;
    case NoteAbsent: return 0xFFFA;
    case NoteInapte: return 0xFFFB;
    case NoteDispense: return 0xFFFC;
    case NoteNonNote: return 0xFFFD;
    case NoteIndefinie: return 0xFFFE;
    case NoteVide: return 0xFFFF;
    default: return static_cast<uint16_t>(65435 - AValeur);
    }
}

void LibelleArrondi(TypeArrondiNote AMode, QString& ALibelle) {
    switch (AMode) {
    case TypeArrondiNote::PasDArrondi: ALibelle = QStringLiteral("Pas d'arrondi"); break;
    case TypeArrondiNote::DemiPointSuperieur: ALibelle = QStringLiteral("Demi point supérieur"); break;
    case TypeArrondiNote::PointSuperieur: ALibelle = QStringLiteral("Point supérieur"); break;
    case TypeArrondiNote::DixiemePointSuperieur: ALibelle = QStringLiteral("Dixième de point supérieur"); break;
    case TypeArrondiNote::DemiPointLePlusProche: ALibelle = QStringLiteral("Demi point le plus proche"); break;
    case TypeArrondiNote::PointLePlusProche: ALibelle = QStringLiteral("Point le plus proche"); break;
    case TypeArrondiNote::DixiemePointLePlusProche: ALibelle = QStringLiteral("Dixième de point le plus proche"); break;
    }
}

void TypeTableauDeNotes::Assign(const TypeTableauDeNotes& ASource) {
    NombreNotes = ASource.NombreNotes;
    NombreNotesFacultativesBonus = ASource.NombreNotesFacultativesBonus;
    NombreNotesFacultativesNotes = ASource.NombreNotesFacultativesNotes;
    NombreNotesSurBaremeAutreQue20 = ASource.NombreNotesSurBaremeAutreQue20;
    NombreTotalNotes = ASource.NombreTotalNotes;
    SetNombreMaxNotes(ASource.NombreMaxNotes);
    if (NombreMaxNotes != 0) {
        FTableNotes = ASource.FTableNotes;
        FTableCoefficients = ASource.FTableCoefficients;
        FTableBaremes = ASource.FTableBaremes;
        FTableFacultatifsBonus = ASource.FTableFacultatifsBonus;
        FTableFacultatifsNotes = ASource.FTableFacultatifsNotes;
        FTableSiSuperieuresA10 = ASource.FTableSiSuperieuresA10;
        FTableRamenerSur20 = ASource.FTableRamenerSur20;
    }
}

void TypeTableauDeNotes::SetNombreMaxNotes(uint16_t ANombre) {
    NombreMaxNotes = ANombre;
    FTableNotes.resize(ANombre);
    FTableCoefficients.resize(ANombre);
    FTableBaremes.resize(ANombre);
    FTableFacultatifsBonus.resize(ANombre);
    FTableFacultatifsNotes.resize(ANombre);
    FTableSiSuperieuresA10.resize(ANombre);
    FTableRamenerSur20.resize(ANombre);
}

void TypeTableauDeNotes::ViderTables() {
    SetNombreMaxNotes(0);
    NombreNotes = 0;
    NombreNotesFacultativesBonus = 0;
    NombreNotesFacultativesNotes = 0;
    NombreNotesSurBaremeAutreQue20 = 0;
    NombreTotalNotes = 0;
}

bool TypeTableauDeNotes::EstBonus(int AIndice) const {
    return FTableFacultatifsBonus[AIndice - 1] && (NombreNotes > 0 || NombreNotesFacultativesNotes > 0);
}

void InitialiserTableauDeNotes(TypeTableauDeNotes& ATableau) {
    ATableau.ViderTables();
    ATableau.SetNombreMaxNotes(5);
}

void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination) {
    ADestination.ViderTables();
    ADestination.Assign(ASource);
}

TypeSommeNotes SommeCoefficients(const TypeTableauDeNotes& ATableau) {
    TypeSommeNotes somme = 0;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i)
        if (EstNote(ATableau.Notes(i)) && !ATableau.EstBonus(i))
            somme = AjouterSommes(somme, ATableau.Coefficients(i));
    return somme;
}

int IndiceNoteLaPlusHaute(const TypeTableauDeNotes& ATableau) { return note::IndiceExtreme(ATableau, true); }
int IndiceNoteLaPlusBasse(const TypeTableauDeNotes& ATableau) { return note::IndiceExtreme(ATableau, false); }

void PondererNotesExtremes(TypeTableauDeNotes& ATableau, TypeNote ACoefficientHaute, TypeNote ACoefficientBasse) {
    if (ATableau.NombreNotes == 0)
        return;
    if (ACoefficientHaute != note::cUnite) {
        const int i = IndiceNoteLaPlusHaute(ATableau);
        if (i > 0)
            ATableau.Coefficients(i) =
                static_cast<uint16_t>(MultiplierNotesParReels(ATableau.Coefficients(i), ACoefficientHaute));
    }
    if (ACoefficientBasse != note::cUnite) {
        const int i = IndiceNoteLaPlusBasse(ATableau);
        if (i > 0)
            ATableau.Coefficients(i) =
                static_cast<uint16_t>(MultiplierNotesParReels(ATableau.Coefficients(i), ACoefficientBasse));
    }
}

int RangDeNote(TypeNote ANote, TypeNote ABareme, const TypeTableauDeNotes& ATableau) {
    if (!EstNote(ANote))
        return 0;
    const uint32_t reference = note::ValeurComparee(ATableau, ANote, ABareme);
    int rang = 1;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i)
        if (EstNote(ATableau.Notes(i))
            && note::ValeurComparee(ATableau, ATableau.Notes(i), ATableau.Baremes(i)) > reference)
            ++rang;
    return rang;
}

} // namespace zv
