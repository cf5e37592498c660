#pragma once
// The teacher-status service's interface, in slot order, and the least service the initial teacher
// statuses go through: checked changes, each in a transaction of the table, the other operations
// refused until the service layer's own service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiStatutProfesseur;

class IServiceStatutProfesseur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{00467D1A-B16F-4254-AB2C-D1D2388CB62A}");
    virtual void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroStatutProfesseur, const QString& ANom) = 0;
    virtual void ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) = 0;
    virtual void ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) = 0;
    virtual void ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) = 0;
    virtual void ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) = 0;
    virtual void ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) = 0;
    virtual void ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) = 0;
    virtual void ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) = 0;
    virtual void ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur, const TypeDomaine& ADomaine) = 0;
    virtual Ref<IResultat> ModifierDomaineApplicationTableau(std::span<const uint32_t> ATableauStatutsProf, const TypeDomaine& ADomAAjouter, const TypeDomaine& ADomAEnlever, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) = 0;
    virtual void Supprimer(uint32_t ANumeroStatutProfesseur) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStatuts, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceStatutProfesseur,
    ZV_METHODE(Creer, "ANom", "AQuotite", "AT1", "AT3", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroStatutProfesseur", "ANom"),
    ZV_METHODE(ModifierQuotite, "ANumeroStatutProfesseur", "AQuotite"),
    ZV_METHODE(ModifierT1, "ANumeroStatutProfesseur", "AT1"),
    ZV_METHODE(ModifierT2Forfait, "ANumeroStatutProfesseur", "AT2Forfait"),
    ZV_METHODE(ModifierT3, "ANumeroStatutProfesseur", "AT3"),
    ZV_METHODE(ModifierDefaut, "ANumeroStatutProfesseur", "ADefaut"),
    ZV_METHODE(ModifierMaxT1ParSemaine, "ANumeroStatutProfesseur", "AMaxT1"),
    ZV_METHODE(ModifierMaxT1ParCycle, "ANumeroStatutProfesseur", "AMaxT1"),
    ZV_METHODE(ModifierDomaineApplication, "ANumeroStatutProfesseur", "ADomaine"),
    ZV_METHODE(ModifierDomaineApplicationTableau, "ATableauStatutsProf", "ADomAAjouter", "ADomAEnlever", "AOption"),
    ZV_METHODE(ModifierQuotiteHebdo, "ANumeroStatutProfesseur", "AQuotite"),
    ZV_METHODE(Supprimer, "ANumeroStatutProfesseur"),
    ZV_METHODE(SupprimerTableau, "ATableauStatuts", "AOption"))

class TRelaisServiceStatutProfesseur : public TRelaisServiceInvocable<IServiceStatutProfesseur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumeroCree) override { Relayer<0>(ANom, AQuotite, AT1, AT3, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroStatutProfesseur, const QString& ANom) override { Relayer<1>(ANumeroStatutProfesseur, ANom); }
    void ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override { Relayer<2>(ANumeroStatutProfesseur, AQuotite); }
    void ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) override { Relayer<3>(ANumeroStatutProfesseur, AT1); }
    void ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) override { Relayer<4>(ANumeroStatutProfesseur, AT2Forfait); }
    void ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) override { Relayer<5>(ANumeroStatutProfesseur, AT3); }
    void ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) override { Relayer<6>(ANumeroStatutProfesseur, ADefaut); }
    void ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override { Relayer<7>(ANumeroStatutProfesseur, AMaxT1); }
    void ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override { Relayer<8>(ANumeroStatutProfesseur, AMaxT1); }
    void ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur, const TypeDomaine& ADomaine) override { Relayer<9>(ANumeroStatutProfesseur, ADomaine); }
    Ref<IResultat> ModifierDomaineApplicationTableau(std::span<const uint32_t> ATableauStatutsProf, const TypeDomaine& ADomAAjouter, const TypeDomaine& ADomAEnlever, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauStatutsProf, ADomAAjouter, ADomAEnlever, AOption); }
    void ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override { Relayer<11>(ANumeroStatutProfesseur, AQuotite); }
    void Supprimer(uint32_t ANumeroStatutProfesseur) override { Relayer<12>(ANumeroStatutProfesseur); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStatuts, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauStatuts, AOption); }
};

Ref<IServiceStatutProfesseur> CreerServiceStatutProfesseur(TXiStatutProfesseur* AXi);

// Declares the interface invocable (model initialisation).
void DeclarerServiceStatutProfesseur();

} // namespace zv
