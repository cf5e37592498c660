#pragma once
// Week domains: the weeks 1 to 52 of the school year in which something happens (a course, an
// absence, a lock), as an 8-byte value copied freely, stored in records and base files and shown
// to users as a short text such as [1..3,5,9..10].
//
// Read as a little-endian 64-bit integer, a domain is the sum of 2^w over its weeks w. Bit 0 and
// positions 53 to 55 belong to no week, and the last byte (FEmpty) is 0 in every value this unit
// builds; a value read from a file may still carry such bits, and then reads as the same domain
// without them everywhere except EstVide, the raw per-element comparison and the stored form.

#include "foundation/types/comparateurs.h"
#include "foundation/arrays/custommethodes.h"
#include "foundation/time/datetime.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/core/interface.h"
#include "foundation/types/serialiseurs.h"
#include "foundation/types/stringrepr.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace zv {

class IFormatter;
class IMetaInfo;
class TCustomFormatSerialisation;
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

static_assert(std::endian::native == std::endian::little, "week domains are stored little-endian");

// A week number, 1 to 52.
using TypeIntervalleDomaineHebdomadaire = uint32_t;
// The weeks as a set in 7 bytes: week w is bit (w mod 8) of byte (w div 8).
using TypeDomaineHebdomadaire = TEnsemble<1, 52>;
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);

// A month rank of the school year, 1 (the month of the first date) to 13.
using TypeIntervalleDomaineMensuel = int;
// The month ranks as a set in a 16-bit word: rank m is bit m.
using TypeDomaineMensuel = TEnsemble<1, 13>;
static_assert(sizeof(TypeDomaineMensuel) == 2);

// The word of a set of month ranks, and back.
constexpr uint16_t MotDomaineMensuel(const TypeDomaineMensuel& AMois) {
    return std::bit_cast<uint16_t>(AMois);
}
constexpr TypeDomaineMensuel DomaineMensuelDeMot(uint16_t AMot) {
    return std::bit_cast<TypeDomaineMensuel>(AMot);
}

struct TypeDomaine {
    TypeDomaineHebdomadaire FSemaines;
    uint8_t FEmpty = 0;

    // Masks of the weeks in the two 32-bit halves: weeks 1 to 31 in the low half, 32 to 52 in the
    // high half.
    static constexpr uint32_t MasqueBas = 0xFFFFFFFEu;
    static constexpr uint32_t MasqueHaut = 0x001FFFFFu;
    static constexpr uint64_t Masque = uint64_t(MasqueHaut) << 32 | MasqueBas;

