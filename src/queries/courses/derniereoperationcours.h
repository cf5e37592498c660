#pragma once
// The user operation under way on a base and the stamp it leaves on the courses that change
// meanwhile (who, when, which operation). A service declares its operation before it writes and
// holds the handle while it works; nested declarations keep the outermost operation, and the end
// of the outermost handle, on every way out, leaves none declared.

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/exception.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/publisher.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class TBaseXi;
class TBaseXiZV;

enum class TypeOperationUtilisateur : uint8_t {
    TO_OperationNulle, TO_OperationInconnu, TO_ChangementVersionBase, TO_CoursCreation, TO_CoursDuplication,
    TO_CoursModification, TO_CoursPonderationAvantApport, TO_CoursPonderationT2, TO_CoursTypologie,
    TO_CoursFractionnement, TO_CoursDroitsAcces, TO_CoursMemo, TO_CoursMatiere, TO_CoursDuree, TO_CoursPlacement,
    TO_CoursMobilite, TO_CoursEffectif, TO_CoursNoGroupe, TO_CoursGenerationNoGroupe, TO_CoursStatutPlace,
    TO_CoursSite, TO_CoursDepositionnement, TO_CoursVerrouillage, TO_CoursDeverrouillage, TO_CoursRenduPlacable,
    TO_CoursRenduNonPlacable, TO_CoursVerrouillageSouple, TO_CoursSuppression, TO_CoursCompactage,
    To_CoursAjoutRessource, TO_CoursRemplacementRessources, TO_CoursRetraitRessources, TO_CoursPresenceRessource,
    TO_CoursPlacementAutomatique, TO_CoursResolutionEchecs, TO_CoursPeriode, TO_VerificationBase,
    TO_CoursIndispoSaisie, TO_CoursPeriodeRessource, TO_CoursPermutationsPossibles, TO_CoursStatusExportTirosco,
    TO_CoursPlacerAmenager, TO_CoursRespecterPauses, TO_CoursAppelOblig, TO_CoursCursusAssocies,
    TO_CoursGenererSalles, TO_CoursPermutation, TO_CoursFusion, TO_CoursFamille, TO_CoursDecalageSemaine,
    TO_CoursRemplRessourcesPlacement, TO_CoursCreationPourReservation, TO_CoursSeanceRattrapper,
    TO_CoursRetablirSeance, TO_CoursPonderationApresApport
};

// The handle of one declared operation: the declaration ends with its last reference.
class INotifieurDebutFinOperationCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E169C631-1A9B-4E7B-BAE5-E05E3F8DB8D4}");
};

class TOperationUtilisateur : public TClasseNonInstanciable {
public:
    // Declares the operation on the base (none: nothing is stamped) as long as the handle lives.
    static Ref<INotifieurDebutFinOperationCours> SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                              TBaseXiZV* ABaseXiZV,
                                                              const TypeModifiant& ADernierModifiant);
    // The caption of an operation as the course list shows it; the stored value of one this
    // program does not know (or of 0, 1 and 46) as "Traitement inconnu (%x)".
    static QString IntituleOperation(uint32_t ATypeOperation);
};

class TGestionDerniereOperationCours : public TObject {
    ZV_CLASSE(TGestionDerniereOperationCours, TObject)
public:
    // Registers with the base, which owns and frees it, and follows the courses, their resources,
    // their availabilities and their families. AClient: for a client of a shared base, which
    // stamps only while AModeExclusif answers true (none: never).
    TGestionDerniereOperationCours(TBaseXiZV* ABaseXiZV, bool AClient, std::function<bool()> AModeExclusif = {});
    ~TGestionDerniereOperationCours() override;
    TGestionDerniereOperationCours(const TGestionDerniereOperationCours&) = delete;
    TGestionDerniereOperationCours& operator=(const TGestionDerniereOperationCours&) = delete;

    TypeOperationUtilisateur OperationUtilisateur() const noexcept { return FOperationUtilisateur; }
    const TypeModifiant& Modifiant() const noexcept { return FModifiant; }

    // APrimaire: the operation became the one under way (none was).
    void NotifierDebutOperation(TypeOperationUtilisateur AOperation, const TypeModifiant& AModifiant, bool& APrimaire);
    void NotifierFinOperation(TypeOperationUtilisateur AOperation, bool APrimaire);
    // Stamps a course whose dependent record changed, while an operation is under way.
    void NotifierChangementCoursIndirect(uint32_t ANumeroCours);
    // Paired calls: False suspends the stamping, True lifts one suspension.
    void GererActivation(bool AActive);
    static void Activer(TBaseXiZV* ABaseXiZV, bool AActive);
    bool EstActif() const;

private:
    void Tamponner(void* ACours) const;
    void Abonner(bool AAbonner);
    void SurCours(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurRelationsCours(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurDisponibilites(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurFamilles(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);

    TBaseXiZV* FBaseXiZV;
    bool FEstClient;
    std::function<bool()> FModeExclusif;
    int32_t FNbDesactivations = 0;
    TypeOperationUtilisateur FOperationUtilisateur = TypeOperationUtilisateur::TO_OperationNulle;
    TypeModifiant FModifiant;
};

// The manager of the base; none when it has none.
TGestionDerniereOperationCours* GestionDerniereOperationCoursDeBase(TBaseXi* ABase);

} // namespace zv
