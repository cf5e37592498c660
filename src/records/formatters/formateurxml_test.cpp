// The XML formatter: what it writes, values and objects read back, damaged documents.

#include "records/formatters/formateurxml.h"

#include "foundation/time/datetime.h"
#include "foundation/errors/erreur.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/objetserialisable.h"
#include "foundation/errors/resultat.h"
#include "foundation/core/testsupport.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace formateurxml_test {

namespace zv::essai_xml {
enum class TSaisonXml : int32_t { Printemps, Ete, Automne, Hiver };
ZV_ENUMERATION_NOMS(TSaisonXml, Printemps, Ete, Automne, Hiver)
} // namespace zv::essai_xml

using zv::essai_xml::TSaisonXml;

namespace {

const QByteArray CEntete = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A point with a name and a nested point; each value in its own element, so that it reads back.
class TPointXml : public TObjetSerialisable {
    ZV_CLASSE(TPointXml, TObjetSerialisable)
public:
    explicit TPointXml(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) { ++FCrees; }
    ~TPointXml() override { ++FDetruits; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Serialiser(AFormateur, AFormat);
        AFormateur->DebutEcriture(QStringLiteral("X"));
        AFormateur->EcrireReel(FX);
        AFormateur->FinEcriture();
        AFormateur->DebutEcriture(QStringLiteral("Nom"));
        AFormateur->EcrireChaine(FNom);
        AFormateur->FinEcriture();
        AFormateur->DebutEcriture(QStringLiteral("Saison"));
        AFormateur->EcrireValeur(&FSaison, TypeInfo<TSaisonXml>());
        AFormateur->FinEcriture();
        AFormateur->EcrireObjet(FSuivant.get(), AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Deserialiser(AFormateur, AFormat);
        AFormateur->DebutLecture(QStringLiteral("X"));
        AFormateur->LireReel(FX);
        AFormateur->FinLecture();
        AFormateur->DebutLecture(QStringLiteral("Nom"));
        AFormateur->LireChaine(FNom);
        AFormateur->FinLecture();
        AFormateur->DebutLecture(QStringLiteral("Saison"));
        AFormateur->LireValeur(&FSaison, TypeInfo<TSaisonXml>());
        AFormateur->FinLecture();
        FSuivant = LireObjetDe<IInterface, TPointXml>(AFormateur, AFormat);
    }

    double FX = 0;
    QString FNom;
    TSaisonXml FSaison = TSaisonXml::Printemps;
    Ref<IInterface> FSuivant;
    static inline int FCrees = 0;
    static inline int FDetruits = 0;
};

// Declared, creatable, but not a point.
class TIntrusXml : public TObjetSerialisable {
    ZV_CLASSE(TIntrusXml, TObjetSerialisable)
public:
    explicit TIntrusXml(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) { ++FCrees; }
    static inline int FCrees = 0;
};

class FormateurXml : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerMetaInfoClasse(TPointXml::Classe());
        DeclarerMetaInfoClasse(TIntrusXml::Classe());
        DeclarerMetaInfoClasse(TResultat::Classe());
        DeclarerMetaInfoClasse(TErreur::Classe());
    }

    static QByteArray Ecrit(const std::function<void(TFormateurXml&)>& AEcrire) {
        TMemoryStream flux;
        TFormateurXml formateur(&flux, false);
        AEcrire(formateur);
        return flux.Octets();
    }

    static Ref<TPointXml> Point(double AX, const QString& ANom, TSaisonXml ASaison, const Ref<TPointXml>& ASuivant = {}) {
        Ref<TPointXml> p = Creer<TPointXml>(true);
        p->FX = AX;
        p->FNom = ANom;
        p->FSaison = ASaison;
        p->FSuivant = ASuivant.get();
        return p;
    }
};

} // namespace

TEST_F(FormateurXml, EnteteEchappementEtBalises) {
    EXPECT_EQ(Ecrit([](TFormateurXml& f) {
                  f.DebutEcriture(QStringLiteral("A"));
                  f.DebutEcriture(QStringLiteral("B"));
                  f.EcrireChaine(QStringLiteral("<&>\"'"));
                  f.FinEcriture();
                  f.EcrireCaractere(u'<');
                  f.FinEcriture();
              }),
              CEntete + "<A><B>&lt;&amp;&gt;\"'</B>&lt;</A>");
    EXPECT_EQ(MessageDe([] { Ecrit([](TFormateurXml& f) { f.FinEcriture(); }); }),
              QStringLiteral("Des balises XML ouvrantes et fermantes ne concordent pas."));
    // Nothing written: not even the header.
    EXPECT_EQ(Ecrit([](TFormateurXml& f) { f.EcrireChaine(QString()); }), QByteArray());
}

