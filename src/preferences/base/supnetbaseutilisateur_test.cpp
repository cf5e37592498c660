#include "preferences/base/supnetbaseutilisateur.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/internships/stages.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/base/definitionimpressionzv.h"
#include "preferences/base/testsupportbase.h"
#include "preferences/columns/testsupportcolonnes.h"
#include "preferences/visibility/visibilite.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace supnetbaseutilisateur_test {

using G = TypeGenreRessource;

// Messages shown while it lives.
struct TMessagesEssai {
    TMessagesEssai() {
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    ~TMessagesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    QStringList FMessages;
    Ref<IPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
        [this](const QString& AMessage, const QString&, uint8_t) {
            FMessages << AMessage;
            return 6;
        },
        nullptr, false).get());
};

// The print definitions as a journal of the calls: their part of the stream is "IMPR"; reading
// takes what is left of the stream.
class TDefinitionsImpressionEssai : public TImplemente<TObjetInterfacable, IDefinitionImpressionZV> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TDefinitionsImpressionEssai() : TImplemente(true) {}
    void Reinitialiser() override { FJournal << QStringLiteral("reinitialiser"); }
    bool EcrireDansFlux(TStream* AFlux) override {
        FJournal << QStringLiteral("ecrire");
        AFlux->WriteBuffer("IMPR", 4);
        return true;
    }
    bool LireDepuisFlux(TStream* AFlux, const TypeVersion& AVersion) override {
        QByteArray reste(qsizetype(AFlux->GetSize() - AFlux->GetPosition()), '\0');
        AFlux->ReadBuffer(reste.data(), reste.size());
        FJournal << QStringLiteral("lire %1 %2").arg(AVersion.EnChaine(), QString::fromLatin1(reste));
        return true;
    }
    QStringList FJournal;
};

// Registered while it lives.
struct TDefinitionsImpressionRecensees {
    TDefinitionsImpressionRecensees() {
        TSingletonDictionnaireExtensions::AjouterExtension(IDefinitionImpressionZV::IID,
                                                           static_cast<IDefinitionImpressionZV*>(FDefinitions.get()));
    }
    ~TDefinitionsImpressionRecensees() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpressionZV::IID);
    }
    QStringList& Journal() { return FDefinitions->FJournal; }
    Ref<TDefinitionsImpressionEssai> FDefinitions = Creer<TDefinitionsImpressionEssai>();
};

QByteArray Entiers(std::initializer_list<int32_t> AEntiers) {
    QByteArray octets;
    for (const int32_t e : AEntiers) {
        const int32_t le = qToLittleEndian(e);
        octets.append(reinterpret_cast<const char*>(&le), sizeof(le));
    }
    return octets;
}

void VerifierDefauts(test::TBaseUtilisateurEssai& AEssai) {
    ASSERT_NE(AEssai.FBase->ParametresUtilisateur(), nullptr);
    EXPECT_EQ(int32_t(AEssai.Couleurs().GetAvecException(QStringLiteral("Domaine"))), 15790320);
    EXPECT_FALSE(bool(AEssai.Couleurs().GetAvecException(QStringLiteral("AvecCouleurPersoFondGrille"))));
}

TEST(ParametresUtilisateursBase, LeFluxCommenceParLeMarqueurEtLaVersion) {
    test::TBaseUtilisateurEssai essai;
    const uint32_t salle = essai.AjouterRessource(G::Salle, QStringLiteral("A1"));
    const uint32_t classe = essai.AjouterRessource(G::Classe, QStringLiteral("L1"));
    const uint32_t td = essai.AjouterRessource(G::TD, QStringLiteral("L1 TD1"));
    const uint32_t lienSalle = essai.Lier(G::Salle, salle, G::Salle, salle);
    const uint32_t lienClasse = essai.Lier(G::Classe, classe, G::TD, td);
    essai.FBase->InitialiserParametresUtilisateurs();
    essai.SetExtrait(lienClasse, true);
    const QByteArray octets = essai.Ecrire();
    EXPECT_EQ(octets.left(20).toHex(' '), QByteArray("55 50 00 00 0c 00 00 00 00 00 00 00 02 00 00 00 07 00 00 00"));
    // The extraction of the links follows the preferences: the count, then Ident and Boolean of
    // each; then the column choices, none without catalogues, and nothing of the prints without
    // print definitions.
    const uint32_t identSalle = essai.FBaseXi->XiRelationRessources->IdentDepuisNumero(lienSalle);
    const uint32_t identClasse = essai.FBaseXi->XiRelationRessources->IdentDepuisNumero(lienClasse);
    ASSERT_LT(identSalle, identClasse);
    QByteArray fin = Entiers({2, int32_t(identSalle)});
    fin += '\x01';
    fin += Entiers({int32_t(identClasse)});
    fin += '\x01';
    fin += Entiers({0});
    EXPECT_EQ(octets.right(fin.size()).toHex(' '), fin.toHex(' '));
}

