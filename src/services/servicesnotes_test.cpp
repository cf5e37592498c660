// The grade kind, jury decision and student grade services: abbreviations cut at five characters,
// decisions deleted all or none, grades tested against their assignment's scale, its lock and its
// closed periods, and the rights they need.

#include "services/servicesnotes.h"

#include "foundation/core/testsupport.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/servicesnotation.h"
#include "model/parameters/note.h"
#include "model/resources/ressources.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicesnotes_test {
namespace {

using test::MessageDe;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
const QString CImpossible = QStringLiteral("Modification impossible");
const QString CDroits = QStringLiteral("Droits insuffisants");

class ServicesNotes : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        CreerService<TServiceGenreNotation>(&FBase.FProxies, nullptr, &Xi());
        CreerService<TServiceDecision>(&FBase.FProxies, nullptr, &Xi());
        CreerService<TServiceNoteDEleve>(&FBase.FProxies, nullptr, &Xi());
        CreerService<TServiceDevoir>(&FBase.FProxies, nullptr, &Xi());
        FDevoirs = FBase.FProxies.GetService<IServiceDevoir>();
        FGenres = FBase.FProxies.GetService<IServiceGenreNotation>();
        FDecisions = FBase.FProxies.GetService<IServiceDecision>();
        FNotes = FBase.FProxies.GetService<IServiceNoteDEleve>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }

    uint32_t Genre() {
        TypeGenreNotation genre;
        genre.Libelle = QStringLiteral("Devoir surveillé %1").arg(Xi().XiGenreNotation->NbArticles() + 1);
        genre.Abreviation = QStringLiteral("DS");
        return Xi().XiGenreNotation->Ajouter(genre);
    }
    uint32_t Decision(const QString& ALibelle) {
        uint32_t numero = 0;
        FDecisions->Creer(ALibelle, numero);
        return numero;
    }
    // An assignment of a grading service of promotion FClasse, attached to a period of it.
    uint32_t Service(std::initializer_list<uint32_t> APublics) {
        TypeServiceNotation service;
        service.NumeroMatiere = FBase.FMatiere;
        service.MoyenneEliminatoireECTS = service.MoyenneSeuilECTS = NoteIndefinie;
        const uint32_t s = Xi().XiServiceNotation->Ajouter(service);
        for (const uint32_t r : APublics) {
            TypeRelationRessourceServiceNotation public_;
            public_.NumeroServiceNotation = s;
            public_.NumeroRessource = r;
            Xi().XiRelationRessourceServiceNotation->Ajouter(public_);
        }
        return s;
    }
    uint32_t Devoir(TypeNote ABareme, bool AVerrouille = false) {
        const uint32_t s = Service({FClasse});
        TypeDevoir devoir;
        devoir.NumeroServiceNotation = s;
        devoir.NumeroGenreNotation = Genre();
        devoir.Bareme = ABareme;
        devoir.Verrouille = AVerrouille;
        const uint32_t d = Xi().XiDevoir->Ajouter(devoir);
        TypeRelationDevoirRessourcePeriodeNotation attache;
        attache.NumeroDevoir = d;
        attache.NumeroRessource = FClasse;
        attache.NumeroPeriodeNotation = FPeriode;
        attache.NumeroCalendrierNotation = FCalendrier;
        Xi().XiRelationDevoirRessourcePeriodeNotation->Ajouter(attache);
        return d;
    }
    void Cloturer(bool ACloture) {
        TypeRelationRessourcePeriodeNotation lien = Xi().XiRelationRessourcePeriodeNotation->ArticleExistant(FLien);
        lien.EstCloture = ACloture;
        Xi().XiRelationRessourcePeriodeNotation->ModifierArticle(FLien, lien);
    }
    uint32_t Noter(TypeNote ANote, uint32_t ADevoir, uint32_t AEleve = 0) {
        uint32_t numero = 0;
        FNotes->Creer(ANote, AEleve != 0 ? AEleve : FEleve, ADevoir, numero);
        return numero;
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceGenreNotation> FGenres;
    Ref<IServiceDecision> FDecisions;
    Ref<IServiceNoteDEleve> FNotes;
    Ref<IServiceDevoir> FDevoirs;
    const uint32_t FClasse = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("1A"));
    const uint32_t FEleve = FBase.AjouterEleve(QStringLiteral("Martin"));
    const uint32_t FCalendrier = [this] {
        TypeCalendrierNotation calendrier;
        calendrier.Libelle = QStringLiteral("Notation d'essai");
        return Xi().XiCalendrierNotation->Ajouter(calendrier);
    }();
    const uint32_t FPeriode = [this] {
        TypePeriodeNotation periode;
        periode.Libelle = QStringLiteral("Période d'essai 1");
        periode.NumeroCalendrierNotation = FCalendrier;
        return Xi().XiPeriodeNotation->Ajouter(periode);
    }();
    const uint32_t FLien = [this] {
        TypeRelationRessourcePeriodeNotation lien;
        lien.NumeroRessource = FClasse;
        lien.NumeroPeriodeNotation = FPeriode;
        lien.NumeroCalendrierNotation = FCalendrier;
        return Xi().XiRelationRessourcePeriodeNotation->Ajouter(lien);
    }();
};

