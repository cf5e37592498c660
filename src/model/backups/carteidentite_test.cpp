#include "model/backups/carteidentite.h"

#include "application/identity/informationapplication.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/process/stockage.h"
#include "model/backups/lecteurcarteidentitezv.h"
#include "model/backups/utilitaireparametresbase.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/courses/cours.h"
#include "model/parameters/parametresbase.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/listenetbases.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace zv {
namespace carteidentite_test {

// 2024-02-29 07:05:09.
constexpr double KEcriture = 45351.0 + (7 * 3600 + 5 * 60 + 9) / 86400.0;

TEST(CarteIdentite, TexteEcrit) {
    TCarteIdentiteZV carte;
    TypeIdentite& i = carte.Identite;
    i = {1, 2, 3, 4, 5, 6, 7, 8, true, 10, false, 12, 13, 14, 15, true, 17, 18, 19, 20, 21, 22, 23};
    carte.DateEcriture = TDateTime(KEcriture);
    carte.NomBaseOriginal = QStringLiteral("Lycée <Nord> & Sud.zvn");
    const QByteArray attendu =
        "\xEF\xBB\xBF"
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<CARTEIDENTITE><VERSION>ZV10</VERSION>"
        "<NBMATIERES>1</NBMATIERES><NBPROFS>2</NBPROFS><NBCLASSES>3</NBCLASSES><NBTDS>4</NBTDS>"
        "<NBOPTIONS>5</NBOPTIONS><NBGROUPES>6</NBGROUPES><NBSALLES>7</NBSALLES><NBSITES>8</NBSITES>"
        "<AVECGESTIONSITES>true</AVECGESTIONSITES><NBELEVES>10</NBELEVES>"
        "<AVECGESTIONELEVES>false</AVECGESTIONELEVES><NBRESPONSABLES>12</NBRESPONSABLES><NBCOURS>13</NBCOURS>"
        "<NBMODULES>14</NBMODULES><NBCURSUS>15</NBCURSUS><AVECGESTIONCURSUS>true</AVECGESTIONCURSUS>"
        "<NBDEMANDES>17</NBDEMANDES><NBPROGRAMMES>18</NBPROGRAMMES><NBABSENCESELEVES>19</NBABSENCESELEVES>"
        "<NBDOCJOINT>20</NBDOCJOINT><NBDEVOIRS>21</NBDEVOIRS><NBNOTES>22</NBNOTES>"
        "<NBAPPRECIATIONS>23</NBAPPRECIATIONS>"
        "<DATECONSTRUCTION>1899-12-30T00:00:00</DATECONSTRUCTION><DATEECRITURE>2024-02-29T07:05:09</DATEECRITURE>"
        "<NOMBASEORIGINAL>Lyc\xC3\xA9" "e &lt;Nord&gt; &amp; Sud.zvn</NOMBASEORIGINAL>"
        "</CARTEIDENTITE>";
    EXPECT_EQ(carte.EnXml(), attendu);
    EXPECT_EQ(carte.EnTexte().front(), QChar(0xFEFF));

    TCarteIdentiteZV relue;
    relue.LireCarteIdentite(carte.EnTexte());
    EXPECT_EQ(relue.Identite, carte.Identite);
    EXPECT_NEAR(relue.DateEcriture.Valeur, KEcriture, 1e-9);
    EXPECT_EQ(relue.DateConstruction, TDateTime());
    EXPECT_EQ(relue.NomBaseOriginal, carte.NomBaseOriginal);
}

TEST(CarteIdentite, UnElementManquantSeLitZero) {
    TCarteIdentiteZV carte;
    carte.Identite.NbDevoirs = 99;
    carte.NomBaseOriginal = QStringLiteral("ancien");
    carte.LireCarteIdentite(QStringLiteral("<CARTEIDENTITE><VERSION>ZV9</VERSION><NBMATIERES>12</NBMATIERES>"
                                           "<AVECGESTIONELEVES>true</AVECGESTIONELEVES>"
                                           "<DATEECRITURE>pas une date</DATEECRITURE></CARTEIDENTITE>"));
    EXPECT_EQ(carte.Identite.NbMatieres, 12u);
    EXPECT_TRUE(carte.Identite.AvecEleves);
    EXPECT_EQ(carte.Identite.NbDevoirs, 0u);
    EXPECT_EQ(carte.DateEcriture, TDateTime());
    EXPECT_TRUE(carte.NomBaseOriginal.isEmpty());
}

TEST(CarteIdentite, UneAutreRacineOuSansVersionEstRefusee) {
    for (const char* texte : {"<CARTE><VERSION>ZV10</VERSION></CARTE>", "<CARTEIDENTITE><NBPROFS>3</NBPROFS></CARTEIDENTITE>"}) {
        TCarteIdentiteZV carte;
        try {
            carte.LireCarteIdentite(QString::fromLatin1(texte));
            ADD_FAILURE() << texte;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Noeud racine invalide"));
        }
    }
    // Neither an empty text nor one that is no XML changes the card.
    TCarteIdentiteZV carte;
    carte.Identite.NbProfs = 4;
    carte.LireCarteIdentite(QString());
    carte.LireCarteIdentite(QStringLiteral("<CARTEIDENTITE><VERSION>"));
    EXPECT_EQ(carte.Identite.NbProfs, 4u);
}


TEST(CarteIdentite, ConstruiteDepuisLaBase) {
    test::TNetBaseZVEssai essai;
    TBaseXiZV& xi = essai.Xi();
    TypeMatiere matiere;
    xi.XiMatiere->InitialiserArticle(matiere);
    matiere.Libelle = QStringLiteral("Maths");
    const uint32_t numeroMatiere = xi.XiMatiere->Ajouter(matiere);
    const auto cours = [&](TypeParenteCours AParente) {
        TypeCours c;
        xi.XiCours->InitialiserArticle(c);
        c.NumeroMatiere = numeroMatiere;
        c.ParenteCours = AParente;
        ASSERT_NE(xi.XiCours->Ajouter(c), 0u);
    };
    for (int n = 0; n < 10; ++n) {
        cours(TypeParenteCours::CoursPere);
        cours(TypeParenteCours::CoursFils);
        cours(TypeParenteCours::CoursFils);
    }
    for (int n = 0; n < 5; ++n)
        cours(TypeParenteCours::CoursSimple);
    for (const TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Professeur, TypeGenreRessource::Salle}) {
        TypeRessource ressource;
        xi.XiRessource->InitialiserRessourceDeGenre(ressource, genre);
        ressource.Nom = QStringLiteral("R") + QString::number(xi.XiRessource->NbArticles());
        ASSERT_NE(xi.XiRessource->Ajouter(ressource), 0u);
    }

