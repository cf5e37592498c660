// The stored profiles, logins and user copies: the bytes of each layout, the predefined profile,
// the kinds of connection and the link of a copy to its source in the users base.

#include "model/people/testsupportstockes.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace netacces_test {
namespace {

using test::TOctets;

// One rubric of a profile, field by field in the stored order; AAvant12_0_1 stops the absences
// before the secretariat's entry.
void Rubrique(TOctets& AOctets, const TypeRubriqueAutorisationProfesseur& R, bool AAvant12_0_1) {
    const auto& c = R.Cours;
    for (bool b :
         {c.AutoriserCreationCours, c.AutoriserModificationCours, c.AutoriserSuppressionCours, c.AutoriserDemandeSalle,
          c.SaisieCommentaireSalle, c.SaisieSalleOccupee, c.ConsulterHistoriqueDemande, c.AutoriserSaisieJoursFeries,
          c.AutoriserSaisiePlagesIndisponibles, c.AutoriserQRXICal, c.ConsulterRecapitulatifCours,
          c.ConsulterCoursAnnules, c.AutoriserSaisieIndisponibilites, c.LimiterSaisieIndisponibilites})
        AOctets.Booleen(b);
    AOctets.Cardinal(c.LimiterSaisieIndisponibilitesNombreSemaines)
        .Booleen(c.AutoriserSaisieIndisponibilitesDemiJournee)
        .Booleen(c.AutoriserSaisieIndisponibiliteVoeuPasHoraire)
        .Booleen(c.AutoriserSaisieOraux);
    AOctets.Booleen(R.Contenu.SaisirContenusDeCours).Cardinal(R.Contenu.TailleMaxPieceJointe);
    AOctets.Booleen(R.InfoPerso.ModifierInfosPerso).Booleen(R.InfoPerso.ModifierIdentifiantEtMDP);
    const auto& n = R.Notation;
    for (bool b : {n.CreerSousServices, n.ModifierCoefficientServices, n.ModifierParametresCalculMoyenne,
                   n.CreerDevoirs, n.SaisieNotes, n.ConsulterReleveDeNotes, n.ConsulterBulletin, n.SaisieAppreciation,
                   n.ConsulterResultats, n.ConsulterSuivPluriannuel})
        AOctets.Booleen(b);
    AOctets.Booleen(R.Absence.AutoriserSaisie)
        .Booleen(R.Absence.LimiterSaisieJoursPrecedents)
        .Cardinal(R.Absence.NombreLimiteJoursPrecedents)
        .Booleen(R.Absence.ConsulterReleveAbsences);
    if (!AAvant12_0_1)
        AOctets.Booleen(R.Absence.AutoriserSaisieSurAbsenceSecretaire);
    const auto& a = R.Autre;
    for (bool b : {a.QRXEtRecapProfesseurs, a.QRXEtRecapClasses, a.ListeIntervenantsClasses, a.TrombinoscopeClasses,
                   a.QRXEtRecapEleves, a.ListeEleves, a.QRXSalles, a.SallesLibres, a.QRXMatieres,
                   a.AccederLimiteClassesElevesConcernes, a.AccederLimiteProfesseurDuCoordinateur})
        AOctets.Booleen(b);
}

// The rights of the predefined profile, as listed for a new base: nothing on the desktop, the
// usual rights on the web.
TypeRubriqueAutorisationProfesseur RubriqueWebParDefaut() {
    TypeRubriqueAutorisationProfesseur r{};
    r.Cours.AutoriserQRXICal = r.Cours.ConsulterRecapitulatifCours = r.Cours.ConsulterCoursAnnules = true;
    r.Cours.AutoriserSaisieOraux = true;
    r.Cours.LimiterSaisieIndisponibilitesNombreSemaines = 2;
    r.Contenu = {true, 10};
    r.InfoPerso.ModifierInfosPerso = r.InfoPerso.ModifierIdentifiantEtMDP = true;
    r.Notation.CreerSousServices = true;
    r.Notation.ModifierParametresCalculMoyenne = r.Notation.CreerDevoirs = r.Notation.SaisieNotes = true;
    r.Notation.ConsulterReleveDeNotes = r.Notation.ConsulterBulletin = r.Notation.SaisieAppreciation = true;
    r.Notation.ConsulterResultats = r.Notation.ConsulterSuivPluriannuel = true;
    r.Absence.AutoriserSaisie = r.Absence.LimiterSaisieJoursPrecedents = r.Absence.ConsulterReleveAbsences = true;
    r.Absence.NombreLimiteJoursPrecedents = 3;
    r.Absence.AutoriserSaisieSurAbsenceSecretaire = true;
    r.Autre.QRXEtRecapClasses = r.Autre.TrombinoscopeClasses = r.Autre.QRXEtRecapEleves = true;
    r.Autre.ListeEleves = r.Autre.QRXSalles = r.Autre.AccederLimiteClassesElevesConcernes = true;
    return r;
}

TEST(NetAcces, UneNouvelleBaseALeProfil1PredefiniQuiSEcritOctetPourOctet) {
    test::TBaseStockesEssai base;
    TXiAutorisationProfesseur& xi = *base.Xi().XiAutorisationProfesseur;
    ASSERT_EQ(xi.NbArticles(), 1);
    const uint32_t profil = xi.ProfilPredefini();
    ASSERT_NE(profil, 0u);
    EXPECT_EQ(xi.LibelleDeProfil(profil), QStringLiteral("Profil 1"));

    TOctets attendu;
    attendu.Ligne().Cardinal(xi.IdentDepuisNumero(profil)).Octet(1).Chaine(QStringLiteral("Profil 1"));
    Rubrique(attendu, TypeRubriqueAutorisationProfesseur{}, false);
    Rubrique(attendu, RubriqueWebParDefaut(), false);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(base.Table("AUTORISATIONPROFESSEUR"), profil, erreur).toHex(),
              attendu.Octets.toHex());
    EXPECT_EQ(erreur, nullptr);
}

