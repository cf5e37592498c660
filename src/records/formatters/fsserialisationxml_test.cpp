#include "records/formatters/fsserialisationxml.h"

#include "foundation/core/metainfo.h"
#include "foundation/serialisation/objetserialisable.h"
#include "foundation/core/testsupport.h"
#include "foundation/xml/documentxml.h"

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace fsserialisationxml_test {

namespace {

// An event as the update service sends it: a name and its sub-events, as nested elements.
class TEvenementXml : public TImplemente<TObjetSerialisable, IFSSerialisableXml> {
    ZV_CLASSE(TEvenementXml, TObjetSerialisable)
public:
    explicit TEvenementXml(bool ALibererAZero = false) : TImplemente(ALibererAZero) { ++FCrees; }
    ~TEvenementXml() override { ++FDetruits; }

    void SerialiserDansXml(TNoeudXml AElement) override {
        AElement.SetAttribut(QStringLiteral("metainfo"), QStringLiteral("TEVENEMENTXML"));
        AElement.SetAttribut(QStringLiteral("nom"), FNom);
        for (const Ref<IInterface>& e : FSousEvenements)
            e.As<IFSSerialisableXml>()->SerialiserDansXml(AElement.AjouterElement(QStringLiteral("Evenement")));
    }
    void DeserialiserDepuisXml(TNoeudXml AElement) override {
        FNom = AElement.Attribut(QStringLiteral("nom"));
        if (FNom == QLatin1String("!"))
            throw Exception(QStringLiteral("nom refusé"));
        for (const TNoeudXml& n : AElement.SelectionnerNoeuds(QStringLiteral("Evenement"))) {
            Ref<IInterface> e;
            TFSSerialisationXml::DeserialiserDepuisXml(n, e, &TEvenementXml::Classe());
            FSousEvenements.append(e);
        }
    }

    QString FNom;
    QList<Ref<IInterface>> FSousEvenements;
    static inline int FCrees = 0;
    static inline int FDetruits = 0;
};

// Creatable but without the XML interface.
class TSansXml : public TObjetSerialisable {
    ZV_CLASSE(TSansXml, TObjetSerialisable)
public:
    explicit TSansXml(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) { ++FCrees; }
    ~TSansXml() override { ++FDetruits; }
    static inline int FCrees = 0;
    static inline int FDetruits = 0;
};

class FSSerialisationXml : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerMetaInfoClasse(TEvenementXml::Classe());
        DeclarerMetaInfoClasse(TSansXml::Classe());
        DeclarerMetaInfoFiltres();
        FCrees = TEvenementXml::FCrees;
        FDetruits = TEvenementXml::FDetruits;
    }
    void TearDown() override { EXPECT_EQ(TEvenementXml::FCrees - FCrees, TEvenementXml::FDetruits - FDetruits); }

    static TNoeudXml Racine(TDocumentXml& ADocument, const QString& AXml) {
        ADocument.Charger(AXml);
        return ADocument.Racine();
    }

    int FCrees = 0;
    int FDetruits = 0;
};

} // namespace

TEST_F(FSSerialisationXml, EcritEtRelu) {
    TDocumentXml document;
    {
        const Ref<TEvenementXml> evenement = Creer<TEvenementXml>(true);
        evenement->FNom = QStringLiteral("mise à jour");
        const Ref<TEvenementXml> sous = Creer<TEvenementXml>(true);
        sous->FNom = QStringLiteral("<fichier>");
        evenement->FSousEvenements.append(sous.get());
        evenement->SerialiserDansXml(document.Noeud().AjouterElement(QStringLiteral("Evenement")));
    }
    Ref<IInterface> objet;
    TFSSerialisationXml::DeserialiserDepuisXml(document.Racine(), objet);
    auto* lu = dynamic_cast<TEvenementXml*>(objet.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->FNom, QStringLiteral("mise à jour"));
    ASSERT_EQ(lu->FSousEvenements.size(), 1);
    EXPECT_EQ(dynamic_cast<TEvenementXml*>(lu->FSousEvenements[0].get())->FNom, QStringLiteral("<fichier>"));
}

