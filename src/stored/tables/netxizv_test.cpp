// Reference translation, the choice of a stored layout by file version, and the commands of the
// changes of a stored table on a base with transactions.

#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

#include "foundation/errors/resultat.h"
#include "records/database/publisherbasexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace netxizv_test {
namespace {

QString Texte(const Ref<IErreur>& AErreur) {
    return AErreur ? FormaterResultatAvecDetails(AErreur.get()) : QString();
}

struct Traduction : ::testing::Test {
    Traduction() {
        test::TypeSalleNet s;
        s.Nom = QStringLiteral("A");
        FSalles().Ajouter(s);
        s.Nom = QStringLiteral("B");
        FSalleB = FSalles().Ajouter(s); // identifier 2
        FSalles().Supprimer(FSalles().NumeroDepuisIdent(1));
    }
    test::TXiSallesNet& FSalles() { return *FBase.Xi().FSalles; }
    test::TXiCoursNet* Courante() { return FBase.Xi().FCours; }

    test::TBaseNetEssai FBase;
    uint32_t FSalleB = 0;
};

TEST_F(Traduction, ZeroTrouveTolerantEtStrict) {
    struct Cas {
        uint32_t FValeur;
        bool FObligatoire;
        bool FTolerant;
        uint32_t FAttendu;
        bool FErreur;
    };
    // Identifier 2 is the room B; identifier 1 was deleted.
    const Cas cas[] = {
        {0, false, false, 0, false}, // optional 0
        {0, true, true, 77, false},  // required, tolerant: the default
        {0, true, false, 0, true},   // required, strict: 0 and an error
        {2, true, false, 0, false},  // found (compared below)
        {1, false, true, 77, false}, // vanished, tolerant
        {1, false, false, 0, true},  // vanished, strict
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.FValeur << c.FObligatoire << c.FTolerant);
        Ref<IErreur> erreur;
        const uint32_t numero = IdentVersNumero(&FSalles(), c.FValeur, c.FObligatoire, Courante(), erreur, c.FTolerant, 77);
        EXPECT_EQ(numero, c.FValeur == 2 ? FSalleB : c.FAttendu);
        EXPECT_EQ(erreur != nullptr, c.FErreur);
    }
}

TEST_F(Traduction, LesTextesDErreurNommentLesTables) {
    Ref<IErreur> erreur;
    IdentVersNumero(&FSalles(), 1, false, Courante(), erreur);
    EXPECT_EQ(Texte(erreur), QStringLiteral("Erreur conversion déserialisation TXiCoursNet\r\n\r\nDétail :\r\n\r\n"
                                            "Article inexistant TXiSallesNet - IDENT = 1"))
        << Texte(erreur).toStdString();

    Ref<IErreur> ecriture;
    EXPECT_EQ(NumeroVersIdent(&FSalles(), FSalleB, true, Courante(), ecriture), 2u);
    EXPECT_EQ(NumeroVersIdent(nullptr, 5, true, nullptr, ecriture), 0u);
    EXPECT_TRUE(Texte(ecriture).contains(QStringLiteral("Erreur conversion sérialisation Table obsolète et supprimée")));
    EXPECT_TRUE(Texte(ecriture).contains(QStringLiteral("Table inexistante - Numero = 5")));
}

std::unique_ptr<TNetXi> FabriqueA(TNetBase*, std::vector<uint8_t>, const QString&, TXiClientServeur_*) {
    return nullptr;
}
std::unique_ptr<TNetXi> FabriqueB(TNetBase*, std::vector<uint8_t>, const QString&, TXiClientServeur_*) {
    return nullptr;
}
std::unique_ptr<TNetXi> FabriqueCourante(TNetBase*, std::vector<uint8_t>, const QString&, TXiClientServeur_*) {
    return nullptr;
}

