#pragma once
// The oral-exam service's interface, in slot order: orals made on existing courses or on a course
// created for them, their order of passage, publication and convocation letter template.

#include "foundation/arrays/dynarray.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/orals/oraux.h"
#include "records/database/resultatoperationtableau.h"

#include <cstdint>
#include <span>

namespace zv {

class IServiceOral : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D8683893-1A02-42B9-BD67-950BCC0762EA}");
    virtual void CreerAvecCoursExistant(std::span<const uint32_t> AListeCours, int32_t ADureOralParEleve, TypeRepartitionOral ARepartition, TCardinalDynArray& ATableauOralCree) = 0;
    virtual void CreerSansCoursExistant(uint32_t ANumeroMatiere, int32_t ADuree, int32_t APlace, std::span<const uint32_t> AListeRessource, const TypeDomaine& ADomaineCours, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, int32_t ADureOralParEleve, TypeRepartitionOral ARepartition, uint32_t ANumeroModeleCours, uint32_t& ANumeroCree) = 0;
    virtual void Generer(uint32_t ANumeroOral, int32_t ADureOralParEleve, TypeRepartitionOral ARepartition) = 0;
    virtual Ref<IResultat> ModifierPublication(std::span<const uint32_t> ATableauOral, bool AEstPublie, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLettreType(uint32_t ANumeroOral, uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> ModifierLettresTypesTableau(std::span<const uint32_t> ANumeroOraux, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerRelationOralEleve(uint32_t ANumeroEleve) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceOral,
    ZV_METHODE(CreerAvecCoursExistant, "AListeCours", "ADureOralParEleve", "ARepartition", Sortant("ATableauOralCree")),
    ZV_METHODE(CreerSansCoursExistant, "ANumeroMatiere", "ADuree", "APlace", "AListeRessource", "ADomaineCours", "AForcerSurBleu", "AForcerSurRouge", "APlacementSurJourFerie", "ADureOralParEleve", "ARepartition", "ANumeroModeleCours", Sortant("ANumeroCree")),
    ZV_METHODE(Generer, "ANumeroOral", "ADureOralParEleve", "ARepartition"),
    ZV_METHODE(ModifierPublication, "ATableauOral", "AEstPublie", "AOption"),
    ZV_METHODE(ModifierLettreType, "ANumeroOral", "ANumeroLettreType"),
    ZV_METHODE(ModifierLettresTypesTableau, "ANumeroOraux", "ANumeroLettreType", "AOption"),
    ZV_METHODE(SupprimerRelationOralEleve, "ANumeroEleve"))

class TRelaisServiceOral : public TRelaisServiceInvocable<IServiceOral> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerAvecCoursExistant(std::span<const uint32_t> AListeCours, int32_t ADureOralParEleve, TypeRepartitionOral ARepartition, TCardinalDynArray& ATableauOralCree) override { Relayer<0>(AListeCours, ADureOralParEleve, ARepartition, ATableauOralCree); }
    void CreerSansCoursExistant(uint32_t ANumeroMatiere, int32_t ADuree, int32_t APlace, std::span<const uint32_t> AListeRessource, const TypeDomaine& ADomaineCours, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, int32_t ADureOralParEleve, TypeRepartitionOral ARepartition, uint32_t ANumeroModeleCours, uint32_t& ANumeroCree) override { Relayer<1>(ANumeroMatiere, ADuree, APlace, AListeRessource, ADomaineCours, AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie, ADureOralParEleve, ARepartition, ANumeroModeleCours, ANumeroCree); }
    void Generer(uint32_t ANumeroOral, int32_t ADureOralParEleve, TypeRepartitionOral ARepartition) override { Relayer<2>(ANumeroOral, ADureOralParEleve, ARepartition); }
    Ref<IResultat> ModifierPublication(std::span<const uint32_t> ATableauOral, bool AEstPublie, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauOral, AEstPublie, AOption); }
    void ModifierLettreType(uint32_t ANumeroOral, uint32_t ANumeroLettreType) override { Relayer<4>(ANumeroOral, ANumeroLettreType); }
    Ref<IResultat> ModifierLettresTypesTableau(std::span<const uint32_t> ANumeroOraux, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override { return Relayer<5>(ANumeroOraux, ANumeroLettreType, AOption); }
    void SupprimerRelationOralEleve(uint32_t ANumeroEleve) override { Relayer<6>(ANumeroEleve); }
};

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceOral();

} // namespace zv
