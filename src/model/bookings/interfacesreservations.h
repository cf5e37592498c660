#pragma once
// The booking-request service's interface, in slot order. Array operations take the option last and answer an array result;
// the others raise the service's exception when they refuse.

#include "foundation/arrays/dynarray.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/datetime.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/semaineetplace.h"
#include "foundation/types/methodesmathematique.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/parametresdiagnostic.h"
#include "model/messages/typesmessages.h"
#include "model/people/responsables.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceDemandeReservation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{37171724-D6A3-4923-8BB5-2DC4B572ABD8}");
    virtual void CreerSansCourExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, const TypeDomaine& ADomaineCours, int32_t ADureeDemande, uint32_t ANumeroMatiere, uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier, int32_t ACouleurMatiere, uint32_t ANumeroTypologie, int32_t AEffectif, int32_t APlace, TypeEtatLorsDemande AEtatLorsDemande, std::span<const uint32_t> ATableauRessource, const QList<TypeDomaine>& ATableauDomaine, std::span<const uint32_t> ATableauSousFamille, const QString& ACommentaireDemandeur, uint32_t& ANumeroCoursCree, TCardinalDynArray& ATableauDemandeCrees) = 0;
    virtual void CreerAvecCoursExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ANumeroCours, uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier, uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande, std::span<const uint32_t> ATableauSalle, const QList<TypeDomaine>& ATableauDomaine, std::span<const uint32_t> ATableauSousFamille, const QString& ACommentaireDemandeur, TCardinalDynArray& ATableauDemandeCrees) = 0;
    virtual Ref<IResultat> CreerRelationReservationHistoriqueCoursRessource(uint32_t ANumeroDemandeReservationHistoriqueCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineRessource, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> AjouterDestinatairesTableau(std::span<const uint32_t> ATableauDemandeReservation, std::span<const uint32_t> ATableauCopieUtilisateur, std::span<const uint32_t> ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerDestinatairesTableau(std::span<const uint32_t> ATableauDemandeReservation, std::span<const uint32_t> ATableauCopieUtilisateur, std::span<const uint32_t> ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierEtatDemandeTableau(std::span<const uint32_t> ATableauDemandeReservation, TypeEtatDemandeReservation AEtatDemande, uint32_t ANumeroDemandeurProfesseur, bool AAvecSupprDuCours, bool AOnForce, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> CopierSallesDansCoursAssociePourTableau(std::span<const uint32_t> ATableauDemandeReservation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDemandeReservation, bool AOnforce, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerDemandeReservationDestinataire(uint32_t ANumeroRelationDemandeReservationDestinataire) = 0;
    virtual Ref<IResultat> ModifierMotifTransfertTableau(std::span<const uint32_t> ATableauDemandeReservation, const QString& AMotifTransfert, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterSalleDansCoursAssocie(uint32_t ANumeroDemandeReservation, uint32_t ANumeroSalle, const TypeDomaine& ADomaine, const TypeParametresDiagnostic& AParametresDiagnostic) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDemandeReservation,
    ZV_METHODE(CreerSansCourExistant, "AGenreDemandeur", "ANumeroDemandeur", "ADomaineCours", "ADureeDemande", "ANumeroMatiere", "ANumeroSite", "ANumeroPeriodeCalendrier", "ACouleurMatiere", "ANumeroTypologie", "AEffectif", "APlace", "AEtatLorsDemande", "ATableauRessource", "ATableauDomaine", "ATableauSousFamille", "ACommentaireDemandeur", Sortant("ANumeroCoursCree"), Sortant("ATableauDemandeCrees")),
    ZV_METHODE(CreerAvecCoursExistant, "AGenreDemandeur", "ANumeroDemandeur", "ANumeroCours", "ANumeroSite", "ANumeroPeriodeCalendrier", "AEffectif", "AEtatLorsDemande", "ATableauSalle", "ATableauDomaine", "ATableauSousFamille", "ACommentaireDemandeur", Sortant("ATableauDemandeCrees")),
    ZV_METHODE(CreerRelationReservationHistoriqueCoursRessource, "ANumeroDemandeReservationHistoriqueCours", "ANumeroRessource", "ADomaineRessource", Sortant("ANumeroCree")),
    ZV_METHODE(AjouterDestinatairesTableau, "ATableauDemandeReservation", "ATableauCopieUtilisateur", "ATableauCopieGroupeUtilisateur", "AOption"),
    ZV_METHODE(SupprimerDestinatairesTableau, "ATableauDemandeReservation", "ATableauCopieUtilisateur", "ATableauCopieGroupeUtilisateur", "AOption"),
    ZV_METHODE(ModifierEtatDemandeTableau, "ATableauDemandeReservation", "AEtatDemande", "ANumeroDemandeurProfesseur", "AAvecSupprDuCours", "AOnForce", "AOption"),
    ZV_METHODE(CopierSallesDansCoursAssociePourTableau, "ATableauDemandeReservation", "AOption"),
    ZV_METHODE(SupprimerTableau, "ATableauDemandeReservation", "AOnforce", "AOption"),
    ZV_METHODE(SupprimerDemandeReservationDestinataire, "ANumeroRelationDemandeReservationDestinataire"),
    ZV_METHODE(ModifierMotifTransfertTableau, "ATableauDemandeReservation", "AMotifTransfert", "AOption"),
    ZV_METHODE(AjouterSalleDansCoursAssocie, "ANumeroDemandeReservation", "ANumeroSalle", "ADomaine", "AParametresDiagnostic"))

class TRelaisServiceDemandeReservation : public TRelaisServiceInvocable<IServiceDemandeReservation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSansCourExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, const TypeDomaine& ADomaineCours, int32_t ADureeDemande, uint32_t ANumeroMatiere, uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier, int32_t ACouleurMatiere, uint32_t ANumeroTypologie, int32_t AEffectif, int32_t APlace, TypeEtatLorsDemande AEtatLorsDemande, std::span<const uint32_t> ATableauRessource, const QList<TypeDomaine>& ATableauDomaine, std::span<const uint32_t> ATableauSousFamille, const QString& ACommentaireDemandeur, uint32_t& ANumeroCoursCree, TCardinalDynArray& ATableauDemandeCrees) override { Relayer<0>(AGenreDemandeur, ANumeroDemandeur, ADomaineCours, ADureeDemande, ANumeroMatiere, ANumeroSite, ANumeroPeriodeCalendrier, ACouleurMatiere, ANumeroTypologie, AEffectif, APlace, AEtatLorsDemande, ATableauRessource, ATableauDomaine, ATableauSousFamille, ACommentaireDemandeur, ANumeroCoursCree, ATableauDemandeCrees); }
    void CreerAvecCoursExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ANumeroCours, uint32_t ANumeroSite, uint32_t ANumeroPeriodeCalendrier, uint32_t AEffectif, TypeEtatLorsDemande AEtatLorsDemande, std::span<const uint32_t> ATableauSalle, const QList<TypeDomaine>& ATableauDomaine, std::span<const uint32_t> ATableauSousFamille, const QString& ACommentaireDemandeur, TCardinalDynArray& ATableauDemandeCrees) override { Relayer<1>(AGenreDemandeur, ANumeroDemandeur, ANumeroCours, ANumeroSite, ANumeroPeriodeCalendrier, AEffectif, AEtatLorsDemande, ATableauSalle, ATableauDomaine, ATableauSousFamille, ACommentaireDemandeur, ATableauDemandeCrees); }
    Ref<IResultat> CreerRelationReservationHistoriqueCoursRessource(uint32_t ANumeroDemandeReservationHistoriqueCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineRessource, uint32_t& ANumeroCree) override { return Relayer<2>(ANumeroDemandeReservationHistoriqueCours, ANumeroRessource, ADomaineRessource, ANumeroCree); }
    Ref<IResultat> AjouterDestinatairesTableau(std::span<const uint32_t> ATableauDemandeReservation, std::span<const uint32_t> ATableauCopieUtilisateur, std::span<const uint32_t> ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauDemandeReservation, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur, AOption); }
    Ref<IResultat> SupprimerDestinatairesTableau(std::span<const uint32_t> ATableauDemandeReservation, std::span<const uint32_t> ATableauCopieUtilisateur, std::span<const uint32_t> ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauDemandeReservation, ATableauCopieUtilisateur, ATableauCopieGroupeUtilisateur, AOption); }
    Ref<IResultat> ModifierEtatDemandeTableau(std::span<const uint32_t> ATableauDemandeReservation, TypeEtatDemandeReservation AEtatDemande, uint32_t ANumeroDemandeurProfesseur, bool AAvecSupprDuCours, bool AOnForce, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauDemandeReservation, AEtatDemande, ANumeroDemandeurProfesseur, AAvecSupprDuCours, AOnForce, AOption); }
    Ref<IResultat> CopierSallesDansCoursAssociePourTableau(std::span<const uint32_t> ATableauDemandeReservation, TypeOptionOperationTableau AOption) override { return Relayer<6>(ATableauDemandeReservation, AOption); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDemandeReservation, bool AOnforce, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauDemandeReservation, AOnforce, AOption); }
    void SupprimerDemandeReservationDestinataire(uint32_t ANumeroRelationDemandeReservationDestinataire) override { Relayer<8>(ANumeroRelationDemandeReservationDestinataire); }
    Ref<IResultat> ModifierMotifTransfertTableau(std::span<const uint32_t> ATableauDemandeReservation, const QString& AMotifTransfert, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauDemandeReservation, AMotifTransfert, AOption); }
    Ref<IResultat> AjouterSalleDansCoursAssocie(uint32_t ANumeroDemandeReservation, uint32_t ANumeroSalle, const TypeDomaine& ADomaine, const TypeParametresDiagnostic& AParametresDiagnostic) override { return Relayer<10>(ANumeroDemandeReservation, ANumeroSalle, ADomaine, AParametresDiagnostic); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesReservations();

} // namespace zv
