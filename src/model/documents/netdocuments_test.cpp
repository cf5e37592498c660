// The stored document tables: each layout pinned with bytes written by hand, the older report-card
// layouts converted, the initial records, the conversion of old logos, the version of appearance
// of the import tables and the SQL export.

#include "model/documents/testsupportdocuments.h"

#include "foundation/errors/resultat.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/sql/structuretable.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"


#include <QtCore/QScopeGuard>
#include <gtest/gtest.h>

namespace zv {
namespace netdocuments_test {
namespace {

using S = TypeOptionsServiceEtMoyennePourBulletin;

// The row of record ANumero as the table's block holds it.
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

// ---- Layouts pinned by hand

TEST(NetDocuments, LaDispositionDesEntetes) {
    test::TBaseDocumentsEssai base;
    TXiEntete& entetes = *base.Xi().XiEntete;
    TypeEnteteCP e;
    entetes.InitialiserArticle(e);
    e.Libelle = QStringLiteral("Été");
    e.AffichageCadre = false;
    e.TailleR = 300;
    e.Texte = {QStringLiteral("L1"), QString(), QString(), QString(), QStringLiteral("L5")};
    e.AutorisationTexte[1] = false;
    e.Police = {QStringLiteral("Arial"), QStringLiteral("Sans")};
    e.Couleur[0] = -1;
    e.AlignementTexte = TypeAlignementTexte::at_Droit;
    e.Logo = {0xAB, 0xCD};
    const uint32_t numero = entetes.Ajouter(e);
    ASSERT_EQ(entetes.IdentDepuisNumero(numero), 2u);

    test::TOctets attendu;
    attendu.Ligne().Cardinal(2).Octet(0).Chaine(QStringLiteral("Été")).Octet(1).Cardinal(300).Cardinal(84);
    attendu.Octet(1).Octet(1).Octet(1).Octet(0);
    attendu.Chaine(QStringLiteral("L1")).Chaine({}).Chaine({}).Chaine({}).Chaine(QStringLiteral("L5"));
    attendu.Octet(1).Octet(0).Octet(1).Octet(1).Octet(1);
    attendu.Chaine(QStringLiteral("Arial")).Chaine(QStringLiteral("Sans"));
    attendu.Word(9).Word(9).Word(8).Word(8).Word(8);
    attendu.Word(2).Word(2).Word(0).Word(1).Word(0);
    attendu.Integer(-1).Integer(0).Integer(0).Integer(0).Integer(0);
    attendu.Octet(2).Integer(2).Hex("ABCD");
    EXPECT_EQ(Rang(base.Base(), "ENTETE", numero).toHex(), attendu.Valeur().toHex());

    // The same bytes read back give the same record.
    test::TBaseDocumentsEssai autre;
    autre.Xi().XiEntete->Vider();
    EXPECT_EQ(LireRang(autre.Base(), "ENTETE", attendu.Valeur()), nullptr);
    const uint32_t lu = autre.Xi().XiEntete->EnteteDeLibelle(QStringLiteral("Été"));
    ASSERT_NE(lu, 0u);
    const TypeEnteteCP& l = autre.Xi().XiEntete->ArticleExistant(lu);
    EXPECT_EQ(l.Police[1], QStringLiteral("Sans"));
    EXPECT_EQ(l.Logo, (std::vector<uint8_t>{0xAB, 0xCD}));
    EXPECT_EQ(l.AlignementTexte, TypeAlignementTexte::at_Droit);
}

TEST(NetDocuments, LesDispositionsCourantesDesMaquettes) {
    test::TBaseDocumentsEssai base;
    TXiMaquetteBulletin& bulletins = *base.Xi().XiMaquetteBulletin;
    TypeMaquetteBulletin b;
    b.Libelle = QStringLiteral("B");
    b.Titre = QStringLiteral("T");
    b.OptionEnteteEtablissement = TypeOptionEnteteEtablissementPourReleveEtBulletin::TOEERB_EnteteSaisi;
    b.NomEntete = QStringLiteral("N");
    b.NumeroEntete = base.Xi().XiEntete->NumeroEntetePrincipal();
    b.OptionsAffichageEleve = {TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherPhoto};
    b.OptionsAffichageDestinataire = {TypeOptionsAffichageDestinatairePourReleveEtBulletin::TOADRB_EncadrerAdresse};
    b.OptionsAffichageMentionParticuliere = {TypeOptionsMentionParticulirePourReleveEtBulletin::TOMPRB_AfficherMention};
    b.LibelleMention = QStringLiteral("M");
    b.LibelleAppreciation = QStringLiteral("A");
    b.OptionsAffichageServiceEtMoyenne = {S::TOSMB_AfficherECTS, S::TOSMB_AutoriserCorrection,
                                          S::TOSMB_AfficherMoyennesParGenre};
    b.LibelleCorrection = QStringLiteral("C");
    b.LibelleMoyenneCorrigee = QStringLiteral("MC");
    b.OptionsAffichageQuelsServices = {TypeOptionsQuelsServicesPourReleveEtBulletin::TOQSRB_DeCoefficientNul};
    b.OptionsAffichageQuelsSousServices = {TypeOptionsQuelsServicesPourReleveEtBulletin::TOQSRB_SansDevoir};
    b.OptionsAffichageVieScolaire = {TypeOptionsVieScolairePourReleveEtBulletin::TOVSRB_AfficherAbsencesJustifiees};
    b.OptionsAffichageAppreciation = {TypeOptionsAppreciationPourBulletin::TOAB_AfficherDecision};
    b.AvecSignataire = true;
    b.NomSignataire = QStringLiteral("S");
    const uint32_t numero = bulletins.Ajouter(b);

    test::TOctets attendu;
    attendu.Ligne().Cardinal(2).Chaine(QStringLiteral("B")).Octet(0).Chaine(QStringLiteral("T")).Cardinal(1);
    attendu.Chaine(QStringLiteral("N")).Cardinal(1).Octet(0x04).Octet(0x10).Octet(0x02).Chaine(QStringLiteral("M"));
    attendu.Chaine(QStringLiteral("A")).Hex("01000300").Chaine(QStringLiteral("C")).Chaine(QStringLiteral("MC"));
    attendu.Octet(0x80).Octet(0x40).Octet(0x01).Octet(0x02).Octet(1).Chaine(QStringLiteral("S")).Cardinal(0);
    EXPECT_EQ(Rang(base.Base(), "MAQUETTEBULLETIN", numero).toHex(), attendu.Valeur().toHex());

    TXiMaquetteReleve& releves = *base.Xi().XiMaquetteReleve;
    TypeMaquetteReleve r;
    r.Libelle = QStringLiteral("R");
    r.EstParDefaut = false;
    r.NumeroEntete = b.NumeroEntete;
    r.OptionsAffichageDevoirs = {TypeOptionsDevoirsPourReleve::TODR_AfficherMoyennesParGenre};
    TypeSignatureCP s;
    s.Libelle = QStringLiteral("Sig");
    base.Xi().XiSignature->Ajouter(s);
    r.NumeroSignature = base.Xi().XiSignature->Ajouter(TypeSignatureCP{0, {}, QStringLiteral("Sig2"), {}});
    const uint32_t numeroReleve = releves.Ajouter(r);
    test::TOctets releve;
    releve.Ligne().Cardinal(2).Chaine(QStringLiteral("R")).Octet(0).Chaine({}).Cardinal(0).Chaine({}).Cardinal(1);
    releve.Octet(0).Octet(0).Octet(0).Chaine({}).Octet(0x80).Octet(0).Octet(0).Octet(0).Octet(0).Chaine({}).Cardinal(2);
    EXPECT_EQ(Rang(base.Base(), "MAQUETTERELEVE", numeroReleve).toHex(), releve.Valeur().toHex());
}

// One report-card row of the older layouts: AAppreciation absent below 11.0.2.
QByteArray BulletinAncien(uint32_t AIdentEntete, const char* AAppreciation, uint16_t AOptionsService) {
    test::TOctets o;
    o.Ligne().Cardinal(7).Chaine(QStringLiteral("Ancien")).Octet(0).Chaine(QStringLiteral("T")).Cardinal(0);
    o.Chaine({}).Cardinal(AIdentEntete).Octet(0x01).Octet(0x01).Octet(0).Chaine({});
    if (AAppreciation)
        o.Chaine(QString::fromUtf8(AAppreciation));
    o.Word(AOptionsService).Octet(0xFF).Octet(0x0F).Octet(0x02).Octet(0).Chaine(QStringLiteral("Dir")).Cardinal(0);
    return o.Valeur();
}

TEST(NetDocuments, LesBulletinsAnciensRecoiventLesOptionsNouvelles) {
    struct Cas {
        std::vector<uint8_t> FVersion;
        const char* FClasse;
        const char* FAppreciation;
        uint16_t FOptions;
        uint32_t FAttendu;
        const char* FLibelleAttendu;
    };
    const Cas cas[] = {
        // Coefficients and the student's average; below 11.0.2 the appraisals were always shown.
        {{11, 0, 1, 9}, "TNetMaquetteBulletinAvant11_0_2", nullptr, 0x000A, 0xF00A, "Appréciations"},
        {{11, 0, 2}, "TNetMaquetteBulletinAvant12_0_0", "Remarques", 0x000A, 0xE00A, "Remarques"},
        {{11, 5}, "TNetMaquetteBulletinAvant12_0_0", "Remarques", 0x1008, 0x1008, "Remarques"},
        {{11, 0, 0, 0}, "TNetMaquetteBulletinAvant11_0_2", nullptr, 0x0000, 0x1000, "Appréciations"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(TypeVersion::Create(c.FVersion).EnChaine().toStdString());
        test::TBaseDocumentsEssai base;
        base.Base().SetVersionFichier(TypeVersion::Create(c.FVersion), true);
        ASSERT_EQ(ClasseDe(base.Base(), "MAQUETTEBULLETIN"), QString::fromLatin1(c.FClasse));
        EXPECT_EQ(LireRang(base.Base(), "MAQUETTEBULLETIN", BulletinAncien(1, c.FAppreciation, c.FOptions)), nullptr);
        TXiMaquetteBulletin& bulletins = *base.Xi().XiMaquetteBulletin;
        const uint32_t numero = bulletins.MaquetteDeLibelle(QStringLiteral("Ancien"));
        ASSERT_NE(numero, 0u);
        const TypeMaquetteBulletin& b = bulletins.ArticleExistant(numero);
        EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageServiceEtMoyenne), c.FAttendu);
        EXPECT_EQ(b.LibelleAppreciation, QString::fromUtf8(c.FLibelleAttendu));
        EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageAppreciation), 3u);
        EXPECT_TRUE(b.LibelleCorrection.isEmpty());
        EXPECT_EQ(b.NumeroEntete, base.Xi().XiEntete->NumeroEntetePrincipal());
        EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageQuelsSousServices), 0x0Fu);
        EXPECT_EQ(b.NomSignataire, QStringLiteral("Dir"));
        // Older layouts are never written.
        TNetXi* table = base.Base().GetNetTableParNom(QStringLiteral("MAQUETTEBULLETIN"));
        void* stocke = table->AllouerArticleStocke();
        const auto libererStocke = qScopeGuard([&] { table->LibererArticleStocke(stocke); });
        Ref<IErreur> erreur;
        EXPECT_THROW(table->ConvertirVersStocke(&b, stocke, numero, erreur), Exception);
    }
}