TEST_F(FormateurXml, ValeursRelues) {
    const TDateTime date = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0).Valeur;
    const TDateTime ancienne = EncodeDate(1850, 7, 14) - EncodeTime(6, 30, 0, 0).Valeur;
    const TGUID guid = Guid("{CCBB1460-2A0D-4000-9EB1-5F3C791884C5}");
    const QString chaine = QStringLiteral("  <a & b> \"é\" €\r\n\tfin  ");
    const TSaisonXml saison = TSaisonXml::Hiver;
    const QByteArray xml = Ecrit([&](TFormateurXml& f) {
        f.DebutEcriture(QStringLiteral("Valeurs"));
        for (const auto& [nom, ecrire] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"B", [&] { f.EcrireBooleen(true); }},
                 {"C", [&] { f.EcrireCaractere(u'&'); }},
                 {"S", [&] { f.EcrireShortInt(-128); }},
                 {"I", [&] { f.EcrireInt64(std::numeric_limits<int64_t>::max()); }},
                 {"W", [&] { f.EcrireWord(65535); }},
                 {"F", [&] { f.EcrireSingle(-0.1f); }},
                 {"D", [&] { f.EcrireDouble(1e300); }},
                 {"E", [&] { f.EcrireExtended(0.5L); }},
                 {"T", [&] { f.EcrireDateHeure(date.Valeur); }},
                 {"T2", [&] { f.EcrireDateHeure(ancienne.Valeur); }},
                 {"G", [&] { f.EcrireGUID(guid); }},
                 {"Ch", [&] { f.EcrireChaine(chaine); }},
                 {"Vide", [&] { f.EcrireChaine(QString()); }},
                 {"En", [&] { f.EcrireValeur(&saison, TypeInfo<TSaisonXml>()); }},
             }) {
            f.DebutEcriture(QString::fromLatin1(nom));
            ecrire();
            f.FinEcriture();
        }
        f.FinEcriture();
    });

    TMemoryStream flux(xml);
    TFormateurXml f(&flux, false);
    bool b = false;
    char16_t c = 0;
    int8_t s = 0;
    int64_t i = 0;
    uint16_t w = 0;
    float fl = 0;
    double d = 0, t = 0, t2 = 0;
    TExtended e = 0;
    TGUID g;
    QString ch, vide = QStringLiteral("x");
    TSaisonXml en = TSaisonXml::Printemps;
    f.DebutLecture(QStringLiteral("Valeurs"));
    const auto lire = [&](const char* ANom, const std::function<void()>& ALire) {
        f.DebutLecture(QString::fromLatin1(ANom));
        ALire();
        f.FinLecture();
    };
    lire("B", [&] { f.LireBooleen(b); });
    lire("C", [&] { f.LireCaractere(c); });
    lire("S", [&] { f.LireShortInt(s); });
    lire("I", [&] { f.LireInt64(i); });
    lire("W", [&] { f.LireWord(w); });
    lire("F", [&] { f.LireSingle(fl); });
    lire("D", [&] { f.LireDouble(d); });
    lire("E", [&] { f.LireExtended(e); });
    lire("T", [&] { f.LireDateHeure(t); });
    lire("T2", [&] { f.LireDateHeure(t2); });
    lire("G", [&] { f.LireGUID(g); });
    lire("Ch", [&] { EXPECT_EQ(f.LireChaine(ch), chaine.toUtf8().size()); });
    lire("Vide", [&] { EXPECT_EQ(f.LireChaine(vide), 0); });
    lire("En", [&] { f.LireValeur(&en, TypeInfo<TSaisonXml>()); });
    f.FinLecture();
    EXPECT_TRUE(b);
    EXPECT_EQ(c, u'&');
    EXPECT_EQ(s, -128);
    EXPECT_EQ(i, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(fl, -0.1f);
    EXPECT_EQ(d, 1e300);
    EXPECT_EQ(e, 0.5L);
    EXPECT_EQ(t, date.Valeur);
    EXPECT_EQ(t2, ancienne.Valeur);
    EXPECT_EQ(g, guid);
    EXPECT_EQ(ch, chaine);
    EXPECT_TRUE(vide.isEmpty());
    EXPECT_EQ(en, TSaisonXml::Hiver);
}

