// Import reports and runs, print formats and translation changes: their keys and look-ups.

#include "model/documents/testsupportdocuments.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

namespace zv {
namespace importations_test {
namespace {

TypeSourceImportAuto Source(const char* AType, double ADate, bool ASansErreur) {
    TypeSourceImportAuto s;
    s.TypeDonnees = QString::fromLatin1(AType);
    s.DateDImport = TDateTime(ADate);
    s.SansErreur = ASansErreur;
    return s;
}

TEST(Importations, DerniereImportReussieIgnoreLesEchecsPlusRecents) {
    test::TBaseDocumentsEssai base;
    TXiSourceImportAuto& sources = *base.Xi().XiSourceImportAuto;
    EXPECT_EQ(sources.DerniereImportReussie(QStringLiteral("ELEVES")), 0u);
    sources.Ajouter(Source("ELEVES", 100.0, true));
    const uint32_t derniere = sources.Ajouter(Source("ELEVES", 200.0, true));
    sources.Ajouter(Source("ELEVES", 300.0, false));
    sources.Ajouter(Source("SALLES", 400.0, true));
    EXPECT_EQ(sources.DerniereImportReussie(QStringLiteral("ELEVES")), derniere);
    EXPECT_EQ(sources.DerniereImportReussie(QStringLiteral("COURS")), 0u);
    // The same kind, moment and outcome twice.
    EXPECT_THROW(sources.Ajouter(Source("ELEVES", 300.0, false)), Exception);
}

TEST(Importations, UnRapportPeutNeDesignerAucunFichier) {
    test::TBaseDocumentsEssai base;
    TypeRapportDImport r;
    r.Libelle = QStringLiteral("Import");
    EXPECT_NE(base.Xi().XiRapportDImport->Ajouter(r), 0u);
    r.NumeroFichierExterne = 42;
    EXPECT_THROW(base.Xi().XiRapportDImport->Ajouter(r), Exception);
    EXPECT_EQ(TXiRapportDImport::NomFichierDeRapport(QStringLiteral("Import")), QStringLiteral("Import.xml"));
}

TEST(Importations, FormatsDImpressionParNomEtParDate) {
    test::TBaseDocumentsEssai base;
    TXiFormatImpression& formats = *base.Xi().XiFormatImpression;
    auto ajouter = [&](const char* ANom, TypeGenreFormatImpression AGenre, double ADate) {
        test::TypeFichierEssai fichier;
        fichier.CheminRelatif = QString::fromLatin1(ANom);
        TypeFormatImpression f;
        f.NomDuFormat = QString::fromLatin1(ANom);
        f.GenreFormat = AGenre;
        f.DateModification = TDateTime(ADate);
        f.NumeroFichierExterne = base.Xi().XiFichiers->Ajouter(fichier);
        return formats.Ajouter(f);
    };
    const uint32_t b = ajouter("B", TypeGenreFormatImpression::GFI_Modele, 30.0);
    const uint32_t a = ajouter("A", TypeGenreFormatImpression::GFI_Modele, 10.0);
    const uint32_t c = ajouter("C", TypeGenreFormatImpression::GFI_Modele, 20.0);
    ajouter("A", TypeGenreFormatImpression::GFI_FormatPerso, 40.0);
    EXPECT_THROW(ajouter("A", TypeGenreFormatImpression::GFI_Modele, 50.0), Exception);
    EXPECT_EQ(formats.ModeleDeNom(QStringLiteral("A")), a);
    EXPECT_EQ(formats.ModeleDeNom(QStringLiteral("Z")), 0u);
    EXPECT_EQ(formats.ListeDesModeles(true), (TCardinalDynArray{a, b, c}));
    EXPECT_EQ(formats.ListeDesModeles(false), (TCardinalDynArray{a, c, b}));
    EXPECT_EQ(TXiFormatImpression::NomFichierDeFormat(QStringLiteral("F"), false), QStringLiteral("F.mimp"));
    EXPECT_EQ(TXiFormatImpression::NomFichierDeFormat(QStringLiteral("F"), true), QStringLiteral("F"));
    // A format needs its file.
    TypeFormatImpression sansFichier;
    sansFichier.NomDuFormat = QStringLiteral("D");
    EXPECT_THROW(formats.Ajouter(sansFichier), Exception);
}

TEST(Importations, UneTraductionParTexteParDefaut) {
    test::TBaseDocumentsEssai base;
    TXiModificationTraduction& traductions = *base.Xi().XiModificationTraduction;
    TypeModificationTraduction t;
    t.ValeurDefaut = QStringLiteral("Élève");
    t.ValeurModifiee = QStringLiteral("Étudiant");
    const uint32_t numero = traductions.Ajouter(t);
    EXPECT_EQ(traductions.TraductionDeValeur(QStringLiteral("Élève")), numero);
    EXPECT_EQ(traductions.TraductionDeValeur(QStringLiteral("Salle")), 0u);
    t.ValeurModifiee = QStringLiteral("Apprenant");
    EXPECT_THROW(traductions.Ajouter(t), Exception);
}

} // namespace
} // namespace importations_test
} // namespace zv