TEST(ParametresUtilisateursBase, AllerRetourDeLExtractionDesLiens) {
    test::TBaseUtilisateurEssai essai;
    const uint32_t classe = essai.AjouterRessource(G::Classe, QStringLiteral("L1"));
    const uint32_t td = essai.AjouterRessource(G::TD, QStringLiteral("L1 TD1"));
    const uint32_t lien = essai.Lier(G::Classe, classe, G::TD, td);
    essai.FBase->InitialiserParametresUtilisateurs();
    essai.SetExtrait(lien, true);
    const QByteArray octets = essai.Ecrire();
    essai.FBase->InitialiserParametresUtilisateurs();
    EXPECT_FALSE(essai.EstExtrait(lien));
    EXPECT_FALSE(essai.FBase->EstChargee());
    essai.Lire(octets);
    EXPECT_TRUE(essai.EstExtrait(lien));
    EXPECT_TRUE(essai.FBase->ParametresUtilisateursCharges());
    // Closing forgets them.
    essai.FBase->FermerBase();
    EXPECT_FALSE(essai.FBase->ParametresUtilisateursCharges());
}

struct TypeCasEntete {
    const char* Nom;
    QByteArray Octets;
    const char* Message; // nullptr: none
};

// Old and too-old headers: the defaults stay, with a message below 9.
TEST(ParametresUtilisateursBase, EntetesAnciensOuTropAnciens) {
    const TypeCasEntete cas[] = {
        {"version 8 avec marqueur", Entiers({20565, 8, 1, 0, 3, 0}),
         "Les paramètres utilisateurs vont être réinitialisé. La version '8.1' est trop ancienne."},
        {"version 8 sans marqueur", Entiers({8, 0, 5, 0, 0, 0, 0, 2, 0}),
         "Les paramètres utilisateurs vont être réinitialisé. La version '8.0' est trop ancienne."},
        // Read as older: its preferences have no marker, so nothing more is read.
        {"version 11 sans marqueur", Entiers({11, 0, 0, 7, 7, 7, 7, 3, 1}), nullptr},
        {"trop court", Entiers({20565, 12}), nullptr},
    };
    for (const TypeCasEntete& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseUtilisateurEssai essai;
        essai.FBase->InitialiserParametresUtilisateurs();
        essai.Couleurs().Affecter(QStringLiteral("Domaine"), 1);
        TMessagesEssai messages;
        essai.Lire(c.Octets);
        EXPECT_EQ(messages.FMessages, c.Message ? QStringList{QString::fromUtf8(c.Message)} : QStringList());
        if (c.Message)
            VerifierDefauts(essai);
        EXPECT_TRUE(essai.FBase->ParametresUtilisateursCharges());
    }
}

TEST(ParametresUtilisateursBase, LaVersionLueDuFlux) {
    TypeVersion version;
    TMemoryStream flux;
    const QByteArray ancien = Entiers({10, 5, 1, 9, 9, 9, 9, 4});
    flux.Write(ancien.constData(), ancien.size());
    flux.SetPosition(0);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ASSERT_TRUE(LireVersionParametresUtilisateurs(formateur, version));
    EXPECT_EQ(version, TypeVersion::Create({10, 5, 1, 4}));
    EXPECT_EQ(flux.GetPosition(), 0);
}

