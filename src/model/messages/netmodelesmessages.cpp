#include "model/messages/netmodelesmessages.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/chaineressource.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/messages/servicesmessages.h"
#include "platform/chemins.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/sql/structuretable.h"
#include "stored/tables/colonnessql.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zv {

ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_ConnexionEnseignants, u"Connexion des enseignants");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_TexteConnexionEnseignants,
                    u"«EspaceNET»\r\nIdentifiant : «IdentNetEns.» Mot de passe : «MotDePasseEns.»");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_ConnexionEtudiants, u"Connexion des étudiants");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_TexteConnexionEtudiants,
                    u"«EspaceNET»\r\nIdentifiant : «IdentNetEtu.» Mot de passe : «MotDePasseEtu.»");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_ConnexionPersonnels, u"Connexion des personnels");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_TexteConnexionPersonnels,
                    u"Connexion à Zorvane\r\nIdentifiant : «IdentifiantPer.» Mot de passe : «MotDePassePer.»");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_BonneRentree, u"Bonne rentrée");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_CivNomEns, u"CivNomEns. ");
ZV_CHAINE_RESSOURCE(NetModelesMessages_RS_TexteBonneRentree, u"Je vous souhaite une bonne rentrée ! ");

namespace netmodelesmessages {

// The label of an ordinal read from a record; empty outside the enumeration.
template <class E>
QString TexteOrdinal(int32_t AOrdinal, QString (*ALibelle)(E)) {
    const TTypeInfo* infos = TypeInfo<E>();
    return AOrdinal >= infos->FMin && AOrdinal <= infos->FMax ? ALibelle(E(AOrdinal)) : QString();
}

// The name of the enumerated value of an ordinal; empty outside the enumeration.
template <class E>
QString NomOrdinal(int32_t AOrdinal) {
    return NomValeurEnumeration(*TypeInfo<E>(), AOrdinal);
}

template <class TSource, class TDestination>
void CopierLettreType(const TSource& S, TDestination& D) {
    D.Ident = S.Ident;
    D._OrigineCreation = S._OrigineCreation;
    D.Libelle = S.Libelle;
    D._Categorie = S._Categorie;
    D.IdentLettreTypeSuivante = S.IdentLettreTypeSuivante;
    D.DelaiLettreTypeSuivante = S.DelaiLettreTypeSuivante;
    D.DateCreation = S.DateCreation;
    D._GenreDestinataire = S._GenreDestinataire;
    D._GenreCible = S._GenreCible;
    D.ProposeeParDefaut = S.ProposeeParDefaut;
    D.ProduitsUtilisateurs = S.ProduitsUtilisateurs;
    D.FichierPresent = S.FichierPresent;
}

template <class TSource, class TDestination>
void CopierSMSType(const TSource& S, TDestination& D) {
    D.Ident = S.Ident;
    D._OrigineCreation = S._OrigineCreation;
    D._GenreDestinataire = S._GenreDestinataire;
    D._Categorie = S._Categorie;
    D.Libelle = S.Libelle;
    D.Texte = S.Texte;
    D.ProposeParDefaut = S.ProposeParDefaut;
    D.ProduitsUtilisateurs = S.ProduitsUtilisateurs;
    D._OptionsVisibilite = S._OptionsVisibilite;
}

template <class TSource, class TDestination>
void CopierMailType(const TSource& S, TDestination& D) {
    D.Ident = S.Ident;
    D._OrigineCreation = S._OrigineCreation;
    D._Categorie = S._Categorie;
    D.Libelle = S.Libelle;
    D.Objet = S.Objet;
    D.Texte = S.Texte;
    D.ProduitsUtilisateurs = S.ProduitsUtilisateurs;
    D._OptionsVisibilite = S._OptionsVisibilite;
}

// ---- Predefined letter templates

struct TLettreTypePredefinie {
    TypeOrigineCreationLettreType FOrigine;
    const char* FNomFichier;
    TypeCategorieMessage FCategorie;
    TypeGenreIndividu FDestinataire;
    TypeGenreIndividu FCible;
    bool FEtudiants;
};

constexpr TLettreTypePredefinie cLettresTypesPredefinies[] = {
    {TypeOrigineCreationLettreType::OCLT_Pre_EnsMotDePasse, "ENS_MOTDEPASSE.COU", TypeCategorieMessage::CM_MotDePasse,
     TypeGenreIndividu::GI_Enseignant, TypeGenreIndividu::GI_Enseignant, false},
    {TypeOrigineCreationLettreType::OCLT_Pre_EtuMotDePasse, "ETU_MOTDEPASSE.COU", TypeCategorieMessage::CM_MotDePasse,
     TypeGenreIndividu::GI_Etudiant, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_EtuReleveAbs, "ETU_RELEVEABS.COU", TypeCategorieMessage::CM_Absence,
     TypeGenreIndividu::GI_Etudiant, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_ParReleveAbs, "PAR_RELEVEABS.COU", TypeCategorieMessage::CM_Absence,
     TypeGenreIndividu::GI_Parent, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_PersonnelMotDePasse, "PER_MOTDEPASSE.COU",
     TypeCategorieMessage::CM_MotDePasse, TypeGenreIndividu::GI_Personnel, TypeGenreIndividu::GI_Personnel, false},
    {TypeOrigineCreationLettreType::OCLT_Pre_EtuAbsenteisme, "ETU_ABSENTEISME.COU", TypeCategorieMessage::CM_Absenteisme,
     TypeGenreIndividu::GI_Etudiant, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_ParAbsenteisme, "PAR_ABSENTEISME.COU", TypeCategorieMessage::CM_Absenteisme,
     TypeGenreIndividu::GI_Parent, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_EtuDemandeJustif, "ETU_DEMANDEJUSTIF.COU", TypeCategorieMessage::CM_Absence,
     TypeGenreIndividu::GI_Etudiant, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_ParDemandeJustif, "PAR_DEMANDEJUSTIF.COU", TypeCategorieMessage::CM_Absence,
     TypeGenreIndividu::GI_Parent, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_EtuConvocOral, "ETU_CONVOCATION_ORAL.COU", TypeCategorieMessage::CM_Oral,
     TypeGenreIndividu::GI_Etudiant, TypeGenreIndividu::GI_Etudiant, true},
    {TypeOrigineCreationLettreType::OCLT_Pre_ParMotDePasse, "PAR_MOTDEPASSE.COU", TypeCategorieMessage::CM_MotDePasse,
     TypeGenreIndividu::GI_Parent, TypeGenreIndividu::GI_Parent, true},
};

// The file ANom of the folder ADossier, read whole; false when the folder has no such file (a name
// that would leave the folder included) or it does not read.
bool LireModele(const QString& ADossier, const QString& ANom, QByteArray& AContenu) {
    QString chemin;
    if (ADossier.isEmpty() || !ResoudreDansDossier(ADossier, ANom, chemin) || !QFileInfo(chemin).isFile())
        return false;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    AContenu = fichier.readAll();
    return fichier.error() == QFileDevice::NoError;
}

class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionnaireArticlesInitiauxLettreType(TXiLettreType* AXi, TBaseXi* ABaseXi) : FXi(AXi), FBaseXi(ABaseXi) {}

