// Serialisable arrays written and read back through the binary formatters, their trace form, and
// damaged streams.

#include "foundation/arrays/arrayofcardinal.h"
#include "foundation/arrays/arrayofinteger.h"
#include "foundation/arrays/arrayofnumero.h"
#include "foundation/arrays/arrayofobject.h"
#include "foundation/arrays/arrayofstring.h"
#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/initialisation.h"
#include "foundation/arrays/tableauindices.h"
#include "foundation/core/testsupport.h"
#include "foundation/errors/exceptionserialisable.h"
#include "records/formatters/binaryformatter.h"
#include "records/formatters/formateurxml.h"

#include <QtCore/QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace zv {
namespace arrays_serialisation_test {
namespace {

using test::Hex;
using test::MessageDe;

// A serialisable element that counts its live instances.
class TElementEssai : public TObjetSerialisable {
    ZV_CLASSE(TElementEssai, TObjetSerialisable)
public:
    explicit TElementEssai(bool ALibererAZero = false, int32_t AValeur = 0)
        : TObjetSerialisable(ALibererAZero), FValeur(AValeur) {
        ++FVivants;
    }
    ~TElementEssai() override { --FVivants; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Serialiser(AFormateur, AFormat);
        AFormateur->EcrireEntier(FValeur);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TObjetSerialisable::Deserialiser(AFormateur, AFormat);
        AFormateur->LireEntier(FValeur);
    }
    int32_t FValeur;
    static inline int FVivants = 0;
};

// Serialisable but not counted: a reference to it would never free it.
class EIntruseEssai : public EExceptionSerialisable {
    ZV_EXCEPTION(EIntruseEssai, EExceptionSerialisable)
public:
    explicit EIntruseEssai(const QString& AMessage = QString()) : EExceptionSerialisable(AMessage) { ++FVivantes; }
    EIntruseEssai(const EIntruseEssai& AAutre) : EExceptionSerialisable(AAutre) { ++FVivantes; }
    ~EIntruseEssai() override { --FVivantes; }
    static inline int FVivantes = 0;
};

using TFabriqueFormateur = std::function<Ref<IFormatter>(TStream*)>;

Ref<IFormatter> Binaire(TStream* AFlux) {
    auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

Ref<IFormatter> AvecTailles(TStream* AFlux) {
    return CreerBinaryFormatterWithSize(TEncoding::UTF8(), AFlux, false);
}

QByteArray Ecrire(TCustomArray* ATableau, const TFabriqueFormateur& AFabrique = Binaire) {
    TMemoryStream flux;
    AFabrique(&flux)->EcrireObjet(ATableau, TFSTout::Filtre());
    return flux.Octets();
}

Ref<TCustomArray> Lire(const QByteArray& AOctets, const TFabriqueFormateur& AFabrique = Binaire, bool ADeclencher = true) {
    TMemoryStream flux(AOctets);
    Ref<IFormatter> formateur = AFabrique(&flux);
    formateur->SetDeclencherExceptions(ADeclencher);
    Ref<IInterface> objet;
    formateur->LireObjet(TFSTout::Filtre(), objet, &TCustomArray::Classe());
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    Ref<TCustomArray> tableau(dynamic_cast<TCustomArray*>(objet.get()));
    return tableau;
}

QByteArray Entier(int32_t AValeur) {
    QByteArray octets(4, '\0');
    qToLittleEndian(AValeur, octets.data());
    return octets;
}

QByteArray Chaine(const QByteArray& AUtf8) {
    return Entier(int32_t(AUtf8.size())) + AUtf8;
}

void ComparerReglages(TCustomArray& ALu, TCustomArray& AEcrit) {
    EXPECT_EQ(&ALu.ClassType(), &AEcrit.ClassType());
    EXPECT_EQ(ALu.GetTaille(), AEcrit.GetTaille());
    EXPECT_EQ(ALu.GetIncrementTaille(), AEcrit.GetIncrementTaille());
    EXPECT_EQ(ALu.GetLibererElements(), AEcrit.GetLibererElements());
    EXPECT_EQ(ALu.GetTrie(), AEcrit.GetTrie());
    EXPECT_EQ(ALu.GetModeComparaison(), AEcrit.GetModeComparaison());
    EXPECT_EQ(ALu.GetToujoursTrie(), AEcrit.GetToujoursTrie());
    EXPECT_EQ(ALu.GetDoublonsAutorises(), AEcrit.GetDoublonsAutorises());
    EXPECT_EQ(ALu.GetNombreElements(), AEcrit.GetNombreElements());
}

class ArraysSerialisation : public testing::Test {
protected:
    void SetUp() override {
        InitialiserFondation();
        for (const TClasse* classe : {&TArrayOfCardinal_::Classe(), &TArrayOfCardinal::Classe(), &TArrayOfInteger::Classe(),
                                      &TArrayOfString::Classe(), &TArrayOfObject::Classe(), &TTableauIndices::Classe(),
                                      &TElementEssai::Classe()})
            DeclarerMetaInfoClasse(*classe);
        TElementEssai::FVivants = 0;
    }
    void TearDown() override { EXPECT_EQ(TElementEssai::FVivants, 0); }
};

TEST_F(ArraysSerialisation, FormeBinaire) {
    Ref<TArrayOfCardinal> t = Creer<TArrayOfCardinal>(0, 100);
    t->Ajouter(7);
    t->Ajouter(0xFFFFFFFFu);
    EXPECT_EQ(Ecrire(t.get()), Chaine("TARRAYOFCARDINAL") + Entier(100) + Entier(100) + Hex("00" "00") + Entier(0) +
                                   Chaine("NIL") + Hex("00" "01") + Entier(2) + Entier(7) + Entier(-1));
}

TEST_F(ArraysSerialisation, RelusALIdentique) {
    const auto reglages = [](TCustomArray& ATableau, int ACas) {
        switch (ACas) {
        case 1: // sorted once, then appended to: not sorted, duplicates
            ATableau.Trier(1, nullptr);
            ATableau.InvaliderTri();
            break;
        case 2: // kept sorted, no duplicates, owning
            ATableau.SetDoublonsAutorises(false);
            ATableau.SetLibererElements(true);
            break;
        case 3: // a capacity of its own, a comparison parameter
            ATableau.SetTaille(1000);
            break;
        default:
            break;
        }
    };
    for (const auto& fabrique : {TFabriqueFormateur(Binaire), TFabriqueFormateur(AvecTailles)}) {
        for (int cas = 0; cas < 4; ++cas) {
            SCOPED_TRACE(cas);
            Ref<TArrayOfInteger> entiers = Creer<TArrayOfInteger>(0, 7);
            for (const int32_t v : {5, -3, 5, 0x7FFFFFFF})
                entiers->Ajouter(v);
            Ref<TArrayOfString> chaines = Creer<TArrayOfString>(3, 2);
            for (const char* v : {"été", "", "Zorvane"})
                chaines->Ajouter(QString::fromUtf8(v));
            Ref<TArrayOfNumero> numeros = Creer<TArrayOfNumero>(true, false);
            for (const uint32_t v : {9u, 3u})
                numeros->Ajouter(v);
            const QList<TCustomArray*> tableaux = {entiers.get(), chaines.get(), numeros.get()};
            for (TCustomArray* tableau : tableaux) {
                reglages(*tableau, cas);
                SCOPED_TRACE(tableau->ClassName().toStdString());
                Ref<TCustomArray> lu = Lire(Ecrire(tableau, fabrique), fabrique);
                ASSERT_TRUE(lu);
                ComparerReglages(*lu, *tableau);
            }
            Ref<TCustomArray> lu = Lire(Ecrire(entiers.get(), fabrique), fabrique);
            auto* luEntiers = dynamic_cast<TArrayOfInteger*>(lu.get());
            ASSERT_TRUE(luEntiers);
            for (int32_t i = 0; i < entiers->GetNombreElements(); ++i)
                EXPECT_EQ(luEntiers->GetElement(i), entiers->GetElement(i));
            lu = Lire(Ecrire(chaines.get(), fabrique), fabrique);
            auto* luChaines = dynamic_cast<TArrayOfString*>(lu.get());
            ASSERT_TRUE(luChaines);
            EXPECT_EQ(luChaines->GetElement(0), chaines->GetElement(0));
            EXPECT_EQ(luChaines->GetElement(2), chaines->GetElement(2));
            lu = Lire(Ecrire(numeros.get(), fabrique), fabrique);
            EXPECT_EQ(dynamic_cast<TArrayOfNumero&>(*lu).VersDynArray(), numeros->VersDynArray());
        }
    }
}

TEST_F(ArraysSerialisation, ParametreDeComparaisonEtObjets) {
    Ref<TElementEssai> param = Creer<TElementEssai>(true, 77);
    Ref<TArrayOfObject> objets = Creer<TArrayOfObject>();
    objets->SetLibererElements(true);
    objets->Trier(0, param.get());
    objets->Ajouter(new TElementEssai(false, 4));
    objets->Ajouter(nullptr);
    objets->Ajouter(new TElementEssai(false, -8));
    const QByteArray octets = Ecrire(objets.get());
    {
        Ref<TCustomArray> lu = Lire(octets);
        ASSERT_TRUE(lu);
        ComparerReglages(*lu, *objets);
        auto& luObjets = dynamic_cast<TArrayOfObject&>(*lu);
        auto* parametre = dynamic_cast<TElementEssai*>(lu->GetParamComparaison().get());
        ASSERT_TRUE(parametre);
        EXPECT_EQ(parametre->FValeur, 77);
        int32_t valeurs = 0;
        for (int32_t i = 0; i < 3; ++i) {
            auto* element = dynamic_cast<TElementEssai*>(luObjets.GetElement(i));
            EXPECT_EQ(element == nullptr, i == 1);
            if (element) {
                valeurs += element->FValeur;
                EXPECT_NE(element, objets->GetElement(i));
            }
        }
        EXPECT_EQ(valeurs, -4);
        EXPECT_EQ(TElementEssai::FVivants, 6); // 2 + param + 2 read + param read
    }
    EXPECT_EQ(TElementEssai::FVivants, 3);
    objets = nullptr;
    param = nullptr;
}

TEST_F(ArraysSerialisation, ParametreDeComparaisonDUneClasseNonCompteeRefuse) {
    DeclarerMetaInfoClasse(EIntruseEssai::Classe());
    QByteArray intruse;
    {
        const EIntruseEssai exception(QStringLiteral("intruse"));
        TMemoryStream flux;
        Binaire(&flux)->EcrireInstance(const_cast<EIntruseEssai*>(&exception), TFSTout::Filtre());
        intruse = flux.Octets();
    }
    ASSERT_EQ(EIntruseEssai::FVivantes, 0);
    const QByteArray octets = Chaine("TARRAYOFCARDINAL") + Entier(0) + Entier(10) + Hex("00" "00") + Entier(0) + intruse +
                              Hex("00" "01") + Entier(0);
    EXPECT_THROW(Lire(octets), EClasseInattendue);
    EXPECT_EQ(EIntruseEssai::FVivantes, 0);
}

TEST_F(ArraysSerialisation, FormeDeTrace) {
    Ref<TArrayOfCardinal> t = Creer<TArrayOfCardinal>(4, 10);
    t->Ajouter(3);
    t->Ajouter(1);
    TMemoryStream flux;
    {
        TFormateurXml formateur(&flux, false);
        TFSPourTrace::Filtre()->Serialiser(static_cast<IFSPourTrace*>(t.get()), &formateur);
    }
    const QByteArray xml = flux.Octets();
    EXPECT_TRUE(xml.endsWith("<Classe>TArrayOfCardinal</Classe><NombreElements>2</NombreElements><Taille>4</Taille>"
                             "<IncrementTaille>10</IncrementTaille><LibererElements>false</LibererElements><Trie>false</Trie>"
                             "<ModeComparaison>0</ModeComparaison><ToujoursTrie>false</ToujoursTrie>"
                             "<DoublonsAutorises>true</DoublonsAutorises><ParamComparaison><Objet><NomMetaInfo>NIL</NomMetaInfo>"
                             "</Objet></ParamComparaison><Elements><Element 0>3</Element 0><Element 1>1</Element 1></Elements>"))
        << xml.toStdString();
}

TEST_F(ArraysSerialisation, FluxEndommages) {
    Ref<TArrayOfCardinal> t = Creer<TArrayOfCardinal>(0, 100);
    t->Ajouter(5);
    t->Ajouter(6);
    const QByteArray sain = Ecrire(t.get());
    const qsizetype taille = 4 + 16; // after the class name
    const qsizetype nombre = sain.size() - 12;

    // A count beyond the bytes left fails before anything is allocated, raising or not.
    struct Cas {
        TFabriqueFormateur Fabrique;
        qsizetype NombreDepuisLaFin;
    };
    for (const Cas& c : {Cas{Binaire, 12}, Cas{AvecTailles, 20}}) {
        for (const bool declencher : {true, false}) {
            SCOPED_TRACE(declencher);
            QByteArray octets = Ecrire(t.get(), c.Fabrique);
            octets.replace(octets.size() - c.NombreDepuisLaFin, 4, Entier(0x7FFFFFFF));
            EXPECT_EQ(MessageDe<EReadError>([&] { Lire(octets, c.Fabrique, declencher); }),
                      QStringLiteral("Erreur de lecture du flux"));
        }
    }
    // A huge capacity is only a number.
    QByteArray octets = sain;
    octets.replace(taille, 4, Entier(0x7FFFFFFF));
    Ref<TCustomArray> lu = Lire(octets);
    EXPECT_EQ(lu->GetTaille(), 0x7FFFFFFF);
    EXPECT_EQ(dynamic_cast<TArrayOfCardinal&>(*lu).GetElement(1), 6u);
    // A count above the capacity makes it grow; a negative count reads as none.
    octets = sain;
    octets.replace(taille, 4, Entier(1));
    EXPECT_EQ(Lire(octets)->GetTaille(), 2);
    octets = sain.left(nombre) + Entier(-5);
    EXPECT_EQ(Lire(octets)->GetNombreElements(), 0);
}

TEST_F(ArraysSerialisation, ObjetsDUnFluxTronqueLiberes) {
    for (const bool liberer : {true, false}) {
        SCOPED_TRACE(liberer);
        Ref<TArrayOfObject> objets = Creer<TArrayOfObject>();
        objets->SetLibererElements(true);
        for (int32_t i = 0; i < 3; ++i)
            objets->Ajouter(new TElementEssai(false, i));
        objets->SetLibererElements(liberer);
        const QByteArray octets = Ecrire(objets.get());
        objets->SetLibererElements(true);
        objets = nullptr;
        ASSERT_EQ(TElementEssai::FVivants, 0);
        // Cut in the third element: the two read are freed, whoever would have owned them.
        EXPECT_THROW(Lire(octets.left(octets.size() - 2)), EReadError);
        EXPECT_EQ(TElementEssai::FVivants, 0);
    }
}

// The objects an array reads are its own, whatever the stream says about releasing them: a peer's
// 0, a damaged Boolean or an array written not owning its elements.
TEST_F(ArraysSerialisation, ObjetsLusLiberesQuelQueSoitLeFlux) {
    Ref<TArrayOfObject> ecrit = Creer<TArrayOfObject>();
    for (int32_t i = 0; i < 3; ++i)
        ecrit->Ajouter(new TElementEssai(false, i));
    const QByteArray octets = Ecrire(ecrit.get()); // not owning: its flag byte is 0
    ecrit->SetLibererElements(true);
    ecrit = nullptr;
    const qsizetype drapeau = 4 + 14 + 8; // after the class name, the capacity and the step
    ASSERT_EQ(octets.at(drapeau), '\0');
    QByteArray endommage = octets;
    endommage[drapeau] = '\x02';

    struct Cas {
        const char* Nom;
        QByteArray Octets;
        bool Declencher;
    };
    for (const Cas& c : {Cas{"flag 0", octets, true}, Cas{"flag unreadable", endommage, false}}) {
        SCOPED_TRACE(c.Nom);
        Ref<TCustomArray> lu = Lire(c.Octets, Binaire, c.Declencher);
        ASSERT_TRUE(lu);
        EXPECT_FALSE(lu->GetLibererElements());
        EXPECT_EQ(lu->GetNombreElements(), 3);
        EXPECT_EQ(TElementEssai::FVivants, 3);
        lu = nullptr;
        EXPECT_EQ(TElementEssai::FVivants, 0);
    }

    // Read back, the array still writes its flag as read, frees what it removes or replaces, and
    // shares its objects with an owning array that takes them.
    {
        Ref<TCustomArray> lu = Lire(octets);
        EXPECT_EQ(Ecrire(lu.get()), octets);
        auto& objets = dynamic_cast<TArrayOfObject&>(*lu);
        objets.Supprimer(0);
        EXPECT_EQ(TElementEssai::FVivants, 2);
        auto* propre = new TElementEssai(false, 9);
        objets.SetElement(0, propre);
        EXPECT_EQ(TElementEssai::FVivants, 2);
        objets.Supprimer(0); // not read: left to the caller
        EXPECT_EQ(TElementEssai::FVivants, 2);
        objets.AjouterTableau(&objets); // held twice, freed once
        Ref<TArrayOfObject> proprietaire = Creer<TArrayOfObject>();
        proprietaire->SetLibererElements(true);
        proprietaire->AjouterTableau(&objets);
        lu = nullptr;
        EXPECT_EQ(TElementEssai::FVivants, 2); // the owning array still holds the one read
        proprietaire = nullptr;
        EXPECT_EQ(TElementEssai::FVivants, 1); // the one put in belongs to the caller
        delete propre;
    }

    // An owner that sets the flag itself takes the objects over.
    Ref<TCustomArray> lu = Lire(octets);
    lu->SetLibererElements(false);
    QList<TObject*> gardes;
    for (int32_t i = 0; i < 3; ++i)
        gardes.append(dynamic_cast<TArrayOfObject&>(*lu).GetElement(i));
    lu = nullptr;
    EXPECT_EQ(TElementEssai::FVivants, 3);
    qDeleteAll(gardes);
}

TEST_F(ArraysSerialisation, TableauIndices) {
    Ref<TTableauIndices> t = Creer<TTableauIndices>(4);
    for (const uint32_t v : {8u, 2u, 0xFFFFFFFFu, 5u, 1u})
        t->Ajouter(v);
    TMemoryStream flux;
    Binaire(&flux)->EcrireInstance(t.get(), TFSTout::Filtre());
    QByteArray octets = flux.Octets();
    EXPECT_EQ(octets, Chaine("TTABLEAUINDICES") + Entier(5) + Entier(1) + Entier(2) + Entier(5) + Entier(8) + Entier(-1));

    TMemoryStream lecture(octets);
    std::unique_ptr<TObject> instance = Binaire(&lecture)->LireInstance(TFSTout::Filtre(), &TTableauIndices::Classe());
    auto* lu = dynamic_cast<TTableauIndices*>(instance.get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetNombre(), 5);
    EXPECT_EQ(lu->GetCapacite(), 16);
    EXPECT_EQ(lu->GetIncrement(), 16);
    EXPECT_TRUE(lu->Contient(0xFFFFFFFFu));
    EXPECT_EQ(lu->GetElement0(3), 8u);

    octets.replace(4 + 15, 4, Entier(0x40000000));
    TMemoryStream endommage(octets);
    EXPECT_EQ(MessageDe<EReadError>([&] { Binaire(&endommage)->LireInstance(TFSTout::Filtre()); }),
              QStringLiteral("Erreur de lecture du flux"));
}

} // namespace
} // namespace arrays_serialisation_test
} // namespace zv