TEST(Disposition, UneVersionEgaleAUneConstanteChoisitLaSuivante) {
    const TDeclarationNetXi declaration{nullptr, QStringLiteral("X"), {}, FabriqueCourante,
                                        {{{10, 0, 2}, FabriqueA}, {{11, 0, 0}, FabriqueB}}, nullptr};
    struct Cas {
        std::vector<uint8_t> FVersion;
        TFabriqueNetXi FAttendue;
    };
    const Cas cas[] = {
        {{9, 5}, FabriqueA},          {{10, 0, 1, 99}, FabriqueA}, {{10, 0, 2}, FabriqueB},
        {{10, 0, 2, 0}, FabriqueB},   {{10, 0}, FabriqueA},        {{11, 0, 0}, FabriqueCourante},
        {{12}, FabriqueCourante},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChoisirDisposition(declaration, TypeVersion::Create(c.FVersion)), c.FAttendue)
            << TypeVersion::Create(c.FVersion).EnChaine().toStdString();
}

class TNetSallesCopie : public TNetXiZVType<test::TypeSalleNet, test::TypeSalleNet> {
    ZV_CLASSE(TNetSallesCopie, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const test::TypeSalleNet& AArticleNet, test::TypeSalleNet& AArticle, bool, Ref<IErreur>&) override {
        AArticle = AArticleNet;
    }
    void ArticleVersNet(const test::TypeSalleNet& AArticle, test::TypeSalleNet& AArticleNet, uint32_t,
                        Ref<IErreur>&) override {
        AArticleNet = AArticle;
    }
};

class TGestionnaireCompteur : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireCompteur, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    static int& Appels() {
        static int appels = 0;
        return appels;
    }
    void CreerArticlesParDefaut(int32_t) override { ++Appels(); }
};

Ref<IGestionnaireArticlesInitiaux> CreerCompteur(TBaseXi*) {
    return Creer<TGestionnaireCompteur>();
}

TEST(Disposition, AvantSaVersionDApparitionUneTableNAPasDeTableStockee) {
    test::TBaseNetEssai base;
    const TDeclarationNetXi declaration{&test::TXiSallesNet::Classe(), QStringLiteral("SALLES2"), {2, 0},
                                        FabriqueNetXi<TNetSallesCopie>, {}, CreerCompteur};
    // The program's version in tests is 1.0.0.0.
    EXPECT_EQ(InstancierNetXiZV(&base.Base(), declaration), nullptr);
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("SALLES2")), nullptr);
    TGestionnaireCompteur::Appels() = 0;
    base.Xi().AppliquerArticlesInitiaux(&test::TXiSallesNet::Classe(), false);
    EXPECT_EQ(TGestionnaireCompteur::Appels(), 1);

    const TDeclarationNetXi depuisToujours{&test::TXiSallesNet::Classe(), QStringLiteral("SALLES2"), {},
                                           FabriqueNetXi<TNetSallesCopie>, {}, nullptr};
    TNetXi* netXi = InstancierNetXiZV(&base.Base(), depuisToujours);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("SALLES2")), netXi);
    EXPECT_EQ(netXi->Table(), base.Xi().FSalles);
}


// A base with transactions whose rooms are kept by a stored declaration.
class TNetBaseSallesZV : public test::TNetBaseTransEssai {
    ZV_CLASSE(TNetBaseSallesZV, test::TNetBaseTransEssai)
public:
    using TNetBaseTransEssai::TNetBaseTransEssai;

    void DeclarerNetDonnees() override {
        static const TDeclarationNetXi declaration{&test::TXiSallesNet::Classe(), QStringLiteral("SALLES"), {},
                                                   FabriqueNetXi<TNetSallesCopie>, {}, nullptr};
        FParametres = static_cast<test::TNetDonneeParametresEssai*>(
            EnregistrerNetDonnee(std::make_unique<test::TNetDonneeParametresEssai>(this)));
        FSalles = InstancierNetXiZV(this, declaration);
        EnregistrerNetDonnee(std::make_unique<TNetDonneeNotification>(this));
    }
};

