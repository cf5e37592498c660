// Record parameters of service calls: numbers cross as identifiers, a genre chooses the table, the
// serialisers cross with their tables; the 60-character short string.

#include "services/serialisateursarticle.h"

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "foundation/types/chainecourte.h"
#include "records/formatters/binaryformatter.h"
#include "services/exceptionsservices.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/staffing/relationsprofesseur.h"
#include "services/testsupportservices.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/contexteserialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace serialisateursarticle_test {
namespace {

using test::Hex;
using test::MessageDe;

// A base and the context its reader finds it through.
struct TCote {
    TCote() : FContexte(Creer<TContexteSerialisation>()) {
        FContexte->SetObjetNomme(QStringLiteral("BaseXi"), &FBase.Xi());
    }
    TXiRessource* Ressources() { return FBase.Xi().XiRessource; }
    uint32_t Ajouter(const QString& ANom) { return FBase.AjouterRessource(TypeGenreRessource::Professeur, ANom); }
    // The resource of identifier AIdent.
    uint32_t AjouterJumeau(const QString& ANom, uint32_t AIdent) {
        Ressources()->SetDernierIdent(int32_t(AIdent) - 1);
        return Ajouter(ANom);
    }

    test::TBaseServicesEssai FBase;
    Ref<TContexteSerialisation> FContexte;
};

// Writes the container's value with ASerialisateur in AEcrivain's context, reads it back in
// ALecteur's into a new container of ALecteurSerialisateur.
class SerialisateursArticle : public ::testing::Test {
protected:
    QByteArray Ecrire(ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneur, TCote& ACote) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        formateur.SetContexte(ACote.FContexte.get());
        ASerialisateur->ConteneurVersFormateur(AConteneur, &formateur, false);
        return flux.Octets();
    }
    void Lire(ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneur, TCote& ACote, const QByteArray& AOctets) {
        TMemoryStream flux(AOctets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        formateur.SetContexte(ACote.FContexte.get());
        ASerialisateur->FormateurVersConteneur(AConteneur, &formateur, false);
    }
    // The serialiser written as an object by one side and read back by the other.
    Ref<ISerialisateurParametre> Transmettre(ISerialisateurParametre* ASerialisateur, TCote& ALecteur) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        formateur.SetContexte(FA.FContexte.get());
        formateur.EcrireObjet(ASerialisateur, TFSTout::Filtre());
        flux.SetPosition(0);
        TBinaryFormatter lecteur(TEncoding::UTF8(), &flux, false);
        lecteur.SetContexte(ALecteur.FContexte.get());
        return LireObjetDe<ISerialisateurParametre, TSerialisateurParametre>(&lecteur, TFSTout::Filtre());
    }
    // The number serialiser of ANumeroSelonGenre of a description of the service of the tests.
    Ref<ISerialisateurParametre> SerialisateurGenre(const QList<TXiClientServeur_*>& ATables) {
        FInfo = InfoServiceInvocable<IServiceEssai>();
        DeclarerParametreNumeroEtGenreArticle(FInfo.get(), QStringLiteral("NomSelonGenre"), QStringLiteral("ANumero"),
                                              ATables, QStringLiteral("AGenre"));
        return FInfo->GetInfoMethodeDeNom(QStringLiteral("NomSelonGenre"))->GetInfoParametre(QStringLiteral("ANumero"))->FSerialisateur;
    }

    TCote FA;
    TCote FB;
    Ref<IInfoServiceInvocable> FInfo;
};

TEST_F(SerialisateursArticle, LeNumeroTraverseCommeIdentifiant) {
    const uint32_t durandA = FA.AjouterJumeau(QStringLiteral("Durand"), 0x65);
    FB.Ajouter(QStringLiteral("Autre"));
    const uint32_t durandB = FB.AjouterJumeau(QStringLiteral("Durand"), 0x65);
    ASSERT_NE(durandA, durandB);
    const Ref<TSerialisateurNumeroArticle> ecrivain = Creer<TSerialisateurNumeroArticle>(FA.Ressources());
    const Ref<TSerialisateurNumeroArticle> lecteur = Creer<TSerialisateurNumeroArticle>(FB.Ressources());
    TConteneurParametreCardinal conteneur(QStringLiteral("ANumero"));
    conteneur.FValeur = durandA;
    const QByteArray octets = Ecrire(ecrivain.get(), &conteneur, FA);
    EXPECT_EQ(octets, Hex("65000000"));
    Lire(lecteur.get(), &conteneur, FB, octets);
    EXPECT_EQ(conteneur.FValeur, durandB);

    // 0 crosses unchanged, both ways.
    conteneur.FValeur = 0;
    EXPECT_EQ(Ecrire(ecrivain.get(), &conteneur, FA), Hex("00000000"));
    conteneur.FValeur = 7;
    Lire(lecteur.get(), &conteneur, FB, Hex("00000000"));
    EXPECT_EQ(conteneur.FValeur, 0u);

    // A number no record has, or an identifier no record holds: the record does not exist.
    conteneur.FValeur = 999;
    EXPECT_THROW(Ecrire(ecrivain.get(), &conteneur, FA), EExceptionArticleInexistant);
    EXPECT_EQ(MessageDe([&] { Lire(lecteur.get(), &conteneur, FB, Hex("e7030000")); }), QStringLiteral("Article inexistant"));
}

