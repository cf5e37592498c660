#pragma once
// Report-card and transcript layouts: which title, letterhead, student and recipient details,
// services, averages, absence figures and signatory each printed document shows. One layout of
// each kind is the default.

#include "model/documents/entetes.h"

#include <QtCore/QString>

namespace zv {

enum class TypeOptionEnteteEtablissementPourReleveEtBulletin : uint8_t {
    TOEERB_EnteteDefiniDansParametre,
    TOEERB_EnteteSaisi
};
ZV_ENUMERATION(TypeOptionEnteteEtablissementPourReleveEtBulletin, TOEERB_EnteteDefiniDansParametre,
               TOEERB_EnteteSaisi)

enum class TypeOptionsAffichageElevePourReleveEtBulletin : uint8_t {
    TOAERB_AfficherDateNaissance, TOAERB_AfficherModaliteAdmission, TOAERB_AfficherPhoto,
    TOAERB_AfficherNumeroNational, TOAERB_AfficherRedoublement, TOAERB_AfficherFormationAnterieure,
    TOAERB_AfficherEffectifClasse, TOAERB_AfficherCoordinateurPedagogique
};
ZV_ENUMERATION(TypeOptionsAffichageElevePourReleveEtBulletin, TOAERB_AfficherDateNaissance,
               TOAERB_AfficherCoordinateurPedagogique)
using TypeEnsembleOptionAffichageElevePourReleveEtBulletin =
    TEnsemble<TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherDateNaissance,
              TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherCoordinateurPedagogique>;

enum class TypeOptionsAffichageDestinatairePourReleveEtBulletin : uint8_t {
    TOADRB_AfficherNom, TOADRB_PlacerNomAvantPrenom, TOADRB_AfficherAdresse, TOADRB_AfficherAuFormatEnveloppe,
    TOADRB_EncadrerAdresse
};
ZV_ENUMERATION(TypeOptionsAffichageDestinatairePourReleveEtBulletin, TOADRB_AfficherNom, TOADRB_EncadrerAdresse)
using TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin =
    TEnsemble<TypeOptionsAffichageDestinatairePourReleveEtBulletin::TOADRB_AfficherNom,
              TypeOptionsAffichageDestinatairePourReleveEtBulletin::TOADRB_EncadrerAdresse>;

enum class TypeOptionsMentionParticulirePourReleveEtBulletin : uint8_t {
    TOMPRB_AfficherDate, TOMPRB_AfficherMention, TOMPRB_AfficherNumeroPage
};
ZV_ENUMERATION(TypeOptionsMentionParticulirePourReleveEtBulletin, TOMPRB_AfficherDate, TOMPRB_AfficherNumeroPage)
using TypeEnsembleOptionMentionParticulirePourReleveEtBulletin =
    TEnsemble<TypeOptionsMentionParticulirePourReleveEtBulletin::TOMPRB_AfficherDate,
              TypeOptionsMentionParticulirePourReleveEtBulletin::TOMPRB_AfficherNumeroPage>;

// Services shown although they have no grade for a cause, no assignment or a coefficient of 0.
enum class TypeOptionsQuelsServicesPourReleveEtBulletin : uint8_t {
    TOQSRB_SansNoteCauseAbsence, TOQSRB_SansNoteCauseNonNote, TOQSRB_SansNoteCauseDispense,
    TOQSRB_SansNoteCauseInapte, TOQSRB_SansNoteCauseNonRendu, TOQSRB_SansNoteSansCause, TOQSRB_SansDevoir,
    TOQSRB_DeCoefficientNul
};
ZV_ENUMERATION(TypeOptionsQuelsServicesPourReleveEtBulletin, TOQSRB_SansNoteCauseAbsence, TOQSRB_DeCoefficientNul)
using TypeEnsembleOptionQuelsServicesPourReleveEtBulletin =
    TEnsemble<TypeOptionsQuelsServicesPourReleveEtBulletin::TOQSRB_SansNoteCauseAbsence,
              TypeOptionsQuelsServicesPourReleveEtBulletin::TOQSRB_DeCoefficientNul>;

enum class TypeOptionsServiceEtMoyennePourBulletin : uint8_t {
    TOSMB_AfficherECTS, TOSMB_AfficherCoefficientsModules, TOSMB_AfficherNombreNotes, TOSMB_AfficherMoyenneEleve,
    TOSMB_GriserColonneMoyenneEleve, TOSMB_MettreEnGrasColonneMoyenneEleve, TOSMB_AfficherMoyenneClasse,
    TOSMB_AfficherMoyennesInfEtSup, TOSMB_AfficherMoyennesPeriodesPrecedentes, TOSMB_AfficherMoyenneAnnuelle,
    TOSMB_AfficherRangEleve, TOSMB_AfficherMoyenneGenerale, TOSMB_AfficherAppreciations,
    TOSMB_AfficherCoefficientsServices, TOSMB_AfficherCoefficientsSousServices, TOSMB_AfficherCoefficientsGenre,
    TOSMB_AutoriserCorrection, TOSMB_AfficherMoyennesParGenre
};
ZV_ENUMERATION(TypeOptionsServiceEtMoyennePourBulletin, TOSMB_AfficherECTS, TOSMB_AfficherMoyennesParGenre)
// Eighteen options held in four bytes, as the files keep them.
using TypeEnsembleOptionServiceEtMoyennePourBulletin =
    TEnsemble<TypeOptionsServiceEtMoyennePourBulletin::TOSMB_AfficherECTS, TypeOptionsServiceEtMoyennePourBulletin(31)>;

// The thirteen options of files before 12.0.0; option 1 was TOSMB_AfficherCoefficients.
enum class TypeOptionsServiceEtMoyennePourBulletinAvant12_0_0 : uint8_t {
    TOSMB_AfficherECTS, TOSMB_AfficherCoefficients, TOSMB_AfficherNombreNotes, TOSMB_AfficherMoyenneEleve,
    TOSMB_GriserColonneMoyenneEleve, TOSMB_MettreEnGrasColonneMoyenneEleve, TOSMB_AfficherMoyenneClasse,
    TOSMB_AfficherMoyennesInfEtSup, TOSMB_AfficherMoyennesPeriodesPrecedentes, TOSMB_AfficherMoyenneAnnuelle,
    TOSMB_AfficherRangEleve, TOSMB_AfficherMoyenneGenerale, TOSMB_AfficherAppreciations
};
ZV_ENUMERATION(TypeOptionsServiceEtMoyennePourBulletinAvant12_0_0, TOSMB_AfficherECTS, TOSMB_AfficherAppreciations)
using TypeEnsembleOptionServiceEtMoyennePourBulletinAvant12_0_0 =
    TEnsemble<TypeOptionsServiceEtMoyennePourBulletinAvant12_0_0::TOSMB_AfficherECTS,
              TypeOptionsServiceEtMoyennePourBulletinAvant12_0_0::TOSMB_AfficherAppreciations>;

enum class TypeOptionsVieScolairePourReleveEtBulletin : uint8_t {
    TOVSRB_AfficherAbsencesJustifiees, TOVSRB_AfficherAbsencesInjustifiees, TOVSRB_AfficherHeuresCoursObligatoireManques
};
ZV_ENUMERATION(TypeOptionsVieScolairePourReleveEtBulletin, TOVSRB_AfficherAbsencesJustifiees,
               TOVSRB_AfficherHeuresCoursObligatoireManques)
using TypeEnsembleOptionVieScolairePourReleveEtBulletin =
    TEnsemble<TypeOptionsVieScolairePourReleveEtBulletin::TOVSRB_AfficherAbsencesJustifiees,
              TypeOptionsVieScolairePourReleveEtBulletin::TOVSRB_AfficherHeuresCoursObligatoireManques>;

enum class TypeOptionsAppreciationPourBulletin : uint8_t { TOAB_AfficherObservationGenerale, TOAB_AfficherDecision };
ZV_ENUMERATION(TypeOptionsAppreciationPourBulletin, TOAB_AfficherObservationGenerale, TOAB_AfficherDecision)
using TypeEnsembleOptionAppreciationPourBulletin =
    TEnsemble<TypeOptionsAppreciationPourBulletin::TOAB_AfficherObservationGenerale,
              TypeOptionsAppreciationPourBulletin::TOAB_AfficherDecision>;

enum class TypeOptionsDevoirsPourReleve : uint8_t {
    TODR_AfficherMoyenneDevoirEleve, TODR_AfficherMoyennesInfEtSup, TODR_AfficherMoyenneClasse,
    TODR_AfficherMoyenneGeneraleClasseEtEleve, TODR_AfficherCommentaireDevoir, TODR_AfficherCoefficientDevoir,
    TODR_AfficherDateDevoir, TODR_AfficherMoyennesParGenre
};
ZV_ENUMERATION(TypeOptionsDevoirsPourReleve, TODR_AfficherMoyenneDevoirEleve, TODR_AfficherMoyennesParGenre)
using TypeEnsembleOptionDevoirsPourReleve =
    TEnsemble<TypeOptionsDevoirsPourReleve::TODR_AfficherMoyenneDevoirEleve,
              TypeOptionsDevoirsPourReleve::TODR_AfficherMoyennesParGenre>;

// Bit n for option n.
template <auto Premier, auto Dernier>
uint32_t EnsembleOptionsVersCardinal(const TEnsemble<Premier, Dernier>& AEnsemble) {
    using E = decltype(Premier);
    uint32_t resultat = 0;
    for (int n = int(Premier); n <= int(Dernier) && n < 32; ++n)
        if (AEnsemble.Contient(E(n)))
            resultat |= 1u << n;
    return resultat;
}

// The reverse: bits beyond the set's options are dropped.
template <class TEns>
TEns CardinalVersEnsembleOptions(uint32_t AValeur) {
    using E = typename TEns::TElement;
    TEns ensemble;
    for (int n = TEns::Bas; n <= TEns::Haut && n < 32; ++n)
        if (AValeur >> n & 1u)
            ensemble.Inclure(E(n));
    return ensemble;
}

struct TMethodesEnsembleAffichageElevePourReleveEtBulletin {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};
struct TMethodesEnsembleAffichageDestinatairePourReleveEtBulletin {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};
struct TMethodesEnsembleMentionParticulirePourReleveEtBulletin {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};
struct TMethodesEnsembleQuelsServicesPourReleveEtBulletin {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};
struct TMethodesEnsembleServiceEtMoyennePourBulletin {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionServiceEtMoyennePourBulletin& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};
struct TMethodesEnsembleVieScolairePourReleveEtBulletin {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionVieScolairePourReleveEtBulletin& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};
struct TMethodesEnsembleAppreciationPourBulletin {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionAppreciationPourBulletin& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};
struct TMethodesEnsembleDevoirsPourReleve {
    static uint32_t EnsembleVersCardinal(const TypeEnsembleOptionDevoirsPourReleve& A) {
        return EnsembleOptionsVersCardinal(A);
    }
};

struct TypeMaquetteBulletin {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    QString Titre; // "<<Période>>" stands for the period's name
    TypeOptionEnteteEtablissementPourReleveEtBulletin OptionEnteteEtablissement =
        TypeOptionEnteteEtablissementPourReleveEtBulletin::TOEERB_EnteteDefiniDansParametre;
    QString NomEntete;
    uint32_t NumeroEntete = 0;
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
    uint32_t NumeroSignature = 0;
};
ZV_ARTICLE(TypeMaquetteBulletin, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut), ZV_CHAMP(Titre),
           ZV_CHAMP(OptionEnteteEtablissement), ZV_CHAMP(NomEntete), ZV_CHAMP(NumeroEntete),
           ZV_CHAMP(OptionsAffichageEleve), ZV_CHAMP(OptionsAffichageDestinataire),
           ZV_CHAMP(OptionsAffichageMentionParticuliere), ZV_CHAMP(LibelleMention), ZV_CHAMP(LibelleAppreciation),
           ZV_CHAMP(OptionsAffichageServiceEtMoyenne), ZV_CHAMP(LibelleCorrection), ZV_CHAMP(LibelleMoyenneCorrigee),
           ZV_CHAMP(OptionsAffichageQuelsServices), ZV_CHAMP(OptionsAffichageQuelsSousServices),
           ZV_CHAMP(OptionsAffichageVieScolaire), ZV_CHAMP(OptionsAffichageAppreciation), ZV_CHAMP(AvecSignataire),
           ZV_CHAMP(NomSignataire), ZV_CHAMP(NumeroSignature))

