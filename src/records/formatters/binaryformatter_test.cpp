#include "records/formatters/binaryformatter.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"
#include "foundation/types/typeinfo.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

using namespace zv;
using namespace zv::test;

namespace binaryformatter_test {


namespace {

enum class TSaisonBinaire : uint16_t { Printemps, Ete, Automne, Hiver };
ZV_ENUMERATION(TSaisonBinaire, Printemps, Hiver)

using TEnsemble5a20 = TEnsemble<5, 20>;

int GNoeudsVivants = 0;

// A node of an object graph: a value, a name and a child, framed by a named structure.
class TNoeudBinaireTest : public TImplemente<TObjetInterfacable, IAvecMetaInfoClasse, IFSTout> {
    ZV_CLASSE(TNoeudBinaireTest, TObjetInterfacable)
public:
    TNoeudBinaireTest() : TImplemente(false) { ++GNoeudsVivants; }
    ~TNoeudBinaireTest() override { --GNoeudsVivants; }

    int32_t FValeur = 0;
    QString FNom;
    Ref<IInterface> FEnfant;

    void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) override { AMetaInfo = DeclarerMetaInfoClasse(ClassType()); }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        AFormateur->DebutEcriture(QStringLiteral("Noeud"));
        AFormateur->EcrireEntier(FValeur);
        AFormateur->EcrireChaine(FNom);
        AFormateur->EcrireObjet(FEnfant.get(), AFormat);
        AFormateur->FinEcriture();
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        AFormateur->DebutLecture(QStringLiteral("Noeud"));
        AFormateur->LireEntier(FValeur);
        AFormateur->LireChaine(FNom);
        AFormateur->LireObjet(AFormat, FEnfant, &TNoeudBinaireTest::Classe());
        AFormateur->FinLecture();
    }

    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);
};

class TInstanciateurNoeud : public TCustomInstanciateur {
public:
    TInstanciateurNoeud() : TCustomInstanciateur(TNoeudBinaireTest::Classe()) {}
    TObject* Instancier() override { return CreerObjet<TNoeudBinaireTest>(); }
};

template <class T>
void TNoeudBinaireTest::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    Ref<IAvecConteneur> instanciateur = Creer<TInstanciateurNoeud>();
    AMetaInfo->AjouterInterface(IInstanciateur::IID, instanciateur.get());
}

// A stream that refuses to grow beyond its capacity.
class TFluxLimite : public TMemoryStream {
public:
    explicit TFluxLimite(int64_t ACapacite) : FCapacite(ACapacite) {}
    int64_t Write(const void* ABuffer, int64_t ANombre) override {
        return TMemoryStream::Write(ABuffer, std::min(ANombre, std::max<int64_t>(0, FCapacite - GetPosition())));
    }

private:
    int64_t FCapacite;
};

enum class TForme { Simple, AvecTaille };

Ref<IFormatter> Formateur(TForme AForme, TStream* AFlux) {
    if (AForme == TForme::AvecTaille)
        return CreerBinaryFormatterWithSize(TEncoding::UTF8(), AFlux, false);
    auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

template <class T>
bool Egal(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    else
        return a == b;
}

struct CasAllerRetour {
    QString Nom;
    std::function<int32_t(IFormatter*)> Ecrire;
    std::function<int32_t(IFormatter*)> LireEtComparer;
};

template <class T, class E, class L>
CasAllerRetour Cas(const char* ANom, T AValeur, E AEcrire, L ALire) {
    return {QString::fromUtf8(ANom), [=](IFormatter* f) { return (f->*AEcrire)(AValeur); },
            [=](IFormatter* f) {
                T lu{};
                const int32_t resultat = (f->*ALire)(lu);
                EXPECT_TRUE(Egal(lu, AValeur)) << ANom;
                return resultat;
            }};
}

template <class T>
CasAllerRetour CasValeur(const char* ANom, T AValeur) {
    return {QString::fromUtf8(ANom), [=](IFormatter* f) { return f->EcrireValeur(&AValeur, TypeInfo<T>()); },
            [=](IFormatter* f) {
                T lu{};
                const int32_t resultat = f->LireValeur(&lu, TypeInfo<T>());
                EXPECT_TRUE(Egal(lu, AValeur)) << ANom;
                return resultat;
            }};
}

} // namespace

