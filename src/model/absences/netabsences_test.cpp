// The stored absence, roll-call, reason and cancellation tables: hand-built rows of each file
// version read into the records, today's layouts written back byte for byte, the reasons older
// files get, the spreading of a group's cancellation, and the move to a new time grid.

#include "model/absences/testsupportabsences.h"

#include "foundation/errors/resultat.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/testsupportparametres.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv {
namespace netabsences_test {
namespace {

using testsupportparametres::TOctets;

constexpr TypeEnsembleJoursZV cLundiAVendredi{TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                                              TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi};

struct FichierAbsences : ::testing::Test {
    FichierAbsences() {
        test::TBaseXiAbsences& b = FBase.Xi();
        FCopie = b.XiCopieUtilisateur->Ajouter({0, 3, QStringLiteral("Durand"), QString(), 0});
        b.UtilisateurConnecte = 3;
        FEleve = FBase.AjouterEleve(QStringLiteral("Martin"));
        FIdentEleve = b.XiEleve->IdentDepuisNumero(FEleve);
        FLettre = b.XiLettreType->Ajouter({0, QStringLiteral("Convocation")});
        FIdentLettre = b.XiLettreType->IdentDepuisNumero(FLettre);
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
    // The base was read with Monday to Saturday, 10 hours of 2 places; the chosen grid keeps 10
    // hours, of 4 places, Monday to Friday.
    void ChangerDeGrille() {
        auto conversion = std::make_unique<TGestionConversionGrilleHoraire>(&FBase.Xi().Temps, cLundiAVendredi, 10, 40);
        conversion->AffecterDonneesLues();
        conversion->AffecterDonneesChoisies();
        FBase.Xi().AjouterObjet(conversion.release(), true);
    }
    uint32_t IdentDe(TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->IdentDepuisNumero(ANumero); }

    test::TBaseAbsencesEssai FBase;
    uint32_t FCopie = 0;
    uint32_t FEleve = 0;
    uint32_t FIdentEleve = 0;
    uint32_t FLettre = 0;
    uint32_t FIdentLettre = 0;
};

// ---- Absences

TEST_F(FichierAbsences, AbsenceDuFormatActuelLueEtRecrite) {
    TNetXi* table = Table({13, 0, 0}, QStringLiteral(".ABE"), "TNetAbsenceEleve");
    test::TBaseXiAbsences& b = FBase.Xi();
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t motif = b.XiMotifAbsence->MotifAbsenceInjustifie();
    TOctets o;
    o.Valeur(uint32_t(31)).Valeur(uint32_t(3)).Valeur(int32_t(10)).Valeur(uint32_t(3)).Valeur(int32_t(12))
        .Valeur(FIdentEleve).Octet(1).Valeur(IdentDe(b.XiMotifAbsence, motif)).Valeur(FIdentLettre)
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(FIdentLettre).Valeur(uint32_t(0)).Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Valeur(int32_t(2)).Valeur(int32_t(1)).Octet(1).Valeur(IdentDe(b.XiRessource, prof));
    Ref<IErreur> erreur;
    const TypeAbsenceEleve a = test::LireLigneStockee<TypeAbsenceEleve>(table, o.Octets, erreur);
    ASSERT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(a.Ident, 31u);
    EXPECT_EQ(a.NumeroEleve, FEleve);
    EXPECT_TRUE(a.Reglee);
    EXPECT_EQ(a.NumeroMotifAbsence, motif);
    EXPECT_EQ(a.NumeroLettreTypeEleve, FLettre);
    EXPECT_EQ(a.NumeroLettreTypeTuteur, FLettre) << "fields 11 and 12: supervisor, then tutor";
    EXPECT_EQ(a.NumeroLettreTypeMaitreDeStage, 0u);
    EXPECT_EQ(a.CompteurLettresEnvoyees, 2);
    EXPECT_EQ(a.Modifiant, (TypeModifiant{TypeGenreModifiant::dmRessource, prof})) << "12.0.1 and later keep it";
    EXPECT_EQ(test::EcrireLigneStockee(table, a, erreur).toHex(), o.Octets.toHex());
    EXPECT_EQ(erreur, nullptr);
}

TEST_F(FichierAbsences, AbsencesDesFichiers12Et11) {
    TNetXi* table = Table({12, 0, 0}, QStringLiteral(".ABE"), "TNetAbsenceEleveAvant12_0_1");
    TOctets o;
    o.Valeur(uint32_t(32)).Valeur(uint32_t(4)).Valeur(int32_t(0)).Valeur(uint32_t(4)).Valeur(int32_t(3))
        .Valeur(FIdentEleve).Octet(0).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0))
        .Valeur(FIdentLettre).Valeur(uint32_t(0)).Valeur(FIdentLettre).Valeur(uint32_t(0)).Valeur(uint32_t(0))
        .Valeur(int32_t(0)).Valeur(int32_t(0));
    Ref<IErreur> erreur;
    TypeAbsenceEleve a = test::LireLigneStockee<TypeAbsenceEleve>(table, o.Octets, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(a.NumeroLettreTypeMaitreDeStage, FLettre);
    EXPECT_EQ(a.NumeroLettreTypeResponsableDeStage, FLettre);
    EXPECT_EQ(a.Modifiant, (TypeModifiant{TypeGenreModifiant::dmUtilisateur, FCopie})) << "the connected user's copy";
    EXPECT_THROW(test::EcrireLigneStockee(table, a, erreur), EExceptionSerialisationArticle);

    table = Table({11, 0, 2}, QStringLiteral(".ABE"), "TNetAbsenceEleveAvant12_0_0");
    TOctets p;
    p.Valeur(uint32_t(33)).Valeur(uint32_t(4)).Valeur(int32_t(0)).Valeur(uint32_t(4)).Valeur(int32_t(3))
        .Valeur(FIdentEleve).Octet(0).Valeur(uint32_t(0)).Valeur(FIdentLettre).Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(int32_t(5)).Valeur(int32_t(6));
    a = test::LireLigneStockee<TypeAbsenceEleve>(table, p.Octets, erreur);
    EXPECT_EQ(a.NumeroLettreTypeEleve, FLettre);
    EXPECT_EQ(a.NumeroLettreTypeTuteur, 0u);
    EXPECT_EQ(a.CompteurSMSEnvoyes, 6);
    EXPECT_EQ(a.Modifiant.Numero, FCopie);
}

QByteArray AbsenceAvant10(uint32_t AIdent, uint32_t AIdentEleve, bool AReglee, uint32_t APlaceFin) {
    TOctets o;
    o.Valeur(AIdent).Valeur(uint32_t(2)).Valeur(uint32_t(1)).Valeur(uint32_t(2)).Valeur(APlaceFin).Valeur(AIdentEleve)
        .Octet(AReglee).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0))
        .Valeur(int32_t(0)).Valeur(int32_t(0));
    return o.Octets;
}

