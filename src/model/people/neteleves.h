#pragma once
// The stored declarations of the students: the students with their address and telephones, the
// links to their guardians and the kinship labels, the memberships of resources, and the logins
// that students of files before 11.0.0 kept in their own record.

#include "foundation/crypto/loginchiffre.h"
#include "model/courses/relationscours.h"
#include "model/grading/historiquenotation.h"
#include "model/people/eleves.h"
#include "model/people/netadresse.h"
#include "model/people/responsables.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

class TXiAuthentifiant_Base;

struct TypeNetTelephoneEleve {
    QString Fixe;
    TypeNetTelephonePortable Portable;
};
ZV_ARTICLE(TypeNetTelephoneEleve, ZV_CHAMP(Fixe), ZV_CHAMP(Portable))

struct TypeNetInfoNaissance {
    TDateTime Date;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;
    bool Sexe = false; // true: female
};
ZV_ARTICLE(TypeNetInfoNaissance, ZV_CHAMP(Date), ZV_CHAMP(IdentLieu), ZV_CHAMP(IdentPays), ZV_CHAMP(Sexe))

struct TypeNetInfoAnnee {
    bool Redoublant = false;
    QString Cursus;
    uint32_t IdentModaliteAdmission = 0;
};
ZV_ARTICLE(TypeNetInfoAnnee, ZV_CHAMP(Redoublant), ZV_CHAMP(Cursus), ZV_CHAMP(IdentModaliteAdmission))

struct TypeNetEleve {
    uint32_t Ident = 0;
    QString Identifiant;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeNetAdresse Adresse;
    TypeNetTelephoneEleve Telephone;
    QString NumeroNational;
    QString NumeroSecuriteS;
    QString CleSecuriteS;
    QString Commentaire;
    TypeCotisation Cotisation = TypeCotisation::TC_Sans;
    QString NumeroContrat;
    uint32_t IdentAssurance = 0;
    uint32_t IdentMutuelle = 0;
    uint32_t IdentMotifCotisation = 0;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnnee InfoAnnee;
    QString Email;
    bool EstPublie = false;
    uint32_t IdentProprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t IdentPhoto = 0;
};
ZV_ARTICLE(TypeNetEleve, ZV_CHAMP(Ident), ZV_CHAMP(Identifiant), ZV_CHAMP(IdentCivilite), ZV_CHAMP(Nom),
           ZV_CHAMP(NomJF), ZV_CHAMP(Prenom), ZV_CHAMP(Adresse), ZV_CHAMP(Telephone), ZV_CHAMP(NumeroNational),
           ZV_CHAMP(NumeroSecuriteS), ZV_CHAMP(CleSecuriteS), ZV_CHAMP(Commentaire), ZV_CHAMP(Cotisation),
           ZV_CHAMP(NumeroContrat), ZV_CHAMP(IdentAssurance), ZV_CHAMP(IdentMutuelle), ZV_CHAMP(IdentMotifCotisation),
           ZV_CHAMP(InfoNaissance), ZV_CHAMP(InfoAnnee), ZV_CHAMP(Email), ZV_CHAMP(EstPublie),
           ZV_CHAMP(IdentProprietaire), ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(DestinataireEnvoiInfo),
           ZV_CHAMP(IdentPhoto))

// Files 11: no insurance, contribution or social-security fields.
struct TypeNetEleveAvant_12_0_0 {
    uint32_t Ident = 0;
    QString Identifiant;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeNetAdresse Adresse;
    TypeNetTelephoneEleve Telephone;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnnee InfoAnnee;
    QString Email;
    bool EstPublie = false;
    uint32_t IdentProprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t IdentPhoto = 0;
};
ZV_ARTICLE(TypeNetEleveAvant_12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Identifiant), ZV_CHAMP(IdentCivilite), ZV_CHAMP(Nom),
           ZV_CHAMP(NomJF), ZV_CHAMP(Prenom), ZV_CHAMP(Adresse), ZV_CHAMP(Telephone), ZV_CHAMP(NumeroNational),
           ZV_CHAMP(InfoNaissance), ZV_CHAMP(InfoAnnee), ZV_CHAMP(Email), ZV_CHAMP(EstPublie),
           ZV_CHAMP(IdentProprietaire), ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(DestinataireEnvoiInfo),
           ZV_CHAMP(IdentPhoto))

// Files before 11: the logins and the password in clear in the record, no photo.
struct TypeNetEleveAvant_11_0_0 {
    uint32_t Ident = 0;
    QString IdentifiantConnexion;
    QString Identifiant;
    QString IdentifiantCAS;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeNetAdresse Adresse;
    TypeNetTelephoneEleve Telephone;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnnee InfoAnnee;
    QString Email;
    bool EstPublie = false;
    QString MotDePasse;
    uint32_t IdentProprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;
};
ZV_ARTICLE(TypeNetEleveAvant_11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentifiantConnexion), ZV_CHAMP(Identifiant),
           ZV_CHAMP(IdentifiantCAS), ZV_CHAMP(IdentCivilite), ZV_CHAMP(Nom), ZV_CHAMP(NomJF), ZV_CHAMP(Prenom),
           ZV_CHAMP(Adresse), ZV_CHAMP(Telephone), ZV_CHAMP(NumeroNational), ZV_CHAMP(InfoNaissance),
           ZV_CHAMP(InfoAnnee), ZV_CHAMP(Email), ZV_CHAMP(EstPublie), ZV_CHAMP(MotDePasse), ZV_CHAMP(IdentProprietaire),
           ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(DestinataireEnvoiInfo))