TEST(NetAcces, UnProfilUtilisateurNommeProfil1DevientLePredefiniEtLaLectureSeuleNeCreeRien) {
    test::TBaseStockesEssai base;
    TXiAutorisationProfesseur& xi = *base.Xi().XiAutorisationProfesseur;
    xi.Vider();
    TypeAutorisationProfesseur p;
    xi.InitialiserArticle(p);
    p.Libelle = QStringLiteral("Profil 1");
    p.Autorisations[0].Cours.AutoriserCreationCours = true;
    const uint32_t utilisateur = xi.Ajouter(p);
    ASSERT_EQ(xi.ProfilPredefini(), 0u);

    base.Xi().AppliquerArticlesInitiaux(&TXiAutorisationProfesseur::Classe(), true);
    EXPECT_EQ(xi.ProfilPredefini(), 0u) << "read only";
    base.Xi().AppliquerArticlesInitiaux(&TXiAutorisationProfesseur::Classe(), false);
    EXPECT_EQ(xi.ProfilPredefini(), utilisateur);
    EXPECT_EQ(xi.NbArticles(), 1);
    EXPECT_TRUE(xi.ArticleExistant(utilisateur).Autorisations[0].Cours.AutoriserCreationCours) << "its rights kept";
}

TEST(NetAcces, UnProfilDe12_0_0PermetLaSaisieSurAbsenceSecretaireDansLesDeuxModes) {
    test::TBaseStockesEssai base;
    base.Version({12, 0, 0, 0});
    TNetXi& table = base.Table("AUTORISATIONPROFESSEUR");
    EXPECT_STREQ(table.ClassType().FNom, "TNetAutorisationProfesseurAvant12_0_1");
    TXiAutorisationProfesseur& xi = *base.Xi().XiAutorisationProfesseur;
    xi.Vider();
    TypeRubriqueAutorisationProfesseur zv{};
    zv.Cours.AutoriserCreationCours = true;
    zv.Absence.NombreLimiteJoursPrecedents = 5;
    zv.Autre.AccederLimiteProfesseurDuCoordinateur = true;
    TOctets ligne;
    ligne.Ligne().Cardinal(4).Octet(0).Chaine(QStringLiteral("Vacataires"));
    Rubrique(ligne, zv, true);
    Rubrique(ligne, TypeRubriqueAutorisationProfesseur{}, true);
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(table, ligne.Octets, erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t lu = xi.ProfilParLibelle(QStringLiteral("Vacataires"));
    ASSERT_NE(lu, 0u);
    const TypeAutorisationProfesseur& p = xi.ArticleExistant(lu);
    EXPECT_EQ(p.Ident, 4u);
    EXPECT_TRUE(p.Autorisations[0].Cours.AutoriserCreationCours);
    EXPECT_EQ(p.Autorisations[0].Absence.NombreLimiteJoursPrecedents, 5u);
    EXPECT_TRUE(p.Autorisations[0].Autre.AccederLimiteProfesseurDuCoordinateur);
    EXPECT_TRUE(p.Autorisations[0].Absence.AutoriserSaisieSurAbsenceSecretaire);
    EXPECT_TRUE(p.Autorisations[1].Absence.AutoriserSaisieSurAbsenceSecretaire);
    // Below the version of appearance there is no stored table.
    base.Version({11, 5, 0});
    EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("AUTORISATIONPROFESSEUR")), nullptr);
}