TEST_F(FichierAbsences, UnFichier9ReçoitLesOnzeMotifsAvantSesAbsences) {
    TNetXi* table = Table({9, 5, 0}, QStringLiteral(".ABE"), "TNetAbsenceEleveAvant10_0_0");
    EXPECT_EQ(FBase.Base().GetNetTableParNom(QStringLiteral("MOTIFABSENCE")), nullptr) << "no reasons block before 10";
    TXiMotifAbsence& motifs = *FBase.Xi().XiMotifAbsence;
    static_cast<TCustomXi&>(motifs).Vider();
    Ref<IErreur> erreur;
    table->AvantLecture(erreur);
    EXPECT_EQ(erreur, nullptr);
    ASSERT_EQ(motifs.NbArticles(), 11);
    TCardinalDynArray numeros;
    motifs.ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    QStringList libelles;
    for (uint32_t numero : std::as_const(numeros))
        libelles.append(motifs.LibelleDeMotifAbsence(numero));
    EXPECT_EQ(libelles.first(), QStringLiteral("Motif non encore connu"));
    EXPECT_EQ(libelles.last(), QStringLiteral("Injustifié"));
    EXPECT_EQ(motifs.CouleurDeMotifAbsence(motifs.MotifAbsenceDeLibelle(QStringLiteral("Problème de transport"))),
              0xFF0000) << "blue, in the low-red order";

    test::LireBlocStocke(table, {AbsenceAvant10(41, FIdentEleve, true, 2), AbsenceAvant10(42, FIdentEleve, false, 3)},
                         erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    const TCardinalDynArray absences = FBase.Xi().XiAbsenceEleve->AbsencesDeEleve(FEleve);
    ASSERT_EQ(absences.size(), 2);
    EXPECT_EQ(motifs.LibelleDeMotifAbsence(FBase.Xi().XiAbsenceEleve->Donnees(absences[0])->NumeroMotifAbsence),
              QStringLiteral("Justifié"));
    EXPECT_EQ(motifs.LibelleDeMotifAbsence(FBase.Xi().XiAbsenceEleve->Donnees(absences[1])->NumeroMotifAbsence),
              QStringLiteral("Injustifié"));
}

TEST_F(FichierAbsences, SansMotifJustifieLeMotifParDefautPuisRien) {
    TNetXi* table = Table({9, 0, 0}, QStringLiteral(".ABE"), "TNetAbsenceEleveAvant10_0_0");
    TXiMotifAbsence& motifs = *FBase.Xi().XiMotifAbsence;
    motifs.Supprimer(motifs.MotifAbsenceJustifie());
    Ref<IErreur> erreur;
    TypeAbsenceEleve a = test::LireLigneStockee<TypeAbsenceEleve>(table, AbsenceAvant10(43, FIdentEleve, true, 2), erreur);
    EXPECT_EQ(motifs.LibelleDeMotifAbsence(a.NumeroMotifAbsence), QStringLiteral("Motif non encore connu"));
    const uint32_t defaut = motifs.MotifAbsenceParDefaut();
    TypeMotifAbsence m = motifs.ArticleExistant(defaut);
    m.EstParDefaut = false;
    motifs.ModifierArticle(defaut, m);
    a = test::LireLigneStockee<TypeAbsenceEleve>(table, AbsenceAvant10(43, FIdentEleve, true, 2), erreur);
    EXPECT_EQ(a.NumeroMotifAbsence, 0u);
}

TEST_F(FichierAbsences, ChangementDeGrille) {
    TNetXi* table = Table({13, 0, 0}, QStringLiteral(".ABE"), "TNetAbsenceEleve");
    ChangerDeGrille();
    const auto ligne = [&](int32_t ADebut, int32_t AFin) {
        TOctets o;
        o.Valeur(uint32_t(34)).Valeur(uint32_t(3)).Valeur(ADebut).Valeur(uint32_t(3)).Valeur(AFin).Valeur(FIdentEleve)
            .Octet(0);
        for (int i = 0; i < 8; ++i)
            o.Valeur(uint32_t(0));
        o.Valeur(int32_t(0)).Valeur(int32_t(0)).Octet(0).Valeur(uint32_t(0));
        return o.Octets;
    };
    Ref<IErreur> erreur;
    // Monday's places 2 to 5 of 2 per hour become places 4 to 10 of 4 per hour (an end place maps to its first new place).
    const TypeAbsenceEleve a = test::LireLigneStockee<TypeAbsenceEleve>(table, ligne(2, 5), erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(a.PlaceDebut, 4);
    EXPECT_EQ(a.PlaceFin, 10);
    // Saturday alone (places 100 to 119) has no counterpart: the row is dropped, nothing reported.
    test::LireBlocStocke(table, {ligne(102, 105)}, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_TRUE(FBase.Xi().XiAbsenceEleve->AbsencesDeEleve(FEleve).isEmpty());
}

TEST_F(FichierAbsences, AppelsEtMotifs) {
    const uint32_t cours = FBase.AjouterCours();
    TNetXi* appels = Table({13, 0, 0}, QStringLiteral("APPEL"), "TNetAppel");
    TOctets o;
    o.Valeur(uint32_t(5)).Valeur(IdentDe(FBase.Xi().XiCours, cours)).Valeur(uint32_t(14));
    Ref<IErreur> erreur;
    const TypeAppel appel = test::LireLigneStockee<TypeAppel>(appels, o.Octets, erreur);
    EXPECT_EQ(appel.NumeroCours, cours);
    EXPECT_EQ(test::EcrireLigneStockee(appels, appel, erreur).toHex(), o.Octets.toHex());
    TOctets perdu;
    perdu.Valeur(uint32_t(6)).Valeur(uint32_t(9999)).Valeur(uint32_t(14));
    EXPECT_EQ(test::LireLigneStockee<TypeAppel>(appels, perdu.Octets, erreur).NumeroCours, 0u);
    ASSERT_NE(erreur, nullptr) << "a roll call of a course that no longer exists";
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("IDENT = 9999")));

    TNetXi* motifs = FBase.Base().GetNetTableParNom(QStringLiteral("MOTIFABSENCE"));
    TOctets m;
    m.Valeur(uint32_t(7)).Valeur(int32_t(0x0080FF)).Chaine("Retard").Octet(1).Octet(0).Valeur(FIdentLettre)
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0));
    erreur = nullptr;
    const TypeMotifAbsence motif = test::LireLigneStockee<TypeMotifAbsence>(motifs, m.Octets, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(motif.EstParDefaut);
    EXPECT_FALSE(motif.EstJustifie) << "the stored order: default, then justified";
    EXPECT_EQ(motif.LettreTypeEleve, FLettre);
    EXPECT_EQ(test::EcrireLigneStockee(motifs, motif, erreur).toHex(), m.Octets.toHex());

    motifs = Table({10, 0, 0, 0}, QStringLiteral("MOTIFABSENCE"), "TNetMotifAbsenceAvant10_0_1");
    TOctets ancien;
    ancien.Valeur(uint32_t(8)).Valeur(int32_t(0)).Chaine("Retard").Octet(0).Octet(1).Valeur(FIdentLettre)
        .Valeur(uint32_t(0));
    const TypeMotifAbsence lu = test::LireLigneStockee<TypeMotifAbsence>(motifs, ancien.Octets, erreur);
    EXPECT_EQ(lu.LettreTypeEleve, FLettre);
    EXPECT_EQ(lu.LettreTypeResponsable, 0u);
    EXPECT_TRUE(lu.EstJustifie);
}

