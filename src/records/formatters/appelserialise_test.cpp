// Marshalled calls: request and reply bytes, order of the outputs, damaged requests, descriptions
// sent to another process, containers destroyed on failure.

#include "records/formatters/appelserialise.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/initialisation.h"
#include "foundation/serialisation/serialisateurparametretableau.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/core/testsupport.h"
#include "foundation/errors/exceptionserialisable.h"
#include "records/formatters/binaryformatter.h"
#include "records/formatters/formateurtexte.h"

#include <gtest/gtest.h>

namespace zv {

class TObjetAppelTest : public TObjetSerialisable {
    ZV_CLASSE(TObjetAppelTest, TObjetSerialisable)
public:
    explicit TObjetAppelTest(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) { ++FCrees; }
    ~TObjetAppelTest() override { ++FDetruits; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Serialiser(AFormateur, AFormat);
        AFormateur->EcrireInteger(FValeur);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Deserialiser(AFormateur, AFormat);
        AFormateur->LireInteger(FValeur);
    }
    int32_t FValeur = 0;
    static inline int FCrees = 0;
    static inline int FDetruits = 0;
};

class IPointAppelTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3A9D5C21-8B7E-4F10-9C2D-1E0F3A4B5C04}");
    virtual void Deplacer(int32_t ADx) = 0;
};

class IAppelTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C4E8A1F2-6D3B-4A57-B9E0-7F1A2B3C4D05}");
    virtual QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) = 0;
    virtual void DeuxSorties(int32_t& A, int32_t& B) = 0;
    virtual int32_t Compter(const QList<int32_t>& AValeurs, std::span<const int32_t> AAutres) = 0;
    virtual void Completer(QList<QString>& AValeurs) = 0;
    virtual void Deplacer(IPointAppelTest* APoint) = 0;
    virtual int32_t Echouer(TObjetAppelTest* AObjet, const QString& ATexte) = 0;
};

ZV_SERVICE_INVOCABLE(IAppelTest,
    ZV_METHODE(Traiter, "AValeur", "ANom", Sortant("AListe")),
    ZV_METHODE(DeuxSorties, Sortant("A"), Sortant("B")),
    ZV_METHODE(Compter, "AValeurs", "AAutres"),
    ZV_METHODE(Completer, "AValeurs"),
    ZV_METHODE(Deplacer, ParAdresse("APoint")),
    ZV_METHODE(Echouer, "AObjet", "ATexte"))

class TRelaisAppelTest : public TRelaisServiceInvocable<IAppelTest> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        return Relayer<0>(AValeur, ANom, AListe);
    }
    void DeuxSorties(int32_t& A, int32_t& B) override { Relayer<1>(A, B); }
    int32_t Compter(const QList<int32_t>& AValeurs, std::span<const int32_t> AAutres) override {
        return Relayer<2>(AValeurs, AAutres);
    }
    void Completer(QList<QString>& AValeurs) override { Relayer<3>(AValeurs); }
    void Deplacer(IPointAppelTest* APoint) override { Relayer<4>(APoint); }
    int32_t Echouer(TObjetAppelTest* AObjet, const QString& ATexte) override { return Relayer<5>(AObjet, ATexte); }
};

struct TypeFicheAppelTest {
    int32_t Nombre = 0;
    bool Actif = false;
};
ZV_ARTICLE(TypeFicheAppelTest, ZV_CHAMP(Nombre), ZV_CHAMP(Actif))

using TEnsembleAppelTest = TEnsemble<0, 20>; // 3 bytes of elements

// Values a peer may damage: Booleans alone, in arrays and in records; a set of 3 bytes; an
// interface and objects read from the stream.
class IVerifieAppelTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6B1E2F3A-4C5D-4E6F-8A9B-0C1D2E3F4A06}");
    virtual bool Inverser(bool AValeur) = 0;
    virtual int32_t Compter(const QList<bool>& AValeurs, const TypeFicheAppelTest& AFiche) = 0;
    virtual TEnsembleAppelTest Completer(TEnsembleAppelTest AValeur) = 0;
    virtual void Recevoir(IPointAppelTest* APoint) = 0;
    virtual void DeuxObjets(TObjetAppelTest*& A, TObjetAppelTest*& B) = 0;
};