TEST_F(SerialisateursArticle, LeGenreChoisitLaTable) {
    const uint32_t durandA = FA.AjouterJumeau(QStringLiteral("Durand"), 0x42);
    FB.Ajouter(QStringLiteral("Autre"));
    const uint32_t durandB = FB.AjouterJumeau(QStringLiteral("Durand"), 0x42);
    const Ref<ISerialisateurParametre> serialisateur = SerialisateurGenre({FA.Ressources(), nullptr});
    std::unique_ptr<TConteneurParametre> conteneur = serialisateur->CreerConteneur(QStringLiteral("ANumero"));
    auto* numero = static_cast<TConteneurNumeroEtGenreArticle*>(conteneur.get());
    ASSERT_TRUE(numero->FConteneurGenreArticle);
    auto& genre = *static_cast<uint8_t*>(numero->FConteneurGenreArticle->FAdresseValeur);
    struct TCas {
        uint8_t FGenre;
        uint32_t FNumero;
        const char* FOctets;
    };
    // Genre 0: the resource's identifier; genre 1, whose entry is none: the raw number.
    for (const TCas& c : {TCas{0, durandA, "00" "42000000"}, TCas{1, 0x1234, "01" "34120000"}, TCas{0, 0, "00" "00000000"}}) {
        genre = c.FGenre;
        numero->FValeur = c.FNumero;
        EXPECT_EQ(Ecrire(serialisateur.get(), numero, FA), Hex(c.FOctets)) << int(c.FGenre);
    }
    const Ref<ISerialisateurParametre> lecteur = Transmettre(serialisateur.get(), FB);
    std::unique_ptr<TConteneurParametre> lu = lecteur->CreerConteneur(QStringLiteral("ANumero"));
    auto* numeroLu = static_cast<TConteneurNumeroEtGenreArticle*>(lu.get());
    Lire(lecteur.get(), numeroLu, FB, Hex("00" "42000000"));
    EXPECT_EQ(numeroLu->FValeur, durandB);
    Lire(lecteur.get(), numeroLu, FB, Hex("01" "34120000"));
    EXPECT_EQ(numeroLu->FValeur, 0x1234u);
    EXPECT_EQ(*static_cast<uint8_t*>(numeroLu->FConteneurGenreArticle->FAdresseValeur), 1);

    // A genre beyond the list: refused before anything is read or written.
    genre = 2;
    {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        EXPECT_THROW(serialisateur->ConteneurVersFormateur(numero, &formateur, false), EArgumentInvalide);
        EXPECT_EQ(flux.GetSize(), 0) << "nothing written";
    }
    numeroLu->FValeur = 5;
    EXPECT_THROW(Lire(lecteur.get(), numeroLu, FB, Hex("02" "42000000")), EArgumentInvalide);
    EXPECT_EQ(numeroLu->FValeur, 5u);
    lecteur->DetruireConteneur(std::move(lu), true);
    serialisateur->DetruireConteneur(std::move(conteneur), true);
}

TEST_F(SerialisateursArticle, UnSerialisateurReluNommeLesMemesTables) {
    const Ref<TSerialisateurNumeroArticle> numero = Creer<TSerialisateurNumeroArticle>(FA.Ressources());
    const Ref<ISerialisateurParametre> numeroLu = Transmettre(numero.get(), FB);
    auto* relu = dynamic_cast<TSerialisateurNumeroArticle*>(numeroLu.get());
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->Table(), FB.Ressources());
    EXPECT_EQ(relu->NomTable(), QStringLiteral("TXiRessource"));

    TXiCours* cours = FA.FBase.Xi().XiCours;
    const Ref<ISerialisateurParametre> genre = SerialisateurGenre({FA.Ressources(), nullptr, cours});
    const Ref<ISerialisateurParametre> genreLu = Transmettre(genre.get(), FB);
    auto* genreRelu = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(genreLu.get());
    ASSERT_TRUE(genreRelu);
    EXPECT_EQ(genreRelu->CheminGenre(), QStringList{QStringLiteral("AGenre")});
    EXPECT_EQ(genreRelu->NomsTables(), (QStringList{QStringLiteral("TXiRessource"), QString(), QStringLiteral("TXiCours")}));
    EXPECT_EQ(genreRelu->Tables(), (QList<TXiClientServeur_*>{FB.Ressources(), nullptr, FB.FBase.Xi().XiCours}));
}

