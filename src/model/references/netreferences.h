#pragma once
// The stored declarations of the reference lists and of the establishments: stored records, their
// layouts by file version, the conversions and the initial records.

#include "foundation/types/chainecourte.h"
#include "model/references/etablissements.h"
#include "model/references/listesreference.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netlisteunnom.h"

namespace zv {

struct TypeNetCivilite {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetCivilite, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetCiviliteAvant10_0_2 {
    uint32_t Ident = 0;
    TypeChaineCourte5 Nom;
};
ZV_ARTICLE(TypeNetCiviliteAvant10_0_2, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetProfession {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetProfession, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetProvince {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetProvince, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetGenreEtablissement {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetGenreEtablissement, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetGenreEtablissementAvant11_0_0 {
    uint32_t Ident = 0;
    TypeChaineCourte25 Libelle;
};
ZV_ARTICLE(TypeNetGenreEtablissementAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetModaliteAdmission {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetModaliteAdmission, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetModaliteAdmissionAvant11_0_0 {
    uint32_t Ident = 0;
    TypeChaineCourte60 Libelle;
};
ZV_ARTICLE(TypeNetModaliteAdmissionAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetAssurance {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetAssurance, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetMutuelle {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetMutuelle, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetMotifCotisation {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetMotifCotisation, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetPays {
    uint32_t Ident = 0;
    QString Code;
    QString Nom;
    QString Nationalite;
};
ZV_ARTICLE(TypeNetPays, ZV_CHAMP(Ident), ZV_CHAMP(Code), ZV_CHAMP(Nom), ZV_CHAMP(Nationalite))

struct TypeNetLieu {
    uint32_t Ident = 0;
    uint32_t IdentPays = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetLieu, ZV_CHAMP(Ident), ZV_CHAMP(IdentPays), ZV_CHAMP(Libelle))

struct TypeNetEtablissement {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t RangEtablissement = 0;
    QString Adresse;
    uint32_t IdentGenreEtablissement = 0;
    QString NumeroRNE;
    QString CP;
    QString Ville;
    QString TelSecretariat;
    QString Fax;
    bool Sensible = false;
    uint32_t OrigineConstruction = 0;
    QString CheminExportationTirosco;
    QString NumeroHebergement;
};
ZV_ARTICLE(TypeNetEtablissement, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(RangEtablissement), ZV_CHAMP(Adresse),
           ZV_CHAMP(IdentGenreEtablissement), ZV_CHAMP(NumeroRNE), ZV_CHAMP(CP), ZV_CHAMP(Ville),
           ZV_CHAMP(TelSecretariat), ZV_CHAMP(Fax), ZV_CHAMP(Sensible), ZV_CHAMP(OrigineConstruction),
           ZV_CHAMP(CheminExportationTirosco), ZV_CHAMP(NumeroHebergement))

// SQL shapes of the lists of one label.
inline constexpr TDescriptionSqlUnNom cSqlCivilite{"ZVN_CIVILITE", "NOM", 25, true, false, "IX_ZVN_CIVILITE"};
inline constexpr TDescriptionSqlUnNom cSqlProfession{"ZVN_PROFESSION", "LIBELLE", 50, true, false, "IX_ZVN_PROFESSION"};
inline constexpr TDescriptionSqlUnNom cSqlProvince{"ZVN_PROVINCE", "NOM", 80, false, false, "IX_ZVN_PROVINCE"};
inline constexpr TDescriptionSqlUnNom cSqlGenreEtablissement{"ZVN_GENREETABLISSEMENT", "LIBELLE", 25, true, false,
                                                             "IX_ZVN_LIBELLE"};
inline constexpr TDescriptionSqlUnNom cSqlModaliteAdmission{"ZVN_MODALITEADMISSION", "LIBELLE", 60, true, true,
                                                            "IX_ZVN_MODALITEADMISSION"};
inline constexpr TDescriptionSqlUnNom cSqlAssurance{"ZVN_ASSURANCE", "NOM", 80, true, true, nullptr};
inline constexpr TDescriptionSqlUnNom cSqlMutuelle{"ZVN_MUTUELLE", "NOM", 80, true, true, nullptr};
inline constexpr TDescriptionSqlUnNom cSqlMotifCotisation{"ZVN_MOTIFCOTISATION", "NOM", 80, true, true, nullptr};

class TNetCivilite
    : public TNetListeUnNom<TypeCivilite, TypeNetCivilite,
                            &TypeCivilite::Nom, &TypeNetCivilite::Nom, cSqlCivilite> {
    ZV_CLASSE(TNetCivilite, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetCiviliteAvant10_0_2 : public TNetXiZVTypeAncien<TypeCivilite, TypeNetCiviliteAvant10_0_2> {
    ZV_CLASSE(TNetCiviliteAvant10_0_2, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetCiviliteAvant10_0_2& AArticleNet, TypeCivilite& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetProfession
    : public TNetListeUnNom<TypeProfession, TypeNetProfession,
                            &TypeProfession::Libelle, &TypeNetProfession::Libelle, cSqlProfession> {
    ZV_CLASSE(TNetProfession, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetProvince
    : public TNetListeUnNom<TypeProvince, TypeNetProvince,
                            &TypeProvince::Nom, &TypeNetProvince::Nom, cSqlProvince> {
    ZV_CLASSE(TNetProvince, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetGenreEtablissement
    : public TNetListeUnNom<TypeGenreEtablissement, TypeNetGenreEtablissement,
                            &TypeGenreEtablissement::Libelle, &TypeNetGenreEtablissement::Libelle, cSqlGenreEtablissement> {
    ZV_CLASSE(TNetGenreEtablissement, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetGenreEtablissementAvant11_0_0
    : public TNetXiZVTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementAvant11_0_0> {
    ZV_CLASSE(TNetGenreEtablissementAvant11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetGenreEtablissementAvant11_0_0& AArticleNet, TypeGenreEtablissement& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
};

class TNetModaliteAdmission
    : public TNetListeUnNom<TypeModaliteAdmission, TypeNetModaliteAdmission,
                            &TypeModaliteAdmission::Libelle, &TypeNetModaliteAdmission::Libelle, cSqlModaliteAdmission> {
    ZV_CLASSE(TNetModaliteAdmission, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetModaliteAdmissionAvant11_0_0
    : public TNetXiZVTypeAncien<TypeModaliteAdmission, TypeNetModaliteAdmissionAvant11_0_0> {
    ZV_CLASSE(TNetModaliteAdmissionAvant11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetModaliteAdmissionAvant11_0_0& AArticleNet, TypeModaliteAdmission& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
};

class TNetAssurance
    : public TNetListeUnNom<TypeAssurance, TypeNetAssurance,
                            &TypeAssurance::Nom, &TypeNetAssurance::Nom, cSqlAssurance> {
    ZV_CLASSE(TNetAssurance, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetMutuelle
    : public TNetListeUnNom<TypeMutuelle, TypeNetMutuelle,
                            &TypeMutuelle::Nom, &TypeNetMutuelle::Nom, cSqlMutuelle> {
    ZV_CLASSE(TNetMutuelle, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetMotifCotisation
    : public TNetListeUnNom<TypeMotifCotisation, TypeNetMotifCotisation,
                            &TypeMotifCotisation::Nom, &TypeNetMotifCotisation::Nom, cSqlMotifCotisation> {
    ZV_CLASSE(TNetMotifCotisation, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

class TNetPays : public TNetXiZVType<TypePays, TypeNetPays> {
    ZV_CLASSE(TNetPays, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetPays& AArticleNet, TypePays& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypePays& AArticle, TypeNetPays& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

class TNetLieu : public TNetXiZVType<TypeLieu, TypeNetLieu> {
    ZV_CLASSE(TNetLieu, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetLieu& AArticleNet, TypeLieu& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeLieu& AArticle, TypeNetLieu& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetEtablissement : public TNetXiZVType<TypeEtablissement, TypeNetEtablissement> {
    ZV_CLASSE(TNetEtablissement, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetEtablissement& AArticleNet, TypeEtablissement& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeEtablissement& AArticle, TypeNetEtablissement& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// The registrations, in the order the base declares them.
const TDeclarationNetXi& DeclarationNetCivilite();
const TDeclarationNetXi& DeclarationNetProfession();
const TDeclarationNetXi& DeclarationNetPays();
const TDeclarationNetXi& DeclarationNetProvince();
const TDeclarationNetXi& DeclarationNetLieu();
const TDeclarationNetXi& DeclarationNetGenreEtablissement();
const TDeclarationNetXi& DeclarationNetEtablissement();
const TDeclarationNetXi& DeclarationNetModaliteAdmission();
const TDeclarationNetXi& DeclarationNetAssurance();
const TDeclarationNetXi& DeclarationNetMutuelle();
const TDeclarationNetXi& DeclarationNetMotifCotisation();

} // namespace zv