    TCarteIdentiteBaseZV carte;
    carte.ConstruireCarteIdentite(xi, QStringLiteral("Planning.zvn"), false);
    EXPECT_EQ(carte.Identite.NbCours, 25u) << "parent courses are not counted";
    EXPECT_EQ(carte.Identite.NbMatieres, uint32_t(xi.XiMatiere->NbArticles()));
    EXPECT_EQ(carte.Identite.NbProfs, 2u);
    EXPECT_EQ(carte.Identite.NbSalles, 1u);
    EXPECT_EQ(carte.NomBaseOriginal, QStringLiteral("Planning.zvn"));
    EXPECT_NE(carte.DateEcriture, TDateTime());

    // Written for a comparison: no moment, no name.
    TCarteIdentiteBaseZV horsTemps;
    horsTemps.ConstruireCarteIdentite(xi, QStringLiteral("Planning.zvn"), true);
    EXPECT_EQ(horsTemps.DateEcriture, TDateTime());
    EXPECT_TRUE(horsTemps.NomBaseOriginal.isEmpty());
    EXPECT_TRUE(horsTemps.EnXml().contains("<DATEECRITURE>1899-12-30T00:00:00</DATEECRITURE>"));
}

TEST(CarteIdentite, EcriteAChaqueEnregistrementEtLueDansLeFichierSansLeCharger) {
    const test::TVersionProgrammeEssai programme(VersionProgramme());
    test::TNetBaseZVEssai essai;
    TypeRessource ressource;
    essai.Xi().XiRessource->InitialiserRessourceDeGenre(ressource, TypeGenreRessource::Salle);
    ressource.Nom = QStringLiteral("B12");
    ASSERT_NE(essai.Xi().XiRessource->Ajouter(ressource), 0u);
    const QString nom = essai.Chemin(QStringLiteral("Planning.zvn"));
    essai.Base().Creer(nom);
    TCarteIdentiteBaseZV attendue;
    attendue.ConstruireCarteIdentite(essai.Xi(), QString(), true);
    ASSERT_EQ(attendue.Identite.NbSalles, 1u);

    TCarteIdentiteZV lue;
    QString texte;
    const Ref<IInstanciateurBase> instanciateur = Creer<test::TInstanciateurBaseZVEssai>();
    ASSERT_TRUE(LireCarteIdentiteFichier(nom, lue, instanciateur.get(), texte));
    EXPECT_EQ(texte, essai.Xi().ParametresProprietes->GetCarteIdentite());
    EXPECT_EQ(lue.Identite, attendue.Identite);
    EXPECT_EQ(lue.NomBaseOriginal, QStringLiteral("Planning.zvn"));
    EXPECT_NE(lue.DateEcriture, TDateTime());

    EXPECT_FALSE(LireCarteIdentiteFichier(essai.Chemin(QStringLiteral("absente.zvn")), lue, instanciateur.get(), texte));
    EXPECT_EQ(lue.Identite, attendue.Identite) << "unchanged";

    // The list of backups and archives reads it the same way, from the base and from its backups
    // and archived copies under their own names.
    const Ref<TLecteurCarteIdentiteZV> lecteur = Creer<TLecteurCarteIdentiteZV>(instanciateur.get());
    EXPECT_EQ(lecteur->TexteCarteFichier(nom), essai.Xi().ParametresProprietes->GetCarteIdentite());
    EXPECT_TRUE(lecteur->TexteCarteFichier(essai.Chemin(QStringLiteral("absente.zvn"))).isEmpty());
    const QString sauvegardes = essai.Chemin(QStringLiteral("Sauvegardes"));
    ASSERT_TRUE(QDir().mkpath(sauvegardes));
    for (const QString& copie : {QStringLiteral("Planning07.sauv"), QStringLiteral("Planning.arch"), QStringLiteral("Planning")})
        ASSERT_TRUE(QFile::copy(nom, sauvegardes + QLatin1Char('/') + copie));
    const QString carte = essai.Xi().ParametresProprietes->GetCarteIdentite();
    EXPECT_EQ(lecteur->TexteCarteFichier(sauvegardes + QStringLiteral("/Planning.arch")), carte);
    EXPECT_EQ(lecteur->TexteCarteFichier(sauvegardes + QStringLiteral("/Planning")), carte);
    const QList<TypeAffichageListeArchi> lignes = RecupererListeArchives(nom, sauvegardes, QString(), lecteur.get());
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0].TexteCarte, carte);
}