TEST(BinaryFormatter, ExemplesOctetParOctet) {
    struct Cas {
        const char* Nom;
        std::function<int32_t(IFormatter*)> Ecrire;
        const char* Octets;       // in TBinaryFormatter
        const char* OctetsTaille; // in TBinaryFormatterWithSize
    };
    const std::vector<int32_t> vide, deux{1, -1};
    const TEnsemble5a20 ensemble{5, 8, 20};
    const TSaisonBinaire saison = TSaisonBinaire::Automne;
    const bool vrai = true;
    const TComp comp{12};
    const Cas cas[] = {
        {"chaîne Abc", [](IFormatter* f) { return f->EcrireChaine(QStringLiteral("Abc")); }, "03000000416263", "03000000416263"},
        {"chaîne vide", [](IFormatter* f) { return f->EcrireChaine(QString()); }, "00000000", "00000000"},
        {"objet nil", [](IFormatter* f) { return f->EcrireObjet(nullptr, TFSTout::Filtre()); }, "030000004e494c", "030000004e494c"},
        {"Integer -2", [](IFormatter* f) { return f->EcrireInteger(-2); }, "feffffff", "04000000feffffff"},
        {"Booleen vrai", [](IFormatter* f) { return f->EcrireBooleen(true); }, "01", "0100000001"},
        {"Caractere é", [](IFormatter* f) { return f->EcrireCaractere(u'é'); }, "e900", "02000000e900"},
        {"Int64 -1", [](IFormatter* f) { return f->EcrireInt64(-1); }, "ffffffffffffffff", "08000000ffffffffffffffff"},
        {"Double 1.5", [](IFormatter* f) { return f->EcrireDouble(1.5); }, "000000000000f83f", "08000000000000000000f83f"},
        {"Single 1.5", [](IFormatter* f) { return f->EcrireSingle(1.5f); }, "0000c03f", "040000000000c03f"},
        {"Extended 1", [](IFormatter* f) { return f->EcrireExtended(1.0L); }, "0000000000000080ff3f", "0a0000000000000000000080ff3f"},
        {"GUID", [](IFormatter* f) { return f->EcrireGUID(Guid("{00112233-4455-6677-8899-AABBCCDDEEFF}")); },
         "33221100554477668899aabbccddeeff", "1000000033221100554477668899aabbccddeeff"},
        {"énumération", [&](IFormatter* f) { return f->EcrireValeur(&saison, TypeInfo<TSaisonBinaire>()); }, "02000000",
         "0400000002000000"},
        {"Boolean par son type", [&](IFormatter* f) { return f->EcrireValeur(&vrai, TypeInfo<bool>()); }, "01000000",
         "0400000001000000"},
        {"ensemble 5..20", [&](IFormatter* f) { return f->EcrireValeur(&ensemble, TypeInfo<TEnsemble5a20>()); }, "200110",
         "03000000200110"},
        {"tableau vide", [&](IFormatter* f) { return f->EcrireValeur(&vide, TypeInfo<std::vector<int32_t>>()); }, "00000000",
         "0400000000000000"},
        {"tableau de deux", [&](IFormatter* f) { return f->EcrireValeur(&deux, TypeInfo<std::vector<int32_t>>()); },
         "0200000001000000ffffffff", "04000000020000000400000001000000" "04000000ffffffff"},
        {"Comp", [&](IFormatter* f) { return f->EcrireValeur(&comp, TypeInfo<TComp>()); }, "", ""},
    };
    for (const Cas& c : cas) {
        for (const TForme forme : {TForme::Simple, TForme::AvecTaille}) {
            const QByteArray attendu = Hex(forme == TForme::Simple ? c.Octets : c.OctetsTaille);
            SCOPED_TRACE(c.Nom + std::string(forme == TForme::Simple ? "" : " (avec taille)"));
            TMemoryStream flux;
            EXPECT_EQ(c.Ecrire(Formateur(forme, &flux).get()), attendu.size());
            EXPECT_EQ(flux.Octets().toHex(), attendu.toHex());
        }
    }
}

