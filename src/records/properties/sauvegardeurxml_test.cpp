#include "records/properties/sauvegardeurxml.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace sauvegardeurxml_test {

namespace {

QString S(const char* ATexte) {
    return QString::fromUtf8(ATexte);
}

QString Ecrire(const TProprietes& AProps) {
    TDocumentXml document;
    document.Charger(S("<P/>"));
    TSauvegardeurXML(document.Racine()).Ecrire(&AProps);
    return QString::fromUtf8(document.Sauver({.Declaration = false}));
}

// Reads the children of the root of AXml into AProps.
int32_t Lire(TProprietes& AProps, const QString& AXml) {
    TDocumentXml document;
    document.Charger(AXml);
    return TSauvegardeurXML::LireXML(AProps, document.Racine());
}

} // namespace

TEST(SauvegardeurXML, ElementsAttributsEtTextes) {
    TProprietes props;
    props.Ajouter(S("i"), -5);
    props.Ajouter(S("c"), 4000000000u);
    props.Ajouter(S("g"), int64_t(-9000000000));
    props.Ajouter(S("x1"), 1.5E20);
    props.Ajouter(S("x2"), 1E-7);
    props.Ajouter(S("x3"), 0.0001);
    props.Ajouter(S("x4"), TExtended(123456789012345678.0L));
    props.Ajouter(S("d"), TDateTime(45000.75));
    props.Ajouter(S("b"), true);
    props.Ajouter(S("f"), false);
    props.Ajouter(S("s"), S("a<b & \"c\""));
    props.Ajouter(S("v"), S(""));
    const uint8_t ensemble[2] = {0x01, 0xA0};
    props.AjouterSet(S("e"), ensemble, 2);
    props.SetValeur(S("o"), TValeurProp::CreateBlob("\x00\xAB", 2), false);
    props.SetValeur(S("o0"), TValeurProp::CreateBlobVide(), false);
    props.Ajouter(S("p.q"), 1);
    props.Ajouter(S("pv"), TypeValeurProp(std::make_unique<TProprietes>()));
    EXPECT_EQ(Ecrire(props),
              S("<P>"
                "<Boolean nom=\"b\" val=\"-1\"/>"
                "<Cardinal nom=\"c\" val=\"4000000000\"/>"
                "<TDateTime nom=\"d\" val=\"45000.75\"/>"
                "<Set nom=\"e\">01A0000000000000000000000000000000000000000000000000000000000000</Set>"
                "<Boolean nom=\"f\" val=\"0\"/>"
                "<Int64 nom=\"g\" val=\"-9000000000\"/>"
                "<Integer nom=\"i\" val=\"-5\"/>"
                "<Blob nom=\"o\">00AB</Blob>"
                "<Blob nom=\"o0\"/>"
                "<Proprietes nom=\"p\"><Integer nom=\"q\" val=\"1\"/></Proprietes>"
                "<Proprietes nom=\"pv\"/>"
                "<String nom=\"s\">a&lt;b &amp; \"c\"</String>"
                "<String nom=\"v\"/>"
                "<Extended nom=\"x1\" val=\"1.5E20\"/>"
                "<Extended nom=\"x2\" val=\"1E-7\"/>"
                "<Extended nom=\"x3\" val=\"0.0001\"/>"
                "<Extended nom=\"x4\" val=\"1.23456789012346E17\"/>"
                "</P>"));
}

TEST(SauvegardeurXML, LectureDesValeurs) {
    TProprietes props;
    props.Ajouter(S("Ancienne"), 1);
    EXPECT_EQ(Lire(props, S("<P>texte<!-- commentaire -->"
                             "<Cardinal nom=\"c1\" val=\"4294967297\"/>"
                             "<Cardinal nom=\"c2\" val=\"-1\"/>"
                             "<Integer nom=\"h\" val=\"$10\"/>"
                             "<Extended nom=\"x\" val=\" -2.5e3 \"/>"
                             "<Extended nom=\"inf\" val=\"INF\"/>"
                             "<String nom=\"l\">un\ndeux\rtrois</String>"
                             "<String nom=\"vide\"/>"
                             "<Set nom=\"e\">FF</Set>"
                             "<Blob nom=\"o\">abC</Blob>"
                             "<z:Integer xmlns:z=\"urn:z\" nom=\"z\" val=\"3\"/>"
                             "<Integer nom=\"a.b\" val=\"4\"/>"
                             "</P>")),
              0);
    EXPECT_FALSE(props.ProprieteExiste(S("Ancienne")));
    EXPECT_EQ(props.Get(S("c1"), 0u), 1u);
    EXPECT_EQ(props.Get(S("c2"), 0u), 4294967295u);
    EXPECT_EQ(props.Get(S("h"), 0), 16);
    EXPECT_EQ(TExtended(props.GetAvecException(S("x"))), -2500.0L);
    // Infinite (valgrind's x87 emulation makes it the largest finite value).
    EXPECT_GT(TExtended(props.GetAvecException(S("inf"))), 1E300L);
    EXPECT_EQ(props.Get(S("l"), ""), S("un\r\ndeux\r\ntrois"));
    EXPECT_EQ(props.Get(S("vide"), "x"), S(""));
    uint8_t octets[2] = {0xEE, 0xEE};
    EXPECT_TRUE(props.GetSet(S("e"), octets, 2));
    EXPECT_EQ(octets[0], 0xFF);
    EXPECT_EQ(octets[1], 0x00);
    EXPECT_EQ(props.GetBlob(S("o")), QByteArray("\xAB"));
    EXPECT_EQ(props.Get(S("z"), 0), 3);
    EXPECT_EQ(props.Get(S("a.b"), 0), 4);
}