TEST(NetDocuments, UnEnteteManquantEstUneErreurDeLecture) {
    test::TBaseDocumentsEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({11, 5}), true);
    const Ref<IErreur> erreur = LireRang(base.Base(), "MAQUETTEBULLETIN", BulletinAncien(99, "R", 0));
    ASSERT_NE(erreur, nullptr);
    EXPECT_TRUE(FormaterResultatAvecDetails(erreur.get()).contains(QStringLiteral("Article inexistant TXiEntete - IDENT = 99")))
        << FormaterResultatAvecDetails(erreur.get()).toStdString();
    // The layout is kept, without a letterhead.
    const uint32_t numero = base.Xi().XiMaquetteBulletin->MaquetteDeLibelle(QStringLiteral("Ancien"));
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(base.Xi().XiMaquetteBulletin->ArticleExistant(numero).NumeroEntete, 0u);
}

TEST(NetDocuments, LesDispositionsDesPetitesTables) {
    test::TBaseDocumentsEssai base;
    test::TBaseXiDocuments& xi = base.Xi();
    test::TypeFichierEssai fichier;
    fichier.CheminRelatif = QStringLiteral("a");
    xi.XiFichiers->Ajouter(fichier);
    const uint32_t deuxieme = xi.XiFichiers->Ajouter(fichier = {0, QStringLiteral("b")});

    TypeFormatImpression f;
    f.NomDuFormat = QStringLiteral("F");
    f.GenreFormat = TypeGenreFormatImpression::GFI_FormatPerso;
    f.NumeroFichierExterne = deuxieme;
    f.DateModification = TDateTime(1.5);
    EXPECT_EQ(Rang(base.Base(), "FIM", xi.XiFormatImpression->Ajouter(f)).toHex(),
              test::TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("F")).Cardinal(1).Cardinal(2).Double(1.5)
                  .Valeur().toHex());

    TypeRapportDImport r;
    r.Libelle = QStringLiteral("R");
    r.Date = TDateTime(1.5);
    r.Createur = 9;
    r.NumeroFichierExterne = deuxieme;
    r.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_QRX, TypeProduitMaravel::PMV_ZV};
    EXPECT_EQ(Rang(base.Base(), "RAPPORTDIMPORT", xi.XiRapportDImport->Ajouter(r)).toHex(),
              test::TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("R")).Double(1.5).Cardinal(9).Cardinal(2).Octet(0x14)
                  .Valeur().toHex());

    TypeSourceImportAuto s;
    s.TypeDonnees = QStringLiteral("E");
    s.DateDImport = TDateTime(1.5);
    s.SansErreur = true;
    s.LignesOK = 12;
    s.CauseErreur = QStringLiteral("non stockée");
    s.CheminFichier = QStringLiteral("C");
    s.NomFichier = QStringLiteral("N");
    s.DateModifFichier = TDateTime(1.5);
    s.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_VORNIK};
    EXPECT_EQ(Rang(base.Base(), "SOURCEIMPORTAUTO", xi.XiSourceImportAuto->Ajouter(s)).toHex(),
              test::TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("E")).Octet(1).Double(1.5).Chaine(QStringLiteral("C"))
                  .Chaine(QStringLiteral("N")).Double(1.5).Octet(0x02).Valeur().toHex());

    TypeQuillor q;
    q.Email = QStringLiteral("e@x");
    q.MotDePasse.FValeurChiffree = {0x11, 0x22};
    q.Guid = QStringLiteral("G");
    q.Etat = TypeEtatQuillor::ELE_Normal;
    q.Details = QStringLiteral("D");
    EXPECT_EQ(Rang(base.Base(), "QUILLOR", xi.XiQuillor->Ajouter(q)).toHex(),
              test::TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("e@x")).Integer(2).Hex("1122").Cardinal(0)
                  .Chaine(QStringLiteral("G")).Octet(2).Chaine(QStringLiteral("D")).Valeur().toHex());

    TypeModificationTraduction t{0, QStringLiteral("Élève"), QStringLiteral("Étudiant")};
    EXPECT_EQ(Rang(base.Base(), "MODIFICATIONTRADUCTION", xi.XiModificationTraduction->Ajouter(t)).toHex(),
              test::TOctets().Ligne().Cardinal(1).Chaine(QStringLiteral("Élève")).Chaine(QStringLiteral("Étudiant"))
                  .Valeur().toHex());
}

