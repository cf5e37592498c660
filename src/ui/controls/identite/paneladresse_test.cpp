#include "ui/controls/identite/paneladresse.h"

#include "ui/controls/flatboutonimage.h"
#include "ui/controls/menus.h"
#include "ui/controls/skincombo.h"
#include "ui/controls/skinedits.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtWidgets/QLabel>

namespace zv {
namespace paneladresse_test {

struct TEcran {
    QStringList Noms;
    QList<uint32_t> Numeros;
    QList<QPair<uint32_t, QString>> Lignes;
    void SurNom(const QString& A) { Noms << A; }
    void SurNumero(uint32_t A) { Numeros << A; }
    void SurLigne(uint32_t I, const QString& A) { Lignes << qMakePair(I, A); }
    QString NumeroEnPays(uint32_t N) { return N == 33 ? QStringLiteral("France") : QString(); }
    uint32_t PaysEnNumero(const QString& A) { return A == QStringLiteral("France") ? 33 : 0; }
    void ChoixVille(TListeLieux& AListe, QString& ANom) {
        AListe.append(TLieu{QStringLiteral("Lyon"), 69});
        ANom = QStringLiteral("Lyon");
    }
};

TEST(AdresseEdition, LignesEtRappels) {
    TMVSkinPanelAdresseEdition p;
    p.show();
    p.SetNbLignesAdresse(12);
    EXPECT_EQ(p.NbLignesAdresse(), 10);
    EXPECT_TRUE(p.EditLigne(10)->isVisible());
    p.SetNbLignesAdresse(4);
    EXPECT_FALSE(p.EditLigne(5)->isVisible());
    p.SetIemeAdresse(6, QStringLiteral("sixième"));
    EXPECT_EQ(p.Lignes().size(), 6);
    EXPECT_EQ(p.GetIemeAdresse(5), QString());
    EXPECT_EQ(p.GetIemeAdresse(6), QStringLiteral("sixième"));
    EXPECT_EQ(p.GetIemeAdresse(0), QString());
    EXPECT_EQ(p.EditLigne(6)->text(), QStringLiteral("sixième"));

    TEcran e;
    p.SurIemeAdresseChanged = Lier<&TEcran::SurLigne>(&e);
    p.EditLigne(2)->setText(QStringLiteral("rue"));
    p.EditQuitte(p.EditLigne(2));
    p.EditQuitte(p.EditLigne(2));
    EXPECT_EQ(e.Lignes, (QList<QPair<uint32_t, QString>>{{2u, QStringLiteral("rue")}}));

    // Cities: by number from the list, the name from the selection.
    p.SetListe(TMVSkinPanelAdresseEdition::lVille,
               {TLieu{QStringLiteral("Paris"), 75}, TLieu{QStringLiteral("Nantes"), 44}});
    p.SetNumero(TMVSkinPanelAdresseEdition::lVille, 44);
    EXPECT_EQ(p.Nom(TMVSkinPanelAdresseEdition::lVille), QStringLiteral("Nantes"));
    EXPECT_EQ(p.Numero(TMVSkinPanelAdresseEdition::lVille), 44u);
    // No selection and no number callback: the name "Aucune".
    p.SurNomChanged[TMVSkinPanelAdresseEdition::lVille] = Lier<&TEcran::SurNom>(&e);
    p.Combo(TMVSkinPanelAdresseEdition::lVille)->setCurrentIndex(-1);
    p.SelectionChangee(TMVSkinPanelAdresseEdition::lVille);
    EXPECT_EQ(e.Noms, QStringList({QStringLiteral("Aucune")}));
    // With a number callback it fires with the number.
    p.SurNumeroChanged[TMVSkinPanelAdresseEdition::lVille] = Lier<&TEcran::SurNumero>(&e);
    p.Combo(TMVSkinPanelAdresseEdition::lVille)->setCurrentIndex(0);
    p.SelectionChangee(TMVSkinPanelAdresseEdition::lVille);
    EXPECT_EQ(e.Numeros, QList<uint32_t>({75}));
    // The choice button: the screen's list and name, then the change.
    p.SurChoix[TMVSkinPanelAdresseEdition::lVille] = Lier<&TEcran::ChoixVille>(&e);
    p.Choisir(TMVSkinPanelAdresseEdition::lVille);
    EXPECT_EQ(p.Combo(TMVSkinPanelAdresseEdition::lVille)->currentText(), QStringLiteral("Lyon"));
    EXPECT_EQ(e.Numeros, QList<uint32_t>({75, 69}));
    // Countries through the translation callbacks.
    p.NumeroEnNom[TMVSkinPanelAdresseEdition::lPays] = Lier<&TEcran::NumeroEnPays>(&e);
    p.NomEnNumero[TMVSkinPanelAdresseEdition::lPays] = Lier<&TEcran::PaysEnNumero>(&e);
    p.SetNumero(TMVSkinPanelAdresseEdition::lPays, 33);
    EXPECT_EQ(p.Nom(TMVSkinPanelAdresseEdition::lPays), QStringLiteral("France"));
    EXPECT_EQ(p.Numero(TMVSkinPanelAdresseEdition::lPays), 33u);
    EXPECT_FALSE(p.Bloc(TMVSkinPanelAdresseEdition::lDepartement)->isVisible());
    p.SetAvecDepartement(true);
    EXPECT_TRUE(p.Bloc(TMVSkinPanelAdresseEdition::lDepartement)->isVisible());
    p.resize(500, p.height());
    EXPECT_TRUE(p.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("adresse-edition.png"))));
}

