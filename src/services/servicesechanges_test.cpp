// The settings services of the automatic exchanges on a base opened by its instantiator: one kind
// changed leaves the others, ModifierParametres writes the activity flag last and rolls every
// field back when a setter raises, and only an administrator changes them.

#include "services/servicesechanges.h"

#include "foundation/core/testsupport.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "model/parameters/parametresimportexport.h"
#include "preferences/base/testsupportbase.h"
#include "records/database/publisherbasexi.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicesechanges_test {
namespace {

// Refuses the change of the SQL export's activity flag, the last one ModifierParametres writes.
struct TRefusActif {
    void Sur(TPublisher*, std::span<const QString>, void*) { throw Exception(QStringLiteral("Activation refusée")); }
    TypeCallbackNotification Callback() { return CallbackNotification<&TRefusActif::Sur>(this); }
};

class ServicesEchanges : public ::testing::Test {
protected:
    ServicesEchanges() {
        InitialiserServices();
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {}));
        FBase = std::make_unique<test::TBaseUtilisateurEssai>();
    }
    TBaseXiZV& Xi() { return *FBase->FBaseXi; }
    template <class I>
    Ref<I> Service() { return FBase->FBase->ProxiesPropres()->GetService<I>(); }

    test::TUtilisateursEssai FUtilisateurs;
    std::unique_ptr<test::TBaseUtilisateurEssai> FBase;
};

} // namespace

TEST_F(ServicesEchanges, UnGenreChangeSansLesAutres) {
    const TParametresExportAutoICAL salles = Xi().ParametresExportICAL->GetRec(SalleImp);
    Service<IServiceExportICAL>()->ModifierParametres(ProfesseurImp, QStringLiteral("/ical"), QStringLiteral("edt"),
                                                      QStringLiteral("ics"), true, TypeFrequenceImportExport::FE_HeureFixe,
                                                      TDateTime(0.25), 30, true, false);
    const TParametresExportAutoICAL profs = Xi().ParametresExportICAL->GetRec(ProfesseurImp);
    EXPECT_EQ(profs.Repertoire, QStringLiteral("/ical"));
    EXPECT_EQ(profs.Extension, QStringLiteral("ics"));
    EXPECT_TRUE(profs.Actif);
    EXPECT_EQ(profs.Frequence, TypeFrequenceImportExport::FE_HeureFixe);
    EXPECT_EQ(profs.Intervalle, 30);
    EXPECT_TRUE(profs.NomFichierAvecUID);
    const TParametresExportAutoICAL sallesApres = Xi().ParametresExportICAL->GetRec(SalleImp);
    EXPECT_EQ(sallesApres.Repertoire, salles.Repertoire);
    EXPECT_EQ(sallesApres.Actif, salles.Actif);

    Service<IServiceImportTexte>()->ModifierParametres(tiaLienTDOptions, QStringLiteral("Liens"), QStringLiteral("/in"), true,
                                                       TypeFrequenceImportExport::FE_IntervalleRegulier, TDateTime(), 15);
    for (int t = 0; t < cNombreImportsAscii; ++t) {
        const TParametresImportAutoASCII rec = Xi().ParametresImportTexte->GetRec(TypeImportAsciiAutomatique(t));
        EXPECT_EQ(rec.NomFormat == QStringLiteral("Liens"), t == tiaLienTDOptions) << t;
    }
    Service<IServiceExportTexte>()->ModifierNomFichier(teaCours, QStringLiteral("cours"));
    EXPECT_EQ(Xi().ParametresExportTexte->GetRec(teaCours).NomFichier, QStringLiteral("cours"));
    Service<IServiceExportTirosco>()->ModifierGestionGroupe(TypeGestionGroupeExportVersTirosco::GGEP_ConservationDansListeGroupe);
    EXPECT_EQ(Xi().ParametresExportTirosco->GetRec().GestionGroupe, TypeGestionGroupeExportVersTirosco::GGEP_ConservationDansListeGroupe);
    Service<IServiceImportSQL>()->ModifierIntervalle(tiaCours, 45);
    EXPECT_EQ(Xi().ParametresImportSQL->GetRec(tiaCours).Intervalle, 45);
}

// The flag is written last: when its change raises, the seven fields already set go back.
TEST_F(ServicesEchanges, UnEchecDeModifierParametresRemetTout) {
    const TParametresExportAutoSQL avant = Xi().ParametresExportSQL->GetRec();
    TRefusActif refus;
    TPublisherBaseXi& publisher = *Xi().Publisher();
    ASSERT_TRUE(publisher.GestionAbonnementParametreBase(TParametresExportSQL::Classe(), TypeOperation::cNotifApresModification,
                                                         QStringLiteral("SQLEXACTIF"), refus.Callback(), true));
    EXPECT_EQ(test::MessageDe([&] {
                  Service<IServiceExportSQL>()->ModifierParametres(
                      QStringLiteral("/sql"), !avant.Actif, TypeFrequenceImportExport::FE_Enregistrement, TDateTime(0.5), 12,
                      TypeFormatSpecifiqueSQL::FSSQL_Oracle, QStringLiteral("base.sql"), TypeEncodageFichier::TEF_ANSI);
              }),
              QStringLiteral("Activation refusée"));
    publisher.GestionAbonnementParametreBase(TParametresExportSQL::Classe(), TypeOperation::cNotifApresModification,
                                             QStringLiteral("SQLEXACTIF"), refus.Callback(), false);
    const TParametresExportAutoSQL apres = Xi().ParametresExportSQL->GetRec();
    EXPECT_EQ(apres.Repertoire, avant.Repertoire);
    EXPECT_EQ(apres.Actif, avant.Actif);
    EXPECT_EQ(apres.Frequence, avant.Frequence);
    EXPECT_EQ(apres.Heure, avant.Heure);
    EXPECT_EQ(apres.Intervalle, avant.Intervalle);
    EXPECT_EQ(apres.Format, avant.Format);
    EXPECT_EQ(apres.NomFichier, avant.NomFichier);
    EXPECT_EQ(apres.Encodage, avant.Encodage);

    // Without the refusal the same call sets all eight.
    Service<IServiceExportSQL>()->ModifierParametres(QStringLiteral("/sql"), true, TypeFrequenceImportExport::FE_Enregistrement,
                                                     TDateTime(0.5), 12, TypeFormatSpecifiqueSQL::FSSQL_Oracle,
                                                     QStringLiteral("base.sql"), TypeEncodageFichier::TEF_ANSI);
    EXPECT_EQ(Xi().ParametresExportSQL->GetRec().NomFichier, QStringLiteral("base.sql"));
    EXPECT_TRUE(Xi().ParametresExportSQL->GetRec().Actif);
}

TEST_F(ServicesEchanges, ReservesALAdministrateur) {
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceExportSQL>()->ModifierRepertoire(QStringLiteral("/x")); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_NE(Xi().ParametresExportSQL->GetRec().Repertoire, QStringLiteral("/x"));
}

} // namespace servicesechanges_test
} // namespace zv
