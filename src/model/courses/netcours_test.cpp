// The stored course tables: hand-built rows of each file version read into the records, today's
// layouts written back byte for byte, the memos and relation orders of files before 12, and the
// move of the courses to a new time grid.

#include "model/courses/testsupportcours.h"

#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include "foundation/errors/resultat.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/testsupportparametres.h"
#include "records/formatters/binaryformatter.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QScopeGuard>
#include <gtest/gtest.h>

namespace zv {
namespace netcours_test {
namespace {

using testsupportparametres::TOctets;

constexpr uint32_t cCanary = 0x69547241;
// Weeks 1 and 2; weeks 1 to 4.
constexpr uint64_t cSemaines12 = 0x06;
constexpr uint64_t cSemaines1a4 = 0x1E;

struct TypeIdents {
    uint32_t Matiere, Ponderation, Typologie, Proprietaire;
};

// A course of today's layout: placed (Pose) at APlace for ADuree places, weeks 1 and 2 of 1 to 4.
QByteArray CoursActuel(const TypeIdents& AIdents, int32_t APlace, int32_t ADuree, uint8_t AParente = 2,
                       bool AMobile = false, uint8_t AEtat = 3) {
    TOctets o;
    o.Valeur(uint32_t(21)).Octet(AParente).Octet(AEtat).Valeur(cSemaines12).Valeur(cSemaines1a4).Octet(AMobile)
        .Octet(0x05).Octet(1).Valeur(APlace).Valeur(ADuree).Valeur(int32_t(2)).Valeur(AIdents.Matiere)
        .Valeur(AIdents.Ponderation).Valeur(AIdents.Ponderation).Valeur(AIdents.Ponderation)
        .Valeur(AIdents.Typologie).Valeur(uint32_t(0)).Octet(0).Valeur(int32_t(0x112233)).Octet(1)
        .Valeur(AIdents.Proprietaire).Valeur(uint32_t(0)).Valeur(uint32_t(30)).Octet(0).Valeur(AIdents.Proprietaire)
        .Octet(0).Valeur(AIdents.Proprietaire).Double(46000.5).Valeur(uint32_t(12)).Valeur(uint32_t(0)).Octet(2)
        .Octet(1).Octet(0).Chaine("Salle informatique");
    return o.Octets;
}

// A course of the layouts before 12 (AEtat in the states of the file), one weighting, memo AMemo.
QByteArray CoursAncien(const TypeIdents& AIdents, uint8_t AEtat, uint32_t AMemo) {
    TOctets o;
    o.Valeur(uint32_t(22)).Octet(2).Octet(AEtat).Valeur(cSemaines12).Valeur(cSemaines1a4).Octet(1).Octet(0)
        .Octet(0).Valeur(int32_t(120)).Valeur(int32_t(2)).Valeur(int32_t(2)).Valeur(AIdents.Matiere)
        .Valeur(AIdents.Ponderation).Valeur(AIdents.Ponderation).Valeur(uint32_t(999)).Valeur(uint32_t(0)).Octet(3)
        .Valeur(int32_t(0)).Octet(0).Valeur(uint32_t(0)).Valeur(AMemo).Valeur(uint32_t(0)).Octet(0)
        .Valeur(uint32_t(0)).Octet(1).Valeur(uint32_t(0)).Double(0).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Octet(0)
        .Octet(0).Octet(1);
    return o.Octets;
}

struct FichierCours : ::testing::Test {
    FichierCours() {
        test::TBaseXiCours& b = FBase.Xi();
        FCopie = b.XiCopieUtilisateur->Ajouter({0, 3, QStringLiteral("Durand"), QString(), 0});
        FIdents = {b.XiMatiere->IdentDepuisNumero(FBase.FMatiere),
                   b.XiPonderation->IdentDepuisNumero(b.XiPonderation->PonderationParDefaut()),
                   b.XiTypologieCours->IdentDepuisNumero(b.XiTypologieCours->TypologieParDefaut()),
                   b.XiCopieUtilisateur->IdentDepuisNumero(FCopie)};
    }

    TNetXi* Table(std::vector<uint8_t> AVersion, const QString& ATag, const char* AClasse) {
        FBase.Base().SetVersionFichier(TypeVersion::Create(AVersion), true);
        TNetXi* table = FBase.Base().GetNetTableParNom(ATag);
        EXPECT_NE(table, nullptr);
        if (table) {
            EXPECT_EQ(QString::fromLatin1(table->ClassType().FNom), QString::fromLatin1(AClasse));
        }
        return table;
    }