// An authenticator row: the individual, the kind of connection as one byte, the login and
// password as their scrambled bytes and comparison mode, the digest, the flags and the date.
QByteArray LigneAuthentifiant(uint32_t AIdent, uint32_t AIndividu, uint8_t AGenreConnexion,
                              const TypeAuthentifiant& A) {
    TOctets o;
    o.Ligne().Cardinal(AIdent).Cardinal(AIndividu).Octet(AGenreConnexion).Octet(uint8_t(A.GenreAuthentifiant));
    o.Cardinal(uint32_t(A.Login.FValeurChiffree.size()));
    o.Octets.append(reinterpret_cast<const char*>(A.Login.FValeurChiffree.data()), A.Login.FValeurChiffree.size());
    o.Cardinal(A.Login.FModeComparaison);
    o.Cardinal(uint32_t(A.MotDePasse.FValeurChiffree.size()));
    o.Octets.append(reinterpret_cast<const char*>(A.MotDePasse.FValeurChiffree.data()),
                    A.MotDePasse.FValeurChiffree.size());
    o.Cardinal(A.MotDePasse.FModeComparaison);
    o.Octets.append(reinterpret_cast<const char*>(&A.MD5MotDePasse), 16);
    o.Booleen(A.MasquerMDP).Octet(uint8_t(A.GenreModifMDP)).Double(A.DateModifMDP.Valeur);
    return o.Octets;
}

