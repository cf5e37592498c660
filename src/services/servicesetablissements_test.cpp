// The establishment, establishment-kind and print-format services on a base opened by its
// instantiator, its files in a temporary folder: kinds checked before anything is read, the
// national number's unique key, a kind still in use, and formats kept as external files whose
// names stay in their kind's folder.

#include "services/servicesetablissements.h"

#include "foundation/core/testsupport.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/formatsimpression.h"
#include "preferences/base/testsupportbase.h"
#include "services/testsupportservices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace servicesetablissements_test {
namespace {

class ServicesEtablissements : public ::testing::Test {
protected:
    ServicesEtablissements() {
        InitialiserServices();
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
        FBase = std::make_unique<test::TBaseUtilisateurEssai>();
    }
    TBaseXiZV& Xi() { return *FBase->FBaseXi; }
    template <class I>
    Ref<I> Service() { return FBase->FBase->ProxiesPropres()->GetService<I>(); }
    TypeEtablissement Etablissement(uint32_t ANumero) { return Xi().XiEtablissement->ArticleExistant(ANumero); }
    QString Chemin(uint32_t AFormat) {
        return Xi().XiFichierExterne->CheminCompletDeFichier(Xi().XiFormatImpression->ArticleExistant(AFormat).NumeroFichierExterne, false);
    }
    uint32_t CreerFormat(const QString& ANom, TypeGenreFormatImpression AGenre, const QByteArray& AContenu) {
        TFluxSerialisable flux;
        flux.WriteBuffer(AContenu.constData(), AContenu.size());
        flux.SetPosition(0);
        Service<IServiceFormatImpression>()->Creer(ANom, AGenre, &flux);
        const uint32_t numero = Xi().XiFormatImpression->ProchainNumero() - 1;
        EXPECT_EQ(Xi().XiFormatImpression->ArticleExistant(numero).NomDuFormat, ANom);
        return numero;
    }
    QByteArray Contenu(uint32_t AFormat) {
        TFluxSerialisable flux;
        Service<IServiceFormatImpression>()->RecupererStreamFichier(AFormat, &flux);
        return flux.Octets();
    }
    bool Synchrone(uint32_t AFormat) {
        bool synchrone = true;
        Service<IServiceFormatImpression>()->VerifierStreamFichier(AFormat, synchrone);
        return synchrone;
    }

    test::TUtilisateursEssai FUtilisateurs;
    std::unique_ptr<test::TBaseUtilisateurEssai> FBase;
};

} // namespace

TEST(NomFichierSansChemin, NiSeparateurNiRemonteeNiPointEnTete) {
    const struct {
        const char16_t* Nom;
        const char16_t* Fichier;
    } cas[] = {{u"../x", u"x"},      {u"..\\..\\x", u"x"}, {u"a/b\\c", u"abc"},       {u".cache", u"cache"},
               {u"a..b", u"ab"},     {u"C:x", u"Cx"},      {u"l\u0001i\nb\u007f", u"lib"}, {u"Bulletin 2.0", u"Bulletin 2.0"},
               {u"...", u""},        {u"/", u""}};
    for (const auto& c : cas)
        EXPECT_EQ(NomFichierSansChemin(QString::fromUtf16(c.Nom)), QString::fromUtf16(c.Fichier)) << QString::fromUtf16(c.Nom).toStdString();
}

TEST_F(ServicesEtablissements, GenreVerifieAvantLaLectureEtNumeroNationalUnique) {
    const Ref<IServiceEtablissement> service = Service<IServiceEtablissement>();
    uint32_t a = 0;
    uint32_t b = 0;
    service->Creer(1, QStringLiteral("0750001A"), a);
    service->Creer(1, QStringLiteral("0750002B"), b);
    EXPECT_EQ(Etablissement(a).RangEtablissement, 1u);
    EXPECT_EQ(Etablissement(a).Nom, TXiEtablissement::NomParDefaut());

    uint32_t genre = 0;
    Service<IServiceGenreEtablissement>()->Creer(QStringLiteral("École"), genre);
    service->ModifierGenreEtablissement(a, genre);
    EXPECT_EQ(Etablissement(a).NumeroGenreEtablissement, genre);
    // A missing kind raises before the establishment is read: even a missing one says so.
    EXPECT_EQ(test::MessageDe([&] { service->ModifierGenreEtablissement(9999, genre + 100); }), QStringLiteral("Article inexistant"));
    EXPECT_THROW(service->ModifierGenreEtablissement(a, genre + 100), EExceptionArticleInexistant);
    EXPECT_EQ(Etablissement(a).NumeroGenreEtablissement, genre);
    service->ModifierGenreEtablissement(a, 0);
    EXPECT_EQ(Etablissement(a).NumeroGenreEtablissement, 0u);

    uint32_t c = 0;
    EXPECT_THROW(service->Creer(1, QStringLiteral("0750001A"), c), EExceptionCreationImpossible);
    EXPECT_THROW(service->ModifierNumeroRNE(b, QStringLiteral("0750001A")), EExceptionModificationImpossible);
    EXPECT_EQ(Etablissement(b).NumeroRNE, QStringLiteral("0750002B"));

    service->ModifierCheminExportTirosco(a, QStringLiteral("/srv/tirosco"));
    EXPECT_EQ(Etablissement(a).CheminExportationTirosco, QStringLiteral("/srv/tirosco"));
    service->ModifierVille(b, QStringLiteral("Lille"));
    EXPECT_EQ(Etablissement(b).Ville, QStringLiteral("Lille"));
}

