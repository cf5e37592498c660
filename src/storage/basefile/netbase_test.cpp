#include "storage/basefile/netbase.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace netbase_test {

using test::TypeCoursNet;
using test::TypeSalleNet;

QByteArray LireFichierNet(const QString& ANom) {
    QFile f(ANom);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void EcrireFichierNet(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(AOctets);
}

// A saved base of a few rows, then the commands of three changes appended.
struct TBaseEndommageeEssai : test::TBaseNetEssai {
    TBaseEndommageeEssai() {
        for (const char* nom : {"A101", "B202"}) {
            TypeSalleNet s;
            s.Nom = QString::fromLatin1(nom);
            Xi().FSalles->Ajouter(s);
        }
        for (const char* nom : {"Maths", "Physique", "Chimie"}) {
            TypeCoursNet c;
            c.Nom = QString::fromLatin1(nom);
            c.Duree = 60;
            c.Domaine = TypeDomaine{5};
            Xi().FCours->Ajouter(c);
        }
        FNom = Chemin(QStringLiteral("base.zvn"));
        Base().Creer(FNom);
        FSansCommandes = LireFichierNet(FNom);

        TypeCoursNet c;
        c.Nom = QStringLiteral("Histoire");
        const uint32_t nouveau = Xi().FCours->Ajouter(c);
        TypeCoursNet maths = *Xi().FCours->Donnees(1);
        maths.Duree = 120;
        Xi().FCours->ModifierArticle(1, &maths);
        Xi().FCours->SupprimerListe(TCardinalDynArray{2, 3});
        QList<TypeCommandeSerialisee> commandes{
            Base().SerialiserCommande(*Creer<TCommandeModificationArticleElementaire>(Base().FCours, nouveau, cActionCreation)),
            Base().SerialiserCommande(*Creer<TCommandeModificationArticleElementaire>(Base().FCours, 1, cActionModification)),
            Base().SerialiserCommande(*Creer<TCommandeSuppressionArticlesBatch>(Base().FCours, TCardinalDynArray{2, 3}))};
        qsizetype fin = FSansCommandes.size();
        FFinsDeBlocs.insert(fin);
        for (const TypeCommandeSerialisee& commande : commandes)
            FFinsDeBlocs.insert(fin += commande.Flux.size());
        Base().EcrireCommandes(commandes);
        FAvecCommandes = LireFichierNet(FNom);
        Base().FermerBase();
    }
    QString FNom;
    QByteArray FSansCommandes;
    QByteArray FAvecCommandes;
    std::set<qsizetype> FFinsDeBlocs;
};

// Reads ANom into ABase: an empty text when the read succeeded, otherwise the refusal with its
// details. Anything but the storage exceptions is a fault of the reader.
QString LireEndommage(test::TNetBaseEssai& ABase, const QString& ANom) {
    try {
        ABase.LireBaseDepuisFichiers(ANom);
        return QString();
    } catch (EExceptionNet& e) {
        const QString texte = e.GetResultat() ? FormaterResultatAvecDetails(e.GetResultat().get()) : e.Message();
        return texte.isEmpty() ? QStringLiteral("?") : texte;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
        return QStringLiteral("?");
    }
}

TEST(BaseEndommagee, LesCopiesTronqueesSontRefusees) {
    TBaseEndommageeEssai source;
    test::TBaseNetEssai lecteur;
    const QString nom = source.Chemin(QStringLiteral("tronque.zvn"));
    const QByteArray& complet = source.FAvecCommandes;
    for (qsizetype taille = 0; taille < complet.size(); ++taille) {
        const QByteArray copie = complet.left(taille);
        EcrireFichierNet(nom, copie);
        const QString refus = LireEndommage(lecteur.Base(), nom);
        // A copy that stops between two command blocks is a whole base.
        if (source.FFinsDeBlocs.count(taille)) {
            EXPECT_TRUE(refus.isEmpty()) << taille << ": " << refus.toStdString();
        } else {
            EXPECT_FALSE(refus.isEmpty()) << "truncated to " << taille << " bytes and read";
        }
        EXPECT_EQ(LireFichierNet(nom), copie) << taille;
    }
}

// Where the structure of the file lies: header, tags, length fields, row counts and canaries.
std::set<qsizetype> PositionsDeStructure(const QByteArray& AOctets) {
    std::set<qsizetype> positions;
    for (qsizetype i = 0; i < 40; ++i)
        if (i < 4 || (i >= 16 && i < 21) || i >= 36)
            positions.insert(i);
    const auto ajouterMotif = [&](const QByteArray& AMotif, int ADecalage, int ATaille) {
        for (qsizetype p = AOctets.indexOf(AMotif); p >= 0; p = AOctets.indexOf(AMotif, p + 1))
            for (int k = 0; k < ATaille; ++k)
                positions.insert(p + ADecalage + k);
    };
    ajouterMotif(QByteArray::fromHex("05000000") + "PARAM", 0, 13);
    ajouterMotif(QByteArray::fromHex("04000000") + "DATA", 0, 8);
    ajouterMotif(QByteArray::fromHex("03000000") + "CMD", 0, 11);
    ajouterMotif("ArTi", 0, 4);
    // The length field and the row count of each table block.
    for (const char* classe : {"TNetXi"}) {
        const QByteArray motif = QByteArray::fromHex("06000000") + classe;
        ajouterMotif(motif, 10, 4);
        ajouterMotif(motif, 18, 4);
    }
    return positions;
}

TEST(BaseEndommagee, LesOctetsAlteresNeSontJamaisLusDeTraversNiEcrasés) {
    TBaseEndommageeEssai source;
    test::TBaseNetEssai lecteur;
    const QString nom = source.Chemin(QStringLiteral("altere.zvn"));
    const QByteArray& complet = source.FAvecCommandes;
    const std::set<qsizetype> structure = PositionsDeStructure(complet);
    int refusees = 0;
    for (qsizetype i = 0; i < complet.size(); ++i) {
        for (uint8_t masque : {uint8_t(0xFF), uint8_t(0x01)}) {
            QByteArray copie = complet;
            copie[i] = char(uint8_t(copie[i]) ^ masque);
            EcrireFichierNet(nom, copie);
            const QString refus = LireEndommage(lecteur.Base(), nom);
            if (structure.count(i) && masque == 0xFF) {
                EXPECT_FALSE(refus.isEmpty()) << "byte " << i << " altered and read";
            }
            if (!refus.isEmpty())
                ++refusees;
            EXPECT_EQ(LireFichierNet(nom), copie) << i;
        }
    }
    EXPECT_GT(refusees, int(structure.size()));
}

TEST(BaseEndommagee, UnRefusNommeLaCause) {
    TBaseEndommageeEssai source;
    test::TBaseNetEssai lecteur;
    const QString nom = source.Chemin(QStringLiteral("canary.zvn"));
    QByteArray copie = source.FSansCommandes;
    const qsizetype canary = copie.lastIndexOf("ArTi");
    copie[canary + 3] = 'X';
    EcrireFichierNet(nom, copie);
    EXPECT_TRUE(LireEndommage(lecteur.Base(), nom).contains(QStringLiteral("COURS - Canary article non vérifié (décalage ?)")));
    EXPECT_FALSE(lecteur.Base().EstChargee());
    EXPECT_EQ(lecteur.Xi().FCours->NbArticles(), 0);
}

TEST(NetBase, EtatsEtEvenements) {
    test::TBaseNetEssai essai;
    TNetBase& base = essai.Base();
    QList<TypeEvenementNetBase> evenements;
    const int32_t abonnement = base.Abonner([&](TNetBase*, TypeEvenementNetBase AEvenement) { evenements.append(AEvenement); });
    base.EntrerEtat(etats_net_base::EnvoiPartiel);
    EXPECT_TRUE(base.Fichier()->GetEnvoiPartiel());
    EXPECT_TRUE(essai.Base().FCours->GetEnvoiPartiel());
    base.EntrerEtat(etats_net_base::EnvoiPartiel);
    base.QuitterEtat(etats_net_base::EnvoiPartiel);
    base.QuitterEtat(etats_net_base::EnvoiPartiel);
    EXPECT_FALSE(essai.Base().FCours->GetEnvoiPartiel());
    base.EntrerEtat(40);
    EXPECT_FALSE(base.EtatActif(40));

    const QString nom = essai.Chemin(QStringLiteral("evenements.zvn"));
    base.Creer(nom);
    base.SetNomFichier(nom);
    base.Desabonner(abonnement);
    base.Enregistrer();
    EXPECT_EQ(evenements, (QList<TypeEvenementNetBase>{TypeEvenementNetBase::evt_NomBaseChange,
                                                       TypeEvenementNetBase::evt_DebutEnregistrer,
                                                       TypeEvenementNetBase::evt_ReussiteEcritureBase,
                                                       TypeEvenementNetBase::evt_FinEnregistrer}));
}

TEST(NetBase, UnNomEnregistreDeuxFoisRemplaceLePremierDansLeDictionnaire) {
    test::TBaseNetEssai essai;
    TNetBase& base = essai.Base();
    const int32_t tables = base.NombreNetTables();
    auto* seconde = static_cast<TNetXi*>(base.EnregistrerNetDonnee(std::make_unique<TNetXi>(
        &base, std::vector<uint8_t>{1}, QStringLiteral("COURS"), nullptr, nullptr, TArticle<TypeCoursNet>::Classe())));
    EXPECT_EQ(base.GetNetDonneeParNom(QStringLiteral("COURS")), seconde);
    EXPECT_EQ(base.NombreNetTables(), tables + 1);
    EXPECT_EQ(base.NombreNetDonnees(), 4);
}

TEST(NetBase, UnFichierAbsentOuInvalideEstRefuseParLaDetection) {
    test::TBaseNetEssai essai;
    const QString absent = essai.Chemin(QStringLiteral("absent.zvn"));
    const QString invalide = essai.Chemin(QStringLiteral("invalide.zvn"));
    EcrireFichierNet(invalide, QByteArray("n'importe quoi"));
    EXPECT_EQ(LireEndommage(essai.Base(), absent), QStringLiteral("Le fichier n'existe pas !"));
    EXPECT_EQ(LireEndommage(essai.Base(), invalide), QStringLiteral("Fichier invalide"));
}

TEST(NetBase, EnteteSeulEtFlush) {
    TBaseEndommageeEssai source;
    test::TBaseNetEssai lecteur;
    EXPECT_FALSE(lecteur.Base().LireEnteteEtParametres(source.Chemin(QStringLiteral("absent.zvn"))));
    ASSERT_TRUE(lecteur.Base().LireEnteteEtParametres(source.FNom));
    EXPECT_EQ(lecteur.Base().IdentifiantBase(), source.Base().IdentifiantBase());
    // A copy under another extension (a backup) is read as it is, not as the ".zvn" of its name.
    const QString copie = source.Chemin(QStringLiteral("copie.sauv"));
    ASSERT_TRUE(QFile::copy(source.FNom, copie));
    test::TBaseNetEssai lecteurCopie;
    ASSERT_TRUE(lecteurCopie.Base().LireEnteteEtParametres(copie));
    EXPECT_EQ(lecteurCopie.Base().NomFichier(), copie);
    EXPECT_EQ(lecteurCopie.Base().IdentifiantBase(), source.Base().IdentifiantBase());
    EXPECT_EQ(lecteur.Xi().FCours->NbArticles(), 0);
    EXPECT_EQ(lecteur.Base().ModeOuverture(), TypeModeOuvertureFichier::GOF_LectureSeule);

    TNetBase& base = source.Base();
    base.LireBaseDepuisFichiers(source.FNom);
    EXPECT_TRUE(base.DebuterFlush());
    EXPECT_FALSE(base.DebuterFlush());
    base.EcrireCommandes({base.SerialiserCommande(*Creer<TCommandeSuppressionArticlesBatch>(base.GetNetTableParNom(QStringLiteral("COURS")), TCardinalDynArray{1}))});
    EXPECT_TRUE(base.Fichier()->CommandesAjoutees());
    base.TerminerFlush();
    EXPECT_FALSE(base.Fichier()->CommandesAjoutees());
    EXPECT_TRUE(base.DebuterFlush());
}

TEST(NetBase, LaBaseEnFluxPeutLaisserDesTables) {
    TBaseEndommageeEssai source;
    TNetBase& base = source.Base();
    base.LireBaseDepuisFichiers(source.FNom);
    const auto envoyer = [&](int32_t ADernier) {
        TMemoryStream flux;
        base.EcrireBaseDansFlux({QStringLiteral("COURS"), QStringLiteral("SALLES")}, ADernier, &flux);
        flux.SetPosition(0);
        TBinaryFormatterWithSize lecteur(TEncoding::UTF8(), &flux, false);
        QString nom;
        lecteur.LireChaine(nom);
        EXPECT_EQ(nom, base.NomFichier());
        TMemoryStream fichier;
        lecteur.LireFlux(&fichier);
        return fichier.Octets();
    };
    EXPECT_EQ(envoyer(-1), source.FAvecCommandes);
    const QByteArray sansCours = envoyer(0);
    EXPECT_LT(sansCours.size(), source.FAvecCommandes.size());
    EXPECT_EQ(sansCours[36], '\x03');
    EXPECT_FALSE(sansCours.contains(QByteArray(QByteArray::fromHex("04000000") + "DATA" + QByteArray::fromHex("05000000") + "COURS")));
    EXPECT_TRUE(sansCours.contains(QByteArray(QByteArray::fromHex("06000000") + "SALLES")));
}

// Some tables only, read back from a stream by another base whose own file stays as it was; a
// block cut short is refused.
TEST(NetBase, DesTablesChoisiesSeRelisentDepuisUnFlux) {
    test::TBaseNetEssai source;
    test::TypeSalleNet salle;
    salle.Nom = QStringLiteral("A1");
    source.Xi().FSalles->Ajouter(salle);
    test::TypeCoursNet cours;
    cours.Nom = QStringLiteral("Maths");
    source.Xi().FCours->Ajouter(cours);
    TMemoryStream flux;
    {
        TBinaryFormatter ecrivain(TEncoding::UTF8(), &flux, false);
        Ref<IErreur> erreur;
        source.Base().EcrireTablesDans(ecrivain, {QStringLiteral("SALLES")}, erreur);
        EXPECT_EQ(erreur, nullptr);
    }

    test::TBaseNetEssai cible;
    const QString nom = cible.Chemin(QStringLiteral("Cible.zvn"));
    cible.Base().Creer(nom);
    cible.Xi().FCours->Ajouter(cours);
    flux.SetPosition(0);
    TBinaryFormatter lecteur(TEncoding::UTF8(), &flux, false);
    cible.Base().LireBaseDepuisFlux(lecteur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_EQ(cible.Xi().FSalles->NbArticles(), 1);
    EXPECT_EQ(cible.Xi().FCours->NbArticles(), 0);
    EXPECT_EQ(cible.Base().NomFichier(), nom);
    EXPECT_TRUE(cible.Base().Fichier()->EstOuvert());

    TMemoryStream coupe(flux.Octets().left(flux.Octets().size() - 10));
    TBinaryFormatter lecteurCoupe(TEncoding::UTF8(), &coupe, false);
    EXPECT_THROW(cible.Base().LireBaseDepuisFlux(lecteurCoupe), EExceptionNet);
    EXPECT_TRUE(cible.Base().Fichier()->EstOuvert());
}

TEST(NetBase, UneCopieSEcritSansQuitterLeFichierCourant) {
    TBaseEndommageeEssai source;
    TNetBase& base = source.Base();
    base.LireBaseDepuisFichiers(source.FNom);
    const QByteArray avant = LireFichierNet(source.FNom);
    Ref<IResultat> refus = base.CreerCopie(source.FNom, true);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->GetMessage(),
              QStringLiteral("Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (") +
                  source.FNom + QLatin1Char(')'));
    EXPECT_EQ(LireFichierNet(source.FNom), avant);

    const QString copie = source.Chemin(QStringLiteral("copie.zvn"));
    EcrireFichierNet(copie, QByteArray("homonyme"));
    EXPECT_FALSE(base.CreerCopie(copie, true));
    EXPECT_EQ(base.NomFichier(), source.FNom);
    EXPECT_EQ(source.Xi().FCours->GetPersistance().get(), static_cast<IPersistanceXi*>(base.GetNetTableParNom(QStringLiteral("COURS"))));
    test::TBaseNetEssai relue;
    relue.Base().LireBaseDepuisFichiers(copie);
    EXPECT_EQ(relue.Xi().FCours->NbArticles(), source.Xi().FCours->NbArticles());
    EXPECT_EQ(relue.Base().IdentifiantBase(), base.IdentifiantBase());

    // A copy under another extension is that file, never the base's own.
    const QString autre = QFileInfo(source.FNom).path() + QLatin1Char('/') + QFileInfo(source.FNom).completeBaseName() +
                          QStringLiteral(".~zvn");
    EXPECT_FALSE(base.CreerCopie(autre, false));
    EXPECT_EQ(LireFichierNet(source.FNom), avant);
    EXPECT_EQ(LireFichierNet(autre).size(), LireFichierNet(copie).size());
    EXPECT_EQ(base.Fichier()->GetExtension(), QStringLiteral(".zvn"));
}

class TControleurEssai : public TImplemente<TObjetInterfacable, IControleurPostLecture, IControleurPreEcriture> {
    ZV_CLASSE(TControleurEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TControleurEssai() : TImplemente(true) {}
    void ControlerApresLecture(TNetBase*) override { throw EExceptionControlePostLecture(QStringLiteral("base refusée")); }
    void ControlerAvantEcriture(TNetBase*) override { throw EExceptionControlePreEcriture(QStringLiteral("écriture refusée")); }
};

TEST(NetBase, LesControleursRefusentLectureEtEcriture) {
    TBaseEndommageeEssai source;
    const QByteArray avant = LireFichierNet(source.FNom);
    Ref<TControleurEssai> controleur = Creer<TControleurEssai>();
    TNetBase& base = source.Base();
    base.AjouterControleursPostLecture({controleur});
    EXPECT_THROW(base.LireBaseDepuisFichiers(source.FNom), EExceptionControlePostLecture);
    EXPECT_FALSE(base.EstChargee());
    base.AjouterControleursPostLecture({});
    base.LireBaseDepuisFichiers(source.FNom);
    base.AjouterControleursPreEcriture({controleur});
    EXPECT_THROW(base.Enregistrer(), EExceptionControlePreEcriture);
    EXPECT_EQ(base.CreerCopie(source.Chemin(QStringLiteral("copie.zvn")), true)->GetMessage(), QStringLiteral("écriture refusée"));
    EXPECT_EQ(LireFichierNet(source.FNom), avant);
}

} // namespace netbase_test
} // namespace zv
