#include "preferences/base/instanciateurbasemonoposte.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/duree.h"
#include "model/backups/sauvegardebasecp.h"
#include "model/backups/tachesauvegardecp.h"
#include "model/base/basexizv.h"
#include "model/base/testsupportbasezv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/initialisation.h"
#include "preferences/base/supnetbasemonoposte.h"
#include "preferences/base/supsessiondetravail.h"
#include "queries/initialisation.h"
#include "queries/courses/derniereoperationcours.h"
#include "queries/links/cacheliens.h"
#include "queries/links/effectifcalcule.h"
#include "queries/links/requetesgestionlienseleves.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "storage/tasks/tachebackupnetbase.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace instanciateurbasemonoposte_test {

using M = TypeModeOuvertureFichier;

// A base and its database made by the instantiator, freed base first.
struct TCoupleEssai {
    TCoupleEssai(TInstanciateurBaseMonoposte& AInstanciateur, int32_t ARang) {
        TBaseXi* baseXi = nullptr;
        TNetBase* base = nullptr;
        AInstanciateur.Instancier(ARang, baseXi, base);
        FBaseXi.reset(static_cast<TBaseXiZV*>(baseXi));
        FBase.reset(static_cast<TSupNetBaseMonoposte*>(base));
    }
    ~TCoupleEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    std::unique_ptr<TBaseXiZV> FBaseXi;
    std::unique_ptr<TSupNetBaseMonoposte> FBase;
};

class InstanciateurBaseMonoposte : public ::testing::Test {
protected:
    InstanciateurBaseMonoposte() {
        InitialiserModele();
        InitialiserRequetes();
    }
    ~InstanciateurBaseMonoposte() override { TModeAcces::DefinirModeAcces(true); }
    // A new base saved in the folder, closed.
    QString CreerFichier() {
        TCoupleEssai couple(*FInstanciateur, 0);
        couple.FBaseXi->InitialiserParametres();
        couple.FBase->InitialiserBaseVide();
        const QString nom = FDossier.filePath(QStringLiteral("Base.zvn"));
        couple.FBase->Creer(nom);
        couple.FBase->FermerBase();
        return nom;
    }

    test::TVersionProgrammeBase FVersion;
    QTemporaryDir FDossier;
    Ref<TInstanciateurBaseMonoposte> FInstanciateur = Creer<TInstanciateurBaseMonoposte>();
};

TEST_F(InstanciateurBaseMonoposte, LaBaseEtCeQuiLuiEstAttache) {
    TCoupleEssai couple(*FInstanciateur, 0);
    EXPECT_TRUE(couple.FBase->AvecParametresUtilisateurs());
    EXPECT_EQ(couple.FBase->Personnalisation(), FInstanciateur.get());
    EXPECT_NE(couple.FBase->DebugNetBase(), nullptr);
    EXPECT_NE(couple.FBase->Compactage(), nullptr);
    const TTacheSauvegardeZVMono* sauvegardes = couple.FBaseXi->GetObjet<TTacheSauvegardeZVMono>();
    ASSERT_NE(sauvegardes, nullptr);
    EXPECT_NE(couple.FBaseXi->GetObjet<TSauvegardeBaseZVMono>(), nullptr);
    TTacheBackupNetBase* tache = couple.FBaseXi->GetObjet<TTacheBackupNetBase>();
    ASSERT_NE(tache, nullptr);
    EXPECT_EQ(tache->Base(), couple.FBase.get());
    EXPECT_TRUE(tache->ActiverApresLecture());
    EXPECT_FALSE(tache->GetActive());
    EXPECT_DOUBLE_EQ(tache->GetPeriode().FValeur, TypeDuree::DepuisUnites(15, 1440).FValeur);
    ASSERT_NE(dynamic_cast<TSupSessionDeTravailMonoposte*>(couple.FBase->Session()), nullptr);
    EXPECT_NE(GestionDerniereOperationCoursDeBase(couple.FBaseXi.get()), nullptr);
    // The link cache, and its information on every transaction of the base.
    ASSERT_NE(CacheLiensDeBase(couple.FBaseXi.get()), nullptr);
    // Found with the base, the holder of both.
    const auto* gestionLiens = couple.FBaseXi->GetObjet<TRequetesGestionLiensEleves>();
    ASSERT_NE(gestionLiens, nullptr);
    EXPECT_EQ(gestionLiens->BaseXi(), couple.FBaseXi.get());
    EXPECT_EQ(gestionLiens->CacheLiens(), CacheLiensDeBase(couple.FBaseXi.get()));
    const Ref<ITransactionBase> transaction = couple.FBase->DebuterTransaction(false);
    EXPECT_NE(transaction->GetInfos(QStringLiteral("CacheLiens")), nullptr);
    ASSERT_NE(CacheEffectifCalculeDeBase(couple.FBaseXi.get()), nullptr);
    EXPECT_NE(transaction->GetInfos(QStringLiteral("CacheEffectifCalcule")), nullptr);
    transaction->Annuler();
}