    void CreerArticlesObligatoires(bool ALectureSeule) override {
        // Only the displayed base makes or mends its templates.
        const bool creer = !ALectureSeule && FBaseXi && FBaseXi->IndexBase() == 0;
        for (const TLettreTypePredefinie& ligne : cLettresTypesPredefinies) {
            const QString libelle = LibelleOrigineCreationLettreType(ligne.FOrigine);
            const int32_t genre = OrdinalGenreIndividu(ligne.FDestinataire);
            if (creer) {
                try {
                    VerifierLettreType(ligne, libelle);
                } catch (...) {
                    // A predefined template never stops the reading.
                }
            }
            if (const uint32_t numero = FXi->LettreTypeDeLibelleEtGenre(libelle, genre))
                FXi->AjouterLettreTypeParDefaut(numero);
        }
    }

private:
    void VerifierLettreType(const TLettreTypePredefinie& ALigne, const QString& ALibelle) {
        TXiFichierExterne* fichiers = FXi->XiFichiers();
        if (!fichiers)
            return;
        const QString dossier = fichiers->RepertoireDuGenre(genres_fichier_externe::LettreType);
        if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
            return;
        const QString nom = QString::fromLatin1(ALigne.FNomFichier);
        QByteArray contenu;
        if (!LireModele(dossier, nom, contenu) &&
            !LireModele(fichiers->RepertoireDuGenre(genres_fichier_externe::Originaux), nom, contenu))
            return;
        TFluxSerialisable flux;
        flux.Write(contenu.constData(), contenu.size());
        flux.SetPosition(0);
        const Ref<IServiceLettreType> service = CreerServiceLettreType(FXi, FBaseXi);
        const uint32_t numero = FXi->LettreTypeDeLibelleEtGenre(ALibelle, OrdinalGenreIndividu(ALigne.FDestinataire));
        if (numero != 0) {
            const TypeLettreTypeCP& lettre = FXi->ArticleExistant(numero);
            if (!fichiers->VerifierFichier(lettre.NumeroFichierExterne))
                service->ModifierEnregistrementStreamFichier(numero, &flux);
            return;
        }
        TypeOptionsVisibiliteMessage visibilite;
        if (ALigne.FEtudiants)
            visibilite.Inclure(TypeOptionVisibiliteMessage::OVM_Etudiants);
        uint32_t cree = 0;
        service->Creer(nom, &flux, ALigne.FOrigine, ALibelle, ALigne.FCategorie, Now(), ALigne.FDestinataire,
                       ALigne.FCible, visibilite, cree);
    }