ZV_SERVICE_INVOCABLE(IVerifieAppelTest,
    ZV_METHODE(Inverser, "AValeur"),
    ZV_METHODE(Compter, "AValeurs", "AFiche"),
    ZV_METHODE(Completer, "AValeur"),
    ZV_METHODE(Recevoir, "APoint"),
    ZV_METHODE(DeuxObjets, Sortant("A"), Sortant("B")))

class TRelaisVerifieAppelTest : public TRelaisServiceInvocable<IVerifieAppelTest> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    bool Inverser(bool AValeur) override { return Relayer<0>(AValeur); }
    int32_t Compter(const QList<bool>& AValeurs, const TypeFicheAppelTest& AFiche) override {
        return Relayer<1>(AValeurs, AFiche);
    }
    TEnsembleAppelTest Completer(TEnsembleAppelTest AValeur) override { return Relayer<2>(AValeur); }
    void Recevoir(IPointAppelTest* APoint) override { Relayer<3>(APoint); }
    void DeuxObjets(TObjetAppelTest*& A, TObjetAppelTest*& B) override { Relayer<4>(A, B); }
};

// Serialisable, but not counted: an interface cannot hold it.
class EIntruseAppelTest : public EExceptionSerialisable {
    ZV_EXCEPTION(EIntruseAppelTest, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

} // namespace zv

using namespace zv;
using zv::test::Hex;

namespace {

class TPointAppelTest : public TImplemente<TObjetSerialisable, IPointAppelTest> {
    ZV_CLASSE(TPointAppelTest, TObjetSerialisable)
public:
    explicit TPointAppelTest(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    void Deplacer(int32_t ADx) override { FX += ADx; }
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

// Serialisable but no parameter serialiser: a description naming it must not create it.
class TIntrusAppelTest : public TObjetSerialisable {
    ZV_CLASSE(TIntrusAppelTest, TObjetSerialisable)
public:
    explicit TIntrusAppelTest(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) { ++FCrees; }
    static inline int FCrees = 0;
};

class TServiceAppelTest : public TImplemente<TObjetInterfacable, IAppelTest> {
    ZV_CLASSE(TServiceAppelTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAppelTest() : TImplemente(true) {}
    QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) override {
        FRecu = QStringLiteral("%1 %2").arg(AValeur).arg(ANom);
        AListe = {1, 2};
        return QStringLiteral("X");
    }
    void DeuxSorties(int32_t& A, int32_t& B) override {
        A = 1;
        B = 2;
    }
    int32_t Compter(const QList<int32_t>& AValeurs, std::span<const int32_t> AAutres) override {
        ++FAppels;
        return int32_t(AValeurs.size() + qsizetype(AAutres.size()));
    }
    void Completer(QList<QString>& AValeurs) override { AValeurs.append(QStringLiteral("fin")); }
    void Deplacer(IPointAppelTest* APoint) override { APoint->Deplacer(10); }
    int32_t Echouer(TObjetAppelTest* AObjet, const QString& ATexte) override {
        FObjetRecu = AObjet ? AObjet->FValeur : -1;
        throw Exception(ATexte);
    }
    QString FRecu;
    int FAppels = 0;
    int32_t FObjetRecu = 0;
};

// A proxy in miniature: each call relayed, marshalled, executed on the service, reply read back.
class TExecuteurSerialise final : public IExecuteurAppel {
public:
    TExecuteurSerialise(IInfoServiceInvocable* AInfo, IInterface* ACible) : FInfo(AInfo), FCible(ACible) {}
    int32_t Executer(int32_t ANumero, TypeCadreAppel ACadre) override {
        if (ANumero < 3)
            return RepondreIInterface(ACadre, ANumero == 0 ? E_NOINTERFACE : 1, ANumero == 0 ? 12 : 4);
        TAppelSerialise appel(FInfo, ANumero, ACadre);
        FRequete = appel.Requete();
        TMemoryStream flux(FRequete);
        ExecuterAppelSerialise(FCible, FInfo, ANumero, flux);
        FReponse = flux.Octets();
        appel.LireReponse(FReponseImposee.isNull() ? FReponse.left(FReponse.size() - FOctetsEnMoins) : FReponseImposee);
        return 0;
    }
    IInfoServiceInvocable* FInfo;
    IInterface* FCible;
    QByteArray FRequete;
    QByteArray FReponse;
    // A reply damaged on its way: another one, or the last bytes cut.
    QByteArray FReponseImposee;
    int FOctetsEnMoins = 0;
};

class AppelSerialise : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserFondation();
        DeclarerMetaInfoClasse(TObjetAppelTest::Classe());
        DeclarerMetaInfoClasse(TPointAppelTest::Classe());
        DeclarerMetaInfoClasse(TIntrusAppelTest::Classe());
        DeclarerServiceInvocable<IAppelTest, TRelaisAppelTest>();
        FService = Creer<TServiceAppelTest>();
        FInfo = InfoServiceInvocable<IAppelTest>();
        FExecuteur = std::make_unique<TExecuteurSerialise>(FInfo.get(), static_cast<IAppelTest*>(FService.get()));
        FRelais = CreerRelais(IAppelTest::IID, FExecuteur.get());
        FProxy = static_cast<IAppelTest*>(FRelais->GetPointeurInterface());
    }

