// The external-file service: records and files changed together, rollback copies, failures and
// the process boundary of its proxy.

#include "model/documents/testsupportfichierexterne.h"

#include "foundation/serialisation/fluxserialisable.h"
#include "proxies/proxyservicelocal.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>

namespace zv {
namespace fichierexterneservice_test {
namespace {

namespace g = genres_fichier_externe;
namespace c = codes_fichier_externe;

// The code of the external-file failure AAction raises; 0xFF for any other outcome.
template <class F>
uint8_t CodeLeve(F AAction, QString* AMessage = nullptr) {
    try {
        AAction();
    } catch (const EResultat& e) {
        if (AMessage)
            *AMessage = e.Message();
        Ref<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(const_cast<EResultat&>(e).GetResultat());
        return r ? r->GetGenreErreur() : 0xFF;
    } catch (...) {
    }
    return 0xFF;
}

QByteArray Lire(const QString& AChemin) {
    QFile fichier(AChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

TEST(ServiceFichierExterne, UnCheminCompletDe260CaracteresEstRefuseAvantToutArticle) {
    test::TBaseFichiersEssai base;
    const int reste = 259 - int(base.Dossier(g::DocJoint).size()) - 1;
    ASSERT_GT(reste, 110);
    const QString relatif259 = QString(100, u'a') + u'/' + QString(reste - 101, u'b');
    const uint32_t numero = base.Creer(relatif259, "x");
    EXPECT_EQ(base.Xi().CheminCompletDeFichier(numero, false).size(), 259);
    EXPECT_EQ(base.Contenu(numero), QByteArray("x"));

    TMemoryStream flux(QByteArray("y"));
    uint32_t refuse = 0;
    try {
        base.Service().CreerFichier(relatif259 + u'c', g::DocJoint, &flux, refuse);
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le nom de fichier est trop long. Veuillez le renommer."));
    }
    EXPECT_EQ(refuse, 0u);
    EXPECT_EQ(base.Xi().NbArticles(), 1);
}

TEST(ServiceFichierExterne, UnDossierImpossibleACreerAnnuleLArticle) {
    test::TBaseFichiersEssai base;
    const QString dossier = base.Dossier(g::DocJoint);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dossier).path()));
    QFile bouchon(dossier); // a file where the kind's folder should be
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();

    QString message;
    EXPECT_EQ(CodeLeve([&] { base.Creer(QStringLiteral("sous/a.txt"), "x"); }, &message), c::CreationRepertoires);
    EXPECT_EQ(message, QStringLiteral("Erreur lors de la création des répertoires (%1/sous)").arg(dossier));
    EXPECT_EQ(base.Xi().NbArticles(), 0);
    EXPECT_FALSE(base.Xi().ExisteFichier(g::DocJoint, QStringLiteral("sous/a.txt")));
}

TEST(ServiceFichierExterne, LaCopieGardeLeContenuDAvantLaPremiereModification) {
    test::TBaseFichiersEssai base;
    const uint32_t numero = base.Creer(QStringLiteral("a.txt"), "v0");
    base.Modifier(numero, "v1");
    base.Modifier(numero, "version 2");
    EXPECT_EQ(base.Contenu(numero), QByteArray("version 2"));
    EXPECT_EQ(base.Xi().TailleDeFichier(numero), 9);
    const QString transaction = base.Xi().RepertoireTransaction();
    EXPECT_EQ(Lire(transaction + u'/' + QString::number(numero)), QByteArray("v0"));

    base.Service().RollBack();
    EXPECT_EQ(base.Contenu(numero), QByteArray("v0"));
    EXPECT_TRUE(QDir(transaction).isEmpty());
}

TEST(ServiceFichierExterne, PremierInterrupteurActifAucuneCopie) {
    test::TBaseFichiersEssai base;
    base.FBase->SetControle1(true);
    const uint32_t numero = base.Creer(QStringLiteral("a.txt"), "v0");
    base.Modifier(numero, "v1");
    base.Service().SupprimerFichier(numero, false);
    EXPECT_FALSE(QFileInfo::exists(base.Xi().RepertoireTransaction()));
}

TEST(ServiceFichierExterne, LectureDUnFichierModifieHorsDuProgramme) {
    test::TBaseFichiersEssai base;
    const uint32_t numero = base.Creer(QStringLiteral("a.txt"), "abc");
    std::unique_ptr<TFluxSerialisable> flux;
    base.Service().GetStreamFichier(numero, flux);
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->Octets(), QByteArray("abc"));
    EXPECT_EQ(flux->GetPosition(), 0);

