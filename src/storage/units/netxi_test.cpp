#include "storage/units/netxi.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <gtest/gtest.h>

namespace zv {
namespace netxi_test {

using test::TOctets;
using test::TypeCoursNet;
using test::TXiCoursNet;

QByteArray EcrireBloc(TNetXi& ATable) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ATable.Serialiser(formateur);
    return flux.Octets();
}

void LireBloc(TNetXi& ATable, const QByteArray& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ATable.Deserialiser(formateur);
}

TypeCoursNet Cours(const QString& ANom, int32_t ADuree) {
    TypeCoursNet c;
    c.Nom = ANom;
    c.Duree = ADuree;
    c.Domaine = TypeDomaine{2};
    c.Actif = true;
    return c;
}

// One row of TypeCoursNet, written from the tables.
TOctets& LigneCours(TOctets& AOctets, uint32_t AIdent, const QString& ANom, int32_t ADuree) {
    return AOctets.Ligne()
        .Cardinal(AIdent)
        .Chaine(ANom)
        .Hex("0400000000000000")
        .Integer(ADuree)
        .Octet(1);
}

TEST(NetXi, UneTableVideSEcritEnHuitOctets) {
    test::TBaseNetEssai essai;
    EXPECT_EQ(EcrireBloc(*essai.Base().FCours).toHex(), QByteArray("0000000000000000"));
}

TEST(NetXi, LesLignesPortentLeCanaryEtLArticleStocke) {
    test::TBaseNetEssai essai;
    essai.Xi().FCours->Ajouter(Cours(QStringLiteral("Maths"), 60));
    essai.Xi().FCours->Ajouter(Cours(QStringLiteral("éa"), 90));
    TOctets attendu;
    attendu.Cardinal(2).Integer(2);
    LigneCours(attendu, 1, QStringLiteral("Maths"), 60);
    LigneCours(attendu, 2, QStringLiteral("éa"), 90);
    EXPECT_EQ(EcrireBloc(*essai.Base().FCours).toHex(' '), attendu.Valeur().toHex(' '));
}

TEST(NetXi, LaLectureRemonteLeCompteurEtSauteLesLignesNonEcrites) {
    test::TBaseNetEssai essai;
    TOctets bloc;
    bloc.Cardinal(3).Integer(3);
    LigneCours(bloc, 2, QStringLiteral("A"), 1);
    bloc.Hex("416E4563"); // "AnEc": nothing follows
    LigneCours(bloc, 7, QStringLiteral("B"), 2);
    try {
        LireBloc(*essai.Base().FCours, bloc.Valeur());
        ADD_FAILURE() << "the row not written gives an error";
    } catch (const EExceptionDeserializationNetDonnee& e) {
        const QString details = FormaterResultatAvecDetails(const_cast<EExceptionDeserializationNetDonnee&>(e).GetResultat().get());
        EXPECT_TRUE(details.contains(QStringLiteral("COURS - Article non écrit"))) << details.toStdString();
    }
    TXiCoursNet& cours = *essai.Xi().FCours;
    EXPECT_EQ(cours.NbArticles(), 2);
    EXPECT_EQ(cours.DernierIdent(), 7);
    EXPECT_EQ(cours.Donnees(2)->Nom, QStringLiteral("B"));
    // A new record takes the next identifier.
    const uint32_t numero = cours.Ajouter(Cours(QStringLiteral("C"), 3));
    EXPECT_EQ(cours.Donnees(numero)->Ident, 8u);
}

TEST(NetXi, UnCanaryCasseArreteLaTable) {
    test::TBaseNetEssai essai;
    TOctets bloc;
    bloc.Cardinal(1).Integer(2);
    LigneCours(bloc, 1, QStringLiteral("A"), 1);
    bloc.Hex("41725468").Zeros(30);
    try {
        LireBloc(*essai.Base().FCours, bloc.Valeur());
        ADD_FAILURE() << "a broken canary is accepted";
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("COURS - Canary article non vérifié (décalage ?)"));
    }
}

TEST(NetXi, UnIdentNulEstRefuseEtSignale) {
    test::TBaseNetEssai essai;
    TOctets bloc;
    bloc.Cardinal(0).Integer(1);
    LigneCours(bloc, 0, QStringLiteral("A"), 1);
    EXPECT_THROW(LireBloc(*essai.Base().FCours, bloc.Valeur()), EExceptionDeserializationNetDonnee);
    EXPECT_EQ(essai.Xi().FCours->NbArticles(), 0);
}

TEST(NetXi, UnIdentEnDoubleEstRefuseParLaTableEtSignale) {
    test::TBaseNetEssai essai;
    TOctets bloc;
    bloc.Cardinal(5).Integer(2);
    LigneCours(bloc, 5, QStringLiteral("A"), 1);
    LigneCours(bloc, 5, QStringLiteral("B"), 2);
    try {
        LireBloc(*essai.Base().FCours, bloc.Valeur());
        ADD_FAILURE() << "a refused row gives an error";
    } catch (const EExceptionDeserializationNetDonnee& e) {
        const QString details = FormaterResultatAvecDetails(const_cast<EExceptionDeserializationNetDonnee&>(e).GetResultat().get());
        EXPECT_TRUE(details.contains(QStringLiteral("LireArticle COURS : Erreur de création - -2"))) << details.toStdString();
    }
    ASSERT_EQ(essai.Xi().FCours->NbArticles(), 1);
    EXPECT_EQ(essai.Xi().FCours->Donnees(1)->Nom, QStringLiteral("A"));
}

