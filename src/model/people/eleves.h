#pragma once
// The students of the establishment: identity, address and telephone, birth, schooling of the
// year, insurance and contributions, owner and publication flags. Students are not resources;
// lists show them as the extended kind EleveEx.

#include "foundation/time/datetime.h"
#include "model/people/adresse.h"
#include "model/references/listesreference.h"
#include "model/tables/genresressource.h"

namespace zv {

class TParametresConfiguration;
class TXiCopieUtilisateur;

struct TypeTelephoneEleve {
    QString Fixe;
    TypeTelephonePortable Portable;
};
ZV_ARTICLE(TypeTelephoneEleve, ZV_CHAMP(Fixe), ZV_CHAMP(Portable))

struct TypeInfoNaissance {
    TDateTime Date;           // 0: none entered
    uint32_t NumeroLieu = 0;  // TXiLieu
    uint32_t Nationalite = 0; // TXiPays
    bool Sexe = false;
};
ZV_ARTICLE(TypeInfoNaissance, ZV_CHAMP(Date), ZV_CHAMP(NumeroLieu), ZV_CHAMP(Nationalite), ZV_CHAMP(Sexe))

struct TypeInfoAnnee {
    bool Redoublant = false;
    QString Cursus;
    uint32_t NumeroModaliteAdmission = 0;
};
ZV_ARTICLE(TypeInfoAnnee, ZV_CHAMP(Redoublant), ZV_CHAMP(Cursus), ZV_CHAMP(NumeroModaliteAdmission))

struct TypeEleve {
    uint32_t Ident = 0;
    QString Identifiant;
    uint32_t NumeroCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeAdresse Adresse;
    TypeTelephoneEleve Telephone;
    QString NumeroNational;
    QString NumeroSecuriteS;
    QString CleSecuriteS;
    QString Commentaire;
    uint32_t NumeroAssurance = 0;
    uint32_t NumeroMutuelle = 0;
    TypeCotisation Cotisation = TypeCotisation::TC_Sans;
    uint32_t MotifCotisation = 0;
    QString NumeroContrat;
    TypeInfoNaissance InfoNaissance;
    TypeInfoAnnee InfoAnnee;
    QString Email;
    bool EstPublie = false;
    uint32_t Proprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t NumeroPhoto = 0; // a record of the external-files table
};
ZV_ARTICLE(TypeEleve, ZV_CHAMP(Ident), ZV_CHAMP(Identifiant), ZV_CHAMP(NumeroCivilite), ZV_CHAMP(Nom), ZV_CHAMP(NomJF),
           ZV_CHAMP(Prenom), ZV_CHAMP(Adresse), ZV_CHAMP(Telephone), ZV_CHAMP(NumeroNational),
           ZV_CHAMP(NumeroSecuriteS), ZV_CHAMP(CleSecuriteS), ZV_CHAMP(Commentaire), ZV_CHAMP(NumeroAssurance),
           ZV_CHAMP(NumeroMutuelle), ZV_CHAMP(Cotisation), ZV_CHAMP(MotifCotisation), ZV_CHAMP(NumeroContrat),
           ZV_CHAMP(InfoNaissance), ZV_CHAMP(InfoAnnee), ZV_CHAMP(Email), ZV_CHAMP(EstPublie), ZV_CHAMP(Proprietaire),
           ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(DestinataireEnvoiInfo), ZV_CHAMP(NumeroPhoto))

// Whether somebody born on ANaissance is 18 or more (EstMajeurLe) or under 18 (EstMineurLe) on
// AJour; both false without a birth date (0 or below).
bool EstMajeurLe(TDateTime ANaissance, TDateTime AJour);
bool EstMineurLe(TDateTime ANaissance, TDateTime AJour);

class TXiEleve : public TXiClientServeur<TypeEleve> {
    ZV_CLASSE(TXiEleve, TXiClientServeur<TypeEleve>)
public:
    // AXiFichierExterne: the external-files table the photos are records of; none, and the photo
    // is then not checked.
    TXiEleve(TParametresConfiguration* AParametresConfiguration, TXiAssurance* AXiAssurance,
             TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur,
             TXiClientServeur_* AXiFichierExterne, TXiLieu* AXiLieu, TXiModaliteAdmission* AXiModaliteAdmission,
             TXiMotifCotisation* AXiMotifCotisation, TXiMutuelle* AXiMutuelle, TXiPays* AXiPays,
             TXiProvince* AXiProvince);

