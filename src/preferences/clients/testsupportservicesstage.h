#pragma once
// Test helper (header only; tests include it, the program never): internship, company and
// supervisor services of the tests that note the name of every operation called and do nothing;
// a test derives from them and overrides the operations it needs.

#include "model/internships/interfacesstages.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QStringList>

// The test services mostly note what was called, so their parameters often go unused.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif

namespace zv::test {

class TServiceEntrepriseEssai : public TImplemente<TServiceInvocable, IServiceEntreprise> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceEntrepriseEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("Creer")); }
    Ref<IResultat> Supprimer(uint32_t ANumeroEntreprise) override { FAppels.append(QStringLiteral("Supprimer")); return {}; }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEntreprises, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("SupprimerTableau")); return {}; }
    void ModifierNom(uint32_t ANumeroEntreprise, const QString& ANom) override { FAppels.append(QStringLiteral("ModifierNom")); }
    void ModifierAdresse1(uint32_t ANumeroEntreprise, const QString& AAdresse1) override { FAppels.append(QStringLiteral("ModifierAdresse1")); }
    void ModifierAdresse2(uint32_t ANumeroEntreprise, const QString& AAdresse2) override { FAppels.append(QStringLiteral("ModifierAdresse2")); }
    void ModifierAdresse3(uint32_t ANumeroEntreprise, const QString& AAdresse3) override { FAppels.append(QStringLiteral("ModifierAdresse3")); }
    void ModifierAdresse4(uint32_t ANumeroEntreprise, const QString& AAdresse4) override { FAppels.append(QStringLiteral("ModifierAdresse4")); }
    void ModifierCodePostal(uint32_t ANumeroEntreprise, const QString& ACodePostal) override { FAppels.append(QStringLiteral("ModifierCodePostal")); }
    void ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) override { FAppels.append(QStringLiteral("ModifierVille")); }
    void ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) override { FAppels.append(QStringLiteral("ModifierPays")); }
    void ModifierProvince(uint32_t ANumeroEntreprise, uint32_t ANumeroProvince) override { FAppels.append(QStringLiteral("ModifierProvince")); }
    void ModifierTelephoneFixe(uint32_t ANumeroEntreprise, const QString& ATelephoneFixe) override { FAppels.append(QStringLiteral("ModifierTelephoneFixe")); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroEntreprise, const QString& ATelephonePortableIndicatif) override { FAppels.append(QStringLiteral("ModifierTelephonePortableIndicatif")); }
    void ModifierTelephonePortableNumero(uint32_t ANumeroEntreprise, const QString& ATelephonePortableNumero) override { FAppels.append(QStringLiteral("ModifierTelephonePortableNumero")); }
    void ModifierFax(uint32_t ANumeroEntreprise, const QString& AFax) override { FAppels.append(QStringLiteral("ModifierFax")); }
    void ModifierActivite(uint32_t ANumeroEntreprise, uint32_t ANumeroActivite) override { FAppels.append(QStringLiteral("ModifierActivite")); }
    void ModifierAPE(uint32_t ANumeroEntreprise, const QString& AAPE) override { FAppels.append(QStringLiteral("ModifierAPE")); }
    void ModifierProprietaire(uint32_t ANumeroEntreprise, uint32_t ANumeroProprietaire) override { FAppels.append(QStringLiteral("ModifierProprietaire")); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauEntreprise, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierProprietaireTableau")); return {}; }
    void ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCiviliteResponsable) override { FAppels.append(QStringLiteral("ModifierCiviliteResponsable")); }
    void ModifierNomResponsable(uint32_t ANumeroEntreprise, const QString& ANomResponsable) override { FAppels.append(QStringLiteral("ModifierNomResponsable")); }
    void ModifierPrenomsResponsable(uint32_t ANumeroEntreprise, const QString& APrenomsResponsable) override { FAppels.append(QStringLiteral("ModifierPrenomsResponsable")); }
    void ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonctionResponsable) override { FAppels.append(QStringLiteral("ModifierFonctionResponsable")); }
    void ModifierEmailResponsable(uint32_t ANumeroEntreprise, const QString& AEmailResponsable) override { FAppels.append(QStringLiteral("ModifierEmailResponsable")); }
    void ModifierTelephoneFixeResponsable(uint32_t ANumeroEntreprise, const QString& ATelephoneFixeResponsable) override { FAppels.append(QStringLiteral("ModifierTelephoneFixeResponsable")); }
    void ModifierTelephonePortableIndicatifResponsable(uint32_t ANumeroEntreprise, const QString& ATelephonePortableIndicatifResponsable) override { FAppels.append(QStringLiteral("ModifierTelephonePortableIndicatifResponsable")); }
    void ModifierTelephonePortableNumeroResponsable(uint32_t ANumeroEntreprise, const QString& ATelephonePortableNumeroResponsable) override { FAppels.append(QStringLiteral("ModifierTelephonePortableNumeroResponsable")); }
    void ModifierFaxResponsable(uint32_t ANumeroEntreprise, const QString& AFaxResponsable) override { FAppels.append(QStringLiteral("ModifierFaxResponsable")); }

    QStringList FAppels;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceEntreprise>().get(), 4); }
};

