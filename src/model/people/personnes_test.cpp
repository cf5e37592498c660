// Staff, guardians and their links to students, and the logins of individuals.

#include "model/people/testsupportpersonnes.h"

#include <gtest/gtest.h>

namespace zv {
namespace personnes_test {
namespace {

struct Personnes : ::testing::Test {
    uint32_t Personnel(TypeGenrePersonnel AGenre, uint32_t ATableExterne, const QString& ANom,
                       const QString& APrenoms = QString()) {
        TypePersonnel p;
        Base->XiPersonnel->InitialiserArticle(p);
        p.Genre = AGenre;
        p.NoTableExterne = ATableExterne;
        p.Nom = ANom;
        p.Prenoms = APrenoms;
        return Base->XiPersonnel->Ajouter(p);
    }
    uint32_t Responsable(const QString& ANom, uint32_t ACivilite = 0, const QString& AAdresse1 = QString()) {
        TypeResponsable r;
        r.Nom = ANom;
        r.Prenoms = QStringLiteral("Jean");
        r.Adresse.Adresse1 = AAdresse1;
        r.NumeroCivilite = ACivilite;
        return Base->XiResponsable->Ajouter(r);
    }
    uint32_t Eleve(const QString& ANom) {
        TypeEleve e;
        Base->XiEleve->InitialiserArticle(e);
        e.Nom = ANom;
        return Base->XiEleve->Ajouter(e);
    }
    uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ANiveau) {
        TypeRelationEleveResponsable r;
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.Niveau = ANiveau;
        return Base->XiRelationEleveResponsable->Ajouter(r);
    }
    uint32_t Authentifiant(uint32_t AIndividu, TypeGenreConnexion AConnexion, const QString& ALogin,
                           TypeGenreAuthentifiant AGenre = TypeGenreAuthentifiant::GAut_Net) {
        TypeAuthentifiant a;
        a.NumeroIndividu = AIndividu;
        a.GenreConnexion = AConnexion;
        a.GenreAuthentifiant = AGenre;
        a.Login.SetLoginEnClair(ALogin);
        return Base->XiAuthentifiant->Ajouter(a);
    }
    uint32_t Copie(uint32_t AOriginal) {
        TypeCopieUtilisateur c;
        c.NoOriginal = AOriginal;
        c.Nom = QStringLiteral("Copie %1").arg(AOriginal);
        return Base->XiCopieUtilisateur->Ajouter(c);
    }