TEST(BinaryFormatter, ValeursSimplesAllerRetour) {
    using F = IFormatter;
    constexpr double pi = 3.14159265358979323846;
    const std::vector<CasAllerRetour> cas = {
        Cas("faux", false, &F::EcrireBooleen, &F::LireBooleen),
        Cas("vrai", true, &F::EcrireBooleen, &F::LireBooleen),
        Cas("caractère", u'\xFFFF', &F::EcrireCaractere, &F::LireCaractere),
        Cas("ShortInt", int8_t(-128), &F::EcrireShortInt, &F::LireShortInt),
        Cas("SmallInt", int16_t(-32768), &F::EcrireSmallInt, &F::LireSmallInt),
        Cas("Integer", std::numeric_limits<int32_t>::min(), &F::EcrireInteger, &F::LireInteger),
        Cas("Int64 min", std::numeric_limits<int64_t>::min(), &F::EcrireInt64, &F::LireInt64),
        Cas("Int64 max", std::numeric_limits<int64_t>::max(), &F::EcrireInt64, &F::LireInt64),
        Cas("Entier", -1, &F::EcrireEntier, &F::LireEntier),
        Cas("Byte", uint8_t(255), &F::EcrireByte, &F::LireByte),
        Cas("Word", uint16_t(65535), &F::EcrireWord, &F::LireWord),
        Cas("Cardinal", std::numeric_limits<uint32_t>::max(), &F::EcrireCardinal, &F::LireCardinal),
        Cas("Naturel", 0x80000000u, &F::EcrireNaturel, &F::LireNaturel),
        Cas("Single", 1.25f, &F::EcrireSingle, &F::LireSingle),
        Cas("Single -0", -0.0f, &F::EcrireSingle, &F::LireSingle),
        Cas("Single dénormalisé", std::numeric_limits<float>::denorm_min(), &F::EcrireSingle, &F::LireSingle),
        Cas("Double", pi, &F::EcrireDouble, &F::LireDouble),
        Cas("Double NaN", std::numeric_limits<double>::quiet_NaN(), &F::EcrireDouble, &F::LireDouble),
        Cas("Double -inf", -std::numeric_limits<double>::infinity(), &F::EcrireDouble, &F::LireDouble),
        Cas("Reel", 1e300, &F::EcrireReel, &F::LireReel),
        Cas("DateHeure", 45000.5, &F::EcrireDateHeure, &F::LireDateHeure),
        Cas("Extended", TExtended(pi) / 3, &F::EcrireExtended, &F::LireExtended),
        Cas("chaîne vide", QString(), &F::EcrireChaine, &F::LireChaine),
        Cas("chaîne", QStringLiteral("é€😀 a\0b"), &F::EcrireChaine, &F::LireChaine),
        Cas("GUID", Guid("{0C4B2134-F343-46ED-A5EF-73BA6D028120}"), &F::EcrireGUID, &F::LireGUID),
        CasValeur("valeur ShortInt", int8_t(-5)),
        CasValeur("valeur Word", uint16_t(60000)),
        CasValeur("valeur Cardinal", 4000000000u),
        CasValeur("valeur Int64", int64_t(-5000000000)),
        CasValeur("valeur Single", 0.5f),
        CasValeur("valeur Extended", TExtended(-2.5)),
        CasValeur("valeur chaîne", QStringLiteral("valeur")),
        CasValeur("valeur énumération", TSaisonBinaire::Hiver),
        CasValeur("valeur Boolean", true),
        CasValeur("valeur ensemble", TEnsemble5a20{5, 12, 20}),
        CasValeur("valeur ensemble vide", TEnsemble5a20{}),
        CasValeur("tableau de chaînes", std::vector<QString>{"a", "", "ç"}),
        CasValeur("tableau de tableaux", std::vector<std::vector<int32_t>>{{1, 2}, {}, {3}}),
        CasValeur("tableau vide", std::vector<int8_t>{}),
        CasValeur("tableau d'énumérations", std::vector<TSaisonBinaire>{TSaisonBinaire::Ete, TSaisonBinaire::Printemps}),
    };
    for (const TForme forme : {TForme::Simple, TForme::AvecTaille}) {
        SCOPED_TRACE(forme == TForme::Simple ? "simple" : "avec taille");
        TMemoryStream flux;
        auto ecrivain = Formateur(forme, &flux);
        std::vector<int32_t> ecrits;
        for (const CasAllerRetour& c : cas)
            ecrits.push_back(c.Ecrire(ecrivain.get()));
        flux.SetPosition(0);
        auto lecteur = Formateur(forme, &flux);
        for (size_t i = 0; i < cas.size(); ++i) {
            SCOPED_TRACE(qPrintable(cas[i].Nom));
            EXPECT_GT(ecrits[i], 0);
            EXPECT_EQ(cas[i].LireEtComparer(lecteur.get()), ecrits[i]);
        }
        EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    }
}