TEST(NetAcces, UnAuthentifiantDeSalleDesigneUneSalleEtUnGenreInconnuSeLitA0AvecErreur) {
    test::TBaseStockesEssai base;
    test::TBaseXiStockes& xi = base.Xi();
    xi.XiRessource->Supprimer(base.Ressource(TypeGenreRessource::Salle, QStringLiteral("Gymnase")));
    const uint32_t salle = base.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    TypeAuthentifiant a;
    xi.XiAuthentifiant->InitialiserArticle(a);
    a.NumeroIndividu = salle;
    a.GenreConnexion = TypeGenreConnexion::GConnex_Salle;
    a.Login.SetLoginEnClair(QStringLiteral("b12"));
    a.MotDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral("x"));
    a.MasquerMDP = true;
    a.DateModifMDP = TDateTime(46000.5);
    const uint32_t numero = xi.XiAuthentifiant->Ajouter(a);
    const uint32_t ident = xi.XiAuthentifiant->IdentDepuisNumero(numero);
    const uint32_t identSalle = xi.XiRessource->IdentDepuisNumero(salle);
    ASSERT_NE(identSalle, salle) << "identifier and number differ, so the translation shows";

    TNetXi& table = base.Table("AUTHENTIFIANT");
    Ref<IErreur> erreur;
    const QByteArray attendu = LigneAuthentifiant(ident, identSalle, 3, a);
    EXPECT_EQ(test::EcrireLigne(table, numero, erreur).toHex(), attendu.toHex());
    EXPECT_EQ(erreur, nullptr);

    xi.XiAuthentifiant->Vider();
    EXPECT_TRUE(test::LireLigne(table, attendu, erreur));
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypeAuthentifiant& lu = xi.XiAuthentifiant->ArticleExistant(test::DernierNumero(*xi.XiAuthentifiant));
    EXPECT_EQ(lu.NumeroIndividu, salle);
    EXPECT_EQ(lu.GenreConnexion, TypeGenreConnexion::GConnex_Salle);
    EXPECT_TRUE(lu.Login.MemeValeurQue(a.Login));
    EXPECT_TRUE(lu.MasquerMDP);

    // Kind 6 is none of the six: the row is kept, with no individual and the error.
    EXPECT_TRUE(test::LireLigne(table, LigneAuthentifiant(ident + 1, identSalle, 6, a), erreur));
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("Le genre connexion n'est pas pris en charge")));
    EXPECT_TRUE(test::MessageErreur(erreur).contains(
        QStringLiteral("Erreur conversion déserialisation AUTHENTIFIANT (TNetAuthentifiant)")))
        << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(xi.XiAuthentifiant->NbArticles(), 2);
    EXPECT_EQ(xi.XiAuthentifiant->ArticleExistant(test::DernierNumero(*xi.XiAuthentifiant)).NumeroIndividu, 0u);
}

// ---- Copies and the users base

struct TBaseUtilisateursEssai {
    TBaseUtilisateursEssai() : FGestion(FDossier.path() + QStringLiteral("/Planning.profils")) {
        InitialiserModele();
        EXPECT_EQ(FGestion.Ouvrir(false), 4);
        FGestion.Recenser();
    }
    ~TBaseUtilisateursEssai() { FGestion.Retirer(); }
    uint32_t Utilisateur(const QString& ANom, const QString& APrenom, const QString& ALogin) {
        TypeUtilisateur u;
        FGestion.BaseXi()->XiUtilisateur->InitialiserArticle(u);
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.LoginUtilisateur.SetLoginEnClair(ALogin);
        return FGestion.BaseXi()->XiUtilisateur->Ajouter(u);
    }
    QTemporaryDir FDossier;
    TGestionBaseUtilisateurs FGestion;
};

QByteArray LigneCopie(uint32_t AIdent, uint32_t AIdentOriginal, const QString& ANom, const QString* APrenom,
                      uint32_t AIdentGroupe) {
    TOctets o;
    o.Ligne().Cardinal(AIdent).Cardinal(AIdentOriginal).Chaine(ANom);
    if (APrenom)
        o.Chaine(*APrenom);
    o.Cardinal(AIdentGroupe);
    return o.Octets;
}