TEST_F(FichierAbsences, UnFichierActuelSansMotifsLesRetrouve) {
    TNetXi* motifs = Table({13, 0, 0}, QStringLiteral("MOTIFABSENCE"), "TNetMotifAbsence");
    static_cast<TCustomXi&>(*FBase.Xi().XiMotifAbsence).Vider();
    Ref<IErreur> erreur;
    test::LireBlocStocke(motifs, {}, erreur);
    EXPECT_EQ(FBase.Xi().XiMotifAbsence->NbArticles(), 11);
}

TEST_F(FichierAbsences, ExportSql) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TypeAbsenceEleve absence;
    b.XiAbsenceEleve->InitialiserArticle(absence);
    absence.NumeroEleve = FEleve;
    absence.NumeroMotifAbsence = b.XiMotifAbsence->MotifAbsenceJustifie();
    absence.NumeroLettreTypeTuteur = FLettre;
    absence.Modifiant = {TypeGenreModifiant::dmUtilisateur, FCopie};
    b.XiAbsenceEleve->Ajouter(absence);
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(FBase.Base(), tables);
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(
        instructions, {QStringLiteral("SELECT COULEUR FROM ZVN_MOTIFABSENCE WHERE LIBELLE = 'Justifié'"),
                       QStringLiteral("SELECT IDENTLETTRETUTEUR IS NULL, IDENTLETTREMDS IS NULL, NBLETTRESENVOYEES "
                                      "FROM ZVN_ABSENCEETUDIANT")});
    EXPECT_EQ(resultat.Erreurs, QString());
    EXPECT_EQ(resultat.Sortie, QStringLiteral("8454016\n0|1|0"));
    const QStringList absences = instructions.filter(QStringLiteral("ZVN_ABSENCEETUDIANT"));
    ASSERT_FALSE(absences.isEmpty());
    EXPECT_FALSE(absences.join(u'\n').contains(QStringLiteral("MODIFIANT"))) << "the modifier is not exported";
}