    // Executes a request made by hand on the service; answers the reply.
    QByteArray Executer(const QString& AMethode, const QByteArray& ARequete) {
        TMemoryStream flux(ARequete);
        const int32_t numero = [&] {
            for (int32_t i = 0; i < FInfo->GetNombreMethodes(); ++i)
                if (FInfo->GetInfoMethodeDIndice(i)->FNom == AMethode)
                    return i;
            return -1;
        }();
        ExecuterAppelSerialise(static_cast<IAppelTest*>(FService.get()), FInfo.get(), numero, flux);
        return flux.Octets();
    }

    Ref<TServiceAppelTest> FService;
    Ref<IInfoServiceInvocable> FInfo;
    std::unique_ptr<TExecuteurSerialise> FExecuteur;
    std::unique_ptr<TRelaisServiceInvocableBase> FRelais;
    IAppelTest* FProxy = nullptr;
};

TEST_F(AppelSerialise, RequestHoldsInputsAndReplyOutputsLastFirst) {
    QList<int32_t> liste = {9};
    EXPECT_EQ(FProxy->Traiter(7, QStringLiteral("Ab"), liste), QStringLiteral("X"));
    EXPECT_EQ(FExecuteur->FRequete, Hex("07000000" "02000000" "4162"));
    EXPECT_EQ(FExecuteur->FReponse, Hex("02000000" "01000000" "02000000" "01000000" "58"));
    EXPECT_EQ(FService->FRecu, QStringLiteral("7 Ab"));
    EXPECT_EQ(liste, (QList<int32_t>{1, 2}));

    int32_t a = 0, b = 0;
    FProxy->DeuxSorties(a, b);
    EXPECT_EQ(FExecuteur->FRequete, QByteArray());
    EXPECT_EQ(FExecuteur->FReponse, Hex("02000000" "01000000"));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(AppelSerialise, ArraysTravelBothWays) {
    const int32_t autres[] = {4, 5, 6};
    EXPECT_EQ(FProxy->Compter({1, 2}, autres), 5);
    EXPECT_EQ(FExecuteur->FRequete, Hex("02000000" "01000000" "02000000" "02000000" "04000000" "05000000" "06000000"));
    // The service grows a list made from the request; the caller gets it back.
    QList<QString> valeurs = {QStringLiteral("début")};
    FProxy->Completer(valeurs);
    EXPECT_EQ(valeurs, (QList<QString>{QStringLiteral("début"), QStringLiteral("fin")}));
}

TEST_F(AppelSerialise, InterfacePassedInPlaceComesBackIntoTheCallersObject) {
    const Ref<TPointAppelTest> point = Creer<TPointAppelTest>(true);
    point->FX = 5;
    FProxy->Deplacer(point.get());
    EXPECT_EQ(point->FX, 15);
    // The request carries the object, the reply its data only.
    EXPECT_EQ(FExecuteur->FRequete, Hex("0f000000") + QByteArray("TPOINTAPPELTEST") + Hex("05000000"));
    EXPECT_EQ(FExecuteur->FReponse, Hex("0f000000"));
}

TEST_F(AppelSerialise, DamagedCountsFailBeforeTheService) {
    QByteArray cent = Hex("40420f00"); // a million elements announced
    cent.append(96, '\0');
    const QByteArray requetes[] = {Hex("ffffffff" "ffffffff"), cent, Hex("00000000" "feffffff"), Hex("00000000") + cent};
    for (const QByteArray& requete : requetes)
        EXPECT_EQ(test::MessageDe([&] { Executer(QStringLiteral("Compter"), requete); }),
                  QStringLiteral("Erreur de lecture du flux"));
    EXPECT_EQ(FService->FAppels, 0);
}

TEST_F(AppelSerialise, FailureDestroysContainersAndFreesWhatTheServiceSideMade) {
    TObjetAppelTest::FCrees = TObjetAppelTest::FDetruits = 0;
    {
        TObjetAppelTest objet;
        objet.FValeur = 3;
        EXPECT_EQ(test::MessageDe([&] { FProxy->Echouer(&objet, QStringLiteral("refusé")); }), QStringLiteral("refusé"));
        EXPECT_EQ(FService->FObjetRecu, 3);
        // The copy made from the request is freed; the caller's object is untouched.
        EXPECT_EQ(TObjetAppelTest::FCrees, 2);
        EXPECT_EQ(TObjetAppelTest::FDetruits, 1);
    }
    // A request cut short: the object already read is freed as well.
    const QByteArray requete = FExecuteur->FRequete;
    EXPECT_THROW(Executer(QStringLiteral("Echouer"), requete.left(requete.size() - 1)), Exception);
    EXPECT_EQ(TObjetAppelTest::FCrees, TObjetAppelTest::FDetruits);
}

TEST_F(AppelSerialise, DescriptionTravelsAndMarshalsTheSame) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    FInfo->GetInfoMethodeDIndice(3)->FAutorisationsSpeciales = 256;
    FInfo->SerialiserInfo(&formateur, TFSTout::Filtre());
    flux.SetPosition(0);
    const Ref<TInfoServiceInvocable> relue = Creer<TInfoServiceInvocable>();
    relue->DeserialiserInfo(&formateur, TFSTout::Filtre());
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());