TEST_F(ServicesNotes, GradeKindsAreEditedFieldByFieldAndTheAbbreviationKeepsFiveCharacters) {
    const uint32_t g = Genre();
    struct Cas {
        QString Saisie;
        QString Attendue;
    };
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two UTF-16 units
    const Cas cas[] = {
        {QStringLiteral("Examen"), QStringLiteral("Exame")},
        {QStringLiteral("TP"), QStringLiteral("TP")},
        {QString(), QString()},
        {clef + QStringLiteral("abcdef"), clef + QStringLiteral("abcd")},
        {QStringLiteral("abcd") + clef + QStringLiteral("x"), QStringLiteral("abcd") + clef},
    };
    for (const Cas& c : cas) {
        FGenres->ModifierAbreviation(g, c.Saisie);
        EXPECT_EQ(Xi().XiGenreNotation->ArticleExistant(g).Abreviation, c.Attendue) << c.Saisie.toStdString();
    }
    FGenres->ModifierLibelle(g, QStringLiteral("  Oral "));
    FGenres->ModifierCouleur(g, 0x00FF8040);
    const TypeGenreNotation genre = Xi().XiGenreNotation->ArticleExistant(g);
    EXPECT_EQ(genre.Libelle, QStringLiteral("  Oral "));
    EXPECT_EQ(genre.Couleur, 0x00FF8040u);

    const int32_t avant = Xi().XiGenreNotation->NbArticles();
    EXPECT_EQ(MessageDe([&] { FGenres->ModifierLibelle(999, QStringLiteral("X")); }), QStringLiteral("Article inexistant"));
    EXPECT_EQ(MessageDe([&] { FGenres->ModifierAbreviation(999, QStringLiteral("X")); }), QStringLiteral("Article inexistant"));
    EXPECT_EQ(Xi().XiGenreNotation->NbArticles(), avant);

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecteurs"), TypeGenreAutorisation::GA_Modif, {}), TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(MessageDe([&] { FGenres->ModifierLibelle(g, QStringLiteral("X")); }), CDroits);
    EXPECT_EQ(Xi().XiGenreNotation->ArticleExistant(g).Libelle, QStringLiteral("  Oral "));
}

TEST_F(ServicesNotes, DecisionsAreDeletedAllOrNoneOrEachOnItsOwn) {
    const uint32_t vide = Decision(QString());
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(Xi().XiDecision->ArticleExistant(vide).Libelle, QString());
    FDecisions->ModifierLibelle(vide, QStringLiteral("Admis"));
    EXPECT_EQ(Xi().XiDecision->ArticleExistant(vide).Libelle, QStringLiteral("Admis"));

    const uint32_t libre1 = vide;
    const uint32_t utilisee = Decision(QStringLiteral("Redouble"));
    const uint32_t libre2 = Decision(QStringLiteral("Ajourné"));
    TypeRelationEleveRessourcePeriodeNotation resultat;
    resultat.NumeroEleve = FEleve;
    resultat.NumeroRessource = FClasse;
    resultat.NumeroPeriodeNotation = FPeriode;
    resultat.NumeroDecision = utilisee;
    Xi().XiRelationEleveRessourcePeriodeNotation->Ajouter(resultat);
    const uint32_t tableau[] = {libre1, utilisee, libre2};

    EXPECT_ANY_THROW(FDecisions->SupprimerTableau(tableau, Annuler));
    EXPECT_EQ(Xi().XiDecision->NbArticles(), 3);

    const Ref<IResultat> r = FDecisions->SupprimerTableau(tableau, Continuer);
    const Ref<IResultatOperationTableau> echecs = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(echecs);
    EXPECT_EQ(echecs->GetElementsEnErreur().Items(), QList<uint32_t>{utilisee});
    EXPECT_EQ(echecs->GetNombreSucces(), 2);
    EXPECT_EQ(Xi().XiDecision->NbArticles(), 1);
    EXPECT_TRUE(Xi().XiDecision->Existe(utilisee));

    EXPECT_EQ(MessageDe([&] { FDecisions->Supprimer(999); }), QStringLiteral("Article inexistant"));
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecteurs"), TypeGenreAutorisation::GA_Modif, {}), TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(MessageDe([&] { Decision(QStringLiteral("Exclu")); }), CDroits);
    EXPECT_EQ(Xi().XiDecision->NbArticles(), 1);
}

