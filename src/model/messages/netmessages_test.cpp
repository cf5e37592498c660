// The stored message tables: each layout pinned with bytes written by hand, the older layouts of
// sent letters, letter templates and e-mail templates, the predefined SMS and letter templates,
// and the SQL export.

#include "model/messages/testsupportmessages.h"

#include "foundation/errors/resultat.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/messages/servicesmessages.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace zv {
namespace netmessages_test {
namespace {

using enum TypeGenreIndividu;

QByteArray Rang(TNetBase& ABase, const char* ATag, uint32_t ANumero) {
    TNetXi* table = ABase.GetNetTableParNom(QString::fromLatin1(ATag));
    EXPECT_NE(table, nullptr) << ATag;
    if (!table)
        return {};
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    Ref<IErreur> erreur;
    table->EcrireArticle(formateur, ANumero, erreur);
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    return flux.Octets();
}

// Reads one row into the table of ATag; the conversion's errors.
Ref<IErreur> LireRang(TNetBase& ABase, const char* ATag, const QByteArray& AOctets) {
    TNetXi* table = ABase.GetNetTableParNom(QString::fromLatin1(ATag));
    EXPECT_NE(table, nullptr) << ATag;
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    Ref<IErreur> erreur;
    if (table)
        table->LireArticle(formateur, erreur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << "bytes left after the row";
    return erreur;
}

QString ClasseDe(TNetBase& ABase, const char* ATag) {
    TNetXi* table = ABase.GetNetTableParNom(QString::fromLatin1(ATag));
    return table ? QString::fromLatin1(table->ClassType().FNom) : QString();
}

uint32_t Personne(TXiClientServeur<test::TypePersonneEssai>& AXi, const char* ANom) {
    return AXi.Ajouter(test::TypePersonneEssai{0, QString::fromUtf8(ANom)});
}

// ---- Layouts pinned by hand

TEST(NetMessages, LaDispositionDesLettresTypes) {
    test::TBaseMessagesEssai base;
    TXiLettreType& lettres = *base.Xi().XiLettreType;
    TypeLettreTypeCP l;
    l._OrigineCreation = 2;
    l.Libelle = QStringLiteral("Relevé");
    l._Categorie = 4;
    l.DelaiLettreTypeSuivante = 15;
    l.NumeroFichierExterne =
        base.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, genres_fichier_externe::LettreType, QStringLiteral("r.COU"), 0, {}});
    l.DateCreation = TDateTime(45000.5);
    l._GenreDestinataire = 2;
    l._GenreCible = 1;
    l.ProposeeParDefaut = true;
    l.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_QRX, TypeProduitMaravel::PMV_ZV};
    l._OptionsVisibilite = 1;
    l.FichierPresent = true;
    l.NumeroEntete = base.Xi().XiEntete->NumeroEntetePrincipal();
    const uint32_t numero = lettres.Ajouter(l);
    ASSERT_EQ(lettres.IdentDepuisNumero(numero), 1u);

    test::TOctets attendu;
    attendu.Ligne().Cardinal(1).Integer(2).Chaine(QStringLiteral("Relevé")).Integer(4).Cardinal(0).Cardinal(15)
        .Cardinal(1);
    attendu.Double(45000.5).Integer(2).Integer(1).Octet(1).Octet(0x14).Cardinal(1).Octet(1).Cardinal(1);
    EXPECT_EQ(Rang(base.Base(), "LETTRETYPE", numero).toHex(), attendu.Valeur().toHex());

    // Read back: marked as of the extraction.
    test::TBaseMessagesEssai autre;
    autre.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, genres_fichier_externe::LettreType, QStringLiteral("r.COU"), 0, {}});
    EXPECT_EQ(LireRang(autre.Base(), "LETTRETYPE", attendu.Valeur()), nullptr);
    const uint32_t lu = autre.Xi().XiLettreType->LettreTypeDeLibelleEtGenre(QStringLiteral("relevé"), 2);
    ASSERT_NE(lu, 0u);
    const TypeLettreTypeCP& r = autre.Xi().XiLettreType->ArticleExistant(lu);
    EXPECT_TRUE(r.EstExtrait);
    EXPECT_EQ(r.NumeroEntete, autre.Xi().XiEntete->NumeroEntetePrincipal());
    EXPECT_EQ(TXiLettreType::OptionsVisibiliteDe(r),
              TypeOptionsVisibiliteMessage{TypeOptionVisibiliteMessage::OVM_Etudiants});
}

