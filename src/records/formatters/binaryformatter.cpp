#include "records/formatters/binaryformatter.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "foundation/types/typeinfo.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace zv {

namespace {

template <size_t N>
struct TEntierNonSigne;
template <>
struct TEntierNonSigne<1> { using T = uint8_t; };
template <>
struct TEntierNonSigne<2> { using T = uint16_t; };
template <>
struct TEntierNonSigne<4> { using T = uint32_t; };
template <>
struct TEntierNonSigne<8> { using T = uint64_t; };

template <class T>
void VersPetitBoutiste(T AValeur, uint8_t* AOctets) {
    const auto bits = std::bit_cast<typename TEntierNonSigne<sizeof(T)>::T>(AValeur);
    for (size_t i = 0; i < sizeof(T); ++i)
        AOctets[i] = uint8_t(bits >> (8 * i));
}

template <class T>
T DepuisPetitBoutiste(const uint8_t* AOctets) {
    typename TEntierNonSigne<sizeof(T)>::T bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= typename TEntierNonSigne<sizeof(T)>::T(AOctets[i]) << (8 * i);
    return std::bit_cast<T>(bits);
}

constexpr int CBiaisExtended = 16383;
constexpr int CExposantMaxExtended = 0x7FFF;

// The 10 bytes of the x87 extended form: significand (8 bytes) then sign and exponent (2 bytes).
// Computed from the value, not from its layout in memory, so that it holds wherever long double
// is not the x87 type (a wider significand is truncated to 64 bits).
void ExtendedVersOctets(TExtended AValeur, uint8_t* AOctets) {
    const bool negatif = std::signbit(AValeur);
    uint64_t mantisse = 0;
    int exposant = 0;
    if (std::isnan(AValeur)) {
        exposant = CExposantMaxExtended;
        mantisse = 0xC000000000000000ull;
    } else if (std::isinf(AValeur)) {
        exposant = CExposantMaxExtended;
        mantisse = 0x8000000000000000ull;
    } else if (AValeur != 0) {
        int e = 0;
        const TExtended m = std::frexp(std::fabs(AValeur), &e); // |v| = m * 2^e, m in [0.5, 1)
        exposant = e + CBiaisExtended - 1;
        if (exposant >= CExposantMaxExtended) {
            exposant = CExposantMaxExtended;
            mantisse = 0x8000000000000000ull;
        } else if (exposant > 0) {
            mantisse = uint64_t(std::ldexp(m, 64));
        } else {
            // Denormal: exponent field 0, the significand scaled by 2^(1 - bias).
            const int decalage = 63 + exposant;
            mantisse = decalage >= 0 ? uint64_t(std::ldexp(m, decalage)) : 0;
            exposant = 0;
        }
    }
    VersPetitBoutiste<uint64_t>(mantisse, AOctets);
    VersPetitBoutiste<uint16_t>(uint16_t((negatif ? 0x8000 : 0) | exposant), AOctets + 8);
}

TExtended OctetsVersExtended(const uint8_t* AOctets) {
    const uint64_t mantisse = DepuisPetitBoutiste<uint64_t>(AOctets);
    const uint16_t signeExposant = DepuisPetitBoutiste<uint16_t>(AOctets + 8);
    const bool negatif = (signeExposant & 0x8000) != 0;
    const int exposant = signeExposant & 0x7FFF;
    TExtended valeur;
    if (exposant == CExposantMaxExtended)
        valeur = (mantisse << 1) == 0 ? std::numeric_limits<TExtended>::infinity()
                                      : std::numeric_limits<TExtended>::quiet_NaN();
    else
        valeur = std::ldexp(TExtended(mantisse), (exposant == 0 ? 1 : exposant) - CBiaisExtended - 63);
    return negatif ? -valeur : valeur;
}

// Adds a part's result to a total; a failed part makes the total -1.
void Cumuler(int32_t& ATotal, int32_t AResultat) {
    ATotal = ATotal < 0 || AResultat < 0 ? -1 : ATotal + AResultat;
}

bool HorsEnumeration(uint32_t AOrdinal, const TTypeInfo* ATypeInfo) {
    return AOrdinal < uint32_t(ATypeInfo->FMin) || AOrdinal > uint32_t(ATypeInfo->FMax);
}

int NombreOctetsEnsemble(const TTypeInfo* ATypeInfo) {
    return int(ATypeInfo->FMax / 8 - ATypeInfo->FMin / 8 + 1);
}

// A bit set below the lowest element in the first byte or above the highest in the last.
bool EnsembleHorsBornes(const uint8_t* AOctets, const TTypeInfo* ATypeInfo) {
    const auto bitsSousPremier = uint8_t((1u << (ATypeInfo->FMin % 8)) - 1);
    const auto bitsSurDernier = uint8_t(~((2u << (ATypeInfo->FMax % 8)) - 1));
    return (AOctets[0] & bitsSousPremier) != 0 || (AOctets[NombreOctetsEnsemble(ATypeInfo) - 1] & bitsSurDernier) != 0;
}

void VerifierTypeElements(const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo->FElement)
        throw Exception(Format(QStringLiteral("Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution"),
                               {QString::fromUtf8(ATypeInfo->FNom)}));
}

