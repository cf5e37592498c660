#include "storage/basefile/commandes.h"

#include "foundation/domains/parametredomaine.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <gtest/gtest.h>

namespace zv {
namespace commandes_test {

using test::TOctets;
using test::TypeCoursNet;

// A whole "CMD" block around ACorps (the alias and the command's fields).
QByteArray BlocCommande(const QByteArray& ACorps) {
    TOctets o;
    o.Chaine(QStringLiteral("CMD")).Integer(int32_t(ACorps.size())).Brut(ACorps);
    return o.Valeur();
}

// The stored row of a course, as the table holds it.
TOctets& CoursStocke(TOctets& AOctets, uint32_t AIdent, const QString& ANom, int32_t ADuree) {
    return AOctets.Cardinal(AIdent).Chaine(ANom).Hex("0A00000000000000").Integer(ADuree).Octet(0);
}

// Reads the command blocks of AOctets against the base and replays them.
void Rejouer(test::TNetBaseEssai& ABase, const QByteArray& AOctets) {
    TMemoryStream flux(AOctets);
    TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
    formateur.SetFichier(ABase.Fichier());
    Ref<IErreur> erreur;
    while (formateur.ProchainEstCommande())
        formateur.LireCommande(erreur)->Appliquer(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

struct TCommandesEssai : test::TBaseNetEssai {
    TCommandesEssai() {
        TypeCoursNet c;
        c.Domaine = TypeDomaine{1, 3};
        for (const char* nom : {"Maths", "Physique", "Chimie"}) {
            c.Nom = QString::fromLatin1(nom);
            c.Duree = 60;
            Xi().FCours->Ajouter(c);
        }
    }
    QByteArray Serialiser(TCommandeModification& ACommande) { return Base().SerialiserCommande(ACommande).Flux; }
};

TEST(Commandes, MAPorteLOperationEtLaLigneStockee) {
    TCommandesEssai essai;
    Ref<TCommandeModificationArticleElementaire> ma =
        Creer<TCommandeModificationArticleElementaire>(essai.Base().FCours, 2, uint8_t(0x81));
    EXPECT_EQ(ma->Operation(), 1); // the low 7 bits
    TOctets ligne;
    ligne.Octet(0).Cardinal(2).Integer(int32_t(sizeof(TypeCoursNet)));
    CoursStocke(ligne, 2, QStringLiteral("Physique"), 60);
    TOctets corps;
    corps.Chaine(QStringLiteral("MA")).Chaine(QStringLiteral("COURS")).Integer(1).Integer(ligne.Taille()).Brut(ligne.Valeur());
    EXPECT_EQ(essai.Serialiser(*ma).toHex(' '), BlocCommande(corps.Valeur()).toHex(' '));
    EXPECT_TRUE(ma->Actions().Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier));
    EXPECT_TRUE(ma->Actions().Contient(TypeActionCommandeSerialisee::ACS_DiffusionClient));
}

TEST(Commandes, MAPourUnArticleAbsentPorteLIdentZero) {
    TCommandesEssai essai;
    Ref<TCommandeModificationArticleElementaire> ma =
        Creer<TCommandeModificationArticleElementaire>(essai.Base().FCours, 99, cActionSuppression);
    TOctets ligne;
    ligne.Octet(0).Cardinal(0).Integer(int32_t(sizeof(TypeCoursNet)));
    ligne.Cardinal(0).Integer(0).Zeros(8).Integer(0).Octet(0);
    TOctets corps;
    corps.Chaine(QStringLiteral("MA")).Chaine(QStringLiteral("COURS")).Integer(2).Integer(ligne.Taille()).Brut(ligne.Valeur());
    EXPECT_EQ(essai.Serialiser(*ma), BlocCommande(corps.Valeur()));
}

TEST(Commandes, SBMPEtNOOntLeursChamps) {
    TCommandesEssai essai;
    TOctets sb;
    sb.Chaine(QStringLiteral("SB")).Chaine(QStringLiteral("COURS")).Integer(3).Cardinal(3).Cardinal(1).Cardinal(2);
    EXPECT_EQ(essai.Serialiser(*Creer<TCommandeSuppressionArticlesBatch>(essai.Base().FCours, TCardinalDynArray{3, 1, 2})),
              BlocCommande(sb.Valeur()));

    TOctets mp;
    mp.Chaine(QStringLiteral("MP")).Chaine(QStringLiteral("PARAMBASE")).Chaine(QStringLiteral("GRILLE")).Integer(7).Integer(0);
    EXPECT_EQ(essai.Serialiser(*Creer<TCommandeModificationParametreBase>(essai.Base().FParametres,
                                                                          TCommandeModificationParametreBase::TypeParametres{},
                                                                          7, QStringLiteral("GRILLE"))),
              BlocCommande(mp.Valeur()));

    const TGUID interface{0x11223344, 0x5566, 0x7788, {0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00}};
    Ref<TCommandeNotification> no = Creer<TCommandeNotification>(essai.Base().FNotifications, QByteArray(), 5, interface);
    TOctets attendu;
    attendu.Chaine(QStringLiteral("NO")).Chaine(QStringLiteral("NOTIFICATIONS")).Hex("4433221166558877")
        .Hex("99AABBCCDDEEFF00").Integer(5).Integer(0);
    EXPECT_EQ(essai.Serialiser(*no), BlocCommande(attendu.Valeur()));
    EXPECT_FALSE(no->Actions().Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier));
}

TEST(Commandes, DeuxCommandesDeSuiteSontDeuxBlocsIndependants) {
    TCommandesEssai essai;
    Ref<TCommandeSuppressionArticlesBatch> sb = Creer<TCommandeSuppressionArticlesBatch>(essai.Base().FCours, TCardinalDynArray{1});
    EXPECT_EQ(essai.Serialiser(*sb), essai.Serialiser(*sb));
}

TEST(Commandes, SBRejoueNeSupprimeQueCeQuiExisteEncore) {
    TCommandesEssai essai;
    TOctets sb;
    sb.Chaine(QStringLiteral("SB")).Chaine(QStringLiteral("COURS")).Integer(3).Cardinal(1).Cardinal(2).Cardinal(3);
    essai.Xi().FCours->Supprimer(2);
    Rejouer(essai.Base(), BlocCommande(sb.Valeur()));
    EXPECT_EQ(essai.Xi().FCours->NbArticles(), 0);
}

TEST(Commandes, MAEtMPEtNOSeRejouentSurLeurUnite) {
    TCommandesEssai essai;
    TOctets ligne;
    ligne.Octet(0).Cardinal(0).Integer(12345); // the size is ignored on reading
    CoursStocke(ligne, 9, QStringLiteral("Histoire"), 30);
    TOctets ma;
    ma.Chaine(QStringLiteral("MA")).Chaine(QStringLiteral("COURS")).Integer(0).Integer(ligne.Taille()).Brut(ligne.Valeur());

    Ref<TParametreDomaine> parametre = Creer<TParametreDomaine>(true);
    parametre->SetValeur(TypeDomaine{4});
    const QByteArray mp = essai.Serialiser(*Creer<TCommandeModificationParametreBase>(
        essai.Base().FParametres, TCommandeModificationParametreBase::TypeParametres{{QStringLiteral("Semaines"), parametre}}, 0,
        QStringLiteral("GRILLE")));

    TOctets no;
    no.Chaine(QStringLiteral("NO")).Chaine(QStringLiteral("NOTIFICATIONS")).Zeros(16).Integer(3).Integer(2).Hex("ABCD");
    int32_t methode = -1;
    QByteArray arguments;
    essai.Base().FNotifications->SetRecepteur([&](const TGUID&, int32_t AMethode, const QByteArray& AArguments) {
        methode = AMethode;
        arguments = AArguments;
    });

    Rejouer(essai.Base(), BlocCommande(ma.Valeur()) + mp + BlocCommande(no.Valeur()));
    ASSERT_EQ(essai.Xi().FCours->NbArticles(), 4);
    EXPECT_EQ(essai.Xi().FCours->Donnees(4)->Nom, QStringLiteral("Histoire"));
    EXPECT_EQ(essai.Xi().FCours->Donnees(4)->Ident, 9u);
    EXPECT_EQ(essai.Xi().FCours->DernierIdent(), 9);
    EXPECT_EQ(essai.Base().FParametres->FBlocsRejoues, QStringList{QStringLiteral("GRILLE")});
    EXPECT_EQ(methode, 3);
    EXPECT_EQ(arguments, QByteArray::fromHex("ABCD"));
}

TEST(Commandes, UnBlocQuiNommeUneAutreClasseEstRefuse) {
    TCommandesEssai essai;
    TOctets inconnue;
    inconnue.Chaine(QStringLiteral("XX")).Chaine(QStringLiteral("COURS"));
    // Inside "MP", a serialisable class that is no typed parameter.
    TOctets erreur;
    erreur.Chaine(QStringLiteral("MP")).Chaine(QStringLiteral("PARAMBASE")).Chaine(QStringLiteral("B")).Integer(0).Integer(1)
        .Chaine(QStringLiteral("p")).Chaine(QStringLiteral("TERREUR")).Integer(0).Integer(0);
    TOctets courte;
    courte.Chaine(QStringLiteral("SB")).Chaine(QStringLiteral("COURS")).Integer(1000);
    for (const QByteArray& corps : {inconnue.Valeur(), erreur.Valeur(), courte.Valeur()}) {
        TMemoryStream flux(BlocCommande(corps));
        TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
        formateur.SetFichier(essai.Base().Fichier());
        ASSERT_TRUE(formateur.ProchainEstCommande());
        Ref<IErreur> resultat;
        try {
            formateur.LireCommande(resultat);
            ADD_FAILURE() << corps.toHex().toStdString();
        } catch (const EExceptionLectureStream& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("LireCommande "))) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(essai.Xi().FCours->NbArticles(), 3);
}

// Once a number no longer matches the identifier (record 1 deleted, its number given to a new
// record whose identifier is 4), "MA" carries the identifier, and "MA" and "SB" replayed find
// their records by identifier whatever numbers the table gave them.
TEST(Commandes, LesCommandesNommentLesArticlesParLeurIdentifiant) {
    TCommandesEssai essai;
    ASSERT_TRUE(static_cast<TCustomXi*>(essai.Xi().FCours)->Supprimer(1));
    TypeCoursNet c;
    c.Domaine = TypeDomaine{1, 3};
    c.Nom = QStringLiteral("Histoire");
    c.Duree = 60;
    ASSERT_EQ(essai.Xi().FCours->Ajouter(c), 1u);
    ASSERT_EQ(essai.Xi().FCours->Donnees(1)->Ident, 4u);

    TOctets ligne;
    ligne.Octet(0).Cardinal(4).Integer(int32_t(sizeof(TypeCoursNet)));
    CoursStocke(ligne, 4, QStringLiteral("Histoire"), 60);
    TOctets corps;
    corps.Chaine(QStringLiteral("MA")).Chaine(QStringLiteral("COURS")).Integer(1).Integer(ligne.Taille()).Brut(ligne.Valeur());
    EXPECT_EQ(essai.Serialiser(*Creer<TCommandeModificationArticleElementaire>(essai.Base().FCours, 1, cActionModification)),
              BlocCommande(corps.Valeur()));

    // Identifier 3 is number 3, identifier 4 is number 1: the change goes to number 3, the
    // deletion of 4 and of 9 (held by none) to number 1.
    TOctets modifie;
    modifie.Octet(0).Cardinal(3).Integer(0);
    CoursStocke(modifie, 3, QStringLiteral("Chimie organique"), 90);
    TOctets ma;
    ma.Chaine(QStringLiteral("MA")).Chaine(QStringLiteral("COURS")).Integer(1).Integer(modifie.Taille()).Brut(modifie.Valeur());
    TOctets sb;
    sb.Chaine(QStringLiteral("SB")).Chaine(QStringLiteral("COURS")).Integer(2).Cardinal(4).Cardinal(9);
    Rejouer(essai.Base(), BlocCommande(ma.Valeur()) + BlocCommande(sb.Valeur()));
    EXPECT_FALSE(essai.Xi().FCours->Existe(1));
    ASSERT_TRUE(essai.Xi().FCours->Existe(2));
    EXPECT_EQ(essai.Xi().FCours->Donnees(2)->Nom, QStringLiteral("Physique"));
    ASSERT_TRUE(essai.Xi().FCours->Existe(3));
    EXPECT_EQ(essai.Xi().FCours->Donnees(3)->Nom, QStringLiteral("Chimie organique"));
    EXPECT_EQ(essai.Xi().FCours->Donnees(3)->Duree, 90);
}

} // namespace commandes_test
} // namespace zv
