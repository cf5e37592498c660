#include "preferences/visibility/visibilite.h"

#include "model/calendars/calendriers.h"
#include "model/grading/calendriersnotation.h"
#include "model/initialisation.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "preferences/bags/testsupportpreferences.h"
#include "records/database/evenementutilitaire.h"
#include "preferences/visibility/optionsvisibilite.h"
#include "preferences/visibility/testsupportvisibilite.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "records/database/basexi.h"

#include <gtest/gtest.h>

namespace zv {
namespace visibilite_test {

using G = TypeGenreVisibilite;
using test::TOctets;

// The user copies and the tables of four kinds, with their changes published as the base-file
// layer publishes them.
class TBaseXiVisibiliteEssai : public TBaseXi {
    ZV_CLASSE(TBaseXiVisibiliteEssai, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    uint32_t FConnecte = 0;
    TXiCopieGroupeUtilisateur* XiCopieGroupe = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiCalendrier* XiCalendrier = nullptr;
    TXiCalendrierNotation* XiCalendrierNotation = nullptr;
    TXiPeriodeNotation* XiPeriodeNotation = nullptr;

protected:
    void DeclarerTables() override {
        XiCopieGroupe = AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        XiCopieUtilisateur = AjouterTable(CreerObjet<TXiCopieUtilisateur>([this] { return FConnecte; }));
        XiMatiere = AjouterTable(CreerObjet<TXiMatiere>(XiCopieUtilisateur));
        XiCalendrier = AjouterTable(CreerObjet<TXiCalendrier>(XiCopieUtilisateur));
        XiCalendrierNotation = AjouterTable(CreerObjet<TXiCalendrierNotation>(XiCopieUtilisateur));
        XiPeriodeNotation = AjouterTable(CreerObjet<TXiPeriodeNotation>(XiCalendrierNotation, XiCopieUtilisateur));
    }
};

// Group copies G1 and G2; user copies A (the connected user's, in G1), B (G1), C (G2) and D (no
// group); subjects owned by A, B, C and nobody; the default calendar (nobody's) and one of C's; a
// grading calendar of A's with two periods of C's, and a period of B's without calendar.
class Visibilite : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserModele();
        FBase = CreerBaseXi<TBaseXiVisibiliteEssai>(0);
        test::PublierChangementsTables(*FBase);
        FG1 = Groupe("G1");
        FG2 = Groupe("G2");
        FA = Copie("A", 10, FG1);
        FB = Copie("B", 11, FG1);
        FC = Copie("C", 12, FG2);
        FD = Copie("D", 13, 0);
        FBase->FConnecte = 10;
        FM[0] = Matiere("Maths", FA);
        FM[1] = Matiere("Physique", FB);
        FM[2] = Matiere("Chimie", FC);
        FM[3] = Matiere("Dessin", 0);
        FCalDefaut = Calendrier("Annuel", 0, true);
        FCalC = Calendrier("Semestre", FC, false);
        FK = CalendrierNotation("Trimestres", FA);
        FP[0] = Periode("T1", FK, FC);
        FP[1] = Periode("T2", FK, FC);
        FP[2] = Periode("Libre", 0, FB);
        FVisibilite = NouvelleVisibilite();
    }

