// The eye marks of a whole base: the thirteen kinds as the user preferences make them, and what is
// judged through them (courses by their resources, parents by their students, internships by their
// student, supervisor and company).

#include "preferences/visibility/visibilite.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/grading/calendriersnotation.h"
#include "model/links/liensressources.h"
#include "model/internships/stages.h"
#include "model/people/eleves.h"
#include "model/people/responsables.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "preferences/bags/testsupportpreferences.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/testsupportvisibilite.h"
#include "queries/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace visibilitebase_test {

using G = TypeGenreVisibilite;
using R = TypeGenreRessource;

class VisibiliteBase : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserRequetes();
        FBase = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
        TBaseXiZV& b = *FBase;
        test::PublierChangementsTables(b);
        TypeMatiere matiere;
        b.XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = QStringLiteral("Mathématiques");
        FMatiere = b.XiMatiere->Ajouter(matiere);
        TypePonderation ponderation;
        ponderation.Numerateur = 1;
        ponderation.Denominateur = 1;
        b.XiPonderation->SetPonderationParDefaut(b.XiPonderation->Ajouter(ponderation));
        TypeTypologieCours typologie;
        b.XiTypologieCours->InitialiserArticle(typologie);
        typologie.Nom = TXiTypologieCours::NomTypologieParDefaut();
        b.XiTypologieCours->SetTypologieParDefaut(b.XiTypologieCours->Ajouter(typologie));
        FVisibilite = CreerVisibiliteDeBase(b.Publisher(), b);
    }

    uint32_t Ressource(R AGenre, const char* ANom) {
        TypeRessource r;
        FBase->XiRessource->InitialiserRessourceDeGenre(r, AGenre);
        r.Nom = QString::fromLatin1(ANom);
        return FBase->XiRessource->Ajouter(r);
    }
    uint32_t Cours(const QList<uint32_t>& ARessources, TypePersistance APersistance = TypePersistance::epBase) {
        TypeCours c;
        FBase->XiCours->InitialiserArticle(c);
        c.NumeroMatiere = FMatiere;
        c.Persistance = APersistance;
        const uint32_t cours = FBase->XiCours->Ajouter(c);
        for (const uint32_t ressource : ARessources) {
            TypeRelationCours r;
            FBase->XiRelationCours->InitialiserArticle(r);
            r.NumeroCours = cours;
            r.NumeroRessource = ressource;
            r.NumeroOrdre = 1;
            r.DomaineRelation = TypeDomaine::Complet();
            FBase->XiRelationCours->Ajouter(r);
        }
        return cours;
    }
    uint32_t Eleve(const char* ANom) {
        TypeEleve e;
        FBase->XiEleve->InitialiserArticle(e);
        e.Nom = QString::fromLatin1(ANom);
        e.Identifiant = e.Nom;
        return FBase->XiEleve->Ajouter(e);
    }

    TVisibiliteElements& Genre(G AGenre) const { return *FVisibilite->VisibiliteElementsDeGenre(AGenre); }
    TOptionsVisibilite& Options() const { return *FVisibilite->OptionsVisibilite(); }

    std::unique_ptr<TBaseXiZV> FBase;
    std::unique_ptr<TVisibilite> FVisibilite;
    uint32_t FMatiere = 0;
};

