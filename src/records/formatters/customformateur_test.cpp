#include "records/formatters/binaryformatter.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"
#include "foundation/types/typeinfo.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace zv;
using namespace zv::test;

namespace customformateur_test {

namespace {

// Objects of the test classes alive, and created by their instantiators.
int GVivants = 0;
int GInstancies = 0;

template <class T>
class TInstanciateurTest : public TCustomInstanciateur {
public:
    TInstanciateurTest() : TCustomInstanciateur(T::Classe()) {}
    TObject* Instancier() override {
        ++GInstancies;
        return CreerObjet<T>();
    }
};

// A family of objects that know their class's meta-information and are created by name.
class TObjetFormateurTest : public TImplemente<TObjetInterfacable, IAvecMetaInfoClasse> {
    ZV_CLASSE(TObjetFormateurTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AuChoix;
    explicit TObjetFormateurTest(bool ALibererAZero = false) : TImplemente(ALibererAZero) { ++GVivants; }
    ~TObjetFormateurTest() override { --GVivants; }

    void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) override { AMetaInfo = DeclarerMetaInfoClasse(ClassType()); }

    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
        Ref<IAvecConteneur> instanciateur = Creer<TInstanciateurTest<T>>();
        AMetaInfo->AjouterInterface(IInstanciateur::IID, instanciateur.get());
    }
};

// Two integers; its reader can be made to fail after the first one, optionally keeping a
// reference to itself on the way.
class TPointTest : public TImplemente<TObjetFormateurTest, IFSTout> {
    ZV_CLASSE(TPointTest, TObjetFormateurTest)
public:
    using TImplemente::TImplemente;
    static inline bool GEchouer = false;
    static inline Ref<IInterface> GGarde;

    int32_t FX = 0;
    int32_t FY = 0;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->EcrireEntier(FX);
        AFormateur->EcrireEntier(FY);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->LireEntier(FX);
        if (GEchouer) {
            if (GGarde == nullptr)
                GGarde = static_cast<IFSTout*>(this);
            throw Exception(QStringLiteral("échec voulu"));
        }
        AFormateur->LireEntier(FY);
    }
};

// A value and a contained object written under the filter received; records the filters it got.
class TNoeudTest : public TImplemente<TObjetFormateurTest, IFSTout> {
    ZV_CLASSE(TNoeudTest, TObjetFormateurTest)
public:
    using TImplemente::TImplemente;
    int32_t FValeur = 0;
    Ref<IInterface> FEnfant;
    QStringList FFiltresRecus;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        FFiltresRecus << AFormat->Nom();
        AFormateur->EcrireEntier(FValeur);
        AFormateur->EcrireObjet(FEnfant.get(), AFormat);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        AFormateur->LireEntier(FValeur);
        AFormateur->LireObjet(AFormat, FEnfant);
    }
};

// Writes "tout" or "trace" depending on the interface the filter chose.
class TTraceTest : public TImplemente<TObjetFormateurTest, IFSTout, IFSPourTrace> {
    ZV_CLASSE(TTraceTest, TObjetFormateurTest)
public:
    using TImplemente::TImplemente;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->EcrireChaine(QStringLiteral("tout"));
    }
    void Deserialiser(IFormatter*, TypeClasseFormatSerialisation) override {}
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->EcrireChaine(QStringLiteral("trace"));
    }
};

// Frees itself with its last reference whatever its creator says.
class TAutoLibereTest : public TObjetFormateurTest {
    ZV_CLASSE(TAutoLibereTest, TObjetFormateurTest)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAutoLibereTest(bool = false) : TObjetFormateurTest(true) {}
};

// A class without instantiators: it is written, but not read.
class TSansInstanciateurTest : public TImplemente<TObjetInterfacable, IAvecMetaInfoClasse> {
    ZV_CLASSE(TSansInstanciateurTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TSansInstanciateurTest() : TImplemente(true) {}
    void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) override { AMetaInfo = DeclarerMetaInfoClasse(ClassType()); }
};

// A plain object that its family's instantiator creates all the same.
class TPasInterfacableTest : public TObject {
    ZV_CLASSE(TPasInterfacableTest, TObject)
public:
    TPasInterfacableTest() { ++GVivants; }
    ~TPasInterfacableTest() override { --GVivants; }
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);
};