    EXPECT_EQ(relue->GetGuid(), IAppelTest::IID);
    EXPECT_EQ(relue->GetNom(), QStringLiteral("IAppelTest"));
    ASSERT_EQ(relue->GetNombreMethodes(), FInfo->GetNombreMethodes());
    const std::function<void(const TInfoParametreServiceInvocable&, const TInfoParametreServiceInvocable&)> memeParametre =
        [&](const TInfoParametreServiceInvocable& a, const TInfoParametreServiceInvocable& b) {
            EXPECT_EQ(a.FNom, b.FNom);
            EXPECT_EQ(a.FOffset, b.FOffset);
            EXPECT_TRUE(a.FModes == b.FModes);
            EXPECT_EQ(a.FNePasLibererLaValeur, b.FNePasLibererLaValeur);
            EXPECT_EQ(a.FPlusieursParametres, b.FPlusieursParametres);
            auto* sa = dynamic_cast<TObject*>(a.FSerialisateur.get());
            auto* sb = dynamic_cast<TObject*>(b.FSerialisateur.get());
            ASSERT_TRUE(sa && sb);
            EXPECT_EQ(sa->ClassName(), sb->ClassName());
            EXPECT_EQ(a.FSerialisateur->TailleMemoire(), b.FSerialisateur->TailleMemoire());
            if (auto* ta = dynamic_cast<TSerialisateurParametreTableau*>(sa))
                memeParametre(*ta->FInfoElements, *dynamic_cast<TSerialisateurParametreTableau*>(sb)->FInfoElements);
        };
    for (int32_t m = 0; m < relue->GetNombreMethodes(); ++m) {
        const TInfoMethodeServiceInvocable* a = relue->GetInfoMethodeDIndice(m);
        const TInfoMethodeServiceInvocable* b = FInfo->GetInfoMethodeDIndice(m);
        EXPECT_EQ(a->FNom, b->FNom);
        EXPECT_EQ(a->FTaillePile, b->FTaillePile);
        EXPECT_EQ(a->FResultatDansEax, b->FResultatDansEax);
        EXPECT_EQ(a->FAutorisationsSpeciales, b->FAutorisationsSpeciales);
        EXPECT_EQ(a->FOffsetInterface, b->FOffsetInterface);
        ASSERT_EQ(a->GetNombreParametres(), b->GetNombreParametres());
        for (int32_t p = 0; p < a->GetNombreParametres(); ++p)
            memeParametre(*a->GetIEmeInfoParametre(p), *b->GetIEmeInfoParametre(p));
    }

