// Serialisable objects, exceptions and results written and read back through the binary formatter.

#include "foundation/errors/erreur.h"
#include "foundation/errors/exceptionserialisable.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/core/initialisation.h"
#include "foundation/core/metainfo.h"
#include "foundation/serialisation/objetserialisable.h"
#include "foundation/errors/resultat.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

using namespace zv;

namespace serialisationobjets_test {

namespace {

// Counts its constructions and destructions; writes nothing of its own.
class TCompteur : public TObjetSerialisable {
    ZV_CLASSE(TCompteur, TObjetSerialisable)
public:
    explicit TCompteur(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) { ++FCrees; }
    ~TCompteur() override { ++FDetruits; }
    static inline int FCrees = 0;
    static inline int FDetruits = 0;
};

// An exception that counts its destructions.
class EIntruse : public EExceptionSerialisable {
    ZV_EXCEPTION(EIntruse, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    ~EIntruse() override { ++FDetruites; }
    static inline int FDetruites = 0;
};

// Known to the registry only as the parent of a declared class, until an object of it is written.
class TNonDeclare : public TObjetSerialisable {
    ZV_CLASSE(TNonDeclare, TObjetSerialisable)
public:
    explicit TNonDeclare(bool ALibererAZero = false) : TObjetSerialisable(ALibererAZero) {}
};

class TNonDeclareDerive : public TNonDeclare {
    ZV_CLASSE(TNonDeclareDerive, TNonDeclare)
public:
    using TNonDeclare::TNonDeclare;
};

// A binary formatter that hides its IBinaryFormatter.
class TFormateurSansBinaire : public TBinaryFormatter {
    ZV_CLASSE(TFormateurSansBinaire, TBinaryFormatter)
public:
    using TBinaryFormatter::TBinaryFormatter;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return !(AIID == IBinaryFormatter::IID) && TBinaryFormatter::GetInterfaceInterne(AIID, AObjet);
    }
};

// A memory stream that takes at most FCapacite bytes.
class TFluxLimite : public TMemoryStream {
    ZV_CLASSE(TFluxLimite, TMemoryStream)
public:
    explicit TFluxLimite(int64_t ACapacite) : FCapacite(ACapacite) {}
    int64_t Write(const void* ABuffer, int64_t ANombre) override {
        return TMemoryStream::Write(ABuffer, std::min(ANombre, std::max<int64_t>(0, FCapacite - GetPosition())));
    }

private:
    int64_t FCapacite;
};

QByteArray Entier(int32_t AValeur) {
    QByteArray octets(4, '\0');
    qToLittleEndian(AValeur, octets.data());
    return octets;
}

QByteArray Int64(int64_t AValeur) {
    QByteArray octets(8, '\0');
    qToLittleEndian(AValeur, octets.data());
    return octets;
}

template <class... A>
QByteArray Octets(const A&... AParties) {
    QByteArray octets;
    ((octets += AParties), ...);
    return octets;
}

QByteArray Chaine(const QString& ATexte) {
    const QByteArray utf8 = ATexte.toUtf8();
    return Entier(int32_t(utf8.size())) + utf8;
}

template <class F>
QByteArray Ecrire(F AEcrire) {
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, &flux, false);
    AEcrire(formateur);
    return flux.Octets();
}

QByteArray EcrireObjet(IInterface* AObjet) {
    return Ecrire([&](TBinaryFormatter& f) { f.EcrireObjet(AObjet, TFSTout::Filtre()); });
}

QByteArray EcrireInstance(TObject* AInstance) {
    return Ecrire([&](TBinaryFormatter& f) { f.EcrireInstance(AInstance, TFSTout::Filtre()); });
}

// Reads from given bytes and checks that the reader stopped exactly at their end.
class Lecteur {
public:
    explicit Lecteur(const QByteArray& AOctets) : FFlux(AOctets), FFormateur(nullptr, &FFlux, false) {}
    TBinaryFormatter* operator->() { return &FFormateur; }
    bool ToutLu() { return FFlux.GetPosition() == FFlux.GetSize(); }

private:
    TMemoryStream FFlux;
    TBinaryFormatter FFormateur;
};

template <class T>
std::unique_ptr<T> LireInstance(const QByteArray& AOctets, const TClasse* AClasseAttendue = nullptr) {
    Lecteur lecteur(AOctets);
    std::unique_ptr<TObject> instance = lecteur->LireInstance(TFSTout::Filtre(), AClasseAttendue);
    EXPECT_TRUE(lecteur.ToutLu());
    auto* lu = dynamic_cast<T*>(instance.get());
    EXPECT_TRUE(lu) << (instance ? instance->ClassName().toStdString() : "nil");
    if (!lu)
        return {};
    instance.release();
    return std::unique_ptr<T>(lu);
}

Ref<IInterface> LireObjet(const QByteArray& AOctets) {
    Lecteur lecteur(AOctets);
    Ref<IInterface> objet;
    lecteur->LireObjet(TFSTout::Filtre(), objet);
    EXPECT_TRUE(lecteur.ToutLu());
    return objet;
}

QString MessageLecture(const QByteArray& AOctets) {
    try {
        LireObjet(AOctets);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(aucune exception)");
}

QStringList Messages(const TypeTableauResultats& AResultats) {
    QStringList messages;
    for (const Ref<IResultat>& r : AResultats)
        messages << r->GetMessage();
    return messages;
}

class SerialisationObjets : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

} // namespace

TEST_F(SerialisationObjets, FluxSerialisableContenuPuisPosition) {
    struct Cas {
        QByteArray contenu;
        int64_t position;
    } cas[] = {{QByteArray("\x0A\x0B\x0C\x0D\x0E", 5), 2}, {QByteArray(), 0}, {QByteArray("xyz"), 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.contenu.toHex().toStdString());
        TFluxSerialisable flux;
        flux.Write(c.contenu.constData(), c.contenu.size());
        flux.SetPosition(c.position);

        const QByteArray octets = EcrireInstance(&flux);
        EXPECT_EQ(octets, Octets(QByteArray("\x11\x00\x00\x00", 4), QByteArray("TFLUXSERIALISABLE"),
                                 Entier(int32_t(c.contenu.size())), c.contenu, Int64(c.position)));
        EXPECT_EQ(flux.GetPosition(), c.position);

        std::unique_ptr<TFluxSerialisable> relu = LireInstance<TFluxSerialisable>(octets);
        ASSERT_TRUE(relu);
        EXPECT_EQ(relu->Octets(), c.contenu);
        EXPECT_EQ(relu->GetPosition(), c.position);
    }
}

TEST_F(SerialisationObjets, FluxSerialisableSeulementEnBinaire) {
    TFluxSerialisable flux;
    flux.Write("abcde", 5);
    flux.SetPosition(2);
    TMemoryStream sortie;
    TFormateurSansBinaire sansBinaire(nullptr, &sortie, false);
    EXPECT_THROW(sansBinaire.EcrireInstance(&flux, TFSTout::Filtre()), EIntfCastError);
    EXPECT_EQ(flux.GetPosition(), 2);

    const QByteArray octets = Octets(Chaine(QStringLiteral("TFLUXSERIALISABLE")), Entier(0), Int64(0));
    TMemoryStream entree(octets);
    TFormateurSansBinaire lecteur(nullptr, &entree, false);
    EXPECT_THROW(lecteur.LireInstance(TFSTout::Filtre()), EIntfCastError);
}

TEST_F(SerialisationObjets, FluxSerialisableGardeSaPositionSurEchec) {
    TFluxSerialisable flux;
    flux.Write("abcde", 5);
    flux.SetPosition(2);
    TFluxLimite sortie(4 + 17 + 4 + 3); // the name, the size, then not all the bytes
    TBinaryFormatter formateur(nullptr, &sortie, false);
    EXPECT_THROW(formateur.EcrireInstance(&flux, TFSTout::Filtre()), EWriteError);
    EXPECT_EQ(flux.GetPosition(), 2);
}

TEST_F(SerialisationObjets, ClasseNonDeclareeEcriteParSonNomSeulement) {
    // The reader knows the name only as the parent of a declared class: it cannot create it.
    DeclarerMetaInfoClasse(TNonDeclareDerive::Classe());
    const QByteArray nom = Chaine(QStringLiteral("TNONDECLARE"));
    EXPECT_EQ(MessageLecture(nom), QStringLiteral("Pas d'instanciateur pour les méta-informations de nom TNONDECLARE"));

    // An object of a class that overrides nothing is its name alone; writing it declares its class,
    // so the same bytes now read back as a new instance of that class.
    Ref<IInterface> objet(static_cast<IFSTout*>(CreerObjet<TNonDeclare>(true)));
    EXPECT_EQ(EcrireObjet(objet.get()), nom);
    Ref<IInterface> relu = LireObjet(nom);
    ASSERT_TRUE(relu);
    EXPECT_FALSE(relu == objet);
    auto* instance = dynamic_cast<TNonDeclare*>(relu.get());
    ASSERT_TRUE(instance);
    EXPECT_EQ(&instance->ClassType(), &TNonDeclare::Classe());
}

TEST_F(SerialisationObjets, NomsDeClassesInconnusNAgrandissentPasLeRegistre) {
    // Every read is refused; none leaves its name in the registry, whatever its case.
    DeclarerMetaInfoClasse(TCompteur::Classe());
    const qsizetype noms = TSingletonMetaInfo::NombreNoms();
    for (int i = 0; i < 2000; ++i) {
        const QString nom = QStringLiteral("TINCONNUE%1").arg(i);
        EXPECT_EQ(MessageLecture(Chaine(i % 2 ? nom : nom.toLower())),
                  QStringLiteral("Les méta-informations de nom \"%1\" sont incomplètes ou manquantes.").arg(i % 2 ? nom : nom.toLower()));
        Lecteur lecteur(Chaine(nom));
        EXPECT_THROW(lecteur->LireInstance(TFSTout::Filtre(), &TCompteur::Classe()), Exception);
    }
    EXPECT_EQ(TSingletonMetaInfo::NombreNoms(), noms);
}

TEST_F(SerialisationObjets, ExceptionsRelues) {
    const EExceptionSerialisable simple(QStringLiteral("simple"));
    const EExceptionSerialisableAvecTitre titree(QStringLiteral("message"), QStringLiteral("Titre"));

    QByteArray octets = EcrireInstance(const_cast<EExceptionSerialisable*>(&simple));
    EXPECT_EQ(octets, Octets(Chaine(QStringLiteral("EEXCEPTIONSERIALISABLE")), Chaine(QStringLiteral("simple"))));
    std::unique_ptr<EExceptionSerialisable> lue = LireInstance<EExceptionSerialisable>(octets);
    ASSERT_TRUE(lue);
    EXPECT_EQ(&lue->ClassType(), &EExceptionSerialisable::Classe());
    EXPECT_EQ(lue->Message(), QStringLiteral("simple"));

    octets = EcrireObjet(static_cast<IFSTout*>(const_cast<EExceptionSerialisableAvecTitre*>(&titree)));
    EXPECT_EQ(octets, Octets(Chaine(QStringLiteral("EEXCEPTIONSERIALISABLEAVECTITRE")), Chaine(QStringLiteral("message")),
                          Chaine(QStringLiteral("Titre"))));
    std::unique_ptr<EExceptionSerialisableAvecTitre> titreeLue =
        LireInstance<EExceptionSerialisableAvecTitre>(octets, &EExceptionSerialisable::Classe());
    ASSERT_TRUE(titreeLue);
    EXPECT_EQ(titreeLue->Message(), QStringLiteral("message"));
    EXPECT_EQ(titreeLue->Titre(), QStringLiteral("Titre"));
    EXPECT_THROW(titreeLue->Raise(), EExceptionSerialisableAvecTitre);
}

TEST_F(SerialisationObjets, EResultatAvecSesSousResultats) {
    Ref<IResultat> global = Creer<TErreur>(QStringLiteral("global"));
    Ref<IResultat> detail = Creer<TErreurAnnulation>(QStringLiteral("détail"));
    detail->AjouterResultat(Ref<IResultat>(Creer<TResultat>()).get());
    global->AjouterResultat(detail.get());
    global->AjouterResultat(Ref<IResultat>(Creer<TErreur>(QStringLiteral("autre"))).get());
    std::unique_ptr<EResultat> exception = global->CreerException();

    const QByteArray octets = EcrireInstance(exception.get());
    // Each result writes its sub-results before its own fields.
    EXPECT_EQ(octets, Octets(Chaine(QStringLiteral("ERESULTAT")), Chaine(QStringLiteral("global")),
                          Chaine(QStringLiteral("TERREUR")), Entier(2),
                          Chaine(QStringLiteral("TERREURANNULATION")), Entier(1),
                          Chaine(QStringLiteral("TRESULTAT")), Entier(0), Chaine(QStringLiteral("détail")),
                          Chaine(QStringLiteral("TERREUR")), Entier(0), Chaine(QStringLiteral("autre")),
                          Chaine(QStringLiteral("global"))));

    std::unique_ptr<EResultat> lue = LireInstance<EResultat>(octets, &EResultat::Classe());
    ASSERT_TRUE(lue);
    EXPECT_EQ(&lue->ClassType(), &EResultat::Classe());
    EXPECT_EQ(lue->Message(), QStringLiteral("global"));
    Ref<IResultat> resultat = lue->GetResultat();
    ASSERT_TRUE(resultat);
    EXPECT_FALSE(resultat == global);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(Messages(resultat->GetResultats()), QStringList({"détail", "autre"}));
    EXPECT_EQ(Messages(resultat->GetTousLesResultats()), QStringList({"détail", "", "autre"}));
    const Ref<IResultat> detailLu = resultat->GetResultats().first();
    EXPECT_TRUE(detailLu->EstAnnulation());
    EXPECT_FALSE(detailLu->GetResultats().first()->EstErreur());
    EXPECT_EQ(FormaterResultatAvecDetails(resultat.get()), FormaterResultatAvecDetails(global.get()));
}

TEST_F(SerialisationObjets, EResultatAnnulationSansResultat) {
    EResultatAnnulation exception;
    exception.SetMessage(QStringLiteral("sans résultat"));
    const QByteArray octets = EcrireInstance(&exception);
    EXPECT_EQ(octets, Octets(Chaine(QStringLiteral("ERESULTATANNULATION")), Chaine(QStringLiteral("sans résultat")),
                          Chaine(QStringLiteral("NIL"))));
    std::unique_ptr<EResultatAnnulation> lue = LireInstance<EResultatAnnulation>(octets);
    ASSERT_TRUE(lue);
    EXPECT_FALSE(lue->GetResultat());
    EXPECT_EQ(lue->Message(), QStringLiteral("sans résultat"));
}

TEST_F(SerialisationObjets, ObjetsQuiNeSontPasDesResultatsIgnores) {
    EIntruse intruse(QStringLiteral("intruse"));
    Ref<IInterface> compteur(static_cast<IFSTout*>(CreerObjet<TCompteur>(true)));
    Ref<IInterface> erreur(static_cast<IResultat*>(CreerObjet<TErreur>(QStringLiteral("gardée"))));
    DeclarerMetaInfoClasse(TCompteur::Classe());
    DeclarerMetaInfoClasse(EIntruse::Classe());

    // A result whose sub-results include an exception and an object that is no result.
    const QByteArray resultat = Ecrire([&](TBinaryFormatter& f) {
        f.EcrireClasse(&TResultat::Classe());
        f.EcrireEntier(3);
        f.EcrireInstance(&intruse, TFSTout::Filtre());
        f.EcrireObjet(compteur.get(), TFSTout::Filtre());
        f.EcrireObjet(erreur.get(), TFSTout::Filtre());
    });
    const int crees = TCompteur::FCrees, detruits = TCompteur::FDetruits, detruites = EIntruse::FDetruites;
    Ref<IResultat> lu = LireObjet(resultat).As<IResultat>();
    ASSERT_TRUE(lu);
    EXPECT_EQ(Messages(lu->GetResultats()), QStringList({"gardée"}));
    // Both were read, then freed.
    EXPECT_EQ(TCompteur::FCrees, crees + 1);
    EXPECT_EQ(TCompteur::FDetruits, detruits + 1);
    EXPECT_EQ(EIntruse::FDetruites, detruites + 1);

    // An EResultat whose carried object is no result carries none and keeps its message.
    const QByteArray exception = Ecrire([&](TBinaryFormatter& f) {
        f.EcrireClasse(&EResultat::Classe());
        f.EcrireChaine(QStringLiteral("écrit"));
        f.EcrireInstance(&intruse, TFSTout::Filtre());
    });
    std::unique_ptr<EResultat> lue = LireInstance<EResultat>(exception);
    ASSERT_TRUE(lue);
    EXPECT_EQ(EIntruse::FDetruites, detruites + 2);
    EXPECT_FALSE(lue->GetResultat());
    EXPECT_EQ(lue->Message(), QStringLiteral("écrit"));
}

TEST_F(SerialisationObjets, SousResultatsAnnoncesAuDelaDuFlux) {
    // 2^31 - 1 sub-results announced, none there: refused at once, even by a formatter that does
    // not raise (which would otherwise read nothing 2^31 - 1 times).
    const QByteArray resultat = Ecrire([&](TBinaryFormatter& f) { f.EcrireClasse(&TResultat::Classe()); }) +
                                Entier(std::numeric_limits<int32_t>::max());
    for (const bool declencher : {true, false}) {
        Lecteur lecteur(resultat);
        lecteur->SetDeclencherExceptions(declencher);
        Ref<IInterface> objet;
        try {
            lecteur->LireObjet(TFSTout::Filtre(), objet);
            ADD_FAILURE() << "lu";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_FALSE(objet);
    }
}

TEST_F(SerialisationObjets, LireInstanceHorsDeLaClasseAttendueNeCreeRien) {
    DeclarerMetaInfoClasse(TCompteur::Classe());
    TCompteur* compteur = CreerObjet<TCompteur>(false);
    const QByteArray octets = EcrireInstance(compteur);
    compteur->Liberer();

    const int crees = TCompteur::FCrees;
    {
        Lecteur lecteur(octets);
        EXPECT_THROW(lecteur->LireInstance(TFSTout::Filtre(), &TResultat::Classe()), Exception);
    }
    EXPECT_EQ(TCompteur::FCrees, crees);

    const int detruits = TCompteur::FDetruits;
    std::unique_ptr<TCompteur> lu = LireInstance<TCompteur>(octets, &TObjetSerialisable::Classe());
    ASSERT_TRUE(lu);
    EXPECT_EQ(TCompteur::FCrees, crees + 1);
    EXPECT_FALSE(lu->GetLibererAZero());
    lu.reset();
    EXPECT_EQ(TCompteur::FDetruits, detruits + 1);
}
} // namespace serialisationobjets_test