class TServiceMaitreDeStageEssai : public TImplemente<TServiceInvocable, IServiceMaitreDeStage> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceMaitreDeStageEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString& ANom, const QString& APrenoms, uint32_t ANumeroEntreprise, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("Creer")); }
    Ref<IResultat> Supprimer(uint32_t ANumeroMaitreDeStage) override { FAppels.append(QStringLiteral("Supprimer")); return {}; }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaitresDeStage, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("SupprimerTableau")); return {}; }
    void ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) override { FAppels.append(QStringLiteral("ModifierCivilite")); }
    void ModifierNom(uint32_t ANumeroMaitreDeStage, const QString& ANom) override { FAppels.append(QStringLiteral("ModifierNom")); }
    void ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const QString& APrenoms) override { FAppels.append(QStringLiteral("ModifierPrenoms")); }
    void ModifierEmail(uint32_t ANumeroMaitreDeStage, const QString& AEmail) override { FAppels.append(QStringLiteral("ModifierEmail")); }
    void ModifierTelephoneFixe(uint32_t ANumeroMaitreDeStage, const QString& ATelephoneFixe) override { FAppels.append(QStringLiteral("ModifierTelephoneFixe")); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroMaitreDeStage, const QString& ATelephonePortableIndicatif) override { FAppels.append(QStringLiteral("ModifierTelephonePortableIndicatif")); }
    void ModifierTelephonePortableNumero(uint32_t ANumeroMaitreDeStage, const QString& ATelephonePortableNumero) override { FAppels.append(QStringLiteral("ModifierTelephonePortableNumero")); }
    void ModifierFax(uint32_t ANumeroMaitreDeStage, const QString& AFax) override { FAppels.append(QStringLiteral("ModifierFax")); }
    void ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) override { FAppels.append(QStringLiteral("ModifierEntreprise")); }
    void ModifierFonction(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroFonction) override { FAppels.append(QStringLiteral("ModifierFonction")); }
    void ModifierProprietaire(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroProprietaire) override { FAppels.append(QStringLiteral("ModifierProprietaire")); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauMaitreDeStage, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierProprietaireTableau")); return {}; }

    QStringList FAppels;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceMaitreDeStage>().get(), 4); }
};

class TServiceStageEssai : public TImplemente<TServiceInvocable, IServiceStage> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceStageEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void CreerStage(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("CreerStage")); }
    void CreerStageEtudiant(uint32_t ANumeroEtudiant, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("CreerStageEtudiant")); }
    void CreerStageEtudiantEntreprise(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("CreerStageEtudiantEntreprise")); }
    void Supprimer(uint32_t ANumeroStage) override { FAppels.append(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ANumerosStage, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("SupprimerTableau")); return {}; }
    void ModifierEtudiant(uint32_t ANumeroStage, uint32_t ANumeroEtudiant) override { FAppels.append(QStringLiteral("ModifierEtudiant")); }
    void ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) override { FAppels.append(QStringLiteral("ModifierDates")); }
    Ref<IResultat> ModifierDatesTableau(std::span<const uint32_t> ANumerosStage, const TIntervalDatetimeDynArray& ADates, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierDatesTableau")); return {}; }
    void ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) override { FAppels.append(QStringLiteral("ModifierEntreprise")); }
    Ref<IResultat> ModifierEntrepriseTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumerosEntreprise, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierEntrepriseTableau")); return {}; }
    void ModifierMaitreDeStage(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) override { FAppels.append(QStringLiteral("ModifierMaitreDeStage")); }
    Ref<IResultat> ModifierMaitreDeStageTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroMaitreDeStage, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMaitreDeStageTableau")); return {}; }
    void ModifierSujet(uint32_t ANumeroStage, const QString& ASujet) override { FAppels.append(QStringLiteral("ModifierSujet")); }
    Ref<IResultat> ModifierEnseignantResponsable(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) override { FAppels.append(QStringLiteral("ModifierEnseignantResponsable")); return {}; }
    Ref<IResultat> ModifierEnseignantResponsableTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroEnseignant, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierEnseignantResponsableTableau")); return {}; }
    Ref<IResultat> ModifierEnseignantTuteur(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) override { FAppels.append(QStringLiteral("ModifierEnseignantTuteur")); return {}; }
    Ref<IResultat> ModifierEnseignantTuteurTableau(std::span<const uint32_t> ANumerosStage, uint32_t ANumeroEnseignant, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierEnseignantTuteurTableau")); return {}; }
    Ref<IResultat> ModifierRemuneration(uint32_t ANumeroStage, double ARemuneration) override { FAppels.append(QStringLiteral("ModifierRemuneration")); return {}; }
    Ref<IResultat> ModifierRemunerationTableau(std::span<const uint32_t> ANumerosStage, double ARemuneration, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierRemunerationTableau")); return {}; }
    Ref<IResultat> ModifierDevise(uint32_t ANumeroStage, TypeDevise ADevise) override { FAppels.append(QStringLiteral("ModifierDevise")); return {}; }
    Ref<IResultat> ModifierDeviseTableau(std::span<const uint32_t> ANumerosStage, TypeDevise ADevise, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierDeviseTableau")); return {}; }
    Ref<IResultat> ModifierAvantagesEnNature(uint32_t ANumeroStage, std::span<const uint32_t> AAvantagesAjoutes, std::span<const uint32_t> AAvantagesSupprimes) override { FAppels.append(QStringLiteral("ModifierAvantagesEnNature")); return {}; }
    Ref<IResultat> ModifierAvantagesEnNatureTableau(std::span<const uint32_t> ANumerosStage, std::span<const uint32_t> AAvantagesAjoutes, std::span<const uint32_t> AAvantagesSupprimes, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierAvantagesEnNatureTableau")); return {}; }

    QStringList FAppels;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceStage>().get(), 4); }
};

} // namespace zv::test

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
