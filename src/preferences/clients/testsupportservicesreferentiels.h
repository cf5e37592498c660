#pragma once
// Test helper (header only; tests include it, the program never): grading-calendar, weighting,
// sub-family and teacher-status services of the tests that note the name of every operation
// called and answer FResultat; a test derives from them and overrides the operations it needs.

#include "model/families/servicessousfamille.h"
#include "model/grading/creationsnotation.h"
#include "model/statuses/servicesstatutprofesseur.h"
#include "model/subjects/netponderation.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QStringList>

namespace zv::test {

class TServiceCalendrierNotationEssai : public TImplemente<TServiceInvocable, IServiceCalendrierNotation> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceCalendrierNotationEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, uint32_t&) override { FAppels.append(QStringLiteral("Creer")); }
    void CreerArticlesExemples() override { FAppels.append(QStringLiteral("CreerArticlesExemples")); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t>, TCardinalDynArray&, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("DupliquerTableau")); return FResultat; }
    void ModifierLibelle(uint32_t, const QString&) override { FAppels.append(QStringLiteral("ModifierLibelle")); }
    Ref<IResultat> ModifierProprioCalendriers(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("ModifierProprioCalendriers")); return FResultat; }
    Ref<IResultat> Supprimer(std::span<const uint32_t>, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("Supprimer")); return FResultat; }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceCalendrierNotation>().get(), 4); }
};

class TServicePonderationEssai : public TImplemente<TServiceInvocable, IServicePonderation> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServicePonderationEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void CreerPonderation(int32_t, int32_t, uint32_t&) override { FAppels.append(QStringLiteral("CreerPonderation")); }
    void ModifierPonderation(uint32_t, int32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierPonderation")); }
    void SupprimerPonderation(uint32_t) override { FAppels.append(QStringLiteral("SupprimerPonderation")); }
    Ref<IResultat> SupprimerTableauPonderations(std::span<const uint32_t>, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerTableauPonderations")); return FResultat; }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServicePonderation>().get(), 4); }
};

class TServiceSousFamilleEssai : public TImplemente<TServiceInvocable, IServiceSousFamille> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceSousFamilleEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, uint32_t, uint32_t&) override { FAppels.append(QStringLiteral("Creer")); }
    void ModifierNom(uint32_t, const QString&) override { FAppels.append(QStringLiteral("ModifierNom")); }
    void Supprimer(uint32_t) override { FAppels.append(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerTableau")); return FResultat; }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceSousFamille>().get(), 4); }
};

class TServiceStatutProfesseurEssai : public TImplemente<TServiceInvocable, IServiceStatutProfesseur> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceStatutProfesseurEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(const QString&, int32_t, int32_t, int32_t, uint32_t&) override { FAppels.append(QStringLiteral("Creer")); }
    void ModifierNom(uint32_t, const QString&) override { FAppels.append(QStringLiteral("ModifierNom")); }
    void ModifierQuotite(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierQuotite")); }
    void ModifierT1(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierT1")); }
    void ModifierT2Forfait(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierT2Forfait")); }
    void ModifierT3(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierT3")); }
    void ModifierDefaut(uint32_t, bool) override { FAppels.append(QStringLiteral("ModifierDefaut")); }
    void ModifierMaxT1ParSemaine(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierMaxT1ParSemaine")); }
    void ModifierMaxT1ParCycle(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierMaxT1ParCycle")); }
    void ModifierDomaineApplication(uint32_t, const TypeDomaine&) override { FAppels.append(QStringLiteral("ModifierDomaineApplication")); }
    Ref<IResultat> ModifierDomaineApplicationTableau(std::span<const uint32_t>, const TypeDomaine&, const TypeDomaine&, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("ModifierDomaineApplicationTableau")); return FResultat; }
    void ModifierQuotiteHebdo(uint32_t, int32_t) override { FAppels.append(QStringLiteral("ModifierQuotiteHebdo")); }
    void Supprimer(uint32_t) override { FAppels.append(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { FAppels.append(QStringLiteral("SupprimerTableau")); return FResultat; }

    QStringList FAppels;
    Ref<IResultat> FResultat;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceStatutProfesseur>().get(), 4); }
};

} // namespace zv::test