TEST_F(ServicesNotes, AGradeIsTestedAgainstItsAssignmentsScale) {
    struct Cas {
        double Bareme;
        double Note;
        bool Acceptee;
    };
    const Cas cas[] = {
        {20, 20, true}, {20, 20.01, false}, {12.5, 12.49, true}, {12.5, 12.51, false}, {12.5, 13, false},
        {20, -1, true}, {5, -2, true}, {0.5, -7, true}, {20, 0, true},
    };
    for (const Cas& c : cas) {
        const uint32_t d = Devoir(NoteDeDecimal(c.Bareme));
        const int32_t avant = Xi().XiNoteDEleve->NbArticles();
        const QString message = MessageDe([&] { Noter(NoteDeDecimal(c.Note), d); });
        EXPECT_EQ(message == QStringLiteral("(rien levé)"), c.Acceptee) << c.Bareme << " / " << c.Note << ": " << message.toStdString();
        EXPECT_EQ(Xi().XiNoteDEleve->NbArticles(), avant + (c.Acceptee ? 1 : 0));
    }

    // The change is tested against the grade's own assignment.
    const uint32_t d = Devoir(NoteDeDecimal(10));
    const uint32_t n = Noter(NoteDeDecimal(8), d);
    EXPECT_EQ(MessageDe([&] { FNotes->ModifierValeur(n, NoteDeDecimal(10.5)); }), CImpossible);
    FNotes->ModifierValeur(n, NoteDeDecimal(10));
    EXPECT_EQ(Xi().XiNoteDEleve->ArticleExistant(n).Note, NoteDeDecimal(10));
    FNotes->ModifierValeur(n, NoteReservee(-3));
    EXPECT_EQ(Xi().XiNoteDEleve->ArticleExistant(n).Note, 0xFFFDu);
    EXPECT_EQ(MessageDe([&] { FNotes->ModifierValeur(999, 0); }), QStringLiteral("Article inexistant"));
    FNotes->Supprimer(n);
    EXPECT_FALSE(Xi().XiNoteDEleve->Existe(n));
}

TEST_F(ServicesNotes, NoGradeIsWrittenOnALockedOrClosedAssignmentButOneCanBeDeleted) {
    const uint32_t verrouille = Devoir(NoteDeDecimal(20), true);
    const uint32_t ouvert = Devoir(NoteDeDecimal(20));
    const uint32_t n = Noter(NoteDeDecimal(12), ouvert);
    EXPECT_EQ(MessageDe([&] { Noter(NoteDeDecimal(12), verrouille); }), CImpossible);
    EXPECT_EQ(Xi().XiNoteDEleve->NotesDeDevoir(verrouille).size(), 0);

    Cloturer(true);
    EXPECT_EQ(MessageDe([&] { Noter(NoteReservee(-1), ouvert); }), CImpossible);
    EXPECT_EQ(MessageDe([&] { FNotes->ModifierValeur(n, NoteDeDecimal(15)); }), CImpossible);
    EXPECT_EQ(Xi().XiNoteDEleve->ArticleExistant(n).Note, NoteDeDecimal(12));
    EXPECT_EQ(Xi().XiNoteDEleve->NbArticles(), 1);
    FNotes->Supprimer(n);
    EXPECT_EQ(Xi().XiNoteDEleve->NbArticles(), 0);

    Cloturer(false);
    const uint32_t m = Noter(NoteDeDecimal(14), ouvert);
    EXPECT_NE(m, 0u);
}

