#pragma once
// The internship, company, supervisor, company-function and internship-document services'
// interfaces (with the reading of a document for another process), in slot order. Array operations
// take the option last and answer an array result; the others raise the service's exception when
// they refuse.

#include "foundation/arrays/dynarray.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/intervaldatetime.h"
#include "model/parameters/parametresconfiguration.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceEntreprise : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3211DB19-9C77-4213-9246-52F2CF091A7B}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroEntreprise) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntreprises, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierNom(uint32_t ANumeroEntreprise, const QString& ANom) = 0;
    virtual void ModifierAdresse1(uint32_t ANumeroEntreprise, const QString& AAdresse1) = 0;
    virtual void ModifierAdresse2(uint32_t ANumeroEntreprise, const QString& AAdresse2) = 0;
    virtual void ModifierAdresse3(uint32_t ANumeroEntreprise, const QString& AAdresse3) = 0;
    virtual void ModifierAdresse4(uint32_t ANumeroEntreprise, const QString& AAdresse4) = 0;
    virtual void ModifierCodePostal(uint32_t ANumeroEntreprise, const QString& ACodePostal) = 0;
    virtual void ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) = 0;
    virtual void ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) = 0;
    virtual void ModifierProvince(uint32_t ANumeroEntreprise, uint32_t ANumeroProvince) = 0;
    virtual void ModifierTelephoneFixe(uint32_t ANumeroEntreprise, const QString& ATelephoneFixe) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroEntreprise, const QString& ATelephonePortableIndicatif) = 0;
    virtual void ModifierTelephonePortableNumero(uint32_t ANumeroEntreprise, const QString& ATelephonePortableNumero) = 0;
    virtual void ModifierFax(uint32_t ANumeroEntreprise, const QString& AFax) = 0;
    virtual void ModifierActivite(uint32_t ANumeroEntreprise, uint32_t ANumeroActivite) = 0;
    virtual void ModifierAPE(uint32_t ANumeroEntreprise, const QString& AAPE) = 0;
    virtual void ModifierProprietaire(uint32_t ANumeroEntreprise, uint32_t ANumeroProprietaire) = 0;
    virtual Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauEntreprise, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCiviliteResponsable) = 0;
    virtual void ModifierNomResponsable(uint32_t ANumeroEntreprise, const QString& ANomResponsable) = 0;
    virtual void ModifierPrenomsResponsable(uint32_t ANumeroEntreprise, const QString& APrenomsResponsable) = 0;
    virtual void ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonctionResponsable) = 0;
    virtual void ModifierEmailResponsable(uint32_t ANumeroEntreprise, const QString& AEmailResponsable) = 0;
    virtual void ModifierTelephoneFixeResponsable(uint32_t ANumeroEntreprise, const QString& ATelephoneFixeResponsable) = 0;
    virtual void ModifierTelephonePortableIndicatifResponsable(uint32_t ANumeroEntreprise, const QString& ATelephonePortableIndicatifResponsable) = 0;
    virtual void ModifierTelephonePortableNumeroResponsable(uint32_t ANumeroEntreprise, const QString& ATelephonePortableNumeroResponsable) = 0;
    virtual void ModifierFaxResponsable(uint32_t ANumeroEntreprise, const QString& AFaxResponsable) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceEntreprise,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroEntreprise"),
    ZV_METHODE(SupprimerTableau, "ATableauEntreprises", "AOption"),
    ZV_METHODE(ModifierNom, "ANumeroEntreprise", "ANom"),
    ZV_METHODE(ModifierAdresse1, "ANumeroEntreprise", "AAdresse1"),
    ZV_METHODE(ModifierAdresse2, "ANumeroEntreprise", "AAdresse2"),
    ZV_METHODE(ModifierAdresse3, "ANumeroEntreprise", "AAdresse3"),
    ZV_METHODE(ModifierAdresse4, "ANumeroEntreprise", "AAdresse4"),
    ZV_METHODE(ModifierCodePostal, "ANumeroEntreprise", "ACodePostal"),
    ZV_METHODE(ModifierVille, "ANumeroEntreprise", "ANumeroVille"),
    ZV_METHODE(ModifierPays, "ANumeroEntreprise", "ANumeroPays"),
    ZV_METHODE(ModifierProvince, "ANumeroEntreprise", "ANumeroProvince"),
    ZV_METHODE(ModifierTelephoneFixe, "ANumeroEntreprise", "ATelephoneFixe"),
    ZV_METHODE(ModifierTelephonePortableIndicatif, "ANumeroEntreprise", "ATelephonePortableIndicatif"),
    ZV_METHODE(ModifierTelephonePortableNumero, "ANumeroEntreprise", "ATelephonePortableNumero"),
    ZV_METHODE(ModifierFax, "ANumeroEntreprise", "AFax"),
    ZV_METHODE(ModifierActivite, "ANumeroEntreprise", "ANumeroActivite"),
    ZV_METHODE(ModifierAPE, "ANumeroEntreprise", "AAPE"),
    ZV_METHODE(ModifierProprietaire, "ANumeroEntreprise", "ANumeroProprietaire"),
    ZV_METHODE(ModifierProprietaireTableau, "ATableauEntreprise", "ANumeroProprietaire", "AOption"),
    ZV_METHODE(ModifierCiviliteResponsable, "ANumeroEntreprise", "ANumeroCiviliteResponsable"),
    ZV_METHODE(ModifierNomResponsable, "ANumeroEntreprise", "ANomResponsable"),
    ZV_METHODE(ModifierPrenomsResponsable, "ANumeroEntreprise", "APrenomsResponsable"),
    ZV_METHODE(ModifierFonctionResponsable, "ANumeroEntreprise", "ANumeroFonctionResponsable"),
    ZV_METHODE(ModifierEmailResponsable, "ANumeroEntreprise", "AEmailResponsable"),
    ZV_METHODE(ModifierTelephoneFixeResponsable, "ANumeroEntreprise", "ATelephoneFixeResponsable"),
    ZV_METHODE(ModifierTelephonePortableIndicatifResponsable, "ANumeroEntreprise", "ATelephonePortableIndicatifResponsable"),
    ZV_METHODE(ModifierTelephonePortableNumeroResponsable, "ANumeroEntreprise", "ATelephonePortableNumeroResponsable"),
    ZV_METHODE(ModifierFaxResponsable, "ANumeroEntreprise", "AFaxResponsable"))