// ---- Initial records and versions

TEST(NetDocuments, UneNouvelleBaseALEntetePrincipalEtLesMaquettesStandard) {
    test::TBaseDocumentsEssai base;
    test::TBaseXiDocuments& xi = base.Xi();
    const uint32_t principal = xi.XiEntete->NumeroEntetePrincipal();
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(xi.XiEntete->ArticleExistant(principal).OrigineCreation, TypeOrigineCreationEntete::OCE_Pre_Principal);
    ASSERT_EQ(xi.XiMaquetteBulletin->NbArticles(), 1);
    ASSERT_EQ(xi.XiMaquetteReleve->NbArticles(), 1);
    const TypeMaquetteBulletin& b = xi.XiMaquetteBulletin->ArticleExistant(xi.XiMaquetteBulletin->MaquetteParDefaut());
    EXPECT_EQ(b.Libelle, QStringLiteral("Standard"));
    EXPECT_EQ(b.NumeroEntete, principal);
    EXPECT_EQ(xi.XiMaquetteReleve->LibelleDeMaquette(xi.XiMaquetteReleve->MaquetteParDefaut()), QStringLiteral("Standard"));

    // In read-only mode no principal letterhead is made; the layouts are looked after anyway.
    xi.XiMaquetteBulletin->Vider();
    xi.XiMaquetteReleve->Vider();
    xi.XiEntete->Vider();
    EXPECT_EQ(xi.AppliquerArticlesInitiaux(&TXiEntete::Classe(), true), nullptr);
    EXPECT_EQ(xi.XiEntete->NbArticles(), 0);
    EXPECT_EQ(xi.XiEntete->NumeroEntetePrincipal(), 0u);
    xi.AppliquerArticlesInitiaux(&TXiEntete::Classe(), false);
    EXPECT_NE(xi.XiEntete->NumeroEntetePrincipal(), 0u);
    xi.AppliquerArticlesInitiaux(&TXiMaquetteBulletin::Classe(), true);
    EXPECT_NE(xi.XiMaquetteBulletin->MaquetteParDefaut(), 0u);
}