TEST_F(ServicesNotes, GradesNeedRight69) {
    const uint32_t d = Devoir(NoteDeDecimal(20));
    const uint32_t n = Noter(NoteDeDecimal(12), d);
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Devoirs"), TypeGenreAutorisation::GA_Modif, {66, 67, 68, 70}));
    EXPECT_EQ(MessageDe([&] { Noter(NoteDeDecimal(12), d); }), CDroits);
    EXPECT_EQ(MessageDe([&] { FNotes->ModifierValeur(n, NoteDeDecimal(13)); }), CDroits);
    EXPECT_EQ(MessageDe([&] { FNotes->Supprimer(n); }), CDroits);
    EXPECT_EQ(Xi().XiNoteDEleve->NbArticles(), 1);
    EXPECT_EQ(Xi().XiNoteDEleve->ArticleExistant(n).Note, NoteDeDecimal(12));
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Notes"), TypeGenreAutorisation::GA_Modif, {69}));
    FNotes->ModifierValeur(n, NoteDeDecimal(13));
    EXPECT_EQ(Xi().XiNoteDEleve->ArticleExistant(n).Note, NoteDeDecimal(13));
}

TypeNote NoteDe(TBaseXiZV& AXi, uint32_t ANote) { return AXi.XiNoteDEleve->ArticleExistant(ANote).Note; }

TEST_F(ServicesNotes, LoweringAScaleCapsTheGradesAboveItThroughTheGradeService) {
    const uint32_t d = Devoir(NoteDeDecimal(20));
    const auto eleve = [&](const char* ANom) { return FBase.AjouterEleve(QString::fromUtf8(ANom)); };
    const uint32_t haute = Noter(NoteDeDecimal(15.5), d);
    const uint32_t egale = Noter(NoteDeDecimal(10), d, eleve("Bernard"));
    const uint32_t basse = Noter(NoteDeDecimal(8.25), d, eleve("Petit"));
    const uint32_t absent = Noter(NoteReservee(-3), d, eleve("Robert"));
    const uint32_t vide = Noter(NoteReservee(-1), d, eleve("Richard"));

    // Right 68 alone: the grade service refuses and nothing moves.
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Devoirs"), TypeGenreAutorisation::GA_Modif, {68}));
    EXPECT_EQ(MessageDe([&] { FDevoirs->ModifierBareme(d, NoteDeDecimal(10)); }), CDroits);
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(d).Bareme, NoteDeDecimal(20));
    EXPECT_EQ(NoteDe(Xi(), haute), NoteDeDecimal(15.5));
    EXPECT_EQ(MessageDe([&] { FDevoirs->Supprimer(d, true); }), CDroits);
    EXPECT_TRUE(Xi().XiDevoir->Existe(d));
    EXPECT_EQ(Xi().XiNoteDEleve->NotesDeDevoir(d).size(), 5);
    // Raising it touches no grade, so needs no right 69.
    FDevoirs->ModifierBareme(d, NoteDeDecimal(30));
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(d).Bareme, NoteDeDecimal(30));

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Tout"), TypeGenreAutorisation::GA_Modif, {68, 69}));
    FDevoirs->ModifierBareme(d, NoteDeDecimal(10));
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(d).Bareme, NoteDeDecimal(10));
    EXPECT_EQ(NoteDe(Xi(), haute), NoteDeDecimal(10));
    EXPECT_EQ(NoteDe(Xi(), egale), NoteDeDecimal(10));
    EXPECT_EQ(NoteDe(Xi(), basse), NoteDeDecimal(8.25));
    EXPECT_EQ(NoteDe(Xi(), absent), 0xFFFDu);
    EXPECT_EQ(NoteDe(Xi(), vide), 0xFFFFu);

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Notes"), TypeGenreAutorisation::GA_Modif, {69}));
    EXPECT_EQ(MessageDe([&] { FDevoirs->ModifierBareme(d, NoteDeDecimal(20)); }), CDroits);
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(d).Bareme, NoteDeDecimal(10));
}

