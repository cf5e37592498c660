// The stored booking-request tables: hand-built rows of each file version read into the records,
// today's layouts written back byte for byte, the handler, period and requested course older files
// give, the recipients of files below 10.0.1, and the move of a requested course to a new grid.

#include "model/absences/testsupportabsences.h"

#include "foundation/errors/resultat.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/testsupportparametres.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include <gtest/gtest.h>

namespace zv {
namespace netdemandesreservation_test {
namespace {

using testsupportparametres::TOctets;
using D = TypeDemandeurDemandeReservation;
using E = TypeEtatDemandeReservation;

struct FichierDemandes : ::testing::Test {
    FichierDemandes() {
        test::TBaseXiAbsences& b = FBase.Xi();
        FCopie = b.XiCopieUtilisateur->Ajouter({0, 3, QStringLiteral("Durand"), QString(), 0});
        FProf = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        FIdentCopie = b.XiCopieUtilisateur->IdentDepuisNumero(FCopie);
        FIdentProf = b.XiRessource->IdentDepuisNumero(FProf);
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

    test::TBaseAbsencesEssai FBase;
    uint32_t FCopie = 0, FProf = 0, FIdentCopie = 0, FIdentProf = 0;
};

TEST_F(FichierDemandes, DemandeDuFormatActuelLueEtRecrite) {
    TNetXi* table = Table({13, 0, 0, 0}, QStringLiteral("DEMRESERVATION"), "TNetDemandeReservation");
    TOctets o;
    o.Valeur(uint32_t(21)).Valeur(uint32_t(0)).Valeur(FIdentProf).Valeur(uint64_t(0x06)).Valeur(uint32_t(30))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(1)).Double(46000.5).Valeur(uint32_t(2))
        .Double(46001.25).Valeur(uint32_t(1)).Valeur(FIdentCopie).Valeur(uint32_t(0)).Chaine("Vidéoprojecteur")
        .Chaine("").Valeur(uint32_t(0));
    Ref<IErreur> erreur;
    const TypeDemandeReservation d = test::LireLigneStockee<TypeDemandeReservation>(table, o.Octets, erreur);
    ASSERT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(d.GenreDemandeur, D::ddrProfesseur);
    EXPECT_EQ(d.NumeroDemandeur, FProf);
    EXPECT_EQ(d.DomaineDemande, (TypeDomaine{1, 2}));
    EXPECT_EQ(d.Effectif, 30u);
    EXPECT_EQ(d.EtatLorsDemande, TypeEtatLorsDemande::eld_Problemes);
    EXPECT_EQ(d.EtatDemande, E::tdrDemandeValidee);
    EXPECT_EQ(d.GenreTraiterPar, D::ddrUtilisateur);
    EXPECT_EQ(d.TraiteePar, FCopie);
    EXPECT_EQ(d.CommentaireDemandeur, QStringLiteral("Vidéoprojecteur"));
    EXPECT_EQ(test::EcrireLigneStockee(table, d, erreur).toHex(), o.Octets.toHex());
    EXPECT_EQ(erreur, nullptr);
}

// A request of the layout of 11: AEtat, handled by AIdentTraiteePar.
QByteArray Demande11(uint32_t AIdent, uint32_t AGenre, uint32_t AIdentDemandeur, uint32_t AEtat,
                     uint32_t AIdentTraiteePar) {
    TOctets o;
    o.Valeur(AIdent).Valeur(AGenre).Valeur(AIdentDemandeur).Valeur(uint64_t(0x02)).Valeur(uint32_t(12))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Double(46000).Valeur(AEtat).Double(0)
        .Valeur(AIdentTraiteePar).Valeur(uint32_t(0)).Chaine("").Chaine("").Valeur(uint32_t(0));
    return o.Octets;
}

TEST_F(FichierDemandes, QuiATraiteUneDemandeDunFichier11) {
    TNetXi* table = Table({11, 2, 0, 0}, QStringLiteral("DEMRESERVATION"), "TNetDemandeReservationAvant12_0_0");
    Ref<IErreur> erreur;
    TypeDemandeReservation d =
        test::LireLigneStockee<TypeDemandeReservation>(table, Demande11(22, 0, FIdentProf, 1, FIdentCopie), erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(d.EtatDemande, E::tdrDemandeAnnulee);
    EXPECT_EQ(d.GenreTraiterPar, D::ddrProfesseur) << "cancelled by its requester";
    EXPECT_EQ(d.TraiteePar, FProf);
    d = test::LireLigneStockee<TypeDemandeReservation>(table, Demande11(23, 0, FIdentProf, 2, 4444), erreur);
    EXPECT_EQ(erreur, nullptr) << "a handler gone reads as nobody, without error";
    EXPECT_EQ(d.GenreTraiterPar, D::ddrUtilisateur);
    EXPECT_EQ(d.TraiteePar, 0u);
    d = test::LireLigneStockee<TypeDemandeReservation>(table, Demande11(24, 1, FIdentCopie, 2, FIdentCopie), erreur);
    EXPECT_EQ(d.NumeroDemandeur, FCopie);
    EXPECT_EQ(d.TraiteePar, FCopie);
    // The state is the low byte of its Cardinal.
    EXPECT_EQ(test::LireLigneStockee<TypeDemandeReservation>(table, Demande11(25, 0, FIdentProf, 0x103, 0), erreur)
                  .EtatDemande,
              E::tdrDemandeRefusee);
    EXPECT_THROW(test::EcrireLigneStockee(table, d, erreur), EExceptionSerialisationArticle);
}

struct FichierDemandes10 : FichierDemandes {
    FichierDemandes10() {
        test::TBaseXiAbsences& b = FBase.Xi();
        FCalendrier = b.XiCalendrier->Ajouter([&] {
            TypeCalendrier c;
            b.XiCalendrier->InitialiserArticle(c);
            c.Libelle = QStringLiteral("Semestres");
            return c;
        }());
        for (uint32_t ordre : {1u, 2u}) {
            TypePeriode p;
            b.XiPeriode->InitialiserArticle(p);
            p.Libelle = QStringLiteral("S%1").arg(ordre);
            p.NumeroCalendrier = FCalendrier;
            p.Ordre = ordre;
            FPeriodes.append(b.XiPeriode->Ajouter(p));
        }
    }
    // A request of the layout of 10, at position APeriode of the calendar, for requested course
    // AIdentHistorique.
    QByteArray Demande10(uint32_t APeriode, uint32_t AIdentHistorique) {
        TOctets o;
        o.Valeur(uint32_t(26)).Valeur(uint32_t(0)).Valeur(FIdentProf).Valeur(uint64_t(0x02)).Valeur(uint32_t(12))
            .Valeur(uint32_t(0)).Valeur(FBase.Xi().XiCalendrier->IdentDepuisNumero(FCalendrier)).Valeur(APeriode)
            .Valeur(uint32_t(0)).Double(46000).Valeur(uint32_t(0)).Double(0).Valeur(uint32_t(0)).Valeur(uint32_t(0))
            .Chaine("").Chaine("").Valeur(uint32_t(0)).Valeur(AIdentHistorique);
        return o.Octets;
    }
    uint32_t FCalendrier = 0;
    TCardinalDynArray FPeriodes;
};

TEST_F(FichierDemandes10, PeriodeEtCoursDemande) {
    TNetXi* historiques = Table({10, 5, 0, 0}, QStringLiteral("DEMRESHISTORIQUECOURS"),
                                "TNetDemandeReservationHistoriqueCoursAvant11_0_0");
    TNetXi* demandes = FBase.Base().GetNetTableParNom(QStringLiteral("DEMRESERVATION"));
    ASSERT_NE(demandes, nullptr);
    EXPECT_EQ(QString::fromLatin1(demandes->ClassType().FNom), QStringLiteral("TNetDemandeReservationAvant11_0_0"));
    TOctets h;
    h.Valeur(uint32_t(81)).Valeur(int32_t(4)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(int32_t(-1));
    Ref<IErreur> erreur;
    test::LireBlocStocke(historiques, {h.Octets}, erreur);
    test::LireBlocStocke(demandes, {Demande10(1, 81)}, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    test::TBaseXiAbsences& b = FBase.Xi();
    const uint32_t demande = b.XiDemandeReservation->NumeroDepuisIdent(26);
    ASSERT_NE(demande, 0u);
    EXPECT_EQ(b.XiDemandeReservation->Donnees(demande)->NumeroPeriodeCalendrier, FPeriodes[1]) << "position 1: rank 2";
    const uint32_t historique = b.XiDemandeReservationHistoriqueCours->NumeroDepuisIdent(81);
    EXPECT_EQ(b.XiDemandeReservationHistoriqueCours->Donnees(historique)->NumeroDemande, demande);
    EXPECT_EQ(b.XiDemandeReservationHistoriqueCours->HistoriquesDeDemande(demande), TCardinalDynArray{historique});

    const TypeDemandeReservation sansPeriode = test::LireLigneStockee<TypeDemandeReservation>(demandes, Demande10(5, 0), erreur);
    EXPECT_EQ(sansPeriode.NumeroPeriodeCalendrier, 0u);
    EXPECT_EQ(erreur, nullptr) << "no such period, no error";
}

TEST_F(FichierDemandes, CoursDemandeSousUnChangementDeGrille) {
    TNetXi* table = Table({13, 0, 0, 0}, QStringLiteral("DEMRESHISTORIQUECOURS"), "TNetDemandeReservationHistoriqueCours");
    test::TBaseXiAbsences& b = FBase.Xi();
    const auto ligne = [&](int32_t ADuree, int32_t APlace) {
        TOctets o;
        o.Valeur(uint32_t(82)).Valeur(uint32_t(0)).Valeur(ADuree)
            .Valeur(b.XiTypologieCours->IdentDepuisNumero(b.XiTypologieCours->TypologieParDefaut()))
            .Valeur(b.XiMatiere->IdentDepuisNumero(FBase.FMatiere)).Valeur(APlace);
        return o.Octets;
    };
    Ref<IErreur> erreur;
    TypeDemandeReservationHistoriqueCours h = test::LireLigneStockee<TypeDemandeReservationHistoriqueCours>(table, ligne(3, 22), erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    EXPECT_EQ(h.NumeroMatiere, FBase.FMatiere);
    EXPECT_EQ(test::EcrireLigneStockee(table, h, erreur).toHex(), ligne(3, 22).toHex());

    // Monday to Saturday, 10 hours of 2 places, becomes Monday to Friday, 10 hours of 4.
    auto conversion = std::make_unique<TGestionConversionGrilleHoraire>(
        &b.Temps,
        TypeEnsembleJoursZV{TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi, TypeJourZV::ZV_Jeudi,
                            TypeJourZV::ZV_Vendredi},
        10, 40);
    conversion->AffecterDonneesLues();
    conversion->AffecterDonneesChoisies();
    b.AjouterObjet(conversion.release(), true);
    h = test::LireLigneStockee<TypeDemandeReservationHistoriqueCours>(table, ligne(3, 22), erreur);
    EXPECT_EQ(h.DureeDemande, 6);
    EXPECT_EQ(h.Place, 44);
    EXPECT_EQ(test::LireLigneStockee<TypeDemandeReservationHistoriqueCours>(table, ligne(3, -1), erreur).Place, -1);
    EXPECT_EQ(test::LireLigneStockee<TypeDemandeReservationHistoriqueCours>(table, ligne(2, 102), erreur).Place, -1)
        << "Saturday is no longer worked";
}

struct Destinataires : FichierDemandes {
    // A request addressed to a user and to the user's group, read from a file of AVersion.
    void Lire(std::vector<uint8_t> AVersion) {
        test::TBaseXiAbsences& b = FBase.Xi();
        FGroupe = b.XiCopieGroupeUtilisateur->Ajouter({0, 7, QStringLiteral("Secrétariat")});
        TypeCopieUtilisateur copie = b.XiCopieUtilisateur->ArticleExistant(FCopie);
        copie.NoCopieGroupe = FGroupe;
        b.XiCopieUtilisateur->ModifierArticle(FCopie, copie);
        TypeDemandeReservation demande;
        b.XiDemandeReservation->InitialiserArticle(demande);
        demande.NumeroDemandeur = FProf;
        FDemande = b.XiDemandeReservation->Ajouter(demande);
        TNetXi* table = Table(AVersion, QStringLiteral("DEMRESERVATIONDESTINATAIRE"),
                              "TNetRelationDemandeReservationDestinataire");
        const auto ligne = [&](uint32_t AIdent, uint8_t AGenre, uint32_t AIdentAdministre) {
            TOctets o;
            o.Valeur(AIdent).Valeur(b.XiDemandeReservation->IdentDepuisNumero(FDemande)).Octet(AGenre)
                .Valeur(AIdentAdministre);
            return o.Octets;
        };
        Ref<IErreur> erreur;
        test::LireBlocStocke(table, {ligne(91, 1, FIdentCopie), ligne(92, 0, b.XiCopieGroupeUtilisateur->IdentDepuisNumero(FGroupe))},
                             erreur);
        EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
        FBase.Base().Convertisseurs()->TraiterPostLecture(erreur);
        EXPECT_EQ(erreur, nullptr);
    }
    TypeTableauAdministre Lus() {
        TypeTableauAdministre tableau;
        FBase.Xi().XiRelationDemandeReservationDestinataire->DestinatairesDeDemande(
            FDemande, {TypeGenreAdministre::Grp, TypeGenreAdministre::User}, tableau);
        return tableau;
    }
    uint32_t FGroupe = 0, FDemande = 0;
};

TEST_F(Destinataires, Avant10_0_1SeulLeGroupeReste) {
    Lire({10, 0, 0, 5});
    EXPECT_EQ(Lus(), (TypeTableauAdministre{{TypeGenreAdministre::Grp, FGroupe}}));
}

TEST_F(Destinataires, A10_0_1LesDeuxRestent) {
    Lire({10, 0, 1, 0});
    EXPECT_EQ(Lus(), (TypeTableauAdministre{{TypeGenreAdministre::User, FCopie}, {TypeGenreAdministre::Grp, FGroupe}}));
}

TEST_F(FichierDemandes, SallesSousFamillesEtRelations) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TypeDemandeReservation demande;
    b.XiDemandeReservation->InitialiserArticle(demande);
    demande.NumeroDemandeur = FProf;
    demande.DomaineDemande = {1, 2, 3};
    const uint32_t numero = b.XiDemandeReservation->Ajouter(demande);
    const uint32_t identDemande = b.XiDemandeReservation->IdentDepuisNumero(numero);
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    TNetXi* salles = Table({13, 0, 0, 0}, QStringLiteral("DEMRESERVATIONRESSOURCE"),
                           "TNetRelationDemandeReservationSalleInitiale");
    TOctets o;
    o.Valeur(uint32_t(51)).Valeur(identDemande).Valeur(b.XiRessource->IdentDepuisNumero(salle)).Valeur(uint64_t(0x0E))
        .Octet(2);
    Ref<IErreur> erreur;
    const auto s = test::LireLigneStockee<TypeRelationDemandeReservationSalleInitiale>(salles, o.Octets, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(s.EtatRessourceDemande, TypeEtatRessourceDemande::erd_Affectes);
    TOctets ecrit;
    ecrit.Valeur(uint32_t(51)).Valeur(identDemande).Valeur(b.XiRessource->IdentDepuisNumero(salle)).Valeur(uint64_t(0))
        .Octet(2);
    EXPECT_EQ(test::EcrireLigneStockee(salles, s, erreur).toHex(), ecrit.Octets.toHex()) << "the weeks are written empty";

    TNetXi* familles = FBase.Base().GetNetTableParNom(QStringLiteral("DEMRESERVATIONFAMILLE"));
    TOctets f;
    f.Valeur(uint32_t(52)).Valeur(identDemande).Valeur(uint32_t(777));
    test::LireLigneStockee<TypeRelationDemandeReservationSousFamille>(familles, f.Octets, erreur);
    ASSERT_NE(erreur, nullptr) << "a sub-family that does not exist";
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("IDENT = 777")));
}

TEST_F(FichierDemandes, ExportSql) {
    test::TBaseXiAbsences& b = FBase.Xi();
    TypeDemandeReservation demande;
    b.XiDemandeReservation->InitialiserArticle(demande);
    demande.NumeroDemandeur = FProf;
    demande.EtatDemande = E::tdrDemandeValidee;
    demande.GenreTraiterPar = D::ddrUtilisateur;
    demande.TraiteePar = FCopie;
    const uint32_t numero = b.XiDemandeReservation->Ajouter(demande);
    const uint32_t groupe = b.XiCopieGroupeUtilisateur->Ajouter({0, 7, QStringLiteral("Secrétariat")});
    b.XiRelationDemandeReservationDestinataire->Ajouter({0, numero, {TypeGenreAdministre::Grp, groupe}});
    b.XiRelationDemandeReservationDestinataire->Ajouter({0, numero, {TypeGenreAdministre::User, FCopie}});
    b.XiDemandeReservationHistoriqueCours->Ajouter({0, numero, 4, 0, 0, -1});
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(
        test::ExporterSql(FBase.Base(), tables),
        {QStringLiteral("SELECT GENREDEMANDEUR, ETATDEMANDE, GENRETRANSFERERPAR, IDENTSITE IS NULL FROM ZVN_DEMANDERESERVATION"),
         QStringLiteral("SELECT GENREDESTINATAIRE, IDENTUTILISATEUR IS NULL, IDENTGROUPE IS NULL FROM "
                        "ZVN_REL_DEMANDERESDESTIN ORDER BY IDENT"),
         QStringLiteral("SELECT h.IDENTDEMANDE = d.IDENT FROM ZVN_DEMANDERESERVATIONHISCOURS h, ZVN_DEMANDERESERVATION d")});
    EXPECT_EQ(resultat.Erreurs, QString());
    EXPECT_EQ(resultat.Sortie, QStringLiteral("ddrProfesseur|tdrDemandeValidee|ddrUtilisateur|1\n"
                                              "Groupe utilisateur|1|0\nUtilisateur|0|1\n1"));
}

} // namespace
} // namespace netdemandesreservation_test
} // namespace zv