TEST(NetDocuments, UnFichierSansEntetePrincipalEnRecoitUn) {
    test::TBaseDocumentsEssai source;
    TXiEntete& entetes = *source.Xi().XiEntete;
    TypeEnteteCP e = entetes.ArticleExistant(entetes.NumeroEntetePrincipal());
    e.OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
    e.Libelle = QStringLiteral("Ancien");
    entetes.ModifierArticle(entetes.NumeroEntetePrincipal(), e);
    const QString nom = source.Chemin(QStringLiteral("sansprincipal.zvn"));
    source.Base().Creer(nom);
    source.Base().FermerBase();

    test::TBaseDocumentsEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    TXiEntete& lues = *relue.Xi().XiEntete;
    EXPECT_EQ(lues.NbArticles(), 2);
    ASSERT_NE(lues.NumeroEntetePrincipal(), 0u);
    EXPECT_EQ(lues.ArticleExistant(lues.NumeroEntetePrincipal()).Libelle, QStringLiteral("Principal"));
    EXPECT_NE(lues.EnteteDeLibelle(QStringLiteral("Ancien")), lues.NumeroEntetePrincipal());
}

TEST(NetDocuments, SansMaquetteParDefautUneStandardDePlus) {
    test::TBaseDocumentsEssai base;
    TXiMaquetteReleve& releves = *base.Xi().XiMaquetteReleve;
    TypeMaquetteReleve r = releves.ArticleExistant(releves.MaquetteParDefaut());
    r.Libelle = QStringLiteral("Ancienne");
    r.EstParDefaut = false;
    releves.ModifierArticle(releves.MaquetteParDefaut(), r);
    ASSERT_EQ(releves.MaquetteParDefaut(), 0u);
    base.Xi().AppliquerArticlesInitiaux(&TXiMaquetteReleve::Classe(), false);
    EXPECT_EQ(releves.NbArticles(), 2);
    EXPECT_EQ(releves.LibelleDeMaquette(releves.MaquetteParDefaut()), QStringLiteral("Standard"));
    EXPECT_FALSE(releves.ArticleExistant(releves.MaquetteDeLibelle(QStringLiteral("Ancienne"))).EstParDefaut);
}

