#pragma once
// Test helper (header only; tests include it, the program never): letter and SMS services of the
// tests that note the name of every operation called and answer FResultat; a test derives from
// them and overrides the operations it needs.

#include "model/messages/interfacesmessages.h"
#include "model/messages/servicesmessages.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QStringList>

namespace zv::test {

class TServiceLettreTypeEssai : public TImplemente<TServiceInvocable, IServiceLettreType> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceLettreTypeEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    Ref<IResultat> ModifierNomFichier(uint32_t, const QString&, const QString&) override { FAppels.append(QStringLiteral("ModifierNomFichier")); return FResultat; }
    Ref<IResultat> ModifierStreamFichier(uint32_t, TFluxSerialisable*, bool) override { FAppels.append(QStringLiteral("ModifierStreamFichier")); return FResultat; }
    Ref<IResultat> ModifierEnregistrementStreamFichier(uint32_t, TFluxSerialisable*) override { FAppels.append(QStringLiteral("ModifierEnregistrementStreamFichier")); return FResultat; }
    Ref<IResultat> ModifierLibelle(uint32_t, const QString&) override { FAppels.append(QStringLiteral("ModifierLibelle")); return FResultat; }
    Ref<IResultat> ModifierOrigineCreation(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierOrigineCreation")); return FResultat; }
    Ref<IResultat> ModifierIdentLettreTypeSuivante(uint32_t, uint32_t) override { FAppels.append(QStringLiteral("ModifierIdentLettreTypeSuivante")); return FResultat; }
    Ref<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t, uint32_t) override { FAppels.append(QStringLiteral("ModifierDelaiLettreTypeSuivante")); return FResultat; }
    Ref<IResultat> ModifierProposeeParDefaut(uint32_t, bool) override { FAppels.append(QStringLiteral("ModifierProposeeParDefaut")); return FResultat; }
    Ref<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("ModifierProposeeParDefautTableau")); return FResultat; }
    Ref<IResultat> ModifierFichierPresent(uint32_t, bool) override { FAppels.append(QStringLiteral("ModifierFichierPresent")); return FResultat; }
    Ref<IResultat> ModifierEntete(uint32_t, uint32_t) override { FAppels.append(QStringLiteral("ModifierEntete")); return FResultat; }
    Ref<IResultat> RestaurerLettreOriginale(uint32_t) override { FAppels.append(QStringLiteral("RestaurerLettreOriginale")); return FResultat; }
    Ref<IResultat> Supprimer(uint32_t) override { FAppels.append(QStringLiteral("Supprimer")); return FResultat; }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerTableau")); return FResultat; }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerToutes")); return FResultat; }
    Ref<IResultat> Creer(const QString&, TFluxSerialisable*, TypeOrigineCreationLettreType, const QString&, TypeCategorieMessage, TDateTime, TypeGenreIndividu, TypeGenreIndividu, const TypeOptionsVisibiliteMessage&, uint32_t&) override { FAppels.append(QStringLiteral("Creer")); return FResultat; }
    Ref<IResultat> ModifierCategorie(uint32_t, TypeCategorieMessage) override { FAppels.append(QStringLiteral("ModifierCategorie")); return FResultat; }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceLettreType>().get(), 4); }
};

class TServiceSMSTypeEssai : public TImplemente<TServiceInvocable, IServiceSMSType> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceSMSTypeEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    Ref<IResultat> ModifierLibelle(uint32_t, const QString&) override { FAppels.append(QStringLiteral("ModifierLibelle")); return FResultat; }
    Ref<IResultat> ModifierOrigineCreation(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierOrigineCreation")); return FResultat; }
    Ref<IResultat> ModifierTexte(uint32_t, const QString&) override { FAppels.append(QStringLiteral("ModifierTexte")); return FResultat; }
    Ref<IResultat> ModifierProposeParDefaut(uint32_t, bool) override { FAppels.append(QStringLiteral("ModifierProposeParDefaut")); return FResultat; }
    Ref<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("ModifierProposeParDefautTableau")); return FResultat; }
    Ref<IResultat> Supprimer(uint32_t) override { FAppels.append(QStringLiteral("Supprimer")); return FResultat; }
    Ref<IResultat> Creer(TypeOrigineCreationSMSType, TypeGenreIndividu, TypeCategorieMessage, const QString&, const QString&, const TypeOptionsVisibiliteMessage&, uint32_t&) override { FAppels.append(QStringLiteral("Creer")); return FResultat; }
    Ref<IResultat> Modifier(uint32_t, TypeOrigineCreationSMSType, TypeGenreIndividu, TypeCategorieMessage, const QString&, const QString&, bool, const TypeOptionsVisibiliteMessage&) override { FAppels.append(QStringLiteral("Modifier")); return FResultat; }
    Ref<IResultat> ModifierGenreDestinataire(uint32_t, TypeGenreIndividu) override { FAppels.append(QStringLiteral("ModifierGenreDestinataire")); return FResultat; }
    Ref<IResultat> ModifierCategorie(uint32_t, TypeCategorieMessage) override { FAppels.append(QStringLiteral("ModifierCategorie")); return FResultat; }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceSMSType>().get(), 4); }
};

