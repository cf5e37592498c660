#pragma once
// The interfaces of the services of students' absences, of roll calls and of appraisals, in slot
// order. An absence is a span of the time grid (week and place to week and place, both included);
// the service merges a new span into the student's other absences.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/absences/absences.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class IServiceAbsenceEleve : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}");
    virtual void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin, bool AReglee, uint32_t ANumeroMotif, const TypeModifiant& AModifiant) = 0;
    virtual void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin, const TypeModifiant& AModifiant) = 0;
    virtual void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) = 0;
    virtual Ref<IResultat> ModifierReglementTableau(std::span<const uint32_t> ATableauAbsences, bool AReglee, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMotif(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotifAbsence, const TypeModifiant& AModifiant) = 0;
    virtual Ref<IResultat> ModifierMotifAbsenceTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroMotifAbsence, const TypeModifiant& AModifiant, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> ModifierLettreTypeEleveTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> ModifierLettreTypeResponsableTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLettreTypeTuteur(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> ModifierLettreTypeTuteurTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLettreTypeMaitreDeStage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> ModifierLettreTypeMaitreDeStageTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLettreTypeResponsableDeStage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> ModifierLettreTypeResponsableDeStageTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) = 0;
    virtual Ref<IResultat> ModifierSMSTypeEleveTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) = 0;
    virtual Ref<IResultat> ModifierSMSTypeResponsableTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) = 0;
    virtual void ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) = 0;
    virtual void Supprimer(uint32_t ANumeroAbsenceEleve) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsences, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAbsenceEleve,
    ZV_METHODE(AjouterPeriode, "ANumeroEleve", "ASemaineDebut", "APlaceDebut", "ASemaineFin", "APlaceFin", "AReglee", "ANumeroMotif", "AModifiant"),
    ZV_METHODE(SupprimerPeriode, "ANumeroEleve", "ASemaineDebut", "APlaceDebut", "ASemaineFin", "APlaceFin", "AModifiant"),
    ZV_METHODE(ModifierReglement, "ANumeroAbsenceEleve", "AReglee"),
    ZV_METHODE(ModifierReglementTableau, "ATableauAbsences", "AReglee", "AOption"),
    ZV_METHODE(ModifierMotif, "ANumeroAbsenceEleve", "ANumeroMotifAbsence", "AModifiant"),
    ZV_METHODE(ModifierMotifAbsenceTableau, "ATableauAbsences", "ANumeroMotifAbsence", "AModifiant", "AOption"),
    ZV_METHODE(ModifierLettreTypeEleve, "ANumeroAbsenceEleve", "ANumeroLettreType"),
    ZV_METHODE(ModifierLettreTypeEleveTableau, "ATableauAbsences", "ANumeroLettreType", "AOption"),
    ZV_METHODE(ModifierLettreTypeResponsable, "ANumeroAbsenceEleve", "ANumeroLettreType"),
    ZV_METHODE(ModifierLettreTypeResponsableTableau, "ATableauAbsences", "ANumeroLettreType", "AOption"),
    ZV_METHODE(ModifierLettreTypeTuteur, "ANumeroAbsenceEleve", "ANumeroLettreType"),
    ZV_METHODE(ModifierLettreTypeTuteurTableau, "ATableauAbsences", "ANumeroLettreType", "AOption"),
    ZV_METHODE(ModifierLettreTypeMaitreDeStage, "ANumeroAbsenceEleve", "ANumeroLettreType"),
    ZV_METHODE(ModifierLettreTypeMaitreDeStageTableau, "ATableauAbsences", "ANumeroLettreType", "AOption"),
    ZV_METHODE(ModifierLettreTypeResponsableDeStage, "ANumeroAbsenceEleve", "ANumeroLettreType"),
    ZV_METHODE(ModifierLettreTypeResponsableDeStageTableau, "ATableauAbsences", "ANumeroLettreType", "AOption"),
    ZV_METHODE(ModifierSMSTypeEleve, "ANumeroAbsenceEleve", "ANumeroSMSType"),
    ZV_METHODE(ModifierSMSTypeEleveTableau, "ATableauAbsences", "ANumeroSMSType", "AOption"),
    ZV_METHODE(ModifierSMSTypeResponsable, "ANumeroAbsenceEleve", "ANumeroSMSType"),
    ZV_METHODE(ModifierSMSTypeResponsableTableau, "ATableauAbsences", "ANumeroSMSType", "AOption"),
    ZV_METHODE(ModifierCompteurLettresEnvoyees, "ANumeroAbsenceEleve", "ANombreLettresEnvoyees"),
    ZV_METHODE(ModifierCompteurSMSEnvoyes, "ANumeroAbsenceEleve", "ANombreSMSEnvoyes"),
    ZV_METHODE(Supprimer, "ANumeroAbsenceEleve"),
    ZV_METHODE(SupprimerTableau, "ATableauAbsences", "AOption"))

