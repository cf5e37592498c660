// The display texts of teachers, students, guardians, staff, companies and tutors, and the rule that
// no text ever shows a password.

#include "queries/testsupportrequetes.h"
#include "foundation/crypto/loginchiffre.h"
#include "model/internships/stages.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/references/listesreference.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/users/copiesutilisateurs.h"
#include "model/statuses/statutsprofesseur.h"
#include "queries/display/requetesvisumessage.h"
#include "queries/display/requetesvisuressources.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace requetesvisupersonnes_test {

using G = TypeGenreRessource;
using P = TypeParametreAffichage;
using M = TypeModeNomEtPrenom;

const QString cSep = QStringLiteral(" - ");

struct RequetesVisuPersonnes : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FMonsieur = b.XiCivilite->Ajouter(TypeCivilite{0, QStringLiteral("M.")});

    uint32_t Professeur(const QString& ACode, uint32_t ACivilite, const QString& ANom, const QString& APrenom) {
        TypeRessource r;
        b.XiRessource->InitialiserRessourceDeGenre(r, G::Professeur);
        r.Code = ACode;
        r.NumeroCivilite = ACivilite;
        r.Nom = ANom;
        r.Prenom = APrenom;
        return b.XiRessource->Ajouter(r);
    }
    uint32_t Eleve(const QString& ANom, const QString& APrenom, const QString& ANumeroNational = {},
                   const QString& AIdentifiant = {}) {
        TypeEleve e;
        b.XiEleve->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.NumeroNational = ANumeroNational;
        e.Identifiant = AIdentifiant;
        return b.XiEleve->Ajouter(e);
    }
    uint32_t Responsable(const QString& ANom, const QString& APrenoms) {
        TypeResponsable r;
        b.XiResponsable->InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        return b.XiResponsable->Ajouter(r);
    }
    uint32_t Personnel(const QString& ANom, const QString& APrenoms) {
        TypePersonnel p;
        b.XiPersonnel->InitialiserArticle(p);
        p.Nom = ANom;
        p.Prenoms = APrenoms;
        return b.XiPersonnel->Ajouter(p);
    }
    void Authentifier(uint32_t AIndividu, TypeGenreConnexion AConnexion, const QString& ALogin,
                      const QString& AMotDePasse, bool AMasquer) {
        TypeAuthentifiant a;
        a.NumeroIndividu = AIndividu;
        a.GenreConnexion = AConnexion;
        a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Net;
        a.Login.SetLoginEnClair(ALogin);
        a.MotDePasse = MotDePasseChiffreDepuisTexte(AMotDePasse);
        a.MasquerMDP = AMasquer;
        b.XiAuthentifiant->Ajouter(a);
    }
    static TypeParametresAffichage Params(std::initializer_list<P> AParams) {
        TypeParametresAffichage params;
        for (P p : AParams)
            params.Inclure(p);
        return params;
    }
};

TEST(InitialesPrenom, Morceaux) {
    EXPECT_EQ(InitialesPrenom(QStringLiteral("aaa-bbb ccc")), QStringLiteral("A.-B."));
    EXPECT_EQ(InitialesPrenom(QStringLiteral("aaa--bbb")), QStringLiteral("A.--B."));
    EXPECT_EQ(InitialesPrenom(QStringLiteral(" --élise")), QStringLiteral("É."));
    EXPECT_EQ(InitialesPrenom(QString()), QString());
}

