#pragma once
// The stored report-card and transcript layouts: their records by file version, the conversion of
// the older report-card options, the default layout every base has, and the SQL shapes.

#include "model/documents/maquettes.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetMaquetteBulletin {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    QString Titre;
    uint32_t OptionEnteteEtablissement = 0;
    QString NomEntete;
    uint32_t IdentEntete = 0;
    TypeEnsembleOptionAffichageElevePourReleveEtBulletin OptionsAffichageEleve;
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin OptionsAffichageDestinataire;
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin OptionsAffichageMentionParticuliere;
    QString LibelleMention;
    QString LibelleAppreciation;
    TypeEnsembleOptionServiceEtMoyennePourBulletin OptionsAffichageServiceEtMoyenne;
    QString LibelleCorrection;
    QString LibelleMoyenneCorrigee;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
    TypeEnsembleOptionVieScolairePourReleveEtBulletin OptionsAffichageVieScolaire;
    TypeEnsembleOptionAppreciationPourBulletin OptionsAffichageAppreciation;
    bool AvecSignataire = false;
    QString NomSignataire;
    uint32_t IdentSignature = 0;
};
ZV_ARTICLE(TypeNetMaquetteBulletin, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut), ZV_CHAMP(Titre),
           ZV_CHAMP(OptionEnteteEtablissement), ZV_CHAMP(NomEntete), ZV_CHAMP(IdentEntete),
           ZV_CHAMP(OptionsAffichageEleve), ZV_CHAMP(OptionsAffichageDestinataire),
           ZV_CHAMP(OptionsAffichageMentionParticuliere), ZV_CHAMP(LibelleMention), ZV_CHAMP(LibelleAppreciation),
           ZV_CHAMP(OptionsAffichageServiceEtMoyenne), ZV_CHAMP(LibelleCorrection), ZV_CHAMP(LibelleMoyenneCorrigee),
           ZV_CHAMP(OptionsAffichageQuelsServices), ZV_CHAMP(OptionsAffichageQuelsSousServices),
           ZV_CHAMP(OptionsAffichageVieScolaire), ZV_CHAMP(OptionsAffichageAppreciation), ZV_CHAMP(AvecSignataire),
           ZV_CHAMP(NomSignataire), ZV_CHAMP(IdentSignature))

// Files from 11.0.2 to 12.0.0: thirteen service options, no correction headings, no appraisal
// options.
struct TypeNetMaquetteBulletinAvant12_0_0 {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    QString Titre;
    uint32_t OptionEnteteEtablissement = 0;
    QString NomEntete;
    uint32_t IdentEntete = 0;
    TypeEnsembleOptionAffichageElevePourReleveEtBulletin OptionsAffichageEleve;
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin OptionsAffichageDestinataire;
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin OptionsAffichageMentionParticuliere;
    QString LibelleMention;
    QString LibelleAppreciation;
    TypeEnsembleOptionServiceEtMoyennePourBulletinAvant12_0_0 OptionsAffichageServiceEtMoyenne;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
    TypeEnsembleOptionVieScolairePourReleveEtBulletin OptionsAffichageVieScolaire;
    bool AvecSignataire = false;
    QString NomSignataire;
    uint32_t IdentSignature = 0;
};
ZV_ARTICLE(TypeNetMaquetteBulletinAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut),
           ZV_CHAMP(Titre), ZV_CHAMP(OptionEnteteEtablissement), ZV_CHAMP(NomEntete), ZV_CHAMP(IdentEntete),
           ZV_CHAMP(OptionsAffichageEleve), ZV_CHAMP(OptionsAffichageDestinataire),
           ZV_CHAMP(OptionsAffichageMentionParticuliere), ZV_CHAMP(LibelleMention), ZV_CHAMP(LibelleAppreciation),
           ZV_CHAMP(OptionsAffichageServiceEtMoyenne), ZV_CHAMP(OptionsAffichageQuelsServices),
           ZV_CHAMP(OptionsAffichageQuelsSousServices), ZV_CHAMP(OptionsAffichageVieScolaire),
           ZV_CHAMP(AvecSignataire), ZV_CHAMP(NomSignataire), ZV_CHAMP(IdentSignature))

