#pragma once
// The stored declarations of the guardians and of the family situations: stored records, their
// layouts by file version, the conversions, and the converter that gives every guardian of an
// older base a login of the web spaces.

#include "model/people/netadresse.h"
#include "model/people/responsables.h"
#include "model/references/listesreference.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netlisteunnom.h"
#include "storage/units/convertisseurs.h"

#include <functional>

namespace zv {

class TXiAuthentifiant_Base;

struct TypeNetResponsable {
    uint32_t Ident = 0;
    QString Nom;
    QString Prenoms;
    TypeNetAdresse Adresse;
    QString EMail;
    uint32_t IdentSituation = 0;
    uint32_t IdentCivilite = 0;
    QString TelephoneFixe;
    bool PortableModifie = false;
    TypeNetTelephonePortable TelephonePortable;
    QString TelephoneBureau;
    bool SMSAutorise = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t IdentProfession = 0;
};
ZV_ARTICLE(TypeNetResponsable, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms), ZV_CHAMP(Adresse), ZV_CHAMP(EMail),
           ZV_CHAMP(IdentSituation), ZV_CHAMP(IdentCivilite), ZV_CHAMP(TelephoneFixe), ZV_CHAMP(PortableModifie),
           ZV_CHAMP(TelephonePortable), ZV_CHAMP(TelephoneBureau), ZV_CHAMP(SMSAutorise),
           ZV_CHAMP(DestinataireEnvoiInfo), ZV_CHAMP(IdentProfession))

// Files 10 and 11 hold the same fields; reading them starts the login converter.
using TypeNetResponsableAvant_12_0_0 = TypeNetResponsable;

struct TypeNetResponsableAvant_10_0_0 {
    uint32_t Ident = 0;
    QString Nom;
    QString Prenoms;
    TypeNetAdresse Adresse;
    QString EMail;
    bool EMailModifier = false; // dropped
    uint32_t IdentSituation = 0;
    uint32_t IdentCivilite = 0;
    QString TelephoneFixe;
    bool PortableModifie = false;
    TypeNetTelephonePortable TelephonePortable;
    QString TelephoneBureau;
    bool SMSAutorise = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t IdentProfession = 0;
};
ZV_ARTICLE(TypeNetResponsableAvant_10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms), ZV_CHAMP(Adresse),
           ZV_CHAMP(EMail), ZV_CHAMP(EMailModifier), ZV_CHAMP(IdentSituation), ZV_CHAMP(IdentCivilite),
           ZV_CHAMP(TelephoneFixe), ZV_CHAMP(PortableModifie), ZV_CHAMP(TelephonePortable), ZV_CHAMP(TelephoneBureau),
           ZV_CHAMP(SMSAutorise), ZV_CHAMP(DestinataireEnvoiInfo), ZV_CHAMP(IdentProfession))

struct TypeNetSituation {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetSituation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

inline constexpr TDescriptionSqlUnNom cSqlSituation{"ZVN_SITUATION", "LIBELLE", 50, true, false, "IX_ZVN_SITUATION"};

class TNetSituation
    : public TNetListeUnNom<TypeSituation, TypeNetSituation, &TypeSituation::Libelle, &TypeNetSituation::Libelle,
                            cSqlSituation> {
    ZV_CLASSE(TNetSituation, TNetXiZV)
public:
    using TNetListeUnNom::TNetListeUnNom;
};

// Reading, in every layout: the situation, civility and profession are optional references, an
// unknown identifier giving 0 without error.
template <class TNet>
void NetResponsableVersArticle(const TXiResponsable_Base& AXi, const TNet& AArticleNet, TypeResponsable& AArticle,
                               Ref<IErreur>& AErreur);

class TNetResponsable : public TNetXiZVType<TypeResponsable, TypeNetResponsable> {
    ZV_CLASSE(TNetResponsable, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetResponsable& AArticleNet, TypeResponsable& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeResponsable& AArticle, TypeNetResponsable& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetResponsableAvant_12_0_0 : public TNetXiZVTypeAncien<TypeResponsable, TypeNetResponsableAvant_12_0_0> {
    ZV_CLASSE(TNetResponsableAvant_12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetResponsableAvant_12_0_0& AArticleNet, TypeResponsable& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetResponsableAvant_10_0_0 : public TNetXiZVTypeAncien<TypeResponsable, TypeNetResponsableAvant_10_0_0> {
    ZV_CLASSE(TNetResponsableAvant_10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetResponsableAvant_10_0_0& AArticleNet, TypeResponsable& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

// Run once the logins of an older base are read: every guardian without one gets a web-space
// login made from its name (blanks removed, then 2, 3... until free among the guardians) and a
// password of random digits and letters.
class TCreerAutentifiantResponsableAvant12_0_0 : public TImplemente<TObjetInterfacable, IConvertisseurPostTable> {
    ZV_CLASSE(TCreerAutentifiantResponsableAvant12_0_0, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // ALongueurMotDePasse: the password length of the internet-publication settings, 8 when it
    // gives 0 or is none.
    TCreerAutentifiantResponsableAvant12_0_0(TXiResponsable_Base* AXiResponsable,
                                             TXiAuthentifiant_Base* AXiAuthentifiant,
                                             std::function<int32_t()> ALongueurMotDePasse);
    Ref<IErreur> ExecuterPostTable(TClassXiCS AClasse) override;

private:
    TXiResponsable_Base* FXiResponsable;
    TXiAuthentifiant_Base* FXiAuthentifiant;
    std::function<int32_t()> FLongueurMotDePasse;
};

const TDeclarationNetXi& DeclarationNetSituation();
const TDeclarationNetXi& DeclarationNetResponsable();

// The guardians' stored table for the file version of ABase; for a file below 12.0.0, the login
// converter then runs after the logins' table. The stored table, or none.
TNetXi* InstancierNetResponsable(TNetBase* ABase, std::function<int32_t()> ALongueurMotDePasse = {});

} // namespace zv