// ---- Cancelled courses

struct FichierAnnulations : FichierAbsences {
    FichierAnnulations() {
        test::TBaseXiAbsences& b = FBase.Xi();
        FIdentMatiere = IdentDe(b.XiMatiere, FBase.FMatiere);
        FIdentTypologie = IdentDe(b.XiTypologieCours, b.XiTypologieCours->TypologieParDefaut());
        FIdentPonderation = IdentDe(b.XiPonderation, b.XiPonderation->PonderationParDefaut());
        FAutrePonderation = b.XiPonderation->Ajouter({0, 2, 1});
    }
    uint32_t FIdentMatiere = 0;
    uint32_t FIdentTypologie = 0;
    uint32_t FIdentPonderation = 0;
    uint32_t FAutrePonderation = 0;
};

TEST_F(FichierAnnulations, AnnulationDuFormatActuelEtChangementDeGrille) {
    test::TBaseXiAbsences& b = FBase.Xi();
    const uint32_t cours = FBase.AjouterCours();
    const uint32_t motif = b.XiMotifAnnulation->MotifAnnulationParDefaut();
    const auto ligne = [&](int32_t APlace) {
        TOctets o;
        o.Valeur(uint32_t(12)).Valeur(IdentDe(b.XiCours, cours)).Valeur(uint64_t(0x06)).Valeur(APlace)
            .Valeur(int32_t(3)).Valeur(FIdentMatiere).Valeur(FIdentTypologie).Valeur(uint32_t(0))
            .Valeur(FIdentPonderation).Valeur(IdentDe(b.XiPonderation, FAutrePonderation)).Valeur(FIdentPonderation)
            .Valeur(IdentDe(b.XiMotifAnnulation, motif)).Double(46001.5).Octet(0).Valeur(IdentDe(b.XiCopieUtilisateur, FCopie));
        return o.Octets;
    };
    TNetXi* table = Table({13, 0, 0}, QStringLiteral("ANNULATIONCOURS"), "TNetAnnulationCours");
    Ref<IErreur> erreur;
    const TypeAnnulationCours a = test::LireLigneStockee<TypeAnnulationCours>(table, ligne(22), erreur);
    ASSERT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(a.NumeroCours, cours);
    EXPECT_EQ(a.DomaineAnnulation, (TypeDomaine{1, 2}));
    EXPECT_EQ(a.NumeroPonderationApresApport, FAutrePonderation);
    EXPECT_EQ(a.NumeroMotifAnnulation, motif);
    EXPECT_EQ(a.Modifiant, (TypeModifiant{TypeGenreModifiant::dmUtilisateur, FCopie}));
    EXPECT_EQ(test::EcrireLigneStockee(table, a, erreur).toHex(), ligne(22).toHex());

    ChangerDeGrille();
    // Tuesday's third place for 1h30 becomes Tuesday's fifth for 6 places.
    const TypeAnnulationCours convertie = test::LireLigneStockee<TypeAnnulationCours>(table, ligne(22), erreur);
    EXPECT_EQ(convertie.Duree, 6);
    EXPECT_EQ(convertie.Place, 44);
    EXPECT_EQ(test::LireLigneStockee<TypeAnnulationCours>(table, ligne(102), erreur).Place, 200)
        << "Saturday is no longer worked: no place";
}

