#pragma once
// The templates the establishment writes from: letter templates (a word-processing file kept as
// an external file of the base), SMS templates (a text) and e-mail templates (a subject and a
// text). Letter and SMS templates keep in memory the predefined templates of the base, which may
// not be deleted (nor, for SMS, changed).

#include "foundation/containers/ensemble.h"
#include "foundation/time/datetime.h"
#include "model/documents/importations.h"
#include "model/messages/typesmessages.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiEntete;
class TXiFichierExterne;

struct TypeLettreTypeCP {
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    QString Libelle;
    int32_t _Categorie = 0;
    uint32_t IdentLettreTypeSuivante = 0;
    uint32_t DelaiLettreTypeSuivante = 0;
    uint32_t NumeroFichierExterne = 0;
    TDateTime DateCreation;
    int32_t _GenreDestinataire = 0;
    int32_t _GenreCible = 0;
    bool ProposeeParDefaut = false;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;
    bool FichierPresent = false;
    bool EstExtrait = false;
    uint32_t NumeroEntete = 0;
};
ZV_ARTICLE(TypeLettreTypeCP, ZV_CHAMP(Ident), ZV_CHAMP(_OrigineCreation), ZV_CHAMP(Libelle), ZV_CHAMP(_Categorie),
           ZV_CHAMP(IdentLettreTypeSuivante), ZV_CHAMP(DelaiLettreTypeSuivante), ZV_CHAMP(NumeroFichierExterne),
           ZV_CHAMP(DateCreation), ZV_CHAMP(_GenreDestinataire), ZV_CHAMP(_GenreCible), ZV_CHAMP(ProposeeParDefaut),
           ZV_CHAMP(ProduitsUtilisateurs), ZV_CHAMP(_OptionsVisibilite), ZV_CHAMP(FichierPresent),
           ZV_CHAMP(EstExtrait), ZV_CHAMP(NumeroEntete))

struct TypeSMSTypeCP {
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Texte;
    bool ProposeParDefaut = false;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;
};
ZV_ARTICLE(TypeSMSTypeCP, ZV_CHAMP(Ident), ZV_CHAMP(_OrigineCreation), ZV_CHAMP(_GenreDestinataire),
           ZV_CHAMP(_Categorie), ZV_CHAMP(Libelle), ZV_CHAMP(Texte), ZV_CHAMP(ProposeParDefaut),
           ZV_CHAMP(ProduitsUtilisateurs), ZV_CHAMP(_OptionsVisibilite))

struct TypeMailTypeCP {
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Objet;
    QString Texte;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;
};
ZV_ARTICLE(TypeMailTypeCP, ZV_CHAMP(Ident), ZV_CHAMP(_OrigineCreation), ZV_CHAMP(_Categorie), ZV_CHAMP(Libelle),
           ZV_CHAMP(Objet), ZV_CHAMP(Texte), ZV_CHAMP(ProduitsUtilisateurs), ZV_CHAMP(_OptionsVisibilite))

class TXiLettreType : public TXiClientServeur<TypeLettreTypeCP> {
    ZV_CLASSE(TXiLettreType, TXiClientServeur<TypeLettreTypeCP>)
public:
    // The letterheads and the external files the templates refer to.
    TXiLettreType(TXiEntete* AXiEntetes, TXiFichierExterne* AXiFichiers);

    void DeclarerReferences() override;
    // The predefined templates may not be deleted.
    bool EstSupprimable(uint32_t ANumero) override { return !FParDefaut.Contains(ANumero); }
    // Also forgets the predefined templates.
    void Vider() override;

    void AjouterLettreTypeParDefaut(uint32_t ANumero) { FParDefaut.Add(ANumero); }
    bool EstLettreTypeParDefaut(uint32_t ANumero) const { return FParDefaut.Contains(ANumero); }

    TCardinalDynArray LettresTypesDeEntete(uint32_t ANumeroEntete) const;
    TCardinalDynArray LettresTypesDeFichierExterne(uint32_t ANumeroFichier) const;
    // The templates whose following template is AIdent, in creation order.
    TCardinalDynArray LettresTypesPrecedentes(uint32_t AIdent) const;
    TCardinalDynArray LettresTypesDeOrigine(int32_t AOrigine) const;
    // The templates of that recipient kind and category, by name.
    TCardinalDynArray LettresTypesDe(int32_t AGenreDestinataire, int32_t ACategorie) const;
    // The first template of that name and recipient kind; 0 when none.
    uint32_t LettreTypeDeLibelleEtGenre(const QString& ALibelle, int32_t AGenreDestinataire) const;