class TRelaisServiceEntreprise : public TRelaisServiceInvocable<IServiceEntreprise> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    Ref<IResultat> Supprimer(uint32_t ANumeroEntreprise) override { return Relayer<1>(ANumeroEntreprise); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntreprises, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauEntreprises, AOption); }
    void ModifierNom(uint32_t ANumeroEntreprise, const QString& ANom) override { Relayer<3>(ANumeroEntreprise, ANom); }
    void ModifierAdresse1(uint32_t ANumeroEntreprise, const QString& AAdresse1) override { Relayer<4>(ANumeroEntreprise, AAdresse1); }
    void ModifierAdresse2(uint32_t ANumeroEntreprise, const QString& AAdresse2) override { Relayer<5>(ANumeroEntreprise, AAdresse2); }
    void ModifierAdresse3(uint32_t ANumeroEntreprise, const QString& AAdresse3) override { Relayer<6>(ANumeroEntreprise, AAdresse3); }
    void ModifierAdresse4(uint32_t ANumeroEntreprise, const QString& AAdresse4) override { Relayer<7>(ANumeroEntreprise, AAdresse4); }
    void ModifierCodePostal(uint32_t ANumeroEntreprise, const QString& ACodePostal) override { Relayer<8>(ANumeroEntreprise, ACodePostal); }
    void ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) override { Relayer<9>(ANumeroEntreprise, ANumeroVille); }
    void ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) override { Relayer<10>(ANumeroEntreprise, ANumeroPays); }
    void ModifierProvince(uint32_t ANumeroEntreprise, uint32_t ANumeroProvince) override { Relayer<11>(ANumeroEntreprise, ANumeroProvince); }
    void ModifierTelephoneFixe(uint32_t ANumeroEntreprise, const QString& ATelephoneFixe) override { Relayer<12>(ANumeroEntreprise, ATelephoneFixe); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroEntreprise, const QString& ATelephonePortableIndicatif) override { Relayer<13>(ANumeroEntreprise, ATelephonePortableIndicatif); }
    void ModifierTelephonePortableNumero(uint32_t ANumeroEntreprise, const QString& ATelephonePortableNumero) override { Relayer<14>(ANumeroEntreprise, ATelephonePortableNumero); }
    void ModifierFax(uint32_t ANumeroEntreprise, const QString& AFax) override { Relayer<15>(ANumeroEntreprise, AFax); }
    void ModifierActivite(uint32_t ANumeroEntreprise, uint32_t ANumeroActivite) override { Relayer<16>(ANumeroEntreprise, ANumeroActivite); }
    void ModifierAPE(uint32_t ANumeroEntreprise, const QString& AAPE) override { Relayer<17>(ANumeroEntreprise, AAPE); }
    void ModifierProprietaire(uint32_t ANumeroEntreprise, uint32_t ANumeroProprietaire) override { Relayer<18>(ANumeroEntreprise, ANumeroProprietaire); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauEntreprise, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { return Relayer<19>(ATableauEntreprise, ANumeroProprietaire, AOption); }
    void ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCiviliteResponsable) override { Relayer<20>(ANumeroEntreprise, ANumeroCiviliteResponsable); }
    void ModifierNomResponsable(uint32_t ANumeroEntreprise, const QString& ANomResponsable) override { Relayer<21>(ANumeroEntreprise, ANomResponsable); }
    void ModifierPrenomsResponsable(uint32_t ANumeroEntreprise, const QString& APrenomsResponsable) override { Relayer<22>(ANumeroEntreprise, APrenomsResponsable); }
    void ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonctionResponsable) override { Relayer<23>(ANumeroEntreprise, ANumeroFonctionResponsable); }
    void ModifierEmailResponsable(uint32_t ANumeroEntreprise, const QString& AEmailResponsable) override { Relayer<24>(ANumeroEntreprise, AEmailResponsable); }
    void ModifierTelephoneFixeResponsable(uint32_t ANumeroEntreprise, const QString& ATelephoneFixeResponsable) override { Relayer<25>(ANumeroEntreprise, ATelephoneFixeResponsable); }
    void ModifierTelephonePortableIndicatifResponsable(uint32_t ANumeroEntreprise, const QString& ATelephonePortableIndicatifResponsable) override { Relayer<26>(ANumeroEntreprise, ATelephonePortableIndicatifResponsable); }
    void ModifierTelephonePortableNumeroResponsable(uint32_t ANumeroEntreprise, const QString& ATelephonePortableNumeroResponsable) override { Relayer<27>(ANumeroEntreprise, ATelephonePortableNumeroResponsable); }
    void ModifierFaxResponsable(uint32_t ANumeroEntreprise, const QString& AFaxResponsable) override { Relayer<28>(ANumeroEntreprise, AFaxResponsable); }
};