TEST(BinaryFormatter, ExtendedAuFormatX87) {
    const volatile TExtended un = 1;
    if (un + std::numeric_limits<TExtended>::epsilon() == un)
        GTEST_SKIP() << "long double computed at a lesser precision here (valgrind computes it as double)";
    const TExtended valeurs[] = {0.0L,
                                 -0.0L,
                                 1.0L,
                                 -2.0L,
                                 3.14159265358979323846264338327950288L,
                                 std::numeric_limits<TExtended>::max(),
                                 -std::numeric_limits<TExtended>::min(),
                                 std::numeric_limits<TExtended>::denorm_min(),
                                 std::numeric_limits<TExtended>::min() / 3,
                                 std::numeric_limits<TExtended>::infinity(),
                                 -std::numeric_limits<TExtended>::infinity(),
                                 std::numeric_limits<TExtended>::quiet_NaN()};
    TMemoryStream flux;
    auto ecrivain = Formateur(TForme::Simple, &flux);
    for (const TExtended v : valeurs)
        EXPECT_EQ(ecrivain->EcrireExtended(v), 10);
    flux.SetPosition(0);
    auto lecteur = Formateur(TForme::Simple, &flux);
    for (const TExtended v : valeurs) {
        TExtended lu = 7;
        EXPECT_EQ(lecteur->LireExtended(lu), 10);
        EXPECT_TRUE(Egal(lu, v)) << double(v);
    }
    const QByteArray octets = flux.Octets();
    EXPECT_EQ(octets.mid(30, 10).toHex(), "000000000000008000c0");  // -2
    EXPECT_EQ(octets.mid(50, 10).toHex(), "fffffffffffffffffe7f");  // largest
    EXPECT_EQ(octets.mid(70, 10).toHex(), "01000000000000000000");  // smallest denormal
    EXPECT_EQ(octets.mid(100, 10).toHex(), "0000000000000080ffff"); // -infinity
}

