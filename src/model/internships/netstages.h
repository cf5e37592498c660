#pragma once
// The stored declarations of the internship tables. Companies have no owner below 11.0.0,
// supervisors none below 11.0.4; an internship below 11.0.2 has neither teachers nor pay, and
// takes the configured currency. The benefits "Transport", "Tickets restaurant" and
// "Hébergement" come back whenever the base is opened for writing.

#include "model/internships/stages.h"
#include "model/people/netadresse.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netlisteunnom.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetResponsableEntreprise {
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString Prenoms;
    uint32_t IdentFonction = 0;
    QString Email;
    QString TelephoneFixe;
    TypeNetTelephonePortable TelephonePortable;
    QString Fax;
};
ZV_ARTICLE(TypeNetResponsableEntreprise, ZV_CHAMP(IdentCivilite), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms),
           ZV_CHAMP(IdentFonction), ZV_CHAMP(Email), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortable),
           ZV_CHAMP(Fax))

struct TypeNetEntreprise {
    uint32_t Ident = 0;
    QString Nom;
    TypeNetAdresse Adresse;
    QString TelephoneFixe;
    QString Fax;
    TypeNetTelephonePortable TelephonePortable;
    uint32_t IdentActiviteEntreprise = 0;
    QString APE;
    TypeNetResponsableEntreprise Responsable;
    uint32_t IdentProprietaire = 0;
};
ZV_ARTICLE(TypeNetEntreprise, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Adresse), ZV_CHAMP(TelephoneFixe),
           ZV_CHAMP(Fax), ZV_CHAMP(TelephonePortable), ZV_CHAMP(IdentActiviteEntreprise), ZV_CHAMP(APE),
           ZV_CHAMP(Responsable), ZV_CHAMP(IdentProprietaire))

struct TypeNetEntrepriseAvant11_0_0 {
    uint32_t Ident = 0;
    QString Nom;
    TypeNetAdresse Adresse;
    QString TelephoneFixe;
    QString Fax;
    TypeNetTelephonePortable TelephonePortable;
    uint32_t IdentActiviteEntreprise = 0;
    QString APE;
    TypeNetResponsableEntreprise Responsable;
};
ZV_ARTICLE(TypeNetEntrepriseAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Adresse), ZV_CHAMP(TelephoneFixe),
           ZV_CHAMP(Fax), ZV_CHAMP(TelephonePortable), ZV_CHAMP(IdentActiviteEntreprise), ZV_CHAMP(APE),
           ZV_CHAMP(Responsable))

struct TypeNetNomEntreprise {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetNomEntreprise, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetAvantageEnNature {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetAvantageEnNature, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

// The identifiers of the civility, company and function are stored under names of numbers.
struct TypeNetMaitreDeStage {
    uint32_t Ident = 0;
    uint32_t NumeroCivilite = 0;
    QString Nom;
    QString Prenoms;
    QString Email;
    QString TelephoneFixe;
    TypeNetTelephonePortable TelephonePortable;
    QString Fax;
    uint32_t NumeroEntreprise = 0;
    uint32_t NumeroFonction = 0;
    uint32_t IdentProprietaire = 0;
};
ZV_ARTICLE(TypeNetMaitreDeStage, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCivilite), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms),
           ZV_CHAMP(Email), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortable), ZV_CHAMP(Fax),
           ZV_CHAMP(NumeroEntreprise), ZV_CHAMP(NumeroFonction), ZV_CHAMP(IdentProprietaire))

struct TypeNetMaitreDeStageAvant11_0_4 {
    uint32_t Ident = 0;
    uint32_t NumeroCivilite = 0;
    QString Nom;
    QString Prenoms;
    QString Email;
    QString TelephoneFixe;
    TypeNetTelephonePortable TelephonePortable;
    QString Fax;
    uint32_t NumeroEntreprise = 0;
    uint32_t NumeroFonction = 0;
};
ZV_ARTICLE(TypeNetMaitreDeStageAvant11_0_4, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCivilite), ZV_CHAMP(Nom),
           ZV_CHAMP(Prenoms), ZV_CHAMP(Email), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortable), ZV_CHAMP(Fax),
           ZV_CHAMP(NumeroEntreprise), ZV_CHAMP(NumeroFonction))

struct TypeNetDatesDeStage {
    uint32_t Ident = 0;
    uint32_t NumeroStage = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
};
ZV_ARTICLE(TypeNetDatesDeStage, ZV_CHAMP(Ident), ZV_CHAMP(NumeroStage), ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin))