class IServiceMaitreDeStage : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{68487AD3-7ECE-4BA3-A119-D017D65BB2B0}");
    virtual void Creer(const QString& ANom, const QString& APrenoms, uint32_t ANumeroEntreprise, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroMaitreDeStage) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaitresDeStage, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) = 0;
    virtual void ModifierNom(uint32_t ANumeroMaitreDeStage, const QString& ANom) = 0;
    virtual void ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const QString& APrenoms) = 0;
    virtual void ModifierEmail(uint32_t ANumeroMaitreDeStage, const QString& AEmail) = 0;
    virtual void ModifierTelephoneFixe(uint32_t ANumeroMaitreDeStage, const QString& ATelephoneFixe) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroMaitreDeStage, const QString& ATelephonePortableIndicatif) = 0;
    virtual void ModifierTelephonePortableNumero(uint32_t ANumeroMaitreDeStage, const QString& ATelephonePortableNumero) = 0;
    virtual void ModifierFax(uint32_t ANumeroMaitreDeStage, const QString& AFax) = 0;
    virtual void ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) = 0;
    virtual void ModifierFonction(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroFonction) = 0;
    virtual void ModifierProprietaire(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroProprietaire) = 0;
    virtual Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauMaitreDeStage, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMaitreDeStage,
    ZV_METHODE(Creer, "ANom", "APrenoms", "ANumeroEntreprise", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroMaitreDeStage"),
    ZV_METHODE(SupprimerTableau, "ATableauMaitresDeStage", "AOption"),
    ZV_METHODE(ModifierCivilite, "ANumeroMaitreDeStage", "ANumeroCivilite"),
    ZV_METHODE(ModifierNom, "ANumeroMaitreDeStage", "ANom"),
    ZV_METHODE(ModifierPrenoms, "ANumeroMaitreDeStage", "APrenoms"),
    ZV_METHODE(ModifierEmail, "ANumeroMaitreDeStage", "AEmail"),
    ZV_METHODE(ModifierTelephoneFixe, "ANumeroMaitreDeStage", "ATelephoneFixe"),
    ZV_METHODE(ModifierTelephonePortableIndicatif, "ANumeroMaitreDeStage", "ATelephonePortableIndicatif"),
    ZV_METHODE(ModifierTelephonePortableNumero, "ANumeroMaitreDeStage", "ATelephonePortableNumero"),
    ZV_METHODE(ModifierFax, "ANumeroMaitreDeStage", "AFax"),
    ZV_METHODE(ModifierEntreprise, "ANumeroMaitreDeStage", "ANumeroEntreprise"),
    ZV_METHODE(ModifierFonction, "ANumeroMaitreDeStage", "ANumeroFonction"),
    ZV_METHODE(ModifierProprietaire, "ANumeroMaitreDeStage", "ANumeroProprietaire"),
    ZV_METHODE(ModifierProprietaireTableau, "ATableauMaitreDeStage", "ANumeroProprietaire", "AOption"))