    // Calls marshalled with the description read give the same bytes.
    FExecuteur->FInfo = relue.get();
    QList<int32_t> liste;
    EXPECT_EQ(FProxy->Traiter(7, QStringLiteral("Ab"), liste), QStringLiteral("X"));
    EXPECT_EQ(FExecuteur->FReponse, Hex("02000000" "01000000" "02000000" "01000000" "58"));
}

TEST_F(AppelSerialise, DescriptionNamingAnotherClassCreatesNothing) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.EcrireChaine(QStringLiteral("AValeur"));
    formateur.EcrireEntier(16);
    formateur.EcrireByte(1);
    const Ref<TIntrusAppelTest> intrus = Creer<TIntrusAppelTest>(true);
    formateur.EcrireObjet(static_cast<IFSTout*>(intrus.get()), TFSTout::Filtre());
    formateur.EcrireBooleen(false);
    formateur.EcrireBooleen(false);
    flux.SetPosition(0);
    TIntrusAppelTest::FCrees = 0;
    TInfoParametreServiceInvocable parametre;
    EXPECT_EQ(test::MessageDe<EIntfCastError>([&] { parametre.Deserialiser(&formateur, TFSTout::Filtre()); }),
              TexteInterfaceNonSupportee());
    EXPECT_EQ(TIntrusAppelTest::FCrees, 0);
}

TEST_F(AppelSerialise, DescriptionAtOddsWithTheDeclarationIsRefused) {
    // A description from another process where the declaration has an Integer holds a string:
    // the service would take the string for an Integer.
    const Ref<IInfoServiceInvocable> modifiee = InfoServiceInvocable<IAppelTest>();
    EXPECT_TRUE(MethodeConforme(modifiee.get(), 3));
    modifiee->GetInfoMethodeDIndice(3)->GetIEmeInfoParametre(1)->SetSerialisateur(CreerSerialisateurString().get());
    EXPECT_FALSE(MethodeConforme(modifiee.get(), 3));
    TMemoryStream description;
    TBinaryFormatter formateur(TEncoding::UTF8(), &description, false);
    modifiee->SerialiserInfo(&formateur, TFSTout::Filtre());
    description.SetPosition(0);
    const Ref<TInfoServiceInvocable> recue = Creer<TInfoServiceInvocable>();
    recue->DeserialiserInfo(&formateur, TFSTout::Filtre());

    TMemoryStream flux(Hex("0200000041620000"));
    EXPECT_EQ(test::MessageDe([&] { ExecuterAppelSerialise(static_cast<IAppelTest*>(FService.get()), recue.get(), 3, flux); }),
              QStringLiteral("La description de la méthode Traiter de IAppelTest ne correspond pas à sa déclaration"));
    EXPECT_TRUE(FService->FRecu.isEmpty());
    EXPECT_FALSE(MethodeConforme(recue.get(), 0)); // the methods of IInterface are not marshalled
}

