#pragma once
// The stored declaration of the staff. Files before 11.0.0 kept a staff member's logins and
// password in the staff row, in clear: they become logins of the logins table once the row is
// read, and are never kept in the staff record.

#include "foundation/crypto/loginchiffre.h"
#include "model/people/personnel.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

class TXiAuthentifiant_Base;

struct TypeNetPersonnel {
    uint32_t Ident = 0;
    TypeGenrePersonnel Genre = TypeGenrePersonnel::GP_Appariteur;
    uint32_t IdentTableExterne = 0;
    TypeEspacePointNet EspacePNet = TypeEspacePointNet::EPN_Aucun;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString Prenoms;
    QString Email;
    QString TelephoneFixe;
    TypeTelephonePortable TelephonePortable;
};
ZV_ARTICLE(TypeNetPersonnel, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(IdentTableExterne), ZV_CHAMP(EspacePNet),
           ZV_CHAMP(IdentCivilite), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms), ZV_CHAMP(Email), ZV_CHAMP(TelephoneFixe),
           ZV_CHAMP(TelephonePortable))

struct TypeNetPersonnelAvant11_0_0 {
    uint32_t Ident = 0;
    TypeGenrePersonnel Genre = TypeGenrePersonnel::GP_Appariteur;
    uint32_t IdentTableExterne = 0;
    TypeEspacePointNet EspacePNet = TypeEspacePointNet::EPN_Aucun;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString Prenoms;
    QString Email;
    QString TelephoneFixe;
    TypeTelephonePortable TelephonePortable;
    QString IdentifiantCAS;
    QString IdentifiantConnexion;
    QString MotDePasse;
};
ZV_ARTICLE(TypeNetPersonnelAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(IdentTableExterne),
           ZV_CHAMP(EspacePNet), ZV_CHAMP(IdentCivilite), ZV_CHAMP(Nom), ZV_CHAMP(Prenoms), ZV_CHAMP(Email),
           ZV_CHAMP(TelephoneFixe), ZV_CHAMP(TelephonePortable), ZV_CHAMP(IdentifiantCAS),
           ZV_CHAMP(IdentifiantConnexion), ZV_CHAMP(MotDePasse))

// Once a staff member of a file before 11.0.0 is read: a web-space login made unique among the
// staff's, from the stored login or, when there was none, from the surname, with the stored
// password, masked; and a central-authentication login when one was stored.
class TActionPLAIdentifiantsPersonnelAvant11_0_0 : public TActionPostLectureArticle {
public:
    TActionPLAIdentifiantsPersonnelAvant11_0_0(TBaseXi* ABaseXi, TXiPersonnel_Base* AXi,
                                               TXiAuthentifiant_Base* AXiAuthentifiant)
        : TActionPostLectureArticle(ABaseXi), FXi(AXi), FXiAuthentifiant(AXiAuthentifiant) {}
    // The texts of the row just read; they are scrambled at once.
    void SetInfos(const QString& AIdentifiantConnexion, const QString& AIdentifiantCAS, const QString& AMotDePasse);

protected:
    void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) override;

private:
    TXiPersonnel_Base* FXi;
    TXiAuthentifiant_Base* FXiAuthentifiant;
    TypeLoginChiffre FIdentifiantConnexion;
    TypeLoginChiffre FIdentifiantCAS;
    TypeMotDePasseChiffre FMotDePasse;
};

// The tables a staff record refers to, as the stored tables translate them.
TXiClientServeur_* XiCopiesDePersonnel(TXiPersonnel_Base* AXi);
TXiClientServeur_* XiCivilitesDePersonnel(TXiPersonnel_Base* AXi);

// Both layouts: the references are optional, a missing record an error.
template <class TNet, class TBase> class TNetPersonnel_Base : public TBase {
public:
    using TBase::TBase;

protected:
    void LirePersonnel(const TNet& AArticleNet, TypePersonnel& AArticle, Ref<IErreur>& AErreur) {
        auto* xi = static_cast<TXiPersonnel_Base*>(this->Table());
        AArticle.Ident = AArticleNet.Ident;
        AArticle.Genre = AArticleNet.Genre;
        AArticle.NoTableExterne =
            IdentVersNumero(XiCopiesDePersonnel(xi), AArticleNet.IdentTableExterne, false, xi, AErreur);
        AArticle.EspacePNet = AArticleNet.EspacePNet;
        AArticle.NumeroCivilite =
            IdentVersNumero(XiCivilitesDePersonnel(xi), AArticleNet.IdentCivilite, false, xi, AErreur);
        AArticle.Nom = AArticleNet.Nom;
        AArticle.Prenoms = AArticleNet.Prenoms;
        AArticle.Email = AArticleNet.Email;
        AArticle.TelephoneFixe = AArticleNet.TelephoneFixe;
        AArticle.TelephonePortable = AArticleNet.TelephonePortable;
    }
};

class TNetPersonnel : public TNetPersonnel_Base<TypeNetPersonnel, TNetXiZVType<TypePersonnel, TypeNetPersonnel>> {
    ZV_CLASSE(TNetPersonnel, TNetXiZV)
public:
    using TNetPersonnel_Base::TNetPersonnel_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetPersonnel& AArticleNet, TypePersonnel& AArticle, bool,
                        Ref<IErreur>& AErreur) override {
        LirePersonnel(AArticleNet, AArticle, AErreur);
    }
    void ArticleVersNet(const TypePersonnel& AArticle, TypeNetPersonnel& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetPersonnelAvant11_0_0
    : public TNetPersonnel_Base<TypeNetPersonnelAvant11_0_0,
                                TNetXiZVTypeAncien<TypePersonnel, TypeNetPersonnelAvant11_0_0>> {
    ZV_CLASSE(TNetPersonnelAvant11_0_0, TNetXiZV)
public:
    using TNetPersonnel_Base::TNetPersonnel_Base;

    // Set by InstancierNetPersonnel; none without a logins table.
    TActionPLAIdentifiantsPersonnelAvant11_0_0* FActionIdentifiants = nullptr;

protected:
    void NetVersArticle(const TypeNetPersonnelAvant11_0_0& AArticleNet, TypePersonnel& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetPersonnel();

// The staff's stored table for the file version of ABase (from 10.0.0 on); below 11.0.0 the
// logins it held are handed to the logins table of the base, when it has one. The stored table,
// or none.
TNetXi* InstancierNetPersonnel(TNetBase* ABase);

} // namespace zv
