#pragma once
// The changes the initial records and the converters of older files make to course models. The
// service layer gives the full service; what stands here is the least it does: checked changes,
// each in a transaction of the table.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"
#include "model/courses/etatcours.h"
#include "model/users/protectionacces.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiModeleCours;

class IServiceModeleCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A4C17E2B-5D90-4F38-9B6E-02D3F8A1C7E5}");
    virtual void Creer(const QString& ANomModele, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroModeleCours, const QString& ANomModele) = 0;
    virtual void ModifierDuree(uint32_t ANumeroModeleCours, int32_t ADuree) = 0;
    virtual void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) = 0;
    virtual Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauModelesCours, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) = 0;
    virtual void ModifierStatutExportTirosco(uint32_t ANumeroModeleCours, TypeStatusExportationTirosco AStatut) = 0;
    virtual void ModifierRespectDesPauses(uint32_t ANumeroModeleCours, bool ARespectDesPauses) = 0;
    virtual void ModifierPresenceObligatoire(uint32_t ANumeroModeleCours, bool APresenceObligatoire) = 0;
    virtual void ModifierPonderationAvantApport(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderationAvantApport) = 0;
    virtual void ModifierPonderationApresApport(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderationApresApport) = 0;
    virtual void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) = 0;
    virtual void ModifierEffectif(uint32_t ANumeroModeleCours, int32_t AEffectif) = 0;
    virtual void ModifierRubriques(uint32_t ANumeroModeleCours, std::span<const uint32_t> ASousFamilles, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverRubriques(std::span<const uint32_t> ASousFamilles, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMemoCours(uint32_t ANumeroModeleCours, const QString& AMemo) = 0;
    virtual void ModifierIndisposEtVoeux(uint32_t ANumeroModeleCours, std::span<const int32_t> APlacesIndispos, std::span<const int32_t> APlacesVoeux) = 0;
    virtual void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) = 0;
    virtual void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) = 0;
    virtual void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) = 0;
    virtual void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) = 0;
    virtual void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile, TypeGenreFractionnement AFractionnement) = 0;
    virtual void Supprimer(uint32_t ANumeroModeleCours) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModelesCours, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceModeleCours,
    ZV_METHODE(Creer, "ANomModele", "ANumeroCree"),
    ZV_METHODE(ModifierNom, "ANumeroModeleCours", "ANomModele"),
    ZV_METHODE(ModifierDuree, "ANumeroModeleCours", "ADuree"),
    ZV_METHODE(ModifierProprietaire, "ANumeroModeleCours", "ANumeroProprietaire"),
    ZV_METHODE(ModifierProprietaireTableau, "ATableauModelesCours", "ANumeroProprietaire", "AOption"),
    ZV_METHODE(ModifierTypologieCours, "ANumeroModeleCours", "ANumeroTypologie"),
    ZV_METHODE(ModifierStatutExportTirosco, "ANumeroModeleCours", "AStatut"),
    ZV_METHODE(ModifierRespectDesPauses, "ANumeroModeleCours", "ARespectDesPauses"),
    ZV_METHODE(ModifierPresenceObligatoire, "ANumeroModeleCours", "APresenceObligatoire"),
    ZV_METHODE(ModifierPonderationAvantApport, "ANumeroModeleCours", "ANumeroPonderationAvantApport"),
    ZV_METHODE(ModifierPonderationApresApport, "ANumeroModeleCours", "ANumeroPonderationApresApport"),
    ZV_METHODE(ModifierSiteCours, "ANumeroModeleCours", "ANumeroSite"),
    ZV_METHODE(ModifierEffectif, "ANumeroModeleCours", "AEffectif"),
    ZV_METHODE(ModifierRubriques, "ANumeroModeleCours", "ASousFamilles", "AOption"),
    ZV_METHODE(EnleverRubriques, "ASousFamilles", "AOption"),
    ZV_METHODE(ModifierMemoCours, "ANumeroModeleCours", "AMemo"),
    ZV_METHODE(ModifierIndisposEtVoeux, "ANumeroModeleCours", "APlacesIndispos", "APlacesVoeux"),
    ZV_METHODE(ModifierProtectionCours, "ANumeroModeleCours", "AProtection"),
    ZV_METHODE(AjouterAdministre, "ANumeroModeleCours", "AGenreAdministre", "ANumeroAdministre"),
    ZV_METHODE(EnleverAdministre, "ANumeroModeleCours", "AGenreAdministre", "ANumeroAdministre"),
    ZV_METHODE(ModifierAccesLimiteUtilProfil, "ANumeroModeleCours", "AAccesLimiteUtilProfil"),
    ZV_METHODE(ModifierPlacement, "ANumeroModeleCours", "ACoursMobile", "AFractionnement"),
    ZV_METHODE(Supprimer, "ANumeroModeleCours"),
    ZV_METHODE(SupprimerTableau, "ATableauModelesCours", "AOption"))