TEST(NetMessages, LaDispositionDesModelesSMSEtCourriels) {
    test::TBaseMessagesEssai base;
    TypeSMSTypeCP s;
    s._OrigineCreation = 1;
    s._GenreDestinataire = 3;
    s._Categorie = 7;
    s.Libelle = QStringLiteral("S");
    s.Texte = QStringLiteral("«Nom»");
    s.ProposeParDefaut = true;
    s.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_VORNIK};
    s._OptionsVisibilite = 2;
    const uint32_t sms = base.Xi().XiSMSType->Ajouter(s);
    ASSERT_EQ(base.Xi().XiSMSType->IdentDepuisNumero(sms), 4u); // after the three predefined ones
    test::TOctets attenduSMS;
    attenduSMS.Ligne().Cardinal(4).Integer(1).Integer(3).Integer(7).Chaine(QStringLiteral("S"))
        .Chaine(QStringLiteral("«Nom»"));
    attenduSMS.Octet(1).Octet(0x02).Cardinal(2);
    EXPECT_EQ(Rang(base.Base(), "SMSTYPE", sms).toHex(), attenduSMS.Valeur().toHex());

    TypeMailTypeCP m;
    m._Categorie = 3;
    m.Libelle = QStringLiteral("M");
    m.Objet = QStringLiteral("O");
    m.Texte = QStringLiteral("T");
    m.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
    m._OptionsVisibilite = 0;
    const uint32_t mail = base.Xi().XiMailType->Ajouter(m);
    test::TOctets attenduMail;
    attenduMail.Ligne().Cardinal(1).Integer(0).Integer(3).Chaine(QStringLiteral("M")).Chaine(QStringLiteral("O"));
    attenduMail.Chaine(QStringLiteral("T")).Octet(0x10).Cardinal(0);
    EXPECT_EQ(Rang(base.Base(), "MAILTYPE", mail).toHex(), attenduMail.Valeur().toHex());

    TypeSignatureCP g{0, TypeOrigineCreationEntete::OCE_Pre_Principal, QStringLiteral("Sig"), {0x01, 0x02, 0x03}};
    const uint32_t signature = base.Xi().XiSignature->Ajouter(g);
    test::TOctets attenduSignature;
    attenduSignature.Ligne().Cardinal(1).Octet(1).Chaine(QStringLiteral("Sig")).Integer(3).Hex("010203");
    EXPECT_EQ(Rang(base.Base(), "SIGNATURE", signature).toHex(), attenduSignature.Valeur().toHex());
}

