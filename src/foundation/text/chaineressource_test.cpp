#include "foundation/text/chaineressource.h"

#include <gtest/gtest.h>

namespace zv {
namespace chaineressource_test {

ZV_CHAINE_RESSOURCE(ChaineRessourceTest_RS_Echappee, u"é\r\n\"b\"\t\\");
ZV_CHAINE_RESSOURCE(ChaineRessourceTest_RS_Simple, u"simple");

QString Traduite(const TChaineRessource& AChaine) {
    return QStringLiteral("[") + AChaine.Nom() + u']';
}

TEST(ChaineRessource, RecensementParNom) {
    RecenserChainesRessources();
    RecenserChainesRessources();
    const auto& chaines = ChainesRessourcesRecensees();
    ASSERT_GE(chaines.size(), 2u);
    for (size_t i = 0; i < chaines.size(); ++i) {
        EXPECT_EQ(chaines[i]->FIdentifiant, 65535u - i);
        if (i > 0) {
            EXPECT_LT(chaines[i - 1]->Nom(), chaines[i]->Nom());
        }
    }
    // Names sort "Echappee" before "Simple": consecutive identifiers.
    EXPECT_EQ(ChaineRessourceTest_RS_Echappee.FIdentifiant, ChaineRessourceTest_RS_Simple.FIdentifiant + 1);
    EXPECT_EQ(ChaineRessourceTest_RS_Simple.Nom(), QStringLiteral("ChaineRessourceTest_RS_Simple"));
}

TEST(ChaineRessource, TexteParLeChargeur) {
    EXPECT_EQ(ChaineRessourceTest_RS_Simple.Texte(), QStringLiteral("simple"));
    DefinirChargeurChainesRessources(&Traduite);
    EXPECT_EQ(QString(ChaineRessourceTest_RS_Simple), QStringLiteral("[ChaineRessourceTest_RS_Simple]"));
    DefinirChargeurChainesRessources(nullptr);
    EXPECT_EQ(ChaineRessourceTest_RS_Simple.Texte(), QStringLiteral("simple"));
}

TEST(ChaineRessource, DrcDuProgramme) {
    RecenserChainesRessources();
    const QByteArray& drc = DrcDuProgramme();
    const QByteArray id = QByteArray::number(ChaineRessourceTest_RS_Echappee.FIdentifiant);
    EXPECT_TRUE(drc.contains(QByteArray("#define ChaineRessourceTest_RS_Echappee " + id + "\r\n")));
    EXPECT_TRUE(drc.contains("\tChaineRessourceTest_RS_Echappee,\tL\"\\x00E9\\r\\n\\\"b\\\"\\t\\\\\"\r\n")) << drc.constData();
    // Every "#define" comes before the table, in the same order as its entries.
    EXPECT_LT(drc.lastIndexOf("#define "), drc.indexOf("STRINGTABLE"));
    EXPECT_LT(drc.indexOf("\tChaineRessourceTest_RS_Echappee,"), drc.indexOf("\tChaineRessourceTest_RS_Simple,"));
}

} // namespace chaineressource_test
} // namespace zv
