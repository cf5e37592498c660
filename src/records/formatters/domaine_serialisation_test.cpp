#include "foundation/domains/domaine.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"
#include "records/formatters/binaryformatter.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::test;

namespace domaine_serialisation_test {

namespace {

Ref<IFormatter> Formateur(TStream* AFlux) {
    auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

QByteArray Ecrire(const TypeDomaine& ADomaine) {
    TMemoryStream flux;
    TMethodesDomaine_::Serialiser(ADomaine, Formateur(&flux).get(), nullptr);
    return flux.Octets();
}

TypeDomaine Lire(const QByteArray& AOctets) {
    TMemoryStream flux(AOctets);
    return TMethodesDomaine_::Deserialiser(Formateur(&flux).get(), nullptr);
}

TEST(DomaineSerialisationTest, StoredFormIsTheLittleEndianValue) {
    const std::pair<TypeDomaine, const char*> cas[] = {
        {{}, "0000000000000000"},
        {{1}, "0200000000000000"},
        {{8}, "0001000000000000"},
        {{52}, "0000000000001000"},
        {TypeDomaine::Complet(), "feffffffffff1f00"},
    };
    for (const auto& [domaine, octets] : cas) {
        SCOPED_TRACE(domaine.ToString().toStdString());
        EXPECT_EQ(Ecrire(domaine), Hex(octets));
        EXPECT_EQ(Lire(Hex(octets)).Valeur(), domaine.Valeur());
    }
}

TEST(DomaineSerialisationTest, StrayStoredBitsReadAsTheSameDomain) {
    // Every bit set: bit 0, positions 53 to 55 and FEmpty besides the 52 weeks.
    const TypeDomaine lu = Lire(Hex("ffffffffffffffff"));
    const TypeDomaine complet = TypeDomaine::Complet();
    EXPECT_EQ(lu, complet);
    EXPECT_TRUE(lu <= complet && lu >= complet);
    EXPECT_EQ(lu.NombreSemaines(), 52);
    EXPECT_EQ(lu.DerniereSemaine(), 52u);
    EXPECT_EQ(lu.ToString(), QStringLiteral("[1..52]"));
    EXPECT_EQ(lu.ToDynArray().size(), 52);
    EXPECT_EQ(TypeDomaine::Comparer(lu, complet), 0);
    EXPECT_EQ((lu + TypeDomaine()).Valeur(), complet.Valeur());
    EXPECT_EQ((lu - TypeDomaine{52}).Valeur(), (complet - TypeDomaine{52}).Valeur());
    EXPECT_EQ((lu * lu).Valeur(), complet.Valeur());
    int signe = 9;
    EXPECT_FALSE(ComparerParSemaines(lu, complet, signe));
    EXPECT_FALSE(ComparerValeurs(lu, complet, signe));

    // Positions 53 to 55 alone: no week at all.
    const TypeDomaine parasite = Lire(Hex("000000000000e000"));
    EXPECT_EQ(parasite, TypeDomaine());
    EXPECT_EQ(parasite.ToString(), QStringLiteral("[]"));
    EXPECT_EQ(parasite.PremiereSemaine(), 0u);
    EXPECT_TRUE(parasite.ToDynArray().isEmpty());
    EXPECT_TRUE(TMethodesDomaine_::EstValeurNulle(parasite));
    // The raw views keep them: EstVide and the per-element comparison of all 8 bytes.
    EXPECT_FALSE(parasite.EstVide());
    EXPECT_EQ(TMethodesDomaine_::Comparer(parasite, TypeDomaine(), 1, nullptr), 1);
    EXPECT_EQ(Ecrire(lu), Hex("ffffffffffffffff"));
}

TEST(DomaineSerialisationTest, DeclaredSerialiser) {
    const TSerialiseur_ serialiser = TInfosGlobalesSerialiseurs::GetInfo(TypeInfo<TypeDomaine>(), sizeof(TypeDomaine));
    ASSERT_TRUE(serialiser);
    TMemoryStream flux;
    Ref<IFormatter> formateur = Formateur(&flux);
    TypeDomaine complet = TypeDomaine::Complet();
    EXPECT_EQ(serialiser(TypeModeSerialisation::mSerialise, &complet, formateur.get()), 8);
    EXPECT_EQ(flux.Octets(), Hex("feffffffffff1f00"));

    TMemoryStream stocke(Hex("ffffffffffffff00"));
    TypeDomaine lu{9};
    EXPECT_EQ(serialiser(TypeModeSerialisation::mDeserialise, &lu, Formateur(&stocke).get()), 8);
    EXPECT_EQ(lu, complet);
    EXPECT_EQ(lu.ToString(), QStringLiteral("[1..52]"));
    EXPECT_EQ(lu.Valeur(), 0x00FFFFFFFFFFFFFFu);
}

TEST(DomaineSerialisationTest, ShortStreamReadsTheEmptyDomain) {
    TMemoryStream flux(Hex("02000000"));
    Ref<IFormatter> formateur = Formateur(&flux);
    formateur->SetDeclencherExceptions(false);
    EXPECT_TRUE(TMethodesDomaine_::Deserialiser(formateur.get(), nullptr).EstVide());
}

} // namespace
} // namespace domaine_serialisation_test