struct TypeNetRelationEleveResponsable {
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    uint32_t IdentResponsable = 0;
    uint32_t Niveau = 0;
    uint32_t IdentLienParente = 0;
};
ZV_ARTICLE(TypeNetRelationEleveResponsable, ZV_CHAMP(Ident), ZV_CHAMP(IdentEleve), ZV_CHAMP(IdentResponsable),
           ZV_CHAMP(Niveau), ZV_CHAMP(IdentLienParente))

// The two flags of older files are dropped.
struct TypeNetRelationEleveResponsableAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    uint32_t IdentResponsable = 0;
    uint32_t Niveau = 0;
    uint32_t IdentLienParente = 0;
    bool DestinataireBulletin = false;
    bool DestinataireCourrier = false;
};
ZV_ARTICLE(TypeNetRelationEleveResponsableAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentEleve),
           ZV_CHAMP(IdentResponsable), ZV_CHAMP(Niveau), ZV_CHAMP(IdentLienParente), ZV_CHAMP(DestinataireBulletin),
           ZV_CHAMP(DestinataireCourrier))

struct TypeNetLienParente {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetLienParente, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetRelationRessourceEleve {
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t IdentRessource = 0;
    uint32_t IdentEleve = 0;
    TDateTime DateEntree;
    TDateTime DateSortie;
};
ZV_ARTICLE(TypeNetRelationRessourceEleve, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessource), ZV_CHAMP(IdentRessource),
           ZV_CHAMP(IdentEleve), ZV_CHAMP(DateEntree), ZV_CHAMP(DateSortie))

// Once a student of a file before 11.0.0 is added: its web-space login (the stored one, or one
// made from the surname, blanks removed and made unique by 2, 3...) with the stored password,
// masked, and its single-sign-on login when one was stored. The texts are kept scrambled.
class TActionPLIdentifiantsEleveAvant11_0_0 : public TActionPostLectureArticle {
public:
    TActionPLIdentifiantsEleveAvant11_0_0(TBaseXi* ABaseXi, TXiEleve* AXiEleve, TXiAuthentifiant_Base* AXiAuthentifiant)
        : TActionPostLectureArticle(ABaseXi), FXiEleve(AXiEleve), FXiAuthentifiant(AXiAuthentifiant) {}
    void SetInfos(const QString& AIdentifiantConnexion, const QString& AIdentifiantCAS, const QString& AMotDePasse);

protected:
    void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) override;

private:
    TXiEleve* FXiEleve;
    TXiAuthentifiant_Base* FXiAuthentifiant;
    TypeLoginChiffre FIdentifiantConnexion;
    TypeLoginChiffre FIdentifiantCAS;
    TypeMotDePasseChiffre FMotDePasse;
};

