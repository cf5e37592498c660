// The calendar of the course sheet: the domain bar takes the calendar of the sheet's first class
// rubric when it shows one no rubric uses, and keeps one that a rubric uses.

#include "preferences/clients/calendrierfichecours.h"

#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/parameters/parametresbase.h"
#include "model/resources/ressources.h"
#include "preferences/user/parametresutilisateur.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/testsupportvisibilite.h"
#include "preferences/visibility/visibilite.h"
#include "preferences/visibility/visibiliteelements.h"
#include "queries/initialisation.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"

#include <gtest/gtest.h>

namespace zv {
namespace calendrierfichecours_test {
namespace {

class TFicheEssai : public TModeleFicheCours {
public:
    int32_t NombreCoursAffiches() const override { return FNombre; }
    QList<TRubrique> Rubriques() const override { return FRubriques; }
    int32_t FNombre = 2;
    QList<TRubrique> FRubriques;
};

class CalendrierFicheCours : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserRequetes();
        FBase = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
        test::PublierChangementsTables(*FBase);
        FBase->InitialiserParametres();
        FParametres = std::make_unique<TParametresUtilisateur>(FBase.get(), FBase->InvocateursMultiples());
        FParametres->Visibilite().OptionsVisibilite()->SetFiltrageDonneesActif(true);
        FA = Calendrier(QStringLiteral("A"));
        FB = Calendrier(QStringLiteral("B"));
        FDefaut = Calendrier(QStringLiteral("Défaut"));
    }
    void TearDown() override { FParametres.reset(); }
    uint32_t Calendrier(const QString& ALibelle) {
        TypeCalendrier calendrier;
        calendrier.Libelle = ALibelle;
        const uint32_t numero = FBase->XiCalendrier->Ajouter(calendrier);
        Visibles().ModifierOeilElementNumero(numero, true);
        return numero;
    }
    TVisibiliteCalendriers& Visibles() {
        return *dynamic_cast<TVisibiliteCalendriers*>(FParametres->Visibilite().VisibiliteElementsDeGenre(TypeGenreVisibilite::GV_Calendrier));
    }
    uint32_t Classe(TypeGenreRessource AGenre, uint32_t ACalendrier) {
        TypeRessource ressource;
        FBase->XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = QStringLiteral("R%1").arg(++FNoms);
        ressource.NumeroCalendrier = ACalendrier;
        return FBase->XiRessource->Ajouter(ressource);
    }
    uint32_t CalendrierDeLaBarre() { return Visibles().NumeroCalendriersDuIemeVisible(int32_t(FParametres->CalendrierCourant())); }

    std::unique_ptr<TBaseXiZV> FBase;
    std::unique_ptr<TParametresUtilisateur> FParametres;
    uint32_t FA = 0, FB = 0, FDefaut = 0;
    int32_t FNoms = 0;
};

TEST_F(CalendrierFicheCours, TheBarTakesTheFirstClassCalendarOnlyWhenNoRubricUsesItsOwn) {
    using G = TypeGenreRubrique;
    TFicheEssai fiche;
    const uint32_t matiere = 1;
    fiche.FRubriques = {{G::RubMatiere, matiere},
                        {G::RubClasse, Classe(TypeGenreRessource::Classe, FA)},
                        {G::RubTD, Classe(TypeGenreRessource::TD, FB)}};
    FParametres->SetCalendrierCourant(uint32_t(Visibles().IemeVisibleDuCalendriersNumero(FDefaut)));
    FBase->XiCalendrier->GestionCourant()->Acceder(FDefaut);

    // No course shown: nothing moves.
    fiche.FNombre = 0;
    SynchroniserCalendrierAvecFicheCours(*FBase, &fiche);
    EXPECT_EQ(CalendrierDeLaBarre(), FDefaut);

    fiche.FNombre = 2;
    EXPECT_FALSE(FicheCoursUtiliseCalendrierCourant(*FBase, fiche));
    SynchroniserCalendrierAvecFicheCours(*FBase, &fiche);
    EXPECT_EQ(CalendrierDeLaBarre(), FA);
    EXPECT_EQ(FBase->XiCalendrier->GestionCourant()->NumeroArticleCourant(), FDefaut); // put back

    // The bar on the TD group's calendar: used, kept.
    FParametres->SetCalendrierCourant(uint32_t(Visibles().IemeVisibleDuCalendriersNumero(FB)));
    SynchroniserCalendrierAvecFicheCours(*FBase, &fiche);
    EXPECT_EQ(CalendrierDeLaBarre(), FB);

    // A calendar the user does not see is not taken.
    Visibles().ModifierOeilElementNumero(FA, false);
    EXPECT_FALSE(SelectionnerCalendrierDeRubrique(*FBase, fiche.FRubriques[1]));
    EXPECT_FALSE(SelectionnerCalendrierDeRubrique(*FBase, fiche.FRubriques[0]));
}

} // namespace
} // namespace calendrierfichecours_test
} // namespace zv
