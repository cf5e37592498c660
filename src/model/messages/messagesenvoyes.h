#pragma once
// The archive of what went out: every letter made from a template (printed, e-mailed or handed to
// a postal service) and every SMS sent through the gateway, with whom it went to, whom it was
// about, when, and from which template. Names are kept as they were at sending time.

#include "foundation/containers/ensemble.h"
#include "foundation/time/datetime.h"
#include "model/messages/typesmessages.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiEntete;
class TXiFichierExterne;
class TXiLettreType;
class TXiSMSType;

struct TypeLettreEnvoyeeCP {
    uint32_t Ident = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    uint32_t NumeroDestinataire = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t NumeroCible = 0;
    int32_t _Categorie = 0;
    TDateTime DateEnvoi;
    uint32_t NumeroFichierExterne = 0;
    QString LibelleLettreType;
    uint32_t NumeroLettreType = 0;
    TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PMV_NONASSIGNE;
    uint32_t NumeroEntete = 0;
    TypeMediaLettreEnvoyee Media;
};
ZV_ARTICLE(TypeLettreEnvoyeeCP, ZV_CHAMP(Ident), ZV_CHAMP(_GenreDestinataire), ZV_CHAMP(NomDestinataire),
           ZV_CHAMP(NumeroDestinataire), ZV_CHAMP(_GenreCible), ZV_CHAMP(NomCible), ZV_CHAMP(NomClasseCible),
           ZV_CHAMP(NumeroCible), ZV_CHAMP(_Categorie), ZV_CHAMP(DateEnvoi), ZV_CHAMP(NumeroFichierExterne),
           ZV_CHAMP(LibelleLettreType), ZV_CHAMP(NumeroLettreType), ZV_CHAMP(ProduitEnvoyeur), ZV_CHAMP(NumeroEntete),
           ZV_CHAMP(Media))

struct TypeSMSEnvoyeCP {
    uint32_t Ident = 0;
    QString TQSMID;
    TDateTime DateEnvoi;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t NumeroCible = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    QString TelDestinataire;
    uint32_t NumeroDestinataire = 0;
    QString LibelleSMSType;
    uint32_t NumeroSMSType = 0;
    QString Texte;
    int32_t CodeStatut = 0;
    QString Erreur;
    double Cout = 0;
    TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PMV_NONASSIGNE;
    bool EstExtrait = false;
};
ZV_ARTICLE(TypeSMSEnvoyeCP, ZV_CHAMP(Ident), ZV_CHAMP(TQSMID), ZV_CHAMP(DateEnvoi), ZV_CHAMP(_GenreCible),
           ZV_CHAMP(NomCible), ZV_CHAMP(NomClasseCible), ZV_CHAMP(NumeroCible), ZV_CHAMP(_GenreDestinataire),
           ZV_CHAMP(NomDestinataire), ZV_CHAMP(TelDestinataire), ZV_CHAMP(NumeroDestinataire), ZV_CHAMP(LibelleSMSType),
           ZV_CHAMP(NumeroSMSType), ZV_CHAMP(Texte), ZV_CHAMP(CodeStatut), ZV_CHAMP(Erreur), ZV_CHAMP(Cout),
           ZV_CHAMP(ProduitEnvoyeur), ZV_CHAMP(EstExtrait))

class TXiLettreEnvoyee : public TXiClientServeur<TypeLettreEnvoyeeCP> {
    ZV_CLASSE(TXiLettreEnvoyee, TXiClientServeur<TypeLettreEnvoyeeCP>)
public:
    TXiLettreEnvoyee(TXiEntete* AXiEntetes, TXiFichierExterne* AXiFichiers, TXiLettreType* AXiLettresTypes);

    // The letterhead, the file and the template, then the recipient and the target in the table of
    // their kind (TypeGenreIndividu in the database's association), 0 allowed for each.
    void DeclarerReferences() override;

    TCardinalDynArray LettresEnvoyeesDeEntete(uint32_t ANumeroEntete) const;
    TCardinalDynArray LettresEnvoyeesDeFichierExterne(uint32_t ANumeroFichier) const;
    TCardinalDynArray LettresEnvoyeesDeLettreType(uint32_t ANumeroLettreType) const;
    // The letters to that kind sent between the two dates, both included, in ascending numbers.
    TypeEnsembleCardinal LettresEnvoyeesEntreDates(int32_t AGenreDestinataire, TDateTime ADebut, TDateTime AFin) const;
    // By sending date.
    TCardinalDynArray LettresEnvoyeesDeGenre(int32_t AGenreDestinataire) const;
    TCardinalDynArray LettresEnvoyeesADestinataire(uint32_t ANumeroDestinataire, int32_t AGenreDestinataire) const;
    TCardinalDynArray LettresEnvoyeesSurCible(uint32_t ANumeroCible, int32_t AGenreCible) const;

    TypeEnsembleCardinal LettresEnvoyeesEntreDates(TypeGenreIndividu AGenre, TDateTime ADebut, TDateTime AFin) const {
        return LettresEnvoyeesEntreDates(OrdinalGenreIndividu(AGenre), ADebut, AFin);
    }
    TCardinalDynArray LettresEnvoyeesDeGenre(TypeGenreIndividu AGenre) const {
        return LettresEnvoyeesDeGenre(OrdinalGenreIndividu(AGenre));
    }
    TCardinalDynArray LettresEnvoyeesADestinataire(uint32_t ANumero, TypeGenreIndividu AGenre) const {
        return LettresEnvoyeesADestinataire(ANumero, OrdinalGenreIndividu(AGenre));
    }
    TCardinalDynArray LettresEnvoyeesSurCible(uint32_t ANumero, TypeGenreIndividu AGenre) const {
        return LettresEnvoyeesSurCible(ANumero, OrdinalGenreIndividu(AGenre));
    }