struct TypeMaquetteReleve {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    QString Titre;
    TypeOptionEnteteEtablissementPourReleveEtBulletin OptionEnteteEtablissement =
        TypeOptionEnteteEtablissementPourReleveEtBulletin::TOEERB_EnteteDefiniDansParametre;
    QString NomEntete;
    uint32_t NumeroEntete = 0;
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
    uint32_t NumeroSignature = 0;
};
ZV_ARTICLE(TypeMaquetteReleve, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut), ZV_CHAMP(Titre),
           ZV_CHAMP(OptionEnteteEtablissement), ZV_CHAMP(NomEntete), ZV_CHAMP(NumeroEntete),
           ZV_CHAMP(OptionsAffichageEleve), ZV_CHAMP(OptionsAffichageDestinataire),
           ZV_CHAMP(OptionsAffichageMentionParticuliere), ZV_CHAMP(LibelleMention), ZV_CHAMP(OptionsAffichageDevoirs),
           ZV_CHAMP(OptionsAffichageQuelsServices), ZV_CHAMP(OptionsAffichageQuelsSousServices),
           ZV_CHAMP(OptionsAffichageVieScolaire), ZV_CHAMP(AvecSignataire), ZV_CHAMP(NomSignataire),
           ZV_CHAMP(NumeroSignature))