class TRelaisServiceMaitreDeStage : public TRelaisServiceInvocable<IServiceMaitreDeStage> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, const QString& APrenoms, uint32_t ANumeroEntreprise, uint32_t& ANumeroCree) override { Relayer<0>(ANom, APrenoms, ANumeroEntreprise, ANumeroCree); }
    Ref<IResultat> Supprimer(uint32_t ANumeroMaitreDeStage) override { return Relayer<1>(ANumeroMaitreDeStage); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaitresDeStage, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauMaitresDeStage, AOption); }
    void ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) override { Relayer<3>(ANumeroMaitreDeStage, ANumeroCivilite); }
    void ModifierNom(uint32_t ANumeroMaitreDeStage, const QString& ANom) override { Relayer<4>(ANumeroMaitreDeStage, ANom); }
    void ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const QString& APrenoms) override { Relayer<5>(ANumeroMaitreDeStage, APrenoms); }
    void ModifierEmail(uint32_t ANumeroMaitreDeStage, const QString& AEmail) override { Relayer<6>(ANumeroMaitreDeStage, AEmail); }
    void ModifierTelephoneFixe(uint32_t ANumeroMaitreDeStage, const QString& ATelephoneFixe) override { Relayer<7>(ANumeroMaitreDeStage, ATelephoneFixe); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroMaitreDeStage, const QString& ATelephonePortableIndicatif) override { Relayer<8>(ANumeroMaitreDeStage, ATelephonePortableIndicatif); }
    void ModifierTelephonePortableNumero(uint32_t ANumeroMaitreDeStage, const QString& ATelephonePortableNumero) override { Relayer<9>(ANumeroMaitreDeStage, ATelephonePortableNumero); }
    void ModifierFax(uint32_t ANumeroMaitreDeStage, const QString& AFax) override { Relayer<10>(ANumeroMaitreDeStage, AFax); }
    void ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) override { Relayer<11>(ANumeroMaitreDeStage, ANumeroEntreprise); }
    void ModifierFonction(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroFonction) override { Relayer<12>(ANumeroMaitreDeStage, ANumeroFonction); }
    void ModifierProprietaire(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroProprietaire) override { Relayer<13>(ANumeroMaitreDeStage, ANumeroProprietaire); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauMaitreDeStage, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauMaitreDeStage, ANumeroProprietaire, AOption); }
};