// A 2 x 1 bitmap of 24 bits.
std::vector<uint8_t> PetitBitmap() {
    test::TOctets o;
    o.Hex("424D").Cardinal(62).Cardinal(0).Cardinal(54);
    o.Cardinal(40).Integer(2).Integer(1).Word(1).Word(24).Cardinal(0).Cardinal(8).Cardinal(0).Cardinal(0);
    o.Cardinal(0).Cardinal(0).Hex("0000FF00FF000000");
    return {o.Valeur().begin(), o.Valeur().end()};
}

TEST(NetDocuments, UneBaseAvant11ObtientLesMaquettesEtDesLogosJpeg) {
    test::TBaseDocumentsEssai ancienne({10, 5, 0, 0});
    TXiEntete& entetes = *ancienne.Xi().XiEntete;
    ASSERT_EQ(ancienne.Xi().XiMaquetteBulletin->NbArticles(), 1); // made in memory, never written
    TypeEnteteCP e = entetes.ArticleExistant(entetes.NumeroEntetePrincipal());
    e.Logo = PetitBitmap();
    entetes.ModifierArticle(entetes.NumeroEntetePrincipal(), e);
    TypeEnteteCP sansLogo;
    entetes.InitialiserArticle(sansLogo);
    sansLogo.Libelle = QStringLiteral("Sans logo");
    entetes.Ajouter(sansLogo);
    TypeEnteteCP illisible = sansLogo;
    illisible.Libelle = QStringLiteral("Illisible");
    illisible.Logo = {1, 2, 3};
    entetes.Ajouter(illisible);
    const QString nom = ancienne.Chemin(QStringLiteral("ancienne.zvn"));
    ancienne.Base().Creer(nom);
    ancienne.Base().FermerBase();

    test::TBaseDocumentsEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    test::TBaseXiDocuments& xi = relue.Xi();
    EXPECT_EQ(xi.XiMaquetteBulletin->LibelleDeMaquette(xi.XiMaquetteBulletin->MaquetteParDefaut()),
              QStringLiteral("Standard"));
    EXPECT_EQ(xi.XiMaquetteReleve->LibelleDeMaquette(xi.XiMaquetteReleve->MaquetteParDefaut()), QStringLiteral("Standard"));
    ASSERT_EQ(xi.XiEntete->NbArticles(), 3);
    const TypeEnteteCP& principal = xi.XiEntete->ArticleExistant(xi.XiEntete->NumeroEntetePrincipal());
    ASSERT_GE(principal.Logo.size(), 2u);
    EXPECT_EQ(principal.Logo[0], 0xFF);
    EXPECT_EQ(principal.Logo[1], 0xD8);
    EXPECT_TRUE(xi.XiEntete->ArticleExistant(xi.XiEntete->EnteteDeLibelle(QStringLiteral("Sans logo"))).Logo.empty());
    EXPECT_EQ(xi.XiEntete->ArticleExistant(xi.XiEntete->EnteteDeLibelle(QStringLiteral("Illisible"))).Logo,
              (std::vector<uint8_t>{1, 2, 3}));

    // From 11.0.0 on a logo is kept as it is.
    test::TBaseDocumentsEssai recente({11, 0, 0, 0});
    TXiEntete& entetes11 = *recente.Xi().XiEntete;
    TypeEnteteCP e11 = entetes11.ArticleExistant(entetes11.NumeroEntetePrincipal());
    e11.Logo = PetitBitmap();
    entetes11.ModifierArticle(entetes11.NumeroEntetePrincipal(), e11);
    // The layouts of 11.0.0 are read, never written: the layouts' own rows stay out of this file.
    recente.Xi().XiMaquetteBulletin->Vider();
    recente.Xi().XiMaquetteReleve->Vider();
    const QString nom11 = recente.Chemin(QStringLiteral("recente.zvn"));
    recente.Base().Creer(nom11);
    recente.Base().FermerBase();
    test::TBaseDocumentsEssai relue11;
    relue11.Base().LireBaseDepuisFichiers(nom11);
    EXPECT_EQ(relue11.Xi().XiEntete->ArticleExistant(relue11.Xi().XiEntete->NumeroEntetePrincipal()).Logo,
              PetitBitmap());
}