TEST_F(FSSerialisationXml, SansMetainfoRien) {
    TDocumentXml document;
    for (const char* xml : {"<E/>", "<E metainfo=\"\"/>"}) {
        Ref<IInterface> objet = Creer<TEvenementXml>(true).get();
        TFSSerialisationXml::DeserialiserDepuisXml(Racine(document, QString::fromLatin1(xml)), objet);
        EXPECT_FALSE(objet) << xml;
    }
}

TEST_F(FSSerialisationXml, Echecs) {
    const int sansXmlCrees = TSansXml::FCrees;
    const int sansXmlDetruits = TSansXml::FDetruits;
    struct Cas {
        const char* FXml;
        QString FMessage;
    };
    const Cas cas[] = {
        {"<E metainfo=\"TINCONNUE\"/>", QStringLiteral("Les méta-informations de nom \"TINCONNUE\" sont incomplètes ou manquantes.")},
        {"<E metainfo=\"IFSTout\"/>", QStringLiteral("Pas d'instanciateur pour les méta-informations de nom IFSTout")},
        {"<E metainfo=\"TEVENEMENTXML\"><Evenement metainfo=\"TSANSXML\"/></E>",
         QStringLiteral("Le document contient un objet de classe TSansXml là où un objet de classe TEvenementXml est attendu")},
        {"<E metainfo=\"TEVENEMENTXML\"><Evenement metainfo=\"TEVENEMENTXML\" nom=\"!\"/></E>", QStringLiteral("nom refusé")},
    };
    TDocumentXml document;
    for (const Cas& c : cas) {
        Ref<IInterface> objet;
        EXPECT_EQ(MessageDe([&] { TFSSerialisationXml::DeserialiserDepuisXml(Racine(document, QString::fromLatin1(c.FXml)), objet); }),
                  c.FMessage);
        EXPECT_FALSE(objet);
    }
    Ref<IInterface> objet;
    EXPECT_EQ(MessageDe<EIntfCastError>([&] {
                  TFSSerialisationXml::DeserialiserDepuisXml(Racine(document, QStringLiteral("<E metainfo=\"tsansxml\"/>")), objet);
              }),
              QStringLiteral("Interface non supportée"));
    EXPECT_EQ(TSansXml::FCrees - sansXmlCrees, 1);
    EXPECT_EQ(TSansXml::FDetruits - sansXmlDetruits, 1);
}

TEST_F(FSSerialisationXml, NomsInconnusNAgrandissentPasLeRegistre) {
    const qsizetype noms = TSingletonMetaInfo::NombreNoms();
    TDocumentXml document;
    for (int i = 0; i < 500; ++i) {
        Ref<IInterface> objet;
        EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(
                         Racine(document, QStringLiteral("<E metainfo=\"TINCONNUE%1\"/>").arg(i)), objet, &TEvenementXml::Classe()),
                     Exception);
    }
    EXPECT_EQ(TSingletonMetaInfo::NombreNoms(), noms);
}

TEST_F(FSSerialisationXml, ImbricationBornee) {
    QString xml;
    for (int i = 0; i < 300; ++i)
        xml += QStringLiteral("<Evenement metainfo=\"TEVENEMENTXML\">");
    for (int i = 0; i < 300; ++i)
        xml += QStringLiteral("</Evenement>");
    TDocumentXml document;
    Ref<IInterface> objet;
    EXPECT_EQ(MessageDe<EReadError>([&] { TFSSerialisationXml::DeserialiserDepuisXml(Racine(document, xml), objet); }),
              QStringLiteral("Plus de 256 objets imbriqués les uns dans les autres : le document XML est endommagé"));
    // The count of levels went back down: a shallow document reads again.
    TFSSerialisationXml::DeserialiserDepuisXml(Racine(document, QStringLiteral("<E metainfo=\"TEVENEMENTXML\"/>")), objet);
    EXPECT_TRUE(objet);
}
} // namespace fsserialisationxml_test
