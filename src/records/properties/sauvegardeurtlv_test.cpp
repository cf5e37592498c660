#include "records/properties/sauvegardeurtlv.h"

#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;
using zv::test::Hex;
using zv::test::MessageDe;

namespace sauvegardeurtlv_test {

namespace {

QString S(const char* ATexte) {
    return QString::fromUtf8(ATexte);
}

QByteArray Ecrire(const TProprietes& AProps) {
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&AProps, &flux);
    return flux.Octets();
}

// "TLVtlv" in hexadecimal, then the count.
QByteArray Sac(const char* ACompteEtEntrees) {
    return Hex("544C56746C76") + Hex(ACompteEtEntrees);
}

} // namespace

TEST(SauvegardeurTLV, FormeBinaireExacte) {
    EXPECT_EQ(Ecrire(TProprietes()), QByteArray("TLVtlv\0\0\0\0", 10));

    TProprietes props;
    props.Ajouter(S("b"), true);
    props.Ajouter(S("a"), int32_t(-2));
    props.Ajouter(S("é"), S("Zé"));
    props.Ajouter(S("n.x"), 3u);
    props.Ajouter(S("r"), TExtended(1.0L));
    props.Ajouter(S("d"), TDateTime(1.5));
    props.Ajouter(S("g"), int64_t(-1));
    props.SetValeur(S("o"), TValeurProp::CreateBlob("\x01\x02", 2), false);
    const uint8_t ensemble[1] = {0x81};
    props.AjouterSet(S("s"), ensemble, 1);
    // Names in the locale's order: "é" sorts with "e".
    const QByteArray attendu =
        Sac("09000000"
            "0100000061" "00" "04000000" "FEFFFFFF"                 // a: Integer -2
            "0100000062" "05" "01000000" "01"                       // b: Boolean
            "0100000064" "09" "08000000" "000000000000F83F"         // d: TDateTime 1.5
            "02000000C3A9" "04" "03000000" "5AC3A9"                 // é: String "Zé"
            "0100000067" "02" "08000000" "FFFFFFFFFFFFFFFF"         // g: Int64 -1
            "010000006E" "06") +                                    // n: nested bag
        Sac("01000000" "0100000078" "01" "04000000" "03000000") +  //    x: Cardinal 3
        Hex("010000006F" "08" "02000000" "0102"                     // o: Blob
            "0100000072" "03" "0A000000" "0000000000000080FF3F"     // r: Extended 1.0
            "0100000073" "07" "20000000" "81") +                    // s: Set {0, 7}
        QByteArray(31, '\0');
    EXPECT_EQ(Ecrire(props).toHex(), attendu.toHex());
}