TEST(NetDocuments, LaVersionDesTablesDImportSuitLeProgrammeEcrivain) {
    struct Cas {
        TypeProduitMaravel FProduit;
        std::vector<uint8_t> FVersion;
        bool FRapports;
        bool FSources;
    };
    const Cas cas[] = {
        {TypeProduitMaravel::PMV_TIROSCO, {21, 0, 0, 0}, true, false},
        {TypeProduitMaravel::PMV_QRX, {21, 0, 0, 0}, true, true},
        {TypeProduitMaravel::PMV_VORNIK, {20, 5}, true, false},
        {TypeProduitMaravel::PMV_ZV, {9, 5}, false, false},
        {TypeProduitMaravel::PMV_ZV, {10, 0, 0, 0}, true, true},
        {TypeProduitMaravel::PMV_CSTEST, {1, 0}, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.FProduit));
        test::TBaseDocumentsEssai base;
        base.Base().SetGenreApplicationEcrit(uint8_t(c.FProduit));
        base.Base().SetVersionFichier(TypeVersion::Create(c.FVersion), true);
        EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("RAPPORTDIMPORT")) != nullptr, c.FRapports);
        EXPECT_EQ(base.Base().GetNetTableParNom(QStringLiteral("SOURCEIMPORTAUTO")) != nullptr, c.FSources);
    }
    // Tables that appeared later.
    test::TBaseDocumentsEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({10, 9}), true);
    EXPECT_EQ(ClasseDe(base.Base(), "QUILLOR"), QStringLiteral("TNetQuillor"));
    EXPECT_EQ(ClasseDe(base.Base(), "MODIFICATIONTRADUCTION"), QString());
    EXPECT_EQ(ClasseDe(base.Base(), "MAQUETTERELEVE"), QString());
    base.Base().SetVersionFichier(TypeVersion::Create({9, 9}), true);
    EXPECT_EQ(ClasseDe(base.Base(), "QUILLOR"), QString());
    EXPECT_EQ(ClasseDe(base.Base(), "ENTETE"), QString());
    EXPECT_EQ(ClasseDe(base.Base(), "FIM"), QStringLiteral("TNetFormatImpression"));
}