// A whole record crosses in its stored layout: its references as identifiers, read back as the
// reader's numbers.
TEST(SerialisateurArticle, UnArticleTraverseDansSaFormeStockee) {
    InitialiserServices();
    test::TNetBaseZVEssai a;
    test::TNetBaseZVEssai b;
    // The stored tables of today's files.
    for (test::TNetBaseZVEssai* base : {&a, &b})
        base->Base().SetVersionFichier(TypeVersion::Create({13, 0, 0, 0}), true);
    const auto ajouter = [](test::TNetBaseZVEssai& ABase, TypeGenreRessource AGenre, const QString& ANom, uint32_t AIdent) {
        if (AIdent != 0)
            ABase.Xi().XiRessource->SetDernierIdent(int32_t(AIdent) - 1);
        TypeRessource ressource;
        ABase.Xi().XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = ANom;
        return ABase.Xi().XiRessource->Ajouter(ressource);
    };
    const uint32_t profA = ajouter(a, TypeGenreRessource::Professeur, QStringLiteral("Durand"), 0x70);
    const uint32_t l2A = ajouter(a, TypeGenreRessource::Classe, QStringLiteral("L2"), 0x71);
    ajouter(b, TypeGenreRessource::Classe, QStringLiteral("L1"), 0);
    const uint32_t profB = ajouter(b, TypeGenreRessource::Professeur, QStringLiteral("Durand"), 0x70);
    const uint32_t l2B = ajouter(b, TypeGenreRessource::Classe, QStringLiteral("L2"), 0x71);
    ASSERT_NE(profA, profB);
    const auto contexte = [](test::TNetBaseZVEssai& ABase) {
        Ref<TContexteSerialisationNetBase> c = Creer<TContexteSerialisationNetBase>(&ABase.Base());
        c->SetObjetNomme(QStringLiteral("BaseXi"), &ABase.Xi());
        return c;
    };
    const Ref<TContexteSerialisationNetBase> contexteA = contexte(a);
    const Ref<TContexteSerialisationNetBase> contexteB = contexte(b);

    const Ref<TSerialisateurArticle> ecrivain = Creer<TSerialisateurArticle>(a.Xi().XiRelationProfesseurDiplome);
    const std::unique_ptr<TConteneurParametre> conteneur = ecrivain->CreerConteneur(QStringLiteral("ARelation"));
    const TypeRelationProfesseurDiplome relation{0, profA, l2A};
    ecrivain->CopierMemoire(&relation, conteneur->FAdresseValeur, false);
    TMemoryStream flux;
    {
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        formateur.SetContexte(contexteA.get());
        ecrivain->ConteneurVersFormateur(conteneur.get(), &formateur, false);
    }
    // The stored layout: the record's own identifier, then each reference's.
    EXPECT_EQ(flux.Octets(), Hex("00000000" "70000000" "71000000"));

    // The serialiser itself crosses with its stored table's name.
    TMemoryStream description;
    TBinaryFormatter ecriture(TEncoding::UTF8(), &description, false);
    ecriture.SetContexte(contexteA.get());
    ecriture.EcrireObjet(static_cast<ISerialisateurParametre*>(ecrivain.get()), TFSTout::Filtre());
    description.SetPosition(0);
    TBinaryFormatter lecture(TEncoding::UTF8(), &description, false);
    lecture.SetContexte(contexteB.get());
    const Ref<ISerialisateurParametre> lecteur = LireObjetDe<ISerialisateurParametre, TSerialisateurParametre>(&lecture, TFSTout::Filtre());
    auto* article = dynamic_cast<TSerialisateurArticle*>(lecteur.get());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->Table(), b.Xi().XiRelationProfesseurDiplome);
    EXPECT_EQ(lecteur->TailleMemoire(), int32_t(sizeof(TypeRelationProfesseurDiplome)));

    const std::unique_ptr<TConteneurParametre> lu = lecteur->CreerConteneur(QStringLiteral("ARelation"));
    flux.SetPosition(0);
    TBinaryFormatter lecteurFlux(TEncoding::UTF8(), &flux, false);
    lecteurFlux.SetContexte(contexteB.get());
    lecteur->FormateurVersConteneur(lu.get(), &lecteurFlux, false);
    const auto& relue = *static_cast<const TypeRelationProfesseurDiplome*>(lu->FAdresseValeur);
    EXPECT_EQ(relue.NumeroProfesseur, profB);
    EXPECT_EQ(relue.NumeroDiplome, l2B);

    // A reference the reader's base does not hold: the record is refused.
    TMemoryStream inconnu(Hex("00000000" "99000000" "71000000"));
    TBinaryFormatter lecteurInconnu(TEncoding::UTF8(), &inconnu, false);
    EXPECT_THROW(lecteur->FormateurVersConteneur(lu.get(), &lecteurInconnu, false), Exception);
}

TEST(ChaineCourte60, SoixanteCaracteresPassentSoixanteEtUnRefuses) {
    TypeChaineCourte60 chaine;
    const QString soixante(60, QLatin1Char('x'));
    TexteVersChaineCourte(chaine, soixante + QStringLiteral("yz"));
    EXPECT_EQ(chaine.FLongueur, 60);
    EXPECT_EQ(ChaineCourteVersTexte(chaine), soixante);
    chaine.FLongueur = 61;
    EXPECT_EQ(MessageDe([&] { ChaineCourteVersTexte(chaine); }),
              QStringLiteral("Une chaîne courte de taille 61 ne peut être traitée en tant que TypeChaineCourte60"));
}

} // namespace
} // namespace serialisateursarticle_test
} // namespace zv