TEST_F(ServicesNotes, LockedAndClosedAssignmentsRefuseMostChanges) {
    const QString suppression = QStringLiteral("Erreur(s) lors de la suppression d'un article");
    const uint32_t verrouille = Devoir(NoteDeDecimal(20), true);
    const TDateTime date = EncodeDate(2027, 1, 15);
    const uint32_t un[] = {verrouille};
    FDevoirs->ModifierDatePublication(un, date, Annuler);
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(verrouille).DatePublication, date);
    EXPECT_ANY_THROW(FDevoirs->ModifierDate(un, date, Annuler));
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(verrouille).DateDevoir, TDateTime());
    EXPECT_EQ(MessageDe([&] { FDevoirs->ModifierDateDevoirEtDatePublication(verrouille, date, date); }), CImpossible);
    EXPECT_EQ(MessageDe([&] { FDevoirs->ModifierCommentaire(verrouille, QStringLiteral("x")); }), CImpossible);
    EXPECT_EQ(MessageDe([&] { FDevoirs->ModifierBareme(verrouille, NoteDeDecimal(10)); }), suppression);
    for (const bool verrou : {true, false})
        EXPECT_EQ(MessageDe([&] {
                      FDevoirs->ModifierParametrage(verrouille, date, NoteDeDecimal(2), verrou, false, false, QStringLiteral("x"),
                                                    NoteDeDecimal(20), false, date, Xi().XiDevoir->ArticleExistant(verrouille).NumeroGenreNotation);
                  }),
                  suppression)
            << verrou;
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(verrouille).Commentaire, QString());
    EXPECT_EQ(MessageDe([&] { FDevoirs->Supprimer(verrouille, true); }), suppression);
    EXPECT_ANY_THROW(FDevoirs->SupprimerTableau(un, Annuler));
    EXPECT_TRUE(Xi().XiDevoir->Existe(verrouille));
    FDevoirs->ModifierVerrouillage(un, false, Annuler);
    EXPECT_FALSE(Xi().XiDevoir->ArticleExistant(verrouille).Verrouille);
    FDevoirs->ModifierVerrouillage(un, true, Annuler);

    // A closed period: publication still, neither the date nor unlocking; the array names the refusal.
    const uint32_t ouvert = Devoir(NoteDeDecimal(20));
    Cloturer(true);
    const uint32_t deux[] = {ouvert, verrouille};
    EXPECT_FALSE(FDevoirs->ModifierDatePublication(deux, date + 1, Continuer));
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(ouvert).DatePublication, date + 1);
    const Ref<IResultatOperationTableau> dates = Supports<IResultatOperationTableau>(FDevoirs->ModifierDate(deux, date, Continuer));
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->GetElementsEnErreur().Items(), (QList<uint32_t>{ouvert, verrouille}));
    EXPECT_ANY_THROW(FDevoirs->ModifierVerrouillage(un, false, Annuler));
    EXPECT_TRUE(Xi().XiDevoir->ArticleExistant(verrouille).Verrouille);

    // The unchecked deletion takes a locked assignment of a closed period with its grades.
    Cloturer(false);
    const uint32_t n = Noter(NoteDeDecimal(12), ouvert);
    FDevoirs->ModifierVerrouillage(std::span<const uint32_t>(&ouvert, 1), true, Annuler);
    Cloturer(true);
    FDevoirs->Supprimer(ouvert, false);
    EXPECT_FALSE(Xi().XiDevoir->Existe(ouvert));
    EXPECT_FALSE(Xi().XiNoteDEleve->Existe(n));
    EXPECT_TRUE(Xi().XiRelationDevoirRessourcePeriodeNotation->RelationsDeDevoir(ouvert).isEmpty());
}