    QFile fichier(base.Xi().CheminCompletDeFichier(numero, true));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("abd");
    fichier.close();
    EXPECT_EQ(CodeLeve([&] { base.Service().GetStreamFichier(numero, flux); }), c::Desynchronise);
    EXPECT_FALSE(flux);
    EXPECT_EQ(CodeLeve([&] { base.Service().GetStreamFichier(numero + 1, flux); }), c::ArticleInexistant);
    fichier.remove();
    EXPECT_EQ(CodeLeve([&] { base.Service().GetStreamFichier(numero, flux); }), c::CopieFlux);
}

TEST(ServiceFichierExterne, SuppressionDUnArticleSansFichier) {
    test::TBaseFichiersEssai base;
    const uint32_t garde = base.Creer(QStringLiteral("a.txt"), "a");
    const uint32_t accepte = base.Creer(QStringLiteral("b.txt"), "b");
    ASSERT_TRUE(base.Service().SupprimerFichierPhysique(garde));
    ASSERT_TRUE(base.Service().SupprimerFichierPhysique(accepte));

    EXPECT_EQ(CodeLeve([&] { base.Service().SupprimerFichier(garde, false); }), c::Suppression);
    EXPECT_TRUE(base.Xi().Existe(garde));
    base.Service().SupprimerFichier(accepte, true);
    EXPECT_FALSE(base.Xi().Existe(accepte));

    const uint32_t present = base.Creer(QStringLiteral("c.txt"), "c");
    const QString chemin = base.Xi().CheminCompletDeFichier(present, true);
    base.Service().SupprimerFichier(present, false);
    EXPECT_FALSE(base.Xi().Existe(present));
    EXPECT_FALSE(QFileInfo::exists(chemin));
    EXPECT_EQ(Lire(base.Xi().RepertoireTransaction() + u'/' + QString::number(present)), QByteArray("c"));
}

TEST(ServiceFichierExterne, EnregistrementDUnFichierAbsentOuPresent) {
    test::TBaseFichiersEssai base;
    TMemoryStream flux(QByteArray("abc"));
    uint32_t numero = 77;
    base.Service().CreerEnregistrementFichier(QStringLiteral("absent.txt"), g::DocJoint, &flux, numero);
    EXPECT_EQ(numero, 77u);
    EXPECT_EQ(base.Xi().NbArticles(), 0);

    ASSERT_TRUE(QDir().mkpath(base.Dossier(g::DocJoint)));
    QFile fichier(base.Dossier(g::DocJoint) + QStringLiteral("/present.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("abc");
    fichier.close();
    base.Service().CreerEnregistrementFichier(QStringLiteral("present.txt"), g::DocJoint, &flux, numero);
    ASSERT_NE(numero, 77u);
    EXPECT_TRUE(base.Xi().VerifierFichier(numero));
}

TEST(ServiceFichierExterne, RenommageDuFichierEtDeLArticle) {
    test::TBaseFichiersEssai base;
    const uint32_t numero = base.Creer(QStringLiteral("a.txt"), "a");
    base.Service().ModifierNomFichier(numero, QStringLiteral("b.txt"), true);
    EXPECT_EQ(base.Xi().ArticleExistant(numero).CheminRelatif, QStringLiteral("b.txt"));
    EXPECT_EQ(base.Contenu(numero), QByteArray("a"));

    // Another record's path: the index refuses it; a missing file: the move fails. Either way the
    // record keeps its path.
    const uint32_t autre = base.Creer(QStringLiteral("c.txt"), "c");
    EXPECT_THROW(base.Service().ModifierNomFichier(autre, QStringLiteral("b.txt"), true), Exception);
    EXPECT_EQ(base.Xi().ArticleExistant(autre).CheminRelatif, QStringLiteral("c.txt"));
    ASSERT_TRUE(base.Service().SupprimerFichierPhysique(autre));
    EXPECT_EQ(CodeLeve([&] { base.Service().ModifierNomFichier(autre, QStringLiteral("d.txt"), true); }), c::Renommage);
    EXPECT_EQ(base.Xi().ArticleExistant(autre).CheminRelatif, QStringLiteral("c.txt"));
}

// Paths given by a caller never reach outside the kind's folder.
TEST(ServiceFichierExterne, UnCheminQuiSortDuDossierEstRefuse) {
    test::TBaseFichiersEssai base;
    const uint32_t numero = base.Creer(QStringLiteral("a.txt"), "a");
    ASSERT_TRUE(QFile::link(base.FChemin, base.Dossier(g::DocJoint) + QStringLiteral("/lien")));
    for (const char* chemin : {"../../dehors.txt", "/tmp/dehors.txt", "lien/dehors.txt", "..\\..\\dehors.txt"}) {
        const QString relatif = QString::fromUtf8(chemin);
        EXPECT_THROW(base.Creer(relatif, "x"), Exception) << chemin;
        EXPECT_THROW(base.Service().ModifierNomFichier(numero, relatif, true), Exception) << chemin;
        EXPECT_FALSE(base.Service().RenommerFichierPhysique(QStringLiteral("a.txt"), relatif, g::DocJoint)) << chemin;
    }
    EXPECT_EQ(base.Xi().NbArticles(), 1);
    EXPECT_EQ(base.Xi().ArticleExistant(numero).CheminRelatif, QStringLiteral("a.txt"));
    EXPECT_EQ(base.Contenu(numero), QByteArray("a"));
    EXPECT_FALSE(QFileInfo::exists(base.FChemin + QStringLiteral("/dehors.txt")));
    EXPECT_FALSE(QFileInfo::exists(base.FChemin + QStringLiteral("/base/dehors.txt")));
}

// Attached documents kept in step with their records; the other kinds as this program sets them.
class TConfigurationSynchronisee : public TConfigurationFichierExterneZV {
    ZV_CLASSE(TConfigurationSynchronisee, TConfigurationFichierExterneZV)
public:
    using TConfigurationFichierExterneZV::TConfigurationFichierExterneZV;

protected:
    void Remplir() override {
        TConfigurationFichierExterneZV::Remplir();
        FGenres[g::DocJoint].FOptions = {TypeOptionGenreFichierExterne::OGFEX_ASynchroniser,
                                         TypeOptionGenreFichierExterne::OGFEX_SuppressionFichiersObsoletes};
    }
};

class TInstanciateurSynchronise : public TImplemente<TObjetInterfacable, IInstanciateurConfigurationFichierExterne> {
    ZV_CLASSE(TInstanciateurSynchronise, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TInstanciateurSynchronise() : TImplemente(true) {}
    Ref<IConfigurationFichierExterne> Instancier() override { return Creer<TConfigurationSynchronisee>(nullptr); }
};

void Ecrire(const QString& AChemin) {
    QDir().mkpath(QFileInfo(AChemin).path());
    QFile fichier(AChemin);
    fichier.open(QIODevice::WriteOnly);
}

TEST(ServiceFichierExterne, LesFichiersObsoletesDUnGenreSynchroniseSontSupprimes) {
    test::TBaseFichiersEssai base;
    base.Xi().SetInstanciateurConfiguration(Creer<TInstanciateurSynchronise>());
    base.Xi().DefinirCheminBase(base.NomBase());
    base.Creer(QStringLiteral("a.txt"), "a");
    base.Creer(QStringLiteral("garde\\d.txt"), "d");
    const QString docs = base.Dossier(g::DocJoint);
    const QString photos = base.Dossier(g::Photo);
    for (const QString& chemin :
         QStringList{docs + "/b.txt", docs + "/sous/c.txt", photos + "/p.jpg", base.FChemin + "/dehors/e.txt"})
        Ecrire(chemin);
    ASSERT_TRUE(QFile::link(base.FChemin + "/dehors", docs + "/lien"));

    base.Service().SupprimerFichiersObsoletes();
    QStringList restants;
    QDirIterator parcours(base.FChemin, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (parcours.hasNext())
        restants << QDir(base.FChemin).relativeFilePath(parcours.next());
    restants.sort();
    EXPECT_EQ(restants, (QStringList{"base/DocJoint/a.txt", "base/DocJoint/garde/d.txt", "base/PHOTO/p.jpg",
                                     "dehors/e.txt"}));
    EXPECT_FALSE(QFileInfo::exists(docs + "/sous"));
}

TEST(ServiceFichierExterne, LeServiceNeRepondQuADansLeProcessus) {
    test::TBaseFichiersEssai base;
    Ref<IProxyServiceInvocable> proxy = base.FProxies.GetProxy(IServiceFichierExterne::IID);
    EXPECT_EQ(proxy->GetImplementation().As<IServiceFichierExterne>().get(), &base.Service());
    EXPECT_TRUE(base.FProxies.TableauProxies(TProxyServiceInvocable::TousTypesDeClient).isEmpty());
    QByteArray reponse;
    try {
        proxy->Invoquer(3, nullptr, reponse, QByteArray());
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
    }
}

} // namespace
} // namespace fichierexterneservice_test
} // namespace zv
