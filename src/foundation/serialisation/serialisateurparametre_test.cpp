// Parameter serialisers in memory: choice by type, copies, clearing and ownership.
// (Their written forms are tested with the binary formatter, records layer.)

#include "foundation/serialisation/serialisateurparametre.h"
#include "foundation/serialisation/serialisateurparametretableau.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"

#include <gtest/gtest.h>

namespace zv {

enum class TCouleurTest : uint8_t { Rouge, Vert, Bleu };
ZV_ENUMERATION(TCouleurTest, Rouge, Bleu)

struct TypeFicheSerialisateurTest {
    int32_t X;
    QString Nom;
};
ZV_ARTICLE(TypeFicheSerialisateurTest, ZV_CHAMP(X), ZV_CHAMP(Nom))

struct TypeOpaqueTest {
    int16_t A;
    int8_t B;
};
ZV_RECORD(TypeOpaqueTest)

struct TypeNonDeclareTest {
    int32_t A;
    double B;
};

} // namespace zv

using namespace zv;

namespace serialisateurparametre_test {
namespace {

class TCompteurObjets : public TObjetSerialisable {
    ZV_CLASSE(TCompteurObjets, TObjetSerialisable)
public:
    explicit TCompteurObjets(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) {}
    ~TCompteurObjets() override { ++FDetruits; }
    static inline int FDetruits = 0;
};

QString NomClasse(const Ref<ISerialisateurParametre>& ASerialisateur) {
    return ASerialisateur ? dynamic_cast<TObject*>(ASerialisateur.get())->ClassName() : QStringLiteral("aucun");
}

TEST(SerialisateurParametre, ChosenByTypeKind) {
    struct TCas {
        const TTypeInfo* TypeInfo;
        const char* Classe;
        int32_t TailleMemoire;
        int32_t TailleSurPile;
    };
    const TCas cas[] = {
        {TypeInfo<int8_t>(), "TSerialisateurParametreRaw", 1, 4},
        {TypeInfo<uint16_t>(), "TSerialisateurParametreRaw", 2, 4},
        {TypeInfo<int32_t>(), "TSerialisateurParametreRaw", 4, 4},
        {TypeInfo<bool>(), "TSerialisateurParametreRaw", 1, 4},
        {TypeInfo<char16_t>(), "TSerialisateurParametreRaw", 2, 4},
        {TypeInfo<TCouleurTest>(), "TSerialisateurParametreRaw", 1, 4},
        {TypeInfo<float>(), "TSerialisateurParametreRaw", 4, 4},
        {TypeInfo<double>(), "TSerialisateurParametreRaw", 8, 8},
        {TypeInfo<TExtended>(), "TSerialisateurParametreRaw", 10, 12},
        {TypeInfo<TComp>(), "TSerialisateurParametreRaw", 8, 8},
        {TypeInfo<TCurrency>(), "TSerialisateurParametreRaw", 8, 8},
        {TypeInfo<TDateTime>(), "TSerialisateurParametreRaw", 8, 8},
        {TypeInfo<int64_t>(), "TSerialisateurParametreRaw", 8, 8},
        {TypeInfo<TEnsemble<0, 20>>(), "TSerialisateurParametreRaw", 4, 4}, // 3 bytes of elements
        {TypeInfo<TGUID>(), "TSerialisateurParametreRaw", 16, 16},
        {TypeInfo<QString>(), "TSerialisateurParametreString", int32_t(sizeof(QString)), 4},
        {TypeInfo<TypeFicheSerialisateurTest>(), "TSerialisateurParametreRecord",
         int32_t(sizeof(TypeFicheSerialisateurTest)), int32_t(sizeof(TypeFicheSerialisateurTest))},
        {TypeInfo<std::array<int32_t, 3>>(), "TSerialisateurParametreTableauTailleFixe", 12, 12},
        // Extended elements lie their memory size apart.
        {TypeInfo<std::array<TExtended, 2>>(), "TSerialisateurParametreTableauTailleFixe", 2 * int32_t(sizeof(TExtended)),
         2 * int32_t(sizeof(TExtended))},
        {TypeInfo<std::vector<int32_t>>(), "aucun", 0, 0},
        {TypeInfo<const TClasse*>(), "aucun", 0, 0},
    };
    for (const TCas& c : cas) {
        const Ref<ISerialisateurParametre> serialisateur = CreerSerialisateur(c.TypeInfo);
        SCOPED_TRACE(c.TypeInfo->FNom);
        EXPECT_EQ(NomClasse(serialisateur), QString::fromLatin1(c.Classe));
        if (serialisateur) {
            EXPECT_EQ(serialisateur->TailleMemoire(), c.TailleMemoire);
            EXPECT_EQ(serialisateur->TailleSurPile(), c.TailleSurPile);
        }
    }
    // The templates' own kinds; plain records whose fields are not declared move as raw bytes.
    EXPECT_EQ(TTraitsValeur<TypeOpaqueTest>::CreerSerialisateur()->TailleMemoire(), int32_t(sizeof(TypeOpaqueTest)));
    EXPECT_TRUE(TTraitsValeur<TypeOpaqueTest>::DansEax);
    EXPECT_EQ(NomClasse(TTraitsValeur<TypeNonDeclareTest>::CreerSerialisateur()), QStringLiteral("TSerialisateurParametreRaw"));
    EXPECT_FALSE(TTraitsValeur<TypeNonDeclareTest>::DansEax);
    EXPECT_EQ(NomClasse(TTraitsValeur<QList<QString>>::CreerSerialisateur()), QStringLiteral("TSerialisateurParametreTableauDynamique"));
    EXPECT_EQ(NomClasse(TTraitsValeur<std::span<const int32_t>>::CreerSerialisateur()), QStringLiteral("TSerialisateurParametreTableauOuvert"));
    EXPECT_EQ(NomClasse(TTraitsValeur<IInterface*>::CreerSerialisateur()), QStringLiteral("TSerialisateurParametreInterface"));
    EXPECT_EQ(NomClasse(TTraitsValeur<TCompteurObjets*>::CreerSerialisateur()), QStringLiteral("TSerialisateurParametreObject"));
}

TEST(SerialisateurParametre, RecordFieldsComeFromTheDeclaration) {
    const Ref<ISerialisateurParametre> serialisateur = CreerSerialisateur(TypeInfo<TypeFicheSerialisateurTest>());
    auto* record = dynamic_cast<TSerialisateurParametreRecord*>(dynamic_cast<TObject*>(serialisateur.get()));
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->FInfoChamps.Nombre(), 2);
    EXPECT_EQ(record->FInfoChamps.Item(1)->FNom, QStringLiteral("Nom"));
    EXPECT_EQ(record->FInfoChamps.Item(1)->FOffset, int32_t(offsetof(TypeFicheSerialisateurTest, Nom)));