TEST_F(FormateurXml, ValeursMalFormees) {
    struct Cas {
        const char* FXml;
        std::function<void(TFormateurXml&)> FLire;
        QString FMessage;
    };
    const auto entier = [](TFormateurXml& f) { int32_t v = 7; f.LireInteger(v); };
    const auto octet = [](TFormateurXml& f) { uint8_t v = 7; f.LireByte(v); };
    const auto reel = [](TFormateurXml& f) { double v = 7; f.LireDouble(v); };
    const auto date = [](TFormateurXml& f) { double v = 7; f.LireDateHeure(v); };
    const auto saison = [](TFormateurXml& f) { auto v = TSaisonXml::Ete; f.LireValeur(&v, TypeInfo<TSaisonXml>()); };
    const Cas cas[] = {
        {"<V>vrai</V>", [](TFormateurXml& f) { bool v; f.LireBooleen(v); }, QStringLiteral("'vrai' n'est pas une valeur booléenne")},
        {"<V>True</V>", [](TFormateurXml& f) { bool v; f.LireBooleen(v); }, QStringLiteral("'True' n'est pas une valeur booléenne")},
        {"<V>ab</V>", [](TFormateurXml& f) { char16_t v; f.LireCaractere(v); },
         QStringLiteral("L'expression \"ab\" n'a pas le nombre de caractères attendu.")},
        {"<V>12a</V>", entier, QStringLiteral("'12a' n'est pas une valeur entière correcte")},
        {"<V>+-5</V>", entier, QStringLiteral("'+-5' n'est pas une valeur entière correcte")},
        {"<V></V>", entier, QStringLiteral("'' n'est pas une valeur entière correcte")},
        {"<V>2147483648</V>", entier, QStringLiteral("Débordement d'entier")},
        {"<V>-1</V>", octet, QStringLiteral("Débordement d'entier")},
        {"<V>99999999999999999999</V>", [](TFormateurXml& f) { int64_t v; f.LireInt64(v); },
         QStringLiteral("'99999999999999999999' n'est pas une valeur entière correcte")},
        {"<V>0,5</V>", reel, QStringLiteral("'0,5' n'est pas une valeur en virgule flottante correcte")},
        {"<V>1e99999</V>", reel, QStringLiteral("'1e99999' n'est pas une valeur en virgule flottante correcte")},
        {"<V>2024-03-05</V>", date, QStringLiteral("Mauvais format")},
        {"<V>2024-03-5T14:07:09</V>", date, QStringLiteral("'5T' n'est pas une valeur entière correcte")},
        {"<V>2024-02-30T14:07:09</V>", date, QStringLiteral("Argument incorrect pour le codage de la date")},
        {"<V>{9F05F894}</V>", [](TFormateurXml& f) { TGUID v; f.LireGUID(v); },
         QStringLiteral("'{9F05F894}' n'est pas une valeur GUID correcte")},
        {"<V>Mousson</V>", saison, QStringLiteral("Erreur de lecture du flux")},
        {"<W>1</W>", entier, QStringLiteral("Type de noeud inattendu")},
        {"<V>1", entier, QStringLiteral("XML mal formé")},
        {"", entier, QStringLiteral("XML mal formé")},
        {"<V><!DOCTYPE V [<!ENTITY x \"y\">]></V>", entier, QStringLiteral("XML mal formé")},
    };
    for (const Cas& c : cas) {
        TMemoryStream flux(QByteArray(c.FXml));
        TFormateurXml f(&flux, false);
        EXPECT_EQ(MessageDe([&] {
                      f.DebutLecture(QStringLiteral("V"));
                      c.FLire(f);
                  }),
                  c.FMessage)
            << c.FXml;
    }
    // Read in any case; a single beyond its range becomes infinite.
    TMemoryStream flux(QByteArray("<V><A>aUTOMNE</A><B>1E39</B><C>3.40282346638529E38</C></V>"));
    TFormateurXml f(&flux, false);
    auto s = TSaisonXml::Printemps;
    float b = 0, c = 0;
    f.DebutLecture(QStringLiteral("V"));
    f.DebutLecture(QStringLiteral("A"));
    f.LireValeur(&s, TypeInfo<TSaisonXml>());
    f.DebutLecture(QStringLiteral("B"));
    f.LireSingle(b);
    f.DebutLecture(QStringLiteral("C"));
    f.LireSingle(c);
    EXPECT_EQ(s, TSaisonXml::Automne);
    EXPECT_TRUE(std::isinf(b));
    EXPECT_EQ(c, std::numeric_limits<float>::max());
    // Nothing left.
    EXPECT_EQ(MessageDe([&] { f.DebutLecture(QStringLiteral("D")); }), QStringLiteral("Type de noeud inattendu"));
}