TEST_F(FichierAnnulations, UneAnnulationDe10_0_0NaPasDeCours) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TNetXi* table = Table({10, 0, 0, 0}, QStringLiteral("ANNULATIONCOURS"), "TNetAnnulationCoursAvant10_0_1");
    TOctets o;
    o.Valeur(uint32_t(13)).Valeur(uint64_t(0x06)).Valeur(int32_t(4)).Valeur(int32_t(2)).Valeur(FIdentMatiere)
        .Valeur(FIdentTypologie).Valeur(uint32_t(0)).Valeur(IdentDe(b.XiPonderation, FAutrePonderation))
        .Valeur(uint32_t(0)).Double(0).Octet(0).Valeur(uint32_t(0));
    Ref<IErreur> erreur;
    test::LireBlocStocke(table, {o.Octets}, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    ASSERT_EQ(b.XiAnnulationCours->AnnulationsDeCours(0).size(), 1);
    const uint32_t annulation = b.XiAnnulationCours->AnnulationsDeCours(0).first();
    const TypeAnnulationCours& a = b.XiAnnulationCours->ArticleExistant(annulation);
    EXPECT_EQ(a.NumeroPonderationAvantApport, FAutrePonderation);
    EXPECT_EQ(a.NumeroPonderationApresApport, FAutrePonderation);
    EXPECT_EQ(a.NumeroPonderationT2, b.XiPonderation->PonderationParDefaut());

    // Its resources keep only the weeks they share with it, and are ordered as they come.
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    TNetXi* relations = FBase.Base().GetNetTableParNom(QStringLiteral("RELATIONANNULATIONCOURSRESSOURCE"));
    QList<QByteArray> lignes;
    for (uint32_t ident : {61u, 62u}) {
        TOctets r;
        r.Valeur(ident).Valeur(uint32_t(13)).Valeur(IdentDe(b.XiRessource, prof)).Valeur(uint64_t(0x1E));
        lignes.append(r.Octets);
    }
    test::LireBlocStocke(relations, lignes, erreur);
    const TCardinalDynArray lues = b.XiRelationAnnulationCoursRessource->RelationsDeAnnulationEtRessource(annulation, prof);
    ASSERT_EQ(lues.size(), 2);
    EXPECT_EQ(b.XiRelationAnnulationCoursRessource->Donnees(lues[1])->NumeroOrdre, 2);
    EXPECT_EQ(b.XiRelationAnnulationCoursRessource->Donnees(lues[0])->DomaineRelation, (TypeDomaine{1, 2}));
}