class TInstanciateurPasInterfacable : public TCustomInstanciateur {
public:
    TInstanciateurPasInterfacable() : TCustomInstanciateur(TPasInterfacableTest::Classe()) {}
    TObject* Instancier() override {
        ++GInstancies;
        return new TPasInterfacableTest;
    }
};

template <class T>
void TPasInterfacableTest::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    Ref<IAvecConteneur> instanciateur = Creer<TInstanciateurPasInterfacable>();
    AMetaInfo->AjouterInterface(IInstanciateur::IID, instanciateur.get());
}

class CustomFormateur : public ::testing::Test {
protected:
    void SetUp() override {
        for (const TClasse* c : {&TPointTest::Classe(), &TNoeudTest::Classe(), &TTraceTest::Classe(),
                                 &TAutoLibereTest::Classe(), &TPasInterfacableTest::Classe()})
            DeclarerMetaInfoClasse(*c);
        DeclarerMetaInfoFiltres();
        GInstancies = 0;
        TPointTest::GEchouer = false;
    }
    void TearDown() override {
        TPointTest::GGarde = nullptr;
        EXPECT_EQ(GVivants, 0);
    }

    // A formatter over the stream, then one reading it from its beginning.
    Ref<IFormatter> Ecrivain() { return Formateur(&FFlux); }
    Ref<IFormatter> Lecteur() {
        FFlux.SetPosition(0);
        return Formateur(&FFlux);
    }
    static Ref<IFormatter> Formateur(TStream* AFlux) {
        auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
        Ref<IFormatter> resultat(formateur);
        formateur->Liberer();
        return resultat;
    }
    static Ref<TPointTest> Point(int32_t AX, int32_t AY) {
        Ref<TPointTest> point = Creer<TPointTest>(true);
        point->FX = AX;
        point->FY = AY;
        return point;
    }

    TMemoryStream FFlux;
};

} // namespace

TEST_F(CustomFormateur, ObjetsParLeurNomPuisLeursDonnees) {
    const Ref<TPointTest> point = Point(3, -4);
    auto ecrivain = Ecrivain();
    EXPECT_EQ(ecrivain->EcrireObjet(static_cast<IFSTout*>(point.get()), TFSTout::Filtre()), 14);
    EXPECT_EQ(ecrivain->EcrireObjet(nullptr, TFSTout::Filtre()), 7);
    // The same object twice is written twice.
    ecrivain->EcrireInstance(point.get(), TFSTout::Filtre());
    EXPECT_EQ(FFlux.Octets().left(14), QByteArray("\x0A\0\0\0TPOINTTEST", 14));

    auto lecteur = Lecteur();
    Ref<IInterface> premier, nil = Ref<IInterface>(static_cast<IFSTout*>(point.get()));
    EXPECT_EQ(lecteur->LireObjet(TFSTout::Filtre(), premier), 14);
    EXPECT_EQ(lecteur->LireObjet(TFSTout::Filtre(), nil), 7);
    EXPECT_FALSE(nil);
    const Ref<IFSTout> second = LireObjetDe<IFSTout, TPointTest>(lecteur.get(), TFSTout::Filtre());
    ASSERT_TRUE(premier && second);
    auto* lu = dynamic_cast<TPointTest*>(premier.get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->FX, 3);
    EXPECT_EQ(lu->FY, -4);
    EXPECT_NE(dynamic_cast<TPointTest*>(second.get()), lu);
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
    // The objects read free themselves with their last reference (checked by TearDown).
}

TEST_F(CustomFormateur, LireInstanceRendUnObjetPossede) {
    Ecrivain()->EcrireObjet(static_cast<IFSTout*>(Point(5, 6).get()), TFSTout::Filtre());
    const std::unique_ptr<TObject> instance = Lecteur()->LireInstance(TFSTout::Filtre(), &TPointTest::Classe());
    ASSERT_TRUE(instance);
    EXPECT_EQ(static_cast<TPointTest*>(instance.get())->FY, 6);

    // An object that frees itself with its last reference cannot be owned that way.
    Ecrivain()->EcrireObjet(static_cast<IAvecMetaInfoClasse*>(Creer<TAutoLibereTest>().get()), TFSTout::Filtre());
    FFlux.SetPosition(0);
    auto lecteur = Formateur(&FFlux);
    lecteur->LireInstance(TFSTout::Filtre());
    EXPECT_EQ(MessageDe<Exception>([&] { lecteur->LireInstance(TFSTout::Filtre()); }),
              QStringLiteral("La classe TAutoLibereTest se libère avec sa dernière référence : elle se lit avec LireObjet"));
}

