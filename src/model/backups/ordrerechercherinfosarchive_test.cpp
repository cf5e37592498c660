// The order that brings the list of backups and archives: its reply byte for byte, the damaged
// replies it refuses, and the same lines as the gathering itself when it runs on the base here.

#include "model/backups/ordrerechercherinfosarchive.h"

#include "application/identity/informationapplication.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/backups/carteidentite.h"
#include "model/backups/lecteurcarteidentitezv.h"
#include "model/base/basexizv.h"
#include "model/base/netbasezv.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/initialisation.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/resources/ressources.h"
#include "proxies/comportementcs.h"
#include "proxies/interlocuteurlocal.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/listenetbases.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace ordrerechercherinfosarchive_test {
namespace {

QByteArray EcrireReponse(TOrdreReseau* AOrdre) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    AOrdre->SerialiserReponse(&formateur, TFSTout::Filtre());
    return flux.Octets();
}

void LireReponse(TOrdreReseau* AOrdre, const QByteArray& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    AOrdre->DeserialiserReponse(&formateur, TFSTout::Filtre());
}

TypeIdentite Figures(const TypeAffichageListeArchi& ALigne) {
    TCarteIdentiteZV carte;
    carte.LireCarteIdentite(ALigne.TexteCarte);
    return carte.Identite;
}

// A line as text, the card's figures in place of its text.
QString Vue(const TypeAffichageListeArchi& ALigne) {
    const TypeIdentite i = Figures(ALigne);
    return QStringLiteral("%1 %2 %3 salles=%4 profs=%5")
        .arg(int(ALigne.TypeArchi))
        .arg(ALigne.DateArchi.Valeur, 0, 'f', 6)
        .arg(ALigne.CheminCompletBase)
        .arg(i.NbSalles)
        .arg(i.NbProfs);
}

QStringList Vues(const QList<TypeAffichageListeArchi>& ALignes) {
    QStringList vues;
    for (const TypeAffichageListeArchi& l : ALignes)
        vues << Vue(l);
    return vues;
}

class OrdreRechercherInfosArchive : public ::testing::Test {
protected:
    void SetUp() override { InitialiserModele(); }
};

TEST_F(OrdreRechercherInfosArchive, ReplyLaysOutEachLineAsTheClientReadsIt) {
    const QByteArray golden = test::OctetsGolden(QStringLiteral("archives/listearchivesreponse.hex"));
    const Ref<TOrdreRechercherInfosArchive> ordre = Creer<TOrdreRechercherInfosArchive>(nullptr);
    LireReponse(ordre.get(), golden);
    EXPECT_FALSE(ordre->Resultat());
    ASSERT_EQ(ordre->Lignes().size(), 2);
    const TypeAffichageListeArchi& sauvegarde = ordre->Lignes()[0];
    EXPECT_EQ(sauvegarde.TypeArchi, TypeEnumereTypeArchi::Sauvegarde);
    EXPECT_EQ(sauvegarde.DateArchi, TDateTime(45356.4375));
    EXPECT_EQ(sauvegarde.CheminCompletBase, QStringLiteral("/s/Cours01.sauv"));
    const TypeIdentite attendue{1, 2, 3, 4, 5, 6, 7, 8, true, 9, false, 10, 11, 12, 13, true, 14, 15, 16, 17, 18, 19, 300};
    EXPECT_EQ(Figures(sauvegarde), attendue);
    const TypeAffichageListeArchi& archive = ordre->Lignes()[1];
    EXPECT_EQ(archive.TypeArchi, TypeEnumereTypeArchi::Archive);
    EXPECT_EQ(archive.CheminCompletBase, QStringLiteral("/a/Été_20240131_18h30.arch.zip"));
    EXPECT_EQ(Figures(archive), TypeIdentite{});
    // Written back, the same bytes.
    EXPECT_EQ(EcrireReponse(ordre.get()), golden);
}

TEST_F(OrdreRechercherInfosArchive, DamagedReplyIsRefusedAndLeavesTheLines) {
    const QByteArray golden = test::OctetsGolden(QStringLiteral("archives/listearchivesreponse.hex"));
    ASSERT_EQ(golden.size(), 7 + 4 + 2 * 96 + 15 + 32);
    const qsizetype typeLigne1 = 11;
    const qsizetype avecSitesLigne1 = typeLigne1 + 1 + 8 + 8 * 4;
    struct TCas {
        const char* FNom;
        QByteArray FOctets;
    };
    const QList<TCas> cas{
        {"more lines than bytes", golden.left(7) + test::Hex("00000001") + golden.mid(11)},
        {"negative count", golden.left(7) + test::Hex("FFFFFFFF") + golden.mid(11)},
        {"unknown line type", golden.left(typeLigne1) + test::Hex("03") + golden.mid(typeLigne1 + 1)},
        {"Boolean other than 0 or 1", golden.left(avecSitesLigne1) + test::Hex("02") + golden.mid(avecSitesLigne1 + 1)},
        {"cut short", golden.left(golden.size() - 1)},
    };
    for (const TCas& c : cas) {
        const Ref<TOrdreRechercherInfosArchive> ordre = Creer<TOrdreRechercherInfosArchive>(nullptr);
        LireReponse(ordre.get(), golden);
        EXPECT_THROW(LireReponse(ordre.get(), c.FOctets), EReadError) << c.FNom;
        EXPECT_EQ(ordre->Lignes().size(), 2) << c.FNom;
    }
}