// Filtering off shows every existing course but a local one; on, a course is judged by its
// resources over all weeks: with "all resources" each must be visible (a course without any then
// is), otherwise one suffices (a course without any then is not).
TEST_F(VisibiliteBase, UnCoursSelonSesRessources) {
    const uint32_t marque = Ressource(R::Professeur, "Durand");
    const uint32_t nonMarque = Ressource(R::Salle, "B12");
    Genre(G::GV_Ressource).ModifierOeilElementNumero(marque, true);
    const uint32_t sansRessource = Cours({});
    const uint32_t avecMarque = Cours({marque});
    const uint32_t mixte = Cours({marque, nonMarque});
    const uint32_t sansMarque = Cours({nonMarque});
    const uint32_t local = Cours({marque}, TypePersistance::epLocale);

    struct TCas {
        uint32_t FCours;
        bool FSansFiltrage, FAuMoinsUne, FToutes;
    };
    for (const TCas& cas : {TCas{sansRessource, true, false, true}, TCas{avecMarque, true, true, true},
                            TCas{mixte, true, true, false}, TCas{sansMarque, true, false, false},
                            TCas{local, false, false, false}, TCas{999, false, false, false}}) {
        Options().SetFiltrageDonneesActif(false);
        EXPECT_EQ(FVisibilite->LeCoursNumeroEstVisible(cas.FCours), cas.FSansFiltrage) << cas.FCours;
        Options().SetFiltrageDonneesActif(true);
        Options().SetFiltrageDonneesCoursToutesRessources(false);
        EXPECT_EQ(FVisibilite->LeCoursNumeroEstVisible(cas.FCours), cas.FAuMoinsUne) << cas.FCours;
        Options().SetFiltrageDonneesCoursToutesRessources(true);
        EXPECT_EQ(FVisibilite->LeCoursNumeroEstVisible(cas.FCours), cas.FToutes) << cas.FCours;
    }
}

TEST_F(VisibiliteBase, UnParentSelonSesElevesEtUnStageSelonSonEleveSonMaitreEtSonEntreprise) {
    TBaseXiZV& b = *FBase;
    TVisibiliteElements& eleves = Genre(G::GV_Eleve);
    const uint32_t visible = Eleve("Visible");
    const uint32_t cache = Eleve("Cache");
    eleves.ModifierOeilElementNumero(visible, true);
    TypeResponsable responsable;
    b.XiResponsable->InitialiserArticle(responsable);
    responsable.Nom = QStringLiteral("Parent");
    const uint32_t parent = b.XiResponsable->Ajouter(responsable);
    responsable.Nom = QStringLiteral("Sans enfant");
    const uint32_t sansEnfant = b.XiResponsable->Ajouter(responsable);
    TypeRelationEleveResponsable lien;
    lien.NumeroEleve = cache;
    lien.NumeroResponsable = parent;
    lien.Niveau = 1;
    b.XiRelationEleveResponsable->Ajouter(lien);

    Options().SetFiltrageDonneesActif(true);
    EXPECT_FALSE(FVisibilite->LeParentNumeroEstVisible(parent));
    EXPECT_TRUE(FVisibilite->LeParentNumeroEstVisible(sansEnfant));
    lien.NumeroEleve = visible;
    b.XiRelationEleveResponsable->Ajouter(lien);
    EXPECT_TRUE(FVisibilite->LeParentNumeroEstVisible(parent));

    TypeEntreprise entreprise;
    b.XiEntreprise->InitialiserArticle(entreprise);
    entreprise.Nom = QStringLiteral("Acme");
    const uint32_t acme = b.XiEntreprise->Ajouter(entreprise);
    TypeMaitreDeStage maitre;
    b.XiMaitreDeStage->InitialiserArticle(maitre);
    maitre.Nom = QStringLiteral("Martin");
    maitre.NumeroEntreprise = acme;
    const uint32_t martin = b.XiMaitreDeStage->Ajouter(maitre);
    const auto stage = [&](uint32_t AEleve, uint32_t AMaitre) {
        TypeStage s;
        b.XiStage->InitialiserArticle(s);
        s.NumeroEtudiant = AEleve;
        s.NumeroEntreprise = acme;
        s.NumeroMaitreDeStage = AMaitre;
        return b.XiStage->Ajouter(s);
    };
    const uint32_t deCache = stage(cache, 0);
    const uint32_t sansMaitre = stage(visible, 0);
    const uint32_t avecMaitre = stage(visible, martin);
    EXPECT_FALSE(FVisibilite->LeStageNumeroEstVisible(deCache));
    EXPECT_FALSE(FVisibilite->LeStageNumeroEstVisible(999));
    EXPECT_TRUE(FVisibilite->LeStageNumeroEstVisible(sansMaitre));
    // The supervisor hidden: the company decides.
    EXPECT_FALSE(FVisibilite->LeStageNumeroEstVisible(avecMaitre));
    Genre(G::GV_Entreprise).ModifierOeilElementNumero(acme, true);
    EXPECT_TRUE(FVisibilite->LeStageNumeroEstVisible(avecMaitre));
    Genre(G::GV_Entreprise).ModifierOeilElementNumero(acme, false);
    Genre(G::GV_MaitreDeStage).ModifierOeilElementNumero(martin, true);
    EXPECT_TRUE(FVisibilite->LeStageNumeroEstVisible(avecMaitre));

    Options().SetFiltrageDonneesActif(false);
    EXPECT_TRUE(FVisibilite->LeParentNumeroEstVisible(parent));
    EXPECT_TRUE(FVisibilite->LeStageNumeroEstVisible(deCache));
}