struct TypeNetDocumentDeStage {
    uint32_t Ident = 0;
    uint32_t IdentStage = 0;
    uint32_t IdentFichierExterne = 0;
    QString PathOriginalSurClient;
};
ZV_ARTICLE(TypeNetDocumentDeStage, ZV_CHAMP(Ident), ZV_CHAMP(IdentStage), ZV_CHAMP(IdentFichierExterne),
           ZV_CHAMP(PathOriginalSurClient))

struct TypeNetStage {
    uint32_t Ident = 0;
    uint32_t NumeroEtudiant = 0;
    uint32_t NumeroEntreprise = 0;
    uint32_t NumeroMaitreDeStage = 0;
    QString Sujet;
    uint32_t NumeroEnseignantTuteur = 0;
    uint32_t NumeroEnseignantResponsable = 0;
    double RemunerationMensuelle = 0;
    TypeDevise Devise = TypeDevise::DCH_Euro;
};
ZV_ARTICLE(TypeNetStage, ZV_CHAMP(Ident), ZV_CHAMP(NumeroEtudiant), ZV_CHAMP(NumeroEntreprise),
           ZV_CHAMP(NumeroMaitreDeStage), ZV_CHAMP(Sujet), ZV_CHAMP(NumeroEnseignantTuteur),
           ZV_CHAMP(NumeroEnseignantResponsable), ZV_CHAMP(RemunerationMensuelle), ZV_CHAMP(Devise))

struct TypeNetStageAvant11_0_2 {
    uint32_t Ident = 0;
    uint32_t NumeroEtudiant = 0;
    uint32_t NumeroEntreprise = 0;
    uint32_t NumeroMaitreDeStage = 0;
    QString Sujet;
};
ZV_ARTICLE(TypeNetStageAvant11_0_2, ZV_CHAMP(Ident), ZV_CHAMP(NumeroEtudiant), ZV_CHAMP(NumeroEntreprise),
           ZV_CHAMP(NumeroMaitreDeStage), ZV_CHAMP(Sujet))

struct TypeNetRelationStageAvantageEnNature {
    uint32_t Ident = 0;
    uint32_t IdentStage = 0;
    uint32_t IdentAvantageEnNature = 0;
};
ZV_ARTICLE(TypeNetRelationStageAvantageEnNature, ZV_CHAMP(Ident), ZV_CHAMP(IdentStage),
           ZV_CHAMP(IdentAvantageEnNature))

inline constexpr TDescriptionSqlUnNom cSqlActiviteEntreprise{"ZVN_ACTIVITEENTREPRISE", "NOM", 30, true, false,
                                                             "IX_ZVN_ACTIVITEENTREPRISE"};
inline constexpr TDescriptionSqlUnNom cSqlFonctionDansEntreprise{"ZVN_FONCTIONDANSENTREPRISE", "NOM", 30, true, false,
                                                                 "IX_ZVN_FONCTIONDANSENTREPRISE"};
inline constexpr TDescriptionSqlUnNom cSqlAvantageEnNature{"ZVN_AvantageEnNature", "LIBELLE", 255, true, false,
                                                           nullptr};