TEST_F(CustomFormateur, EchecsDEcriture) {
    auto ecrivain = Ecrivain();
    class TSansMetaInfo : public TObjetInterfacable {
    public:
        TSansMetaInfo() : TObjetInterfacable(true) {}
    };
    const Ref<IInterface> sansMetaInfo = Ref<IAvecConteneur>(CreerObjet<TSansMetaInfo>());
    EXPECT_EQ(MessageDe<Exception>([&] { ecrivain->EcrireObjet(sansMetaInfo.get(), TFSTout::Filtre()); }),
              QStringLiteral("L'interface ne supporte pas IAvecMetaInfoClasse"));
    TPasInterfacableTest simple;
    EXPECT_EQ(MessageDe<Exception>([&] { ecrivain->EcrireInstance(&simple, TFSTout::Filtre()); }),
              QStringLiteral("La classe TPasInterfacableTest n'implémente pas IInterface"));
    EXPECT_EQ(FFlux.GetSize(), 0);
}

TEST_F(CustomFormateur, EchecsDeLectureDesNoms) {
    struct Cas {
        QString Nom;
        QString Message;
    };
    const Cas cas[] = {
        {"INCONNUE", "Les méta-informations de nom \"INCONNUE\" sont incomplètes ou manquantes."},
        {"IFSTout", "Pas d'instanciateur pour les méta-informations de nom IFSTout"},
        {"TSansInstanciateurTest", "Pas d'instanciateur pour les méta-informations de nom TSANSINSTANCIATEURTEST"},
        {"TPASINTERFACABLETEST", "On ne sait desérialiser que des objets interfaçables"},
    };
    // A class written but never declared has a name, not an instantiator.
    Ecrivain()->EcrireObjet(static_cast<IAvecMetaInfoClasse*>(Creer<TSansInstanciateurTest>().get()), TFSTout::Filtre());
    for (const Cas& c : cas) {
        SCOPED_TRACE(qPrintable(c.Nom));
        FFlux.Clear();
        Ecrivain()->EcrireChaine(c.Nom);
        Ref<IInterface> objet;
        EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireObjet(TFSTout::Filtre(), objet); }), c.Message);
        EXPECT_FALSE(objet);
        EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireInstance(TFSTout::Filtre()); }), c.Message);
    }
    // The plain object created was freed each time (TearDown).
    EXPECT_EQ(GInstancies, 2);

    FFlux.Clear();
    Ecrivain()->EcrireChaine(QStringLiteral("IFSTout"));
    const TClasse* classe = nullptr;
    EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireClasse(classe); }), QStringLiteral("Le type IFSTout n'est pas une classe"));
}

TEST_F(CustomFormateur, LaClasseLueEstVerifieeAvantDEtreCreee) {
    Ecrivain()->EcrireObjet(static_cast<IFSTout*>(Point(1, 2).get()), TFSTout::Filtre());
    Ref<IInterface> objet;
    EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireObjet(TFSTout::Filtre(), objet, &TNoeudTest::Classe()); }),
              QStringLiteral("Le flux contient un objet de classe TPointTest là où un objet de classe TNoeudTest est attendu"));
    EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireInstance(TFSTout::Filtre(), &TNoeudTest::Classe()); }),
              QStringLiteral("Le flux contient un objet de classe TPointTest là où un objet de classe TNoeudTest est attendu"));
    EXPECT_EQ(GInstancies, 0);

    // A name that is not a class's is refused as well.
    FFlux.Clear();
    Ecrivain()->EcrireChaine(QStringLiteral("IFSTout"));
    EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireObjet(TFSTout::Filtre(), objet, &TObjetFormateurTest::Classe()); }),
              QStringLiteral("Le flux contient un objet de classe IFSTout là où un objet de classe TObjetFormateurTest est attendu"));

    // An ancestor accepts its descendants.
    FFlux.Clear();
    Ecrivain()->EcrireObjet(static_cast<IFSTout*>(Point(1, 2).get()), TFSTout::Filtre());
    Lecteur()->LireObjet(TFSTout::Filtre(), objet, &TObjetFormateurTest::Classe());
    EXPECT_TRUE(objet);
}