    constexpr TypeDomaine() = default;
    // The weeks given; numbers outside 1 to 52 are ignored.
    constexpr TypeDomaine(std::initializer_list<int> ASemaines) {
        for (int s : ASemaines)
            AjouterSemaine(TypeIntervalleDomaineHebdomadaire(s));
    }
    // The 7 bytes of ASemaines as they are, with FEmpty 0.
    constexpr TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) : FSemaines(ASemaines) {}
    // The 7 bytes unchanged.
    constexpr operator TypeDomaineHebdomadaire() const { return FSemaines; }

    // The 8 bytes as a little-endian 64-bit value, and back.
    constexpr uint64_t Valeur() const { return std::bit_cast<uint64_t>(*this); }
    static constexpr TypeDomaine DeValeur(uint64_t AValeur) { return std::bit_cast<TypeDomaine>(AValeur); }
    // Only the bits of weeks 1 to 52.
    constexpr uint64_t ValeurMasquee() const { return Valeur() & Masque; }

    static constexpr TypeDomaine Vide() { return TypeDomaine(); }
    static constexpr TypeDomaine Complet() { return DeValeur(Masque); }

    // Equality and inclusion look at weeks 1 to 52 only.
    friend constexpr bool operator==(const TypeDomaine& A, const TypeDomaine& B) {
        return A.ValeurMasquee() == B.ValeurMasquee();
    }
    // A included in B.
    friend constexpr bool operator<=(const TypeDomaine& A, const TypeDomaine& B) {
        return (A.ValeurMasquee() & ~B.Valeur()) == 0;
    }
    friend constexpr bool operator>=(const TypeDomaine& A, const TypeDomaine& B) { return B <= A; }
    friend constexpr TypeDomaine operator+(const TypeDomaine& A, const TypeDomaine& B) {
        return DeValeur((A.Valeur() | B.Valeur()) & Masque);
    }
    friend constexpr TypeDomaine operator-(const TypeDomaine& A, const TypeDomaine& B) {
        return DeValeur(A.Valeur() & ~B.Valeur() & Masque);
    }
    friend constexpr TypeDomaine operator*(const TypeDomaine& A, const TypeDomaine& B) {
        return DeValeur(A.Valeur() & B.Valeur() & Masque);
    }

    constexpr void Vider() { *this = TypeDomaine(); }
    // All 8 bytes zero: a stray bit or a non-zero FEmpty makes it false.
    constexpr bool EstVide() const { return Valeur() == 0; }
    constexpr int NombreSemaines() const {
        const uint64_t v = ValeurMasquee();
        return CompterBits(uint32_t(v)) + CompterBits(uint32_t(v >> 32));
    }
    // The first and last week present; 0 when there is none.
    constexpr uint32_t PremiereSemaine() const {
        const uint64_t v = ValeurMasquee();
        return v ? uint32_t(std::countr_zero(v)) : 0;
    }
    constexpr uint32_t DerniereSemaine() const {
        const uint64_t v = ValeurMasquee();
        return v ? uint32_t(63 - std::countl_zero(v)) : 0;
    }
    // The difference of the two masked values (not reduced to -1, 0, 1).
    static constexpr int64_t Comparer(const TypeDomaine& A, const TypeDomaine& B) {
        return int64_t(A.ValeurMasquee()) - int64_t(B.ValeurMasquee());
    }

    // "[1..3,5,9..10]"; "[]" for the empty domain.
    QString ToString() const;
    // Reads the text form. False when the text is not one; the domain then keeps the weeks read
    // before the faulty item.
    bool FromString(const QString& AChaine);
    // The weeks present, ascending.
    TIntegerDynArray ToDynArray() const;

    // The single-week methods ignore numbers outside 1 to 52.
    constexpr void AjouterSemaine(TypeIntervalleDomaineHebdomadaire ASemaine) {
        *this = DeValeur(Valeur() | Bit(ASemaine));
    }
    constexpr void EnleverSemaine(TypeIntervalleDomaineHebdomadaire ASemaine) {
        *this = DeValeur(Valeur() & ~Bit(ASemaine));
    }
    constexpr bool Contient(TypeIntervalleDomaineHebdomadaire ASemaine) const { return Valeur() & Bit(ASemaine); }
    constexpr void AjouterDomaine(const TypeDomaine& ADomaine) { *this = *this + ADomaine; }
    constexpr void EnleverDomaine(const TypeDomaine& ADomaine) { *this = *this - ADomaine; }
    constexpr void Intersecter(const TypeDomaine& ADomaine) { *this = *this * ADomaine; }
    // Weeks ASemaineDebut to ASemaineFin; nothing when ASemaineFin < ASemaineDebut.
    constexpr void AjouterIntervalle(TypeIntervalleDomaineHebdomadaire ASemaineDebut,
                                     TypeIntervalleDomaineHebdomadaire ASemaineFin) {
        if (ASemaineFin < ASemaineDebut || ASemaineDebut > 52 || ASemaineFin < 1)
            return;
        const uint32_t debut = ASemaineDebut < 1 ? 1 : ASemaineDebut;
        const uint32_t fin = ASemaineFin > 52 ? 52 : ASemaineFin;
        // Bits debut..fin.
        const uint64_t bits = ((uint64_t(2) << fin) - 1) & ~((uint64_t(1) << debut) - 1);
        *this = DeValeur(Valeur() | bits);
    }
    constexpr bool EstDisjoint(const TypeDomaine& ADomaine) const {
        return (Valeur() & ADomaine.Valeur() & Masque) == 0;
    }

private:
    // Parallel bit count (the baseline x86-64 has no population-count instruction).
    static constexpr int CompterBits(uint32_t x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return int((x * 0x01010101u) >> 24);
    }
    static constexpr uint64_t Bit(TypeIntervalleDomaineHebdomadaire ASemaine) {
        return ASemaine >= 1 && ASemaine <= 52 ? uint64_t(1) << ASemaine : 0;
    }
};
static_assert(sizeof(TypeDomaine) == 8);
static_assert(TypeDomaine::Complet().Valeur() == 9007199254740990u);