    TXiLettreType* FXi;
    TBaseXi* FBaseXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireLettreType(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxLettreType>(
        static_cast<TXiLettreType*>(ABaseXi->GetTableFromType(&TXiLettreType::Classe())), ABaseXi);
}

// ---- Predefined SMS templates

class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxSMSType(TXiSMSType* AXi) : FXi(AXi) {}

    void CreerArticlesObligatoires(bool ALectureSeule) override {
        using enum TypeGenreIndividu;
        const TypeOptionsVisibiliteMessage aucune;
        const TypeOptionsVisibiliteMessage etudiants{TypeOptionVisibiliteMessage::OVM_Etudiants};
        Assurer(ALectureSeule, NetModelesMessages_RS_ConnexionEnseignants.Texte(),
                NetModelesMessages_RS_TexteConnexionEnseignants.Texte(), GI_Enseignant, aucune);
        Assurer(ALectureSeule, NetModelesMessages_RS_ConnexionEtudiants.Texte(),
                NetModelesMessages_RS_TexteConnexionEtudiants.Texte(), GI_Etudiant, etudiants);
        Assurer(ALectureSeule, NetModelesMessages_RS_ConnexionPersonnels.Texte(),
                NetModelesMessages_RS_TexteConnexionPersonnels.Texte(), GI_Personnel, aucune);
    }

    // Run only when defaults are asked for: a table still empty gets the greeting of the year.
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        if (ANbArticles != 0)
            return;
        const QString texte = QStringLiteral("«") + NetModelesMessages_RS_CivNomEns.Texte() + QStringLiteral("»\r\n") +
                              NetModelesMessages_RS_TexteBonneRentree.Texte();
        try {
            uint32_t cree = 0;
            CreerServiceSMSType(FXi)->Creer(TypeOrigineCreationSMSType::OCSMST_Expl_EnsBonneRentree,
                                            TypeGenreIndividu::GI_Enseignant, TypeCategorieMessage::CM_Divers,
                                            NetModelesMessages_RS_BonneRentree.Texte(), texte, {}, cree);
        } catch (...) {
        }
    }

private:
    void Assurer(bool ALectureSeule, const QString& ALibelle, const QString& ATexte, TypeGenreIndividu AGenre,
                 const TypeOptionsVisibiliteMessage& AVisibilite) {
        const int32_t genre = OrdinalGenreIndividu(AGenre);
        const int32_t categorie = OrdinalCategorieMessage(TypeCategorieMessage::CM_MotDePasse);
        uint32_t numero = FXi->SMSTypeDe(genre, categorie, ALibelle);
        if (numero == 0 && !ALectureSeule) {
            try {
                CreerServiceSMSType(FXi)->Creer(TypeOrigineCreationSMSType::OCSMST_Expl_MotDePasse, AGenre,
                                                TypeCategorieMessage::CM_MotDePasse, ALibelle, ATexte, AVisibilite,
                                                numero);
            } catch (...) {
                numero = 0;
            }
        }
        if (numero != 0)
            FXi->AjouterSMSTypeParDefaut(numero);
    }

    TXiSMSType* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireSMSType(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxSMSType>(
        static_cast<TXiSMSType*>(ABaseXi->GetTableFromType(&TXiSMSType::Classe())));
}

} // namespace netmodelesmessages