TEST(NetDocuments, UnFichierRelitChaqueTable) {
    test::TBaseDocumentsEssai source;
    test::TBaseXiDocuments& xi = source.Xi();
    TypeQuillor q;
    q.Email = QStringLiteral("compte@exemple.fr");
    q.MotDePasse.FValeurChiffree = {9, 8, 7};
    xi.XiQuillor->Ajouter(q);
    TypeSourceImportAuto s;
    s.TypeDonnees = QStringLiteral("ELEVES");
    s.SansErreur = true;
    s.LignesOK = 5;
    xi.XiSourceImportAuto->Ajouter(s);
    test::TypeFichierEssai fichier{0, QStringLiteral("rapport.xml")};
    TypeRapportDImport r;
    r.Libelle = QStringLiteral("Rapport");
    r.NumeroFichierExterne = xi.XiFichiers->Ajouter(fichier);
    xi.XiRapportDImport->Ajouter(r);
    const QString nom = source.Chemin(QStringLiteral("documents.zvn"));
    source.Base().Creer(nom);
    source.Base().FermerBase();

    test::TBaseDocumentsEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    EXPECT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get()).toStdString();
    test::TBaseXiDocuments& lue = relue.Xi();
    ASSERT_EQ(lue.XiQuillor->NbArticles(), 1);
    TCardinalDynArray numeros;
    lue.XiQuillor->ListeNumeros(numeros);
    EXPECT_EQ(lue.XiQuillor->ArticleExistant(numeros[0]).MotDePasse.FValeurChiffree, (std::vector<uint8_t>{9, 8, 7}));
    const uint32_t source1 = lue.XiSourceImportAuto->DerniereImportReussie(QStringLiteral("ELEVES"));
    ASSERT_NE(source1, 0u);
    EXPECT_EQ(lue.XiSourceImportAuto->ArticleExistant(source1).LignesOK, 0);
    ASSERT_EQ(lue.XiRapportDImport->NbArticles(), 1);
    numeros.clear();
    lue.XiRapportDImport->ListeNumeros(numeros);
    EXPECT_EQ(lue.XiFichiers->ArticleExistant(lue.XiRapportDImport->ArticleExistant(numeros[0]).NumeroFichierExterne)
                  .CheminRelatif,
              QStringLiteral("rapport.xml"));
    EXPECT_EQ(lue.XiMaquetteBulletin->NbArticles(), 1);
    EXPECT_EQ(lue.XiEntete->NbArticles(), 1);
}