class TRelaisServiceAbsenceEleve : public TRelaisServiceInvocable<IServiceAbsenceEleve> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin, bool AReglee, uint32_t ANumeroMotif, const TypeModifiant& AModifiant) override { Relayer<0>(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee, ANumeroMotif, AModifiant); }
    void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut, uint32_t ASemaineFin, int32_t APlaceFin, const TypeModifiant& AModifiant) override { Relayer<1>(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AModifiant); }
    void ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) override { Relayer<2>(ANumeroAbsenceEleve, AReglee); }
    Ref<IResultat> ModifierReglementTableau(std::span<const uint32_t> ATableauAbsences, bool AReglee, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauAbsences, AReglee, AOption); }
    void ModifierMotif(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotifAbsence, const TypeModifiant& AModifiant) override { Relayer<4>(ANumeroAbsenceEleve, ANumeroMotifAbsence, AModifiant); }
    Ref<IResultat> ModifierMotifAbsenceTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroMotifAbsence, const TypeModifiant& AModifiant, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauAbsences, ANumeroMotifAbsence, AModifiant, AOption); }
    void ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override { Relayer<6>(ANumeroAbsenceEleve, ANumeroLettreType); }
    Ref<IResultat> ModifierLettreTypeEleveTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauAbsences, ANumeroLettreType, AOption); }
    void ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override { Relayer<8>(ANumeroAbsenceEleve, ANumeroLettreType); }
    Ref<IResultat> ModifierLettreTypeResponsableTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauAbsences, ANumeroLettreType, AOption); }
    void ModifierLettreTypeTuteur(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override { Relayer<10>(ANumeroAbsenceEleve, ANumeroLettreType); }
    Ref<IResultat> ModifierLettreTypeTuteurTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauAbsences, ANumeroLettreType, AOption); }
    void ModifierLettreTypeMaitreDeStage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override { Relayer<12>(ANumeroAbsenceEleve, ANumeroLettreType); }
    Ref<IResultat> ModifierLettreTypeMaitreDeStageTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauAbsences, ANumeroLettreType, AOption); }
    void ModifierLettreTypeResponsableDeStage(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreType) override { Relayer<14>(ANumeroAbsenceEleve, ANumeroLettreType); }
    Ref<IResultat> ModifierLettreTypeResponsableDeStageTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override { return Relayer<15>(ATableauAbsences, ANumeroLettreType, AOption); }
    void ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) override { Relayer<16>(ANumeroAbsenceEleve, ANumeroSMSType); }
    Ref<IResultat> ModifierSMSTypeEleveTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauAbsences, ANumeroSMSType, AOption); }
    void ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) override { Relayer<18>(ANumeroAbsenceEleve, ANumeroSMSType); }
    Ref<IResultat> ModifierSMSTypeResponsableTableau(std::span<const uint32_t> ATableauAbsences, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) override { return Relayer<19>(ATableauAbsences, ANumeroSMSType, AOption); }
    void ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) override { Relayer<20>(ANumeroAbsenceEleve, ANombreLettresEnvoyees); }
    void ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) override { Relayer<21>(ANumeroAbsenceEleve, ANombreSMSEnvoyes); }
    void Supprimer(uint32_t ANumeroAbsenceEleve) override { Relayer<22>(ANumeroAbsenceEleve); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsences, TypeOptionOperationTableau AOption) override { return Relayer<23>(ATableauAbsences, AOption); }
};

class IServiceAppel : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D6BCE6A2-716C-4943-A2BA-90752AF622E5}");
    virtual void CreerSurModele(const TypeAppel& AAppel, uint32_t& ANumeroCree) = 0;
    virtual void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroAppel) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAppel,
    ZV_METHODE(CreerSurModele, "AAppel", Sortant("ANumeroCree")),
    ZV_METHODE(Creer, "ANumeroCours", "ASemaine", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroAppel"),
    ZV_METHODE(SupprimerTableau, "ATableauAppels", "AOption"))

class TRelaisServiceAppel : public TRelaisServiceInvocable<IServiceAppel> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeAppel& AAppel, uint32_t& ANumeroCree) override { Relayer<0>(AAppel, ANumeroCree); }
    void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) override { Relayer<1>(ANumeroCours, ASemaine, ANumeroCree); }
    void Supprimer(uint32_t ANumeroAppel) override { Relayer<2>(ANumeroAppel); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauAppels, AOption); }
};

class IServiceAppreciation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{CBADC74F-0F79-4412-9F79-6A916C894812}");
    virtual void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationServiceNotation, const QString& AIntitule, uint32_t& ANumeroCree) = 0;
    virtual void ModifierIntitule(uint32_t ANumeroAppreciation, const QString& AIntitule) = 0;
    virtual void Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAppreciation,
    ZV_METHODE(Creer, "ANumeroEleve", "ANumeroRelationPeriodeNotationServiceNotation", "AIntitule", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierIntitule, "ANumeroAppreciation", "AIntitule"),
    ZV_METHODE(Supprimer, "ANumeroAppreciation", "AAvecVerifCloture"),
    ZV_METHODE(SupprimerTableau, "ATableauAppels", "AOption"))

class TRelaisServiceAppreciation : public TRelaisServiceInvocable<IServiceAppreciation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationServiceNotation, const QString& AIntitule, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroEleve, ANumeroRelationPeriodeNotationServiceNotation, AIntitule, ANumeroCree); }
    void ModifierIntitule(uint32_t ANumeroAppreciation, const QString& AIntitule) override { Relayer<1>(ANumeroAppreciation, AIntitule); }
    void Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) override { Relayer<2>(ANumeroAppreciation, AAvecVerifCloture); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppels, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauAppels, AOption); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesSuiviEleves();

} // namespace zv