struct GroupesAvant11_0_5 : FichierAnnulations {
    // A cancellation of weeks 1 and 2 recorded for a group of two classes, one of which already
    // carries week 3 of it.
    void Lire(std::vector<uint8_t> AVersion) {
        test::TBaseXiAbsences& b = FBase.Xi();
        FGroupe = FBase.AjouterRessource(TypeGenreRessource::Groupe, QStringLiteral("G1"));
        FClasseA = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("1A"));
        FClasseB = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("1B"));
        FBase.Base().FComposantes->FComposantes.insert(FGroupe, {FClasseA, FClasseB});
        TypeAnnulationCours annulation;
        b.XiAnnulationCours->InitialiserArticle(annulation);
        annulation.NumeroMatiere = FBase.FMatiere;
        annulation.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
        annulation.NumeroPonderationAvantApport = annulation.NumeroPonderationApresApport =
            annulation.NumeroPonderationT2 = b.XiPonderation->PonderationParDefaut();
        annulation.DomaineAnnulation = {1, 2, 3};
        FAnnulation = b.XiAnnulationCours->Ajouter(annulation);
        TNetXi* relations = Table(AVersion, QStringLiteral("RELATIONANNULATIONCOURSRESSOURCE"),
                                  AVersion < std::vector<uint8_t>{12} ? "TNetRelationAnnulationCoursRessourceAvant12_0_0"
                                                                      : "TNetRelationAnnulationCoursRessource");
        const uint32_t identAnnulation = IdentDe(b.XiAnnulationCours, FAnnulation);
        const auto ligne = [&](uint32_t AIdent, uint32_t ARessource, uint64_t ASemaines) {
            TOctets r;
            r.Valeur(AIdent).Valeur(identAnnulation).Valeur(IdentDe(b.XiRessource, ARessource)).Valeur(ASemaines);
            return r.Octets;
        };
        Ref<IErreur> erreur;
        test::LireBlocStocke(relations, {ligne(71, FGroupe, 0x06), ligne(72, FClasseA, 0x08)}, erreur);
        EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    }
    TypeDomaine Semaines(uint32_t ARessource) {
        const TXiRelationAnnulationCoursRessource& xi = *FBase.Xi().XiRelationAnnulationCoursRessource;
        const TCardinalDynArray relations = xi.RelationsDeAnnulationEtRessource(FAnnulation, ARessource);
        return relations.size() == 1 ? xi.Donnees(relations.first())->DomaineRelation : TypeDomaine();
    }
    uint32_t FGroupe = 0, FClasseA = 0, FClasseB = 0, FAnnulation = 0;
};

TEST_F(GroupesAvant11_0_5, LesComposantesDuGroupeSontAnnuleesAussi) {
    Lire({11, 0, 4});
    EXPECT_EQ(Semaines(FGroupe), (TypeDomaine{1, 2}));
    EXPECT_EQ(Semaines(FClasseA), (TypeDomaine{1, 2, 3}));
    EXPECT_EQ(Semaines(FClasseB), (TypeDomaine{1, 2}));
}

TEST_F(GroupesAvant11_0_5, PasAPartirDe11_0_5) {
    Lire({11, 0, 5});
    EXPECT_EQ(Semaines(FClasseA), (TypeDomaine{3}));
    EXPECT_EQ(Semaines(FClasseB), TypeDomaine());
}