    std::unique_ptr<TVisibilite> NouvelleVisibilite() {
        TPublisherBaseXi* publisher = FBase->Publisher();
        auto options = std::make_unique<TOptionsVisibilite>(publisher, FBase->XiCopieGroupe, FBase->XiCopieUtilisateur,
                                                            publisher);
        TOptionsVisibilite* o = options.get();
        auto visibilite = std::make_unique<TVisibilite>(std::move(options), nullptr);
        const TypeVersion v12 = TypeVersion::Create({12, 0, 0});
        visibilite->Ajouter(G::GV_Matiere, TVisibiliteElements::Creer<TVisibiliteMatieres>(FBase->XiMatiere, publisher, o),
                            v12);
        visibilite->Ajouter(G::GV_Calendrier,
                            TVisibiliteElements::Creer<TVisibiliteCalendriers>(FBase->XiCalendrier, publisher, o), v12);
        auto periodes = TVisibiliteElements::Creer<TVisibilitePeriodesNotation>(FBase->XiPeriodeNotation, publisher, o);
        TVisibilitePeriodesNotation* p = periodes.get();
        visibilite->Ajouter(G::GV_PeriodeNotation, std::move(periodes), v12);
        visibilite->Ajouter(G::GV_CalendrierNotation,
                            TVisibiliteElements::Creer<TVisibiliteCalendriersNotation>(
                                FBase->XiCalendrierNotation, FBase->XiPeriodeNotation, p, publisher, o),
                            v12);
        return visibilite;
    }

    uint32_t Groupe(const char* ANom) {
        TypeCopieGroupeUtilisateur g;
        g.NoOriginal = ++FOriginal;
        g.Nom = QString::fromLatin1(ANom);
        return FBase->XiCopieGroupe->Ajouter(g);
    }
    uint32_t Copie(const char* ANom, uint32_t AOriginal, uint32_t AGroupe) {
        TypeCopieUtilisateur c;
        c.NoOriginal = AOriginal;
        c.Nom = QString::fromLatin1(ANom);
        c.NoCopieGroupe = AGroupe;
        return FBase->XiCopieUtilisateur->Ajouter(c);
    }
    uint32_t Matiere(const char* ALibelle, uint32_t AProprietaire) {
        TypeMatiere m;
        FBase->XiMatiere->InitialiserArticle(m);
        m.Libelle = QString::fromLatin1(ALibelle);
        m.Proprietaire = AProprietaire;
        return FBase->XiMatiere->Ajouter(m);
    }
    uint32_t Calendrier(const char* ALibelle, uint32_t AProprietaire, bool AParDefaut) {
        TypeCalendrier c;
        c.Libelle = QString::fromLatin1(ALibelle);
        c.Proprietaire = AProprietaire;
        c.EstParDefaut = AParDefaut;
        return FBase->XiCalendrier->Ajouter(c);
    }
    uint32_t CalendrierNotation(const char* ALibelle, uint32_t AProprietaire) {
        TypeCalendrierNotation c;
        c.Libelle = QString::fromLatin1(ALibelle);
        c.Proprietaire = AProprietaire;
        return FBase->XiCalendrierNotation->Ajouter(c);
    }
    uint32_t Periode(const char* ALibelle, uint32_t ACalendrier, uint32_t AProprietaire) {
        TypePeriodeNotation p;
        FBase->XiPeriodeNotation->InitialiserArticle(p);
        p.Libelle = QString::fromLatin1(ALibelle);
        p.NumeroCalendrierNotation = ACalendrier;
        p.Proprietaire = AProprietaire;
        return FBase->XiPeriodeNotation->Ajouter(p);
    }

    TVisibiliteElements& Genre(G AGenre) const { return *FVisibilite->VisibiliteElementsDeGenre(AGenre); }
    TCardinalDynArray Marques(G AGenre) const { return Genre(AGenre).ListeElementsAvecOeil(); }
    TOptionsVisibilite& Options() const { return *FVisibilite->OptionsVisibilite(); }

    QByteArray Ecrire() const {
        TMemoryStream flux;
        FVisibilite->Ecrire(test::FormateurPreferences(&flux).get());
        return flux.Octets();
    }
    void Lire(const QByteArray& AOctets, const TypeVersion& AVersion = TypeVersion::Create({12, 0, 0})) {
        TMemoryStream flux(AOctets);
        FVisibilite->Lire(test::FormateurPreferences(&flux).get(), AVersion);
    }