class TNetActiviteEntreprise
    : public TNetListeUnNom<TypeActiviteEntreprise, TypeNetNomEntreprise, &TypeActiviteEntreprise::Nom,
                            &TypeNetNomEntreprise::Nom, cSqlActiviteEntreprise> {
    ZV_CLASSE(TNetActiviteEntreprise, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetFonctionDansEntreprise
    : public TNetListeUnNom<TypeFonctionDansEntreprise, TypeNetNomEntreprise, &TypeFonctionDansEntreprise::Nom,
                            &TypeNetNomEntreprise::Nom, cSqlFonctionDansEntreprise> {
    ZV_CLASSE(TNetFonctionDansEntreprise, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetAvantageEnNature
    : public TNetListeUnNom<TypeAvantageEnNature, TypeNetAvantageEnNature, &TypeAvantageEnNature::Libelle,
                            &TypeNetAvantageEnNature::Libelle, cSqlAvantageEnNature> {
    ZV_CLASSE(TNetAvantageEnNature, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

// Both layouts of a company; the older one has no owner.
template <class TNet, class TBase>
class TNetEntreprise_Base : public TBase {
public:
    using TBase::TBase;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeEntreprise& AArticle, bool, Ref<IErreur>& AErreur) override;
};

class TNetEntreprise
    : public TNetEntreprise_Base<TypeNetEntreprise, TNetXiZVType<TypeEntreprise, TypeNetEntreprise>> {
    ZV_CLASSE(TNetEntreprise, TNetXiZV)
public:
    using TNetEntreprise_Base::TNetEntreprise_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void ArticleVersNet(const TypeEntreprise& AArticle, TypeNetEntreprise& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetEntrepriseAvant11_0_0
    : public TNetEntreprise_Base<TypeNetEntrepriseAvant11_0_0,
                                 TNetXiZVTypeAncien<TypeEntreprise, TypeNetEntrepriseAvant11_0_0>> {
    ZV_CLASSE(TNetEntrepriseAvant11_0_0, TNetXiZV)
public:
    using TNetEntreprise_Base::TNetEntreprise_Base;
};

template <class TNet, class TBase>
class TNetMaitreDeStage_Base : public TBase {
public:
    using TBase::TBase;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeMaitreDeStage& AArticle, bool, Ref<IErreur>& AErreur) override;
};

class TNetMaitreDeStage
    : public TNetMaitreDeStage_Base<TypeNetMaitreDeStage, TNetXiZVType<TypeMaitreDeStage, TypeNetMaitreDeStage>> {
    ZV_CLASSE(TNetMaitreDeStage, TNetXiZV)
public:
    using TNetMaitreDeStage_Base::TNetMaitreDeStage_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void ArticleVersNet(const TypeMaitreDeStage& AArticle, TypeNetMaitreDeStage& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetMaitreDeStageAvant11_0_4
    : public TNetMaitreDeStage_Base<TypeNetMaitreDeStageAvant11_0_4,
                                    TNetXiZVTypeAncien<TypeMaitreDeStage, TypeNetMaitreDeStageAvant11_0_4>> {
    ZV_CLASSE(TNetMaitreDeStageAvant11_0_4, TNetXiZV)
public:
    using TNetMaitreDeStage_Base::TNetMaitreDeStage_Base;
};

class TNetDatesDeStage : public TNetXiZVType<TypeDatesDeStage, TypeNetDatesDeStage> {
    ZV_CLASSE(TNetDatesDeStage, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetDatesDeStage& AArticleNet, TypeDatesDeStage& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeDatesDeStage& AArticle, TypeNetDatesDeStage& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetDocumentDeStage : public TNetXiZVType<TypeDocumentDeStage, TypeNetDocumentDeStage> {
    ZV_CLASSE(TNetDocumentDeStage, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetDocumentDeStage& AArticleNet, TypeDocumentDeStage& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeDocumentDeStage& AArticle, TypeNetDocumentDeStage& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetStage : public TNetXiZVType<TypeStage, TypeNetStage> {
    ZV_CLASSE(TNetStage, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetStage& AArticleNet, TypeStage& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeStage& AArticle, TypeNetStage& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetStageAvant11_0_2 : public TNetXiZVTypeAncien<TypeStage, TypeNetStageAvant11_0_2> {
    ZV_CLASSE(TNetStageAvant11_0_2, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetStageAvant11_0_2& AArticleNet, TypeStage& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationStageAvantageEnNature
    : public TNetXiZVType<TypeRelationStageAvantageEnNature, TypeNetRelationStageAvantageEnNature> {
    ZV_CLASSE(TNetRelationStageAvantageEnNature, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationStageAvantageEnNature& AArticleNet,
                        TypeRelationStageAvantageEnNature& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationStageAvantageEnNature& AArticle,
                        TypeNetRelationStageAvantageEnNature& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

// The registrations, in the order the base declares them.
const TDeclarationNetXi& DeclarationNetActiviteEntreprise();
const TDeclarationNetXi& DeclarationNetFonctionDansEntreprise();
const TDeclarationNetXi& DeclarationNetAvantageEnNature();
const TDeclarationNetXi& DeclarationNetEntreprise();
const TDeclarationNetXi& DeclarationNetMaitreDeStage();
const TDeclarationNetXi& DeclarationNetStage();
const TDeclarationNetXi& DeclarationNetDatesDeStage();
const TDeclarationNetXi& DeclarationNetDocumentDeStage();
const TDeclarationNetXi& DeclarationNetRelationStageAvantageEnNature();

} // namespace zv