// The comparer, serialiser and string representation the type declares.
class TComparerDomaine : public TComparerDecl {
public:
    // -1, 0 or 1 by the values of weeks 1 to 52 of the two domains.
    static int32_t ComparerDomaines(const void* A, const void* B);
    static constexpr TComparateur_ GetComparateur() { return &ComparerDomaines; }
};

class TSerializerDomaine : public TSerializerDecl {
public:
    // The 8 bytes through the formatter's 64-bit integer write or read.
    static int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
    static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};

class TStringReprDomaine : public TStringReprDecl {
public:
    // The text form.
    static QString ToStringRepr(const void* AContenu);
};

ZV_ARTICLE(TypeDomaine, ZV_CHAMP(FSemaines), ZV_CHAMP(FEmpty), DefaultComparer<TComparerDomaine>(),
           DefaultSerializer<TSerializerDomaine>(), DefaultStringRepr<TStringReprDomaine>())

using TDomaineDynArray = QList<TypeDomaine>;

// One value per week 1 to 52, indexed by the week number.
struct TypeIntegerParSemaine {
    std::array<int32_t, 52> FValeurs{};

    int32_t& operator[](TypeIntervalleDomaineHebdomadaire ASemaine) { return FValeurs.at(ASemaine - 1); }
    int32_t operator[](TypeIntervalleDomaineHebdomadaire ASemaine) const { return FValeurs.at(ASemaine - 1); }
    friend bool operator==(const TypeIntegerParSemaine&, const TypeIntegerParSemaine&) = default;
};

// Per-element operations of typed arrays and typed parameters holding domains.
class TMethodesDomaine_ : public TCustomMethodes {
public:
    // The empty domain (ALiberer has no effect).
    static void Vider(TypeDomaine& AValeur, bool ALiberer);
    static bool EstValeurNulle(const TypeDomaine& AValeur);
    // Compares all 8 bytes as signed 64-bit values (FEmpty the most significant byte): -1, 0, 1 in
    // ascending order with AMode 1, the opposite with any other mode. AParam is not used.
    static int Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, int AMode, IInterface* AParam);
    static void Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TypeDomaine Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // The meta-information of the type "TypeDomaine".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

// Plain routines on domains; weeks are scanned from 1 to 52.
int NombreSemainesDomaine(const TypeDomaine& ADomaine);
uint32_t PremiereSemaineDomaine(const TypeDomaine& ADomaine);
uint32_t DerniereSemaineDomaine(const TypeDomaine& ADomaine);
// The ARang-th week present, counted from 1; 0 when there are fewer.
int IemeSemaineDomaine(const TypeDomaine& ADomaine, int ARang);
// The first run of consecutive weeks; ASeule when it is the whole domain. 0, 0, false when empty.
void PremiereSequence(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& ASeule);
void PremiereSequence(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin);
// The runs, ascending, each as a domain.
void DomaineEnSequences(const TypeDomaine& ADomaine, TDomaineDynArray& ASequences);
// ASigne: the sign of TypeDomaine::Comparer(A, B); true when not 0.
bool ComparerValeurs(const TypeDomaine& A, const TypeDomaine& B, int& ASigne);
// True when A and B differ; ASigne is then -1 when the smallest week in one of them only is in A,
// 1 when it is in B (0 when they are equal).
bool ComparerParSemaines(const TypeDomaine& A, const TypeDomaine& B, int& ASigne);

// The month ranks of the weeks of the domain (week w starts APremiereDate + 7 × (w − 1)).
TypeDomaineMensuel MoisDesSemaines(const TypeDomaine& ADomaine, TDateTime APremiereDate);
// The month ranks all of whose weeks are in the domain.
TypeDomaineMensuel MoisCompletsDuDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate);
// The union of the weeks of the month ranks.
TypeDomaine DomaineDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate);
// Smallest bit 1 to 15 set, 0 when none.
int PremierMois(const TypeDomaineMensuel& AMois);
// Largest rank 1 to 13 present, 0 when none.
int DernierMois(const TypeDomaineMensuel& AMois);
// Number of bits 1 to 15 set.
int NombreMois(const TypeDomaineMensuel& AMois);

} // namespace zv
