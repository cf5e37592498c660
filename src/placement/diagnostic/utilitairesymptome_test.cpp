// What screens show of symptoms: legends, pictures and colours of each symptom and of sets, the
// kinds of resource, pertinence in a base, and the ticks of a filter of symptoms.

#include "placement/diagnostic/utilitairesymptome.h"

#include "model/parameters/parametresplacement.h"
#include "model/subjects/matieres.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace utilitairesymptome_test {

using S = TypeSymptome;
using GX = TypeGenreRessourceEx;

TEST(UtilitaireSymptome, ParSymptome) {
    // Symptom, legend, picture, colour, kinds found on (letters: p teacher, g group, c class,
    // t part, s room, m subject), kinds concerned.
    struct Cas {
        S Symptome;
        const char16_t* Legende;
        const char* Image;
        uint32_t Couleur;
        const char* Genres;
        const char* Concernes;
    };
    const Cas cas[] = {
        {S::_DAucune, u"", "", 0, "", ""},
        {S::_DOccupe, u"", "", 0, "pcts", "pgcts"},
        {S::_DOccupeProtege, u"", "", 0, "pcts", "pgcts"},
        {S::_DGroupeSature, u"", "", 0, "s", "s"},
        {S::_DEspacementCours, u"Intercours", "Intercours", 0, "pct", "pgct"},
        {S::_DIndispoCours, u"Indisponibilité", "", 0x7979D4, "m", "m"},
        {S::_DIndispoRessource, u"Indisponibilité", "", 0x7979D4, "pcts", "pgcts"},
        {S::_DVoeuCours, u"Voeu", "", 0x84C984, "m", "m"},
        {S::_DVoeuRessource, u"Voeu", "", 0x84C984, "pcts", "pgcts"},
        {S::_DMatieresIncompatibles, u"Incompatibilité matière", "IncompatibiliteMatiere", 0, "ct", "gctm"},
        {S::_DMaxHeureJourMatiere, u"Max horaire par jour", "MaximumHoraireMatiereJour", 0, "ct", "gctm"},
        {S::_DMaxHeureHebdoMatiere, u"Max horaire par semaine", "MaximumHoraireMatiereHebdo", 0, "ct", "gctm"},
        {S::_DDemiPension, u"Pause déjeuner", "PauseDejeuner", 0, "pct", "pgct"},
        {S::_DJourFerie, u"Jour férié", "JourFerie", 0, "m", ""},
        {S::_DMaxHeureJourRessource, u"Max horaire par jour", "MaximumHoraireRessourceJour", 0, "pct", "pgct"},
        {S::_DMaxHeureHebdoRessource, u"Max horaire par semaine", "MaximumHoraireRessourceHebdo", 0, "pct", "pgct"},
        {S::_DHorsGrille, u"", "", 0, "", ""},
        {S::_DSitesDureeTrajet, u"Sites", "IncompatibiliteSite", 0, "pct", "pgcts"},
        {S::_DMaxJoursAnnuelsRessource, u"Max jours/an", "MaximumJoursParAn", 0, "p", "p"},
        {S::_DMaxJoursTravailles, u"Max jours/semaine", "MaximumJoursParSemaine", 0, "p", "p"},
        {S::_DMaxDemiJoursTravailles, u"Max 1/2 jours/semaine", "MaximumDemiJourParSemaine", 0, "p", "p"},
        {S::_DPauses, u"Pauses", "Pauses", 0, "m", ""},
    };
    const auto genres = [](const char* ALettres) {
        TypeGenresRessourcesEx g;
        for (const char* l = ALettres; *l; ++l)
            g.Inclure(*l == 'p'   ? GX::ProfesseurEx
                      : *l == 'g' ? GX::GroupeEx
                      : *l == 'c' ? GX::ClasseEx
                      : *l == 't' ? GX::PartieEx
                      : *l == 's' ? GX::SalleEx
                                  : GX::MatiereEx);
        return g;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Symptome));
        EXPECT_EQ(LegendeSymptome(c.Symptome), QString::fromUtf16(c.Legende));
        EXPECT_EQ(ImageSymptome(c.Symptome), QString::fromLatin1(c.Image));
        EXPECT_EQ(CouleurSymptome(c.Symptome), c.Couleur);
        EXPECT_EQ(GenresDuSymptome(c.Symptome), genres(c.Genres));
        EXPECT_EQ(GenresConcernesParSymptome(c.Symptome), genres(c.Concernes));
    }
    EXPECT_EQ(UtilitaireZV_Symptome_RS_ImageLettreFerie.Texte(), QStringLiteral("F"));
}

TEST(UtilitaireSymptome, Ensembles) {
    // The lowest symptom that has one.
    const TypeSymptomes occupe{S::_DOccupe};
    EXPECT_EQ(LegendeSymptomes(occupe), QString());
    EXPECT_EQ(ImageSymptomes(occupe), QString());
    EXPECT_EQ(CouleurSymptomes(occupe), 0u);
    const TypeSymptomes indispoVoeu{S::_DIndispoRessource, S::_DVoeuRessource};
    EXPECT_EQ(LegendeSymptomes(indispoVoeu), QStringLiteral("Indisponibilité"));
    EXPECT_EQ(CouleurSymptomes(indispoVoeu), cCouleurIndisponibilite);
    const TypeSymptomes melange{S::_DOccupe, S::_DVoeuRessource, S::_DMaxJoursTravailles};
    EXPECT_EQ(LegendeSymptomes(melange), QStringLiteral("Voeu"));
    EXPECT_EQ(ImageSymptomes(melange), QStringLiteral("MaximumJoursParSemaine"));
    EXPECT_EQ(CouleurSymptomes(melange), cCouleurVoeu);
    EXPECT_EQ(GenresConcernesParSymptomes({S::_DGroupeSature, S::_DMaxJoursTravailles, S::_DVoeuCours}),
              (TypeGenresRessourcesEx{GX::SalleEx, GX::ProfesseurEx, GX::MatiereEx}));
    EXPECT_TRUE(GenresConcernesParSymptomes({}).EstVide());
}