// Only the displayed base reads and writes its stream: another one leaves the user's file as the
// displayed base wrote it.
TEST(ParametresUtilisateursBase, SeuleLaPosition0LitEtEcrit) {
    test::TBaseUtilisateurEssai essai(1);
    const QString nom = essai.FDossier.filePath(QStringLiteral("UTILISATEURS/ecrit.util"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(nom).absolutePath()));
    const QByteArray octets = Entiers({20565, 12, 0, 2, 7});
    {
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    EXPECT_TRUE(essai.FBase->EcrireParametresUtilisateursSous(nom));
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), octets);
    TMessagesEssai messages;
    essai.Lire(Entiers({20565, 8, 0, 0, 0, 0}));
    EXPECT_TRUE(messages.FMessages.isEmpty());
}

// The print definitions write their part last, forget the user's options with fresh preferences
// and before a read, and read their part last for the stream's version.
TEST(ParametresUtilisateursBase, DefinitionsImpression) {
    test::TBaseUtilisateurEssai essai;
    TDefinitionsImpressionRecensees impressions;
    essai.FBase->InitialiserParametresUtilisateurs();
    EXPECT_EQ(impressions.Journal(), QStringList{QStringLiteral("reinitialiser")});
    const QByteArray octets = essai.Ecrire();
    EXPECT_EQ(octets.right(8), Entiers({0}) + "IMPR");
    impressions.Journal().clear();
    essai.Lire(octets);
    EXPECT_EQ(impressions.Journal(),
              (QStringList{QStringLiteral("reinitialiser"), QStringLiteral("lire 12.0.2.7 IMPR")}));
    // Too old a stream: the defaults, which forget the options too, and nothing read.
    impressions.Journal().clear();
    TMessagesEssai messages;
    essai.Lire(Entiers({20565, 8, 1, 0, 3, 0}));
    EXPECT_EQ(impressions.Journal(), QStringList{QStringLiteral("reinitialiser")});
}

// The column choices follow the extraction of the links; fresh preferences take the catalogues'
// defaults, and so does a stream whose choices cannot be read, the rest of it being read.
TEST(ParametresUtilisateursBase, ColonnesDesListes) {
    using C = test::TCatalogueColonnesEssai;
    using R = test::TCatalogueColonnesRecense;
    test::TBaseUtilisateurEssai essai;
    R catalogue;
    essai.FBase->InitialiserParametresUtilisateurs();
    const auto cacher = [](TypeInfosColonne& AInfos) { AInfos.Attributs.Exclure(TypeAttributColonne::ColVisible); };
    R::Changer(C::cMatieres, "ColA", cacher);
    essai.Couleurs().Affecter(QStringLiteral("Domaine"), 7);
    const QByteArray octets = essai.Ecrire();
    essai.FBase->InitialiserParametresUtilisateurs();
    EXPECT_TRUE(LaColonneEstVisible(C::cMatieres, QStringLiteral("ColA")));
    essai.Lire(octets);
    EXPECT_FALSE(LaColonneEstVisible(C::cMatieres, QStringLiteral("ColA")));
    EXPECT_EQ(int32_t(essai.Couleurs().GetAvecException(QStringLiteral("Domaine"))), 7);

    essai.FBase->InitialiserParametresUtilisateurs();
    essai.Couleurs().Affecter(QStringLiteral("Domaine"), 1);
    R::Changer(C::cMatieres, "ColA", cacher);
    essai.Lire(octets.left(octets.size() - 10));
    EXPECT_TRUE(LaColonneEstVisible(C::cMatieres, QStringLiteral("ColA")));
    EXPECT_EQ(int32_t(essai.Couleurs().GetAvecException(QStringLiteral("Domaine"))), 7);
    EXPECT_TRUE(essai.FBase->ParametresUtilisateursCharges());
}