    // Reads one stored row into a record; every byte must be used.
    template <class T>
    T Lire(TNetXi* ATable, const QByteArray& AOctets, Ref<IErreur>& AErreur) {
        TMemoryStream flux(AOctets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        void* stocke = ATable->AllouerArticleStocke();
        const auto libererStocke = qScopeGuard([&] { ATable->LibererArticleStocke(stocke); });
        ATable->LireArticleStocke(formateur, stocke);
        EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << "bytes left after the record";
        T article;
        ATable->ConvertirVersMemoire(stocke, &article, AErreur, false);
        return article;
    }

    template <class T>
    QByteArray Ecrire(TNetXi* ATable, const T& AArticle, Ref<IErreur>& AErreur) {
        void* stocke = ATable->AllouerArticleStocke();
        const auto libererStocke = qScopeGuard([&] { ATable->LibererArticleStocke(stocke); });
        ATable->ConvertirVersStocke(&AArticle, stocke, 1, AErreur);
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        ATable->EcrireArticleStocke(formateur, stocke);
        return flux.Octets();
    }

    // Reads a whole block of rows, header included.
    static void LireBloc(TNetXi* ATable, const QList<QByteArray>& ALignes, Ref<IErreur>& AErreur) {
        TOctets o;
        o.Valeur(uint32_t(0)).Valeur(int32_t(ALignes.size()));
        for (const QByteArray& ligne : ALignes) {
            o.Valeur(cCanary);
            o.Octets.append(ligne);
        }
        TMemoryStream flux(o.Octets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        ATable->LireEntete(formateur, AErreur);
        ATable->LireDonnees(formateur, AErreur);
        EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    }

    test::TBaseCoursEssai FBase;
    uint32_t FCopie = 0;
    TypeIdents FIdents{};
};

TEST_F(FichierCours, CoursDuFormatActuelLuEtRecrit) {
    TNetXi* table = Table({12, 0, 0}, QStringLiteral("COURS"), "TNetCours");
    const QByteArray octets = CoursActuel(FIdents, 5, 2);
    Ref<IErreur> erreur;
    const TypeCours c = Lire<TypeCours>(table, octets, erreur);
    ASSERT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(c.Ident, 21u);
    EXPECT_EQ(c.ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(c.Etat, TypeEtatCours::Pose);
    EXPECT_EQ(c.DomaineCours, (TypeDomaine{1, 2}));
    EXPECT_TRUE(c.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable));
    EXPECT_EQ(c.Fractionnement, TypeGenreFractionnement::SansSuperposition);
    EXPECT_EQ(c.Place, 5);
    EXPECT_EQ(c.NumeroMatiere, FBase.FMatiere);
    EXPECT_EQ(c.NumeroPonderationApresApport, FBase.Xi().XiPonderation->PonderationParDefaut());
    EXPECT_EQ(c.Proprietaire, FCopie);
    EXPECT_EQ(c.Createur, (TypeModifiant{TypeGenreModifiant::dmUtilisateur, FCopie}));
    EXPECT_EQ(c.Protection, TypeProtectionAcces::AccesProtege);
    EXPECT_EQ(c.StatusExportationTirosco, TypeStatusExportationTirosco::STQ_NonExporte);
    EXPECT_TRUE(c.RespecterPauses);
    EXPECT_EQ(c.Memo, QStringLiteral("Salle informatique"));
    EXPECT_EQ(c.Persistance, TypePersistance::epBase);

    // Written back: RaisonEchec Indetermine and IdentMemo 0 whatever the record holds.
    TypeCours change = c;
    change.RaisonEchec = TypeRaisonEchec::AucuneSolution;
    EXPECT_EQ(Ecrire(table, change, erreur).toHex(), octets.toHex());
    EXPECT_EQ(erreur, nullptr);
    change.Persistance = TypePersistance::epLocale;
    try {
        Ecrire(table, change, erreur);
        ADD_FAILURE() << "a local course is not written";
    } catch (const EExceptionSerialisationArticle& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cours local"));
    }
}

TEST_F(FichierCours, ReferencesManquantes) {
    TNetXi* table = Table({12, 0, 0}, QStringLiteral("COURS"), "TNetCours");
    TypeIdents idents = FIdents;
    idents.Ponderation = 555;
    idents.Typologie = 556;
    QByteArray octets = CoursActuel(idents, 5, 2);
    // The site, 4 bytes before the export status and the two flags and the memo.
    const qsizetype site = octets.size() - (4 + 18) - 3 - 4;
    octets[site] = char(77);
    Ref<IErreur> erreur;
    const TypeCours c = Lire<TypeCours>(table, octets, erreur);
    EXPECT_EQ(c.NumeroPonderationAvantApport, FBase.Xi().XiPonderation->PonderationParDefaut());
    EXPECT_EQ(c.NumeroTypologie, FBase.Xi().XiTypologieCours->TypologieParDefaut());
    EXPECT_EQ(c.NumeroSite, 0u);
    ASSERT_NE(erreur, nullptr) << "a missing site is an error";
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("IDENT = 77")));
}

TEST_F(FichierCours, CoursDesFichiers9EtLeurMemo) {
    TNetXi* memos = Table({9, 5, 0}, QStringLiteral("MEMOCOURS"), "TNetMemoCours");
    TNetXi* table = FBase.Base().GetNetTableParNom(QStringLiteral("COURS"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(QString::fromLatin1(table->ClassType().FNom), QStringLiteral("TNetCoursAvant10_0_0"));
    Ref<IErreur> erreur;
    TOctets memo;
    memo.Valeur(uint32_t(4)).Chaine("Prévoir les blouses");
    LireBloc(memos, {memo.Octets}, erreur);
    EXPECT_EQ(erreur, nullptr);

    const TypeCours c = Lire<TypeCours>(table, CoursAncien(FIdents, 4, 4), erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(c.Etat, TypeEtatCours::NonPlacable) << "_NonPlacable";
    EXPECT_EQ(c.Memo, QStringLiteral("Prévoir les blouses"));
    EXPECT_EQ(c.NumeroPonderationAvantApport, c.NumeroPonderationApresApport);
    EXPECT_EQ(c.NumeroPonderationAvantApport, FBase.Xi().XiPonderation->PonderationParDefaut());
    EXPECT_EQ(c.NumeroTypologie, FBase.Xi().XiTypologieCours->TypologieParDefaut()) << "typology 999 is gone";
    EXPECT_EQ(c.RaisonEchec, TypeRaisonEchec::Indetermine) << "not read";
    EXPECT_EQ(c.DernierModifiant.Genre, TypeGenreModifiant::dmRessource);
    EXPECT_EQ(Lire<TypeCours>(table, CoursAncien(FIdents, 2, 0), erreur).Etat, TypeEtatCours::Pose) << "_Pose";
    EXPECT_EQ(Lire<TypeCours>(table, CoursAncien(FIdents, 2, 8), erreur).Memo, QString()) << "unknown memo";
}

TEST_F(FichierCours, UnMemoLuApresSonCoursLuiParvientEnFinDeLecture) {
    // In a base file the memo table comes after the courses.
    TNetXi* memos = Table({9, 5, 0}, QStringLiteral("MEMOCOURS"), "TNetMemoCours");
    TNetXi* table = FBase.Base().GetNetTableParNom(QStringLiteral("COURS"));
    ASSERT_NE(table, nullptr);
    Ref<IErreur> erreur;
    LireBloc(table, {CoursAncien(FIdents, 4, 4)}, erreur);
    const uint32_t numero = FBase.Xi().XiCours->NumeroDepuisIdent(22);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(FBase.Xi().XiCours->Donnees(numero)->Memo, QString());
    TOctets memo;
    memo.Valeur(uint32_t(4)).Chaine("Prévoir les blouses");
    LireBloc(memos, {memo.Octets}, erreur);
    ASSERT_NE(FBase.Base().Convertisseurs(), nullptr);
    FBase.Base().Convertisseurs()->TraiterPostLecture(erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(FBase.Xi().XiCours->Donnees(numero)->Memo, QStringLiteral("Prévoir les blouses"));
}

TEST_F(FichierCours, CoursDesFichiers11) {
    TNetXi* table = Table({11, 0, 2}, QStringLiteral("COURS"), "TNetCoursAvant12_0_0");
    ASSERT_NE(FBase.Base().GetNetTableParNom(QStringLiteral("MEMOCOURS")), nullptr);
    Ref<IErreur> erreur;
    EXPECT_EQ(Lire<TypeCours>(table, CoursAncien(FIdents, 2, 0), erreur).Etat, TypeEtatCours::TjsPose)
        << "states of today's enumeration";
    EXPECT_EQ(Table({12, 0, 0}, QStringLiteral("COURS"), "TNetCours")->ClassType().FNom, std::string_view("TNetCours"));
    EXPECT_EQ(FBase.Base().GetNetTableParNom(QStringLiteral("MEMOCOURS")), nullptr);
}

TEST_F(FichierCours, TroisRelationsAvant12ReçoiventLesOrdres1a3) {
    const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    test::TBaseXiCours& b = FBase.Xi();
    const uint32_t identCours = b.XiCours->IdentDepuisNumero(cours);
    const uint32_t identSalle = b.XiRessource->IdentDepuisNumero(salle);
    TNetXi* table = Table({11, 5, 0}, QStringLiteral("RELATIONCOURS"), "TNetRelationCoursAvant12_0_0");
    QList<QByteArray> lignes;
    for (uint32_t ident : {31u, 32u, 33u}) {
        TOctets o;
        o.Valeur(ident).Valeur(identSalle).Valeur(identCours).Valeur(cSemaines12);
        lignes.append(o.Octets);
    }
    Ref<IErreur> erreur;
    LireBloc(table, lignes, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    const TCardinalDynArray relations = b.XiRelationCours->RelationsDeCours(cours);
    ASSERT_EQ(relations.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b.XiRelationCours->Donnees(relations[i])->NumeroOrdre, i + 1);
}

TEST_F(FichierCours, RelationsEtParentesDuFormatActuel) {
    const uint32_t pere = FBase.AjouterCours([](TypeCours&) {});
    const uint32_t fils = FBase.AjouterCours([](TypeCours&) {});
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    test::TBaseXiCours& b = FBase.Xi();
    TNetXi* relations = Table({12, 0, 0}, QStringLiteral("RELATIONCOURS"), "TNetRelationCours");
    TOctets o;
    o.Valeur(uint32_t(40)).Valeur(b.XiRessource->IdentDepuisNumero(prof)).Valeur(b.XiCours->IdentDepuisNumero(fils))
        .Valeur(int32_t(2)).Valeur(cSemaines1a4);
    Ref<IErreur> erreur;
    TypeRelationCours r = Lire<TypeRelationCours>(relations, o.Octets, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(r.NumeroRessource, prof);
    EXPECT_EQ(r.NumeroOrdre, 2);
    EXPECT_EQ(Ecrire(relations, r, erreur).toHex(), o.Octets.toHex());
    r.Persistance = TypePersistance::epLocale;
    EXPECT_THROW(Ecrire(relations, r, erreur), EExceptionSerialisationArticle);

    TNetXi* parentes = FBase.Base().GetNetTableParNom(QStringLiteral("RELATIONPARENTECOURS"));
    TOctets p;
    p.Valeur(uint32_t(41)).Valeur(b.XiCours->IdentDepuisNumero(pere)).Valeur(b.XiCours->IdentDepuisNumero(fils));
    const TypeRelationParenteCours parente = Lire<TypeRelationParenteCours>(parentes, p.Octets, erreur);
    EXPECT_EQ(parente.NumeroCoursPere, pere);
    EXPECT_EQ(parente.NumeroCoursFils, fils);
    EXPECT_EQ(Ecrire(parentes, parente, erreur).toHex(), p.Octets.toHex());
    EXPECT_EQ(erreur, nullptr);
}

TEST_F(FichierCours, RegroupementsAvant11EnChainesCourtes) {
    TNetXi* table = Table({10, 0, 0}, QStringLiteral("REGROUPEMENTCOURS"), "TNetRegroupementCoursAvant11_0_0");
    TOctets o;
    // The length as a word, then 8 UTF-16 characters.
    o.Valeur(uint32_t(3)).Valeur(uint16_t(3));
    for (char16_t c : {u'G', u'1', u'A', u'\0', u'\0', u'\0', u'\0', u'\0'})
        o.Valeur(uint16_t(c));
    Ref<IErreur> erreur;
    EXPECT_EQ(Lire<TypeRegroupementCours>(table, o.Octets, erreur).Nom, QStringLiteral("G1A"));
}

// ---- Grid change

struct ChangementDeGrille : FichierCours {
    // The base was read with Monday to Saturday, 10 hours of 2 places; the chosen grid keeps 10
    // hours, of 4 places, on ADays.
    void Choisir(TypeEnsembleJoursZV AJours) {
        test::TBaseXiCours& b = FBase.Xi();
        auto conversion = std::make_unique<TGestionConversionGrilleHoraire>(&b.Temps, AJours, 10, 40);
        conversion->AffecterDonneesLues();
        conversion->AffecterDonneesChoisies();
        b.AjouterObjet(conversion.release(), true);
    }
    TypeInfosPositionCours Position(uint32_t AIdent) {
        TypeInfosPositionCours infos;
        EXPECT_TRUE(TPositionsCoursAReplacer::DeBase(FBase.Xi()).InfosDeReplacement(AIdent, infos));
        return infos;
    }
};

constexpr TypeEnsembleJoursZV cLundiASamedi{TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                                             TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi, TypeJourZV::ZV_Samedi};
constexpr TypeEnsembleJoursZV cLundiAVendredi{TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                                              TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi};

TEST_F(ChangementDeGrille, DeuxPuisQuatrePlacesParHeure) {
    TNetXi* table = Table({12, 0, 0}, QStringLiteral("COURS"), "TNetCours");
    Choisir(cLundiASamedi);
    Ref<IErreur> erreur;
    const TypeCours c = Lire<TypeCours>(table, CoursActuel(FIdents, 5, 2), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(c.Duree, 4);
    EXPECT_EQ(c.Place, 240) << "loaded without place";
    EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(c.Memo, QStringLiteral("Salle informatique"));
    EXPECT_EQ(Position(21), (TypeInfosPositionCours{10, TypeEtatCours::Pose, TypeDomaine{1, 2}}));

    // Tuesday's fourth place for 9 hours: doubled to 36 places, it would end past the day.
    EXPECT_EQ(Lire<TypeCours>(table, CoursActuel(FIdents, 23, 18, 1, true), erreur).Duree, 36);
    EXPECT_EQ(Position(21), (TypeInfosPositionCours{240, TypeEtatCours::Pose, TypeDomaine()}))
        << "a mobile child course that no longer fits loses its weeks";
    // A duration beyond the day is cut to the day.
    EXPECT_EQ(Lire<TypeCours>(table, CoursActuel(FIdents, 20, 25), erreur).Duree, 40);
    EXPECT_EQ(Position(21).Place, 40);
    // An unplaced course at the old "no place".
    Lire<TypeCours>(table, CoursActuel(FIdents, 120, 2, 2, false, 4), erreur);
    EXPECT_EQ(Position(21), (TypeInfosPositionCours{240, TypeEtatCours::APoser, TypeDomaine{1, 2}}));
}

TEST_F(ChangementDeGrille, UnJourOuvreEnMoins) {
    TNetXi* table = Table({12, 0, 0}, QStringLiteral("COURS"), "TNetCours");
    Choisir(cLundiAVendredi);
    Ref<IErreur> erreur;
    // Saturday's third place, a mobile child course.
    TypeCours c = Lire<TypeCours>(table, CoursActuel(FIdents, 102, 2, 1, true), erreur);
    EXPECT_EQ(c.Place, 200);
    EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
    EXPECT_TRUE(c.DomaineCours.EstVide());
    EXPECT_EQ(Position(21), (TypeInfosPositionCours{200, TypeEtatCours::Pose, TypeDomaine()}));
    // A fixed course keeps its weeks; a placed parent at the old "no place" gets the new one.
    c = Lire<TypeCours>(table, CoursActuel(FIdents, 102, 2, 2, false), erreur);
    EXPECT_EQ(c.DomaineCours, (TypeDomaine{1, 2}));
    Lire<TypeCours>(table, CoursActuel(FIdents, 120, 2, 0, false), erreur);
    EXPECT_EQ(Position(21).Place, 200);
}

// ---- Course models and protections

QByteArray ModeleActuel(const TypeIdents& AIdents) {
    TOctets o;
    o.Valeur(uint32_t(8)).Chaine("TP 2h").Valeur(AIdents.Proprietaire).Octet(1).Octet(2).Valeur(int32_t(6))
        .Valeur(AIdents.Typologie).Valeur(AIdents.Ponderation).Valeur(AIdents.Ponderation).Valeur(uint32_t(0))
        .Valeur(uint32_t(24)).Chaine("memo").Octet(1).Octet(0).Octet(1).Octet(1).Octet(3)
        .Valeur(int32_t(2)).Valeur(int32_t(4)).Valeur(int32_t(9)).Valeur(int32_t(0));
    return o.Octets;
}

TEST_F(FichierCours, ModeleDuFormatActuelLuEtRecrit) {
    TNetXi* table = Table({12, 0, 0}, QStringLiteral("MODELECOURS"), "TNetModeleCours");
    const QByteArray octets = ModeleActuel(FIdents);
    Ref<IErreur> erreur;
    const TypeModeleCours m = Lire<TypeModeleCours>(table, octets, erreur);
    ASSERT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(m.Nom, QStringLiteral("TP 2h"));
    EXPECT_EQ(m.ProprietaireModele, FCopie);
    EXPECT_EQ(m.Fractionnement, TypeGenreFractionnement::Superposable);
    EXPECT_EQ(m.Duree, 6);
    EXPECT_EQ(m.Effectif, 24u);
    EXPECT_EQ(m.ProtectionCours, TypeProtectionAcces::AccesProtege);
    EXPECT_TRUE(m.PresenceObligatoire);
    EXPECT_EQ(m.StatutExportationTirosco, TypeStatusExportationTirosco::STQ_ExporterSeulementNotation);
    EXPECT_EQ(m.IndispoParDefaut, (std::vector<int32_t>{4, 9}));
    EXPECT_TRUE(m.VoeuParDefaut.empty());
    EXPECT_EQ(Ecrire(table, m, erreur).toHex(), octets.toHex());
    EXPECT_EQ(erreur, nullptr);
}

TEST_F(FichierCours, ModelesDesFichiers10Et9) {
    TNetXi* table = Table({10, 2, 0}, QStringLiteral("MODELECOURS"), "TNetModeleCoursAvant11_0_0");
    TOctets o;
    o.Valeur(uint32_t(8)).Chaine("TD").Valeur(uint32_t(0)).Octet(0).Octet(0).Valeur(FIdents.Typologie)
        .Valeur(FIdents.Ponderation).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("").Octet(0).Octet(1).Octet(1)
        .Octet(1).Octet(2);
    // Sets: a count, then a storage longer than it.
    o.Valeur(int32_t(2)).Valeur(int32_t(3)).Valeur(int32_t(7)).Valeur(int32_t(11)).Valeur(int32_t(0));
    o.Valeur(int32_t(0)).Valeur(int32_t(0));
    Ref<IErreur> erreur;
    TypeModeleCours m = Lire<TypeModeleCours>(table, o.Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(m.IndispoParDefaut, (std::vector<int32_t>{7, 11}));
    EXPECT_TRUE(m.VoeuParDefaut.empty());
    EXPECT_FALSE(m.RespectDesPauses) << "not known before 11";
    EXPECT_FALSE(m.PresenceObligatoire);
    EXPECT_EQ(m.StatutExportationTirosco, TypeStatusExportationTirosco::STQ_ExporterNotation);
    EXPECT_EQ(m.Duree, 4) << "a new model's duration";
    EXPECT_TRUE(m.AccesLimiteUtilProfil);

    table = Table({9, 0, 0}, QStringLiteral("MODELECOURS"), "TNetModeleCoursAvant10_0_0");
    TOctets n;
    n.Valeur(uint32_t(9)).Chaine("CM").Valeur(uint32_t(0)).Octet(1).Octet(0).Valeur(FIdents.Typologie)
        .Valeur(FIdents.Ponderation).Valeur(uint32_t(0)).Valeur(uint32_t(150)).Chaine("amphi").Octet(0).Octet(0);
    m = Lire<TypeModeleCours>(table, n.Octets, erreur);
    EXPECT_TRUE(m.IndispoParDefaut.empty());
    EXPECT_EQ(m.NumeroPonderationAvantApport, m.NumeroPonderationApresApport);
    EXPECT_EQ(m.NumeroPonderationApresApport, FBase.Xi().XiPonderation->PonderationParDefaut());
    EXPECT_EQ(m.Memo, QStringLiteral("amphi"));
}

TEST_F(FichierCours, PasDeModelesAvant8_0_5) {
    FBase.Base().SetVersionFichier(TypeVersion::Create({8, 0, 4, 0}), true);
    EXPECT_EQ(FBase.Base().GetNetTableParNom(QStringLiteral("MODELECOURS")), nullptr);
    EXPECT_NE(FBase.Base().GetNetTableParNom(QStringLiteral("RELATIONMODELECOURSFAMILLE")), nullptr);
    EXPECT_EQ(FBase.Xi().XiModeleCours->NbArticles(), 0);
    FBase.Base().SetVersionFichier(TypeVersion::Create({8, 0, 5, 0}), true);
    EXPECT_NE(FBase.Base().GetNetTableParNom(QStringLiteral("MODELECOURS")), nullptr);
}

TEST_F(FichierCours, AdministresStockes) {
    const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
    test::TBaseXiCours& b = FBase.Xi();
    TNetXi* table = Table({12, 0, 0}, QStringLiteral("PROTECTIONCOURS"), "TNetProtectionCours");
    const uint32_t identCours = b.XiCours->IdentDepuisNumero(cours);
    const auto ligne = [&](uint8_t AGenre, uint32_t AIdent) {
        TOctets o;
        o.Valeur(uint32_t(50)).Valeur(identCours).Octet(AGenre).Valeur(AIdent);
        return o.Octets;
    };
    Ref<IErreur> erreur;
    TypeProtectionCours p = Lire<TypeProtectionCours>(table, ligne(1, FIdents.Proprietaire), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(p.NumeroCours, cours);
    EXPECT_EQ(p.Administre, (TypeAdministre{TypeGenreAdministre::User, FCopie}));
    EXPECT_EQ(Ecrire(table, p, erreur).toHex(), ligne(1, FIdents.Proprietaire).toHex());
    EXPECT_EQ(erreur, nullptr);

    p = Lire<TypeProtectionCours>(table, ligne(0, 4242), erreur);
    EXPECT_EQ(erreur, nullptr) << "an unknown group copy reads as 0 without error";
    EXPECT_EQ(p.Administre, (TypeAdministre{TypeGenreAdministre::Grp, 0}));
    Ecrire(table, p, erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("Numero d'administré invalide !")));

    erreur = nullptr;
    Lire<TypeProtectionCours>(table, ligne(2, 1), erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(
        FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("Valeur hors bornes TypeGenreAdministre (2)")));

    TNetXi* ressources = FBase.Base().GetNetTableParNom(QStringLiteral("PROTECTIONRESSOURCE"));
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    TOctets r;
    r.Valeur(uint32_t(51)).Octet(5).Valeur(b.XiRessource->IdentDepuisNumero(salle)).Octet(1).Valeur(FIdents.Proprietaire);
    erreur = nullptr;
    const TypeProtectionRessource pr = Lire<TypeProtectionRessource>(ressources, r.Octets, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(pr.GenreRessource, TypeGenreRessource::Salle);
    EXPECT_EQ(pr.NumeroRessource, salle);
    EXPECT_EQ(Ecrire(ressources, pr, erreur).toHex(), r.Octets.toHex());
}

TEST_F(FichierCours, RangementsEtProtectionsDesModeles) {
    test::TBaseXiCours& b = FBase.Xi();
    const uint32_t modele = b.XiModeleCours->Ajouter([&] {
        TypeModeleCours m;
        b.XiModeleCours->InitialiserArticle(m);
        m.Nom = QStringLiteral("TP");
        return m;
    }());
    TypeFamille famille;
    b.XiFamille->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("Niveaux");
    const uint32_t sousFamille = b.XiSousFamille->Ajouter({0, b.XiFamille->Ajouter(famille), QStringLiteral("L1")});
    const uint32_t groupe = b.XiCopieGroupeUtilisateur->Ajouter({0, 7, QStringLiteral("Profs")});
    const uint32_t identModele = b.XiModeleCours->IdentDepuisNumero(modele);

    TNetXi* rangements = Table({12, 0, 0}, QStringLiteral("RELATIONMODELECOURSFAMILLE"), "TNetRelationModeleCoursFamille");
    TOctets r;
    r.Valeur(uint32_t(60)).Valeur(identModele).Valeur(b.XiSousFamille->IdentDepuisNumero(sousFamille));
    Ref<IErreur> erreur;
    const TypeRelationModeleCoursFamille rangement = Lire<TypeRelationModeleCoursFamille>(rangements, r.Octets, erreur);
    EXPECT_EQ(rangement.NumeroModeleCours, modele);
    EXPECT_EQ(rangement.NumeroSousFamille, sousFamille);
    EXPECT_EQ(Ecrire(rangements, rangement, erreur).toHex(), r.Octets.toHex());

    TNetXi* protections = FBase.Base().GetNetTableParNom(QStringLiteral("PROTECTIONMODELECOURS"));
    TOctets p;
    p.Valeur(uint32_t(61)).Valeur(identModele).Octet(0).Valeur(b.XiCopieGroupeUtilisateur->IdentDepuisNumero(groupe));
    const TypeProtectionModeleCours protection = Lire<TypeProtectionModeleCours>(protections, p.Octets, erreur);
    EXPECT_EQ(protection.NumeroModeleCours, modele);
    EXPECT_EQ(protection.Administre, (TypeAdministre{TypeGenreAdministre::Grp, groupe}));
    EXPECT_EQ(Ecrire(protections, protection, erreur).toHex(), p.Octets.toHex());

    TNetXi* regroupements = FBase.Base().GetNetTableParNom(QStringLiteral("REGROUPEMENTCOURS"));
    TOctets g;
    g.Valeur(uint32_t(62)).Chaine("G1");
    const TypeRegroupementCours regroupement = Lire<TypeRegroupementCours>(regroupements, g.Octets, erreur);
    EXPECT_EQ(regroupement.Nom, QStringLiteral("G1"));
    EXPECT_EQ(Ecrire(regroupements, regroupement, erreur).toHex(), g.Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
}

// ---- SQL export

// sqlite3's answer to AQuestion after the statements; its complaints after "ERREUR".
QString Sqlite(const QStringList& AInstructions, const QString& AQuestion) {
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(AInstructions, {AQuestion});
    return resultat.Erreurs.isEmpty() ? resultat.Sortie : QStringLiteral("ERREUR ") + resultat.Erreurs;
}

TEST_F(FichierCours, ExportSql) {
    test::TBaseXiCours& b = FBase.Xi();
    TypeSite site;
    b.XiSite->InitialiserArticle(site);
    site.Nom = QStringLiteral("Nord");
    const uint32_t nord = b.XiSite->Ajouter(site);
    const uint32_t pere = FBase.AjouterCours([&](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursPere;
        c.Etat = TypeEtatCours::TjsPose;
        c.NumeroSite = nord;
        c.Compactabilite = {TypeGenreCompactabilite::NonIdentique, TypeGenreCompactabilite::NonEvaluable};
    });
    const uint32_t fils = FBase.AjouterCours([](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursFils; });
    b.XiRelationParenteCours->Ajouter({0, pere, fils});
    const uint32_t groupe = b.XiCopieGroupeUtilisateur->Ajouter({0, 7, QStringLiteral("Profs")});
    for (const TypeAdministre& administre : {TypeAdministre{TypeGenreAdministre::User, FCopie},
                                             TypeAdministre{TypeGenreAdministre::Grp, groupe}})
        b.XiProtectionCours->Ajouter({0, pere, administre});
    b.XiProtectionCours->Ajouter({0, fils, {TypeGenreAdministre::User, FCopie}});
    const uint32_t modele = b.XiModeleCours->Ajouter([&] {
        TypeModeleCours m;
        b.XiModeleCours->InitialiserArticle(m);
        m.Nom = QStringLiteral("TP");
        m.IndispoParDefaut = {3, 5};
        return m;
    }());
    b.XiProtectionModeleCours->Ajouter({0, modele, {TypeGenreAdministre::Grp, groupe}});

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(FBase.Base(), tables);
    EXPECT_EQ(Sqlite(instructions, QStringLiteral("SELECT ETAT, PARENTECOURS, COMPACTABILITE, IDENTSITE IS "
                                                                "NULL FROM ZVN_COURS ORDER BY IDENT")),
              QStringLiteral("Toujours posé|CoursPere|NonIdentique, NonEvaluable|0\nAPoser|CoursFils||1"));
    EXPECT_EQ(Sqlite(instructions, QStringLiteral("SELECT GENREADMINISTRE, IDENTUTILISATEUR IS NULL, "
                                                                "IDENTGROUPE IS NULL FROM ZVN_PROTECTIONCOURS ORDER BY IDENT")),
              QStringLiteral("Utilisateur|0|1\nGroupe utilisateur|1|0\nUtilisateur|0|1"));
    EXPECT_EQ(Sqlite(instructions, QStringLiteral("SELECT NOM, DUREE, instr(INDISPOSPARDEFAUT, '5') > 0 "
                                                                "FROM ZVN_MODELECOURS")),
              QStringLiteral("TP|4|1"));
    // The parent-child link is refused by sqlite when the child appears twice.
    QStringList doublon = instructions;
    doublon.append(QStringLiteral("INSERT INTO ZVN_REL_PARENTECOURS VALUES (99, %1, %2)")
                       .arg(b.XiCours->IdentDepuisNumero(pere))
                       .arg(b.XiCours->IdentDepuisNumero(fils)));
    EXPECT_TRUE(Sqlite(doublon, QStringLiteral("SELECT 1")).startsWith(QStringLiteral("ERREUR")));
}

} // namespace
} // namespace netcours_test
} // namespace zv