    std::unique_ptr<TBaseXiVisibiliteEssai> FBase;
    std::unique_ptr<TVisibilite> FVisibilite;
    uint32_t FOriginal = 0;
    uint32_t FG1 = 0, FG2 = 0, FA = 0, FB = 0, FC = 0, FD = 0;
    uint32_t FM[4] = {};
    uint32_t FCalDefaut = 0, FCalC = 0, FK = 0;
    uint32_t FP[3] = {};
};

TEST_F(Visibilite, UneNouvelleBaseMarqueCeQuePossedentLUtilisateurConnecteEtSonGroupe) {
    EXPECT_EQ(Options().CopiesUtilisateursCoches().Items(), TCardinalDynArray{FA});
    EXPECT_EQ(Options().CopiesGroupesUtilisateursCoches().Items(), TCardinalDynArray{FG1});
    // A's and B's subjects; C's and the one without owner stay unmarked.
    EXPECT_EQ(Marques(G::GV_Matiere), (TCardinalDynArray{FM[0], FM[1]}));
    EXPECT_EQ(Marques(G::GV_Calendrier), TCardinalDynArray{FCalDefaut});
    EXPECT_EQ(Marques(G::GV_CalendrierNotation), TCardinalDynArray{FK});
    // C's periods follow A's grading calendar; B's period without calendar is marked on its own.
    EXPECT_EQ(Marques(G::GV_PeriodeNotation), (TCardinalDynArray{FP[0], FP[1], FP[2]}));

    // Created later: marked by their owner.
    const uint32_t deB = Matiere("Latin", FB);
    const uint32_t deD = Matiere("Grec", FD);
    const uint32_t sansProprietaire = Matiere("Musique", 0);
    EXPECT_TRUE(Genre(G::GV_Matiere).LElementNumeroALOeil(deB));
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(deD));
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(sansProprietaire));

    // A marked subject loses its mark before it goes: its number, taken again by a subject without
    // owner, is not marked.
    FBase->XiMatiere->Supprimer(FM[0]);
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(FM[0]));
    EXPECT_EQ(Matiere("Histoire", 0), FM[0]);
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(FM[0]));
}

TEST_F(Visibilite, CocherUneCopieOuUnGroupeMarqueTousSesElements) {
    // C is not ticked, yet its periods follow A's marked grading calendar.
    EXPECT_TRUE(FVisibilite->LaVisibiliteDuCopieUtilisateurEstPersonnalise(FC));
    EXPECT_FALSE(FVisibilite->LaVisibiliteDuCopieUtilisateurEstPersonnalise(FD));
    FVisibilite->ModifierEstCocheeDeCopieUtilisateurNumeroEtTousLesElements(FC, true);
    EXPECT_TRUE(Options().LaCopieUtilisateurEstCochee(FC));
    EXPECT_TRUE(Genre(G::GV_Matiere).LElementNumeroALOeil(FM[2]));
    EXPECT_TRUE(Genre(G::GV_Calendrier).LElementNumeroALOeil(FCalC));
    EXPECT_FALSE(FVisibilite->LaVisibiliteDuCopieUtilisateurEstPersonnalise(FC));
    Genre(G::GV_Matiere).ModifierOeilElementNumero(FM[2], false);
    EXPECT_TRUE(FVisibilite->LaVisibiliteDuCopieUtilisateurEstPersonnalise(FC));

    // Unticking G1 unmarks what A and B own, A's copy staying ticked.
    EXPECT_FALSE(FVisibilite->LaVisibiliteDuCopieGroupeUtilisateurEstPersonnalise(FG1));
    FVisibilite->ModifierEstCocheeDeCopieGroupeUtilisateurNumeroEtTousLesElements(FG1, false);
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(FM[0]));
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(FM[1]));
    EXPECT_FALSE(Genre(G::GV_CalendrierNotation).LElementNumeroALOeil(FK));
    EXPECT_FALSE(Genre(G::GV_PeriodeNotation).LElementNumeroALOeil(FP[0]));
    EXPECT_TRUE(Options().LaCopieUtilisateurOuSonGroupeEstCochee(FA));
    EXPECT_FALSE(Options().LaCopieUtilisateurOuSonGroupeEstCochee(FB));
    EXPECT_FALSE(Options().LaCopieUtilisateurOuSonGroupeEstCochee(999));

    // Numbers that name nothing change nothing; a group copy being deleted is unticked.
    Options().ModifierEstCocheeDeCopieUtilisateurNumero(999, true);
    EXPECT_FALSE(Options().LaCopieUtilisateurEstCochee(999));
    const uint32_t vide = Groupe("Vide");
    Options().ModifierEstCocheeDeCopieGroupeUtilisateurNumero(vide, true);
    EXPECT_TRUE(Options().LaCopieGroupeUtilisateurEstCochee(vide));
    FBase->XiCopieGroupe->Supprimer(vide);
    EXPECT_FALSE(Options().LaCopieGroupeUtilisateurEstCochee(vide));
}