TEST(SauvegardeurXML, Booleens) {
    struct Cas {
        const char* FTexte;
        bool FValeur;
    };
    const Cas cas[] = {{"-1", true}, {"0", false}, {"2", true}, {"0.0", false}, {"TRUE", true}, {"true", true},
                       {"False", false}};
    for (const Cas& c : cas) {
        TProprietes props;
        Lire(props, S("<P><Boolean nom=\"b\" val=\"%1\"/></P>").arg(S(c.FTexte)));
        EXPECT_EQ(props.Get(S("b"), !c.FValeur), c.FValeur) << c.FTexte;
    }
}

TEST(SauvegardeurXML, DonneesIncorrectesRefusees) {
    struct Cas {
        const char* FNom;
        const char* FXml;
        const char* FMessage;
    };
    const Cas cas[] = {
        {"type inconnu", "<Entier nom=\"a\" val=\"1\"/>", "Tag de type inconnu : Entier"},
        {"entier incorrect", "<Integer nom=\"a\" val=\"1x\"/>", "'1x' n'est pas une valeur entière correcte"},
        {"entier trop grand", "<Integer nom=\"a\" val=\"2147483648\"/>", "'2147483648' n'est pas une valeur entière correcte"},
        {"sans valeur", "<Int64 nom=\"a\"/>", "'' n'est pas une valeur entière correcte"},
        {"Int64 trop grand", "<Int64 nom=\"a\" val=\"9223372036854775808\"/>",
         "'9223372036854775808' n'est pas une valeur entière correcte"},
        {"réel incorrect", "<Extended nom=\"a\" val=\"1,5\"/>", "'1,5' n'est pas une valeur à virgule flottante correcte"},
        {"booléen incorrect", "<Boolean nom=\"a\" val=\"oui\"/>", "'oui' n'est pas une valeur booléenne"},
        {"hexadécimal incorrect", "<Blob nom=\"a\">0G</Blob>", "Valeur hexadécimale incorrecte dans la propriété \"a\""},
        {"doublon", "<Integer nom=\"a\" val=\"1\"/><String nom=\"A\"/>", "La liste de chaînes n'autorise pas les doublons"},
        {"erreur imbriquée", "<Proprietes nom=\"p\"><Integer nom=\"a\" val=\"1\"/><Set nom=\"s\">X</Set></Proprietes>",
         "Valeur hexadécimale incorrecte dans la propriété \"s\""},
    };
    for (const Cas& c : cas) {
        TProprietes props;
        props.Ajouter(S("Avant"), 1);
        EXPECT_EQ(MessageDe([&] { Lire(props, S("<P><Integer nom=\"ok\" val=\"1\"/>%1</P>").arg(S(c.FXml))); }),
                  S(c.FMessage))
            << c.FNom;
        EXPECT_EQ(props.NbProprietes(), 1) << c.FNom;
        EXPECT_TRUE(props.ProprieteExiste(S("Avant"))) << c.FNom;
    }
    TProprietes props;
    EXPECT_THROW(Lire(props, S("<P><X nom=\"a\"/></P>")), EExceptionSauvegardeurXML);
}

TEST(SauvegardeurXML, LongueursAbsurdesEtImbrication) {
    // A set takes its first 32 bytes, a blob half as many bytes as digits.
    TProprietes props;
    Lire(props, S("<P><Set nom=\"e\">%1</Set><Blob nom=\"o\">ABC</Blob></P>").arg(QString(1000, u'F')));
    uint8_t octets[32];
    EXPECT_TRUE(props.GetSet(S("e"), octets, 32));
    EXPECT_EQ(octets[31], 0xFF);
    EXPECT_EQ(props.GetBlob(S("o")), QByteArray("\xAB"));

    QString xml = S("<P>");
    for (int i = 0; i < 300; ++i)
        xml += S("<Proprietes nom=\"n\">");
    for (int i = 0; i < 300; ++i)
        xml += S("</Proprietes>");
    xml += S("</P>");
    TProprietes profond;
    profond.Ajouter(S("Avant"), 1);
    EXPECT_EQ(MessageDe<EExceptionSauvegardeurXML>([&] { Lire(profond, xml); }),
              S("Plus de 256 niveaux de propriétés imbriquées"));
    EXPECT_EQ(profond.NbProprietes(), 1);
}

TEST(SauvegardeurXML, AucuneEntiteExterneNEstChargee) {
    TProprietes props;
    Lire(props, S("<!DOCTYPE P [<!ENTITY x SYSTEM \"file:///etc/passwd\"><!ENTITY y \"interne\">]>"
                  "<P><String nom=\"s\">&x;&y;</String></P>"));
    EXPECT_EQ(props.Get(S("s"), ""), S("&x;&y;"));
}

TEST(SauvegardeurXML, LesRetoursLigneReviennentEnCRLF) {
    TProprietes props;
    props.Ajouter(S("s"), S("un\ndeux"));
    TDocumentXml document;
    document.Charger(S("<P/>"));
    TSauvegardeurXML::EcrireXML(&props, document.Racine());
    TDocumentXml relu;
    relu.Charger(document.Sauver());
    TProprietes lu;
    TSauvegardeurXML::LireXML(lu, relu.Racine());
    EXPECT_EQ(lu.Get(S("s"), ""), S("un\r\ndeux"));
}
} // namespace sauvegardeurxml_test