class TServiceSMSEnvoyeEssai : public TImplemente<TServiceInvocable, IServiceSMSEnvoye> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceSMSEnvoyeEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    Ref<IResultat> ModifierSMSType(uint32_t, uint32_t) override { FAppels.append(QStringLiteral("ModifierSMSType")); return FResultat; }
    Ref<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("ModifierSMSTypeTableau")); return FResultat; }
    Ref<IResultat> ModifierEtat(uint32_t, int32_t, const QString&, double) override { FAppels.append(QStringLiteral("ModifierEtat")); return FResultat; }
    Ref<IResultat> Supprimer(uint32_t) override { FAppels.append(QStringLiteral("Supprimer")); return FResultat; }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerTableau")); return FResultat; }
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerTous")); return FResultat; }
    Ref<IResultat> Creer(const QString&, TDateTime, TypeGenreIndividu, const QString&, const QString&, uint32_t, TypeGenreIndividu, const QString&, const QString&, uint32_t, const QString&, uint32_t, const QString&, uint32_t&) override { FAppels.append(QStringLiteral("Creer")); return FResultat; }
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu, uint32_t) override { FAppels.append(QStringLiteral("GererSuppressionCibleOuDestinataire")); }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceSMSEnvoye>().get(), 4); }
};

class TServiceLettreEnvoyeeEssai : public TImplemente<TServiceInvocable, IServiceLettreEnvoyee> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceLettreEnvoyeeEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    Ref<IResultat> ModifierLettreType(uint32_t, uint32_t) override { FAppels.append(QStringLiteral("ModifierLettreType")); return FResultat; }
    Ref<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("ModifierLettreTypeTableau")); return FResultat; }
    Ref<IResultat> ModifierDateEnvoi(uint32_t, TDateTime) override { FAppels.append(QStringLiteral("ModifierDateEnvoi")); return FResultat; }
    Ref<IResultat> ModifierMedia(uint32_t, TypeMediaLettreEnvoyee) override { FAppels.append(QStringLiteral("ModifierMedia")); return FResultat; }
    Ref<IResultat> ModifierMediaTableau(std::span<const uint32_t>, TypeMediaLettreEnvoyee, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("ModifierMediaTableau")); return FResultat; }
    Ref<IResultat> ChangeModeSuppressionFichierExterne(bool, bool&) override { FAppels.append(QStringLiteral("ChangeModeSuppressionFichierExterne")); return FResultat; }
    Ref<IResultat> SupprimerToutesAvant(TDateTime, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerToutesAvant")); return FResultat; }
    Ref<IResultat> Supprimer(uint32_t) override { FAppels.append(QStringLiteral("Supprimer")); return FResultat; }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerTableau")); return FResultat; }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerToutes")); return FResultat; }
    Ref<IResultat> Creer(const QString&, TFluxSerialisable*, TypeGenreIndividu, const QString&, uint32_t, TypeGenreIndividu, const QString&, const QString&, uint32_t, TypeCategorieMessage, TDateTime, const QString&, uint32_t, uint32_t, TypeMediaLettreEnvoyee, uint32_t&) override { FAppels.append(QStringLiteral("Creer")); return FResultat; }
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu, uint32_t) override { FAppels.append(QStringLiteral("GererSuppressionCibleOuDestinataire")); }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceLettreEnvoyee>().get(), 4); }
};

} // namespace zv::test