TEST_F(FormateurXml, UneChaineVideNeConsommePasLelementSuivant) {
    TMemoryStream flux(CEntete + "<A></A><B>x</B>");
    TFormateurXml f(&flux, false);
    QString a = QStringLiteral("avant"), b;
    f.DebutLecture(QStringLiteral("A"));
    EXPECT_EQ(f.LireChaine(a), 0);
    f.FinLecture();
    EXPECT_EQ(MessageDe([&] { f.DebutLecture(QStringLiteral("A")); }), QStringLiteral("Type de noeud inattendu"));
    f.DebutLecture(QStringLiteral("B"));
    f.LireChaine(b);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(b, QStringLiteral("x"));
}

TEST_F(FormateurXml, ObjetsEcritsEtRelus) {
    const int crees = TPointXml::FCrees;
    const int detruits = TPointXml::FDetruits;
    {
        const Ref<TPointXml> graphe = Point(0.1 + 0.2, QStringLiteral("A < B & C"), TSaisonXml::Ete,
                                            Point(-2.5e-8, QString(), TSaisonXml::Hiver));
        const QByteArray xml = Ecrit([&](TFormateurXml& f) { f.EcrireObjet(graphe.get(), TFSTout::Filtre()); });
        EXPECT_EQ(xml, CEntete + "<Objet><NomMetaInfo>TPOINTXML</NomMetaInfo><X>0.3</X><Nom>A &lt; B &amp; C</Nom>"
                                 "<Saison>Ete</Saison><Objet><NomMetaInfo>TPOINTXML</NomMetaInfo><X>-2.5E-8</X><Nom></Nom>"
                                 "<Saison>Hiver</Saison><Objet><NomMetaInfo>NIL</NomMetaInfo></Objet></Objet></Objet>");

        TMemoryStream flux(xml);
        TFormateurXml lecteur(&flux, false);
        const Ref<IInterface> lu = LireObjetDe<IInterface, TPointXml>(&lecteur, TFSTout::Filtre());
        auto* p = dynamic_cast<TPointXml*>(lu.get());
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p, graphe.get());
        // 15 significant digits: 0.1 + 0.2 comes back as 0.3.
        EXPECT_EQ(p->FX, 0.3);
        EXPECT_EQ(p->FNom, QStringLiteral("A < B & C"));
        EXPECT_EQ(p->FSaison, TSaisonXml::Ete);
        auto* q = dynamic_cast<TPointXml*>(p->FSuivant.get());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->FX, -2.5e-8);
        EXPECT_TRUE(q->FNom.isEmpty());
        EXPECT_EQ(q->FSaison, TSaisonXml::Hiver);
        EXPECT_FALSE(q->FSuivant);
    }
    EXPECT_EQ(TPointXml::FCrees - crees, 4);
    EXPECT_EQ(TPointXml::FDetruits - detruits, 4);
}

