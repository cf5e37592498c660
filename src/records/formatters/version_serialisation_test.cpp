#include "records/formatters/binaryformatter.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"
#include "foundation/types/version.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::test;

namespace version_serialisation_test {

namespace {

Ref<IFormatter> Formateur(TStream* AFlux) {
    auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

} // namespace

TEST(TypeVersionBinaire, CompteEtNumerosSur32Bits) {
    struct Cas {
        std::vector<uint8_t> Numeros;
        const char* Octets;
    };
    const Cas cas[] = {
        {{12, 0, 3}, "03000000" "0c000000" "00000000" "03000000"},
        {{255}, "01000000" "ff000000"},
        {{}, "00000000"},
    };
    for (const Cas& c : cas) {
        const TypeVersion version = TypeVersion::Create(c.Numeros);
        SCOPED_TRACE(version.EnChaine().toStdString());
        TMemoryStream flux;
        version.Serialiser(Formateur(&flux).get());
        EXPECT_EQ(flux.Octets().toHex(), QByteArray(c.Octets));
        TMemoryStream lecture(flux.Octets());
        TypeVersion lue = TypeVersion::Create({9, 9, 9, 9});
        lue.Deserialiser(Formateur(&lecture).get());
        EXPECT_EQ(lue, version);
    }
}

TEST(TypeVersionBinaire, LectureDeFluxDouteux) {
    // The low byte of each value is kept.
    TMemoryStream grands(Hex("02000000" "01010000" "ffffffff"));
    TypeVersion v;
    v.Deserialiser(Formateur(&grands).get());
    EXPECT_EQ(v.Numeros, (std::vector<uint8_t>{1, 255}));

    // A negative count is the empty version.
    TMemoryStream negatif(Hex("ffffffff"));
    v.Deserialiser(Formateur(&negatif).get());
    EXPECT_TRUE(v.Numeros.empty());

    // A huge count runs out of stream before anything large is allocated.
    TMemoryStream enorme(Hex("ffffff7f" "01000000"));
    EXPECT_EQ(MessageDe<EReadError>([&] { v.Deserialiser(Formateur(&enorme).get()); }),
              QStringLiteral("Erreur de lecture du flux"));
}
} // namespace version_serialisation_test