TEST(BinaryFormatter, FormeAvecTailleRefuseUneTailleDifferente) {
    TMemoryStream flux;
    auto ecrivain = Formateur(TForme::AvecTaille, &flux);
    ecrivain->EcrireWord(5);
    ecrivain->EcrireInteger(9);

    flux.SetPosition(0);
    int32_t valeur = 42;
    EXPECT_EQ(MessageDe<EReadError>([&] { Formateur(TForme::AvecTaille, &flux)->LireInteger(valeur); }),
              QStringLiteral("Erreur de lecture du flux"));

    // Not raising: the block is skipped and the next value still reads.
    flux.SetPosition(0);
    auto lecteur = Formateur(TForme::AvecTaille, &flux);
    lecteur->SetDeclencherExceptions(false);
    EXPECT_EQ(lecteur->LireInteger(valeur), -1);
    EXPECT_EQ(valeur, 42);
    EXPECT_EQ(flux.GetPosition(), 6);
    EXPECT_EQ(lecteur->LireInteger(valeur), 8);
    EXPECT_EQ(valeur, 9);
}

TEST(BinaryFormatter, StructureLuePartiellementPuisSautee) {
    TMemoryStream flux;
    auto ecrivain = Formateur(TForme::AvecTaille, &flux);
    ecrivain->DebutEcriture(QStringLiteral("A"));
    ecrivain->DebutEcriture(QStringLiteral("B"));
    ecrivain->EcrireInteger(1);
    ecrivain->EcrireInteger(2);
    EXPECT_EQ(ecrivain->FinEcriture(), 20);
    ecrivain->EcrireInteger(3);
    ecrivain->EcrireInteger(4);
    EXPECT_EQ(ecrivain->FinEcriture(), 40);
    ecrivain->EcrireInteger(99);
    EXPECT_EQ(flux.Octets().toHex(), "24000000" "10000000" "0400000001000000" "0400000002000000"
                                     "0400000003000000" "0400000004000000" "0400000063000000");

    flux.SetPosition(0);
    auto lecteur = Formateur(TForme::AvecTaille, &flux);
    int32_t v = 0;
    EXPECT_EQ(lecteur->DebutLecture(QStringLiteral("A")), 40);
    EXPECT_EQ(lecteur->DebutLecture(QStringLiteral("B")), 20);
    lecteur->LireInteger(v);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(lecteur->FinLecture(), 0);
    lecteur->LireInteger(v);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(lecteur->FinLecture(), 0);
    EXPECT_EQ(flux.GetPosition(), 40); // exactly after the structure
    lecteur->LireInteger(v);
    EXPECT_EQ(v, 99);

    // Closing without an open structure answers -1 and changes nothing.
    EXPECT_EQ(lecteur->FinLecture(), -1);
    EXPECT_EQ(ecrivain->FinEcriture(), -1);
    EXPECT_EQ(flux.GetSize(), 48);
    EXPECT_EQ(flux.GetPosition(), 48);
}

TEST(BinaryFormatter, CompteNegatifLuCommeVide) {
    for (const TForme forme : {TForme::Simple, TForme::AvecTaille}) {
        TMemoryStream flux(Hex("feffffff41"));
        QString texte = QStringLiteral("x");
        EXPECT_EQ(Formateur(forme, &flux)->LireChaine(texte), 4);
        EXPECT_TRUE(texte.isEmpty());
        EXPECT_EQ(flux.GetPosition(), 4);
    }
}