TEST_F(ServicesEtablissements, GenreEncoreUtiliseNonSupprimable) {
    const Ref<IServiceGenreEtablissement> genres = Service<IServiceGenreEtablissement>();
    uint32_t genre = 0;
    uint32_t libre = 0;
    TypeGenreEtablissement modele;
    modele.Libelle = QStringLiteral("IUT");
    genres->CreerSurModele(modele, genre);
    genres->Creer(QStringLiteral("Libre"), libre);
    uint32_t etablissement = 0;
    Service<IServiceEtablissement>()->Creer(1, QStringLiteral("X1"), etablissement);
    Service<IServiceEtablissement>()->ModifierGenreEtablissement(etablissement, genre);
    EXPECT_EQ(test::MessageDe([&] { genres->Supprimer(genre); }),
              QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    EXPECT_TRUE(Xi().XiGenreEtablissement->Donnees(genre));
    genres->Supprimer(libre);
    EXPECT_FALSE(Xi().XiGenreEtablissement->Donnees(libre));
}

TEST_F(ServicesEtablissements, FormatsModelesEtPersonnelsDansLeursFichiers) {
    const uint32_t modele = CreerFormat(QStringLiteral("Bulletin"), TypeGenreFormatImpression::GFI_Modele, "<modele/>");
    const uint32_t perso = CreerFormat(QStringLiteral("Bulletin"), TypeGenreFormatImpression::GFI_FormatPerso, "<perso/>");
    ASSERT_NE(modele, 0u);
    ASSERT_NE(perso, 0u);
    EXPECT_EQ(QFileInfo(Chemin(modele)).fileName(), QStringLiteral("Bulletin.mimp"));
    EXPECT_EQ(QFileInfo(Chemin(perso)).fileName(), QStringLiteral("Bulletin"));
    EXPECT_TRUE(QFile::exists(Chemin(modele)));
    EXPECT_EQ(Contenu(modele), QByteArray("<modele/>"));
    EXPECT_EQ(Contenu(perso), QByteArray("<perso/>"));

    // Renaming a model keeps its ending, and the physical file follows.
    const QString ancien = Chemin(modele);
    Service<IServiceFormatImpression>()->ModifierNom(modele, QStringLiteral("Relevé"));
    EXPECT_EQ(QFileInfo(Chemin(modele)).fileName(), QStringLiteral("Relevé.mimp"));
    EXPECT_TRUE(QFile::exists(Chemin(modele)));
    EXPECT_FALSE(QFile::exists(ancien));
    EXPECT_EQ(Xi().XiFormatImpression->ArticleExistant(modele).NomDuFormat, QStringLiteral("Relevé"));

    // A name that climbs out of the folder gives a file inside it.
    Service<IServiceFormatImpression>()->ModifierNom(perso, QStringLiteral("../../perso"));
    EXPECT_EQ(QFileInfo(Chemin(perso)).fileName(), QStringLiteral("perso"));
    EXPECT_EQ(QDir(QFileInfo(Chemin(perso)).absolutePath()),
              QDir(Xi().XiFichierExterne->RepertoireDuGenre(genres_fichier_externe::SansSousRepertoire)));
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceFormatImpression>()->ModifierNom(perso, QStringLiteral("/..")); }).isEmpty(), false);
}

TEST_F(ServicesEtablissements, ContenuRemplaceDateEtSynchronisation) {
    const uint32_t modele = CreerFormat(QStringLiteral("M"), TypeGenreFormatImpression::GFI_Modele, "a");
    const uint32_t perso = CreerFormat(QStringLiteral("P"), TypeGenreFormatImpression::GFI_FormatPerso, "b");
    TXiFormatImpression& table = *Xi().XiFormatImpression;
    // Dates in the past, so that "now" can be told apart.
    for (const uint32_t n : {modele, perso}) {
        TypeFormatImpression f = table.ArticleExistant(n);
        f.DateModification = TDateTime(40000.0);
        table.ModifierArticle(n, f);
    }
    TFluxSerialisable flux;
    flux.WriteBuffer("nouveau", 7);
    flux.SetPosition(0);
    Service<IServiceFormatImpression>()->ModifierStreamFichier(perso, &flux);
    EXPECT_EQ(table.ArticleExistant(perso).DateModification, TDateTime(40000.0));
    flux.SetPosition(0);
    Service<IServiceFormatImpression>()->ModifierStreamFichier(modele, &flux);
    EXPECT_GT(table.ArticleExistant(modele).DateModification.Valeur, 40000.0);
    EXPECT_EQ(Contenu(perso), QByteArray("nouveau"));

    EXPECT_TRUE(Synchrone(modele));
    {
        QFile fichier(Chemin(modele));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("nouveaU");
    }
    EXPECT_FALSE(Synchrone(modele));
    EXPECT_FALSE(Synchrone(9999));

    // Deleting the record only leaves the file; deleting the format removes both.
    const QString cheminPerso = Chemin(perso);
    const uint32_t fichierPerso = table.ArticleExistant(perso).NumeroFichierExterne;
    Service<IServiceFormatImpression>()->SupprimerArticle(perso);
    EXPECT_FALSE(table.Donnees(perso));
    EXPECT_FALSE(Xi().XiFichierExterne->Donnees(fichierPerso));
    EXPECT_TRUE(QFile::exists(cheminPerso));
    const QString cheminModele = Chemin(modele);
    Service<IServiceFormatImpression>()->Supprimer(modele);
    EXPECT_FALSE(QFile::exists(cheminModele));
}

} // namespace servicesetablissements_test
} // namespace zv