// For a room group, whether one of its rooms is visible; never for another resource.
TEST_F(VisibiliteBase, UneSalleDuGroupeVisible) {
    auto& ressources = static_cast<TVisibiliteRessources&>(Genre(G::GV_Ressource));
    const uint32_t groupe = Ressource(R::Salle, "Amphis");
    const uint32_t a = Ressource(R::Salle, "A");
    const uint32_t prof = Ressource(R::Professeur, "Durand");
    TypeRelationRessources lien;
    FBase->XiRelationRessources->InitialiserArticle(lien);
    lien.GenreRessource1 = lien.GenreRessource2 = R::Salle;
    lien.NumeroRessource1 = groupe;
    lien.NumeroRessource2 = a;
    FBase->XiRelationRessources->Ajouter(lien);
    Options().SetFiltrageDonneesActif(true);
    EXPECT_FALSE(ressources.AuMoinsUneSalleDuGroupeEstVisible(groupe));
    ressources.ModifierOeilElementNumero(a, true);
    EXPECT_TRUE(ressources.AuMoinsUneSalleDuGroupeEstVisible(groupe));
    EXPECT_FALSE(ressources.AuMoinsUneSalleDuGroupeEstVisible(prof));
    EXPECT_FALSE(ressources.AuMoinsUneSalleDuGroupeEstVisible(999));
}

// The thirteen kinds written in their order and read back; an empty kind is two zero counts.
TEST_F(VisibiliteBase, LesTreizeGenresEcritsEtRelus) {
    EXPECT_EQ(FVisibilite->VisibiliteElementsDeGenre(G::GV_CalendrierNotation)->TableXi(),
              FBase->XiCalendrierNotation);
    const uint32_t eleve = Eleve("Martin");
    Genre(G::GV_Eleve).ModifierOeilElementNumero(eleve, true);
    const uint32_t matiere = FMatiere;
    TMemoryStream flux;
    FVisibilite->Ecrire(test::FormateurPreferences(&flux).get());
    QByteArray attendu = test::TOctets().Booleen(false).Booleen(false).Integer(0).Integer(0).Octets;
    for (int genre = 0; genre < cNombreGenresVisibilite; ++genre) {
        test::TOctets octets;
        if (G(genre) == G::GV_Eleve)
            octets.Integer(1).Cardinal(FBase->XiEleve->IdentDepuisNumero(eleve)).Integer(0);
        else if (G(genre) == G::GV_Matiere)
            octets.Integer(0).Integer(1).Cardinal(FBase->XiMatiere->IdentDepuisNumero(matiere));
        else
            octets.Integer(0).Integer(0);
        attendu += octets.Octets;
    }
    EXPECT_EQ(flux.Octets().toHex(), attendu.toHex());

    Genre(G::GV_Eleve).ModifierOeilTousLesElements(false);
    Genre(G::GV_Matiere).ModifierOeilTousLesElements(true);
    TMemoryStream relu(attendu);
    FVisibilite->Lire(test::FormateurPreferences(&relu).get(), TypeVersion::Create({12, 0, 0, 4}));
    EXPECT_TRUE(Genre(G::GV_Eleve).LElementNumeroALOeil(eleve));
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(matiere));
}

} // namespace visibilitebase_test
} // namespace zv