TEST_F(AppelSerialise, DescriptionTrace) {
    TMemoryStream flux;
    TFormateurTexte formateur(TEncoding::UTF8(), &flux, false, QString(), QStringLiteral("  "));
    FInfo->SerialiserInfoPourTrace(&formateur, TFSPourTrace::Filtre());
    const QString trace = QString::fromUtf8(flux.Octets()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_TRUE(trace.startsWith(QStringLiteral("GuidService\n  {C4E8A1F2-6D3B-4A57-B9E0-7F1A2B3C4D05}\n"
                                                "NomService\n  IAppelTest\nMethodes\n  Methode\n    Classe\n"
                                                "      TInfoMethodeServiceInvocable\n    Nom\n      QueryInterface\n")));
    const QString liste = QStringLiteral(R"(      Parametre
        Classe
          TInfoParametreServiceInvocable
        Nom
          AListe
        Offset
          24
        Modes
          [mpSortant,mpParReference]
        Serialisateur
          Classe
            TSerialisateurParametreTableauDynamique
          SousParametreElements
            Classe
              TInfoParametreServiceInvocable
            Nom
              Elements
            Offset
              0
            Modes
              []
            Serialisateur
              Classe
                TSerialisateurParametreRaw
              Taille
                4
            NePasLibererLaValeur
              false
            PlusieursParametres
              true
        NePasLibererLaValeur
          false
        PlusieursParametres
          false
)");
    EXPECT_TRUE(trace.contains(liste)) << trace.toStdString();
}

class TServiceVerifieAppelTest : public TImplemente<TObjetInterfacable, IVerifieAppelTest> {
    ZV_CLASSE(TServiceVerifieAppelTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceVerifieAppelTest() : TImplemente(true) {}
    bool Inverser(bool AValeur) override {
        ++FAppels;
        return !AValeur;
    }
    int32_t Compter(const QList<bool>& AValeurs, const TypeFicheAppelTest& AFiche) override {
        ++FAppels;
        return int32_t(AValeurs.count(true)) + (AFiche.Actif ? 100 : 0) + AFiche.Nombre;
    }
    TEnsembleAppelTest Completer(TEnsembleAppelTest AValeur) override { return AValeur.Inclure(20); }
    void Recevoir(IPointAppelTest*) override { ++FAppels; }
    void DeuxObjets(TObjetAppelTest*& A, TObjetAppelTest*& B) override {
        A = CreerObjet<TObjetAppelTest>();
        A->FValeur = 1;
        B = CreerObjet<TObjetAppelTest>();
        B->FValeur = 2;
    }
    int FAppels = 0;
};

class AppelVerifie : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserFondation();
        DeclarerMetaInfoClasse(TObjetAppelTest::Classe());
        DeclarerMetaInfoClasse(EIntruseAppelTest::Classe());
        DeclarerServiceInvocable<IVerifieAppelTest, TRelaisVerifieAppelTest>();
        FService = Creer<TServiceVerifieAppelTest>();
        FInfo = InfoServiceInvocable<IVerifieAppelTest>();
        FExecuteur = std::make_unique<TExecuteurSerialise>(FInfo.get(), Cible());
        FRelais = CreerRelais(IVerifieAppelTest::IID, FExecuteur.get());
        FProxy = static_cast<IVerifieAppelTest*>(FRelais->GetPointeurInterface());
    }

    IInterface* Cible() { return static_cast<IVerifieAppelTest*>(FService.get()); }

    // The description as another process sends it.
    Ref<IInfoServiceInvocable> DescriptionRelue() {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        FInfo->SerialiserInfo(&formateur, TFSTout::Filtre());
        flux.SetPosition(0);
        const Ref<TInfoServiceInvocable> relue = Creer<TInfoServiceInvocable>();
        relue->DeserialiserInfo(&formateur, TFSTout::Filtre());
        return Ref<IInfoServiceInvocable>(relue.get());
    }

    // Executes a request made by hand for method ANumero (3 for the first declared).
    QByteArray Executer(int32_t ANumero, const QByteArray& ARequete, IInfoServiceInvocable* AInfo = nullptr) {
        TMemoryStream flux(ARequete);
        ExecuterAppelSerialise(Cible(), AInfo ? AInfo : FInfo.get(), ANumero, flux);
        return flux.Octets();
    }

    Ref<TServiceVerifieAppelTest> FService;
    Ref<IInfoServiceInvocable> FInfo;
    std::unique_ptr<TExecuteurSerialise> FExecuteur;
    std::unique_ptr<TRelaisServiceInvocableBase> FRelais;
    IVerifieAppelTest* FProxy = nullptr;
};