    TypeFicheSerialisateurTest source{5, QStringLiteral("cinq")}, copie{};
    serialisateur->CopierMemoire(&source, &copie, false);
    EXPECT_EQ(copie.X, 5);
    EXPECT_EQ(copie.Nom, QStringLiteral("cinq"));
    serialisateur->ReinitialiserMemoire(&copie, false);
    EXPECT_EQ(copie.X, 0);
    EXPECT_TRUE(copie.Nom.isNull());
}

TEST(SerialisateurParametre, DynamicArraysShareTheirBlock) {
    const Ref<ISerialisateurParametre> serialisateur = TTraitsValeur<QList<QString>>::CreerSerialisateur();
    QList<QString> a = {QStringLiteral("un"), QStringLiteral("deux")};
    // Onto itself: the reference is added before one is removed, so the block lives on.
    serialisateur->CopierMemoire(&a, &a, true);
    EXPECT_EQ(a, (QList<QString>{QStringLiteral("un"), QStringLiteral("deux")}));
    EXPECT_TRUE(a.isDetached());

    QList<QString> b = {QStringLiteral("ancien")};
    serialisateur->CopierMemoire(&a, &b, false);
    EXPECT_TRUE(b.isSharedWith(a));
    serialisateur->ReinitialiserMemoire(&b, false);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_TRUE(a.isDetached());
    serialisateur->ReinitialiserMemoire(&a, false);
    EXPECT_TRUE(a.isEmpty());
}

TEST(SerialisateurParametre, ObjectsAreFreedOnlyWhenAsked) {
    const Ref<ISerialisateurParametre> serialisateur = CreerSerialisateurObjet();
    TCompteurObjets::FDetruits = 0;
    TObject* premier = new TCompteurObjets;
    TObject* second = new TCompteurObjets;
    TObject* destination = premier;
    serialisateur->CopierMemoire(&destination, &destination, true); // the same object: kept
    EXPECT_EQ(TCompteurObjets::FDetruits, 0);
    serialisateur->CopierMemoire(&second, &destination, true);
    EXPECT_EQ(TCompteurObjets::FDetruits, 1);
    EXPECT_EQ(destination, second);
    serialisateur->ReinitialiserMemoire(&destination, false);
    EXPECT_EQ(destination, nullptr);
    EXPECT_EQ(TCompteurObjets::FDetruits, 1);
    serialisateur->ReinitialiserMemoire(&second, true);
    EXPECT_EQ(TCompteurObjets::FDetruits, 2);
}

TEST(SerialisateurParametre, OpenArrayContainerLetsGoOfWhatItRead) {
    // The storage of a container holds elements of their own kind; destroying it clears them
    // (valgrind shows the strings freed).
    const Ref<ISerialisateurParametre> serialisateur = TTraitsValeur<std::span<const QString>>::CreerSerialisateur();
    std::unique_ptr<TConteneurParametre> conteneur = serialisateur->CreerConteneur(QStringLiteral("AValeurs"));
    auto& ouvert = static_cast<TConteneurParametreTableauOuvert&>(*conteneur);
    EXPECT_EQ(ouvert.FValeur.TailleMoinsUn, -1);
    ouvert.FStockage.reset(new std::byte[2 * sizeof(QString)]());
    new (ouvert.FStockage.get()) QString(QStringLiteral("%1").arg(12345678));
    ouvert.FValeur = {ouvert.FStockage.get(), 1};
    serialisateur->DetruireConteneur(std::move(conteneur), false);
}

} // namespace
} // namespace serialisateurparametre_test