class IServiceStage : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5C34327E-E48D-42EB-8EB4-EB07081CCD27}");
    virtual void CreerStage(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage, uint32_t& ANumeroCree) = 0;
    virtual void CreerStageEtudiant(uint32_t ANumeroEtudiant, uint32_t& ANumeroCree) = 0;
    virtual void CreerStageEtudiantEntreprise(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t& ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroStage) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ANumerosStage, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEtudiant(uint32_t ANumeroStage, uint32_t ANumeroEtudiant) = 0;
    virtual void ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) = 0;
    virtual Ref<IResultat> ModifierDatesTableau(std::span<const uint32_t> ANumerosStage, const TIntervalDatetimeDynArray& ADates, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) = 0;
    virtual Ref<IResultat> ModifierEntrepriseTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumerosEntreprise, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMaitreDeStage(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) = 0;
    virtual Ref<IResultat> ModifierMaitreDeStageTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroMaitreDeStage, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierSujet(uint32_t ANumeroStage, const QString& ASujet) = 0;
    virtual Ref<IResultat> ModifierEnseignantResponsable(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) = 0;
    virtual Ref<IResultat> ModifierEnseignantResponsableTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroEnseignant, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierEnseignantTuteur(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) = 0;
    virtual Ref<IResultat> ModifierEnseignantTuteurTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroEnseignant, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierRemuneration(uint32_t ANumeroStage, double ARemuneration) = 0;
    virtual Ref<IResultat> ModifierRemunerationTableau(std::span<const uint32_t> ANumerosStage, double ARemuneration, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDevise(uint32_t ANumeroStage, TypeDevise ADevise) = 0;
    virtual Ref<IResultat> ModifierDeviseTableau(std::span<const uint32_t> ANumerosStage, TypeDevise ADevise, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierAvantagesEnNature(uint32_t ANumeroStage, std::span<const uint32_t> AAvantagesAjoutes, std::span<const uint32_t> AAvantagesSupprimes) = 0;
    virtual Ref<IResultat> ModifierAvantagesEnNatureTableau(std::span<const uint32_t> ANumerosStage, std::span<const uint32_t> AAvantagesAjoutes, std::span<const uint32_t> AAvantagesSupprimes, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceStage,
    ZV_METHODE(CreerStage, "ANumeroEtudiant", "ANumeroEntreprise", "ANumeroMaitreDeStage", Sortant("ANumeroCree")),
    ZV_METHODE(CreerStageEtudiant, "ANumeroEtudiant", Sortant("ANumeroCree")),
    ZV_METHODE(CreerStageEtudiantEntreprise, "ANumeroEtudiant", "ANumeroEntreprise", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroStage"),
    ZV_METHODE(SupprimerTableau, "ANumerosStage", "AOption"),
    ZV_METHODE(ModifierEtudiant, "ANumeroStage", "ANumeroEtudiant"),
    ZV_METHODE(ModifierDates, "ANumeroStage", "ADates"),
    ZV_METHODE(ModifierDatesTableau, "ANumerosStage", "ADates", "AOption"),
    ZV_METHODE(ModifierEntreprise, "ANumeroStage", "ANumeroEntreprise"),
    ZV_METHODE(ModifierEntrepriseTableau, "ANumerosStage", "ANumerosEntreprise", "AOption"),
    ZV_METHODE(ModifierMaitreDeStage, "ANumeroStage", "ANumeroMaitreDeStage"),
    ZV_METHODE(ModifierMaitreDeStageTableau, "ANumerosStage", "ANumeroMaitreDeStage", "AOption"),
    ZV_METHODE(ModifierSujet, "ANumeroStage", "ASujet"),
    ZV_METHODE(ModifierEnseignantResponsable, "ANumeroStage", "ANumeroEnseignant"),
    ZV_METHODE(ModifierEnseignantResponsableTableau, "ANumerosStage", "ANumeroEnseignant", "AOption"),
    ZV_METHODE(ModifierEnseignantTuteur, "ANumeroStage", "ANumeroEnseignant"),
    ZV_METHODE(ModifierEnseignantTuteurTableau, "ANumerosStage", "ANumeroEnseignant", "AOption"),
    ZV_METHODE(ModifierRemuneration, "ANumeroStage", "ARemuneration"),
    ZV_METHODE(ModifierRemunerationTableau, "ANumerosStage", "ARemuneration", "AOption"),
    ZV_METHODE(ModifierDevise, "ANumeroStage", "ADevise"),
    ZV_METHODE(ModifierDeviseTableau, "ANumerosStage", "ADevise", "AOption"),
    ZV_METHODE(ModifierAvantagesEnNature, "ANumeroStage", "AAvantagesAjoutes", "AAvantagesSupprimes"),
    ZV_METHODE(ModifierAvantagesEnNatureTableau, "ANumerosStage", "AAvantagesAjoutes", "AAvantagesSupprimes", "AOption"))

class TRelaisServiceStage : public TRelaisServiceInvocable<IServiceStage> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerStage(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroEtudiant, ANumeroEntreprise, ANumeroMaitreDeStage, ANumeroCree); }
    void CreerStageEtudiant(uint32_t ANumeroEtudiant, uint32_t& ANumeroCree) override { Relayer<1>(ANumeroEtudiant, ANumeroCree); }
    void CreerStageEtudiantEntreprise(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t& ANumeroCree) override { Relayer<2>(ANumeroEtudiant, ANumeroEntreprise, ANumeroCree); }
    void Supprimer(uint32_t ANumeroStage) override { Relayer<3>(ANumeroStage); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ANumerosStage, TypeOptionOperationTableau AOption) override { return Relayer<4>(ANumerosStage, AOption); }
    void ModifierEtudiant(uint32_t ANumeroStage, uint32_t ANumeroEtudiant) override { Relayer<5>(ANumeroStage, ANumeroEtudiant); }
    void ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) override { Relayer<6>(ANumeroStage, ADates); }
    Ref<IResultat> ModifierDatesTableau(std::span<const uint32_t> ANumerosStage, const TIntervalDatetimeDynArray& ADates, TypeOptionOperationTableau AOption) override { return Relayer<7>(ANumerosStage, ADates, AOption); }
    void ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) override { Relayer<8>(ANumeroStage, ANumeroEntreprise); }
    Ref<IResultat> ModifierEntrepriseTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumerosEntreprise, TypeOptionOperationTableau AOption) override { return Relayer<9>(ANumerosStage, ANumerosEntreprise, AOption); }
    void ModifierMaitreDeStage(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) override { Relayer<10>(ANumeroStage, ANumeroMaitreDeStage); }
    Ref<IResultat> ModifierMaitreDeStageTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroMaitreDeStage, TypeOptionOperationTableau AOption) override { return Relayer<11>(ANumerosStage, ANumeroMaitreDeStage, AOption); }
    void ModifierSujet(uint32_t ANumeroStage, const QString& ASujet) override { Relayer<12>(ANumeroStage, ASujet); }
    Ref<IResultat> ModifierEnseignantResponsable(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) override { return Relayer<13>(ANumeroStage, ANumeroEnseignant); }
    Ref<IResultat> ModifierEnseignantResponsableTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroEnseignant, TypeOptionOperationTableau AOption) override { return Relayer<14>(ANumerosStage, ANumeroEnseignant, AOption); }
    Ref<IResultat> ModifierEnseignantTuteur(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) override { return Relayer<15>(ANumeroStage, ANumeroEnseignant); }
    Ref<IResultat> ModifierEnseignantTuteurTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroEnseignant, TypeOptionOperationTableau AOption) override { return Relayer<16>(ANumerosStage, ANumeroEnseignant, AOption); }
    Ref<IResultat> ModifierRemuneration(uint32_t ANumeroStage, double ARemuneration) override { return Relayer<17>(ANumeroStage, ARemuneration); }
    Ref<IResultat> ModifierRemunerationTableau(std::span<const uint32_t> ANumerosStage, double ARemuneration, TypeOptionOperationTableau AOption) override { return Relayer<18>(ANumerosStage, ARemuneration, AOption); }
    Ref<IResultat> ModifierDevise(uint32_t ANumeroStage, TypeDevise ADevise) override { return Relayer<19>(ANumeroStage, ADevise); }
    Ref<IResultat> ModifierDeviseTableau(std::span<const uint32_t> ANumerosStage, TypeDevise ADevise, TypeOptionOperationTableau AOption) override { return Relayer<20>(ANumerosStage, ADevise, AOption); }
    Ref<IResultat> ModifierAvantagesEnNature(uint32_t ANumeroStage, std::span<const uint32_t> AAvantagesAjoutes, std::span<const uint32_t> AAvantagesSupprimes) override { return Relayer<21>(ANumeroStage, AAvantagesAjoutes, AAvantagesSupprimes); }
    Ref<IResultat> ModifierAvantagesEnNatureTableau(std::span<const uint32_t> ANumerosStage, std::span<const uint32_t> AAvantagesAjoutes, std::span<const uint32_t> AAvantagesSupprimes, TypeOptionOperationTableau AOption) override { return Relayer<22>(ANumerosStage, AAvantagesAjoutes, AAvantagesSupprimes, AOption); }
};

