#include "ui/controls/identite/panelemail.h"
#include "ui/controls/identite/paneltelephones.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/flatboutonimage.h"
#include "ui/controls/menus.h"
#include "ui/controls/skinedits.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace zv {
namespace identite_test {

TEST(PanelEMail, LienEtAdresses) {
    EXPECT_EQ(LienMailto(QStringLiteral(" jean.dupont@exemple.fr ")),
              QStringLiteral("mailto:jean.dupont@exemple.fr?subject=%20&body="));
    EXPECT_EQ(LienMailto(QStringLiteral("a+b@x.org")), QStringLiteral("mailto:a+b@x.org?subject=%20&body="));
    // Texts that would add headers, recipients or attachments are no address.
    for (const char* t : {"a@b.fr?attach=/etc/passwd", "a@b.fr&cc=x@y.fr", "a@b.fr,c@d.fr", "a b@c.fr", "sans-arobase",
                          "@b.fr", "a@", "a@b..fr", "a@b.fr\nBcc: x@y.fr", "\"a\"@b.fr"})
        EXPECT_TRUE(LienMailto(QString::fromUtf8(t)).isEmpty()) << t;
    EXPECT_TRUE(EstAdresseEMail(QStringLiteral("élève@lycée.fr")));
}

TEST(PanelEMail, BoutonMenuEtEnvoi) {
    QList<QUrl> liens;
    DefinirOuvreurLien([&](const QUrl& u) { liens << u; });
    TMVSkinPanelEMail p;
    p.show();
    // Nothing offered while the person does not accept e-mail.
    EXPECT_FALSE(p.Bouton()->isVisible());
    p.SetAccepteEMail(true);
    p.SetMail(QStringLiteral("  prof@ecole.fr "));
    EXPECT_EQ(p.Mail(), QStringLiteral("prof@ecole.fr"));
    EXPECT_TRUE(p.Bouton()->isVisible());
    EXPECT_EQ(p.LabelAdresse()->x(), 24);
    EXPECT_TRUE(p.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("panel-email.png"))));
    p.Envoyer();
    ASSERT_EQ(liens.size(), 1);
    EXPECT_EQ(liens[0].toString(QUrl::FullyEncoded), QStringLiteral("mailto:prof@ecole.fr?subject=%20&body="));
    // The context-menu entry instead of the button, with the hints.
    p.SetHintEdition(QStringLiteral("Double-clic pour modifier"));
    p.SetAvecMenuContextuel(true);
    EXPECT_FALSE(p.AvecBtnEMail());
    EXPECT_FALSE(p.Bouton()->isVisible());
    EXPECT_TRUE(p.ItemMenu()->Visible);
    EXPECT_EQ(p.LabelAdresse()->toolTip(), QStringLiteral("Clic droit pour envoyer un e-mail\r\nDouble-clic pour modifier"));
    // The screen's handler replaces the sending.
    int envois = 0;
    struct TCompte {
        int* N;
        void Sur(QObject*) { ++*N; }
    } compte{&envois};
    p.SurEnvoieEMail = Lier<&TCompte::Sur>(&compte);
    p.Envoyer();
    EXPECT_EQ(envois, 1);
    EXPECT_EQ(liens.size(), 1);
    // An empty address: nothing shown, nothing sent.
    p.SurEnvoieEMail = {};
    p.SetMail(QString());
    EXPECT_FALSE(p.ItemMenu()->Visible);
    p.Envoyer();
    EXPECT_EQ(liens.size(), 1);
    // Disabled: no double click action.
    int editions = 0;
    TCompte edition{&editions};
    p.SurEditition = Lier<&TCompte::Sur>(&edition);
    p.SetMail(QStringLiteral("a@b.fr"));
    p.SetEnabled(false);
    QTest::mouseDClick(p.LabelAdresse(), Qt::LeftButton);
    EXPECT_EQ(editions, 0);
    p.SetEnabled(true);
    QTest::mouseDClick(p.LabelAdresse(), Qt::LeftButton);
    EXPECT_EQ(editions, 1);
    DefinirOuvreurLien({});
}

TEST(Telephones, ObjetEtMasques) {
    TTelephones t;
    int n = 0;
    struct TCompte {
        int* N;
        void Sur(QObject*) { ++*N; }
    } compte{&n};
    t.SurModification = Lier<&TCompte::Sur>(&compte);
    t.SetFixeNumero(QStringLiteral("  0102030405 "));
    EXPECT_EQ(t.FixeNumero(), QStringLiteral("0102030405"));
    EXPECT_EQ(n, 1);
    t.SetFixeNumero(QStringLiteral("0102030405 "));
    EXPECT_EQ(n, 1);
    t.SetFixeNumero(QString());
    t.SetIndicatifDuGenre(TypeGenreTelephone::TGTPortable, QStringLiteral("33"));
    EXPECT_TRUE(t.AucunTelephone());
    EXPECT_EQ(n, 2);

    EXPECT_EQ(FormaterSelonMasque(QStringLiteral("0612345678"), QString::fromUtf8(RS_MaskNumero)),
              QStringLiteral("06 12 34 56 78"));
    EXPECT_EQ(FormaterSelonMasque(QStringLiteral("33"), QString::fromUtf8(RS_MaskIndicatif)), QStringLiteral("+33"));
    EXPECT_EQ(FormaterSelonMasque(QStringLiteral(" 12 "), QString()), QStringLiteral("12"));
    EXPECT_EQ(ValeurSansLitteraux(QStringLiteral("06 12 34 56 78 --"), QString::fromUtf8(RS_MaskNumero)),
              QStringLiteral("0612345678"));
    EXPECT_EQ(ValeurSansLitteraux(QStringLiteral("+33-"), QString::fromUtf8(RS_MaskIndicatif)), QStringLiteral("33"));
}