TEST_F(CustomFormateur, UnLecteurQuiEchoueLibereLInstanceUneSeuleFois) {
    Ecrivain()->EcrireObjet(static_cast<IFSTout*>(Point(1, 2).get()), TFSTout::Filtre());
    TPointTest::GEchouer = true;
    EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireInstance(TFSTout::Filtre()); }), QStringLiteral("échec voulu"));
    // Still referenced by its reader: freed with that reference.
    EXPECT_EQ(GVivants, 1);
    TPointTest::GGarde = nullptr;
    EXPECT_EQ(GVivants, 0);

    // Set: the failing reader keeps no reference this time.
    TPointTest::GGarde = Ref<IInterface>(static_cast<IFSTout*>(Point(0, 0).get()));
    Ref<IInterface> objet;
    EXPECT_EQ(MessageDe<Exception>([&] { Lecteur()->LireObjet(TFSTout::Filtre(), objet); }), QStringLiteral("échec voulu"));
    TPointTest::GGarde = nullptr;
    EXPECT_EQ(GVivants, 0);
    EXPECT_EQ(GInstancies, 2);
}

TEST_F(CustomFormateur, LImbricationDesObjetsLusEstBornee) {
    auto chaine = [](int ANombre) {
        Ref<TNoeudTest> racine;
        for (int i = 0; i < ANombre; ++i) {
            Ref<TNoeudTest> noeud = Creer<TNoeudTest>(true);
            noeud->FValeur = i;
            noeud->FEnfant = static_cast<IFSTout*>(racine.get());
            racine = noeud;
        }
        return racine;
    };
    Ecrivain()->EcrireObjet(static_cast<IFSTout*>(chaine(TCustomFormateur::ProfondeurLectureMax).get()), TFSTout::Filtre());
    Ref<IInterface> objet;
    Lecteur()->LireObjet(TFSTout::Filtre(), objet);
    EXPECT_EQ(dynamic_cast<TNoeudTest*>(objet.get())->FValeur, TCustomFormateur::ProfondeurLectureMax - 1);
    objet = nullptr;

    FFlux.Clear();
    auto ecrivain = Ecrivain();
    ecrivain->EcrireObjet(static_cast<IFSTout*>(Point(1, 2).get()), TFSTout::Filtre());
    ecrivain->EcrireObjet(static_cast<IFSTout*>(chaine(TCustomFormateur::ProfondeurLectureMax + 1).get()), TFSTout::Filtre());
    auto lecteur = Lecteur();
    lecteur->LireObjet(TFSTout::Filtre(), objet);
    EXPECT_EQ(MessageDe<EReadError>([&] { lecteur->LireObjet(TFSTout::Filtre(), objet); }),
              QStringLiteral("Plus de 256 objets imbriqués les uns dans les autres : le flux est endommagé"));
    EXPECT_FALSE(objet);
    // Every level read so far was freed (TearDown), and the formatter reads on at full depth.
    FFlux.SetPosition(0);
    lecteur->LireObjet(TFSTout::Filtre(), objet);
    EXPECT_TRUE(objet);
}

TEST_F(CustomFormateur, LaSectionCritiqueEstToujoursQuittee) {
    FFlux.Clear();
    Ecrivain()->EcrireChaine(QStringLiteral("INCONNUE"));
    Ref<IInterface> objet;
    EXPECT_THROW(Lecteur()->LireObjet(TFSTout::Filtre(), objet), Exception);
    const TClasse* classe = nullptr;
    EXPECT_THROW(Lecteur()->LireClasse(classe), Exception);

    // Another thread can enter it.
    auto entree = std::make_shared<std::promise<void>>();
    std::thread autre([entree] {
        TVerrouMetaInfo verrou;
        entree->set_value();
    });
    const bool entre = entree->get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(entre);
    if (entre)
        autre.join();
    else
        autre.detach(); // blocked for good: the failure is reported, the run goes on

}