class TNetEleve : public TNetXiZVType<TypeEleve, TypeNetEleve> {
    ZV_CLASSE(TNetEleve, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetEleve& AArticleNet, TypeEleve& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeEleve& AArticle, TypeNetEleve& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetEleveAvant_12_0_0 : public TNetXiZVTypeAncien<TypeEleve, TypeNetEleveAvant_12_0_0> {
    ZV_CLASSE(TNetEleveAvant_12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetEleveAvant_12_0_0& AArticleNet, TypeEleve& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetEleveAvant_11_0_0 : public TNetXiZVTypeAncien<TypeEleve, TypeNetEleveAvant_11_0_0> {
    ZV_CLASSE(TNetEleveAvant_11_0_0, TNetXiZV)
public:
    // Hangs on the table the action that gives each student read its logins.
    TNetEleveAvant_11_0_0(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                          TXiClientServeur_* ATable, TBaseXi* ABaseXi);

protected:
    void NetVersArticle(const TypeNetEleveAvant_11_0_0& AArticleNet, TypeEleve& AArticle, bool,
                        Ref<IErreur>& AErreur) override;

private:
    TActionPLIdentifiantsEleveAvant11_0_0* FAction = nullptr;
};

class TNetRelationEleveResponsable
    : public TNetXiZVType<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable> {
    ZV_CLASSE(TNetRelationEleveResponsable, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationEleveResponsable& AArticleNet, TypeRelationEleveResponsable& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationEleveResponsable& AArticle, TypeNetRelationEleveResponsable& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetRelationEleveResponsableAvant12_0_0
    : public TNetXiZVTypeAncien<TypeRelationEleveResponsable, TypeNetRelationEleveResponsableAvant12_0_0> {
    ZV_CLASSE(TNetRelationEleveResponsableAvant12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRelationEleveResponsableAvant12_0_0& AArticleNet,
                        TypeRelationEleveResponsable& AArticle, bool, Ref<IErreur>& AErreur) override;
};

class TNetLienParente : public TNetXiZVType<TypeLienParente, TypeNetLienParente> {
    ZV_CLASSE(TNetLienParente, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetLienParente& AArticleNet, TypeLienParente& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeLienParente& AArticle, TypeNetLienParente& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// The resource and the student are required both ways.
class TNetRelationRessourceEleve : public TNetXiZVType<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve> {
    ZV_CLASSE(TNetRelationRessourceEleve, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationRessourceEleve& AArticleNet, TypeRelationRessourceEleve& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationRessourceEleve& AArticle, TypeNetRelationRessourceEleve& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

struct TypeNetEleveHistorique {
    uint32_t Ident = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TDateTime DateNaissance;
    QString NumeroNational;
};
ZV_ARTICLE(TypeNetEleveHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NomJF), ZV_CHAMP(Prenom),
           ZV_CHAMP(DateNaissance), ZV_CHAMP(NumeroNational))

// The kinds stay plain bytes: a kind outside the two of its field is read and reported.
struct TypeNetRelationHistoriqueRessourceEleve {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    uint8_t GenreRessourceHistorique = 0;
    uint32_t IdentRessource = 0;
    uint8_t GenreEleveHistorique = 0;
    uint32_t IdentEleve = 0;
};
ZV_ARTICLE(TypeNetRelationHistoriqueRessourceEleve, ZV_CHAMP(Ident), ZV_CHAMP(Annee),
           ZV_CHAMP(GenreRessourceHistorique), ZV_CHAMP(IdentRessource), ZV_CHAMP(GenreEleveHistorique),
           ZV_CHAMP(IdentEleve))

class TNetEleveHistorique : public TNetXiZVType<TypeEleveHistorique, TypeNetEleveHistorique> {
    ZV_CLASSE(TNetEleveHistorique, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetEleveHistorique& AArticleNet, TypeEleveHistorique& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeEleveHistorique& AArticle, TypeNetEleveHistorique& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// The resource is a current promotion or an archived one, the student a current or a former
// one, each in the table the database associates with its kind; another kind reads (and
// writes) 0 with the error "Table historique non prise en charge".
class TNetRelationHistoriqueRessourceEleve
    : public TNetXiZVType<TypeRelationHistoriqueRessourceEleve, TypeNetRelationHistoriqueRessourceEleve> {
    ZV_CLASSE(TNetRelationHistoriqueRessourceEleve, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetRelationHistoriqueRessourceEleve& AArticleNet,
                        TypeRelationHistoriqueRessourceEleve& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationHistoriqueRessourceEleve& AArticle,
                        TypeNetRelationHistoriqueRessourceEleve& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;

private:
    uint32_t Traduire(uint8_t AGenre, TypeGenreTableHistorique APremier, uint32_t AValeur, bool ALecture,
                      Ref<IErreur>& AErreur);
};

// The photos of files 10: each row makes its file the photo of its student and is not kept. The
// rows go through a table of their own, outside the database.
struct TypePhoto {
    uint32_t Ident = 0;
};
ZV_ARTICLE(TypePhoto, ZV_CHAMP(Ident))

struct TypeNetPhoto {
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    uint32_t IdentFichierExterne = 0;
    QString PathOriginalSurClient; // not used
};
ZV_ARTICLE(TypeNetPhoto, ZV_CHAMP(Ident), ZV_CHAMP(IdentEleve), ZV_CHAMP(IdentFichierExterne),
           ZV_CHAMP(PathOriginalSurClient))

class TXiPhoto : public TXiClientServeur<TypePhoto> {
    ZV_CLASSE(TXiPhoto, TXiClientServeur<TypePhoto>)
public:
    TXiPhoto() = default;
};

class TNetPhoto : public TNetXiZVTypeAncien<TypePhoto, TypeNetPhoto> {
    ZV_CLASSE(TNetPhoto, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    // The folder "Photos" of the photos' root becomes "PHOTO" (by absolute paths; the process's
    // current folder is left alone), then the student gets the file. AErreur receives the
    // abandon of the row, after the conversion error of a student or file that does not exist.
    void NetVersArticle(const TypeNetPhoto& AArticleNet, TypePhoto&, bool, Ref<IErreur>& AErreur) override;

private:
    bool FDossierRenomme = false;
};

// Registers "PHO" while a file older than 11.0.0 is read. The stored table, or none.
TNetXi* InstancierNetPhoto(TNetBase* ABase);

// The mobile prefix as read: blanks and control characters around it and one leading "+" removed.
QString IndicatifPortableLu(const QString& AIndicatif);

// After the users' copies, the reference lists, the resources and the external files. The logins'
// table comes after the students and every other kind of individual: its rows name them.
const TDeclarationNetXi& DeclarationNetEleve();
const TDeclarationNetXi& DeclarationNetLienParente();
const TDeclarationNetXi& DeclarationNetRelationEleveResponsable();
const TDeclarationNetXi& DeclarationNetRelationRessourceEleve();
// After the resources' and the students' archives.
const TDeclarationNetXi& DeclarationNetEleveHistorique();
const TDeclarationNetXi& DeclarationNetRelationHistoriqueRessourceEleve();

} // namespace zv