TEST_F(Visibilite, SansFiltrageToutElementExistantEstVisible) {
    TVisibiliteElements& matieres = Genre(G::GV_Matiere);
    struct TCas {
        uint32_t FNumero;
        bool FSansFiltrage;
        bool FAvecFiltrage;
    };
    for (const TCas& cas : {TCas{FM[0], true, true}, TCas{FM[2], true, false}, TCas{FM[3], true, false},
                            TCas{0, false, false}, TCas{999, false, false}}) {
        Options().SetFiltrageDonneesActif(false);
        EXPECT_EQ(matieres.LElementNumeroEstVisible(cas.FNumero), cas.FSansFiltrage) << cas.FNumero;
        Options().SetFiltrageDonneesActif(true);
        EXPECT_EQ(matieres.LElementNumeroEstVisible(cas.FNumero), cas.FAvecFiltrage) << cas.FNumero;
    }
    EXPECT_EQ(matieres.ListeElementsVisibles(), (TCardinalDynArray{FM[0], FM[1]}));
    EXPECT_EQ(matieres.NombreElementsVisibles(), 2);
    Options().SetFiltrageDonneesActif(false);
    EXPECT_EQ(matieres.ListeElementsVisibles(), (TCardinalDynArray{FM[0], FM[1], FM[2], FM[3]}));
    EXPECT_EQ(matieres.NombreElementsVisibles(), 4);

    EXPECT_TRUE(matieres.AuMoinsUnElementSansOeil());
    EXPECT_TRUE(matieres.AuMoinsUnElementSansOeilParmi({999, FM[0], FM[2]}));
    EXPECT_FALSE(matieres.AuMoinsUnElementSansOeilParmi({999, FM[0]}));
    EXPECT_FALSE(matieres.AuMoinsUnElementAvecOeilParmi({999, FM[2]}));
    matieres.ModifierOeilTousLesElements(true);
    EXPECT_FALSE(matieres.AuMoinsUnElementSansOeil());
}

TEST_F(Visibilite, LeChangementDuFiltrageEstPublie) {
    struct TAbonne {
        QList<bool> FValeurs;
        void Recevoir(TPublisher*, std::span<const QString>, void* AArg) { FValeurs.append(*static_cast<bool*>(AArg)); }
    } abonne;
    const QStringList chemin = TEvenementUtilitaire::EvenementParametreUtilisateur(
        TypeEvemementParametreUtilisateur::cFiltrageDonnees, TypeOperation::cNotifGenerique);
    EXPECT_EQ(chemin, (QStringList{"ParametreUtilisateur", "NotifGenerique", "FiltrageDonnees"}));
    const auto callback = CallbackNotification<&TAbonne::Recevoir>(&abonne);
    FBase->Publisher()->Abonner(callback, chemin);
    Options().SetFiltrageDonneesActif(true);
    Options().SetFiltrageDonneesCoursToutesRessources(true);
    Options().SetFiltrageDonneesActif(false);
    FBase->Publisher()->Desabonner(callback, chemin);
    EXPECT_EQ(abonne.FValeurs, (QList<bool>{true, false}));
}