TEST(BinaryFormatter, ComptesAnnoncesAuDelaDuFlux) {
    struct Cas {
        const char* Nom;
        const char* Octets;
        TForme Forme;
        std::function<void(IFormatter*)> Lire;
    };
    const Cas cas[] = {
        {"chaîne", "ffffff7f414243", TForme::Simple, [](IFormatter* f) { QString s; f->LireChaine(s); }},
        {"flux", "05000000414243", TForme::Simple, [](IFormatter* f) { TMemoryStream m; Ref<IFormatter>(f).As<IBinaryFormatter>()->LireFlux(&m); }},
        {"tableau", "ffffff7f01000000", TForme::Simple,
         [](IFormatter* f) {
             std::vector<int32_t> v;
             f->LireValeur(&v, TypeInfo<std::vector<int32_t>>());
         }},
        {"tableau avec taille", "0400000000000010", TForme::AvecTaille,
         [](IFormatter* f) {
             std::vector<QString> v;
             f->LireValeur(&v, TypeInfo<std::vector<QString>>());
         }},
        {"bloc", "f0ffff7f00", TForme::AvecTaille, [](IFormatter* f) { f->DebutLecture(QStringLiteral("S")); }},
        {"taille d'une valeur", "f0ffff7f00", TForme::AvecTaille, [](IFormatter* f) { int32_t v; f->LireInteger(v); }},
        {"taille négative", "f8ffffff00000000", TForme::AvecTaille, [](IFormatter* f) { int32_t v; f->LireInteger(v); }},
    };
    for (const Cas& c : cas) {
        for (const bool declencher : {true, false}) {
            SCOPED_TRACE(c.Nom + std::string(declencher ? "" : " sans exceptions"));
            TMemoryStream flux(Hex(c.Octets));
            auto lecteur = Formateur(c.Forme, &flux);
            lecteur->SetDeclencherExceptions(declencher);
            EXPECT_EQ(MessageDe<EReadError>([&] { c.Lire(lecteur.get()); }), QStringLiteral("Erreur de lecture du flux"));
        }
    }
}

TEST(BinaryFormatter, GrapheTronqueAChaqueOctet) {
    DeclarerMetaInfoClasse(TNoeudBinaireTest::Classe());
    for (const TForme forme : {TForme::Simple, TForme::AvecTaille}) {
        TMemoryStream complet;
        {
            Ref<TNoeudBinaireTest> feuille(CreerObjet<TNoeudBinaireTest>()), racine(CreerObjet<TNoeudBinaireTest>());
            feuille->Liberer();
            racine->Liberer();
            feuille->FValeur = 2;
            feuille->FNom = QStringLiteral("é");
            racine->FValeur = 1;
            racine->FNom = QStringLiteral("racine");
            racine->FEnfant = static_cast<IFSTout*>(feuille.get());
            Formateur(forme, &complet)->EcrireObjet(static_cast<IFSTout*>(racine.get()), TFSTout::Filtre());
        }
        ASSERT_EQ(GNoeudsVivants, 0);
        const QByteArray octets = complet.Octets();
        for (qsizetype longueur = 0; longueur <= octets.size(); ++longueur) {
            SCOPED_TRACE(longueur);
            TMemoryStream flux(octets.left(longueur));
            Ref<IInterface> objet;
            if (longueur == octets.size()) {
                Formateur(forme, &flux)->LireObjet(TFSTout::Filtre(), objet);
                auto* racine = dynamic_cast<TNoeudBinaireTest*>(objet.get());
                ASSERT_TRUE(racine);
                EXPECT_EQ(dynamic_cast<TNoeudBinaireTest*>(racine->FEnfant.get())->FNom, QStringLiteral("é"));
                objet = nullptr;
            } else {
                EXPECT_THROW(Formateur(forme, &flux)->LireObjet(TFSTout::Filtre(), objet), EReadError);
                // Without exceptions some reads fail with -1, others still raise; nothing crashes.
                flux.SetPosition(0);
                auto lecteur = Formateur(forme, &flux);
                lecteur->SetDeclencherExceptions(false);
                try {
                    lecteur->LireObjet(TFSTout::Filtre(), objet);
                } catch (const EReadError&) {
                }
                objet = nullptr;
            }
            EXPECT_EQ(GNoeudsVivants, 0);
        }
    }
}