// What the two layout tables share; T is the record.
template <class T>
class TXiMaquette : public TXiClientServeur<T> {
    ZV_CLASSE(TXiMaquette, TXiClientServeur<T>)
public:
    TXiMaquette(TXiEntete* AXiEntete, TXiSignature* AXiSignature)
        : FXiEntete(AXiEntete), FXiSignature(AXiSignature),
          FIndexLibelle(this->CreerIndex(true, {QStringLiteral("Libelle")})),
          FIndexParDefaut(this->CreerIndex(false, {QStringLiteral("EstParDefaut")})),
          FIndexEntete(this->CreerIndex(false, {QStringLiteral("NumeroEntete")})),
          FIndexSignature(this->CreerIndex(false, {QStringLiteral("NumeroSignature")})) {}

    void DeclarerReferences() override {
        TXiClientServeur<T>::DeclarerReferences();
        this->DeclarerReference(QStringLiteral("NumeroEntete"), FXiEntete, false);
        this->DeclarerReference(QStringLiteral("NumeroSignature"), FXiSignature, true);
    }
    // Neither the default layout nor one another record refers to may be deleted.
    bool EstSupprimable(uint32_t ANumero) override {
        return ANumero != MaquetteParDefaut() && !this->EstReference(ANumero);
    }

    uint32_t MaquetteDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &T::Libelle, ALibelle);
    }
    // The first default layout in index order; 0 when none.
    uint32_t MaquetteParDefaut() const { return NumeroDeCle(FIndexParDefaut, &T::EstParDefaut, true); }
    QString LibelleDeMaquette(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &T::Libelle); }

    TXiEntete* XiEntete() const noexcept { return FXiEntete; }
    TXiSignature* XiSignature() const noexcept { return FXiSignature; }

protected:
    // The fields both layouts give a new record.
    void InitialiserCommun(T& AArticle) const;

private:
    TXiEntete* FXiEntete;
    TXiSignature* FXiSignature;
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexParDefaut;
    TIndexComparaison_* FIndexEntete;
    TIndexComparaison_* FIndexSignature;
};

class TXiMaquetteBulletin : public TXiMaquette<TypeMaquetteBulletin> {
    ZV_CLASSE(TXiMaquetteBulletin, TXiMaquette<TypeMaquetteBulletin>)
public:
    using TXiMaquette::TXiMaquette;

    void InitialiserArticle(TypeMaquetteBulletin& AArticle) override;
    // TOSMB_AutoriserCorrection is among the layout's options; false for a missing layout.
    bool CorrectionAutorisee(uint32_t ANumero) const;
};

class TXiMaquetteReleve : public TXiMaquette<TypeMaquetteReleve> {
    ZV_CLASSE(TXiMaquetteReleve, TXiMaquette<TypeMaquetteReleve>)
public:
    using TXiMaquette::TXiMaquette;

    void InitialiserArticle(TypeMaquetteReleve& AArticle) override;
};

// The label of the layout every base has.
QString LibelleMaquetteStandard();

} // namespace zv
