#include "foundation/core/classe.h"
#include "foundation/types/typeinfo.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zv;

namespace typeinfo_test {


namespace {

enum class TSaison : uint16_t { Printemps, Ete, Automne, Hiver };
ZV_ENUMERATION(TSaison, Printemps, Hiver)

enum class TJour { Lundi = 1, Mardi, Mercredi };
ZV_ENUMERATION(TJour, Lundi, Mercredi)

enum class TPlan : uint8_t { Fond, Texte };
ZV_ENUMERATION_NOMS(TPlan, Fond, Texte)

struct TypeCouleur {
    uint8_t Rouge = 0;
    uint8_t Vert = 0;
};
ZV_ARTICLE(TypeCouleur, ZV_CHAMP(Rouge), ZV_CHAMP(Vert))

struct TypeFiche {
    QString Nom;
    std::array<int32_t, 3> Notes{};
    int16_t Bruts[2] = {};
    TTableauIndexe<TPlan, TypeCouleur> Couleurs;
    TypeCouleur Defaut;
};
ZV_ARTICLE(TypeFiche, ZV_CHAMP(Nom), ZV_CHAMP(Notes, DeclOption{"les notes"}), ZV_CHAMP(Bruts), ZV_CHAMP(Couleurs),
           ZV_CHAMP(Defaut), DeclNomOptions{"Fiches"})

struct TypeOpaque {
    int32_t X = 0;
};
ZV_RECORD(TypeOpaque)

} // namespace

TEST(TypeInfo, TypesSimples) {
    struct Cas {
        const TTypeInfo* Info;
        TTypeKind Kind;
        const char* Nom;
        uint32_t Taille;
    };
    const Cas cas[] = {
        {TypeInfo<int8_t>(), TTypeKind::tkInteger, "ShortInt", 1},
        {TypeInfo<uint16_t>(), TTypeKind::tkInteger, "Word", 2},
        {TypeInfo<uint32_t>(), TTypeKind::tkInteger, "Cardinal", 4},
        {TypeInfo<int64_t>(), TTypeKind::tkInt64, "Int64", 8},
        {TypeInfo<bool>(), TTypeKind::tkEnumeration, "Boolean", 1},
        {TypeInfo<TExtended>(), TTypeKind::tkFloat, "Extended", sizeof(TExtended)},
        {TypeInfo<TCurrency>(), TTypeKind::tkFloat, "Currency", 8},
        {TypeInfo<QString>(), TTypeKind::tkUString, "string", sizeof(QString)},
        {TypeInfo<const TClasse*>(), TTypeKind::tkClass, "TClass", sizeof(void*)},
        {TypeInfo<TSaison>(), TTypeKind::tkEnumeration, "TSaison", 2},
        {TypeInfo<std::vector<int32_t>>(), TTypeKind::tkDynArray, "array of Integer", sizeof(std::vector<int32_t>)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Info->FKind, c.Kind);
        EXPECT_STREQ(c.Info->FNom, c.Nom);
        EXPECT_EQ(c.Info->FTaille, c.Taille);
    }
    EXPECT_EQ(TypeInfo<int16_t>()->FOrdType, TOrdType::otSWord);
    EXPECT_EQ(TypeInfo<int16_t>()->FMin, -32768);
    EXPECT_EQ(TypeInfo<bool>()->FOrdType, TOrdType::otUByte);
    EXPECT_EQ(TypeInfo<bool>()->FMax, 1);
    EXPECT_EQ(TypeInfo<TSaison>()->FOrdType, TOrdType::otUWord);
    EXPECT_EQ(TypeInfo<TSaison>()->FMax, 3);
    EXPECT_EQ(TypeInfo<TJour>()->FOrdType, TOrdType::otSLong);
    EXPECT_EQ(TypeInfo<TJour>()->FMin, 1);
    EXPECT_EQ(TypeInfo<TComp>()->FFloatType, TFloatType::ftComp);
    EXPECT_EQ(NomTypeKind(TTypeKind::tkRecord), QStringLiteral("tkRecord"));
    static_assert(TypeInfo<std::vector<std::vector<QString>>>()->FElement == TypeInfo<std::vector<QString>>());
}

TEST(TypeInfo, TableauxDynamiquesParLeursAccesseurs) {
    const TTypeInfo* info = TypeInfo<std::vector<int16_t>>();
    std::vector<int16_t> v{7, 8};
    EXPECT_EQ(info->FLongueur(&v), 2u);
    info->FRedimensionner(&v, 3);
    auto* elements = static_cast<uint8_t*>(info->FDonnees(&v));
    int16_t valeur = 9;
    std::memcpy(elements + 2 * info->FTailleElement, &valeur, sizeof valeur);
    EXPECT_EQ(v, (std::vector<int16_t>{7, 8, 9}));
    EXPECT_EQ(info->FElement, TypeInfo<int16_t>());
}

TEST(TypeInfo, EnsembleAuxOctetsDeLaFormeBinaire) {
    using TEnsemble5a20 = TEnsemble<5, 20>;
    // 3 bytes of elements take 4 in memory, as sets of that size always have.
    static_assert(sizeof(TEnsemble5a20) == 4);
    const TTypeInfo* info = TypeInfo<TEnsemble5a20>();
    EXPECT_EQ(info->FKind, TTypeKind::tkSet);
    EXPECT_EQ(info->FMin, 5);
    EXPECT_EQ(info->FMax, 20);

    TEnsemble5a20 e{5, 8, 20};
    uint8_t octets[4];
    std::memcpy(octets, &e, 4);
    // Byte 0 holds elements 0 to 7.
    EXPECT_EQ(octets[0], 0x20);
    EXPECT_EQ(octets[1], 0x01);
    EXPECT_EQ(octets[2], 0x10);
    EXPECT_EQ(octets[3], 0x00);
    EXPECT_EQ(info->FTaille, 4u);
    EXPECT_TRUE(e.Contient(8));
    EXPECT_FALSE(e.Contient(9));
    e.Inclure(4).Inclure(21); // outside: ignored
    EXPECT_EQ(e, (TEnsemble5a20{5, 8, 20}));

    const TEnsemble5a20 a{5, 6, 7}, b{6, 7, 9};
    EXPECT_EQ(a | b, (TEnsemble5a20{5, 6, 7, 9}));
    EXPECT_EQ(a & b, (TEnsemble5a20{6, 7}));
    EXPECT_EQ(a - b, (TEnsemble5a20{5}));
    EXPECT_TRUE((a - a).EstVide());

    // Elements of a set starting above 8 are counted from the byte holding the lowest one.
    TEnsemble<TSaison::Ete, TSaison::Hiver> s;
    s.Inclure(TSaison::Hiver);
    static_assert(sizeof s == 1);
    std::memcpy(octets, &s, 1);
    EXPECT_EQ(octets[0], 0x08);
    static_assert(sizeof(TEnsemble<10, 17>) == 2);
    TEnsemble<10, 17> h{17};
    std::memcpy(octets, &h, 2);
    EXPECT_EQ(octets[1], 0x02); // element 17 = 8 * (1 + 1) + 1
}

TEST(TypeInfo, ChampsDeclaresParLArticle) {
    const TTypeInfo* info = TypeInfo<TypeFiche>();
    EXPECT_EQ(info->FKind, TTypeKind::tkRecord);
    EXPECT_STREQ(info->FNom, "TypeFiche");
    EXPECT_EQ(info->FTaille, sizeof(TypeFiche));
    EXPECT_STREQ(info->FNomOptions, "Fiches");
    ASSERT_TRUE(info->FChampsDeclares);
    ASSERT_EQ(info->FNbChamps, 5u);
    struct Cas {
        const char* Nom;
        size_t Offset;
        const TTypeInfo* Type;
    };
    const Cas cas[] = {
        {"Nom", offsetof(TypeFiche, Nom), TypeInfo<QString>()},
        {"Notes", offsetof(TypeFiche, Notes), TypeInfo<std::array<int32_t, 3>>()},
        {"Bruts", offsetof(TypeFiche, Bruts), TypeInfo<int16_t[2]>()},
        {"Couleurs", offsetof(TypeFiche, Couleurs), TypeInfo<TTableauIndexe<TPlan, TypeCouleur>>()},
        {"Defaut", offsetof(TypeFiche, Defaut), TypeInfo<TypeCouleur>()},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        EXPECT_STREQ(info->FChamps[i].FNom, cas[i].Nom);
        EXPECT_EQ(info->FChamps[i].FOffset, cas[i].Offset);
        EXPECT_EQ(info->FChamps[i].FTypeInfo, cas[i].Type);
    }
    EXPECT_STREQ(info->FChamps[1].FDescription, "les notes");
    EXPECT_EQ(info->FChamps[0].FDescription, nullptr);

    // A record of nothing but attributes keeps its fields to itself.
    static_assert(ArticleDecrit<TypeFiche> && !ArticleDecrit<TypeOpaque> && !ArticleDecrit<int32_t>);
    EXPECT_FALSE(TypeInfo<TypeOpaque>()->FChampsDeclares);
    EXPECT_EQ(TypeInfo<TypeOpaque>()->FNbChamps, 0u);

    // TGUID declares its four fields.
    const TTypeInfo* guid = TypeInfo<TGUID>();
    ASSERT_EQ(guid->FNbChamps, 4u);
    EXPECT_STREQ(guid->FChamps[3].FNom, "D4");
    EXPECT_EQ(guid->FChamps[3].FOffset, 8u);
}

TEST(TypeInfo, TableauxStatiques) {
    struct Cas {
        const TTypeInfo* Info;
        const char* Nom;
        uint32_t Taille;
        uint32_t NbElements;
        const TTypeInfo* Element;
        const TTypeInfo* Index;
    };
    const Cas cas[] = {
        {TypeInfo<std::array<int32_t, 3>>(), "array[0..2] of Integer", 12, 3, TypeInfo<int32_t>(), nullptr},
        {TypeInfo<int16_t[12]>(), "array[0..11] of SmallInt", 24, 12, TypeInfo<int16_t>(), nullptr},
        {TypeInfo<TTableauIndexe<TPlan, TypeCouleur>>(), "array[TPlan] of TypeCouleur", 4, 2, TypeInfo<TypeCouleur>(),
         TypeInfo<TPlan>()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Info->FKind, TTypeKind::tkArray);
        EXPECT_STREQ(c.Info->FNom, c.Nom);
        EXPECT_EQ(c.Info->FTaille, c.Taille);
        EXPECT_EQ(c.Info->FNbElements, c.NbElements);
        EXPECT_EQ(c.Info->FElement, c.Element);
        EXPECT_EQ(c.Info->FTailleElement, c.Element->FTaille);
        EXPECT_EQ(c.Info->FIndex, c.Index);
    }

    // Indexed by the enumeration, laid out like a plain array.
    TTableauIndexe<TPlan, TypeCouleur> couleurs;
    couleurs[TPlan::Texte].Vert = 7;
    EXPECT_EQ(couleurs.FElements[1].Vert, 7);
}

TEST(TypeInfoOrdinaux, LectureEtEcritureParTaille) {
    struct Cas {
        TOrdType Type;
        int64_t Ecrit;
        int64_t Lu;
        bool Signe;
    };
    const Cas cas[] = {
        {TOrdType::otSByte, -1, -1, true},          {TOrdType::otUByte, -1, 255, false},
        {TOrdType::otSWord, 0x18000, -32768, true}, {TOrdType::otUWord, -2, 65534, false},
        {TOrdType::otSLong, -5, -5, true},          {TOrdType::otULong, -1, 4294967295, false},
    };
    for (const Cas& c : cas) {
        // Unaligned on purpose, with a guard byte after the value that must stay untouched.
        uint8_t tampon[6] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
        EcrireOrdinal(tampon + 1, c.Type, c.Ecrit);
        EXPECT_EQ(LireOrdinal(tampon + 1, c.Type), c.Lu) << int(c.Type);
        EXPECT_EQ(tampon[1 + TailleOrdinal(c.Type)], 0xAA) << int(c.Type);
        EXPECT_EQ(EstOrdinalSigne(c.Type), c.Signe);
    }
}
} // namespace typeinfo_test