TEST(NetMessages, LaDispositionDesMessagesEnvoyes) {
    test::TBaseMessagesEssai base;
    Personne(*base.Xi().XiEtudiants, "E1");
    const uint32_t etudiant = Personne(*base.Xi().XiEtudiants, "E2");
    const uint32_t parent = Personne(*base.Xi().XiParents, "P");
    const uint32_t fichier =
        base.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, genres_fichier_externe::LettreExp, QStringLiteral("x.doc"), 0, {}});

    TypeLettreEnvoyeeCP l;
    l._GenreDestinataire = OrdinalGenreIndividu(GI_Parent);
    l.NomDestinataire = QStringLiteral("P");
    l.NumeroDestinataire = parent;
    l._GenreCible = OrdinalGenreIndividu(GI_Etudiant);
    l.NomCible = QStringLiteral("E2");
    l.NomClasseCible = QStringLiteral("C");
    l.NumeroCible = etudiant;
    l._Categorie = 2;
    l.DateEnvoi = TDateTime(46000.25);
    l.NumeroFichierExterne = fichier;
    l.LibelleLettreType = QStringLiteral("L");
    l.ProduitEnvoyeur = TypeProduitMaravel::PMV_ZV;
    l.NumeroEntete = base.Xi().XiEntete->NumeroEntetePrincipal();
    l.Media = {TypeMediaLettre::MLE_Lettre, TypeMediaLettre::MLE_Courriel};
    const uint32_t lettre = base.Xi().XiLettreEnvoyee->Ajouter(l);
    test::TOctets attendu;
    attendu.Ligne().Cardinal(1).Integer(2).Chaine(QStringLiteral("P")).Cardinal(1).Integer(1)
        .Chaine(QStringLiteral("E2"));
    attendu.Chaine(QStringLiteral("C")).Cardinal(2).Integer(2);
    attendu.Double(46000.25).Cardinal(1).Chaine(QStringLiteral("L")).Cardinal(0).Octet(4).Cardinal(1).Octet(0x03);
    EXPECT_EQ(Rang(base.Base(), "LETTREENVOYEE", lettre).toHex(), attendu.Valeur().toHex());

    TypeSMSEnvoyeCP s;
    s.TQSMID = QStringLiteral("2612170830000000000042");
    s.DateEnvoi = TDateTime(46000.5);
    s._GenreCible = OrdinalGenreIndividu(GI_Etudiant);
    s.NomCible = QStringLiteral("E2");
    s.NomClasseCible = QStringLiteral("C");
    s.NumeroCible = etudiant;
    s._GenreDestinataire = OrdinalGenreIndividu(GI_ResponsableEntreprise); // no table: written as 0
    s.NomDestinataire = QStringLiteral("R");
    s.TelDestinataire = QStringLiteral("+33600000000");
    s.NumeroDestinataire = 5;
    s.LibelleSMSType = QStringLiteral("T");
    s.NumeroSMSType = base.Xi().XiSMSType->SMSTypeDe(1, 0, QStringLiteral("Connexion des étudiants"));
    s.Texte = QStringLiteral("txt");
    s.CodeStatut = -3;
    s.Erreur = QStringLiteral("err");
    s.Cout = 0.07;
    s.ProduitEnvoyeur = TypeProduitMaravel::PMV_ZV;
    s.EstExtrait = true;
    const uint32_t sms = base.Xi().XiSMSEnvoye->Ajouter(s);
    test::TOctets attenduSMS;
    attenduSMS.Ligne().Cardinal(1).Chaine(QStringLiteral("2612170830000000000042"));
    attenduSMS.Double(46000.5).Integer(1).Chaine(QStringLiteral("E2")).Chaine(QStringLiteral("C")).Cardinal(2);
    attenduSMS.Integer(4).Chaine(QStringLiteral("R")).Chaine(QStringLiteral("+33600000000")).Cardinal(0);
    attenduSMS.Chaine(QStringLiteral("T")).Cardinal(2).Chaine(QStringLiteral("txt")).Integer(-3).Chaine(QStringLiteral("err"));
    attenduSMS.Double(0.07).Octet(4).Octet(1);
    EXPECT_EQ(Rang(base.Base(), "SMSENVOYE", sms).toHex(), attenduSMS.Valeur().toHex());

    // A recipient kind outside the list gets no number when read.
    test::TBaseMessagesEssai autre;
    Personne(*autre.Xi().XiEtudiants, "E1");
    Personne(*autre.Xi().XiEtudiants, "E2");
    test::TOctets horsListe;
    horsListe.Ligne().Cardinal(7).Chaine(QStringLiteral("ID7"));
    horsListe.Double(1).Integer(1).Chaine({}).Chaine({}).Cardinal(2);
    horsListe.Integer(6).Chaine({}).Chaine({}).Cardinal(3);
    horsListe.Chaine({}).Cardinal(0).Chaine({}).Integer(0).Chaine({});
    horsListe.Double(0).Octet(4).Octet(0);
    EXPECT_EQ(LireRang(autre.Base(), "SMSENVOYE", horsListe.Valeur()), nullptr);
    const TypeSMSEnvoyeCP& lu = autre.Xi().XiSMSEnvoye->ArticleExistant(autre.Xi().XiSMSEnvoye->SMSDeTQSMID(QStringLiteral("ID7")));
    EXPECT_EQ(lu.NumeroDestinataire, 0u);
    EXPECT_EQ(lu.NumeroCible, 2u);
}

// ---- Older layouts

// A sent letter of the layout before 10.0.0.
QByteArray LettreAvant10(int32_t AGenreDestinataire, uint32_t AIdentDestinataire) {
    test::TOctets o;
    o.Ligne().Cardinal(3).Integer(AGenreDestinataire).Chaine(QStringLiteral("D")).Cardinal(AIdentDestinataire);
    o.Integer(OrdinalGenreIndividu(GI_Etudiant)).Chaine(QStringLiteral("C")).Chaine({}).Cardinal(1).Integer(0);
    o.Double(40000).Cardinal(1).Chaine(QStringLiteral("Modèle")).Cardinal(0).Octet(4);
    return o.Valeur();
}