class IServiceFonctionDansEntreprise : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{2D28B893-1F44-4D9E-9A5F-F0B51AFE2C0E}");
    virtual void Ajouter(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroFonctionDansEntreprise, const QString& ANom) = 0;
    virtual void Supprimer(uint32_t ANumeroFonctionDansEntreprise) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceFonctionDansEntreprise,
    ZV_METHODE(Ajouter, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroFonctionDansEntreprise", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroFonctionDansEntreprise"))

class TRelaisServiceFonctionDansEntreprise : public TRelaisServiceInvocable<IServiceFonctionDansEntreprise> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Ajouter(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void Modifier(uint32_t ANumeroFonctionDansEntreprise, const QString& ANom) override { Relayer<1>(ANumeroFonctionDansEntreprise, ANom); }
    void Supprimer(uint32_t ANumeroFonctionDansEntreprise) override { Relayer<2>(ANumeroFonctionDansEntreprise); }
};

class IServiceDocumentDeStageServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6158A47C-EF3C-488A-B370-076C7FCFC113}");
    virtual bool RecupererDocumentDeStageClient(uint32_t ANumeroDocumentDeStage, TFluxSerialisable* AStream) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDocumentDeStageServeur,
    ZV_METHODE(RecupererDocumentDeStageClient, "ANumeroDocumentDeStage", ParAdresse("AStream")))

