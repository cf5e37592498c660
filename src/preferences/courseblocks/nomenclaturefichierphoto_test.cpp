#include "preferences/courseblocks/genreaffichagecouleurcours.h"
#include "preferences/courseblocks/nomenclaturefichierphoto.h"

#include <gtest/gtest.h>

namespace zv {
namespace nomenclaturefichierphoto_test {

using EN = TypeElementNomenclature;
using P = TypeNomenclatureFichierPhotoAvant12_0_0;

TEST(NomenclatureFichierPhoto, SchemasParDefautEtElementsPermis) {
    TypeNomenclatureFichierPhoto n;
    n.Init(TypeGenreIndividu::GI_Enseignant);
    EXPECT_EQ(n, (TypeNomenclatureFichierPhoto{EN::EN_Nom, ".", EN::EN_Prenoms, ".", EN::EN_Code}));
    n.Init(TypeGenreIndividu::GI_Etudiant);
    EXPECT_EQ(n, (TypeNomenclatureFichierPhoto{EN::EN_Nom, ".", EN::EN_Prenoms, ".", EN::EN_DateDeNaissance}));
    n.Init(TypeGenreIndividu::GI_Parent);
    EXPECT_EQ(n, (TypeNomenclatureFichierPhoto{EN::EN_Nom, ".", EN::EN_Prenoms, "", EN::EN_Vide}));

    using E = TypeElementsNomenclature;
    EXPECT_EQ(TypeNomenclatureFichierPhoto::GetElementsDIndividu(TypeGenreIndividu::GI_Enseignant),
              (E{EN::EN_Vide, EN::EN_Nom, EN::EN_Prenoms, EN::EN_Code}));
    EXPECT_EQ(TypeNomenclatureFichierPhoto::GetElementsDIndividu(TypeGenreIndividu::GI_Etudiant),
              (E{EN::EN_Vide, EN::EN_Nom, EN::EN_Prenoms, EN::EN_DateDeNaissance, EN::EN_NumeroNational}));
    EXPECT_TRUE(TypeNomenclatureFichierPhoto::GetElementsDIndividu(TypeGenreIndividu::GI_MaitreDeStage).EstVide());
}

TEST(NomenclatureFichierPhoto, DepuisLesSchemasAnterieurs) {
    struct TCas {
        P Ancienne;
        TypeNomenclatureFichierPhoto Attendue;
    };
    const TCas cas[] = {
        {P::Ph_NumeroNational, {EN::EN_NumeroNational, "", EN::EN_Vide, "", EN::EN_Vide}},
        {P::Ph_NomPrenoms, {EN::EN_Nom, "_", EN::EN_Prenoms, "", EN::EN_Vide}},
        {P::Ph_PrenomsNom, {EN::EN_Prenoms, "_", EN::EN_Nom, "", EN::EN_Vide}},
        {P::Ph_NomPrenomsDateNaissance, {EN::EN_Nom, ".", EN::EN_Prenoms, ".", EN::EN_DateDeNaissance}},
        {P(7), {EN::EN_Nom, ".", EN::EN_Prenoms, ".", EN::EN_DateDeNaissance}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Ancienne));
        TypeNomenclatureFichierPhoto n{EN::EN_Code, "-", EN::EN_Code, "-", EN::EN_Code};
        NomenclatureDepuisAvant12(c.Ancienne, QStringLiteral("_"), n);
        EXPECT_EQ(n, c.Attendue);
    }
}

TEST(NomenclatureFichierPhoto, LibellesDesElements) {
    const std::pair<EN, const char*> libelles[] = {
        {EN::EN_Nom, "Nom"}, {EN::EN_Prenoms, "Prénoms"}, {EN::EN_DateDeNaissance, "Date de naissance"},
        {EN::EN_NumeroNational, "Numéro d'ordre"}, {EN::EN_Code, "Code"}};
    for (const auto& [element, libelle] : libelles) {
        EXPECT_EQ(LibelleElementNomenclature(element), QString::fromUtf8(libelle));
        EXPECT_EQ(ElementNomenclatureDeLibelle(QString::fromUtf8(libelle)), element);
    }
    EXPECT_TRUE(LibelleElementNomenclature(EN::EN_Vide).isEmpty());
    EXPECT_EQ(ElementNomenclatureDeLibelle(QStringLiteral("nom")), EN::EN_Vide) << "case counts";
    EXPECT_EQ(ElementNomenclatureDeLibelle(QString()), EN::EN_Vide);
}

TEST(GenreAffichageCouleurCours, LibellesEtConversions) {
    using C = TypeGenreAffichageCouleurCours;
    using V = TypeGenreAffichageCouleurCoursAvant_10_0_0;
    EXPECT_EQ(LibelleGenreAffichageCouleurCours(C::ACP_Matiere), QStringLiteral("de la matière"));
    EXPECT_EQ(LibelleGenreAffichageCouleurCours(C::ACP_Typologie), QStringLiteral("du type"));
    EXPECT_EQ(LibelleGenreAffichageCouleurCours(C::ACP_Classe), QStringLiteral("de la promotion"));
    EXPECT_EQ(LibelleGenreAffichageCouleurCours(C::ACP_Site), QStringLiteral("du site"));
    EXPECT_EQ(GenreAffichageCouleurCoursDepuisAvant10(V::ACP_Matiere_Avant_10_0_0), C::ACP_Matiere);
    EXPECT_EQ(GenreAffichageCouleurCoursDepuisAvant10(V::ACP_Typologie_Avant_10_0_0), C::ACP_Typologie);
    EXPECT_EQ(GenreAffichageCouleurCoursDepuisAvant10(V::ACP_Site_Avant_10_0_0), C::ACP_Site);

    using G = TypeGenreRessourceEx;
    using R = TypeGenreRessourceCouleurCours;
    const std::pair<G, R> versCouleur[] = {
        {G::ProfesseurEx, R::gracc_Professeur}, {G::GroupeEx, R::gracc_Groupe}, {G::ClasseEx, R::gracc_Classe},
        {G::PartieEx, R::gracc_Classe}, {G::SalleEx, R::gracc_Salle}, {G::EleveEx, R::gracc_Eleve},
        {G::ResponsableEx, R::gracc_Professeur}, {G::PersonnelEx, R::gracc_Professeur},
        {G::MatiereEx, R::gracc_Matiere}, {G::PartitionEx, R::gracc_Classe}, {G::InvalideEx, R::gracc_Professeur}};
    for (const auto& [genre, couleur] : versCouleur)
        EXPECT_EQ(GenreRessourceCouleurCoursDeGenreRessourceEx(genre), couleur) << int(genre);
    const std::pair<R, G> versGenre[] = {
        {R::gracc_Professeur, G::ProfesseurEx}, {R::gracc_Groupe, G::GroupeEx}, {R::gracc_Classe, G::ClasseEx},
        {R::gracc_Salle, G::SalleEx}, {R::gracc_Eleve, G::EleveEx}, {R::gracc_Matiere, G::MatiereEx}};
    for (const auto& [couleur, genre] : versGenre)
        EXPECT_EQ(GenreRessourceExDeGenreRessourceCouleurCours(couleur), genre) << int(couleur);
}

TEST(CoursAAfficherRessourceLiee, EnsembleAnterieurGardeSesHuitValeurs) {
    using L = TypeParametreCoursAAfficherRessourceLiee;
    static_assert(sizeof(TypeParametresCoursAAfficherRessourceLieeAvant10) == 1);
    static_assert(sizeof(TypeParametresCoursAAfficherRessourceLiee) == 2);
    const TypeParametresCoursAAfficherRessourceLiee nouveau =
        EnsembleCoursAAfficherRessourceLieeDepuisAvant10({L::carl_ClasseAvecParties, L::carl_CoursAnnule});
    EXPECT_EQ(nouveau, (TypeParametresCoursAAfficherRessourceLiee{L::carl_ClasseAvecParties, L::carl_CoursAnnule}));
    EXPECT_TRUE(EnsembleCoursAAfficherRessourceLieeDepuisAvant10({}).EstVide());
}

} // namespace nomenclaturefichierphoto_test
} // namespace zv