TEST_F(ServicesNotes, ANewAssignmentIsAttachedPerResourceToTheFirstActiveOpenPeriod) {
    const uint32_t sansPeriode = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("1B"));
    const uint32_t professeur = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"));
    TypePeriodeNotation seconde;
    seconde.Libelle = QStringLiteral("Période d'essai 2");
    seconde.NumeroCalendrierNotation = FCalendrier;
    const uint32_t p2 = Xi().XiPeriodeNotation->Ajouter(seconde);
    TypeRelationRessourcePeriodeNotation lien;
    lien.NumeroRessource = FClasse;
    lien.NumeroPeriodeNotation = p2;
    lien.NumeroCalendrierNotation = FCalendrier;
    Xi().XiRelationRessourcePeriodeNotation->Ajouter(lien);
    const uint32_t s = Service({professeur, FClasse, sansPeriode});
    for (const uint32_t p : {FPeriode, p2}) {
        TypeRelationPeriodeNotationServiceNotation actif;
        actif.NumeroServiceNotation = s;
        actif.NumeroPeriodeNotation = p;
        actif.NumeroCalendrierNotation = FCalendrier;
        actif.PeriodeActive = true;
        Xi().XiRelationPeriodeNotationServiceNotation->Ajouter(actif);
    }
    Cloturer(true);
    uint32_t d = 0;
    FDevoirs->CreerSimple(s, EncodeDate(2026, 11, 3), NoteDeDecimal(1), false, false, false, QStringLiteral("Contrôle"),
                          NoteDeDecimal(20), false, TDateTime(), Genre(), d);
    ASSERT_NE(d, 0u);
    const TCardinalDynArray attaches = Xi().XiRelationDevoirRessourcePeriodeNotation->RelationsDeDevoir(d);
    ASSERT_EQ(attaches.size(), 1);
    const TypeRelationDevoirRessourcePeriodeNotation& attache = Xi().XiRelationDevoirRessourcePeriodeNotation->ArticleExistant(attaches[0]);
    EXPECT_EQ(attache.NumeroRessource, FClasse);
    EXPECT_EQ(attache.NumeroPeriodeNotation, p2);

    // Periods of a teacher: nothing to do, and no failure.
    const uint32_t periodes[] = {FPeriode};
    FDevoirs->ModifierPeriode(d, professeur, periodes);
    EXPECT_EQ(Xi().XiRelationDevoirRessourcePeriodeNotation->RelationsDeDevoir(d).size(), 1);
    // A period the resource's promotion does not have is refused.
    EXPECT_EQ(MessageDe([&] { FDevoirs->AjouterPeriode(d, sansPeriode, FPeriode); }), CImpossible);
    FDevoirs->ModifierPeriode(d, FClasse, periodes);
    EXPECT_EQ(Xi().XiRelationDevoirRessourcePeriodeNotation->PeriodesDeDevoirPourRessource(FClasse, d).Items(), QList<uint32_t>{FPeriode});

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Notes"), TypeGenreAutorisation::GA_Modif, {69}));
    const int32_t avant = Xi().XiDevoir->NbArticles();
    EXPECT_EQ(MessageDe([&] {
                  FDevoirs->CreerSimple(s, TDateTime(), 0, false, false, false, QString(), NoteDeDecimal(20), false, TDateTime(), Genre(), d);
              }),
              CDroits);
    EXPECT_EQ(Xi().XiDevoir->NbArticles(), avant);
}

TEST_F(ServicesNotes, AnAssignmentMovesOnlyToAServiceOfTheSamePublicsWithoutSubServices) {
    const uint32_t d = Devoir(NoteDeDecimal(20));
    const uint32_t meme = Service({FClasse});
    const uint32_t autre = Service({FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("1C"))});
    const uint32_t pere = Service({FClasse});
    Xi().XiRelationServicesNotation->Ajouter(TypeRelationServicesNotation{0, Service({FClasse}), pere});
    const uint32_t un[] = {d};
    for (const uint32_t refuse : {autre, pere}) {
        const Ref<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(FDevoirs->ModifierService(un, refuse, Continuer));
        ASSERT_TRUE(r) << refuse;
        EXPECT_EQ(r->GetElementsEnErreur().Items(), QList<uint32_t>{d});
    }
    EXPECT_FALSE(FDevoirs->ModifierService(un, meme, Annuler));
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(d).NumeroServiceNotation, meme);

    // A kind over an array under OOT_AnnulerSiErreur: all or none.
    const uint32_t verrouille = Devoir(NoteDeDecimal(20), true);
    const uint32_t genre = Genre();
    const uint32_t deux[] = {d, verrouille};
    EXPECT_ANY_THROW(FDevoirs->ModifierGenreNotation(deux, genre, Annuler));
    EXPECT_NE(Xi().XiDevoir->ArticleExistant(d).NumeroGenreNotation, genre);
    EXPECT_ANY_THROW(FDevoirs->ModifierGenreNotation(un, 999, Annuler));
    FDevoirs->ModifierGenreNotation(un, genre, Annuler);
    EXPECT_EQ(Xi().XiDevoir->ArticleExistant(d).NumeroGenreNotation, genre);
}

} // namespace
} // namespace servicesnotes_test
} // namespace zv