// The session follows changes outside consultation mode and while the second switch is off.
TEST_F(InstanciateurBaseMonoposte, LaSessionSuitLesModificationsHorsConsultation) {
    TCoupleEssai couple(*FInstanciateur, 0);
    auto* session = dynamic_cast<TSupSessionDeTravailMonoposte*>(couple.FBase->Session());
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->EstSuivie());
    couple.FBase->SetControle2(true);
    EXPECT_FALSE(session->EstSuivie());
    couple.FBase->SetControle2(false);
    TModeAcces::DefinirModeAcces(false);
    EXPECT_FALSE(session->EstSuivie());
    const Ref<TSupSessionDeTravail> simple = Creer<TSupSessionDeTravail>(nullptr, couple.FBase.get());
    EXPECT_FALSE(simple->EstSuivie());
    TModeAcces::DefinirModeAcces(true);
    couple.FBase->SetControle2(true);
    EXPECT_TRUE(simple->EstSuivie());
}

TEST_F(InstanciateurBaseMonoposte, ModesDOuverture) {
    TCoupleEssai couple(*FInstanciateur, 0);
    TSupNetBaseMonoposte& base = *couple.FBase;
    EXPECT_EQ(FInstanciateur->ModesOuverture(&base), (TModeOuvertureFichierDynArray{M::GOF_LectureEcriture, M::GOF_LectureSeule}));
    TModeAcces::DefinirModeAcces(false);
    EXPECT_EQ(FInstanciateur->ModesOuverture(&base), TModeOuvertureFichierDynArray{M::GOF_LectureSeule});
    for (const int etat : {etats_net_base::Creation, 10}) {
        base.EntrerEtat(etat);
        EXPECT_EQ(FInstanciateur->ModesOuverture(&base), TModeOuvertureFichierDynArray{M::GOF_LectureEcriture}) << etat;
        base.QuitterEtat(etat);
    }
}

// A writable file opens read-write; a read-only one falls back to read-only; in consultation mode
// the base opens read-only. Each read takes the user's parameters (the defaults, none being
// stored) and applies them: the base is loaded.
TEST_F(InstanciateurBaseMonoposte, LectureEcriturePuisLectureSeule) {
    const QString nom = CreerFichier();
    struct TypeCas {
        const char* Nom;
        bool Consultation;
        bool FichierLectureSeule;
        M Mode;
    };
    const TypeCas cas[] = {
        {"fichier modifiable", false, false, M::GOF_LectureEcriture},
        {"fichier en lecture seule", false, true, M::GOF_LectureSeule},
        {"consultation", true, false, M::GOF_LectureSeule},
    };
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TModeAcces::DefinirModeAcces(!c.Consultation);
        QFile::setPermissions(nom, c.FichierLectureSeule ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
        TCoupleEssai couple(*FInstanciateur, 0);
        couple.FBase->LireBaseDepuisFichiersParModes(nom, {});
        EXPECT_EQ(couple.FBase->ModeOuvert(), c.Mode);
        EXPECT_NE(couple.FBase->ParametresUtilisateur(), nullptr);
        EXPECT_TRUE(couple.FBase->EstChargee());
        couple.FBase->FermerBase();
    }
    QFile::setPermissions(nom, QFile::ReadOwner | QFile::WriteOwner);
}

