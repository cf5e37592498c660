#include "storage/sessions/netparametresbase.h"

#include "foundation/core/testsupport.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace netparametresbase_test {

using namespace test;

// Writes AEcrire, then reads it back with ALire.
QString Relire(const std::function<void(TBinaryFormatter&)>& AEcrire, const std::function<void(TBinaryFormatter&)>& ALire) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    AEcrire(formateur);
    flux.SetPosition(0);
    return test::MessageDe([&] { ALire(formateur); });
}

TEST(NetParametresBase, LeNomEtLeCanaryGardentLeLecteurAligne) {
    TNetParametresBase tps(nullptr, nullptr, QStringLiteral("TPS"));
    TNetParametresBase ecrit(nullptr, nullptr, QStringLiteral("tps"));
    TNetParametresBase autre(nullptr, nullptr, QStringLiteral("SIT"));
    EXPECT_EQ(Relire([&](auto& f) { ecrit.Ecrire(f); }, [&](auto& f) { tps.Lire(f); }), QStringLiteral("(rien levé)"));
    EXPECT_EQ(Relire([&](auto& f) { autre.Ecrire(f); }, [&](auto& f) { tps.Lire(f); }),
              QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));

    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    TNetParametresBase::EcrireCanary(formateur);
    EXPECT_EQ(flux.Octets(), QByteArray::fromHex("abcdefff"));
    for (uint32_t valeur : {0u, 0xABCDEFFFu, 0xFFEFCDAAu})
        EXPECT_EQ(Relire([&](auto& f) { f.EcrireCardinal(valeur); }, [](auto& f) { TNetParametresBase::LireCanary(f); }),
                  QStringLiteral("Canary non vérifié (décalage ?)"))
            << valeur;
    EXPECT_EQ(Relire([](auto& f) { TNetParametresBase::EcrireCanary(f); },
                     [](auto& f) { TNetParametresBase::LireCanary(f); }),
              QStringLiteral("(rien levé)"));
}

class TBlocEssai : public TNetParametresBase {
public:
    using TNetParametresBase::TNetParametresBase;
    void Affecter(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres) override {
        FRecus << QStringLiteral("%1:%2").arg(AIndex).arg(AParametres.size());
    }
    QStringList FRecus;
};

class TSessionSuivie : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

// Without the second switch a parameter change makes no command unless forced; with or without its
// command it marks the base as changed; "MP" commands reach the block they name, and one naming no block is ignored.
TEST(NetParametresBase, LesChangementsDeParametresEtLeursCommandes) {
    TBaseTransEssai essai;
    essai.Creer(QStringLiteral("base.zvn"));
    const Ref<TSessionSuivie> session = Creer<TSessionSuivie>(&essai.Base().Invocateurs(), &essai.Base());
    essai.Base().SetSession(session.get());
    TNetDonneeParametresBase parametres(&essai.Base());
    auto bloc = std::make_unique<TBlocEssai>(&essai.Base(), nullptr, QStringLiteral("TPS"));
    TBlocEssai* tps = bloc.get();
    parametres.AjouterNetParametresBase(std::move(bloc));
    parametres.AjouterNetParametresBase(nullptr);
    EXPECT_EQ(parametres.Dictionnaire().GetParametre(QStringLiteral("TPS")), tps);
    EXPECT_EQ(parametres.Dictionnaire().GetParametre(QStringLiteral("SIT")), nullptr);
    EXPECT_EQ(tps->PositionBase(), 0);
    EXPECT_EQ(tps->NomFichierBase(), essai.Base().NomFichier());
    EXPECT_TRUE(tps->BaseChargee());

    const QString nom = essai.Base().NomFichier();
    EXPECT_FALSE(tps->ModificationLocale());
    tps->NotifierModification(0, {}, false);
    const qint64 avecCommande = QFileInfo(nom).size();
    EXPECT_GT(avecCommande, 0);
    EXPECT_TRUE(session->EstModifiee());

    session->TerminerModifications();
    essai.Base().SetControle2(false);
    EXPECT_TRUE(tps->ModificationLocale());
    EXPECT_TRUE(session->EstModifiee());
    tps->NotifierModification(0, {}, false);
    EXPECT_EQ(QFileInfo(nom).size(), avecCommande);
    tps->NotifierModification(0, {}, true);
    EXPECT_GT(QFileInfo(nom).size(), avecCommande);

    Ref<IErreur> erreur;
    parametres.AppliquerCommande(*Creer<TCommandeModificationParametreBase>(
                                     &parametres, TCommandeModificationParametreBase::TypeParametres{}, 3, QStringLiteral("TPS")),
                                 erreur);
    parametres.AppliquerCommande(*Creer<TCommandeModificationParametreBase>(
                                     &parametres, TCommandeModificationParametreBase::TypeParametres{}, 1, QStringLiteral("ABSENT")),
                                 erreur);
    EXPECT_EQ(tps->FRecus, QStringList{"3:0"});
    EXPECT_FALSE(erreur);
    TNetParametresBase seul(nullptr, nullptr, QStringLiteral("SEUL"));
    EXPECT_TRUE(seul.ModificationLocale());
    EXPECT_FALSE(seul.BaseChargee());
    EXPECT_TRUE(seul.NomFichierBase().isEmpty());
}

// The session: one event per change of state, none while changes are not followed.
TEST(SessionDeTravail, UnEvenementParChangementDEtat) {
    TGestionnaireInvocateursMultiples invocateurs;
    int evenements = 0;
    struct TRecepteur {
        int* FNombre;
        void Recevoir(ISessionDeTravail*) { ++*FNombre; }
    } recepteur{&evenements};
    invocateurs.GetInvocateur<TSessionDeTravailChangeEvent>()->Ajouter(Lier<&TRecepteur::Recevoir>(&recepteur));
    const Ref<TSessionSuivie> suivie = Creer<TSessionSuivie>(&invocateurs, nullptr);
    suivie->TerminerModifications();
    EXPECT_EQ(evenements, 0);
    suivie->SignalerModification();
    suivie->SignalerModification();
    EXPECT_EQ(evenements, 1);
    EXPECT_TRUE(suivie->EstModifiee());
    suivie->TerminerModifications();
    EXPECT_EQ(evenements, 2);
    const Ref<TNetSessionDeTravail> nonSuivie = Creer<TNetSessionDeTravail>(&invocateurs, nullptr);
    nonSuivie->SignalerModification();
    EXPECT_FALSE(nonSuivie->EstModifiee());
    EXPECT_EQ(evenements, 2);
}

} // namespace netparametresbase_test
} // namespace zv