TEST(Telephones, PanneauEditionAllerRetour) {
    TMVSkinPanelTelephonesEdition p;
    p.resize(400, 200);
    p.show();
    p.Telephones().SetMobileNumero(QStringLiteral("0612345678"));
    p.Telephones().SetMobileIndicatif(QStringLiteral("33"));
    p.Telephones().SetAccepteSMS(true);
    TMVSkinPanelTelephoneEdition* mobile = p.LigneEdition(TypeGenreTelephone::TGTPortable);
    // Numbers pushed into the rows through the masks.
    EXPECT_EQ(mobile->EditNumero()->displayText().left(14), QStringLiteral("06 12 34 56 78"));
    EXPECT_TRUE(mobile->CaseSMS()->GetChecked());
    EXPECT_TRUE(mobile->CaseSMS()->isEnabled());
    // Typing a number into the fixed row, then leaving it: stored without literals.
    TMVSkinPanelTelephoneEdition* fixe = p.LigneEdition(TypeGenreTelephone::TGTFixe);
    QList<QString> numeros;
    struct TNumeros {
        QList<QString>* L;
        void Sur(TypeGenreTelephone, const QString& A) { L->append(A); }
    } ecoute{&numeros};
    p.NumeroDuGenreChanged = Lier<&TNumeros::Sur>(&ecoute);
    fixe->EditNumero()->setText(QStringLiteral("0102030405"));
    fixe->SortieNumero();
    EXPECT_EQ(p.Telephones().FixeNumero(), QStringLiteral("0102030405"));
    EXPECT_EQ(numeros, QList<QString>({QStringLiteral("0102030405")}));
    EXPECT_TRUE(p.Modifie());
    // Clearing the mobile number and leaving: the SMS box unchecked and disabled.
    mobile->EditNumero()->setText(QString());
    mobile->SortieNumero();
    EXPECT_FALSE(mobile->CaseSMS()->GetChecked());
    EXPECT_FALSE(mobile->CaseSMS()->isEnabled());
    EXPECT_TRUE(p.Telephones().MobileNumero().isEmpty());
    const QImage image = p.grab().toImage();
    EXPECT_TRUE(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("telephones-edition.png"))));
}

TEST(Telephones, PanneauVisualisation) {
    TMVSkinPanelTelephonesVisualisation p;
    p.resize(400, 200);
    p.show();
    p.ActualiserVisibilite();
    EXPECT_TRUE(p.Etiquette()->isVisible());
    EXPECT_EQ(p.Etiquette()->text(), QStringLiteral("Aucun téléphone renseigné"));
    EXPECT_EQ(p.Etiquette()->x(), 24);
    EXPECT_EQ(p.HauteurContenu(), p.Etiquette()->y() + p.Etiquette()->height());

    p.Telephones().SetMobileNumero(QStringLiteral("0612345678"));
    TMVSkinPanelTelephoneVisualisation* mobile = p.LigneVue(TypeGenreTelephone::TGTPortable);
    EXPECT_FALSE(p.Etiquette()->isVisible());
    EXPECT_TRUE(mobile->isVisible());
    EXPECT_FALSE(p.LigneVue(TypeGenreTelephone::TGTFixe)->isVisible());
    EXPECT_EQ(mobile->LabelNumero()->text(), QStringLiteral("06 12 34 56 78"));
    // No code: no parentheses and no SMS button.
    EXPECT_TRUE(mobile->LabelIndicatif()->text().isEmpty());
    EXPECT_FALSE(mobile->BoutonSMS()->isVisible());
    p.Telephones().SetMobileIndicatif(QStringLiteral("33"));
    p.Telephones().SetAccepteSMS(true);
    EXPECT_EQ(mobile->LabelIndicatif()->text(), QStringLiteral("(+33)"));
    EXPECT_TRUE(mobile->BoutonSMS()->isVisible());
    // With the context menu: the entry instead of the button.
    p.SetMenuContextuel(true);
    EXPECT_FALSE(mobile->BoutonSMS()->isVisible());
    EXPECT_TRUE(mobile->ItemSMS()->Visible);
    int sms = 0;
    struct TCompte {
        int* N;
        void Sur(QObject*) { ++*N; }
    } compte{&sms};
    p.SurSMSClic = Lier<&TCompte::Sur>(&compte);
    mobile->ClicSMS();
    EXPECT_EQ(sms, 1);
    EXPECT_GT(p.HauteurContenu(), 0);
    const QImage image = p.grab().toImage();
    EXPECT_TRUE(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("telephones-vue.png"))));
}

} // namespace identite_test
} // namespace zv