// What follows the extraction of the links, by version: before 12.0 the older eye marks of eight
// kinds, from 11.0.0 those of companies, supervisors, grading periods and panels too, then the
// visibility options; the print definitions read what is left ("FIN!" when every block was read).
TEST(ParametresUtilisateursBase, AnciennesVisibilitesSelonLaVersion) {
    test::TBaseUtilisateurEssai essai;
    essai.FBase->InitialiserParametresUtilisateurs();
    TDefinitionsImpressionRecensees impressions;
    TypeEntreprise e;
    essai.FBaseXi->XiEntreprise->InitialiserArticle(e);
    e.Nom = QStringLiteral("Entreprise");
    const uint32_t entreprise = essai.FBaseXi->XiEntreprise->Ajouter(e);
    const int32_t ident = int32_t(essai.FBaseXi->XiEntreprise->IdentDepuisNumero(entreprise));
    TVisibiliteElements* entreprises = essai.FBase->ParametresUtilisateur()->Visibilite().VisibiliteElementsDeGenre(
        TypeGenreVisibilite::GV_Entreprise);
    ASSERT_NE(entreprises, nullptr);

    const QByteArray colonnes = Entiers({0});
    const QByteArray vide = Entiers({0, 8});
    const QByteArray entrepriseMarquee = Entiers({1, 8, ident}) + '\x01';
    const QByteArray options = Entiers({0, 12});
    struct TypeCas {
        std::vector<uint8_t> Version;
        QByteArray Suite;
        bool EntrepriseMarquee;
    };
    const TypeCas cas[] = {
        {{10, 0, 0, 0}, colonnes + vide.repeated(8) + options, false},
        {{11, 0, 0, 0}, colonnes + vide.repeated(8) + entrepriseMarquee + vide.repeated(3) + options, true},
        {{11, 0, 4, 1}, colonnes + vide.repeated(8) + entrepriseMarquee + vide.repeated(3) + options, true},
        {{12, 0, 2, 7}, colonnes, false},
    };
    for (const TypeCas& c : cas) {
        const TypeVersion version = TypeVersion::Create(c.Version);
        SCOPED_TRACE(version.EnChaine().toStdString());
        entreprises->ModifierOeilElementNumero(entreprise, false);
        impressions.Journal().clear();
        TMemoryStream flux(c.Suite + "FIN!");
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        essai.FBase->LireFinParametresUtilisateurs(formateur, version);
        EXPECT_EQ(impressions.Journal(), QStringList{QStringLiteral("lire %1 FIN!").arg(version.EnChaine())});
        EXPECT_EQ(entreprises->LElementNumeroALOeil(entreprise), c.EntrepriseMarquee);
    }
}

TEST(ParametresUtilisateursBase, ExtractionParDefautDesLiens) {
    test::TBaseUtilisateurEssai essai;
    const uint32_t groupe = essai.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t classe = essai.AjouterRessource(G::Classe, QStringLiteral("C"));
    const uint32_t td = essai.AjouterRessource(G::TD, QStringLiteral("TD"));
    const uint32_t option = essai.AjouterRessource(G::Option, QStringLiteral("O"));
    const uint32_t prof = essai.AjouterRessource(G::Professeur, QStringLiteral("P"));
    const uint32_t salle = essai.AjouterRessource(G::Salle, QStringLiteral("S"));
    const uint32_t autreSalle = essai.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t groupeSalles = essai.AjouterRessource(G::Salle, QStringLiteral("GS"), 3);
    struct TypeCas {
        uint32_t Lien;
        bool Extrait; // with the default preferences: components only for rooms
    };
    const TypeCas cas[] = {
        {essai.Lier(G::Groupe, groupe, G::TD, td), false},
        {essai.Lier(G::Classe, classe, G::Option, option), false},
        {essai.Lier(G::Professeur, prof, G::TD, td), false},
        {essai.Lier(G::Salle, salle, G::Salle, salle), true},
        {essai.Lier(G::Salle, groupeSalles, G::Salle, groupeSalles), true},
        {essai.Lier(G::Salle, groupeSalles, G::Salle, autreSalle), true},
        {essai.Lier(G::Groupe, groupe, G::Classe, classe), false},
        {essai.Lier(G::Groupe, groupe, G::Professeur, prof), true},
    };
    for (const TypeCas& c : cas)
        essai.SetExtrait(c.Lien, !c.Extrait);
    essai.FBase->InitialiserParametresUtilisateurs();
    ASSERT_FALSE(essai.FBase->ParametresUtilisateur()->AvecComposantes(G::Groupe));
    ASSERT_TRUE(essai.FBase->ParametresUtilisateur()->AvecComposantes(G::Salle));
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(essai.EstExtrait(cas[i].Lien), cas[i].Extrait) << i;
    VerifierDefauts(essai);
}

} // namespace supnetbaseutilisateur_test
} // namespace zv
