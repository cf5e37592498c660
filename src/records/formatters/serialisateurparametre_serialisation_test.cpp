// Parameter serialisers written and read with the binary formatter.

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/initialisation.h"
#include "foundation/serialisation/serialisateurparametretableau.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/core/testsupport.h"
#include "records/formatters/binaryformatter.h"

#include <gtest/gtest.h>

namespace zv {

struct TypeTrouTest {
    int32_t X;
    QString Nom; // 4 bytes of padding before it
};
ZV_ARTICLE(TypeTrouTest, ZV_CHAMP(X), ZV_CHAMP(Nom))

class IPointSerialisationTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7D21E0B4-5F66-4A9C-8E3D-2B1C0F9A8E03}");
    virtual int32_t X() = 0;
};

} // namespace zv

using namespace zv;
using zv::test::Hex;

namespace serialisateurparametre_serialisation_test {
namespace {

class TPointSerialisationTest : public TImplemente<TObjetSerialisable, IPointSerialisationTest> {
    ZV_CLASSE(TPointSerialisationTest, TObjetSerialisable)
public:
    explicit TPointSerialisationTest(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    int32_t X() override { return FX; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Serialiser(AFormateur, AFormat);
        AFormateur->EcrireInteger(FX);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Deserialiser(AFormateur, AFormat);
        AFormateur->LireInteger(FX);
    }
    int32_t FX = 0;
};

// Serialisable, without the point interface.
class TSansPointTest : public TObjetSerialisable {
    ZV_CLASSE(TSansPointTest, TObjetSerialisable)
public:
    explicit TSansPointTest(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) {}
};

class SerialisateurParametreBinaire : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserFondation();
        DeclarerMetaInfoClasse(TPointSerialisationTest::Classe());
        DeclarerMetaInfoClasse(TSansPointTest::Classe());
    }

    // The value at AValeur as the serialiser writes it through a container.
    static QByteArray Ecrire(ISerialisateurParametre* ASerialisateur, const void* AValeur, bool ASurPlace = false) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        std::unique_ptr<TConteneurParametre> conteneur = ASerialisateur->CreerConteneur(QStringLiteral("V"));
        ASerialisateur->CopierMemoire(AValeur, conteneur->FAdresseValeur, false);
        ASerialisateur->ConteneurVersFormateur(conteneur.get(), &formateur, ASurPlace);
        ASerialisateur->DetruireConteneur(std::move(conteneur), false);
        return flux.Octets();
    }
    // Reads AOctets into the value at AValeur through a container that holds that value first.
    static void Lire(ISerialisateurParametre* ASerialisateur, const QByteArray& AOctets, void* AValeur, bool ASurPlace = false) {
        TMemoryStream flux(AOctets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        std::unique_ptr<TConteneurParametre> conteneur = ASerialisateur->CreerConteneur(QStringLiteral("V"));
        try {
            ASerialisateur->CopierMemoire(AValeur, conteneur->FAdresseValeur, false);
            ASerialisateur->FormateurVersConteneur(conteneur.get(), &formateur, ASurPlace);
            ASerialisateur->CopierMemoire(conteneur->FAdresseValeur, AValeur, false);
        } catch (...) {
            ASerialisateur->DetruireConteneur(std::move(conteneur), false);
            throw;
        }
        ASerialisateur->DetruireConteneur(std::move(conteneur), false);
    }
};

TEST_F(SerialisateurParametreBinaire, RawWritesExactlyItsBytes) {
    const Ref<ISerialisateurParametre> serialisateur = CreerSerialisateur(TypeInfo<TExtended>());
    const TExtended valeur = 1.5L;
    const QByteArray octets = Ecrire(serialisateur.get(), &valeur);
    EXPECT_EQ(octets.size(), 10);
    EXPECT_EQ(octets, QByteArray(reinterpret_cast<const char*>(&valeur), 10));
    TExtended relu = 0;
    Lire(serialisateur.get(), octets, &relu);
    EXPECT_EQ(relu, valeur);
}

TEST_F(SerialisateurParametreBinaire, DynamicArrays) {
    const Ref<ISerialisateurParametre> serialisateur = TTraitsValeur<QList<QString>>::CreerSerialisateur();
    const QList<QString> vide;
    EXPECT_EQ(Ecrire(serialisateur.get(), &vide), Hex("00000000"));
    QList<QString> relu = {QStringLiteral("ancien")};
    Lire(serialisateur.get(), Hex("00000000"), &relu);
    EXPECT_TRUE(relu.isEmpty());
    EXPECT_EQ(relu.capacity(), 0); // nil, no block

    const QList<QString> valeurs = {QStringLiteral("a"), QStringLiteral("bé")};
    const QByteArray octets = Ecrire(serialisateur.get(), &valeurs);
    EXPECT_EQ(octets, Hex("02000000" "0100000061" "0300000062c3a9"));
    Lire(serialisateur.get(), octets, &relu);
    EXPECT_EQ(relu, valeurs);
    // A block made here is an ordinary list for the rest of the program.
    relu.append(QStringLiteral("fin"));
    relu.prepend(QStringLiteral("début"));
    EXPECT_EQ(relu.size(), 4);
    EXPECT_EQ(relu.last(), QStringLiteral("fin"));
}

TEST_F(SerialisateurParametreBinaire, CountsOutOfProportionFailBeforeAllocating) {
    const Ref<ISerialisateurParametre> dynamique = TTraitsValeur<QList<int32_t>>::CreerSerialisateur();
    const Ref<ISerialisateurParametre> ouvert = TTraitsValeur<std::span<const int32_t>>::CreerSerialisateur();
    QByteArray cent = Hex("40420f00"); // a million
    cent.append(96, '\0');
    QList<int32_t> liste;
    for (const QByteArray& octets : {Hex("ffffffff"), cent})
        EXPECT_EQ(test::MessageDe([&] { Lire(dynamique.get(), octets, &liste); }), QStringLiteral("Erreur de lecture du flux"));
    TypeTableauOuvert tableau;
    for (const QByteArray& octets : {Hex("feffffff"), cent})
        EXPECT_EQ(test::MessageDe([&] { Lire(ouvert.get(), octets, &tableau); }), QStringLiteral("Erreur de lecture du flux"));
}

TEST_F(SerialisateurParametreBinaire, OpenArrays) {
    const Ref<ISerialisateurParametre> serialisateur = TTraitsValeur<std::span<const int32_t>>::CreerSerialisateur();
    const TypeTableauOuvert vide;
    EXPECT_EQ(Ecrire(serialisateur.get(), &vide), Hex("ffffffff"));

    TMemoryStream flux(Hex("ffffffff"));
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    std::unique_ptr<TConteneurParametre> conteneur = serialisateur->CreerConteneur(QStringLiteral("V"));
    serialisateur->FormateurVersConteneur(conteneur.get(), &formateur, false);
    const auto& ouvert = static_cast<const TConteneurParametreTableauOuvert&>(*conteneur);
    EXPECT_EQ(ouvert.FValeur.TailleMoinsUn, -1);
    EXPECT_EQ(ouvert.FStockage, nullptr);
    serialisateur->DetruireConteneur(std::move(conteneur), false);

    const int32_t valeurs[] = {5, 6};
    const TypeTableauOuvert deux{const_cast<int32_t*>(valeurs), 1};
    EXPECT_EQ(Ecrire(serialisateur.get(), &deux), Hex("01000000" "05000000" "06000000"));
}

TEST_F(SerialisateurParametreBinaire, RecordsWriteTheirFieldsOnly) {
    const Ref<ISerialisateurParametre> serialisateur = CreerSerialisateur(TypeInfo<TypeTrouTest>());
    const TypeTrouTest valeur{7, QStringLiteral("Ab")};
    const QByteArray octets = Ecrire(serialisateur.get(), &valeur);
    EXPECT_EQ(octets, Hex("07000000" "02000000" "4162"));
    TypeTrouTest relu{};
    Lire(serialisateur.get(), octets, &relu);
    EXPECT_EQ(relu.X, 7);
    EXPECT_EQ(relu.Nom, QStringLiteral("Ab"));
}

TEST_F(SerialisateurParametreBinaire, RecordSerialiserForMemorySizeOnly) {
    const Ref<ISerialisateurParametre> serialisateur = CreerSerialisateur(TypeInfo<TypeTrouTest>());
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.EcrireObjet(serialisateur.get(), TFSJustePourTailleMemoire::Filtre());
    flux.SetPosition(0);
    const Ref<ISerialisateurParametre> relu =
        LireObjetDe<ISerialisateurParametre, TSerialisateurParametre>(&formateur, TFSJustePourTailleMemoire::Filtre());
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->TailleMemoire(), int32_t(sizeof(TypeTrouTest)));
    TypeTrouTest valeur{7, QStringLiteral("Ab")};
    EXPECT_EQ(Ecrire(relu.get(), &valeur), QByteArray()); // no field, nothing marshalled
}