// The reader's base is the current one while it reads; the index found is put back after, also
// when the reading raises or the base cannot be made, with or without a list of open bases.
TEST(CarteIdentite, LeLecteurRendLIndiceDeLaBaseCourante) {
    const test::TVersionProgrammeEssai programme(VersionProgramme());
    test::TNetBaseZVEssai essai;
    const QString nom = essai.Chemin(QStringLiteral("Planning.zvn"));
    essai.Base().Creer(nom);
    const Ref<IInstanciateurBase> instanciateur = Creer<test::TInstanciateurBaseZVEssai>();
    class TInstanciateurEnEchec : public test::TInstanciateurBaseZVEssai {
    public:
        void Instancier(int32_t, TBaseXi*&, TNetBase*&) override { throw Exception(QStringLiteral("pas de base")); }
    };
    const Ref<IInstanciateurBase> enEchec = Creer<TInstanciateurEnEchec>();

    const Ref<TListeNetBases> liste = Creer<TListeNetBases>(instanciateur.get(), nullptr);
    for (const bool avecListe : {false, true}) {
        SCOPED_TRACE(avecListe ? "list" : "no list");
        if (avecListe) {
            TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
            liste->CreerNetBase(0, nullptr);
            liste->CreerNetBase(1, nullptr);
        }
        const int32_t rang = avecListe ? 2 : 1;
        DefinirIndiceNetBaseCourant(avecListe ? 1 : 0);
        const int32_t avant = IndiceNetBaseCourant();
        {
            TUtilitaireParametresBaseZV lecteur(nom, instanciateur.get());
            EXPECT_EQ(lecteur.RangBase(), rang);
            EXPECT_EQ(IndiceNetBaseCourant(), rang);
            EXPECT_TRUE(lecteur.LireParametres());
            EXPECT_EQ(IndiceNetBaseCourant(), rang);
        }
        EXPECT_EQ(IndiceNetBaseCourant(), avant);
        try {
            TUtilitaireParametresBaseZV lecteur(nom, instanciateur.get());
            lecteur.LireParametres();
            TCarteIdentiteZV carte;
            carte.LireCarteIdentite(QStringLiteral("<AUTRE/>"));
            FAIL() << "the card was accepted";
        } catch (const Exception&) {
        }
        EXPECT_EQ(IndiceNetBaseCourant(), avant);
        EXPECT_THROW(TUtilitaireParametresBaseZV(nom, enEchec.get()), Exception);
        EXPECT_EQ(IndiceNetBaseCourant(), avant);
        if (avecListe) {
            EXPECT_FALSE(liste->ExisteNetBase(rang));
        }
    }
    liste->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    DefinirIndiceNetBaseCourant(0);
}

} // namespace carteidentite_test
} // namespace zv