TEST(AdresseVisualisation, VideEnveloppeEtRafraichissement) {
    TMVSkinPanelAdresseVisualisation p;
    p.resize(300, 150);
    p.show();
    EXPECT_TRUE(p.BoutonEnveloppe()->isVisible());
    p.Vider();
    EXPECT_TRUE(p.LabelAucune()->isVisible());
    EXPECT_FALSE(p.BoutonEnveloppe()->isVisible());
    EXPECT_EQ(p.HauteurContenu(), p.LabelAucune()->y() + p.LabelAucune()->height());

    // Held back while RafraichissementExplicite is set.
    p.SetRafraichissementExplicite(true);
    p.SetIemeAdresse(1, QStringLiteral("3 place du Marché"));
    p.SetTextes(QStringLiteral("44000"), QStringLiteral("Nantes"), QString(), QStringLiteral("France"), QString());
    EXPECT_TRUE(p.LabelAucune()->isVisible());
    EXPECT_FALSE(p.LabelLigne(0)->isVisible());
    p.SetRafraichissementExplicite(false);
    EXPECT_FALSE(p.LabelAucune()->isVisible());
    EXPECT_TRUE(p.LabelLigne(0)->isVisible());
    EXPECT_EQ(p.LabelLigne(0)->text(), QStringLiteral("3 place du Marché"));
    EXPECT_TRUE(p.BoutonEnveloppe()->isVisible());
    EXPECT_EQ(p.LabelLigne(0)->x() + p.LabelLigne(0)->parentWidget()->x(), 24);

    p.SetHintEnveloppe(QStringLiteral("Écrire un courrier"));
    p.SetHintMenuContextuel(QStringLiteral("Clic droit"));
    p.SetAvecMenuContextuel(true);
    EXPECT_FALSE(p.BoutonEnveloppe()->isVisible());
    EXPECT_TRUE(p.ItemMenu()->Visible);
    EXPECT_EQ(p.ItemMenu()->Caption(), QStringLiteral("Écrire un courrier"));
    EXPECT_EQ(p.LabelLigne(0)->toolTip(), QStringLiteral("Clic droit"));
    p.SetAccepteCourrier(false);
    EXPECT_FALSE(p.ItemMenu()->Visible);
    EXPECT_FALSE(p.BoutonEnveloppe()->isVisible());
    EXPECT_TRUE(p.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("adresse-vue.png"))));
}

} // namespace paneladresse_test
} // namespace zv