    // The letter exists and an external file of the sent-letter kind has its file's name.
    bool FichierLettreEnvoyeeExiste(uint32_t ANumero) const;
    uint32_t LettreTypeDeLettreEnvoyee(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeLettreEnvoyeeCP::NumeroLettreType);
    }
    uint32_t EnteteDeLettreEnvoyee(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeLettreEnvoyeeCP::NumeroEntete);
    }
    QString LibelleLettreTypeDeLettreEnvoyee(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeLettreEnvoyeeCP::LibelleLettreType);
    }
    int32_t CategorieDeLettreEnvoyee(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeLettreEnvoyeeCP::_Categorie);
    }
    int32_t GenreDestinataireDeLettreEnvoyee(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeLettreEnvoyeeCP::_GenreDestinataire);
    }
    static TypeCategorieMessage CategorieDe(const TypeLettreEnvoyeeCP& A) {
        return TypeCategorieMessage(uint8_t(A._Categorie));
    }
    static TypeGenreIndividu GenreDestinataireDe(const TypeLettreEnvoyeeCP& A) {
        return TypeGenreIndividu(uint8_t(A._GenreDestinataire));
    }
    static TypeGenreIndividu GenreCibleDe(const TypeLettreEnvoyeeCP& A) { return TypeGenreIndividu(uint8_t(A._GenreCible)); }

    TXiEntete* XiEntetes() const noexcept { return FXiEntetes; }
    TXiFichierExterne* XiFichiers() const noexcept { return FXiFichiers; }
    TXiLettreType* XiLettresTypes() const noexcept { return FXiLettresTypes; }

private:
    TXiEntete* FXiEntetes;
    TXiFichierExterne* FXiFichiers;
    TXiLettreType* FXiLettresTypes;
    TIndexComparaison_* FIndexLettreType;
    TIndexComparaison_* FIndexGenreDate;
    TIndexComparaison_* FIndexDestinataire;
    TIndexComparaison_* FIndexCible;
    TIndexComparaison_* FIndexEntete;
    TIndexComparaison_* FIndexFichier;
};

// The final states of an SMS at the gateway: received (3) to sending error (8).
constexpr bool EstStatutSMSFinal(int32_t ACodeStatut) { return ACodeStatut >= 3 && ACodeStatut <= 8; }

class TXiSMSEnvoye : public TXiClientServeur<TypeSMSEnvoyeCP> {
    ZV_CLASSE(TXiSMSEnvoye, TXiClientServeur<TypeSMSEnvoyeCP>)
public:
    explicit TXiSMSEnvoye(TXiSMSType* AXiSMSTypes);

    // The template only: an SMS keeps its recipient's number after the recipient is gone.
    void DeclarerReferences() override;

    TCardinalDynArray SMSEnvoyesDeSMSType(uint32_t ANumeroSMSType) const;
    // Every SMS whose state is not final, in table order.
    TCardinalDynArray SMSEnvoyesAMettreAJour() const;
    // The SMS to that kind sent between the two dates, both included, by date.
    TCardinalDynArray SMSEnvoyesEntreDates(int32_t AGenreDestinataire, TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray SMSEnvoyesADestinataire(uint32_t ANumeroDestinataire, int32_t AGenreDestinataire) const;
    TCardinalDynArray SMSEnvoyesSurCible(uint32_t ANumeroCible, int32_t AGenreCible) const;
    // 0 when no SMS has that identifier.
    uint32_t SMSDeTQSMID(const QString& ATQSMID) const { return NumeroDeCle(FIndexTQSMID, &TypeSMSEnvoyeCP::TQSMID, ATQSMID); }

    TCardinalDynArray SMSEnvoyesEntreDates(TypeGenreIndividu AGenre, TDateTime ADebut, TDateTime AFin) const {
        return SMSEnvoyesEntreDates(OrdinalGenreIndividu(AGenre), ADebut, AFin);
    }
    TCardinalDynArray SMSEnvoyesADestinataire(uint32_t ANumero, TypeGenreIndividu AGenre) const {
        return SMSEnvoyesADestinataire(ANumero, OrdinalGenreIndividu(AGenre));
    }
    TCardinalDynArray SMSEnvoyesSurCible(uint32_t ANumero, TypeGenreIndividu AGenre) const {
        return SMSEnvoyesSurCible(ANumero, OrdinalGenreIndividu(AGenre));
    }
    static TypeGenreIndividu GenreDestinataireDe(const TypeSMSEnvoyeCP& A) {
        return TypeGenreIndividu(uint8_t(A._GenreDestinataire));
    }
    static TypeGenreIndividu GenreCibleDe(const TypeSMSEnvoyeCP& A) { return TypeGenreIndividu(uint8_t(A._GenreCible)); }

    TXiSMSType* XiSMSTypes() const noexcept { return FXiSMSTypes; }

private:
    TXiSMSType* FXiSMSTypes;
    TIndexComparaison_* FIndexTQSMID;
    TIndexComparaison_* FIndexGenreDate;
    TIndexComparaison_* FIndexDestinataire;
    TIndexComparaison_* FIndexCible;
    TIndexComparaison_* FIndexSMSType;
};

} // namespace zv