TEST_F(Visibilite, LeCalendrierParDefautResteMarque) {
    auto& calendriers = static_cast<TVisibiliteCalendriers&>(Genre(G::GV_Calendrier));
    calendriers.ModifierOeilElementNumero(FCalDefaut, false);
    calendriers.ModifierOeilTousLesElements(false);
    EXPECT_TRUE(calendriers.LElementNumeroALOeil(FCalDefaut));

    // A calendar that becomes the default is marked on the next event about it.
    TypeCalendrier c = FBase->XiCalendrier->ArticleExistant(FCalDefaut);
    c.EstParDefaut = false;
    FBase->XiCalendrier->ModifierArticle(FCalDefaut, c);
    c = FBase->XiCalendrier->ArticleExistant(FCalC);
    c.EstParDefaut = true;
    FBase->XiCalendrier->ModifierArticle(FCalC, c);
    EXPECT_TRUE(calendriers.LElementNumeroALOeil(FCalC));
    calendriers.ModifierOeilElementNumero(FCalDefaut, false);
    EXPECT_FALSE(calendriers.LElementNumeroALOeil(FCalDefaut));

    // Visible calendars ranked by name: "abc" < "Annuel" (ignoring case) < "Semestre"; an
    // invisible one ranks 0, as the first visible one does.
    const uint32_t abc = Calendrier("abc", FA, false);
    Options().SetFiltrageDonneesActif(true);
    EXPECT_EQ(calendriers.NumeroCalendriersDuIemeVisible(0), abc);
    EXPECT_EQ(calendriers.NumeroCalendriersDuIemeVisible(1), FCalC);
    EXPECT_EQ(calendriers.NumeroCalendriersDuIemeVisible(2), 0u);
    EXPECT_EQ(calendriers.IemeVisibleDuCalendriersNumero(FCalC), 1);
    EXPECT_EQ(calendriers.IemeVisibleDuCalendriersNumero(FCalDefaut), 0);
    Options().SetFiltrageDonneesActif(false);
    EXPECT_EQ(calendriers.NumeroCalendriersDuIemeVisible(1), FCalDefaut);
}

TEST_F(Visibilite, UnCalendrierDeNotationMarqueSesPeriodes) {
    auto& periodes = static_cast<TVisibilitePeriodesNotation&>(Genre(G::GV_PeriodeNotation));
    TVisibiliteElements& calendriers = Genre(G::GV_CalendrierNotation);
    // A period of a grading calendar is not marked on its own; one without calendar is.
    periodes.ModifierOeilElementNumero(FP[0], false);
    periodes.ModifierOeilElementNumero(FP[2], false);
    EXPECT_EQ(Marques(G::GV_PeriodeNotation), (TCardinalDynArray{FP[0], FP[1]}));
    calendriers.ModifierOeilElementNumero(FK, false);
    EXPECT_EQ(Marques(G::GV_PeriodeNotation), TCardinalDynArray{});
    calendriers.ModifierOeilElementNumero(FK, true);
    EXPECT_EQ(Marques(G::GV_PeriodeNotation), (TCardinalDynArray{FP[0], FP[1]}));
    periodes.ModifierOeilElementsDeCalendrierNotation(FK, false);
    EXPECT_EQ(Marques(G::GV_PeriodeNotation), TCardinalDynArray{});

    // A marked period of a calendar loses its mark when deleted: a period of D's taking its number
    // again is not marked.
    periodes.ModifierOeilElementsDeCalendrierNotation(FK, true);
    FBase->XiPeriodeNotation->Supprimer(FP[1]);
    EXPECT_EQ(Periode("Hors calendrier", 0, FD), FP[1]);
    EXPECT_EQ(Marques(G::GV_PeriodeNotation), TCardinalDynArray{FP[0]});
}

// The state of the golden file: filtering on, B's subject unmarked by hand.
class VisibiliteStockee : public Visibilite {
protected:
    void SetUp() override {
        Visibilite::SetUp();
        Options().SetFiltrageDonneesActif(true);
        Genre(G::GV_Matiere).ModifierOeilElementNumero(FM[1], false);
    }
};