struct TBaseSallesZV {
    TBaseSallesZV() {
        InitialiserStockage();
        FBaseXi = CreerBaseXi<test::TBaseXiNet>(0);
        FBase = std::make_unique<TNetBaseSallesZV>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBaseSallesZV() {
        FBase.reset();
        FBaseXi.reset();
    }
    uint32_t Ajouter(const char* ANom) {
        test::TypeSalleNet s;
        s.Nom = QString::fromUtf8(ANom);
        return FBaseXi->FSalles->Ajouter(s);
    }
    QStringList Salles() const {
        QStringList noms;
        TCardinalDynArray numeros;
        FBaseXi->FSalles->ListeNumeros(numeros);
        for (uint32_t n : numeros)
            noms << FBaseXi->FSalles->Donnees(n)->Nom;
        return noms;
    }
    std::unique_ptr<test::TBaseXiNet> FBaseXi;
    std::unique_ptr<TNetBaseSallesZV> FBase;
};

// How many commands of alias AAlias ("MA", "SB") the bytes hold: the alias follows its length.
qsizetype NombreCommandes(const QByteArray& AOctets, const char* AAlias) {
    return AOctets.count(QByteArray(QByteArray::fromHex("02000000") + AAlias));
}

TEST(CommandesNetXiZV, UnCommitAjouteSesCommandesEtLaReouvertureLesRejoue) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("salles.zvn"));
    qint64 taille = 0;
    {
        TBaseSallesZV essai;
        for (const char* salle : {"A", "B", "C", "D"})
            essai.Ajouter(salle);
        essai.FBase->Creer(nom);
        taille = QFileInfo(nom).size();
        essai.FBase->SetControle1(true);
        essai.FBase->SetControle2(true);

        Ref<ITransactionBase> t = essai.FBase->DebuterTransaction(false);
        essai.Ajouter("E");
        test::TypeSalleNet a = *essai.FBaseXi->FSalles->Donnees(1);
        a.Nom = QStringLiteral("A2");
        ASSERT_TRUE(essai.FBaseXi->FSalles->ModifierArticle(1, a));
        essai.FBaseXi->FSalles->SupprimerListe(TCardinalDynArray{2, 3});
        essai.FBaseXi->FSalles->Supprimer(4);
        t->Valider();
        EXPECT_EQ(essai.Salles(), (QStringList{"A2", "E"}));
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray ajoutes = f.readAll().mid(taille);
        EXPECT_EQ(NombreCommandes(ajoutes, "MA"), 3); // creation, change, single deletion
        EXPECT_EQ(NombreCommandes(ajoutes, "SB"), 1);
        essai.FBase->FermerBase();
    }
    TBaseSallesZV relue;
    relue.FBase->LireBaseDepuisFichiers(nom);
    EXPECT_EQ(relue.Salles(), (QStringList{"A2", "E"}));
}

// Writes down the operation and number of each table event it hears.
struct TEcouteSalles {
    QStringList FJournal;
    void Sur(TPublisher*, std::span<const QString> AEvenement, void*) {
        FJournal << QStringList(AEvenement.begin(), AEvenement.end()).join(QLatin1Char('/'));
    }
    TypeCallbackNotification Callback() { return CallbackNotification<&TEcouteSalles::Sur>(this); }
};

// Caches follow a base's tables through its publisher: the stored tables of the entity tables
// announce every change, as the other stored tables with commands do.
TEST(CommandesNetXiZV, ChaqueChangementEstAnnonceAvantEtApres) {
    TBaseSallesZV essai;
    TEcouteSalles ecoute;
    TPublisherBaseXi& publisher = *essai.FBaseXi->Publisher();
    ASSERT_TRUE(publisher.AbonnerTable(essai.FBaseXi->FSalles, TypeOperation::cNotifGenerique, 0, ecoute.Callback()));

    const uint32_t a = essai.Ajouter("A");
    test::TypeSalleNet salle = *essai.FBaseXi->FSalles->Donnees(a);
    salle.Nom = QStringLiteral("A2");
    ASSERT_TRUE(essai.FBaseXi->FSalles->ModifierArticle(a, salle));
    essai.FBaseXi->FSalles->Supprimer(a);

    const QString n = QString::number(a);
    EXPECT_EQ(ecoute.FJournal, (QStringList{QStringLiteral("AvantCreation"), QStringLiteral("ApresCreation/") + n,
                                            QStringLiteral("AvantModification"),
                                            QStringLiteral("ApresModification/") + n,
                                            QStringLiteral("AvantSuppression"), QStringLiteral("ApresSuppression")}));
    publisher.DesabonnerTable(essai.FBaseXi->FSalles, TypeOperation::cNotifGenerique, 0, ecoute.Callback());
}

} // namespace
} // namespace netxizv_test
} // namespace zv