int64_t ResteALire(TStream* AFlux) {
    return AFlux->GetSize() - AFlux->GetPosition();
}

} // namespace

int32_t TBinaryFormatter::EcrireDansFlux(const void* ADonnees, int32_t ANombre) {
    if (ANombre <= 0)
        return 0;
    if (GetFlux()->Write(ADonnees, ANombre) != ANombre)
        return Echec(false);
    return ANombre;
}

int32_t TBinaryFormatter::LireDepuisFlux(void* ADonnees, int32_t ANombre) {
    if (ANombre <= 0)
        return 0;
    if (GetFlux()->Read(ADonnees, ANombre) != ANombre)
        return Echec(true);
    return ANombre;
}

int32_t TBinaryFormatter::EcrireOctets(const void* ADonnees, int32_t ANombre) {
    return EcrireDansFlux(ADonnees, ANombre);
}

int32_t TBinaryFormatter::LireOctets(void* ADonnees, int32_t ANombre) {
    return LireDepuisFlux(ADonnees, ANombre);
}

template <class T>
int32_t TBinaryFormatter::EcrireSimple(T AValeur) {
    uint8_t octets[sizeof(T)];
    VersPetitBoutiste(AValeur, octets);
    return EcrireOctets(octets, sizeof(T));
}

template <class T>
int32_t TBinaryFormatter::LireSimple(T& AValeur) {
    uint8_t octets[sizeof(T)];
    const int32_t resultat = LireOctets(octets, sizeof(T));
    if (resultat >= 0)
        AValeur = DepuisPetitBoutiste<T>(octets);
    return resultat;
}

int32_t TBinaryFormatter::EcrireBooleen(bool AValeur) {
    return EcrireSimple<uint8_t>(AValeur ? 1 : 0);
}

int32_t TBinaryFormatter::LireBooleen(bool& AValeur) {
    uint8_t octet = 0;
    const int32_t resultat = LireSimple(octet);
    if (resultat < 0)
        return resultat;
    // A peer writes 0 or 1: any other byte is damage, and no bool may hold it.
    if (octet > 1)
        return Echec(true);
    AValeur = octet != 0;
    return resultat;
}