TEST_F(AppelVerifie, UnBooleenVautZeroOuUnDansLesDeuxSens) {
    EXPECT_FALSE(FProxy->Inverser(true));
    EXPECT_EQ(FExecuteur->FRequete, Hex("01"));
    EXPECT_EQ(FExecuteur->FReponse, Hex("00"));
    EXPECT_EQ(FProxy->Compter({true, false, true}, {5, true}), 107);
    EXPECT_EQ(FExecuteur->FRequete, Hex("03000000" "010001" "05000000" "01"));
    const int appels = FService->FAppels;

    // A Boolean byte of 2, alone, in an array or in a record, whether the description is the
    // service's own or one read from a stream: refused before the service is called.
    const Ref<IInfoServiceInvocable> relue = DescriptionRelue();
    const std::pair<int32_t, const char*> requetes[] = {
        {3, "02"}, {3, "ff"}, {4, "02000000" "0102" "00000000" "00"}, {4, "00000000" "05000000" "02"}};
    for (IInfoServiceInvocable* info : {FInfo.get(), relue.get()})
        for (const auto& requete : requetes)
            EXPECT_EQ(test::MessageDe([&] { Executer(requete.first, Hex(requete.second), info); }),
                      QStringLiteral("Erreur de lecture du flux"))
                << requete.second;
    EXPECT_EQ(FService->FAppels, appels);
    EXPECT_EQ(Executer(3, Hex("00"), relue.get()), Hex("01"));

    // Nor does the caller take a 2 from the reply.
    FExecuteur->FReponseImposee = Hex("02");
    EXPECT_EQ(test::MessageDe([&] { FProxy->Inverser(false); }), QStringLiteral("Erreur de lecture du flux"));
}

TEST_F(AppelVerifie, UnEnsembleDeTroisOctetsEnPrendQuatre) {
    EXPECT_EQ(FInfo->GetInfoMethodeDIndice(5)->GetIEmeInfoParametre(1)->FSerialisateur->TailleMemoire(), 4);
    EXPECT_EQ(FProxy->Completer({0, 9}), (TEnsembleAppelTest{0, 9, 20}));
    EXPECT_EQ(FExecuteur->FRequete, Hex("01020000"));
    EXPECT_EQ(FExecuteur->FReponse, Hex("01021000"));
}

TEST_F(AppelVerifie, UneInterfaceNeSeLitQueDUnObjetCompte) {
    // An exception is serialisable but not counted: held by an interface, it would never be freed.
    EIntruseAppelTest intruse(QStringLiteral("intruse"));
    TMemoryStream requete;
    TBinaryFormatter(TEncoding::UTF8(), &requete, false).EcrireInstance(&intruse, TFSTout::Filtre());
    EXPECT_THROW(Executer(6, requete.Octets()), EClasseInattendue);
    EXPECT_EQ(FService->FAppels, 0);
    // An object lacking the interface is dropped, and freed with its last reference.
    TObjetAppelTest::FCrees = TObjetAppelTest::FDetruits = 0;
    TObjetAppelTest objet;
    TMemoryStream autre;
    TBinaryFormatter(TEncoding::UTF8(), &autre, false).EcrireInstance(&objet, TFSTout::Filtre());
    Executer(6, autre.Octets());
    EXPECT_EQ(FService->FAppels, 1);
    EXPECT_EQ(TObjetAppelTest::FCrees, 2);
    EXPECT_EQ(TObjetAppelTest::FDetruits, 1);
}

TEST_F(AppelVerifie, UneReponseCourteLaisseLesSortiesCommeEllesEtaient) {
    TObjetAppelTest::FCrees = TObjetAppelTest::FDetruits = 0;
    TObjetAppelTest* a = nullptr;
    TObjetAppelTest* b = nullptr;
    FProxy->DeuxObjets(a, b);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->FValeur, 1);
    EXPECT_EQ(b->FValeur, 2);
    std::unique_ptr<TObjetAppelTest>{a}.reset();
    std::unique_ptr<TObjetAppelTest>{b}.reset();
    EXPECT_EQ(TObjetAppelTest::FCrees, TObjetAppelTest::FDetruits);

    // The reply holds B, then A: cut in A, B was read already and is freed, and the caller's
    // variables keep their values.
    for (const int enMoins : {1, 4, 5}) {
        FExecuteur->FOctetsEnMoins = enMoins;
        a = b = nullptr;
        EXPECT_THROW(FProxy->DeuxObjets(a, b), Exception) << enMoins;
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(TObjetAppelTest::FCrees, TObjetAppelTest::FDetruits) << enMoins;
    }
}

} // namespace