TEST(NetMessages, UneLettreEnvoyeeAvant10) {
    test::TBaseMessagesEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({9, 5, 0, 3}), true);
    ASSERT_EQ(ClasseDe(base.Base(), "LETTREENVOYEE"), QStringLiteral("TNetLettreEnvoyeeAvant10_0_0"));
    Personne(*base.Xi().XiEtudiants, "E");
    base.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, genres_fichier_externe::LettreExp, QStringLiteral("a.doc"), 0, {}});
    base.Xi().XiEntete->Vider();

    // Staff were not translated then: 0 without error.
    const Ref<IErreur> erreur = LireRang(base.Base(), "LETTREENVOYEE", LettreAvant10(OrdinalGenreIndividu(GI_Personnel), 5));
    EXPECT_EQ(erreur, nullptr) << FormaterResultatAvecDetails(erreur.get()).toStdString();
    TXiLettreEnvoyee& lettres = *base.Xi().XiLettreEnvoyee;
    ASSERT_EQ(lettres.NbArticles(), 1);
    TCardinalDynArray numeros;
    lettres.ListeNumeros(numeros);
    const TypeLettreEnvoyeeCP& l = lettres.ArticleExistant(numeros[0]);
    EXPECT_EQ(l.NumeroDestinataire, 0u);
    EXPECT_EQ(l.NumeroCible, 1u);
    EXPECT_EQ(l.NumeroEntete, 0u);
    EXPECT_EQ(l.Media, TypeMediaLettreEnvoyee{TypeMediaLettre::MLE_Lettre});
    EXPECT_EQ(l.LibelleLettreType, QStringLiteral("Modèle"));

    // A student that does not exist is an error.
    test::TBaseMessagesEssai autre;
    autre.Base().SetVersionFichier(TypeVersion::Create({9, 5, 0, 3}), true);
    Personne(*autre.Xi().XiEtudiants, "E");
    autre.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, genres_fichier_externe::LettreExp, QStringLiteral("a.doc"), 0, {}});
    EXPECT_NE(LireRang(autre.Base(), "LETTREENVOYEE", LettreAvant10(OrdinalGenreIndividu(GI_Etudiant), 99)), nullptr);
}

TEST(NetMessages, UneLettreTypeAvant10) {
    test::TBaseMessagesEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({9, 0, 0, 0}), true);
    ASSERT_EQ(ClasseDe(base.Base(), "LETTRETYPE"), QStringLiteral("TNetLettreTypeAvant10_0_0"));
    base.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, genres_fichier_externe::LettreType, QStringLiteral("a.COU"), 0, {}});
    test::TOctets o;
    o.Ligne().Cardinal(4).Integer(0).Chaine(QStringLiteral("Ancienne")).Integer(1).Cardinal(0).Cardinal(0).Cardinal(1);
    o.Double(39000).Integer(0).Integer(0).Octet(0).Octet(0x10).Integer(1).Octet(1);
    EXPECT_EQ(LireRang(base.Base(), "LETTRETYPE", o.Valeur()), nullptr);
    const uint32_t lu = base.Xi().XiLettreType->LettreTypeDeLibelleEtGenre(QStringLiteral("Ancienne"), 0);
    ASSERT_NE(lu, 0u);
    const TypeLettreTypeCP& l = base.Xi().XiLettreType->ArticleExistant(lu);
    EXPECT_EQ(l.NumeroEntete, 0u);
    EXPECT_TRUE(l.EstExtrait);
    EXPECT_EQ(l._OptionsVisibilite, 1u);
}