    void DeclarerReferences() override;
    void InitialiserArticle(TypeEleve& AArticle) override;

    TCardinalDynArray ElevesDeAssurance(uint32_t AAssurance) const {
        return NumerosDeCle(FIndexAssurance, &TypeEleve::NumeroAssurance, AAssurance);
    }
    TCardinalDynArray ElevesDeCivilite(uint32_t ACivilite) const {
        return NumerosDeCle(FIndexCivilite, &TypeEleve::NumeroCivilite, ACivilite);
    }
    TCardinalDynArray ElevesDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeEleve::Proprietaire, ACopie);
    }
    TCardinalDynArray ElevesDeModaliteAdmission(uint32_t AModalite) const;
    TCardinalDynArray ElevesDeMotifCotisation(uint32_t AMotif) const {
        return NumerosDeCle(FIndexMotifCotisation, &TypeEleve::MotifCotisation, AMotif);
    }
    TCardinalDynArray ElevesDeMutuelle(uint32_t AMutuelle) const {
        return NumerosDeCle(FIndexMutuelle, &TypeEleve::NumeroMutuelle, AMutuelle);
    }
    // Ascending.
    TCardinalDynArray ElevesDeCopieGroupe(uint32_t ACopieGroupe) const;
    // Whether or not the student exists.
    static TypeRessourceEx RessourceEx(uint32_t ANumero) { return {TypeGenreRessourceEx::EleveEx, ANumero}; }
    // On today's date; false for an absent student.
    bool EstMajeur(uint32_t ANumero) const;
    bool EstMineur(uint32_t ANumero) const;
    // The student of that name, first name, birth date and national number; 0 when none.
    uint32_t EleveDeIdentite(const QString& ANom, const QString& APrenom, TDateTime ANaissance,
                             const QString& ANumeroNational) const;

    TIndexComparaison_* IndexIdentite() const noexcept { return FIndexIdentite; }
    TIndexComparaison_* IndexNumeroNational() const noexcept { return FIndexNumeroNational; }
    TIndexComparaison_* IndexIdentifiant() const noexcept { return FIndexIdentifiant; }
    TIndexComparaison_* IndexNomPrenom() const noexcept { return FIndexNomPrenom; }

    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }
    TXiAssurance* XiAssurance() const noexcept { return FXiAssurance; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiClientServeur_* XiFichierExterne() const noexcept { return FXiFichierExterne; }
    TXiLieu* XiLieu() const noexcept { return FXiLieu; }
    TXiModaliteAdmission* XiModaliteAdmission() const noexcept { return FXiModaliteAdmission; }
    TXiMotifCotisation* XiMotifCotisation() const noexcept { return FXiMotifCotisation; }
    TXiMutuelle* XiMutuelle() const noexcept { return FXiMutuelle; }
    TXiPays* XiPays() const noexcept { return FXiPays; }
    TXiProvince* XiProvince() const noexcept { return FXiProvince; }

private:
    TParametresConfiguration* FParametresConfiguration;
    TXiAssurance* FXiAssurance;
    TXiCivilite* FXiCivilite;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiClientServeur_* FXiFichierExterne;
    TXiLieu* FXiLieu;
    TXiModaliteAdmission* FXiModaliteAdmission;
    TXiMotifCotisation* FXiMotifCotisation;
    TXiMutuelle* FXiMutuelle;
    TXiPays* FXiPays;
    TXiProvince* FXiProvince;

    TIndexComparaison_* FIndexIdentite;
    TIndexComparaison_* FIndexNumeroNational;
    TIndexComparaison_* FIndexIdentifiant;
    TIndexComparaison_* FIndexNomDate;
    TIndexComparaison_* FIndexNomPrenom;
    TIndexComparaison_* FIndexNaissance;
    TIndexComparaison_* FIndexVille;
    TIndexComparaison_* FIndexPays;
    TIndexComparaison_* FIndexModaliteAdmission;
    TIndexComparaison_* FIndexProprietaire;
    TIndexComparaison_* FIndexIndicatif;
    TIndexComparaison_* FIndexAssurance;
    TIndexComparaison_* FIndexCivilite;
    TIndexComparaison_* FIndexPhoto;
    TIndexComparaison_* FIndexMotifCotisation;
    TIndexComparaison_* FIndexMutuelle;
    TIndexComparaison_* FIndexNationalite;
    TIndexComparaison_* FIndexProvince;
};

} // namespace zv