TEST(UtilitaireSymptome, Pertinence) {
    test::TBaseRequetesEssai base;
    TBaseXiZV& b = base.Xi();
    const TypeGenresRessourcesEx profs{GX::ProfesseurEx};
    const TypeGenresRessourcesEx salles{GX::SalleEx};
    // A new base: no relation between subjects, no maximum, no site, no spacing.
    const TypeSymptomes avant = SymptomesPertinents(b, profs);
    for (S s : {S::_DAucune, S::_DMatieresIncompatibles, S::_DMaxHeureJourMatiere, S::_DMaxHeureHebdoMatiere,
                S::_DMaxHeureJourRessource, S::_DMaxHeureHebdoRessource, S::_DMaxJoursAnnuelsRessource,
                S::_DMaxJoursTravailles, S::_DMaxDemiJoursTravailles, S::_DSitesDureeTrajet, S::_DEspacementCours})
        EXPECT_FALSE(avant.Contient(s)) << int(s);
    for (S s : {S::_DOccupe, S::_DIndispoRessource, S::_DVoeuCours, S::_DJourFerie, S::_DHorsGrille})
        EXPECT_TRUE(avant.Contient(s)) << int(s);
    EXPECT_FALSE(SymptomePertinent(S(26), b, profs));
    // The lunch break concerns the kinds of its settings, teachers but not rooms by default.
    EXPECT_TRUE(SymptomePertinent(S::_DDemiPension, b, profs));
    EXPECT_FALSE(SymptomePertinent(S::_DDemiPension, b, salles));

    b.XiRelationMatieres->Ajouter({0, base.FMatiere, base.FMatiere});
    TypeMatiere matiere = b.XiMatiere->ArticleExistant(base.FMatiere);
    matiere.MaxHeuresHebdo = 8;
    b.XiMatiere->ModifierArticle(base.FMatiere, matiere);
    TypeRessource prof;
    b.XiRessource->InitialiserRessourceDeGenre(prof, TypeGenreRessource::Professeur);
    prof.Nom = QStringLiteral("Durand");
    prof.JoursParSemaineMaximum = 3;
    b.XiRessource->Ajouter(prof);
    b.ParametresDemiPension->SetEspacementMinimumClasse(2);
    const TypeSymptomes apres = SymptomesPertinents(b, profs);
    EXPECT_TRUE(apres.Contient(S::_DMatieresIncompatibles));
    EXPECT_TRUE(apres.Contient(S::_DMaxHeureHebdoMatiere));
    EXPECT_FALSE(apres.Contient(S::_DMaxHeureJourMatiere));
    EXPECT_TRUE(apres.Contient(S::_DMaxJoursTravailles));
    EXPECT_FALSE(apres.Contient(S::_DMaxJoursAnnuelsRessource));
    // The classes' spacing speaks for classes and parts, not teachers.
    EXPECT_FALSE(apres.Contient(S::_DEspacementCours));
    EXPECT_TRUE(SymptomePertinent(S::_DEspacementCours, b, {GX::PartieEx}));
}

TEST(UtilitaireSymptome, Filtre) {
    TFiltreDiagnostics filtre;
    const TypeSymptomes indispos{S::_DIndispoCours, S::_DIndispoRessource};
    const TypeSymptomes occupations{S::_DOccupe, S::_DIndispoRessource};
    const int32_t a = filtre.AjouterCoche(false, indispos);
    const int32_t b = filtre.AjouterCoche(true, occupations);
    const int32_t c = filtre.AjouterCoche(false, {S::_DJourFerie});
    EXPECT_EQ(filtre.DiagnosticsCoches(), occupations);
    EXPECT_EQ(filtre.NbCochesCochees(), 1);
    // Ticking adds the whole set; unticking removes it whole, even what another ticked box covers.
    filtre.Cocher(a, true);
    EXPECT_EQ(filtre.DiagnosticsCoches(), (TypeSymptomes{S::_DOccupe, S::_DIndispoCours, S::_DIndispoRessource}));
    filtre.Cocher(a, false);
    EXPECT_EQ(filtre.DiagnosticsCoches(), TypeSymptomes{S::_DOccupe});
    EXPECT_TRUE(filtre.EstCochee(b));
    // Writing the value ticks exactly the boxes that meet it.
    filtre.SetDiagnosticsCoches({S::_DIndispoCours, S::_DJourFerie});
    EXPECT_TRUE(filtre.EstCochee(a));
    EXPECT_FALSE(filtre.EstCochee(b));
    EXPECT_TRUE(filtre.EstCochee(c));
    EXPECT_EQ(filtre.DiagnosticsCoches(), (TypeSymptomes{S::_DIndispoCours, S::_DIndispoRessource, S::_DJourFerie}));
    EXPECT_EQ(filtre.NbCochesCochees(), 2);
    EXPECT_EQ(filtre.NbCoches(), 3);
}

} // namespace utilitairesymptome_test
} // namespace zv