TEST(NetMessages, LesBalisesAccentueesDesCourrielsAvant12) {
    struct Cas {
        std::vector<uint8_t> FVersion;
        const char* FClasse;
        const char* FTexte;
        const char* FObjet;
    };
    const Cas cas[] = {
        {{11, 0, 4, 0}, "TNetMailTypeAvant12_0_0", "«Duree» puis «Duree», «Matiere» «Creneau»", "«Periode» «LibelleLong»"},
        {{12, 0, 0, 0}, "TNetMailType", "«Durée» puis «Durée», «Matière» «Créneau»", "«Période» «LibelléLong»"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.FClasse);
        test::TBaseMessagesEssai base;
        base.Base().SetVersionFichier(TypeVersion::Create(c.FVersion), true);
        ASSERT_EQ(ClasseDe(base.Base(), "MAILTYPE"), QString::fromLatin1(c.FClasse));
        test::TOctets o;
        o.Ligne().Cardinal(5).Integer(0).Integer(0).Chaine(QStringLiteral("M"));
        o.Chaine(QStringLiteral("«Période» «LibelléLong»"));
        o.Chaine(QStringLiteral("«Durée» puis «Durée», «Matière» «Créneau»")).Octet(0x10).Cardinal(0);
        EXPECT_EQ(LireRang(base.Base(), "MAILTYPE", o.Valeur()), nullptr);
        const uint32_t lu = base.Xi().XiMailType->MailTypeDe(0, QStringLiteral("M"));
        ASSERT_NE(lu, 0u);
        const TypeMailTypeCP& m = base.Xi().XiMailType->ArticleExistant(lu);
        EXPECT_EQ(m.Texte, QString::fromUtf8(c.FTexte));
        EXPECT_EQ(m.Objet, QString::fromUtf8(c.FObjet));
    }
    // Only the exact case is replaced.
    QString texte = QStringLiteral("«durée» «Durée»");
    EXPECT_TRUE(TActionRemplacementBalisesAccentuees::RemplacerBalises(texte));
    EXPECT_EQ(texte, QStringLiteral("«durée» «Duree»"));
}

// ---- Predefined SMS templates

TEST(NetMessages, UneBaseSansLaConnexionDesEtudiantsLaRetrouveSeule) {
    test::TBaseMessagesEssai base;
    TXiSMSType& sms = *base.Xi().XiSMSType;
    const int32_t motDePasse = OrdinalCategorieMessage(TypeCategorieMessage::CM_MotDePasse);
    const uint32_t enseignants = sms.SMSTypeDe(0, motDePasse, QStringLiteral("Connexion des enseignants"));
    const uint32_t etudiants = sms.SMSTypeDe(1, motDePasse, QStringLiteral("Connexion des étudiants"));
    const uint32_t personnels = sms.SMSTypeDe(3, motDePasse, QStringLiteral("Connexion des personnels"));
    ASSERT_TRUE(enseignants && etudiants && personnels);
    const TypeSMSTypeCP& e = sms.ArticleExistant(etudiants);
    EXPECT_EQ(e.Texte, QStringLiteral("«EspaceNET»\r\nIdentifiant : «IdentNetEtu.» Mot de passe : «MotDePasseEtu.»"));
    EXPECT_EQ(e._OptionsVisibilite, 1u);
    EXPECT_EQ(e._OrigineCreation, 2);
    EXPECT_EQ(sms.ArticleExistant(personnels)._OptionsVisibilite, 0u);

    // Read-only: looked up, never made.
    sms.Supprimer(etudiants);
    sms.Vider();
    ASSERT_EQ(sms.NbArticles(), 0);
    TypeSMSTypeCP garde = {};
    garde._GenreDestinataire = 0;
    garde._Categorie = motDePasse;
    garde.Libelle = QStringLiteral("Connexion des enseignants");
    const uint32_t gardeEns = sms.Ajouter(garde);
    garde._GenreDestinataire = 3;
    garde.Libelle = QStringLiteral("Connexion des personnels");
    const uint32_t gardePer = sms.Ajouter(garde);
    EXPECT_EQ(base.Xi().AppliquerArticlesInitiaux(&TXiSMSType::Classe(), true), nullptr);
    EXPECT_EQ(sms.NbArticles(), 2);
    EXPECT_TRUE(sms.EstSMSTypeParDefaut(gardeEns));

    EXPECT_EQ(base.Xi().AppliquerArticlesInitiaux(&TXiSMSType::Classe(), false), nullptr);
    EXPECT_EQ(sms.NbArticles(), 3);
    EXPECT_EQ(sms.ArticleExistant(gardePer).Texte, QString()); // left as it was
    const uint32_t nouveau = sms.SMSTypeDe(1, motDePasse, QStringLiteral("Connexion des étudiants"));
    ASSERT_NE(nouveau, 0u);
    EXPECT_TRUE(sms.EstSMSTypeParDefaut(nouveau) && sms.EstSMSTypeParDefaut(gardePer));
    EXPECT_EQ(sms.SMSTypeDe(0, OrdinalCategorieMessage(TypeCategorieMessage::CM_Divers), QStringLiteral("Bonne rentrée")),
              0u);
}

// ---- Predefined letter templates