int32_t TBinaryFormatter::EcrireCaractere(char16_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireCaractere(char16_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireShortInt(int8_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireShortInt(int8_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireSmallInt(int16_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireSmallInt(int16_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireInteger(int32_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireInteger(int32_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireInt64(int64_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireInt64(int64_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireByte(uint8_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireByte(uint8_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireWord(uint16_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireWord(uint16_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireCardinal(uint32_t AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireCardinal(uint32_t& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireSingle(float AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireSingle(float& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireDouble(double AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireDouble(double& AValeur) { return LireSimple(AValeur); }
int32_t TBinaryFormatter::EcrireDateHeure(double AValeur) { return EcrireSimple(AValeur); }
int32_t TBinaryFormatter::LireDateHeure(double& AValeur) { return LireSimple(AValeur); }

int32_t TBinaryFormatter::EcrireExtended(TExtended AValeur) {
    uint8_t octets[10];
    ExtendedVersOctets(AValeur, octets);
    return EcrireOctets(octets, sizeof octets);
}

int32_t TBinaryFormatter::LireExtended(TExtended& AValeur) {
    uint8_t octets[10];
    const int32_t resultat = LireOctets(octets, sizeof octets);
    if (resultat >= 0)
        AValeur = OctetsVersExtended(octets);
    return resultat;
}

int32_t TBinaryFormatter::EcrireGUID(const TGUID& AValeur) {
    uint8_t octets[16];
    VersPetitBoutiste(AValeur.D1, octets);
    VersPetitBoutiste(AValeur.D2, octets + 4);
    VersPetitBoutiste(AValeur.D3, octets + 6);
    std::memcpy(octets + 8, AValeur.D4, 8);
    return EcrireOctets(octets, sizeof octets);
}

int32_t TBinaryFormatter::LireGUID(TGUID& AValeur) {
    uint8_t octets[16];
    const int32_t resultat = LireOctets(octets, sizeof octets);
    if (resultat >= 0) {
        AValeur.D1 = DepuisPetitBoutiste<uint32_t>(octets);
        AValeur.D2 = DepuisPetitBoutiste<uint16_t>(octets + 4);
        AValeur.D3 = DepuisPetitBoutiste<uint16_t>(octets + 6);
        std::memcpy(AValeur.D4, octets + 8, 8);
    }
    return resultat;
}

int32_t TBinaryFormatter::EcrireChaine(const QString& AValeur) {
    TMemoryStream octets(FEncodage->GetBytes(AValeur));
    return EcrireFlux(&octets);
}

int32_t TBinaryFormatter::LireChaine(QString& AValeur) {
    TMemoryStream octets;
    const int32_t resultat = LireFlux(&octets);
    if (resultat >= 0)
        AValeur = FEncodage->GetString(octets.Octets());
    return resultat;
}

int32_t TBinaryFormatter::EcrireFlux(TStream* AFlux) {
    const int64_t taille = AFlux->GetSize();
    if (taille > std::numeric_limits<int32_t>::max())
        return Echec(false);
    uint8_t compte[4];
    VersPetitBoutiste(int32_t(taille), compte);
    const int32_t resultat = EcrireDansFlux(compte, sizeof compte);
    if (resultat < 0 || taille < 1)
        return resultat;
    try {
        GetFlux()->CopyFrom(AFlux, 0);
    } catch (const EWriteError&) {
        return Echec(false);
    }
    return resultat + int32_t(taille);
}

int32_t TBinaryFormatter::LireFlux(TStream* AFlux) {
    uint8_t compte[4];
    const int32_t resultat = LireDepuisFlux(compte, sizeof compte);
    if (resultat < 0)
        return resultat;
    const auto taille = DepuisPetitBoutiste<int32_t>(compte);
    if (taille <= 0)
        return resultat;
    TStream* source = GetFlux();
    if (taille > ResteALire(source))
        ExceptionLecture()->Raise();
    AFlux->CopyFrom(source, taille);
    return resultat + taille;
}

int32_t TBinaryFormatter::EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo)
        return TCustomFormateur::EcrireValeur(AValeur, ATypeInfo);
    switch (ATypeInfo->FKind) {
    case TTypeKind::tkEnumeration: {
        const uint32_t ordinal = uint32_t(LireOrdinal(AValeur, ATypeInfo->FOrdType));
        if (FDeclencherExceptions && HorsEnumeration(ordinal, ATypeInfo))
            throw ERangeError(QStringLiteral("Erreur d'écriture dans le flux"));
        return EcrireNaturel(ordinal);
    }
    case TTypeKind::tkSet: {
        const auto* octets = static_cast<const uint8_t*>(AValeur);
        if (FDeclencherExceptions && EnsembleHorsBornes(octets, ATypeInfo))
            throw ERangeError(QStringLiteral("Erreur d'écriture dans le flux"));
        return EcrireOctets(octets, NombreOctetsEnsemble(ATypeInfo));
    }
    case TTypeKind::tkDynArray: {
        VerifierTypeElements(ATypeInfo);
        const size_t longueur = ATypeInfo->FLongueur(AValeur);
        if (longueur > size_t(std::numeric_limits<int32_t>::max()))
            return Echec(false);
        int32_t total = EcrireEntier(int32_t(longueur));
        const auto* elements = static_cast<const uint8_t*>(ATypeInfo->FDonnees(const_cast<void*>(AValeur)));
        for (size_t i = 0; i < longueur; ++i)
            Cumuler(total, EcrireValeur(elements + i * ATypeInfo->FTailleElement, ATypeInfo->FElement));
        return total;
    }
    default:
        return TCustomFormateur::EcrireValeur(AValeur, ATypeInfo);
    }
}

int32_t TBinaryFormatter::LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo)
        return TCustomFormateur::LireValeur(AValeur, ATypeInfo);
    switch (ATypeInfo->FKind) {
    case TTypeKind::tkEnumeration: {
        uint32_t ordinal = 0;
        const int32_t resultat = LireNaturel(ordinal);
        if (resultat > 0) {
            if (HorsEnumeration(ordinal, ATypeInfo))
                throw ERangeError(QStringLiteral("Erreur de lecture du flux"));
            EcrireOrdinal(AValeur, ATypeInfo->FOrdType, ordinal);
        }
        return resultat;
    }
    case TTypeKind::tkSet: {
        // Read aside: the value changes only when what was read is a valid set.
        uint8_t octets[32] = {};
        const int nombre = NombreOctetsEnsemble(ATypeInfo);
        if (nombre > int(sizeof octets))
            break; // not a set of 0..255
        const int32_t resultat = LireOctets(octets, nombre);
        if (resultat > 0) {
            if (EnsembleHorsBornes(octets, ATypeInfo))
                throw ERangeError(QStringLiteral("Erreur de lecture du flux"));
            std::memcpy(AValeur, octets, size_t(nombre));
        }
        return resultat;
    }
    case TTypeKind::tkDynArray: {
        VerifierTypeElements(ATypeInfo);
        int32_t longueur = 0;
        int32_t total = LireEntier(longueur);
        if (longueur < 0)
            longueur = 0;
        // Every element takes at least a byte: a count beyond the bytes left is damage, refused
        // before anything is allocated.
        if (longueur > ResteALire(GetFlux()))
            ExceptionLecture()->Raise();
        ATypeInfo->FRedimensionner(AValeur, size_t(longueur));
        auto* elements = static_cast<uint8_t*>(ATypeInfo->FDonnees(AValeur));
        for (int32_t i = 0; i < longueur; ++i)
            Cumuler(total, LireValeur(elements + size_t(i) * ATypeInfo->FTailleElement, ATypeInfo->FElement));
        return total;
    }
    default:
        break;
    }
    return TCustomFormateur::LireValeur(AValeur, ATypeInfo);
}

int32_t TBinaryFormatter::DebutEcriture(const QString&) { return 0; }
int32_t TBinaryFormatter::DebutLecture(const QString&) { return 0; }
int32_t TBinaryFormatter::FinEcriture() { return 0; }
int32_t TBinaryFormatter::FinLecture() { return 0; }

TBinaryFormatterWithSize::TBinaryFormatterWithSize(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire)
    : TBinaryFormatter(AEncodage, AFlux, AProprietaire) {
    SansBalises();
}

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

TStream* TBinaryFormatterWithSize::GetFlux() {
    return FProfondeur > 0 ? FPile[size_t(FProfondeur - 1)].get() : FFlux;
}

TMemoryStream* TBinaryFormatterWithSize::BlocVide(int ADepth) {
    if (size_t(ADepth) < FPile.size()) {
        FPile[size_t(ADepth)]->Clear();
    } else {
        FPile.push_back(std::make_unique<TMemoryStream>());
    }
    return FPile[size_t(ADepth)].get();
}

int32_t TBinaryFormatterWithSize::EcrireOctets(const void* ADonnees, int32_t ANombre) {
    uint8_t compte[4];
    VersPetitBoutiste(ANombre, compte);
    if (EcrireDansFlux(compte, sizeof compte) < 0)
        return -1;
    if (EcrireDansFlux(ADonnees, ANombre) < 0)
        return -1;
    return int32_t(sizeof compte) + ANombre;
}

int32_t TBinaryFormatterWithSize::LireOctets(void* ADonnees, int32_t ANombre) {
    uint8_t compte[4];
    if (LireDepuisFlux(compte, sizeof compte) < 0)
        return -1;
    const auto nombreEcrit = DepuisPetitBoutiste<int32_t>(compte);
    if (nombreEcrit == ANombre) {
        if (LireDepuisFlux(ADonnees, ANombre) < 0)
            return -1;
        return int32_t(sizeof compte) + ANombre;
    }
    // Skipping a count that runs outside the stream would move anywhere.
    TStream* flux = GetFlux();
    if (FDeclencherExceptions || nombreEcrit < 0 || nombreEcrit > ResteALire(flux))
        ExceptionLecture()->Raise();
    flux->Seek(nombreEcrit, TSeekOrigin::soCurrent);
    return -1;
}

int32_t TBinaryFormatterWithSize::DebutEcriture(const QString&) {
    BlocVide(FProfondeur);
    ++FProfondeur;
    return 0;
}

int32_t TBinaryFormatterWithSize::FinEcriture() {
    if (FProfondeur == 0)
        return -1;
    --FProfondeur;
    return EcrireFlux(FPile[size_t(FProfondeur)].get());
}

int32_t TBinaryFormatterWithSize::DebutLecture(const QString&) {
    TMemoryStream* bloc = BlocVide(FProfondeur);
    const int32_t resultat = LireFlux(bloc);
    bloc->SetPosition(0);
    if (resultat != -1)
        ++FProfondeur;
    return resultat;
}

int32_t TBinaryFormatterWithSize::FinLecture() {
    if (FProfondeur == 0)
        return -1;
    --FProfondeur;
    return 0;
}

Ref<IFormatter> CreerBinaryFormatterWithSize(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire) {
    auto* formateur = CreerObjet<TBinaryFormatterWithSize>(AEncodage, AFlux, AProprietaire);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

} // namespace zv