TEST_F(FichierAnnulations, UnSeulMotifParDefautAnnulation) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TXiMotifAnnulation& motifs = *b.XiMotifAnnulation;
    TNetXi* table = Table({11, 0, 0}, QStringLiteral("MOTIFANNULATION"), "TNetMotifAnnulationAvant12_0_0");
    static_cast<TCustomXi&>(motifs).Vider();
    const auto ligne = [](uint32_t AIdent, const char* ALibelle, bool ADefaut) {
        TOctets o;
        o.Valeur(AIdent).Chaine(ALibelle).Octet(ADefaut);
        return o.Octets;
    };
    Ref<IErreur> erreur;
    test::LireBlocStocke(table, {ligne(1, "Grève", false), ligne(2, "Maladie", true), ligne(3, "Météo", true)}, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(motifs.MotifsAnnulationParDefaut(), TCardinalDynArray{motifs.MotifAnnulationDeLibelle(QStringLiteral("Maladie"))});
    const TypeMotifAnnulation& greve = motifs.ArticleExistant(motifs.MotifAnnulationDeLibelle(QStringLiteral("Grève")));
    EXPECT_EQ(greve.LibellePublic, QStringLiteral("ANNULÉ"));
    EXPECT_EQ(greve.CodeSalle, QStringLiteral("ANN."));

    // None by default: "Annulation" is created as the default.
    static_cast<TCustomXi&>(motifs).Vider();
    test::LireBlocStocke(table, {ligne(1, "Grève", false)}, erreur);
    ASSERT_EQ(motifs.MotifsAnnulationParDefaut().size(), 1);
    EXPECT_EQ(motifs.MotifAnnulationParDefaut(), motifs.MotifAnnulationDeLibelle(QStringLiteral("Annulation")));
    // An existing "Annulation" becomes the default.
    static_cast<TCustomXi&>(motifs).Vider();
    test::LireBlocStocke(table, {ligne(1, "Annulation", false), ligne(2, "Grève", false)}, erreur);
    EXPECT_EQ(motifs.NbArticles(), 2);
    EXPECT_EQ(motifs.ArticleExistant(motifs.MotifAnnulationParDefaut()).Libelle, QStringLiteral("Annulation"));
}

TEST_F(FichierAnnulations, MotifActuelEtExportSql) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TNetXi* table = Table({13, 0, 0}, QStringLiteral("MOTIFANNULATION"), "TNetMotifAnnulation");
    TOctets o;
    o.Valeur(uint32_t(4)).Chaine("Grève").Octet(0).Chaine("Grève").Chaine("Cours annulé").Chaine("Libre")
        .Chaine("GRV").Chaine("ANN").Chaine("LIB");
    Ref<IErreur> erreur;
    const TypeMotifAnnulation m = test::LireLigneStockee<TypeMotifAnnulation>(table, o.Octets, erreur);
    EXPECT_EQ(m.LibellePublic, QStringLiteral("Cours annulé"));
    EXPECT_EQ(m.CodeSalle, QStringLiteral("LIB"));
    EXPECT_EQ(test::EcrireLigneStockee(table, m, erreur).toHex(), o.Octets.toHex());

    TypeAnnulationCours annulation;
    b.XiAnnulationCours->InitialiserArticle(annulation);
    annulation.NumeroMatiere = FBase.FMatiere;
    annulation.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
    annulation.NumeroPonderationAvantApport = annulation.NumeroPonderationApresApport = annulation.NumeroPonderationT2 =
        b.XiPonderation->PonderationParDefaut();
    annulation.NumeroMotifAnnulation = b.XiMotifAnnulation->MotifAnnulationParDefaut();
    annulation.Modifiant = {TypeGenreModifiant::dmRessource, FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B1"))};
    b.XiAnnulationCours->Ajouter(annulation);
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(
        test::ExporterSql(FBase.Base(), tables),
        {QStringLiteral("SELECT GENREMODIFIANT, IDENTCOURS IS NULL, m.LIBELLE FROM ZVN_ANNULCOURSRESS a "
                        "JOIN ZVN_MotifAnnulation m ON m.IDENT = a.IDENTMOTIF")});
    EXPECT_EQ(resultat.Erreurs, QString());
    EXPECT_EQ(resultat.Sortie, QStringLiteral("dmRessource|1|Annulation"));
}

} // namespace
} // namespace netabsences_test
} // namespace zv