// "Planning.zvn" at position 0 of a registered list of open bases, with one room, its backups in
// "sauv" and its archives in "arch".
class OrdreSurLaBaseServie : public OrdreRechercherInfosArchive {
protected:
    void SetUp() override {
        OrdreRechercherInfosArchive::SetUp();
        FListe = Creer<TListeNetBases>(FInstanciateur.get(), nullptr);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(FListe.get()));
    }
    void TearDown() override {
        FListe->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    void OuvrirBase() {
        TNetBase* base = FListe->CreerNetBase(0, nullptr);
        TBaseXiZV& xi = static_cast<TBaseXiZV&>(*FListe->BaseXi(0));
        xi.InitialiserParametres();
        base->InitialiserBaseVide();
        TypeRessource salle;
        xi.XiRessource->InitialiserRessourceDeGenre(salle, TypeGenreRessource::Salle);
        salle.Nom = QStringLiteral("B12");
        ASSERT_NE(xi.XiRessource->Ajouter(salle), 0u);
        base->Creer(Chemin(QStringLiteral("Planning.zvn")));
        TypeParametresSauvegarde sauvegarde = xi.ParametresSauvegarde->GetRec();
        sauvegarde.RepertoireSauvegarde = Chemin(QStringLiteral("sauv"));
        xi.ParametresSauvegarde->AffecterValeurs(sauvegarde);
        TypeParametresArchivage archivage = xi.ParametresArchivage->GetRec();
        archivage.RepertoireArchivage = Chemin(QStringLiteral("arch"));
        xi.ParametresArchivage->AffecterValeurs(archivage);
    }

    const test::TVersionProgrammeEssai FProgramme{VersionProgramme()};
    QTemporaryDir FDossier;
    Ref<test::TInstanciateurBaseZVEssai> FInstanciateur = Creer<test::TInstanciateurBaseZVEssai>();
    Ref<TListeNetBases> FListe;
};

TEST_F(OrdreSurLaBaseServie, RunHereGivesTheLinesOfTheGatheringItself) {
    OuvrirBase();
    const QString base = Chemin(QStringLiteral("Planning.zvn"));
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("sauv"))) && QDir().mkpath(Chemin(QStringLiteral("arch/lundi"))));
    ASSERT_TRUE(QFile::copy(base, Chemin(QStringLiteral("sauv/Planning01.sauv"))));
    ASSERT_TRUE(QFile::copy(base, Chemin(QStringLiteral("arch/lundi/Planning.arch"))));
    QFile abime(Chemin(QStringLiteral("sauv/Planning02.sauv")));
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly) && abime.write("pas une base") > 0);
    abime.close();

    const Ref<TLecteurCarteIdentiteZV> lecteur = Creer<TLecteurCarteIdentiteZV>();
    const QList<TypeAffichageListeArchi> directes =
        RecupererListeArchives(base, Chemin(QStringLiteral("sauv")), Chemin(QStringLiteral("arch")), lecteur.get());
    ASSERT_EQ(directes.size(), 3);

    const Ref<IInterlocuteur> interlocuteur = CreerInterlocuteurLocal(1, nullptr, nullptr);
    const Ref<TOrdreRechercherInfosArchive> ordre = Creer<TOrdreRechercherInfosArchive>(interlocuteur.get());
    Ref<IResultat> resultat;
    ordre->Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
    EXPECT_FALSE(resultat);
    ASSERT_EQ(ordre->Lignes().size(), directes.size());
    for (qsizetype n = 0; n < directes.size(); ++n) {
        EXPECT_EQ(ordre->Lignes()[n].TexteCarte, directes[n].TexteCarte);
        EXPECT_EQ(Vue(ordre->Lignes()[n]), Vue(directes[n]));
    }
    // The cards of the copies are read; the damaged backup has none.
    for (const TypeAffichageListeArchi& l : directes)
        EXPECT_EQ(Figures(l).NbSalles, l.CheminCompletBase.endsWith(QStringLiteral("Planning02.sauv")) ? 0u : 1u)
            << l.CheminCompletBase.toStdString();

    // What a client reads of it: the same lines, the figures of their cards.
    const Ref<TOrdreRechercherInfosArchive> recu = Creer<TOrdreRechercherInfosArchive>(nullptr);
    LireReponse(recu.get(), EcrireReponse(ordre.get()));
    EXPECT_EQ(Vues(recu->Lignes()), Vues(directes));
}

TEST_F(OrdreSurLaBaseServie, WithoutABaseTheOrderAnswersAnError) {
    const Ref<TOrdreRechercherInfosArchive> ordre = Creer<TOrdreRechercherInfosArchive>(nullptr);
    Ref<IResultat> resultat;
    ordre->ExecuterLocalement(resultat);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(ordre->Resultat(), resultat);
    EXPECT_TRUE(ordre->Lignes().isEmpty());
    // The error crosses with the reply; no line follows it.
    const Ref<TOrdreRechercherInfosArchive> recu = Creer<TOrdreRechercherInfosArchive>(nullptr);
    LireReponse(recu.get(), EcrireReponse(ordre.get()));
    ASSERT_TRUE(recu->Resultat());
    EXPECT_EQ(recu->Resultat()->GetMessage(), resultat->GetMessage());
    EXPECT_TRUE(recu->Lignes().isEmpty());
}

} // namespace
} // namespace ordrerechercherinfosarchive_test
} // namespace zv