// This program's folders, the originals in a folder of the test.
class TConfigurationMessagesEssai : public TConfigurationFichierExterneZV {
    ZV_CLASSE(TConfigurationMessagesEssai, TConfigurationFichierExterneZV)
public:
    TConfigurationMessagesEssai(const QString& AProgramme) : TConfigurationFichierExterneZV(nullptr), FProgramme(AProgramme) {}

protected:
    void Remplir() override {
        TConfigurationFichierExterneZV::Remplir();
        Recenser({genres_fichier_externe::Originaux, FProgramme, QStringLiteral("Originaux"), {}});
    }

private:
    QString FProgramme;
};

class TInstanciateurMessagesEssai : public TImplemente<TObjetInterfacable, IInstanciateurConfigurationFichierExterne> {
    ZV_CLASSE(TInstanciateurMessagesEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TInstanciateurMessagesEssai(const QString& AProgramme) : TImplemente(true), FProgramme(AProgramme) {}
    Ref<IConfigurationFichierExterne> Instancier() override { return Creer<TConfigurationMessagesEssai>(FProgramme); }

private:
    QString FProgramme;
};

struct TModelesEssai {
    explicit TModelesEssai(int32_t AIndexBase = 0) : FBase(AIndexBase) {
        TXiFichierExterne& fichiers = *FBase.Xi().XiFichiers;
        fichiers.SetInstanciateurConfiguration(Creer<TInstanciateurMessagesEssai>(FProgramme.path()));
        fichiers.DefinirCheminBase(FBase.FDossier.path() + QStringLiteral("/base.zvn"));
        FDossierLettres = fichiers.RepertoireDuGenre(genres_fichier_externe::LettreType);
        FDossierOriginaux = fichiers.RepertoireDuGenre(genres_fichier_externe::Originaux);
    }
    static void Ecrire(const QString& ADossier, const char* ANom, const QByteArray& AContenu) {
        QDir().mkpath(ADossier);
        QFile f(ADossier + QLatin1Char('/') + QString::fromLatin1(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    void Appliquer(bool ALectureSeule) {
        EXPECT_EQ(FBase.Xi().AppliquerArticlesInitiaux(&TXiLettreType::Classe(), ALectureSeule), nullptr);
    }
    uint32_t Modele(TypeGenreIndividu AGenre, const char* ALibelle = "Mot de passe") const {
        return FBase.Xi().XiLettreType->LettreTypeDeLibelleEtGenre(QString::fromUtf8(ALibelle), OrdinalGenreIndividu(AGenre));
    }
    QByteArray Contenu(uint32_t ALettre) const {
        const uint32_t fichier = FBase.Xi().XiLettreType->ArticleExistant(ALettre).NumeroFichierExterne;
        QFile f(FBase.Xi().XiFichiers->CheminCompletDeFichier(fichier, false));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    QTemporaryDir FProgramme;
    test::TBaseMessagesEssai FBase;
    QString FDossierLettres;
    QString FDossierOriginaux;
};

TEST(NetMessages, SansLeDossierDesModelesAucuneLettreTypeNEstCreee) {
    TModelesEssai m;
    TModelesEssai::Ecrire(m.FDossierOriginaux, "ENS_MOTDEPASSE.COU", "ens");
    m.Appliquer(false);
    EXPECT_EQ(m.FBase.Xi().XiLettreType->NbArticles(), 0);
}

TEST(NetMessages, LesLettresTypesPredefiniesDepuisLesModeles) {
    TModelesEssai m;
    TModelesEssai::Ecrire(m.FDossierLettres, "PAR_RELEVEABS.COU", "par");
    TModelesEssai::Ecrire(m.FDossierOriginaux, "PAR_RELEVEABS.COU", "original");
    TModelesEssai::Ecrire(m.FDossierOriginaux, "ENS_MOTDEPASSE.COU", "ens");
    m.Appliquer(false);
    TXiLettreType& lettres = *m.FBase.Xi().XiLettreType;
    ASSERT_EQ(lettres.NbArticles(), 2);
    const uint32_t parents = m.Modele(GI_Parent, "Relevé d'absences");
    const uint32_t enseignants = m.Modele(GI_Enseignant);
    ASSERT_TRUE(parents && enseignants);
    EXPECT_EQ(m.Contenu(parents), QByteArray("par")); // the letter-template folder comes first
    EXPECT_EQ(m.Contenu(enseignants), QByteArray("ens"));
    const TypeLettreTypeCP& p = lettres.ArticleExistant(parents);
    EXPECT_EQ(p._OrigineCreation, OrdinalOrigineCreationLettreType(TypeOrigineCreationLettreType::OCLT_Pre_ParReleveAbs));
    EXPECT_EQ(p._GenreCible, OrdinalGenreIndividu(GI_Etudiant));
    EXPECT_EQ(p._Categorie, OrdinalCategorieMessage(TypeCategorieMessage::CM_Absence));
    EXPECT_EQ(p._OptionsVisibilite, 1u);
    EXPECT_TRUE(p.FichierPresent);
    EXPECT_TRUE(lettres.EstLettreTypeParDefaut(parents) && lettres.EstLettreTypeParDefaut(enseignants));
    EXPECT_TRUE(lettres.FichierLettreTypeExiste(parents));

    // A lost document is written again; a deleted template comes back.
    QFile::remove(m.FBase.Xi().XiFichiers->CheminCompletDeFichier(p.NumeroFichierExterne, false));
    const uint32_t fichierEns = lettres.ArticleExistant(enseignants).NumeroFichierExterne;
    QFile::remove(m.FBase.Xi().XiFichiers->CheminCompletDeFichier(fichierEns, false));
    lettres.Supprimer(enseignants);
    m.FBase.Xi().XiFichiers->Supprimer(fichierEns);
    m.Appliquer(false);
    // The lost file was the one of the template folder: the original takes its place.
    EXPECT_EQ(m.Contenu(parents), QByteArray("original"));
    EXPECT_NE(m.Modele(GI_Enseignant), 0u);
    EXPECT_EQ(lettres.NbArticles(), 2);
}

TEST(NetMessages, UneBaseEnLectureSeuleOuNonAfficheeNeFaitQueChercher) {
    for (const bool lectureSeule : {true, false}) {
        SCOPED_TRACE(lectureSeule);
        TModelesEssai m(lectureSeule ? 0 : 1);
        TModelesEssai::Ecrire(m.FDossierLettres, "ENS_MOTDEPASSE.COU", "ens");
        TModelesEssai::Ecrire(m.FDossierLettres, "PER_MOTDEPASSE.COU", "per");
        TXiLettreType& lettres = *m.FBase.Xi().XiLettreType;
        // One template there already, its document missing.
        TypeLettreTypeCP l;
        l.Libelle = QStringLiteral("Mot de passe");
        l._GenreDestinataire = OrdinalGenreIndividu(GI_Personnel);
        l.NumeroFichierExterne = m.FBase.Xi().XiFichiers->Ajouter(
            TypeFichierExterne{0, genres_fichier_externe::LettreType, QStringLiteral("PER_MOTDEPASSE2.COU"), 3, {}});
        const uint32_t existant = lettres.Ajouter(l);
        m.Appliquer(lectureSeule);
        EXPECT_EQ(lettres.NbArticles(), 1);
        EXPECT_TRUE(lettres.EstLettreTypeParDefaut(existant));
        EXPECT_EQ(m.Contenu(existant), QByteArray("<absent>"));
    }
}

TEST(NetMessages, UnModeleHorsDeSonDossierNEstPasLu) {
    TModelesEssai m;
    QTemporaryDir ailleurs;
    TModelesEssai::Ecrire(ailleurs.path(), "secret", "secret");
    QDir().mkpath(m.FDossierLettres);
    ASSERT_TRUE(QFile::link(ailleurs.path() + QStringLiteral("/secret"),
                            m.FDossierLettres + QStringLiteral("/ETU_MOTDEPASSE.COU")));
    m.Appliquer(false);
    EXPECT_EQ(m.Modele(GI_Etudiant), 0u);
}

TEST(NetMessages, UneLettreTypeRefuseeNeLaissePasSonFichier) {
    TModelesEssai m;
    const Ref<IServiceLettreType> service = CreerServiceLettreType(m.FBase.Xi().XiLettreType, &m.FBase.Xi());
    TFluxSerialisable contenu;
    contenu.Write("doc", 3);
    const auto creer = [&](const char* ANomFichier) {
        contenu.SetPosition(0);
        uint32_t cree = 0;
        service->Creer(QString::fromLatin1(ANomFichier), &contenu, TypeOrigineCreationLettreType::OCLT_Utilisateur,
                       QStringLiteral("Même"), TypeCategorieMessage::CM_Divers, TDateTime(1), GI_Parent, GI_Etudiant,
                       {}, cree);
        return cree;
    };
    const uint32_t premiere = creer("A.COU");
    ASSERT_NE(premiere, 0u);
    EXPECT_EQ(m.Contenu(premiere), QByteArray("doc"));
    // Same name, kind and products: refused, and its file with it.
    EXPECT_THROW(creer("B.COU"), Exception);
    TXiFichierExterne& fichiers = *m.FBase.Xi().XiFichiers;
    EXPECT_EQ(fichiers.NbArticles(), 1);
    EXPECT_FALSE(QFile::exists(m.FDossierLettres + QStringLiteral("/B.COU")));
}

// ---- SQL

TEST(NetMessages, LExportSql) {
    test::TBaseMessagesEssai base;
    const uint32_t etudiant = Personne(*base.Xi().XiEtudiants, "E");
    const uint32_t fichier =
        base.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, genres_fichier_externe::LettreType, QStringLiteral("a.COU"), 0, {}});
    TypeLettreTypeCP l;
    l.Libelle = QStringLiteral("L");
    l._OrigineCreation = 3;
    l._Categorie = 2;
    l._GenreDestinataire = 2;
    l._GenreCible = 1;
    l._OptionsVisibilite = 3;
    l.NumeroFichierExterne = fichier;
    base.Xi().XiLettreType->Ajouter(l);
    TypeLettreEnvoyeeCP e;
    e._GenreDestinataire = 9; // outside the list: empty text
    e._GenreCible = OrdinalGenreIndividu(GI_Etudiant);
    e.NumeroCible = etudiant;
    e.NumeroFichierExterne = fichier;
    e.ProduitEnvoyeur = TypeProduitMaravel::PMV_ZV;
    e.Media = {TypeMediaLettre::MLE_Lettre, TypeMediaLettre::MLE_Courriel};
    base.Xi().XiLettreEnvoyee->Ajouter(e); // its template gone: no template
    TypeMailTypeCP mail;
    mail.Libelle = QStringLiteral("M");
    mail._Categorie = 1;
    base.Xi().XiMailType->Ajouter(mail);
    TypeSMSEnvoyeCP s;
    s.TQSMID = QStringLiteral("1");
    s._GenreDestinataire = 1;
    s.NumeroDestinataire = etudiant;
    base.Xi().XiSMSEnvoye->Ajouter(s);
    base.Xi().XiSignature->Ajouter(TypeSignatureCP{0, {}, QStringLiteral("S"), {1}});

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    const auto resultat = testsupportsql::ExecuterSqlite(
        instructions,
        {QStringLiteral("SELECT ORIGINECREATION, CATEGORIE, GENREDESTINATAIRE, GENRECIBLE, OPTIONSVISIBILITE FROM ZVN_LETTRETYPE"),
         QStringLiteral("SELECT GENREDESTINATAIRE, GENRECIBLE, IDENTCIBLE, IDENTLETTRETYPE IS NULL, PRODUITENVOYEUR, MEDIA FROM ZVN_LETTREENVOYEE"),
         QStringLiteral("SELECT CATEGORIE, PRODUITS FROM ZVN_MAILTYPE"),
         QStringLiteral("SELECT GENREDESTINATAIRE, CATEGORIE, ORIGINECREATION, OPTIONSVISIBILITE FROM ZVN_SMSTYPE WHERE LIBELLE = 'Connexion des étudiants'"),
         QStringLiteral("SELECT TQSMID, IDENTDESTINATAIRE, IDENTSMSTYPE IS NULL FROM ZVN_SMSENVOYE"),
         QStringLiteral("SELECT LIBELLE FROM ZVN_SIGNATURE")});
    EXPECT_TRUE(resultat.Erreurs.isEmpty()) << resultat.Erreurs.toStdString() << "\n"
                                             << instructions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(resultat.Sortie.split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Relevé d'absences|Absence|Parent|Etudiant|Etudiants, "),
                           QStringLiteral("|Etudiant|1|1|ZORVANE|Courrier et e-mail"),
                           QStringLiteral("Demande Réservation|ZV"),
                           QStringLiteral("GI_Etudiant|CM_MotDePasse|OCSMST_Expl_MotDePasse|Etudiants"),
                           QStringLiteral("1|1|1"), QStringLiteral("S")}));
}

} // namespace
} // namespace netmessages_test
} // namespace zv