// Files below 11.0.2: the same without the appraisal heading.
struct TypeNetMaquetteBulletinAvant11_0_2 {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    QString Titre;
    uint32_t OptionEnteteEtablissement = 0;
    QString NomEntete;
    uint32_t IdentEntete = 0;
    TypeEnsembleOptionAffichageElevePourReleveEtBulletin OptionsAffichageEleve;
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin OptionsAffichageDestinataire;
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin OptionsAffichageMentionParticuliere;
    QString LibelleMention;
    TypeEnsembleOptionServiceEtMoyennePourBulletinAvant12_0_0 OptionsAffichageServiceEtMoyenne;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
    TypeEnsembleOptionVieScolairePourReleveEtBulletin OptionsAffichageVieScolaire;
    bool AvecSignataire = false;
    QString NomSignataire;
    uint32_t IdentSignature = 0;
};
ZV_ARTICLE(TypeNetMaquetteBulletinAvant11_0_2, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut),
           ZV_CHAMP(Titre), ZV_CHAMP(OptionEnteteEtablissement), ZV_CHAMP(NomEntete), ZV_CHAMP(IdentEntete),
           ZV_CHAMP(OptionsAffichageEleve), ZV_CHAMP(OptionsAffichageDestinataire),
           ZV_CHAMP(OptionsAffichageMentionParticuliere), ZV_CHAMP(LibelleMention),
           ZV_CHAMP(OptionsAffichageServiceEtMoyenne), ZV_CHAMP(OptionsAffichageQuelsServices),
           ZV_CHAMP(OptionsAffichageQuelsSousServices), ZV_CHAMP(OptionsAffichageVieScolaire),
           ZV_CHAMP(AvecSignataire), ZV_CHAMP(NomSignataire), ZV_CHAMP(IdentSignature))

struct TypeNetMaquetteReleve {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    QString Titre;
    uint32_t OptionEnteteEtablissement = 0;
    QString NomEntete;
    uint32_t IdentEntete = 0;
    TypeEnsembleOptionAffichageElevePourReleveEtBulletin OptionsAffichageEleve;
    TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin OptionsAffichageDestinataire;
    TypeEnsembleOptionMentionParticulirePourReleveEtBulletin OptionsAffichageMentionParticuliere;
    QString LibelleMention;
    TypeEnsembleOptionDevoirsPourReleve OptionsAffichageDevoirs;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
    TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
    TypeEnsembleOptionVieScolairePourReleveEtBulletin OptionsAffichageVieScolaire;
    bool AvecSignataire = false;
    QString NomSignataire;
    uint32_t IdentSignature = 0;
};
ZV_ARTICLE(TypeNetMaquetteReleve, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut), ZV_CHAMP(Titre),
           ZV_CHAMP(OptionEnteteEtablissement), ZV_CHAMP(NomEntete), ZV_CHAMP(IdentEntete),
           ZV_CHAMP(OptionsAffichageEleve), ZV_CHAMP(OptionsAffichageDestinataire),
           ZV_CHAMP(OptionsAffichageMentionParticuliere), ZV_CHAMP(LibelleMention), ZV_CHAMP(OptionsAffichageDevoirs),
           ZV_CHAMP(OptionsAffichageQuelsServices), ZV_CHAMP(OptionsAffichageQuelsSousServices),
           ZV_CHAMP(OptionsAffichageVieScolaire), ZV_CHAMP(AvecSignataire), ZV_CHAMP(NomSignataire),
           ZV_CHAMP(IdentSignature))

class TNetMaquetteBulletin : public TNetXiZVType<TypeMaquetteBulletin, TypeNetMaquetteBulletin> {
    ZV_CLASSE(TNetMaquetteBulletin, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetMaquetteBulletin& AArticleNet, TypeMaquetteBulletin& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeMaquetteBulletin& AArticle, TypeNetMaquetteBulletin& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetMaquetteBulletinAvant12_0_0
    : public TNetXiZVTypeAncien<TypeMaquetteBulletin, TypeNetMaquetteBulletinAvant12_0_0> {
    ZV_CLASSE(TNetMaquetteBulletinAvant12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetMaquetteBulletinAvant12_0_0& AArticleNet, TypeMaquetteBulletin& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetMaquetteBulletinAvant11_0_2
    : public TNetXiZVTypeAncien<TypeMaquetteBulletin, TypeNetMaquetteBulletinAvant11_0_2> {
    ZV_CLASSE(TNetMaquetteBulletinAvant11_0_2, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetMaquetteBulletinAvant11_0_2& AArticleNet, TypeMaquetteBulletin& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetMaquetteReleve : public TNetXiZVType<TypeMaquetteReleve, TypeNetMaquetteReleve> {
    ZV_CLASSE(TNetMaquetteReleve, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetMaquetteReleve& AArticleNet, TypeMaquetteReleve& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeMaquetteReleve& AArticle, TypeNetMaquetteReleve& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetMaquetteBulletin();
const TDeclarationNetXi& DeclarationNetMaquetteReleve();

} // namespace zv
