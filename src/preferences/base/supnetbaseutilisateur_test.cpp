#include "preferences/base/supnetbaseutilisateur.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/base/testsupportbase.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QFile>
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
    // The extraction of the links ends the stream: the count, then Ident and Boolean of each.
    const uint32_t identSalle = essai.FBaseXi->XiRelationRessources->IdentDepuisNumero(lienSalle);
    const uint32_t identClasse = essai.FBaseXi->XiRelationRessources->IdentDepuisNumero(lienClasse);
    ASSERT_LT(identSalle, identClasse);
    QByteArray fin = Entiers({2, int32_t(identSalle)});
    fin += '\x01';
    fin += Entiers({int32_t(identClasse)});
    fin += '\x01';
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

// Only the displayed base reads and writes its stream.
TEST(ParametresUtilisateursBase, SeuleLaPosition0LitEtEcrit) {
    test::TBaseUtilisateurEssai essai(1);
    EXPECT_TRUE(essai.Ecrire().isEmpty());
    TMessagesEssai messages;
    essai.Lire(Entiers({20565, 8, 0, 0, 0, 0}));
    EXPECT_TRUE(messages.FMessages.isEmpty());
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