TEST(NetAcces, UneCopieSuitSaSourceTantQueSonNomEstLeMeme) {
    TBaseUtilisateursEssai uti;
    uti.Utilisateur(QStringLiteral("Écarté"), QString(), QStringLiteral("e"));
    const uint32_t martin = uti.Utilisateur(QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("am"));
    const uint32_t identMartin = uti.FGestion.BaseXi()->XiUtilisateur->IdentDepuisNumero(martin);
    test::TBaseStockesEssai base;
    TXiCopieUtilisateur& copies = *base.Xi().XiCopieUtilisateur;
    TNetXi& table = base.Table("COPIEUTILISATEUR");
    const QString anne = QStringLiteral("Anne");

    struct Cas {
        const char* Nom;
        QByteArray Ligne;
        uint32_t NoOriginal;
    };
    for (const Cas& cas :
         {Cas{"same name", LigneCopie(11, identMartin, QStringLiteral("Martin"), &anne, 0), martin},
          Cas{"surname changed at the source", LigneCopie(12, identMartin, QStringLiteral("Martins"), &anne, 0), 0},
          Cas{"source gone", LigneCopie(13, identMartin + 40, QStringLiteral("Martin"), &anne, 0), 0}}) {
        SCOPED_TRACE(cas.Nom);
        Ref<IErreur> erreur;
        EXPECT_TRUE(test::LireLigne(table, cas.Ligne, erreur));
        EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
        EXPECT_EQ(copies.ArticleExistant(test::DernierNumero(copies)).NoOriginal, cas.NoOriginal);
    }

    // Written back, the link gives the source's identifier again.
    const uint32_t suivie = copies.NumeroDepuisIdent(11);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(table, suivie, erreur).toHex(),
              LigneCopie(11, identMartin, QStringLiteral("Martin"), &anne, 0).toHex());

    // A replayed modification keeps the link whatever the names.
    TypeNetCopieUtilisateur modifiee{12, identMartin, QStringLiteral("Martins"), anne, 0};
    table.TraiterCommande(&modifiee, cActionModification, erreur, copies.NumeroDepuisIdent(12));
    EXPECT_EQ(copies.ArticleExistant(copies.NumeroDepuisIdent(12)).NoOriginal, martin);
}

TEST(NetAcces, UneCopieDAvant10NaPasDePrenomEtNeSuitQuUneSourceSansPrenom) {
    TBaseUtilisateursEssai uti;
    const uint32_t dupont = uti.Utilisateur(QStringLiteral("Dupont"), QString(), QStringLiteral("d"));
    const uint32_t durand = uti.Utilisateur(QStringLiteral("Durand"), QStringLiteral("Léa"), QStringLiteral("l"));
    const auto* utilisateurs = uti.FGestion.BaseXi()->XiUtilisateur;
    test::TBaseStockesEssai base;
    TypeCopieGroupeUtilisateur g;
    g.Nom = QStringLiteral("Direction");
    const uint32_t groupe = base.Xi().XiCopieGroupeUtilisateur->Ajouter(g);
    const uint32_t identGroupe = base.Xi().XiCopieGroupeUtilisateur->IdentDepuisNumero(groupe);
    base.Version({9, 5, 0});
    TNetXi& table = base.Table("COPIEUTILISATEUR");
    EXPECT_STREQ(table.ClassType().FNom, "TNetCopieUtilisateurAvant10_0_0");
    TXiCopieUtilisateur& copies = *base.Xi().XiCopieUtilisateur;
    Ref<IErreur> erreur;
    EXPECT_TRUE(test::LireLigne(
        table, LigneCopie(21, utilisateurs->IdentDepuisNumero(dupont), QStringLiteral("Dupont"), nullptr, identGroupe),
        erreur));
    EXPECT_TRUE(test::LireLigne(
        table, LigneCopie(22, utilisateurs->IdentDepuisNumero(durand), QStringLiteral("Durand"), nullptr, 77), erreur));
    EXPECT_EQ(erreur, nullptr) << "an unknown group reads 0 silently";
    const TypeCopieUtilisateur& a = copies.ArticleExistant(copies.NumeroDepuisIdent(21));
    const TypeCopieUtilisateur& b = copies.ArticleExistant(copies.NumeroDepuisIdent(22));
    EXPECT_EQ(a.Prenom, QString());
    EXPECT_EQ(a.NoOriginal, dupont);
    EXPECT_EQ(a.NoCopieGroupe, groupe);
    EXPECT_EQ(b.NoOriginal, 0u);
    EXPECT_EQ(b.NoCopieGroupe, 0u);
}

} // namespace
} // namespace netacces_test
} // namespace zv