TEST_F(CustomFormateur, LeFiltreGouverneToutLeGraphe) {
    // A node that knows only IFSTout, written for a trace, passes the trace filter to its child,
    // which writes its trace form.
    const Ref<TNoeudTest> noeud = Creer<TNoeudTest>(true);
    noeud->FEnfant = static_cast<IFSTout*>(Creer<TTraceTest>(true).get());
    auto ecrivain = Ecrivain();
    ecrivain->EcrireObjet(static_cast<IFSTout*>(noeud.get()), TFSPourTrace::Filtre());
    EXPECT_EQ(noeud->FFiltresRecus, QStringList{"TFSPourTrace"});
    const qsizetype tailleTrace = FFlux.GetSize();
    ecrivain->EcrireObjet(static_cast<IFSTout*>(noeud.get()), TFSTout::Filtre());
    EXPECT_EQ(FFlux.Octets().left(tailleTrace),
              QByteArray("\x0A\0\0\0TNOEUDTEST\0\0\0\0\x0A\0\0\0TTRACETEST\x05\0\0\0trace", 41));
    EXPECT_TRUE(FFlux.Octets().endsWith(QByteArray("\x04\0\0\0tout", 8)));

    // Reading under the trace filter creates the objects but reads nothing into them.
    FFlux.Clear();
    Ecrivain()->EcrireObjet(static_cast<IFSTout*>(Point(1, 2).get()), TFSTout::Filtre());
    Ref<IInterface> objet;
    auto lecteur = Lecteur();
    lecteur->LireObjet(TFSPourTrace::Filtre(), objet);
    EXPECT_EQ(FFlux.GetPosition(), 14);
    EXPECT_EQ(dynamic_cast<TPointTest*>(objet.get())->FX, 0);
}

TEST_F(CustomFormateur, ClassesEtValeursParLeurTypeInfo) {
    auto ecrivain = Ecrivain();
    const TClasse* classes[] = {&TPointTest::Classe(), nullptr};
    for (const TClasse*& c : classes)
        ecrivain->EcrireValeur(&c, TypeInfo<const TClasse*>());
    const TComp comp{5};
    const TCurrency monnaie{7};
    EXPECT_EQ(ecrivain->EcrireValeur(&comp, TypeInfo<TComp>()), 0);
    EXPECT_EQ(ecrivain->EcrireValeur(&monnaie, TypeInfo<TCurrency>()), 0);
    EXPECT_EQ(FFlux.Octets(), QByteArray("\x0A\0\0\0TPOINTTEST\x03\0\0\0NIL", 21));

    auto lecteur = Lecteur();
    const TClasse* lues[2] = {nullptr, &TNoeudTest::Classe()};
    TComp compLu{9};
    lecteur->LireValeur(&lues[0], TypeInfo<const TClasse*>());
    lecteur->LireValeur(&lues[1], TypeInfo<const TClasse*>());
    EXPECT_EQ(lecteur->LireValeur(&compLu, TypeInfo<TComp>()), 0);
    EXPECT_EQ(lues[0], &TPointTest::Classe());
    EXPECT_EQ(lues[1], nullptr);
    EXPECT_EQ(compLu.FValeur, 9);

    // Kinds the formatter does not know.
    constexpr TTypeInfo enregistrement{.FKind = TTypeKind::tkRecord, .FNom = "TEnregistrement"};
    constexpr TTypeInfo tableauSansType{.FKind = TTypeKind::tkDynArray, .FNom = "TTableauOpaque"};
    char valeur[8] = {};
    EXPECT_EQ(MessageDe<Exception>([&] { ecrivain->EcrireValeur(valeur, &enregistrement); }),
              QStringLiteral("TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord"));
    EXPECT_EQ(MessageDe<Exception>([&] { lecteur->LireValeur(valeur, &enregistrement); }),
              QStringLiteral("TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord"));
    EXPECT_EQ(MessageDe<Exception>([&] { ecrivain->EcrireValeur(valeur, &tableauSansType); }),
              QStringLiteral("Les éléments d'un tableau de type TTableauOpaque n'ont pas d'informations de type à l'exécution"));
}

TEST_F(CustomFormateur, LesLecturesParDesVariablesNeLesChangentQuEnCasDeSucces) {
    auto lecteur = Lecteur();
    lecteur->SetDeclencherExceptions(false);
    int32_t entier = 42;
    uint32_t naturel = 43;
    double reel = 4.5;
    EXPECT_EQ(lecteur->LireEntier(entier), -1);
    EXPECT_EQ(lecteur->LireNaturel(naturel), -1);
    EXPECT_EQ(lecteur->LireReel(reel), -1);
    EXPECT_EQ(entier, 42);
    EXPECT_EQ(naturel, 43u);
    EXPECT_EQ(reel, 4.5);
    // Nothing to read: an object reads as none.
    Ref<IInterface> objet;
    EXPECT_EQ(lecteur->LireObjet(TFSTout::Filtre(), objet), -1);
    EXPECT_FALSE(objet);
}
} // namespace customformateur_test