    std::unique_ptr<test::TBaseXiPersonnes> Base = CreerBaseXi<test::TBaseXiPersonnes>(0);
};

TEST_F(Personnes, LesIndexUniquesDuPersonnelNeRetiennentQueCeQueLeursReglesAdmettent) {
    const TypeGenrePersonnel appariteur = TypeGenrePersonnel::GP_Appariteur;
    const TypeGenrePersonnel utilisateur = TypeGenrePersonnel::GP_CopieUtilisateur;
    const uint32_t copie = Copie(3);
    const uint32_t a = Personnel(appariteur, 0, "Morel", "Luc");
    const uint32_t b = Personnel(appariteur, 0, "Morel", "Lucie");
    const uint32_t u = Personnel(utilisateur, copie, QString());
    const uint32_t v = Personnel(appariteur, 0, QString());
    EXPECT_NE(b, 0u);
    EXPECT_NE(v, 0u);
    // The same name and first names, or the same user copy, are refused.
    EXPECT_THROW(Personnel(appariteur, 0, "MOREL", "luc"), EExceptionCreationImpossible);
    EXPECT_THROW(Personnel(utilisateur, copie, "Autre"), EExceptionCreationImpossible);

    TXiPersonnel& xi = *Base->XiPersonnel;
    EXPECT_EQ(xi.PersonnelDeNom("morel", "LUC"), a);
    EXPECT_EQ(xi.PersonnelDeNom(QString(), QString()), 0u);
    EXPECT_EQ(xi.PersonnelDeTableExterne(utilisateur, copie), u);
    EXPECT_EQ(xi.PersonnelDeTableExterne(appariteur, 0), 0u);
    EXPECT_EQ(xi.PersonnelsDeTableExterne(0), (TCardinalDynArray{a, b, v}));
    EXPECT_EQ(xi.Appariteurs().Items(), (TCardinalDynArray{a, b, v}));
    EXPECT_TRUE(xi.EstPersonnelDeGenre(u, utilisateur));
    EXPECT_FALSE(xi.EstPersonnelDeGenre(999, appariteur));
    // A staff record's change that gives it the name of another is refused as well.
    TypePersonnel p = xi.ArticleExistant(v);
    p.Nom = QStringLiteral("Morel");
    p.Prenoms = QStringLiteral("Luc");
    EXPECT_THROW(xi.ModifierArticle(v, p), EExceptionModificationImpossible);
}

TEST_F(Personnes, NomDePersonnelEtLibelles) {
    TypeCivilite civilite;
    civilite.Nom = QStringLiteral("Mme");
    const uint32_t mme = Base->XiCivilite->Ajouter(civilite);
    TypePersonnel p;
    p.Nom = QStringLiteral("Blanc");
    p.Prenoms = QStringLiteral("Anne");
    p.NumeroCivilite = mme;
    const uint32_t anne = Base->XiPersonnel->Ajouter(p);
    TXiPersonnel& xi = *Base->XiPersonnel;
    EXPECT_EQ(xi.NomDePersonnel(anne, true, true), QStringLiteral("Mme Blanc Anne"));
    EXPECT_EQ(xi.NomDePersonnel(anne, false, false), QStringLiteral("Blanc"));
    EXPECT_EQ(xi.NomDePersonnel(999, true, true), QString());
    EXPECT_EQ(LibelleEspacePointNet(TypeEspacePointNet::EPN_Secretariat), QStringLiteral("Secrétariat"));
    EXPECT_EQ(LibelleEspacePointNet(TypeEspacePointNet::EPN_Aucun), QString());
    EXPECT_EQ(LibelleGenrePersonnel(TypeGenrePersonnel::GP_CopieUtilisateur), QStringLiteral("Utilisateur"));
}

TEST_F(Personnes, ResponsablesEtRangs) {
    TypeCivilite civilite;
    civilite.Nom = QStringLiteral("M.");
    const uint32_t m = Base->XiCivilite->Ajouter(civilite);
    const uint32_t pere = Responsable("Durand", m, "1 rue Haute");
    // Same name, first names and address, other civility: accepted.
    const uint32_t autre = Responsable("Durand", 0, "1 rue Haute");
    EXPECT_THROW(Responsable("DURAND", m, "1 rue haute"), EExceptionCreationImpossible);
    EXPECT_EQ(Base->XiResponsable->ResponsableDeNom("durand", "jean", "1 RUE HAUTE", 0), autre);

    const uint32_t zoe = Eleve("Zoé");
    const uint32_t max = Eleve("Max");
    Relation(zoe, autre, 2);
    Relation(zoe, pere, 1);
    Relation(max, pere, 2);
    // A second guardian of rank 1, or the same guardian twice, is refused.
    EXPECT_THROW(Relation(zoe, Responsable("Martin"), 1), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(zoe, pere, 3), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(zoe, 999, 3), EExceptionReferencementInvalide);

    TXiRelationEleveResponsable& relations = *Base->XiRelationEleveResponsable;
    TCardinalDynArray rangs;
    for (uint32_t r : relations.RelationsDeEleve(zoe))
        rangs.append(relations.ArticleExistant(r).Niveau);
    EXPECT_EQ(rangs, (TCardinalDynArray{1, 2}));
    EXPECT_EQ(relations.ResponsablesDeEleve(zoe).Items(), (TCardinalDynArray{pere, autre}));
    EXPECT_EQ(relations.ElevesDeResponsable(pere).Items(), (TCardinalDynArray{zoe, max}));
    EXPECT_EQ(relations.ResponsablesDeNiveau(2), (TCardinalDynArray{pere, autre}));
    EXPECT_EQ(relations.ResponsablesDeNiveau(1), TCardinalDynArray{pere});
    EXPECT_TRUE(relations.ResponsablesDeNiveau(3).isEmpty());
    EXPECT_EQ(relations.RelationDeEleveEtNiveau(zoe, 1), relations.RelationDeEleveEtResponsable(zoe, pere));
    // A guardian still linked to a student cannot go.
    EXPECT_THROW(Base->XiResponsable->Supprimer(pere), EOperationImpossibleCS);
}

TEST_F(Personnes, ResponsablesJoignables) {
    TypeResponsable r;
    r.Nom = QStringLiteral("A");
    r.SMSAutorise = true;
    r.EMail = QStringLiteral(" \t ");
    r.DestinataireEnvoiInfo = true;
    const uint32_t blanc = Base->XiResponsable->Ajouter(r);
    r.Nom = QStringLiteral("B");
    r.SMSAutorise = false;
    r.DestinataireEnvoiInfo = false;
    r.EMail = QStringLiteral("b@x.fr");
    const uint32_t sansInfo = Base->XiResponsable->Ajouter(r);
    const TXiResponsable& xi = *Base->XiResponsable;
    EXPECT_TRUE(xi.AuMoinsUnResponsableJoignable({999, blanc}, false));
    EXPECT_FALSE(xi.AuMoinsUnResponsableJoignable({999, sansInfo}, true));
    EXPECT_FALSE(xi.AuMoinsUnResponsableAvecEmail({blanc, sansInfo}));
    r = xi.ArticleExistant(blanc);
    r.EMail = QStringLiteral(" a@x.fr ");
    Base->XiResponsable->ModifierArticle(blanc, r);
    EXPECT_TRUE(xi.AuMoinsUnResponsableAvecEmail({blanc, sansInfo}));
}

TEST_F(Personnes, LoginsSansEgardALaCasseAuxAccentsNiAuxBlancs) {
    const uint32_t zoe = Eleve("Zoé");
    const uint32_t max = Eleve("Max");
    const uint32_t durand = Responsable("Durand");
    const TypeGenreConnexion eleve = TypeGenreConnexion::GConnex_Eleve;
    const TypeGenreConnexion responsable = TypeGenreConnexion::GConnex_Responsable;
    Authentifiant(zoe, eleve, QStringLiteral("ZoéDurand"));
    TXiAuthentifiant& xi = *Base->XiAuthentifiant;
    for (const QString& saisie : {QStringLiteral("zoedurand"), QStringLiteral("  ZOEDURAND "), QStringLiteral("ZoÈdUrAnd")})
        EXPECT_EQ(xi.IndividuDeLogin(saisie, eleve), zoe) << saisie.toStdString();
    EXPECT_EQ(xi.IndividuDeLogin(QStringLiteral("zoedurand"), responsable), 0u);
    EXPECT_EQ(xi.IndividuDeLogin(QStringLiteral("zoedurant"), eleve), 0u);

    // One login of a kind per individual; a login of a kind once per kind of individual.
    EXPECT_THROW(Authentifiant(zoe, eleve, QStringLiteral("autre")), EExceptionCreationImpossible);
    EXPECT_THROW(Authentifiant(max, eleve, QStringLiteral("zoedurand")), EExceptionCreationImpossible);
    const uint32_t cas = Authentifiant(zoe, eleve, QStringLiteral("zoe.cas"), TypeGenreAuthentifiant::GAut_CAS);
    const uint32_t parent = Authentifiant(durand, responsable, QStringLiteral("zoedurand"));
    EXPECT_NE(parent, 0u);
    EXPECT_EQ(xi.AuthentifiantsDeIndividu(zoe, eleve).size(), 2);
    EXPECT_EQ(xi.AuthentifiantDeIndividu(zoe, TypeGenreAuthentifiant::GAut_CAS, eleve), cas);
    EXPECT_EQ(xi.AuthentifiantNetDeIndividu(durand, responsable), parent);
    // The individual is checked in the table of its kind.
    EXPECT_THROW(Authentifiant(999, eleve, QStringLiteral("personne")), EExceptionReferencementInvalide);

    EXPECT_EQ(xi.LoginLibre(QStringLiteral("Max Petit"), eleve), QStringLiteral("MaxPetit"));
    EXPECT_EQ(xi.LoginLibre(QStringLiteral("Zoé Durand"), eleve), QStringLiteral("ZoéDurand2"));
    Authentifiant(max, eleve, QStringLiteral("zoedurand2"));
    EXPECT_EQ(xi.LoginLibre(QStringLiteral("Zoé Durand"), eleve), QStringLiteral("ZoéDurand3"));
}

TEST(MotDePasseAleatoire, LongueurEtAlphabet) {
    EXPECT_EQ(MotDePasseAleatoire(0).size(), 8);
    const QString motDePasse = MotDePasseAleatoire(200);
    ASSERT_EQ(motDePasse.size(), 200);
    for (QChar c : motDePasse)
        EXPECT_TRUE(c.isDigit() || (c.isLetter() && c.unicode() < 128)) << int(c.unicode());
    EXPECT_NE(MotDePasseAleatoire(20), MotDePasseAleatoire(20));
}

} // namespace
} // namespace personnes_test
} // namespace zv