class TRelaisServiceModeleCours : public TRelaisServiceInvocable<IServiceModeleCours> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANomModele, uint32_t& ANumeroCree) override { Relayer<0>(ANomModele, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroModeleCours, const QString& ANomModele) override { Relayer<1>(ANumeroModeleCours, ANomModele); }
    void ModifierDuree(uint32_t ANumeroModeleCours, int32_t ADuree) override { Relayer<2>(ANumeroModeleCours, ADuree); }
    void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) override { Relayer<3>(ANumeroModeleCours, ANumeroProprietaire); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauModelesCours, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauModelesCours, ANumeroProprietaire, AOption); }
    void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) override { Relayer<5>(ANumeroModeleCours, ANumeroTypologie); }
    void ModifierStatutExportTirosco(uint32_t ANumeroModeleCours, TypeStatusExportationTirosco AStatut) override { Relayer<6>(ANumeroModeleCours, AStatut); }
    void ModifierRespectDesPauses(uint32_t ANumeroModeleCours, bool ARespectDesPauses) override { Relayer<7>(ANumeroModeleCours, ARespectDesPauses); }
    void ModifierPresenceObligatoire(uint32_t ANumeroModeleCours, bool APresenceObligatoire) override { Relayer<8>(ANumeroModeleCours, APresenceObligatoire); }
    void ModifierPonderationAvantApport(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderationAvantApport) override { Relayer<9>(ANumeroModeleCours, ANumeroPonderationAvantApport); }
    void ModifierPonderationApresApport(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderationApresApport) override { Relayer<10>(ANumeroModeleCours, ANumeroPonderationApresApport); }
    void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) override { Relayer<11>(ANumeroModeleCours, ANumeroSite); }
    void ModifierEffectif(uint32_t ANumeroModeleCours, int32_t AEffectif) override { Relayer<12>(ANumeroModeleCours, AEffectif); }
    void ModifierRubriques(uint32_t ANumeroModeleCours, std::span<const uint32_t> ASousFamilles, TypeOptionOperationTableau AOption) override { Relayer<13>(ANumeroModeleCours, ASousFamilles, AOption); }
    void EnleverRubriques(std::span<const uint32_t> ASousFamilles, TypeOptionOperationTableau AOption) override { Relayer<14>(ASousFamilles, AOption); }
    void ModifierMemoCours(uint32_t ANumeroModeleCours, const QString& AMemo) override { Relayer<15>(ANumeroModeleCours, AMemo); }
    void ModifierIndisposEtVoeux(uint32_t ANumeroModeleCours, std::span<const int32_t> APlacesIndispos, std::span<const int32_t> APlacesVoeux) override { Relayer<16>(ANumeroModeleCours, APlacesIndispos, APlacesVoeux); }
    void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) override { Relayer<17>(ANumeroModeleCours, AProtection); }
    void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { Relayer<18>(ANumeroModeleCours, AGenreAdministre, ANumeroAdministre); }
    void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { Relayer<19>(ANumeroModeleCours, AGenreAdministre, ANumeroAdministre); }
    void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) override { Relayer<20>(ANumeroModeleCours, AAccesLimiteUtilProfil); }
    void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile, TypeGenreFractionnement AFractionnement) override { Relayer<21>(ANumeroModeleCours, ACoursMobile, AFractionnement); }
    void Supprimer(uint32_t ANumeroModeleCours) override { Relayer<22>(ANumeroModeleCours); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModelesCours, TypeOptionOperationTableau AOption) override { return Relayer<23>(ATableauModelesCours, AOption); }
};

Ref<IServiceModeleCours> CreerServiceModeleCours(TXiModeleCours* AXi);

// Declares the interface invocable (model initialisation).
void DeclarerServiceModeleCours();

} // namespace zv