// ---- Letter templates

void TNetLettreType::NetVersArticle(const TypeNetLettreTypeCP& N, TypeLettreTypeCP& A, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiLettreType*>(Table());
    netmodelesmessages::CopierLettreType(N, A);
    A._OptionsVisibilite = N._OptionsVisibilite;
    A.NumeroFichierExterne = IdentVersNumero(xi->XiFichiers(), N.IdentFichierExterne, true, xi, AErreur);
    A.NumeroEntete = IdentVersNumero(xi->XiEntetes(), N.IdentEntete, false, xi, AErreur);
    A.EstExtrait = true;
}

void TNetLettreType::ArticleVersNet(const TypeLettreTypeCP& A, TypeNetLettreTypeCP& N, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiLettreType*>(Table());
    netmodelesmessages::CopierLettreType(A, N);
    N._OptionsVisibilite = A._OptionsVisibilite;
    N.IdentFichierExterne = NumeroVersIdent(xi->XiFichiers(), A.NumeroFichierExterne, true, xi, AErreur);
    N.IdentEntete = NumeroVersIdent(xi->XiEntetes(), A.NumeroEntete, false, xi, AErreur);
}

bool TNetLettreType::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_LETTRETYPE");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "ORIGINECREATION", 255);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", 40, true);
    AjouterChaine(AStructure, "CATEGORIE", 255);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTLETTRETYPESUIVANTE", false);
    AjouterColonne<TStructureChampCardinal>(AStructure, "DELAILETTRETYPESUIVANTE", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTFICHIEREXTERNE", "FK_LETTRETYPEFICHIEREXTERNE",
                     TXiFichierExterne::Classe(), true);
    AjouterColonne<TStructureChampDate>(AStructure, "DATECREATION", false);
    auto* genre = AjouterChaine(AStructure, "GENREDESTINATAIRE", 255, true);
    AjouterChaine(AStructure, "GENRECIBLE", 255);
    AjouterColonne<TStructureChampBoolean>(AStructure, "PROPOSEEPARDEFAUT", false);
    AjouterChaine(AStructure, "OPTIONSVISIBILITE", 255);
    AjouterColonne<TStructureChampBoolean>(AStructure, "FICHIERPRESENT", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTENTETE", "FK_LETTRETYPEENTETE", TXiEntete::Classe());
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_LETTRETYPE"), {libelle, genre}, true});
    return true;
}

void TNetLettreType::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    using netmodelesmessages::TexteOrdinal;
    const auto& l = *static_cast<const TypeNetLettreTypeCP*>(AArticleNet);
    Remplir(AChamps, "IDENT", l.Ident);
    Remplir(AChamps, "ORIGINECREATION", TexteOrdinal(l._OrigineCreation, &LibelleOrigineCreationLettreType));
    Remplir(AChamps, "LIBELLE", l.Libelle);
    Remplir(AChamps, "CATEGORIE", TexteOrdinal(l._Categorie, &LibelleCategorieMessage));
    Remplir(AChamps, "IDENTLETTRETYPESUIVANTE", l.IdentLettreTypeSuivante);
    Remplir(AChamps, "DELAILETTRETYPESUIVANTE", l.DelaiLettreTypeSuivante);
    Remplir(AChamps, "IDENTFICHIEREXTERNE", l.IdentFichierExterne);
    Remplir(AChamps, "DATECREATION", l.DateCreation.Valeur);
    Remplir(AChamps, "GENREDESTINATAIRE", TexteOrdinal(l._GenreDestinataire, &LibelleGenreIndividu));
    Remplir(AChamps, "GENRECIBLE", TexteOrdinal(l._GenreCible, &LibelleGenreIndividu));
    Remplir(AChamps, "PROPOSEEPARDEFAUT", l.ProposeeParDefaut);
    Remplir(AChamps, "OPTIONSVISIBILITE", LibelleOptionsVisibiliteMessage(CardinalEnEnsemble(l._OptionsVisibilite)));
    Remplir(AChamps, "FICHIERPRESENT", l.FichierPresent);
    Remplir(AChamps, "IDENTENTETE", l.IdentEntete);
}

