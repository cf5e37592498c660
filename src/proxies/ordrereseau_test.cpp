// Network orders: a request on a database of this process runs on the spot, and an order crosses
// as its class and its reply, re-created on the other side by its instantiator.

#include "proxies/ordrereseau.h"

#include "foundation/errors/erreur.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "proxies/comportementcs.h"
#include "proxies/initialisation.h"
#include "proxies/testsupportinterlocuteurs.h"
#include "records/formatters/binaryformatter.h"

#include <gtest/gtest.h>

namespace zv {
namespace ordrereseau_test {
namespace {

// Executes into FAttendu, counting its runs.
class TRequeteEssai : public TRequeteReseau {
    ZV_CLASSE(TRequeteEssai, TRequeteReseau)
public:
    using TRequeteReseau::TRequeteReseau;
    void Executer(Ref<IResultat>& AResultat) override {
        ++FExecutions;
        AResultat = FAttendu;
    }
    Ref<IBaseDeDonneesLocale> GetBaseDeDonnees() override { return FBase; }
    int FExecutions = 0;
    Ref<IResultat> FAttendu;
    Ref<IBaseDeDonneesLocale> FBase;
};

class TBaseEssai : public TImplemente<TObjetInterfacable, IBaseDeDonneesLocale> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TBaseEssai(bool ALocale) : TImplemente(true), FLocale(ALocale) {}
    bool EstLocale() override { return FLocale; }
    bool FLocale;
};

class OrdresReseau : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserProxies();
        DeclarerMetaInfoClasse(TRequeteEssai::Classe());
    }
};

TEST_F(OrdresReseau, RequestOnALocalDatabaseRunsWithoutTheInterlocutor) {
    // The interlocutor of these requests could not run them: only the local shortcut can.
    const Ref<test::TInterlocuteurDistantTest> distant = Creer<test::TInterlocuteurDistantTest>(1);
    const Ref<IResultat> erreur = Creer<TErreur>("Droits insuffisants");
    const Ref<TRequeteEssai> locale = Creer<TRequeteEssai>(distant.get());
    locale->FBase = Creer<TBaseEssai>(true);
    locale->FAttendu = erreur;
    Ref<IResultat> resultat;
    locale->Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
    EXPECT_EQ(locale->FExecutions, 1);
    EXPECT_EQ(resultat, erreur);
    EXPECT_EQ(locale->Resultat(), erreur);

    // No database, or one elsewhere: the order goes to the interlocutor.
    for (const bool avecBase : {false, true}) {
        const Ref<TRequeteEssai> envoyee = Creer<TRequeteEssai>(distant.get());
        if (avecBase)
            envoyee->FBase = Creer<TBaseEssai>(false);
        EXPECT_THROW(envoyee->Envoyer(TComportementSynchrone::Comportement(), 0, resultat), EIntfCastError);
        EXPECT_EQ(envoyee->FExecutions, 0);
    }
}

// What the receiving side reads: the order re-created from its class, then its reply.
Ref<TOrdreReseau> LireOrdre(const QByteArray& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    Ref<IInterface> objet;
    formateur.LireObjet(TFSTout::Filtre(), objet, &TOrdreReseau::Classe());
    Ref<TOrdreReseau> ordre(dynamic_cast<TOrdreReseau*>(objet.get()));
    if (ordre)
        ordre->DeserialiserReponse(&formateur, TFSTout::Filtre());
    return ordre;
}

QByteArray EcrireOrdre(TOrdreReseau* AOrdre) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.EcrireObjet(AOrdre, TFSTout::Filtre());
    AOrdre->SerialiserReponse(&formateur, TFSTout::Filtre());
    return flux.Octets();
}

QByteArray Chaine(const QByteArray& ATexte) {
    const auto n = uint32_t(ATexte.size());
    return QByteArray(reinterpret_cast<const char*>(&n), 4) + ATexte;
}

TEST_F(OrdresReseau, OrderCrossesAsItsClassAndItsReply) {
    const Ref<TRequeteEssai> ordre = Creer<TRequeteEssai>(nullptr);
    Ref<IResultat> resultat;
    ordre->FAttendu = Creer<TErreur>("Base introuvable");
    ordre->ExecuterLocalement(resultat);

    // The class name, the result's class name, its sub-results (none) and its message.
    const QByteArray octets = EcrireOrdre(ordre.get());
    EXPECT_EQ(octets, Chaine("TREQUETEESSAI") + Chaine("TERREUR") + QByteArray::fromHex("00000000") +
                          Chaine("Base introuvable"));
    const Ref<TOrdreReseau> lu = LireOrdre(octets);
    ASSERT_TRUE(lu);
    EXPECT_EQ(&lu->ClassType(), &TRequeteEssai::Classe());
    EXPECT_EQ(lu->NomOrdre(), QStringLiteral("TRequeteEssai"));
    EXPECT_FALSE(lu->Interlocuteur());
    ASSERT_TRUE(lu->Resultat());
    EXPECT_TRUE(lu->Resultat()->EstErreur());
    EXPECT_EQ(lu->Resultat()->GetMessage(), QStringLiteral("Base introuvable"));

    // A success carries no result.
    const Ref<TRequeteEssai> reussie = Creer<TRequeteEssai>(nullptr);
    EXPECT_EQ(EcrireOrdre(reussie.get()), Chaine("TREQUETEESSAI") + Chaine("NIL"));
    EXPECT_FALSE(LireOrdre(EcrireOrdre(reussie.get()))->Resultat());
}

TEST_F(OrdresReseau, AReplyIsReadOnlyIntoAnOrderAndAResult) {
    const QByteArray requete = Chaine("TREQUETEESSAI");
    // Another serialisable class where an order, then a result, is expected: refused before it
    // is made.
    EXPECT_THROW(LireOrdre(Chaine("TRESULTAT") + Chaine("NIL")), EClasseInattendue);
    EXPECT_THROW(LireOrdre(requete + Chaine("TREQUETEESSAI")), EClasseInattendue);
}

} // namespace
} // namespace ordrereseau_test
} // namespace zv
