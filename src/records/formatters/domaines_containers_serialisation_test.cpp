// Arrays of domains and domain parameters written and read back through the formatters, and
// damaged streams.

#include "foundation/domains/arrayofdomaine.h"
#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/initialisation.h"
#include "foundation/domains/parametredomaine.h"
#include "foundation/core/testsupport.h"
#include "records/formatters/binaryformatter.h"
#include "records/formatters/formateurxml.h"

#include <QtCore/QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace zv {
namespace domaines_containers_serialisation_test {
namespace {

using test::Hex;
using test::MessageDe;
using D = QList<TypeDomaine>;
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

QByteArray Ecrire(IInterface* AObjet, TypeClasseFormatSerialisation AFiltre = TFSTout::Filtre(),
                  const TFabriqueFormateur& AFabrique = Binaire) {
    TMemoryStream flux;
    AFabrique(&flux)->EcrireObjet(AObjet, AFiltre);
    return flux.Octets();
}

Ref<IInterface> Lire(const QByteArray& AOctets, const TClasse* AClasse, TypeClasseFormatSerialisation AFiltre = TFSTout::Filtre(),
                     const TFabriqueFormateur& AFabrique = Binaire, bool ADeclencher = true) {
    TMemoryStream flux(AOctets);
    Ref<IFormatter> formateur = AFabrique(&flux);
    formateur->SetDeclencherExceptions(ADeclencher);
    Ref<IInterface> objet;
    formateur->LireObjet(AFiltre, objet, AClasse);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    return objet;
}

QByteArray Entier(int32_t AValeur) {
    QByteArray octets(4, '\0');
    qToLittleEndian(AValeur, octets.data());
    return octets;
}

QByteArray Chaine(const QByteArray& AUtf8) {
    return Entier(int32_t(AUtf8.size())) + AUtf8;
}

D Elements(TArrayOfDomaine_& ATableau) {
    D elements;
    for (int32_t i = 0; i < ATableau.GetNombreElements(); ++i)
        elements.append(ATableau.GetElement(i));
    return elements;
}

class DomainesContainersSerialisation : public testing::Test {
protected:
    void SetUp() override {
        InitialiserFondation();
        DeclarerMetaInfoClasse(TArrayOfDomaine_::Classe());
        DeclarerMetaInfoClasse(TArrayOfDomaine::Classe());
    }
};

TEST_F(DomainesContainersSerialisation, FormeBinaireDUnTableau) {
    const Ref<TArrayOfDomaine> t = Creer<TArrayOfDomaine>(0, 100);
    t->Ajouter({1});
    t->Ajouter(TypeDomaine::Complet());
    EXPECT_EQ(Ecrire(static_cast<TCustomArray*>(t.get())),
              Chaine("TARRAYOFDOMAINE") + Entier(100) + Entier(100) + Hex("00" "00") + Entier(0) + Chaine("NIL") +
                  Hex("00" "01") + Entier(2) + Hex("0200000000000000" "feffffffffff1f00"));
}

TEST_F(DomainesContainersSerialisation, TableauxRelusALIdentique) {
    // Stray stored bits travel as they are.
    const TypeDomaine brut = TypeDomaine::DeValeur(~uint64_t(0));
    for (const auto& fabrique : {TFabriqueFormateur(Binaire), TFabriqueFormateur(AvecTailles)}) {
        for (const TClasse* classe : {&TArrayOfDomaine_::Classe(), &TArrayOfDomaine::Classe()}) {
            for (const bool trie : {false, true}) {
                SCOPED_TRACE(classe->ClassName().toStdString() + (trie ? " trie" : ""));
                const Ref<TArrayOfDomaine_> t = classe == &TArrayOfDomaine::Classe() ? Ref<TArrayOfDomaine_>(Creer<TArrayOfDomaine>(5, 3))
                                                                                    : Creer<TArrayOfDomaine_>(5, 3);
                for (const TypeDomaine& d : D{{4, 5}, brut, {}, {52}, {4, 5}})
                    t->Ajouter(d);
                if (trie) {
                    t->Trier(1, nullptr);
                    t->SetToujoursTrie(true);
                }
                const Ref<IInterface> objet = Lire(Ecrire(static_cast<TCustomArray*>(t.get()), TFSTout::Filtre(), fabrique),
                                                   &TCustomArray::Classe(), TFSTout::Filtre(), fabrique);
                auto* lu = dynamic_cast<TArrayOfDomaine_*>(objet.get());
                ASSERT_TRUE(lu);
                EXPECT_EQ(&lu->ClassType(), classe);
                EXPECT_EQ(lu->GetTaille(), t->GetTaille());
                EXPECT_EQ(lu->GetIncrementTaille(), 3);
                EXPECT_EQ(lu->GetToujoursTrie(), trie);
                EXPECT_EQ(lu->GetModeComparaison(), trie ? 1 : 0);
                const D ecrits = Elements(*t);
                const D lus = Elements(*lu);
                ASSERT_EQ(lus.size(), 5);
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(lus.at(i).Valeur(), ecrits.at(i).Valeur()) << i;
            }
        }
    }
}

TEST_F(DomainesContainersSerialisation, TableauEndommage) {
    const Ref<TArrayOfDomaine> t = Creer<TArrayOfDomaine>(0, 100);
    t->Ajouter({1});
    t->Ajouter({2});
    const QByteArray sain = Ecrire(static_cast<TCustomArray*>(t.get()));
    const qsizetype nombre = sain.size() - 16 - 4;
    for (const bool declencher : {true, false}) {
        SCOPED_TRACE(declencher);
        QByteArray octets = sain;
        octets.replace(nombre, 4, Entier(0x7FFFFFFF));
        EXPECT_EQ(MessageDe<EReadError>([&] { Lire(octets, &TCustomArray::Classe(), TFSTout::Filtre(), Binaire, declencher); }),
                  QStringLiteral("Erreur de lecture du flux"));
    }
    // Cut in the second element.
    TMemoryStream flux(sain.left(sain.size() - 3));
    Ref<IInterface> objet;
    EXPECT_THROW(Binaire(&flux)->LireObjet(TFSTout::Filtre(), objet, &TCustomArray::Classe()), EReadError);
    EXPECT_FALSE(objet);
}

TEST_F(DomainesContainersSerialisation, ParametreRecreeParSonNom) {
    const Ref<TParametreDomaine> p = Creer<TParametreDomaine>(true);
    p->SetValeur({1, 52});
    IInterface* parametre = static_cast<IParametreDomaine*>(p.get());
    // The whole form and the elements form both hold the value alone after the class name.
    const QByteArray forme = Chaine("TPARAMETREDOMAINE") + Hex("0200000000001000");
    struct Cas {
        TypeClasseFormatSerialisation Filtre;
        TFabriqueFormateur Fabrique;
        QByteArray Attendu; // not checked when empty
    };
    for (const Cas& c : {Cas{TFSTout::Filtre(), Binaire, forme}, Cas{TFSElements::Filtre(), Binaire, forme},
                         Cas{TFSTout::Filtre(), AvecTailles, {}}}) {
        SCOPED_TRACE(c.Filtre->Nom().toStdString());
        const QByteArray octets = Ecrire(parametre, c.Filtre, c.Fabrique);
        if (!c.Attendu.isEmpty()) {
            EXPECT_EQ(octets, c.Attendu);
        }
        const Ref<IParametreDomaine> lu = Lire(octets, &TCustomParametre::Classe(), c.Filtre, c.Fabrique).As<IParametreDomaine>();
        ASSERT_TRUE(lu);
        EXPECT_NE(lu.get(), static_cast<IParametreDomaine*>(p.get()));
        EXPECT_EQ(lu->GetValeur(), (TypeDomaine{1, 52}));
    }
    // A reader expecting an array refuses the parameter.
    EXPECT_EQ(MessageDe([&] { Lire(Ecrire(parametre), &TCustomArray::Classe()); }),
              QStringLiteral("Le flux contient un objet de classe TParametreDomaine là où un objet de classe TCustomArray est attendu"));
    // A value cut short.
    const QByteArray octets = Ecrire(parametre);
    TMemoryStream flux(octets.left(octets.size() - 1));
    Ref<IInterface> objet;
    EXPECT_THROW(Binaire(&flux)->LireObjet(TFSTout::Filtre(), objet), EReadError);
}

TEST_F(DomainesContainersSerialisation, ParametreEnTrace) {
    const Ref<TParametreDomaine> p = Creer<TParametreDomaine>(true);
    p->SetValeur({1, 3});
    TMemoryStream flux;
    {
        TFormateurXml formateur(&flux, false);
        TFSPourTrace::Filtre()->Serialiser(static_cast<IFSPourTrace*>(p.get()), &formateur);
    }
    const QByteArray xml = flux.Octets();
    EXPECT_TRUE(xml.endsWith("<Valeur>10</Valeur>")) << xml.toStdString();
}

} // namespace
} // namespace domaines_containers_serialisation_test
} // namespace zv