// ---- SQL

TEST(NetDocuments, LExportSqlSeChargeEtTaitLeMotDePasse) {
    test::TBaseDocumentsEssai base;
    test::TBaseXiDocuments& xi = base.Xi();
    TypeQuillor q;
    q.Email = QStringLiteral("e@x");
    q.MotDePasse.FValeurChiffree = {0x53, 0x45, 0x43};
    q.Guid = QStringLiteral("G");
    q.Etat = TypeEtatQuillor::ELE_Fantome;
    xi.XiQuillor->Ajouter(q);
    TypeFormatImpression f;
    f.NomDuFormat = QStringLiteral("F");
    f.NumeroFichierExterne = xi.XiFichiers->Ajouter(test::TypeFichierEssai{0, QStringLiteral("f")});
    xi.XiFormatImpression->Ajouter(f);
    TypeEnteteCP e = xi.XiEntete->ArticleExistant(xi.XiEntete->NumeroEntetePrincipal());
    e.Police = {QStringLiteral("Arial"), QStringLiteral("Deuxième")};
    e.Logo = {1, 2};
    xi.XiEntete->ModifierArticle(xi.XiEntete->NumeroEntetePrincipal(), e);
    TypeMaquetteBulletin b = xi.XiMaquetteBulletin->ArticleExistant(xi.XiMaquetteBulletin->MaquetteParDefaut());
    b.OptionsAffichageServiceEtMoyenne = {S::TOSMB_AutoriserCorrection};
    xi.XiMaquetteBulletin->ModifierArticle(xi.XiMaquetteBulletin->MaquetteParDefaut(), b);

    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    EXPECT_EQ(testsupportsql::ExecuterSqlite(instructions).Erreurs, QString())
        << instructions.join(QStringLiteral(";\n")).toStdString();
    EXPECT_TRUE(instructions.contains(
        QStringLiteral("INSERT INTO ZVN_QUILLOR (IDENT, EMAIL, MOTDEPASSE, GUID, ETAT, DETAILS) VALUES "
                       "(1, 'e@x', '', 'G', 5, '')")))
        << instructions.filter(QStringLiteral("ZVN_QUILLOR")).join(QLatin1Char('\n')).toStdString();
    const QString entete = instructions.filter(QStringLiteral("CREATE TABLE ZVN_ENTETE")).value(0);
    EXPECT_TRUE(entete.contains(QStringLiteral("POLICE_1")));
    EXPECT_FALSE(entete.contains(QStringLiteral("POLICE_2")));
    EXPECT_FALSE(entete.contains(QStringLiteral(" LOGO ")));
    EXPECT_FALSE(instructions.filter(QStringLiteral("INSERT INTO ZVN_ENTETE")).value(0).contains(QStringLiteral("Deuxième")));
    EXPECT_TRUE(instructions.contains(
        QStringLiteral("CREATE UNIQUE INDEX IX_ZVN_FORMATIMPRESSION ON ZVN_FORMATIMPRESSION (GENREFORMAT, NOMFORMAT)")));
    const QString bulletin = instructions.filter(QStringLiteral("INSERT INTO ZVN_MAQUETTEBULLETIN")).value(0);
    EXPECT_TRUE(bulletin.contains(QStringLiteral(", 65536, 'Correction'"))) << bulletin.toStdString();
    EXPECT_FALSE(instructions.filter(QStringLiteral("CREATE TABLE ZVN_MAQUETTERELEVE")).isEmpty());
}

} // namespace
} // namespace netdocuments_test
} // namespace zv