void TNetLettreTypeAvant10_0_0::NetVersArticle(const TypeNetLettreTypeAvant10_0_0& N, TypeLettreTypeCP& A, bool,
                                               Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiLettreType*>(Table());
    netmodelesmessages::CopierLettreType(N, A);
    A._OptionsVisibilite = uint32_t(N._OptionsVisibilite);
    A.NumeroFichierExterne = IdentVersNumero(xi->XiFichiers(), N.IdentFichierExterne, true, xi, AErreur);
    A.NumeroEntete = 0;
    A.EstExtrait = true;
}

// ---- SMS templates

void TNetSMSType::NetVersArticle(const TypeNetSMSTypeCP& N, TypeSMSTypeCP& A, bool, Ref<IErreur>&) {
    netmodelesmessages::CopierSMSType(N, A);
}

void TNetSMSType::ArticleVersNet(const TypeSMSTypeCP& A, TypeNetSMSTypeCP& N, uint32_t, Ref<IErreur>&) {
    netmodelesmessages::CopierSMSType(A, N);
}

bool TNetSMSType::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_SMSTYPE");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "ORIGINECREATION", 255);
    auto* genre = AjouterChaine(AStructure, "GENREDESTINATAIRE", 255, true);
    auto* categorie = AjouterChaine(AStructure, "CATEGORIE", 255, true);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", 40, true);
    AjouterChaine(AStructure, "TEXTE", 160);
    AjouterColonne<TStructureChampBoolean>(AStructure, "PROPOSEPARDEFAUT", false);
    AjouterChaine(AStructure, "OPTIONSVISIBILITE", 255);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_SMSTYPE"), {genre, libelle, categorie}, true});
    return true;
}

void TNetSMSType::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    using netmodelesmessages::NomOrdinal;
    const auto& s = *static_cast<const TypeNetSMSTypeCP*>(AArticleNet);
    Remplir(AChamps, "IDENT", s.Ident);
    Remplir(AChamps, "ORIGINECREATION", NomOrdinal<TypeOrigineCreationSMSType>(s._OrigineCreation));
    Remplir(AChamps, "GENREDESTINATAIRE", NomOrdinal<TypeGenreIndividu>(s._GenreDestinataire));
    Remplir(AChamps, "CATEGORIE", NomOrdinal<TypeCategorieMessage>(s._Categorie));
    Remplir(AChamps, "LIBELLE", s.Libelle);
    Remplir(AChamps, "TEXTE", s.Texte);
    Remplir(AChamps, "PROPOSEPARDEFAUT", s.ProposeParDefaut);
    Remplir(AChamps, "OPTIONSVISIBILITE", LibelleOptionsVisibiliteMessage(CardinalEnEnsemble(s._OptionsVisibilite)));
}

// ---- E-mail templates

void TNetMailType::NetVersArticle(const TypeNetMailTypeCP& N, TypeMailTypeCP& A, bool, Ref<IErreur>&) {
    netmodelesmessages::CopierMailType(N, A);
}

void TNetMailType::ArticleVersNet(const TypeMailTypeCP& A, TypeNetMailTypeCP& N, uint32_t, Ref<IErreur>&) {
    netmodelesmessages::CopierMailType(A, N);
}

bool TNetMailType::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_MAILTYPE");
    AjouterIdent(AStructure);
    AjouterChaine(AStructure, "ORIGINECREATION", 255);
    auto* libelle = AjouterChaine(AStructure, "LIBELLE", 50, true);
    auto* categorie = AjouterChaine(AStructure, "CATEGORIE", 25, true);
    AjouterChaine(AStructure, "OBJET", 255);
    AjouterChaine(AStructure, "TEXTE", 4000);
    AjouterChaine(AStructure, "PRODUITS", 25);
    AjouterChaine(AStructure, "OPTIONSVISIBILITE", 255);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_MAILTYPE"), {categorie, libelle}, true});
    return true;
}