// A conversion that fails on "perdu" (a reference that did not translate) and drops "abandon".
class TNetCoursConversion : public TNetXi {
public:
    TNetCoursConversion(TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable)
        : TNetXi(ABase, {1, 0, 0}, QStringLiteral("COURS"), ATable, ABaseXi, TArticle<TypeCoursNet>::Classe()) {}
    void DeserialiserArticle(const void* AArticleNet, void* AArticle, bool AModification, Ref<IErreur>& AErreur) override {
        TNetXi::DeserialiserArticle(AArticleNet, AArticle, AModification, AErreur);
        auto* cours = static_cast<TypeCoursNet*>(AArticle);
        if (cours->Nom == QStringLiteral("perdu")) {
            cours->Duree = 0;
            AjouterErreurDeserialisation(AErreur, QStringLiteral("Article inexistant TXiSallesNet - IDENT = 9"));
        } else if (cours->Nom == QStringLiteral("abandon")) {
            AErreur = ::zv::Creer<TErreurAbandonLectureArticle>();
        }
    }
};

TEST(NetXi, UneConversionEnErreurGardeLaLigneEtUneConversionAbandonneeLaSaute) {
    test::TBaseNetEssai essai;
    TNetCoursConversion unite(&essai.Base(), &essai.Xi(), essai.Xi().FCours);
    TOctets bloc;
    bloc.Cardinal(3).Integer(3);
    LigneCours(bloc, 1, QStringLiteral("perdu"), 5);
    LigneCours(bloc, 2, QStringLiteral("abandon"), 6);
    LigneCours(bloc, 3, QStringLiteral("C"), 7);
    try {
        LireBloc(unite, bloc.Valeur());
        ADD_FAILURE() << "the failed conversion is not reported";
    } catch (const EExceptionDeserializationNetDonnee& e) {
        const QString details = FormaterResultatAvecDetails(const_cast<EExceptionDeserializationNetDonnee&>(e).GetResultat().get());
        EXPECT_TRUE(details.contains(QStringLiteral("IDENT = 9"))) << details.toStdString();
        EXPECT_FALSE(details.contains(QStringLiteral("abandon"))) << details.toStdString();
    }
    TXiCoursNet& cours = *essai.Xi().FCours;
    ASSERT_EQ(cours.NbArticles(), 2);
    EXPECT_EQ(cours.Donnees(1)->Nom, QStringLiteral("perdu"));
    EXPECT_EQ(cours.Donnees(1)->Duree, 0);
    EXPECT_EQ(cours.Donnees(2)->Nom, QStringLiteral("C"));
}

TEST(NetXi, UnNombreDeLignesImpossibleEstRefuseAvantToutAjout) {
    test::TBaseNetEssai essai;
    TOctets bloc;
    bloc.Cardinal(0).Integer(0x10000000);
    EXPECT_THROW(LireBloc(*essai.Base().FCours, bloc.Valeur()), EExceptionLectureStream);
    EXPECT_THROW(LireBloc(*essai.Base().FCours, QByteArray::fromHex("000000")), EExceptionLectureStream);
}

TEST(NetXi, LaPersistanceDonneLIdentSuivant) {
    test::TBaseNetEssai essai;
    TXiCoursNet& cours = *essai.Xi().FCours;
    EXPECT_EQ(cours.GetPersistance().get(), static_cast<IPersistanceXi*>(essai.Base().FCours));
    const uint32_t a = cours.Ajouter(Cours(QStringLiteral("A"), 1));
    const uint32_t b = cours.Ajouter(Cours(QStringLiteral("B"), 1));
    EXPECT_EQ(cours.Donnees(a)->Ident, 1u);
    EXPECT_EQ(cours.Donnees(b)->Ident, 2u);
    EXPECT_EQ(cours.DernierIdent(), 2);
}

TEST(NetXi, LEnvoiPartielNEcritQueLesArticlesChanges) {
    test::TBaseNetEssai essai;
    TXiCoursNet& cours = *essai.Xi().FCours;
    cours.Ajouter(Cours(QStringLiteral("A"), 1));
    essai.Base().EntrerEtat(etats_net_base::EnvoiPartiel);
    const uint32_t b = cours.Ajouter(Cours(QStringLiteral("B"), 2));
    TOctets attendu;
    attendu.Cardinal(2).Integer(1);
    LigneCours(attendu, b, QStringLiteral("B"), 2);
    EXPECT_EQ(EcrireBloc(*essai.Base().FCours).toHex(' '), attendu.Valeur().toHex(' '));
    essai.Base().QuitterEtat(etats_net_base::EnvoiPartiel);
    EXPECT_TRUE(essai.Base().FCours->ArticlesModifies().empty());
}

TEST(NetXi, RejouerSurUnArticleDisparuNeFaitRien) {
    test::TBaseNetEssai essai;
    TNetXi& table = *essai.Base().FCours;
    TypeCoursNet stocke = Cours(QStringLiteral("X"), 5);
    for (int32_t action : {cActionModification, cActionSuppression}) {
        Ref<IErreur> erreur;
        table.TraiterCommande(&stocke, action, erreur, 42);
        EXPECT_FALSE(erreur);
    }
    EXPECT_EQ(essai.Xi().FCours->NbArticles(), 0);
}

} // namespace netxi_test
} // namespace zv