TEST_F(SerialisateurParametreBinaire, Interfaces) {
    const Ref<ISerialisateurParametre> serialisateur = TTraitsValeur<IPointSerialisationTest*>::CreerSerialisateur();
    const Ref<TPointSerialisationTest> point = Creer<TPointSerialisationTest>(true);
    point->FX = 42;
    const Ref<IInterface> valeur(static_cast<IPointSerialisationTest*>(point.get()));

    // In place: the object's data alone, read into the object already there.
    const QByteArray donnees = Ecrire(serialisateur.get(), &valeur, true);
    EXPECT_EQ(donnees, Hex("2a000000"));
    const Ref<TPointSerialisationTest> autre = Creer<TPointSerialisationTest>(true);
    Ref<IInterface> cible(static_cast<IPointSerialisationTest*>(autre.get()));
    Lire(serialisateur.get(), donnees, &cible, true);
    EXPECT_EQ(cible.get(), static_cast<IInterface*>(static_cast<IPointSerialisationTest*>(autre.get())));
    EXPECT_EQ(autre->FX, 42);

    // Not in place: a new object, kept when it offers the interface.
    Ref<IInterface> lu;
    Lire(serialisateur.get(), Ecrire(serialisateur.get(), &valeur), &lu);
    ASSERT_TRUE(lu.As<IPointSerialisationTest>());
    EXPECT_EQ(lu.As<IPointSerialisationTest>()->X(), 42);

    // An object without the interface is not stored.
    const Ref<IInterface> intrus = Creer<TSansPointTest>(true).As<IFSTout>();
    Ref<IInterface> garde = valeur;
    Lire(serialisateur.get(), Ecrire(serialisateur.get(), &intrus), &garde);
    EXPECT_EQ(garde, valeur);
    const Ref<IInterface> aucun;
    Lire(serialisateur.get(), Ecrire(serialisateur.get(), &aucun), &garde);
    EXPECT_FALSE(garde);
}

} // namespace
} // namespace serialisateurparametre_serialisation_test
