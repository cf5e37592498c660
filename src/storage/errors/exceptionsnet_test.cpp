#include "storage/errors/exceptionsnet.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/informationapplication.h"
#include "foundation/process/testsupportprocess.h"
#include "foundation/serialisation/flux.h"
#include "records/formatters/binaryformatter.h"
#include "records/tables/optionslibrairies.h"
#include "storage/errors/resultatsbase.h"
#include "storage/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace exceptionsnet_test {

TEST(ExceptionsNet, MessageEtTitreSelonLaCause) {
    Ref<IResultat> erreur = Creer<TErreur>(QStringLiteral("détail"));
    EExceptionAbandonLecture inconnue(TypeCauseAbandonLecture::ErreurInconnue, erreur.get());
    EXPECT_EQ(inconnue.FTitre, QStringLiteral("Lecture de la base impossible"));
    EXPECT_EQ(inconnue.FMessageAbandon, QStringLiteral("Lecture de ce fichier de données impossible !"));
    EXPECT_EQ(inconnue.Message(), QStringLiteral("détail"));

    EExceptionAbandonLecture silencieuse(TypeCauseAbandonLecture::ResterSilencieux, erreur.get());
    EXPECT_TRUE(silencieuse.FTitre.isEmpty() && silencieuse.FMessageAbandon.isEmpty());

    EExceptionAbandonLecture renseignee(TypeCauseAbandonLecture::CausePreRenseignee, erreur.get());
    EXPECT_EQ(renseignee.FTitre, QStringLiteral("Lecture de la base impossible"));
    renseignee.AffecterMessageEtTitre(QStringLiteral("m"), QStringLiteral("t"));
    renseignee.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(renseignee.FMessageAbandon, QStringLiteral("m"));
    EXPECT_EQ(renseignee.FTitre, QStringLiteral("t"));
}

TEST(ExceptionsNet, VersionUlterieureDitCommentMettreAJour) {
    Ref<test::TInformationApplicationEssai> information =
        Creer<test::TInformationApplicationEssai>(QStringLiteral("Zorvane"), TypeVersion::Create({9, 1, 0, 0}));
    TSingletonDictionnaireExtensions::AjouterExtension<IInformationApplication>(IInformationApplication::IID,
                                                                                 information.get());
    const TypeVersion lue = TypeVersion::Create({9, 1, 5, 0});
    EExceptionAbandonLectureVersionUlterieure commande(lue, nullptr, true, QStringLiteral("https://exemple"));
    EXPECT_EQ(commande.FTitre, QStringLiteral("Mettez à jour Zorvane !"));
    EXPECT_EQ(commande.FMessageAbandon,
              QStringLiteral("Pour pouvoir ouvrir cette base, vous devez installer la dernière version de Zorvane 9.1.5.0 "
                             "(Aide(?) > Mise à jour...)"));
    EExceptionAbandonLectureVersionUlterieure site(lue, nullptr, false, QStringLiteral("https://exemple"));
    EXPECT_TRUE(site.FMessageAbandon.endsWith(QStringLiteral(" (https://exemple)")));
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

TEST(ExceptionsNet, UneAbandonTraverseUnFluxAvecSaCause) {
    InitialiserStockage();
    EExceptionAbandonLecture abandon(TypeCauseAbandonLecture::CausePreRenseignee, Creer<TErreur>(QStringLiteral("e")).get());
    abandon.AffecterMessageEtTitre(QStringLiteral("message"), QStringLiteral("titre"));
    TBinaryFormatter formateur(nullptr, nullptr, false);
    formateur.EcrireInstance(&abandon, TFSTout::Filtre());
    formateur.GetFlux()->SetPosition(0);
    std::unique_ptr<TObject> lue = formateur.LireInstance(TFSTout::Filtre());
    auto* relue = dynamic_cast<EExceptionAbandonLecture*>(lue.get());
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->FCause, TypeCauseAbandonLecture::CausePreRenseignee);
    EXPECT_EQ(relue->FMessageAbandon, QStringLiteral("message"));
    EXPECT_EQ(relue->FTitre, QStringLiteral("titre"));
    EXPECT_EQ(relue->Message(), QStringLiteral("e"));
}

TEST(ResultatsBase, RefusDeCreationAvecOuSansIndex) {
    Ref<TResultatBaseCreationImpossible> sansIndex = Creer<TResultatBaseCreationImpossible>(true);
    EXPECT_EQ(sansIndex->GetMessage(), QStringLiteral("Cet article existe déjà"));
    EXPECT_FALSE(sansIndex->EstAnnulation());
    EXPECT_TRUE(sansIndex->EstErreur());

    Ref<TResultatBaseCreationImpossible> avecIndex = Creer<TResultatBaseCreationImpossible>(true);
    avecIndex->FInfosIndex = QStringLiteral("IndexNom");
    EXPECT_TRUE(avecIndex->EstAnnulation());
    const bool debug = OptionsLibrairies().debug;
    OptionsLibrairies().debug = true;
    EXPECT_EQ(avecIndex->GetMessage(), QStringLiteral("Cet article existe déjà: IndexNom (??\?)"));
    avecIndex->SetTable(nullptr, QStringLiteral("COURS"));
    EXPECT_EQ(avecIndex->GetMessage(), QStringLiteral("Cet article existe déjà: IndexNom (COURS)"));
    OptionsLibrairies().debug = false;
    EXPECT_EQ(avecIndex->GetMessage(), QStringLiteral("Cet article existe déjà"));
    OptionsLibrairies().debug = debug;
}

TEST(ResultatsBase, ErreursDeListe) {
    Ref<IErreur> liste;
    AjouterErreur(nullptr, liste, QStringLiteral("titre"));
    EXPECT_FALSE(liste);
    AjouterErreurMessage(QStringLiteral("un"), liste, QStringLiteral("titre"));
    AjouterErreurMessage(QStringLiteral("deux"), liste, QStringLiteral("autre"));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->GetMessage(), QStringLiteral("titre"));
    EXPECT_EQ(liste->NombreResultats(), 2);
}

} // namespace exceptionsnet_test
} // namespace zv