    // The template exists and an external file of the letter-template kind has its file's name.
    bool FichierLettreTypeExiste(uint32_t ANumero) const;
    bool FichierLettreTypeDeNomExiste(const QString& ANomFichier) const;
    bool EstFichierPresent(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeLettreTypeCP::FichierPresent); }
    QString LibelleDeLettreType(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeLettreTypeCP::Libelle); }
    int32_t CategorieDeLettreType(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeLettreTypeCP::_Categorie); }
    int32_t GenreDestinataireDeLettreType(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeLettreTypeCP::_GenreDestinataire);
    }
    uint32_t EnteteDeLettreType(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeLettreTypeCP::NumeroEntete); }

    // The folders of the letter-template kind and of the reference copies ("Originaux").
    QString RepertoireLettresTypes() const;
    QString RepertoireLettresOriginales() const;

    TCardinalDynArray LettresTypesDeOrigineCreation(TypeOrigineCreationLettreType AOrigine) const {
        return LettresTypesDeOrigine(OrdinalOrigineCreationLettreType(AOrigine));
    }
    TCardinalDynArray LettresTypesDeGenreEtCategorie(TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie) const {
        return LettresTypesDe(OrdinalGenreIndividu(AGenre), OrdinalCategorieMessage(ACategorie));
    }
    // Category after category in value order.
    TCardinalDynArray LettresTypesDeGenreEtCategories(TypeGenreIndividu AGenre,
                                                      const TypeCategoriesMessage& ACategories) const;
    // Kind after kind, then category after category, in value order.
    TCardinalDynArray LettresTypesDeGenresEtCategories(const TypeGenresIndividu& AGenres,
                                                       const TypeCategoriesMessage& ACategories) const;

    static TypeCategorieMessage CategorieDe(const TypeLettreTypeCP& A) { return TypeCategorieMessage(uint8_t(A._Categorie)); }
    static TypeGenreIndividu GenreDestinataireDe(const TypeLettreTypeCP& A) {
        return TypeGenreIndividu(uint8_t(A._GenreDestinataire));
    }
    static TypeOptionsVisibiliteMessage OptionsVisibiliteDe(const TypeLettreTypeCP& A) {
        return CardinalEnEnsemble(A._OptionsVisibilite);
    }

    TXiEntete* XiEntetes() const noexcept { return FXiEntetes; }
    TXiFichierExterne* XiFichiers() const noexcept { return FXiFichiers; }

private:
    TXiEntete* FXiEntetes;
    TXiFichierExterne* FXiFichiers;
    TypeEnsembleCardinal FParDefaut;
    TIndexComparaison_* FIndexLibelleGenre;
    TIndexComparaison_* FIndexGenreCategorie;
    TIndexComparaison_* FIndexOrigine;
    TIndexComparaison_* FIndexEntete;
    TIndexComparaison_* FIndexFichier;
};

class TXiSMSType : public TXiClientServeur<TypeSMSTypeCP> {
    ZV_CLASSE(TXiSMSType, TXiClientServeur<TypeSMSTypeCP>)
public:
    TXiSMSType();

    // The predefined templates may be neither changed nor deleted.
    bool EstModifiable(uint32_t ANumero) override { return !FParDefaut.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FParDefaut.Contains(ANumero); }
    // Also forgets the predefined templates.
    void Vider() override;

    void AjouterSMSTypeParDefaut(uint32_t ANumero) { FParDefaut.Add(ANumero); }
    bool EstSMSTypeParDefaut(uint32_t ANumero) const { return FParDefaut.Contains(ANumero); }

    // The templates of that recipient kind and category, by name.
    TCardinalDynArray SMSTypesDe(int32_t AGenreDestinataire, int32_t ACategorie) const;
    bool ExisteSMSTypeProposeParDefaut(int32_t AGenreDestinataire, int32_t ACategorie) const;
    // The template of that kind, category and name; 0 when none.
    uint32_t SMSTypeDe(int32_t AGenreDestinataire, int32_t ACategorie, const QString& ALibelle) const;
    QString LibelleDeSMSType(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeSMSTypeCP::Libelle); }
    int32_t CategorieDeSMSType(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeSMSTypeCP::_Categorie); }

    TCardinalDynArray SMSTypesDeGenreEtCategorie(TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie) const {
        return SMSTypesDe(OrdinalGenreIndividu(AGenre), OrdinalCategorieMessage(ACategorie));
    }
    bool ExisteProposeParDefautPour(TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie) const {
        return ExisteSMSTypeProposeParDefaut(OrdinalGenreIndividu(AGenre), OrdinalCategorieMessage(ACategorie));
    }
    static TypeCategorieMessage CategorieDe(const TypeSMSTypeCP& A) { return TypeCategorieMessage(uint8_t(A._Categorie)); }
    static TypeGenreIndividu GenreDestinataireDe(const TypeSMSTypeCP& A) {
        return TypeGenreIndividu(uint8_t(A._GenreDestinataire));
    }

private:
    TypeEnsembleCardinal FParDefaut;
    TIndexComparaison_* FIndexGenreCategorie;
};

class TXiMailType : public TXiClientServeur<TypeMailTypeCP> {
    ZV_CLASSE(TXiMailType, TXiClientServeur<TypeMailTypeCP>)
public:
    TXiMailType();

    TCardinalDynArray MailTypesDeCategorie(int32_t ACategorie) const;
    uint32_t MailTypeDe(int32_t ACategorie, const QString& ALibelle) const;
    TCardinalDynArray MailTypesDeCategorieModele(TypeCategorieModeleMail ACategorie) const {
        return MailTypesDeCategorie(OrdinalCategorieModeleMail(ACategorie));
    }
    static TypeCategorieModeleMail CategorieDe(const TypeMailTypeCP& A) {
        return TypeCategorieModeleMail(uint8_t(A._Categorie));
    }

private:
    TIndexComparaison_* FIndexCategorieLibelle;
};

} // namespace zv