void TNetMailType::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    using netmodelesmessages::TexteOrdinal;
    const auto& m = *static_cast<const TypeNetMailTypeCP*>(AArticleNet);
    Remplir(AChamps, "IDENT", m.Ident);
    Remplir(AChamps, "ORIGINECREATION", TexteOrdinal(m._OrigineCreation, &LibelleOrigineCreationMailType));
    Remplir(AChamps, "LIBELLE", m.Libelle);
    Remplir(AChamps, "CATEGORIE", TexteOrdinal(m._Categorie, &LibelleCategorieModeleMail));
    Remplir(AChamps, "OBJET", m.Objet);
    Remplir(AChamps, "TEXTE", m.Texte);
    Remplir(AChamps, "PRODUITS", QStringLiteral("ZV"));
    Remplir(AChamps, "OPTIONSVISIBILITE", LibelleOptionsVisibiliteMessage(CardinalEnEnsemble(m._OptionsVisibilite)));
}

bool TActionRemplacementBalisesAccentuees::RemplacerBalises(QString& ATexte) {
    static const std::pair<const char16_t*, const char16_t*> cPaires[] = {{u"Matière", u"Matiere"},
                                                                          {u"Période", u"Periode"},
                                                                          {u"LibelléLong", u"LibelleLong"},
                                                                          {u"Durée", u"Duree"},
                                                                          {u"Créneau", u"Creneau"}};
    bool remplace = false;
    for (const auto& [ancien, nouveau] : cPaires) {
        const QString a = QString::fromUtf16(ancien);
        if (ATexte.contains(a, Qt::CaseSensitive)) {
            ATexte.replace(a, QString::fromUtf16(nouveau), Qt::CaseSensitive);
            remplace = true;
        }
    }
    return remplace;
}

void TActionRemplacementBalisesAccentuees::Executer(uint32_t ANumeroArticle, Ref<IErreur>&) {
    const TypeMailTypeCP* lu = FXi->ArticleDeNumero(ANumeroArticle, cAbsentNil);
    if (!lu)
        return;
    TypeMailTypeCP mail = *lu;
    const bool objet = RemplacerBalises(mail.Objet);
    const bool texte = RemplacerBalises(mail.Texte);
    if (objet || texte)
        FXi->EcrireArticleLocal(ANumeroArticle, mail);
}

TNetMailTypeAvant12_0_0::TNetMailTypeAvant12_0_0(TNetBase* ABase, std::vector<uint8_t> AVersionApparition,
                                                 const QString& ATag, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetMailType(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi) {
    if (!ATable)
        return;
    auto action = std::make_unique<TActionRemplacementBalisesAccentuees>(ABaseXi, static_cast<TXiMailType*>(ATable));
    FAction = action.get();
    AjouterActionPostLecture(std::move(action));
}

void TNetMailTypeAvant12_0_0::NetVersArticle(const TypeNetMailTypeCP& AArticleNet, TypeMailTypeCP& AArticle,
                                             bool AModification, Ref<IErreur>& AErreur) {
    TNetMailType::NetVersArticle(AArticleNet, AArticle, AModification, AErreur);
    if (FAction)
        FAction->SetInfos();
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetLettreType() {
    static const TDeclarationNetXi declaration{&TXiLettreType::Classe(), QStringLiteral("LETTRETYPE"), {7, 0, 0, 0},
                                               FabriqueNetXi<TNetLettreType>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetLettreTypeAvant10_0_0>}},
                                               netmodelesmessages::CreerGestionnaireLettreType};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetSMSType() {
    static const TDeclarationNetXi declaration{&TXiSMSType::Classe(), QStringLiteral("SMSTYPE"), {7, 0, 0, 0},
                                               FabriqueNetXi<TNetSMSType>, {},
                                               netmodelesmessages::CreerGestionnaireSMSType};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMailType() {
    static const TDeclarationNetXi declaration{&TXiMailType::Classe(), QStringLiteral("MAILTYPE"), {9, 0, 0, 0},
                                               FabriqueNetXi<TNetMailType>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetMailTypeAvant12_0_0>}}};
    return declaration;
}

} // namespace zv
