#include "ui/skins/gestionskin.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/skindata.h"
#include "ui/skins/skinnable.h"
#include "ui/skins/testsupportskins.h"

#include <QtWidgets/QWidget>

namespace zv {
namespace gestionskin_test {

using test::CouleurPixel;

template <class E>
QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("(no exception)");
}

class TFiche : public QWidget, public TControleSkinnable {
public:
    explicit TFiche(QWidget* AOwner) : QWidget(AOwner), TControleSkinnable(this) {}
};

class GestionSkin : public ::testing::Test {
protected:
    void SetUp() override { FGestion = TGestionSkin::Construire<TGestionSkinClientGraphique>(&FEvenements); }
    TJeuxCouleurs Predefini(const char* ANom) {
        TJeuxCouleurs jeu;
        EXPECT_TRUE(FGestion->ChercherJeuCouleursPredefini(QString::fromUtf8(ANom), jeu)) << ANom;
        return jeu;
    }
    TGestionnaireInvocateursMultiples FEvenements;
    Ref<TGestionSkinClientGraphique> FGestion;
};

TEST_F(GestionSkin, JeuxPredefinisDansLOrdreDesNoms) {
    const QStringList attendu{"Amande", "Ardoise", "Azur",    "Banquise", "Bleuet",    "Bonbon", "Caramel", "Chamois",
                              "Chocolat", "Dauphin", "Fraise", "Givré",    "Iris",      "Mandarine", "Mauve", "Menthe",
                              "Noisette", "Olive",   "Prairie", "Souris", "Tomette", "Violette"};
    ASSERT_EQ(FGestion->NombreJeuxCouleursPredefinis(), 22);
    QStringList noms;
    for (int32_t i = 0; i < 22; ++i)
        noms.append(FGestion->NomJeuCouleursPredefini(i));
    EXPECT_EQ(noms, attendu);
    EXPECT_EQ(FGestion->NomJeuCouleursPredefini(22), QString());
    EXPECT_EQ(FGestion->NomJeuCouleursPredefini(-1), QString());
    EXPECT_EQ(FGestion->GetJeuCouleursPredefini(22).Nom, QStringLiteral("Souris"));
    EXPECT_EQ(FGestion->GetJeuCouleursPredefini(1).CouleurSombre, 0x604F51u);
    TJeuxCouleurs jeu = FGestion->GetJeuCouleursPredefini(0);
    EXPECT_TRUE(FGestion->ChercherJeuCouleursPredefini(QStringLiteral("souris"), jeu));
    EXPECT_EQ(jeu.Nom, QStringLiteral("Souris"));
    EXPECT_TRUE(FGestion->ChercherJeuCouleursPredefini(QStringLiteral("GIVRÉ"), jeu));
    EXPECT_EQ(jeu.Nom, QStringLiteral("Givré"));
    EXPECT_FALSE(FGestion->ChercherJeuCouleursPredefini(QStringLiteral("Marine"), jeu));
    EXPECT_EQ(jeu.Nom, QString());
    EXPECT_EQ(jeu.CouleurSombre, Predefini("Givré").CouleurSombre); // colours left
}

TEST_F(GestionSkin, SkinsConstruites) {
    ASSERT_EQ(FGestion->NombreSkinDatas(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        TMVbsSkinData* skin = FGestion->GetSkinData(i);
        ASSERT_NE(skin, nullptr) << i;
        EXPECT_EQ(skin->JeuCouleursOrigine(), JeuCouleursReference()) << i;
        EXPECT_FALSE(skin->GetEnableSkinEffects());
        EXPECT_EQ(skin->NombreImagesSkin(), 4);
        // The ten title-bar pictures come last, added as the skin data is installed.
        const int32_t n = skin->ImagesNommees().Count();
        EXPECT_EQ(skin->ImagesNommees().Nom(n - 10), QStringLiteral("CroixPourFermetureFenetre")) << i;
        EXPECT_EQ(skin->ImagesNommees().Nom(n - 1), QStringLiteral("OrdreChronologiquePourBandeauTitre")) << i;
    }
    EXPECT_EQ(FGestion->GetSkinData(0)->ImagesNommees().Count(), 10 + 46);
    EXPECT_EQ(FGestion->GetSkinData(1)->ImagesNommees().Count(), 10 + 46);
    EXPECT_EQ(FGestion->GetSkinData(2)->ImagesNommees().Count(), 10 + 2);
    EXPECT_EQ(FGestion->GetSkinData(3)->ImagesNommees().Count(), 10 + 3);
    EXPECT_EQ(FGestion->GetSkinData(4)->ImagesNommees().Count(), 10 + 43);
    EXPECT_NE(FGestion->GetImage(QStringLiteral("crayon"), 0), nullptr);
    EXPECT_EQ(FGestion->GetImage(QStringLiteral("TriCurseur"), 0), nullptr);
    EXPECT_NE(FGestion->GetImage(QStringLiteral("TriCurseur"), 1), nullptr);
    EXPECT_EQ(FGestion->GetSkinDataPrincipale(), FGestion->GetSkinData(1));
}

TEST_F(GestionSkin, UnJeuParSkin) {
    const QImage zero = FGestion->GetImage(QStringLiteral("crayon"), 0)->Image();
    const QImage un = FGestion->GetImage(QStringLiteral("crayon"), 1)->Image();
    const TJeuxCouleurs ardoise = Predefini("Ardoise");
    FGestion->SetJeuCouleurs(0, ardoise);
    EXPECT_EQ(FGestion->GetJeuCouleurs(0), ardoise);
    EXPECT_EQ(FGestion->GetJeuCouleursSkin(0), ardoise);
    EXPECT_NE(FGestion->GetImage(QStringLiteral("crayon"), 0)->Image(), zero);
    // Skin 1 is left as it was.
    EXPECT_EQ(FGestion->GetImage(QStringLiteral("crayon"), 1)->Image(), un);
    EXPECT_EQ(FGestion->GetJeuCouleursSkin(1), JeuCouleursReference());
    EXPECT_THROW(FGestion->GetJeuCouleurs(1), EListError);
    // Skin 4, which no start-up step recolours.
    FGestion->SetJeuCouleurs(4, ardoise);
    EXPECT_EQ(FGestion->GetImage(QStringLiteral("crayon"), 4)->Image(),
              FGestion->GetImage(QStringLiteral("crayon"), 0)->Image());
    // A picture recoloured on demand, the caller's own.
    const std::unique_ptr<TBitmap> recoloree = FGestion->GetImageRecoloree(QStringLiteral("crayon"), 0, false);
    EXPECT_EQ(recoloree->Image(), FGestion->GetImage(QStringLiteral("crayon"), 0)->Image());
    EXPECT_NE(recoloree.get(), FGestion->GetImage(QStringLiteral("crayon"), 0));

    // The window colour change goes to skin 1 and is not stored.
    const TJeuxCouleurs menthe = Predefini("Menthe");
    TJeuCouleursFenetreChangeEvent evenement;
    FEvenements.GetInvocateur<TJeuCouleursFenetreChangeEvent>()->GetInvocateur(evenement);
    evenement(menthe);
    EXPECT_EQ(FGestion->GetJeuCouleursSkin(1), menthe);
    EXPECT_THROW(FGestion->GetJeuCouleurs(1), EListError);
}

TEST_F(GestionSkin, IndicesEtErreurs) {
    EXPECT_EQ(MessageDe<EListError>([&] { FGestion->GetSkinData(5); }), QStringLiteral("Index de liste hors limites (5)"));
    EXPECT_EQ(MessageDe<EListError>([&] { FGestion->GetSkinData(-1); }),
              QStringLiteral("Index de liste hors limites (-1)"));
    // Beyond the end: the list grows with empty slots.
    FGestion->SetSkinData(7, FGestion->ChargerSkinCommune());
    ASSERT_EQ(FGestion->NombreSkinDatas(), 8);
    EXPECT_EQ(FGestion->GetSkinData(5), nullptr);
    EXPECT_NE(FGestion->GetSkinData(7), nullptr);
    EXPECT_EQ(FGestion->GetImage(QStringLiteral("crayon"), 6), nullptr);
    EXPECT_EQ(MessageDe<EListError>([&] { FGestion->SetJeuCouleurs(6, JeuCouleursParDefaut()); }),
              QStringLiteral("Aucune skin à l'index 6"));
    EXPECT_THROW(FGestion->GetJeuCouleurs(6), EListError); // nothing stored
    EXPECT_EQ(MessageDe<EListError>([&] { FGestion->SetSkinData(-2, FGestion->ChargerSkinCommune()); }),
              QStringLiteral("Index de liste hors limites (-2)"));

    // Menus: the same colours both ways.
    TCouleursMenu popup, menu;
    FGestion->SetJeuCouleurs(1, Predefini("Iris"));
    FGestion->AppliquerCouleursPopupMenu(popup, 1);
    FGestion->AppliquerCouleursMenu(menu, 1);
    EXPECT_FALSE(popup.Degrade);
    EXPECT_EQ(popup.Color, Predefini("Iris").CouleurClaire);
    EXPECT_EQ(popup.SelectedColor, Predefini("Iris").CouleurFoncee);
    EXPECT_EQ(popup.SelectedBorderColor, Predefini("Iris").CouleurMoyen1);
    EXPECT_EQ(std::tie(menu.Degrade, menu.Color, menu.BarColor, menu.SelectedColor, menu.SelectedBorderColor,
                       menu.SeparatorColor),
              std::tie(popup.Degrade, popup.Color, popup.BarColor, popup.SelectedColor, popup.SelectedBorderColor,
                       popup.SeparatorColor));
    TCouleursMenu vide;
    FGestion->AppliquerCouleursMenu(vide, 5);
    EXPECT_TRUE(vide.Degrade);
}

TEST_F(GestionSkin, FabriqueDeFenetres) {
    std::unique_ptr<QWidget> fiche(FGestion->CreerFiche(&CreerWidget<TFiche>, nullptr, 1));
    EXPECT_EQ(Skinnable(fiche.get())->GetMVSkinData(), FGestion->GetSkinData(1));
    QWidget* application = nullptr;
    FGestion->CreerFicheApplication(&CreerWidget<TFiche>, application);
    const std::unique_ptr<QWidget> garde(application);
    EXPECT_EQ(Skinnable(application)->GetMVSkinData(), FGestion->GetSkinData(1));
    // A class that is not skinnable is refused, and the window made for it freed.
    EXPECT_THROW(FGestion->CreerFiche(&CreerWidget<QWidget>, nullptr, 1), EIntfCastError);
    QWidget plain;
    EXPECT_THROW(FGestion->AppliquerSkin(&plain, 1), EIntfCastError);
}

TEST(GestionSkinRegistre, DemarrageDuProgramme) {
    Ref<IGestionSkin> gestion;
    EXPECT_FALSE(TryGetGestionSkin(gestion));
    EXPECT_THROW(GetGestionSkin(), Exception);
    TGestionnaireInvocateursMultiples evenements;
    {
        const Ref<IGestionSkin> installee = InstallerGestionSkinProgramme(&evenements);
        ASSERT_TRUE(TryGetGestionSkin(gestion));
        EXPECT_EQ(gestion.get(), installee.get());
        EXPECT_EQ(GetGestionSkin()->GetJeuCouleursSkin(0).Nom, QStringLiteral("Ardoise"));
        for (const int32_t i : {1, 2, 3})
            EXPECT_EQ(gestion->GetJeuCouleurs(i).Nom, QStringLiteral("Souris")) << i;
        EXPECT_EQ(gestion->GetJeuCouleursSkin(4), JeuCouleursReference());
    }
    gestion = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    // Gone with its last reference: the event reaches nobody.
    TJeuCouleursFenetreChangeEvent evenement;
    evenement = {};
    evenements.GetInvocateur<TJeuCouleursFenetreChangeEvent>()->GetInvocateur(evenement);
    evenement(JeuCouleursParDefaut());

    const Ref<IGestionSkin> outils = InstallerGestionSkinOutils();
    EXPECT_EQ(outils->GetJeuCouleurs(0).Nom, QStringLiteral("Caramel"));
    EXPECT_EQ(outils->GetJeuCouleursSkin(1).Nom, QStringLiteral("Souris"));
    EXPECT_THROW(outils->GetSkinData(2), EListError);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

} // namespace gestionskin_test
} // namespace zv