class TRelaisServiceDocumentDeStageServeur : public TRelaisServiceInvocable<IServiceDocumentDeStageServeur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    bool RecupererDocumentDeStageClient(uint32_t ANumeroDocumentDeStage, TFluxSerialisable* AStream) override { return Relayer<0>(ANumeroDocumentDeStage, AStream); }
};

class IServiceDocumentDeStage : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{EAD4C607-D7FA-4D07-AF57-FDC9D6CCCEC3}");
    virtual void Creer(uint32_t ANumeroStage, const QString& ANom, const QString& APathOriginalSurClient, TFluxSerialisable* AStream, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroDocumentDeStage, const QString& APathOriginalSurClient, TFluxSerialisable* AStream) = 0;
    virtual void ModifierNom(uint32_t ANumeroDocumentDeStage, const QString& ANom) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDocumentsDeStage, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDocumentDeStage,
    ZV_METHODE(Creer, "ANumeroStage", "ANom", "APathOriginalSurClient", "AStream", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroDocumentDeStage", "APathOriginalSurClient", "AStream"),
    ZV_METHODE(ModifierNom, "ANumeroDocumentDeStage", "ANom"),
    ZV_METHODE(SupprimerTableau, "ATableauDocumentsDeStage", "AOption"))

class TRelaisServiceDocumentDeStage : public TRelaisServiceInvocable<IServiceDocumentDeStage> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroStage, const QString& ANom, const QString& APathOriginalSurClient, TFluxSerialisable* AStream, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroStage, ANom, APathOriginalSurClient, AStream, ANumeroCree); }
    void Modifier(uint32_t ANumeroDocumentDeStage, const QString& APathOriginalSurClient, TFluxSerialisable* AStream) override { Relayer<1>(ANumeroDocumentDeStage, APathOriginalSurClient, AStream); }
    void ModifierNom(uint32_t ANumeroDocumentDeStage, const QString& ANom) override { Relayer<2>(ANumeroDocumentDeStage, ANom); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDocumentsDeStage, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauDocumentsDeStage, AOption); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesStage();

} // namespace zv