// The base owns its local services and the database calls them: the external files' are registered
// on the list plugged into the database.
TEST_F(InstanciateurBaseMonoposte, LaBaseApporteSesServicesLocauxASaBaseEnMemoire) {
    TCoupleEssai couple(*FInstanciateur, 0);
    TListeProxiesServicesInvocables* proxies = couple.FBase->ProxiesPropres();
    ASSERT_NE(proxies, nullptr);
    EXPECT_EQ(couple.FBaseXi->Proxies(), proxies);
    EXPECT_TRUE(proxies->ProxyRecense(IServiceFichierExterne::IID));
    couple.FBase.reset();
    EXPECT_EQ(couple.FBaseXi->Proxies(), nullptr);
}

// An external file goes through the service of a base the instantiator opened, and its files
// follow the last saved base: a change left unsaved at closing is undone at the next opening, so
// the file reads again instead of being refused as out of step with its record. On the base's
// first switch no copy is kept, and the unsaved change stays.
TEST_F(InstanciateurBaseMonoposte, LesFichiersExternesSuiventLaDerniereBaseEnregistree) {
    struct TypeCas {
        const char* Nom;
        bool Controle1;
        QByteArray Relu;
    };
    const TypeCas cas[] = {
        {"modification défaite", false, "première"},
        {"sans copie sous le premier interrupteur", true, "<refusé>"},
    };
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString nom = CreerFichier();
        uint32_t numero = 0;
        {
            TCoupleEssai couple(*FInstanciateur, 0);
            couple.FBase->LireBaseDepuisFichiersParModes(nom, {});
            couple.FBase->SetControle1(c.Controle1);
            const Ref<IServiceFichierExterne> service = couple.FBaseXi->Proxies()->GetService<IServiceFichierExterne>();
            ASSERT_TRUE(service);
            TMemoryStream premiere(QByteArray("première"));
            service->CreerFichier(QStringLiteral("lettres/l1.txt"), genres_fichier_externe::DocJoint, &premiere, numero);
            couple.FBase->Enregistrer();
            TMemoryStream seconde(QByteArray("seconde version"));
            service->ModifierFichier(numero, &seconde, false);
            couple.FBase->FermerBase();
        }
        TCoupleEssai couple(*FInstanciateur, 0);
        couple.FBase->LireBaseDepuisFichiersParModes(nom, {});
        ASSERT_TRUE(couple.FBaseXi->XiFichierExterne->Existe(numero));
        std::unique_ptr<TFluxSerialisable> flux;
        QByteArray relu = "<refusé>";
        try {
            couple.FBaseXi->Proxies()->GetService<IServiceFichierExterne>()->GetStreamFichier(numero, flux);
            relu = flux->Octets();
        } catch (const std::exception&) {
        }
        EXPECT_EQ(relu, c.Relu);
        couple.FBase->FermerBase();
    }
}

TEST_F(InstanciateurBaseMonoposte, PatcheursDesSeulsFichiersDeLApplication) {
    TCoupleEssai couple(*FInstanciateur, 0);
    couple.FBase->SetGenreApplicationLu(4);
    EXPECT_TRUE(FInstanciateur->AvecPatcheurs(couple.FBase.get()));
    couple.FBase->SetGenreApplicationLu(3);
    EXPECT_FALSE(FInstanciateur->AvecPatcheurs(couple.FBase.get()));
}

} // namespace instanciateurbasemonoposte_test
} // namespace zv
