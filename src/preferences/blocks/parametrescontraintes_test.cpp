// Symptoms ticked per resource kind in the extraction of courses with constraints, and the layout
// of the report-card and transcript templates: both kept in one bag.

#include "preferences/blocks/parametrescontraintes.h"
#include "preferences/blocks/parametresmaquette.h"

#include "preferences/selection/testsupportselection.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametrescontraintes_test {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;
using test::TSacTLV;
using GR = TypeGenreRessourceEx;
using S = TypeSymptome;
using TContraintes = TParametresUtilisateursAffExtractionCoursAvecContraintes;
using TMaquette = TParametresUtilisateursAffMaquetteBulletinEtReleve;

TEST(ParametresContraintes, NomsDesCouples) {
    EXPECT_EQ(TContraintes::NomSymptome(GR::ProfesseurEx, S::_DOccupe), QStringLiteral("ProfesseurEx-_DOccupe"));
    EXPECT_EQ(TContraintes::NomSymptome(GR::InvalideEx, S::_DPauses), QStringLiteral("InvalideEx-_DPauses"));
    EXPECT_EQ(TContraintes::NomSymptome(GR::PartitionEx, S::_DAucune), QStringLiteral("PartitionEx-_DAucune"));
}

TEST(ParametresContraintes, ChaqueCoupleEcritUnSymptomeAbsentNonCoche) {
    TContraintes contraintes;
    EXPECT_FALSE(contraintes.SontModifies());
    TypeTableauSymptomeParGenreRessourceEx coches{};
    coches[size_t(GR::SalleEx)] = {S::_DOccupe, S::_DPauses};
    coches[size_t(GR::InvalideEx)] = {S::_DAucune};
    contraintes.SetTableauSymptomesCoches(coches);
    EXPECT_TRUE(contraintes.SontModifies());
    EXPECT_EQ(contraintes.ParametresAffichage().NbProprietes(), 11 * 26);
    EXPECT_TRUE(contraintes.TableauSymptomesCoches() == coches);

    // A bag written before the pauses existed, and a kind of another program's bag left aside.
    TContraintes relu;
    TMemoryStream flux(TSacTLV()
                           .Booleen("SalleEx-_DHorsGrille", false)
                           .Booleen("SalleEx-_DOccupe", true)
                           .Booleen("SalleEx-_DPauses", false)
                           .Booleen("SalleEx-Autre", true)
                           .Octets());
    relu.Lire(FormateurPreferences(&flux).get());
    TypeTableauSymptomeParGenreRessourceEx attendu{};
    attendu[size_t(GR::SalleEx)] = {S::_DOccupe};
    EXPECT_TRUE(relu.TableauSymptomesCoches() == attendu);
}

TEST(ParametresContraintes, SacEcritTelQuelEtFluxEndommage) {
    const QByteArray sac = OctetsGoldenPreferences("extractioncourscontraintes.hex");
    ASSERT_FALSE(sac.isEmpty());
    TContraintes contraintes;
    TMemoryStream flux(sac);
    contraintes.Lire(FormateurPreferences(&flux).get());
    TypeTableauSymptomeParGenreRessourceEx coches{};
    coches[size_t(GR::EleveEx)] = {S::_DJourFerie};
    coches[size_t(GR::SalleEx)] = {S::_DOccupe};
    EXPECT_TRUE(contraintes.TableauSymptomesCoches() == coches);
    TMemoryStream ecrit;
    contraintes.Ecrire(FormateurPreferences(&ecrit).get());
    EXPECT_EQ(ecrit.Octets().toHex(), sac.toHex());

    TMemoryStream tronque(sac.left(sac.size() - 1));
    EXPECT_EQ(test::MessageDe([&] { contraintes.Lire(FormateurPreferences(&tronque).get()); }),
              QStringLiteral("Erreur de lecture du flux"));
    EXPECT_TRUE(contraintes.TableauSymptomesCoches()[size_t(GR::EleveEx)].Contient(S::_DJourFerie));
}

TEST(ParametresMaquette, ValeursEnAbsenceEtFormeStockee) {
    TMaquette maquette;
    EXPECT_EQ(maquette.PageActiveMaquetteBulletin(), 0);
    EXPECT_EQ(maquette.PageActiveMaquetteReleve(), 0);
    EXPECT_EQ(maquette.LargeursColonnes(TypeColonneMaquette::ColonneLibelleMaquetteBulletin), 275);
    EXPECT_EQ(maquette.LargeursColonnes(TypeColonneMaquette::ColonneDefautMaquetteBulletin), 50);
    EXPECT_EQ(maquette.LargeursColonnes(TypeColonneMaquette::ColonneLibelleMaquetteReleve), 275);
    EXPECT_EQ(maquette.LargeursColonnes(TypeColonneMaquette::ColonneDefautMaquetteReleve), 50);
    EXPECT_EQ(maquette.LargeursColonnes(TypeColonneMaquette(4)), 20);
    maquette.SetLargeursColonnes(TypeColonneMaquette(4), 99);
    EXPECT_FALSE(maquette.SontModifies());

    maquette.SetPageActiveMaquetteBulletin(2);
    maquette.SetLargeursColonnes(TypeColonneMaquette::ColonneDefautMaquetteReleve, 60);
    EXPECT_TRUE(maquette.SontModifies());
    TMemoryStream flux;
    maquette.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets().toHex(), OctetsGoldenPreferences("maquettebulletinreleve.hex").toHex());

    TMaquette relue;
    TMemoryStream lecture(OctetsGoldenPreferences("maquettebulletinreleve.hex"));
    relue.Lire(FormateurPreferences(&lecture).get());
    EXPECT_EQ(relue.PageActiveMaquetteBulletin(), 2);
    EXPECT_EQ(relue.LargeursColonnes(TypeColonneMaquette::ColonneDefautMaquetteReleve), 60);
    EXPECT_EQ(relue.LargeursColonnes(TypeColonneMaquette::ColonneLibelleMaquetteReleve), 275);
    relue.Reset();
    EXPECT_FALSE(relue.SontModifies());
    relue.SetPageActiveMaquetteBulletin(2);
    EXPECT_TRUE(relue.SontModifies());
}

} // namespace parametrescontraintes_test
} // namespace zv