TEST(SauvegardeurTLV, LitDepuisLaPositionEtRevientAuDebut) {
    TMemoryStream flux(QByteArray("xx") + Sac("01000000" "0100000061" "00" "04000000" "07000000"));
    flux.SetPosition(2);
    TSauvegardeurTLV sauvegardeur(&flux);
    TProprietes props;
    EXPECT_EQ(sauvegardeur.Lire(props), 0);
    EXPECT_EQ(props.Get(S("a"), 0), 7);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    sauvegardeur.Rewind();
    EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(SauvegardeurTLV, EntreesIgnoreesOuInconnues) {
    struct Cas {
        const char* FNom;
        QByteArray FOctets;
        int32_t FInconnues;
        QStringList FPresentes;
    };
    const Cas cas[] = {
        {"Integer de longueur 8 sauté",
         Sac("02000000" "0100000061" "00" "08000000" "0102030405060708" "0100000062" "00" "04000000" "05000000"), 0,
         {S("b")}},
        {"type 12 sauté et compté", Sac("02000000" "0100000061" "0C" "03000000" "010203" "0100000062" "05" "01000000" "01"),
         1, {S("b")}},
        {"inconnu dans un sac imbriqué",
         Sac("01000000" "0100000073" "06") + Sac("01000000" "0100000061" "FF" "00000000"), 1, {}},
        {"chaîne et blob vides", Sac("02000000" "0100000061" "04" "00000000" "0100000062" "08" "00000000"), 0,
         {S("a"), S("b")}},
    };
    for (const Cas& c : cas) {
        TMemoryStream flux(c.FOctets);
        TProprietes props;
        EXPECT_EQ(TSauvegardeurTLV::LireTLV(props, &flux), c.FInconnues) << c.FNom;
        QStringList presentes;
        const auto enumerateur = props.GetEnumerator();
        while (enumerateur->MoveNext())
            presentes.append(enumerateur->GetCurrent().PathProp);
        EXPECT_EQ(presentes, c.FPresentes) << c.FNom;
    }
}

TEST(SauvegardeurTLV, DonneesEndommageesRefusees) {
    const QString lecture = S("Erreur de lecture du flux");
    struct Cas {
        const char* FNom;
        QByteArray FOctets;
        QString FMessage;
    };
    const Cas cas[] = {
        {"en-tête", QByteArray("TLVTLV\0\0\0\0", 10), S("Header \"TLVtlv\" non respecté, trouvé $544C56544C56")},
        {"en-tête court", QByteArray("TLV"), lecture},
        {"compte négatif", Sac("FFFFFFFF"), S("Corruption : header indique -1 propriétés")},
        {"compte énorme sans entrées", Sac("FFFFFF7F"), lecture},
        {"nom vide", Sac("01000000" "00000000"), S("Corruption : nom de propriété vide")},
        {"nom de longueur négative", Sac("01000000" "00000080"), S("Corruption : nom de propriété vide")},
        {"nom au-delà de la fin", Sac("01000000" "FFFFFF7F" "61"), lecture},
        {"taille négative", Sac("01000000" "0100000061" "04" "FFFFFFFF"), S("Corruption : taille de propriété vide")},
        {"chaîne au-delà de la fin", Sac("01000000" "0100000061" "04" "FFFFFF7F" "6162"), lecture},
        {"blob au-delà de la fin", Sac("01000000" "0100000061" "08" "05000000" "01020304"), lecture},
        {"saut au-delà de la fin", Sac("01000000" "0100000061" "00" "FFFFFF7F"), lecture},
        {"type inconnu au-delà de la fin", Sac("01000000" "0100000061" "63" "10000000" "00"), lecture},
        {"sac imbriqué tronqué", Sac("01000000" "0100000061" "06" "544C56"), lecture},
        {"sac imbriqué sans en-tête", Sac("01000000" "0100000061" "06" "000000000000"),
         S("Header \"TLVtlv\" non respecté, trouvé $000000000000")},
        {"doublon", Sac("02000000" "0100000061" "00" "04000000" "01000000" "0100000041" "00" "04000000" "02000000"),
         S("La liste de chaînes n'autorise pas les doublons")},
        {"nom en chemin mal formé", Sac("01000000" "020000002E61" "00" "04000000" "01000000"),
         S("Séparateur \".\" mal placé dans \".a\"")},
    };
    for (const Cas& c : cas) {
        TMemoryStream flux(QByteArray("..") + c.FOctets);
        flux.SetPosition(2);
        TProprietes props;
        props.Ajouter(S("Avant"), 1);
        EXPECT_EQ(MessageDe([&] { TSauvegardeurTLV::LireTLV(props, &flux); }), c.FMessage) << c.FNom;
        EXPECT_EQ(props.NbProprietes(), 1) << c.FNom;
        EXPECT_EQ(props.Get(S("Avant"), 0), 1) << c.FNom;
        EXPECT_EQ(flux.GetPosition(), 2) << c.FNom;
    }
    // The header's errors are the saver's.
    TMemoryStream flux(Sac("FFFFFFFF"));
    TProprietes props;
    EXPECT_THROW(TSauvegardeurTLV::LireTLV(props, &flux), EExceptionSauvegardeurTLV);
}

TEST(SauvegardeurTLV, ImbricationExcessiveRefusee) {
    QByteArray octets;
    for (int i = 0; i < 300; ++i)
        octets += Sac("01000000" "010000006E" "06");
    octets += Sac("00000000");
    TMemoryStream flux(octets);
    TProprietes props;
    EXPECT_EQ(MessageDe<EExceptionSauvegardeurTLV>([&] { TSauvegardeurTLV::LireTLV(props, &flux); }),
              S("Corruption : plus de 256 niveaux de propriétés imbriquées"));
    EXPECT_EQ(props.NbProprietes(), 0);
}

TEST(SauvegardeurTLV, UnNomVideNEstPasEcrit) {
    TProprietes props;
    props.Ajouter(S("a"), 1);
    props.Ajouter(S("b"), TypeValeurProp(std::make_unique<TProprietes>()));
    static_cast<TProprietes*>(props.GetAvecException(S("b")))->Ajouter(S(""), 1);
    TMemoryStream flux;
    EXPECT_EQ(MessageDe<EExceptionSauvegardeurTLV>([&] { TSauvegardeurTLV::EcrireTLV(&props, &flux); }),
              S("EcrireTLV : écriture d'une propriété de nom vide"));
    EXPECT_EQ(flux.GetSize(), 0);
}
} // namespace sauvegardeurtlv_test
