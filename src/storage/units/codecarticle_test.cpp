#include "storage/units/codecarticle.h"

#include "foundation/domains/domaine.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "foundation/time/datetime.h"
#include "foundation/types/chainecourte.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"

#include <gtest/gtest.h>

namespace zv {
namespace codecarticle_test {

enum class TGenrePetit : uint8_t { gpA, gpB, gpC };
ZV_ENUMERATION(TGenrePetit, gpA, gpC)
enum class TGenreLarge : uint16_t { glPremier, glDernier = 299 };
ZV_ENUMERATION(TGenreLarge, glPremier, glDernier)
enum class TGenreSurQuatre : int32_t { g4A, g4B };
ZV_ENUMERATION(TGenreSurQuatre, g4A, g4B)

// A record stored raw, padding included.
struct TypeQuantiteViolation {
    uint8_t Genre = 0;
    int32_t Quantite = 0;
};
ZV_ARTICLE(TypeQuantiteViolation, ZV_CHAMP(Genre), ZV_CHAMP(Quantite))

struct TypeToutesSortes {
    uint8_t Octet = 0;
    int8_t Court = 0;
    bool Booleen = false;
    TGenrePetit Petit = TGenrePetit::gpA;
    uint16_t Mot = 0;
    int16_t Petitentier = 0;
    char16_t Caractere = 0;
    TGenreLarge Large = TGenreLarge::glPremier;
    uint32_t Cardinal = 0;
    int32_t Entier = 0;
    TGenreSurQuatre SurQuatre = TGenreSurQuatre::g4A;
    int64_t Long = 0;
    float Simple = 0;
    double Double = 0;
    TDateTime Date;
    TEnsemble<0, 9> Ensemble2;
    TEnsemble<0, 20> Ensemble3;
    QString Vide;
    QString Texte;
    std::vector<uint8_t> Octets;
    std::vector<QString> Textes;
    std::array<int16_t, 2> Statique{};
    TypeDomaine Domaine;
    TypeChaineCourte5 Courte;
    TGUID Guid{};
    TypeQuantiteViolation Violation;
};
ZV_ARTICLE(TypeToutesSortes, ZV_CHAMP(Octet), ZV_CHAMP(Court), ZV_CHAMP(Booleen), ZV_CHAMP(Petit), ZV_CHAMP(Mot),
           ZV_CHAMP(Petitentier), ZV_CHAMP(Caractere), ZV_CHAMP(Large), ZV_CHAMP(Cardinal), ZV_CHAMP(Entier),
           ZV_CHAMP(SurQuatre), ZV_CHAMP(Long), ZV_CHAMP(Simple), ZV_CHAMP(Double), ZV_CHAMP(Date),
           ZV_CHAMP(Ensemble2), ZV_CHAMP(Ensemble3), ZV_CHAMP(Vide), ZV_CHAMP(Texte), ZV_CHAMP(Octets),
           ZV_CHAMP(Textes), ZV_CHAMP(Statique), ZV_CHAMP(Domaine), ZV_CHAMP(Courte), ZV_CHAMP(Guid),
           ZV_CHAMP(Violation))

TypeToutesSortes Exemple() {
    TypeToutesSortes a;
    a.Octet = 0xAB;
    a.Court = -2;
    a.Booleen = true;
    a.Petit = TGenrePetit::gpC;
    a.Mot = 0x1234;
    a.Petitentier = -3;
    a.Caractere = u'é';
    a.Large = TGenreLarge::glDernier;
    a.Cardinal = 0xDEADBEEF;
    a.Entier = -5;
    a.SurQuatre = TGenreSurQuatre::g4B;
    a.Long = 0x0102030405060708;
    a.Simple = 1.5f;
    a.Double = -2.25;
    a.Date = TDateTime(2.0);
    a.Ensemble2 = {0, 9};
    a.Ensemble3 = {1, 20};
    a.Texte = QStringLiteral("éa");
    a.Octets = {7, 8, 9};
    a.Textes = {QStringLiteral("x")};
    a.Statique = {1, -1};
    a.Domaine = TypeDomaine{1, 52};
    TexteVersChaineCourte(a.Courte, QStringLiteral("ab"));
    a.Guid = TGUID{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
    a.Violation.Genre = 9;
    a.Violation.Quantite = 10;
    return a;
}

// The bytes of Exemple(), written from the encoding table.
QByteArray OctetsExemple() {
    test::TOctets o;
    o.Hex("AB").Hex("FE").Hex("01").Hex("02");          // Byte, ShortInt, Boolean, enumeration of 3
    o.Word(0x1234).Hex("FDFF").Hex("E900");              // Word, SmallInt, WideChar
    o.Word(299);                                         // enumeration of 300 values: 2 bytes
    o.Cardinal(0xDEADBEEF).Integer(-5).Cardinal(1);      // Cardinal, Integer, enumeration on 4 bytes
    o.Hex("0807060504030201");                           // Int64
    o.Hex("0000C03F");                                   // Single 1.5
    o.Hex("00000000000002C0");                           // Double -2.25
    o.Hex("0000000000000040");                           // TDateTime 2.0
    o.Hex("0102");                                       // set of 0..9: 2 bytes
    o.Hex("02001000");                                   // set of 0..20: 3 bytes, held in 4
    o.Hex("00000000");                                   // empty string
    o.Hex("03000000C3A961");                             // "éa"
    o.Integer(3).Hex("070809");                          // dynamic array of Byte
    o.Integer(1).Integer(1).Hex("78");                   // dynamic array of string
    o.Hex("0100FFFF");                                   // static array of SmallInt
    o.Hex("0200000000001000");                           // TypeDomaine: 7 bytes of weeks 1 and 52, FEmpty
    o.Word(2).Hex("61006200").Zeros(6);                  // TypeChaineCourte5: length and 5 WideChar
    o.Hex("4433221166558877").Hex("0102030405060708");   // TGUID
    return o.Valeur();
}

QByteArray Ecrire(const TCodecArticle& ACodec, const void* AArticle) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ACodec.Ecrire(AArticle, formateur);
    return flux.Octets();
}

void Lire(const TCodecArticle& ACodec, const QByteArray& AOctets, void* AArticle) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ACodec.Lire(AArticle, formateur);
}

TEST(CodecArticle, EcritChaqueSorteDeChampCommeLaTableLeDit) {
    const TCodecArticle codec(TypeInfo<TypeToutesSortes>());
    const TypeToutesSortes article = Exemple();
    QByteArray attendu = OctetsExemple();
    // The raw record: its memory bytes, padding included.
    attendu.append(reinterpret_cast<const char*>(&article.Violation), sizeof article.Violation);
    EXPECT_EQ(Ecrire(codec, &article).toHex(' '), attendu.toHex(' '));
}

TEST(CodecArticle, RelitCeQuIlEcrit) {
    const TCodecArticle codec(TypeInfo<TypeToutesSortes>());
    const TypeToutesSortes article = Exemple();
    TypeToutesSortes relu;
    Lire(codec, Ecrire(codec, &article), &relu);
    EXPECT_EQ(relu.Texte, article.Texte);
    EXPECT_EQ(relu.Octets, article.Octets);
    EXPECT_EQ(relu.Textes, article.Textes);
    EXPECT_EQ(relu.Domaine, article.Domaine);
    EXPECT_EQ(relu.Large, article.Large);
    EXPECT_EQ(relu.Ensemble3, article.Ensemble3);
    EXPECT_EQ(relu.Violation.Quantite, 10);
    EXPECT_EQ(Ecrire(codec, &relu), Ecrire(codec, &article));
}

TEST(CodecArticle, TaillesDesTypesComposes) {
    // TypeDomaine 8 bytes, a short string of 30 characters 62, a GUID 16.
    struct TCas {
        const TTypeInfo* FType;
        int FTaille;
    };
    for (const TCas& cas : {TCas{TypeInfo<TypeDomaine>(), 8}, TCas{TypeInfo<TypeChaineCourte30>(), 62},
                            TCas{TypeInfo<TGUID>(), 16}}) {
        const TCodecArticle codec(cas.FType);
        QByteArray valeur(int(cas.FType->FTaille), '\0');
        EXPECT_EQ(Ecrire(codec, valeur.constData()).size(), cas.FTaille) << cas.FType->FNom;
    }
}

TEST(CodecArticle, RefuseUnFluxEndommageSansAllouer) {
    const TCodecArticle codec(TypeInfo<TypeToutesSortes>());
    const TypeToutesSortes exemple = Exemple();
    const QByteArray bon = Ecrire(codec, &exemple);
    const int debutOctets = 4 + 2 + 2 + 2 + 2 + 12 + 8 + 4 + 8 + 8 + 2 + 4 + 4 + 7;
    struct TCas {
        const char* FNom;
        QByteArray FOctets;
    };
    QByteArray compteEnorme = bon;
    const int32_t enorme = 0x7FFFFFF0;
    std::memcpy(compteEnorme.data() + debutOctets, &enorme, 4);
    QByteArray compteNegatif = bon;
    const int32_t negatif = -1;
    std::memcpy(compteNegatif.data() + debutOctets, &negatif, 4);
    QByteArray booleen = bon;
    booleen[2] = 2;
    for (const TCas& cas : {TCas{"tronqué", bon.left(bon.size() - 1)}, TCas{"compte énorme", compteEnorme},
                            TCas{"compte négatif", compteNegatif}, TCas{"booléen 2", booleen},
                            TCas{"vide", QByteArray()}}) {
        TypeToutesSortes relu;
        try {
            Lire(codec, cas.FOctets, &relu);
            ADD_FAILURE() << cas.FNom << " accepted";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux")) << cas.FNom;
        }
    }
}

} // namespace codecarticle_test
} // namespace zv
