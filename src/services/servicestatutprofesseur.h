#pragma once
// The teacher-status service of an open base: the statuses' fields, and their deletion, which first
// gives their teachers the status closest to the usual variable-T2 ratio (through the teacher
// service), all in one transaction so that a refused deletion leaves every teacher as it was. No
// change updates the teachers' categories: the teacher service recomputes them.

#include "model/statuses/servicesstatutprofesseur.h"
#include "services/servicebase.h"

#include <functional>

namespace zv {

struct TypeStatutProfesseur;

class TServiceStatutProfesseur : public TImplemente<TServiceZV, IServiceStatutProfesseur> {
    ZV_CLASSE(TServiceStatutProfesseur, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The ratio x 10000 a replacement status comes closest to.
    static constexpr double cRapportRemplacement = 4887;

    TServiceStatutProfesseur(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroStatutProfesseur, const QString& ANom) override;
    void ModifierQuotite(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override;
    void ModifierT1(uint32_t ANumeroStatutProfesseur, int32_t AT1) override;
    void ModifierT2Forfait(uint32_t ANumeroStatutProfesseur, int32_t AT2Forfait) override;
    void ModifierT3(uint32_t ANumeroStatutProfesseur, int32_t AT3) override;
    void ModifierDefaut(uint32_t ANumeroStatutProfesseur, bool ADefaut) override;
    void ModifierMaxT1ParSemaine(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override;
    void ModifierMaxT1ParCycle(uint32_t ANumeroStatutProfesseur, int32_t AMaxT1) override;
    void ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur, const TypeDomaine& ADomaine) override;
    Ref<IResultat> ModifierDomaineApplicationTableau(std::span<const uint32_t> ATableauStatutsProf, const TypeDomaine& ADomAAjouter, const TypeDomaine& ADomAEnlever, TypeOptionOperationTableau AOption) override;
    void ModifierQuotiteHebdo(uint32_t ANumeroStatutProfesseur, int32_t AQuotite) override;
    void Supprimer(uint32_t ANumeroStatutProfesseur) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStatuts, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    // Reads the status, lets AChanger change it and writes it when AChanger answers true.
    void ModifierChamp(uint32_t ANumero, const std::function<bool(TypeStatutProfesseur&)>& AChanger);
};

} // namespace zv