TEST_F(VisibiliteStockee, EcritEtRelitLesOctetsDuFichierDeReference) {
    const QByteArray golden = test::OctetsGoldenPreferences("visibilite.hex");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(Ecrire().toHex(), golden.toHex());

    // Read into a new visibility of the same base: the same marks, ticks and flags.
    FVisibilite = NouvelleVisibilite();
    Options().ModifierEstCocheeDeCopieUtilisateurNumero(FC, true);
    Lire(golden);
    EXPECT_TRUE(Options().FiltrageDonneesActif());
    EXPECT_EQ(Options().CopiesUtilisateursCoches().Items(), TCardinalDynArray{FA});
    EXPECT_EQ(Marques(G::GV_Matiere), TCardinalDynArray{FM[0]});
    EXPECT_EQ(Ecrire().toHex(), golden.toHex());
}

TEST_F(VisibiliteStockee, UnElementCreeApresLEcritureRecoitSaMarqueParDefaut) {
    const QByteArray octets = Ecrire();
    const uint32_t deA = Matiere("Latin", FA);
    const uint32_t deC = Matiere("Grec", FC);
    Genre(G::GV_Matiere).ModifierOeilTousLesElements(true);
    Genre(G::GV_Matiere).ModifierOeilElementNumero(deA, false);
    // A subject stored as marked and since deleted is ignored.
    FBase->XiMatiere->Supprimer(FM[0]);
    Lire(octets);
    // B's subject stays unmarked as stored; the new ones take their owner's mark.
    EXPECT_EQ(Marques(G::GV_Matiere), TCardinalDynArray{deA});
    EXPECT_FALSE(Genre(G::GV_Matiere).LElementNumeroALOeil(deC));
}

TEST_F(VisibiliteStockee, UnFluxTronqueNeChangeRien) {
    const QByteArray golden = test::OctetsGoldenPreferences("visibilite.hex");
    FVisibilite = NouvelleVisibilite();
    const QByteArray avant = Ecrire();
    for (qsizetype taille = 0; taille < golden.size(); ++taille) {
        EXPECT_EQ(test::MessageDe<EReadError>([&] { Lire(golden.left(taille)); }),
                  QStringLiteral("Erreur de lecture du flux"))
            << taille;
    }
    EXPECT_EQ(Ecrire().toHex(), avant.toHex());
    // A negative count, and a Boolean other than 0 or 1.
    QByteArray negatif = golden;
    negatif.replace(2, 4, TOctets().Integer(-1).Octets);
    EXPECT_EQ(test::MessageDe<EReadError>([&] { Lire(negatif); }), QStringLiteral("Erreur de lecture du flux"));
    QByteArray booleen = golden;
    booleen[0] = 2;
    EXPECT_EQ(test::MessageDe<EReadError>([&] { Lire(booleen); }), QStringLiteral("Erreur de lecture du flux"));
    EXPECT_EQ(Ecrire().toHex(), avant.toHex());
}

TEST_F(VisibiliteStockee, UneVersionAnterieureNeLitQueCeQuElleStocke) {
    Options().SetFiltrageDonneesCoursToutesRessources(true);
    // Before 10.0.0 the filter alone; before 12.0.0 also the courses' rule; ticks and marks stay.
    Lire(TOctets().Booleen(false).Octets, TypeVersion::Create({9, 5, 0, 3}));
    EXPECT_FALSE(Options().FiltrageDonneesActif());
    EXPECT_TRUE(Options().FiltrageDonneesCoursToutesRessources());
    Lire(TOctets().Booleen(true).Booleen(false).Octets, TypeVersion::Create({11, 0, 9}));
    EXPECT_TRUE(Options().FiltrageDonneesActif());
    EXPECT_FALSE(Options().FiltrageDonneesCoursToutesRessources());
    EXPECT_EQ(Options().CopiesUtilisateursCoches().Items(), TCardinalDynArray{FA});
    EXPECT_EQ(Marques(G::GV_Matiere), TCardinalDynArray{FM[0]});
}