TEST_F(FormateurXml, ObjetRefuseOuEndommage) {
    const int intrus = TIntrusXml::FCrees;
    const int crees = TPointXml::FCrees;
    const int detruits = TPointXml::FDetruits;
    // The class is checked before anything is created.
    {
        TMemoryStream flux(CEntete + "<Objet><NomMetaInfo>TINTRUSXML</NomMetaInfo></Objet>");
        TFormateurXml lecteur(&flux, false);
        EXPECT_EQ(MessageDe([&] { LireObjetDe<IInterface, TPointXml>(&lecteur, TFSTout::Filtre()); }),
                  QStringLiteral("Le flux contient un objet de classe TIntrusXml là où un objet de classe TPointXml est attendu"));
    }
    EXPECT_EQ(TIntrusXml::FCrees, intrus);
    // A damaged object in the middle of a graph: what was created is freed.
    {
        TMemoryStream flux(CEntete + "<Objet><NomMetaInfo>TPOINTXML</NomMetaInfo><X>1</X><Nom>a</Nom><Saison>Ete</Saison>"
                                     "<Objet><NomMetaInfo>TPOINTXML</NomMetaInfo><X>pas un nombre</X></Objet></Objet>");
        TFormateurXml lecteur(&flux, false);
        EXPECT_EQ(MessageDe([&] { LireObjetDe<IInterface, TPointXml>(&lecteur, TFSTout::Filtre()); }),
                  QStringLiteral("'pas un nombre' n'est pas une valeur en virgule flottante correcte"));
    }
    // Every cut of a good document, and every byte replaced by a "<": an error, never a crash.
    const QByteArray xml = Ecrit([&](TFormateurXml& f) {
        f.EcrireObjet(Point(1.5, QStringLiteral("é<"), TSaisonXml::Ete, Point(2, QStringLiteral("b"), TSaisonXml::Hiver)).get(),
                      TFSTout::Filtre());
    });
    for (qsizetype i = 0; i < xml.size(); ++i) {
        QByteArray abime = xml;
        abime[i] = '<';
        for (const QByteArray& octets : {xml.first(i), abime}) {
            TMemoryStream flux(octets);
            TFormateurXml lecteur(&flux, false);
            try {
                LireObjetDe<IInterface, TPointXml>(&lecteur, TFSTout::Filtre());
            } catch (const Exception&) {
            }
        }
    }
    EXPECT_EQ(TPointXml::FCrees - crees, TPointXml::FDetruits - detruits);
}

TEST_F(FormateurXml, ImbricationBornee) {
    const int crees = TPointXml::FCrees;
    const int detruits = TPointXml::FDetruits;
    QByteArray xml = CEntete;
    const QByteArray ouverture = "<Objet><NomMetaInfo>TPOINTXML</NomMetaInfo><X>1</X><Nom>a</Nom><Saison>Ete</Saison>";
    for (int i = 0; i < 300; ++i)
        xml += ouverture;
    xml += "<Objet><NomMetaInfo>NIL</NomMetaInfo></Objet>";
    for (int i = 0; i < 300; ++i)
        xml += "</Objet>";
    TMemoryStream flux(xml);
    TFormateurXml lecteur(&flux, false);
    EXPECT_EQ(MessageDe<EReadError>([&] { LireObjetDe<IInterface, TPointXml>(&lecteur, TFSTout::Filtre()); }),
              QStringLiteral("Plus de 256 objets imbriqués les uns dans les autres : le flux est endommagé"));
    EXPECT_EQ(TPointXml::FCrees - crees, TPointXml::FDetruits - detruits);
}

TEST_F(FormateurXml, EntitesExternesJamaisLues) {
    TMemoryStream flux(QByteArray("<!DOCTYPE V [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><V>&x;</V>"));
    TFormateurXml f(&flux, false);
    QString texte;
    f.DebutLecture(QStringLiteral("V"));
    f.LireChaine(texte);
    EXPECT_EQ(texte, QStringLiteral("&x;"));
}

// What the formatter writes is well-formed XML for a tool that knows nothing of this program.
TEST_F(FormateurXml, DocumentBienFormeSelonXmllint) {
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint is missing: install the package libxml2-utils (scripts/install-deps)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString nom = dossier.filePath(QStringLiteral("graphe.xml"));
    {
        const Ref<TPointXml> graphe = Point(1e-9, QStringLiteral("<&>\"' été €"), TSaisonXml::Automne,
                                            Point(42, QStringLiteral("]]>"), TSaisonXml::Ete));
        const Ref<IResultat> resultat = Creer<TResultat>(true);
        resultat->AjouterResultat(Creer<TErreur>(QStringLiteral("Échec <grave> & \"total\"")).get());
        auto* fichier = new TMemoryStream();
        TFormateurXml formateur(fichier, true);
        formateur.DebutEcriture(QStringLiteral("Graphe"));
        formateur.EcrireObjet(graphe.get(), TFSTout::Filtre());
        formateur.EcrireObjet(resultat.get(), TFSTout::Filtre());
        formateur.EcrireObjet(nullptr, TFSTout::Filtre());
        formateur.FinEcriture();
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fichier->Octets());
    }
    QProcess process;
    process.start(xmllint, {QStringLiteral("--noout"), nom});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}
} // namespace formateurxml_test