TEST(BinaryFormatter, EnumerationsEtEnsemblesHorsBornes) {
    const auto saison = TSaisonBinaire(7);
    TEnsemble5a20 sousPremier, surDernier;
    std::memcpy(&sousPremier, "\x01\x00\x00\x00", 4); // element 0 (a 3-byte set takes 4)
    std::memcpy(&surDernier, "\x00\x00\x20\x00", 4);  // element 21
    struct Cas {
        const char* Nom;
        const void* Valeur;
        const TTypeInfo* Type;
        const char* OctetsSansExceptions;
    };
    const Cas cas[] = {
        {"énumération", &saison, TypeInfo<TSaisonBinaire>(), "07000000"},
        {"ensemble sous le premier", &sousPremier, TypeInfo<TEnsemble5a20>(), "010000"},
        {"ensemble sur le dernier", &surDernier, TypeInfo<TEnsemble5a20>(), "000020"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        auto ecrivain = Formateur(TForme::Simple, &flux);
        EXPECT_EQ(MessageDe<ERangeError>([&] { ecrivain->EcrireValeur(c.Valeur, c.Type); }),
                  QStringLiteral("Erreur d'écriture dans le flux"));
        EXPECT_EQ(flux.GetSize(), 0);
        ecrivain->SetDeclencherExceptions(false);
        ecrivain->EcrireValeur(c.Valeur, c.Type);
        EXPECT_EQ(flux.Octets().toHex(), QByteArray(c.OctetsSansExceptions));

        // Refused on reading in every mode, the variable unchanged.
        for (const bool declencher : {true, false}) {
            flux.SetPosition(0);
            auto lecteur = Formateur(TForme::Simple, &flux);
            lecteur->SetDeclencherExceptions(declencher);
            uint8_t lu[4] = {9, 9, 9, 9};
            EXPECT_EQ(MessageDe<ERangeError>([&] { lecteur->LireValeur(lu, c.Type); }), QStringLiteral("Erreur de lecture du flux"));
            EXPECT_EQ(lu[0], 9);
        }
    }
    TMemoryStream deux(Hex("02000000"));
    bool booleen = false;
    EXPECT_THROW(Formateur(TForme::Simple, &deux)->LireValeur(&booleen, TypeInfo<bool>()), ERangeError);
}

TEST(BinaryFormatter, UnBooleenLuVautZeroOuUn) {
    // A peer's byte 2 would otherwise reach a bool that C++ cannot hold.
    for (const TForme forme : {TForme::Simple, TForme::AvecTaille}) {
        const QByteArray octets = forme == TForme::Simple ? Hex("02") : Hex("0100000002");
        {
            TMemoryStream flux(octets);
            bool lu = false;
            EXPECT_EQ(MessageDe<EReadError>([&] { Formateur(forme, &flux)->LireBooleen(lu); }),
                      QStringLiteral("Erreur de lecture du flux"));
            EXPECT_FALSE(lu);
        }
        TMemoryStream flux(octets);
        auto lecteur = Formateur(forme, &flux);
        lecteur->SetDeclencherExceptions(false);
        bool lu = true;
        EXPECT_EQ(lecteur->LireBooleen(lu), -1);
        EXPECT_TRUE(lu);
    }
}

TEST(BinaryFormatter, UneChaineGardeSaMarqueDOrdreDesOctets) {
    // U+FEFF at the start of a string is part of it, in UTF-8 as in UTF-16.
    const QString texte = QString(QChar(0xFEFF)) + QStringLiteral("A");
    const std::pair<const TEncoding*, const char*> cas[] = {
        {TEncoding::UTF8(), "04000000efbbbf41"}, {TEncoding::Unicode(), "04000000fffe4100"}};
    for (const auto& [encodage, octets] : cas) {
        TMemoryStream flux(Hex(octets));
        TBinaryFormatter formateur(encodage, &flux, false);
        QString lu;
        formateur.LireChaine(lu);
        EXPECT_EQ(lu, texte) << encodage->Nom().toStdString();
        TMemoryStream ecrit;
        TBinaryFormatter(encodage, &ecrit, false).EcrireChaine(texte);
        EXPECT_EQ(ecrit.Octets(), Hex(octets));
    }
}

TEST(BinaryFormatter, EcrituresCourtes) {
    struct Cas {
        const char* Nom;
        TForme Forme;
        int64_t Capacite;
        std::function<int32_t(IFormatter*)> Ecrire;
    };
    const Cas cas[] = {
        {"Integer", TForme::Simple, 2, [](IFormatter* f) { return f->EcrireInteger(1); }},
        {"chaîne", TForme::Simple, 5, [](IFormatter* f) { return f->EcrireChaine(QStringLiteral("Abc")); }},
        {"compte de chaîne", TForme::Simple, 3, [](IFormatter* f) { return f->EcrireChaine(QStringLiteral("Abc")); }},
        {"valeur avec taille", TForme::AvecTaille, 6, [](IFormatter* f) { return f->EcrireInteger(1); }},
        {"taille de valeur", TForme::AvecTaille, 2, [](IFormatter* f) { return f->EcrireInteger(1); }},
        {"tableau", TForme::Simple, 6, [](IFormatter* f) {
             const std::vector<int32_t> v{1, 2};
             return f->EcrireValeur(&v, TypeInfo<std::vector<int32_t>>());
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFluxLimite flux(c.Capacite);
        EXPECT_EQ(MessageDe<EWriteError>([&] { c.Ecrire(Formateur(c.Forme, &flux).get()); }),
                  QStringLiteral("Erreur d'écriture dans le flux"));
        TFluxLimite fluxSansExceptions(c.Capacite);
        auto ecrivain = Formateur(c.Forme, &fluxSansExceptions);
        ecrivain->SetDeclencherExceptions(false);
        EXPECT_EQ(c.Ecrire(ecrivain.get()), -1);
    }
}

TEST(BinaryFormatter, FluxEntierQuelleQueSoitSaPosition) {
    TMemoryStream source(Hex("0102030405"));
    source.SetPosition(2);
    TMemoryStream vide;
    TMemoryStream flux;
    auto ecrivain = Formateur(TForme::AvecTaille, &flux);
    const Ref<IBinaryFormatter> binaire = ecrivain.As<IBinaryFormatter>();
    ASSERT_TRUE(binaire);
    EXPECT_EQ(binaire->EcrireFlux(&source), 9);
    EXPECT_EQ(binaire->EcrireFlux(&vide), 4);
    EXPECT_EQ(binaire->EcrireOctets("\xAA", 1), 5);
    EXPECT_EQ(flux.Octets().toHex(), "05000000010203040500000000" "01000000aa");

    // Appended at the position of the stream read into.
    flux.SetPosition(0);
    auto lecteur = Formateur(TForme::AvecTaille, &flux).As<IBinaryFormatter>();
    TMemoryStream cible(QByteArray("AB"));
    cible.SetPosition(1);
    EXPECT_EQ(lecteur->LireFlux(&cible), 9);
    EXPECT_EQ(lecteur->LireFlux(&cible), 4);
    EXPECT_EQ(cible.Octets().toHex(), "410102030405");
    uint8_t octet = 0;
    EXPECT_EQ(lecteur->LireOctets(&octet, 1), 5);
    EXPECT_EQ(octet, 0xAA);
}

TEST(BinaryFormatter, FormateurParInterfaceLibereAvecSonFlux) {
    Ref<IFormatter> formateur = CreerBinaryFormatterWithSize(TEncoding::UTF8(), new TMemoryStream, true);
    formateur->EcrireInteger(5);
    EXPECT_EQ(formateur->GetFlux()->GetSize(), 8);
    EXPECT_TRUE(formateur.As<IBinaryFormatter>());
    formateur = CreerBinaryFormatterWithSize(nullptr, nullptr, false);
    EXPECT_EQ(formateur->GetEncodage(), TEncoding::UTF8());
    formateur->EcrireChaine(QStringLiteral("x"));
    EXPECT_EQ(formateur->GetFlux()->GetSize(), 5);
    // Freed with its stream when the reference goes (checked under valgrind).
}
} // namespace binaryformatter_test