// The layout before 12.0: a Cardinal count and element size; blocks of another size are skipped
// and what follows them is read from its place (here a Cardinal 0xCAFE).
TEST_F(Visibilite, AncienneDisposition) {
    TVisibiliteElements& matieres = Genre(G::GV_Matiere);
    bool lu = false;
    const auto lire = [&](const TOctets& AOctets) {
        TMemoryStream flux(TOctets(AOctets).Cardinal(0xCAFE).Octets);
        Ref<IFormatter> formateur = test::FormateurPreferences(&flux);
        lu = matieres.LireAvant12_0(formateur.get(), TypeVersion::Create({11, 0, 0}));
        uint32_t suite = 0;
        formateur->LireCardinal(suite);
        return suite;
    };
    // Subject 1 stored unmarked, 3 marked, 77 gone; 2 was not stored and takes its default mark.
    EXPECT_EQ(lire(TOctets().Cardinal(3).Cardinal(8).Cardinal(1).Booleen(false).Cardinal(3).Booleen(true)
                       .Cardinal(77).Booleen(true)),
              0xCAFEu);
    EXPECT_TRUE(lu);
    EXPECT_EQ(Marques(G::GV_Matiere), (TCardinalDynArray{FM[1], FM[2]}));
    // Another size: nothing taken from the block, every subject gets its default mark.
    EXPECT_EQ(lire(TOctets().Cardinal(2).Cardinal(12).Zeros(24)), 0xCAFEu);
    EXPECT_FALSE(lu);
    EXPECT_EQ(Marques(G::GV_Matiere), (TCardinalDynArray{FM[0], FM[1]}));
    // A block longer than the stream, or cut in an element: nothing changes.
    matieres.ModifierOeilElementNumero(FM[3], true);
    for (const QByteArray& octets : {TOctets().Cardinal(2).Cardinal(12).Zeros(20).Octets,
                                     TOctets().Cardinal(2).Cardinal(8).Cardinal(3).Booleen(true).Cardinal(1).Octets}) {
        TMemoryStream flux(octets);
        EXPECT_EQ(test::MessageDe<EReadError>(
                      [&] { matieres.LireAvant12_0(test::FormateurPreferences(&flux).get(), TypeVersion::Create({11, 0})); }),
                  QStringLiteral("Erreur de lecture du flux"));
    }
    EXPECT_EQ(Marques(G::GV_Matiere), (TCardinalDynArray{FM[0], FM[1], FM[3]}));

    // The options: elements of 12 bytes name users-base groups (0) and users (1); another kind is
    // a damaged stream; a block of another size is skipped and empties the ticks.
    const auto lireOptions = [&](const QByteArray& AOctets) {
        TMemoryStream flux(AOctets);
        Ref<IFormatter> formateur = test::FormateurPreferences(&flux);
        Options().LireAvant12_0(formateur.get(), TypeVersion::Create({11, 0, 0}));
        uint32_t suite = 0;
        formateur->LireCardinal(suite);
        return suite;
    };
    EXPECT_EQ(test::MessageDe<EReadError>(
                  [&] { lireOptions(TOctets().Cardinal(1).Cardinal(12).Cardinal(2).Cardinal(1).Booleen(true).Octets); }),
              QStringLiteral("Erreur de lecture du flux"));
    EXPECT_EQ(Options().CopiesUtilisateursCoches().Items(), TCardinalDynArray{FA});
    EXPECT_EQ(lireOptions(TOctets().Cardinal(2).Cardinal(5).Zeros(10).Cardinal(0xCAFE).Octets), 0xCAFEu);
    EXPECT_EQ(Options().CopiesUtilisateursCoches().Count(), 0);
    EXPECT_EQ(Options().CopiesGroupesUtilisateursCoches().Count(), 0);
}

} // namespace visibilite_test
} // namespace zv