TEST_F(RequetesVisuPersonnes, LibelleProfesseur) {
    const uint32_t complet = Professeur(QStringLiteral("CD"), FMonsieur, QStringLiteral("Nomx"), QStringLiteral("aaa-bbb"));
    const uint32_t sansCode = Professeur(QString(), 0, QStringLiteral("Durand"), QStringLiteral("aaa"));
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    const struct {
        uint32_t Professeur;
        TypeParametresAffichage Params;
        QString Attendu;
    } cas[] = {
        {complet, Params({P::PAI_Code, P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom, P::PAI_InitialeDuPrenom}),
         QStringLiteral("CD - M. Nomx A.-B.")},
        {sansCode, Params({P::PAI_Code}), QStringLiteral("Durand")},
        {sansCode, Params({P::PAI_Code, P::PAI_SansValeurParDefaut}), QString()},
        {sansCode, Params({P::PAI_Civilite}), QStringLiteral("Durand")},
        {complet, Params({P::PAI_Code, P::PAI_Prenom}), QStringLiteral("CD - aaa-bbb")},
        {complet, Params({P::PAI_Nom, P::PAI_EnMajuscule}), QStringLiteral("NOMX")},
        {999, Params({P::PAI_Nom}), QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(v.LibelleProfesseur(c.Professeur, c.Params, cSep), c.Attendu) << c.Attendu.toStdString();
    EXPECT_EQ(v.LibelleListeProfesseurs({complet, 999, sansCode}, Params({P::PAI_Nom}), {}, cSep),
              QStringLiteral("Durand, Nomx"));
    const TypeArrayArticlesPourTri articles = v.ArticlesPourTri({complet, sansCode}, {TypeParamChampTri::CT_Code});
    ASSERT_EQ(articles.size(), 2);
    EXPECT_EQ(articles[0].Numero, sansCode) << "an empty code first";
    EXPECT_EQ(articles[1].Genre, TypeCategorieRessource::CR_Enseignants);
    EXPECT_EQ(articles[1].Prenom, QStringLiteral("aaa-bbb"));
}

TEST_F(RequetesVisuPersonnes, ModesDeNomDesProfesseurs) {
    const uint32_t aaa = Professeur(QString(), FMonsieur, QStringLiteral("Nomx"), QStringLiteral("Aaa"));
    const uint32_t seul = Professeur(QString(), 0, QStringLiteral("Nomx"), QString());
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    const struct {
        uint32_t Professeur;
        M Mode;
        QString Attendu;
    } cas[] = {
        {aaa, M::MNP_INom_IPrenom, QStringLiteral("NA")},
        {seul, M::MNP_INom_IPrenom, QStringLiteral("N.")},
        {seul, M::MNP_IPrenom_Nom, QStringLiteral("Nomx")},
        {aaa, M::MNP_Civ_IPrenom_Nom, QStringLiteral("M. A. Nomx")},
        {seul, M::MNP_Civ_Nom, QStringLiteral("Nomx")},
        {aaa, M::MNP_Civ_Nom_IPrenom, QStringLiteral("M. Nomx A.")},
        {aaa, M::MNP_2eme_Prenom, QString()},
        {aaa, M::MNP_1er_PrenomFormatte, QString()},
        {aaa, M::MNP_Prenom_Nom, QStringLiteral("Aaa Nomx")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(v.NomProfesseurSelonFormat(c.Professeur, c.Mode), c.Attendu) << int(c.Mode);
    IRequetesVisuIndividu& individu = v;
    EXPECT_EQ(individu.NomEtPrenomIndividuNumero(aaa, M::MNP_Civ_Nom_Prenom), QStringLiteral("M. Nomx Aaa"));
    EXPECT_EQ(individu.CiviliteIndividuNumero(aaa), QStringLiteral("M."));
}

// A teacher's password shows as one mask, whatever its length or flag; none shows nothing.
TEST_F(RequetesVisuPersonnes, MotDePasseProfesseur) {
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    QStringList textes;
    int i = 0;
    for (const QString& mdp : {QStringLiteral("abc"), QStringLiteral("abcdefghijkl")})
        for (bool masquer : {false, true}) {
            const uint32_t p = Professeur(QString(), 0, QStringLiteral("P%1").arg(i), QString());
            Authentifier(p, TypeGenreConnexion::GConnex_Professeur, QStringLiteral("p%1").arg(i++), mdp, masquer);
            textes.append(v.MotDePasseProfesseur(p));
            EXPECT_EQ(v.MotDePasseMasque(p), masquer);
            EXPECT_FALSE(textes.last().contains(mdp));
        }
    EXPECT_EQ(textes.count(cMasqueMotDePasse), 4);
    EXPECT_EQ(v.MotDePasseProfesseur(Professeur(QString(), 0, QStringLiteral("Sans"), QString())), QString());
    EXPECT_EQ(v.LoginProfesseur(999), QString());
}

// A default cost naming no cost: only his specific costs show.
TEST_F(RequetesVisuPersonnes, CoutsHoraires) {
    const uint32_t prof = Professeur(QString(), 0, QStringLiteral("Durand"), QString());
    const uint32_t l3 = FBase.AjouterRessource(G::Classe, QStringLiteral("L3"));
    const uint32_t cinquante = b.XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 55});
    TypeRessource r = b.XiRessource->ArticleExistant(prof);
    r.CoutHoraire = 999;
    b.XiRessource->Modifier(prof, &r);
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    EXPECT_EQ(v.CoutsHorairesProfesseur(prof, Params({P::PAI_Nom}), {}), QString());
    b.XiRelationCoutProfesseur->Ajouter(TypeRelationCoutProfesseur{0, prof, l3, cinquante});
    const QString montant =
        FormaterMontantAvecDevise(b.ParametresConfiguration->GetDeviseCoutHoraire(), 3, false, 55);
    EXPECT_EQ(v.CoutsHorairesProfesseur(prof, Params({P::PAI_Nom}), {}), montant + QStringLiteral(" : L3"));
}

TEST_F(RequetesVisuPersonnes, LibelleEleve) {
    const uint32_t numero = Eleve(QStringLiteral("Martin"), QStringLiteral("Jean Paul"), QStringLiteral("123"),
                                  QStringLiteral("MJP"));
    const uint32_t sans = Eleve(QStringLiteral("Durand"), QString());
    TRequetesVisuEleve& v = *b.RequetesVisuEleve;
    EXPECT_EQ(v.LibelleEleve(numero, Params({P::PAI_NumeroNational})), QStringLiteral("123"));
    EXPECT_EQ(v.LibelleEleve(sans, Params({P::PAI_NumeroNational})), QStringLiteral("Durand "));
    EXPECT_EQ(v.LibelleEleve(numero, Params({P::PAI_Nom, P::PAI_Prenom, P::PAI_Identifiant})),
              QStringLiteral("Martin Jean Paul - MJP"));
    EXPECT_EQ(v.LibelleEleveDeNumero(sans, M::MNP_INom_IPrenom), QStringLiteral("D."));
    EXPECT_EQ(v.LibelleEleveDeNumero(numero, M::MNP_INom_IPrenom), QStringLiteral("MJ"));
    EXPECT_EQ(v.LibelleEleveDeNumero(numero, M::MNP_1er_PrenomFormatte), QStringLiteral("Jean"));
    EXPECT_EQ(v.LibelleEleveDeNumero(sans, M::MNP_1er_PrenomFormatte), QString());
    EXPECT_EQ(v.LibelleListeEleves({numero, sans}, Params({P::PAI_Nom}), TypeParamChampTri::CT_Nom),
              QStringLiteral("Durand , Martin "));
    EXPECT_EQ(v.TrierEleves({numero, sans}, TypeParamChampTri::CT_NumeroNational), TCardinalDynArray({sans, numero}));
}

TEST_F(RequetesVisuPersonnes, DatesEtClassesDeLEleve) {
    const uint32_t e = Eleve(QStringLiteral("Martin"), QStringLiteral("Jean"));
    const uint32_t a = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t c = FBase.AjouterRessource(G::Classe, QStringLiteral("C"));
    const uint32_t bb = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    FBase.Inscrire(e, a, TDateTime(), EncodeDate(2025, 1, 31));
    FBase.Inscrire(e, bb);
    FBase.Inscrire(e, c);
    TRequetesVisuEleve& v = *b.RequetesVisuEleve;
    EXPECT_EQ(v.LibelleDateEntreeALaDate(e, a, EncodeDate(2025, 1, 10)), QStringLiteral("Début d'année"));
    EXPECT_EQ(v.LibelleDateEntreeALaDate(e, a, EncodeDate(2025, 2, 10)), QString()) << "after his exit";
    EXPECT_FALSE(v.LibelleDateSortieALaDate(e, a, EncodeDate(2025, 1, 10)).isEmpty());
    EXPECT_EQ(v.LibelleDateEntree(e, a), QStringLiteral("Début d'année"));
    EXPECT_EQ(v.LibelleClassesEleve(e, true), QStringLiteral("A, C et B"));
    EXPECT_EQ(v.LibelleClassesEleve(e, false), QStringLiteral("A, C, B"));
}

TEST_F(RequetesVisuPersonnes, EnfantsDuResponsable) {
    const uint32_t parent = Responsable(QStringLiteral("Martin"), QStringLiteral("Anne Marie"));
    const uint32_t sansClasse = Eleve(QStringLiteral("Martin"), QStringLiteral("Aline"));
    const uint32_t avecClasse = Eleve(QStringLiteral("Martin"), QStringLiteral("Bruno"));
    const uint32_t l1 = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    FBase.Inscrire(avecClasse, l1);
    b.XiRelationEleveResponsable->Ajouter(TypeRelationEleveResponsable{0, avecClasse, parent, 1, 0});
    b.XiRelationEleveResponsable->Ajouter(TypeRelationEleveResponsable{0, sansClasse, parent, 1, 0});
    TRequetesVisuResponsable& v = *b.RequetesVisuResponsable;
    EXPECT_EQ(v.LibelleEnfantsDuResponsable(parent, true), QStringLiteral("Aline Martin, Bruno Martin  (L1)"));
    EXPECT_EQ(v.LibelleEnfantsDuResponsable(parent, false), QStringLiteral("Aline Martin, Bruno Martin"));
    EXPECT_EQ(v.LibelleResponsableDeNumero(parent, M::MNP_1er_PrenomFormatte), QString());
    EXPECT_EQ(v.LibelleResponsableDeNumero(parent, M::MNP_Nom_Prenoms), QStringLiteral("Martin Anne Marie"));
}

TEST_F(RequetesVisuPersonnes, EntreprisesEtMaitresDeStage) {
    TypeLieu lieu;
    lieu.Libelle = QStringLiteral("Paris");
    TypeEntreprise e;
    b.XiEntreprise->InitialiserArticle(e);
    e.Nom = QStringLiteral("Acme");
    e.Adresse.Adresse1 = QStringLiteral("1 rue X");
    e.Adresse.CodePostal = QStringLiteral("75001");
    e.Adresse.Ville = b.XiLieu->Ajouter(lieu);
    e.Responsable.Nom = QStringLiteral("Dupont");
    e.Responsable.Prenoms = QStringLiteral("Luc");
    const uint32_t acme = b.XiEntreprise->Ajouter(e);
    e.Nom = QStringLiteral("Sans Rue");
    e.Adresse.Adresse1.clear();
    const uint32_t sansRue = b.XiEntreprise->Ajouter(e);
    TypeEntreprise vide;
    b.XiEntreprise->InitialiserArticle(vide);
    vide.Nom = QStringLiteral("Vide");
    const uint32_t sansAdresse = b.XiEntreprise->Ajouter(vide);

    TRequetesVisuEntreprise& v = *b.RequetesVisuEntreprise;
    const TypeParametresAffichage adresse = Params({P::PAI_Adresse1, P::PAI_CodePostal, P::PAI_Ville});
    EXPECT_EQ(v.LibelleEntreprise(acme, adresse, cSep), QStringLiteral("Acme - 1 rue X 75001 Paris"));
    EXPECT_EQ(v.LibelleEntreprise(sansRue, adresse, cSep), QStringLiteral("Sans Rue - 75001 Paris"));
    EXPECT_EQ(v.LibelleEntreprise(999, adresse, cSep), QString());
    IRequetesVisuIndividu& contact = v;
    EXPECT_EQ(contact.CiviliteIndividuNumero(acme), QString());
    EXPECT_EQ(contact.NomEtPrenomIndividuNumero(acme, M::MNP_Civ_Nom), QStringLiteral("Dupont"));
    EXPECT_EQ(contact.NomEtPrenomIndividuNumero(acme, M::MNP_1er_PrenomFormatte), QString());
    EXPECT_EQ(contact.VilleIndividuNumero(acme), QStringLiteral("Paris"));

    TypeMaitreDeStage m;
    b.XiMaitreDeStage->InitialiserArticle(m);
    m.NumeroCivilite = FMonsieur;
    m.Nom = QStringLiteral("Tuteur");
    m.Prenoms = QStringLiteral("Marc");
    m.Email = QStringLiteral(" t@exemple.fr ");
    m.NumeroEntreprise = sansAdresse;
    const uint32_t tuteur = b.XiMaitreDeStage->Ajouter(m);
    TRequetesVisuMaitreDeStage& vm = *b.RequetesVisuMaitreDeStage;
    IRequetesVisuIndividu& maitre = vm;
    for (auto adresseDe : {&IRequetesVisuIndividu::Adresse1IndividuNumero, &IRequetesVisuIndividu::CodePostalIndividuNumero,
                           &IRequetesVisuIndividu::VilleIndividuNumero, &IRequetesVisuIndividu::PaysIndividuNumero})
        EXPECT_EQ((maitre.*adresseDe)(tuteur), QString());
    EXPECT_EQ(maitre.NomEtPrenomIndividuNumero(tuteur, M::MNP_Civ_Prenom_Nom), QStringLiteral("M. Marc Tuteur"));
    EXPECT_EQ(maitre.CiviliteIndividuNumero(tuteur), QStringLiteral("M."));
    EXPECT_EQ(vm.NomEntrepriseMaitreDeStage(tuteur), QStringLiteral("Vide"));
    EXPECT_EQ(vm.EmailMaitreDeStage(tuteur), QStringLiteral("t@exemple.fr"));
    m.NumeroEntreprise = acme;
    b.XiMaitreDeStage->Modifier(tuteur, &m);
    EXPECT_EQ(maitre.Adresse1IndividuNumero(tuteur), QStringLiteral("1 rue X"));
}

// A staff member linked to a user, without a users base: empty texts; his own record otherwise.
TEST_F(RequetesVisuPersonnes, PersonnelLieSansBaseUtilisateurs) {
    TypeCopieUtilisateur copie;
    copie.Nom = QStringLiteral("Copie");
    copie.NoOriginal = 1;
    TypePersonnel p;
    b.XiPersonnel->InitialiserArticle(p);
    p.Genre = TypeGenrePersonnel::GP_CopieUtilisateur;
    p.NoTableExterne = b.XiCopieUtilisateur->Ajouter(copie);
    p.NumeroCivilite = FMonsieur;
    p.Nom = QStringLiteral("Lié");
    const uint32_t lie = b.XiPersonnel->Ajouter(p);
    const uint32_t seul = Personnel(QStringLiteral("Seul"), QStringLiteral("Jean Marc"));
    TRequetesVisuPersonnel& v = *b.RequetesVisuPersonnel;
    EXPECT_EQ(v.LibellePersonnelDeNumero(lie, M::MNP_Nom), QString());
    EXPECT_EQ(v.LibelleCivilitePersonnel(lie), QString());
    EXPECT_TRUE(v.MotDePasseMasque(lie));
    EXPECT_EQ(v.LibellePersonnelDeNumero(seul, M::MNP_Nom_Prenoms), QStringLiteral("Seul Jean Marc"));
    EXPECT_EQ(v.LibellePersonnelDeNumero(seul, M::MNP_1er_PrenomFormatte), QString());
    EXPECT_EQ(v.CiviliteNomPrenomsPersonnel(seul), QStringLiteral(" Seul Jean Marc"));
    IRequetesVisuIndividu& individu = v;
    EXPECT_EQ(individu.Adresse1IndividuNumero(seul), QString());
}

// Every text of these objects over people whose passwords are known: none holds a password, and
// every password shows as the same mask, whatever its length or masking flag.
TEST_F(RequetesVisuPersonnes, AucunMotDePasseAffiche) {
    const QString motsDePasse[] = {QStringLiteral("Zq9"), QStringLiteral("Xy7!MotDePas")};
    QList<uint32_t> profs, eleves, responsables, personnels;
    for (int i = 0; i < 4; ++i) {
        const QString mdp = motsDePasse[i % 2];
        const bool masquer = i >= 2;
        const QString suffixe = QString::number(i);
        profs.append(Professeur(QStringLiteral("P") + suffixe, FMonsieur, QStringLiteral("Prof") + suffixe, QStringLiteral("Pi")));
        Authentifier(profs.last(), TypeGenreConnexion::GConnex_Professeur, QStringLiteral("prof") + suffixe, mdp, masquer);
        eleves.append(Eleve(QStringLiteral("Eleve") + suffixe, QStringLiteral("Ei"), QStringLiteral("N") + suffixe));
        Authentifier(eleves.last(), TypeGenreConnexion::GConnex_Eleve, QStringLiteral("eleve") + suffixe, mdp, masquer);
        responsables.append(Responsable(QStringLiteral("Resp") + suffixe, QStringLiteral("Ri")));
        Authentifier(responsables.last(), TypeGenreConnexion::GConnex_Responsable, QStringLiteral("resp") + suffixe, mdp,
                     masquer);
        b.XiRelationEleveResponsable->Ajouter(TypeRelationEleveResponsable{0, eleves.last(), responsables.last(), 1, 0});
        personnels.append(Personnel(QStringLiteral("Pers") + suffixe, QStringLiteral("Si")));
        Authentifier(personnels.last(), TypeGenreConnexion::GConnex_Personnel, QStringLiteral("pers") + suffixe, mdp,
                     masquer);
    }
    const uint32_t sansMotDePasse = Professeur(QStringLiteral("Z"), 0, QStringLiteral("Sans"), QString());

    TRequetesVisuProfesseur& vp = *b.RequetesVisuProfesseur;
    TRequetesVisuEleve& ve = *b.RequetesVisuEleve;
    TRequetesVisuResponsable& vr = *b.RequetesVisuResponsable;
    TRequetesVisuPersonnel& vs = *b.RequetesVisuPersonnel;
    EXPECT_EQ(vp.MotDePasseProfesseur(sansMotDePasse), QString());
    const QString masque = vp.MotDePasseProfesseur(profs[0]);
    EXPECT_FALSE(masque.isEmpty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vp.MotDePasseProfesseur(profs[i]), masque);
        EXPECT_EQ(ve.MotDePasseEleve(eleves[i]), masque);
        EXPECT_EQ(vr.MotDePasseResponsable(responsables[i]), masque);
        EXPECT_EQ(vs.MotDePassePersonnel(personnels[i]), masque);
        EXPECT_EQ(vp.MotDePasseMasque(profs[i]), i >= 2);
    }

    TypeParametresAffichage tous;
    for (int p = 0; p <= int(P::PAI_Telephone); ++p)
        tous.Inclure(P(p));
    const TypeDomaine annee = TypeDomaine::Complet();
    const TDateTime date = EncodeDate(2025, 1, 10);
    using Texte = std::function<QString(uint32_t)>;
    const auto individu = [](IRequetesVisuIndividu& AVisu) {
        QList<Texte> textes;
        for (int m = 0; m <= int(M::MNP_1er_PrenomFormatte); ++m)
            textes.append([&AVisu, m](uint32_t n) { return AVisu.NomEtPrenomIndividuNumero(n, M(m)); });
        for (auto texte : {&IRequetesVisuIndividu::CiviliteIndividuNumero, &IRequetesVisuIndividu::Adresse1IndividuNumero,
                           &IRequetesVisuIndividu::Adresse2IndividuNumero, &IRequetesVisuIndividu::Adresse3IndividuNumero,
                           &IRequetesVisuIndividu::Adresse4IndividuNumero, &IRequetesVisuIndividu::CodePostalIndividuNumero,
                           &IRequetesVisuIndividu::VilleIndividuNumero, &IRequetesVisuIndividu::TexteVideIndividuNumero,
                           &IRequetesVisuIndividu::ProvinceIndividuNumero, &IRequetesVisuIndividu::PaysIndividuNumero})
            textes.append([&AVisu, texte](uint32_t n) { return (AVisu.*texte)(n); });
        return textes;
    };
    QList<Texte> textesProf = individu(vp);
    textesProf += QList<Texte>{
        [&](uint32_t n) { return vp.LibelleProfesseur(n, tous, cSep); },
        [&](uint32_t n) { return vp.LibelleListeProfesseurs({n}, tous, {}, cSep); },
        [&](uint32_t n) { return vp.CiviliteProfesseur(n); }, [&](uint32_t n) { return vp.EmailProfesseur(n); },
        [&](uint32_t n) { return vp.LibelleStatutProfesseur(n); }, [&](uint32_t n) { return vp.TauxStatutProfesseur(n); },
        [&](uint32_t n) { return vp.CoutsHorairesProfesseur(n, tous, {}); },
        [&](uint32_t n) { return vp.NomAutorisationProfesseur(n); },
        [&](uint32_t n) { return vp.QuotiteProfesseurSurDomaine(n, annee); },
        [&](uint32_t n) { return vp.LoginProfesseur(n); }, [&](uint32_t n) { return vp.LoginCASProfesseur(n); },
        [&](uint32_t n) { return vp.MotDePasseProfesseur(n); },
    };
    QList<Texte> textesEleve = individu(ve);
    textesEleve += QList<Texte>{
        [&](uint32_t n) { return ve.NomEleve(n); }, [&](uint32_t n) { return ve.PrenomEleve(n); },
        [&](uint32_t n) { return ve.NomPrenomEleve(n); }, [&](uint32_t n) { return ve.LibelleEleve(n, tous); },
        [&](uint32_t n) { return ve.LibelleListeEleves({n}, tous, TypeParamChampTri::CT_Nom); },
        [&](uint32_t n) { return ve.LibelleDateNaissance(n); },
        [&](uint32_t n) { return ve.LibelleDateNaissanceAvecSeparateur(n, QStringLiteral("-")); },
        [&](uint32_t n) { return ve.LibelleClassesEleve(n, true); },
        [&](uint32_t n) { return ve.LibelleClassesALaDate(n, tous, date, {}); },
        [&](uint32_t n) { return ve.LibelleTDALaDate(n, tous, date, {}); },
        [&](uint32_t n) { return ve.LibelleOptionsALaDate(n, tous, date, {}); },
        [&](uint32_t n) { return ve.LibelleGroupesALaDate(n, tous, date, {}); },
        [&](uint32_t n) { return ve.LibelleDureeCoursEleve(n, annee); },
        [&](uint32_t n) { return ve.NomGroupeProprietaireEleve(n); },
        [&](uint32_t n) { return ve.LoginEleve(n); }, [&](uint32_t n) { return ve.LoginCASEleve(n); },
        [&](uint32_t n) { return ve.MotDePasseEleve(n); }, [&](uint32_t n) { return ve.EmailEleve(n); },
        [&](uint32_t n) { return ve.NumeroNationalEleve(n); }, [&](uint32_t n) { return ve.IdentifiantEleve(n); },
        [&](uint32_t n) { return ve.TelephoneFixeEleve(n); }, [&](uint32_t n) { return ve.TelephonePortableEleve(n); },
        [&](uint32_t n) { return ve.IndicatifPortableEleve(n); }, [&](uint32_t n) { return ve.CursusAnterieurEleve(n); },
        [&](uint32_t n) { return ve.LieuNaissanceEleve(n); }, [&](uint32_t n) { return ve.NationaliteEleve(n); },
        [&](uint32_t n) { return ve.LibelleModaliteAdmissionEleve(n); },
        [&](uint32_t n) { return ve.LibelleMajeurEleve(n); }, [&](uint32_t n) { return ve.LibelleSexeEleve(n, true); },
    };
    QList<Texte> textesResponsable = individu(vr);
    textesResponsable += QList<Texte>{
        [&](uint32_t n) { return vr.EmailResponsable(n); }, [&](uint32_t n) { return vr.IdentifiantDeResponsable(n); },
        [&](uint32_t n) { return vr.LoginCASResponsable(n); }, [&](uint32_t n) { return vr.MotDePasseResponsable(n); },
        [&](uint32_t n) { return vr.LibelleEnfantsDuResponsable(n, true); },
    };
    QList<Texte> textesPersonnel = individu(vs);
    textesPersonnel += QList<Texte>{
        [&](uint32_t n) { return vs.CiviliteNomPrenomsPersonnel(n); }, [&](uint32_t n) { return vs.LoginPersonnel(n); },
        [&](uint32_t n) { return vs.LoginCASPersonnel(n); }, [&](uint32_t n) { return vs.MotDePassePersonnel(n); },
    };
    const auto verifier = [&](const QList<Texte>& ATextes, const QList<uint32_t>& ANumeros) {
        for (uint32_t numero : ANumeros)
            for (qsizetype i = 0; i < ATextes.size(); ++i) {
                const QString texte = ATextes[i](numero);
                for (const QString& mdp : motsDePasse)
                    EXPECT_FALSE(texte.contains(mdp)) << "text " << i << ": " << texte.toStdString();
            }
    };
    verifier(textesProf, profs);
    verifier(textesEleve, eleves);
    verifier(textesResponsable, responsables);
    verifier(textesPersonnel, personnels);
    EXPECT_EQ(vp.LoginProfesseur(profs[1]), QStringLiteral("prof1")) << "logins still show";
}

} // namespace requetesvisupersonnes_test
} // namespace zv
