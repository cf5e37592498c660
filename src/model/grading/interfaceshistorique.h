#pragma once
// The grading history services' interfaces, in slot order: students, resources, grading services,
// modules, periods and calendars of past years, their averages and the links between them.

#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/xinotation.h"
#include "model/resources/ressources.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceEleveHistorique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{03FD35A8-AE79-41FB-8EE5-1429AEC6113F}");
    virtual void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosElevesHistoriques, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceEleveHistorique,
    ZV_METHODE(Creer, "ANom", "APrenom", "ADate", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosElevesHistoriques", "AOption"))

class TRelaisServiceEleveHistorique : public TRelaisServiceInvocable<IServiceEleveHistorique> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, uint32_t& ANumeroCree) override { Relayer<0>(ANom, APrenom, ADate, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosElevesHistoriques, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosElevesHistoriques, AOption); }
};

class IServiceRessourceHistorique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4933E057-77B5-47A4-8B00-EA6EF4FC8BBA}");
    virtual void Creer(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom, const QString& ACode, bool AECTSAttributionParModule, bool AECTSAvecRattrapage, uint16_t AECTSNoteSeuilRattrapage, uint32_t& ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroRessourceHistorique) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRessourceHistorique,
    ZV_METHODE(Creer, "AGenre", "ANom", "APrenom", "ACode", "AECTSAttributionParModule", "AECTSAvecRattrapage", "AECTSNoteSeuilRattrapage", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroRessourceHistorique"))

class TRelaisServiceRessourceHistorique : public TRelaisServiceInvocable<IServiceRessourceHistorique> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom, const QString& ACode, bool AECTSAttributionParModule, bool AECTSAvecRattrapage, uint16_t AECTSNoteSeuilRattrapage, uint32_t& ANumeroCree) override { Relayer<0>(AGenre, ANom, APrenom, ACode, AECTSAttributionParModule, AECTSAvecRattrapage, AECTSNoteSeuilRattrapage, ANumeroCree); }
    void Supprimer(uint32_t ANumeroRessourceHistorique) override { Relayer<1>(ANumeroRessourceHistorique); }
};

class IServiceMoyenneHistorique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{EBC24411-20EF-45C2-82A3-4C6A0AE3B069}");
    virtual void Creer(int32_t AAnnee, uint32_t ANumeroServiceNotationHistorique, uint32_t ANumeroPeriodeNotationHistorique, uint32_t ANumeroRelationHistoriqueRessourceEleve, uint16_t AMoyenne, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosMoyennesHistoriques, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMoyenneHistorique,
    ZV_METHODE(Creer, "AAnnee", "ANumeroServiceNotationHistorique", "ANumeroPeriodeNotationHistorique", "ANumeroRelationHistoriqueRessourceEleve", "AMoyenne", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosMoyennesHistoriques", "AOption"))

class TRelaisServiceMoyenneHistorique : public TRelaisServiceInvocable<IServiceMoyenneHistorique> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(int32_t AAnnee, uint32_t ANumeroServiceNotationHistorique, uint32_t ANumeroPeriodeNotationHistorique, uint32_t ANumeroRelationHistoriqueRessourceEleve, uint16_t AMoyenne, uint32_t& ANumeroCree) override { Relayer<0>(AAnnee, ANumeroServiceNotationHistorique, ANumeroPeriodeNotationHistorique, ANumeroRelationHistoriqueRessourceEleve, AMoyenne, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosMoyennesHistoriques, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosMoyennesHistoriques, AOption); }
};

class IServiceRelationHistoriqueRessourceEleve : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9ADE4C11-1D96-4037-83E4-3076D7E85326}");
    virtual void Creer(int32_t AAnnee, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique, uint32_t ANumeroEleve, TypeGenreTableHistorique AGenreEleveHistorique, uint32_t& ANumeroCree) = 0;
    virtual void ModifierRessource(uint32_t ANumeroRelationHistoriqueRessourceEleve, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosRelationsHistoriquesRessourceEleve, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRelationHistoriqueRessourceEleve,
    ZV_METHODE(Creer, "AAnnee", "ANumeroRessource", "AGenreRessourceHistorique", "ANumeroEleve", "AGenreEleveHistorique", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierRessource, "ANumeroRelationHistoriqueRessourceEleve", "ANumeroRessource", "AGenreRessourceHistorique"),
    ZV_METHODE(Supprimer, "ANumerosRelationsHistoriquesRessourceEleve", "AOption"))

class TRelaisServiceRelationHistoriqueRessourceEleve : public TRelaisServiceInvocable<IServiceRelationHistoriqueRessourceEleve> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(int32_t AAnnee, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique, uint32_t ANumeroEleve, TypeGenreTableHistorique AGenreEleveHistorique, uint32_t& ANumeroCree) override { Relayer<0>(AAnnee, ANumeroRessource, AGenreRessourceHistorique, ANumeroEleve, AGenreEleveHistorique, ANumeroCree); }
    void ModifierRessource(uint32_t ANumeroRelationHistoriqueRessourceEleve, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) override { Relayer<1>(ANumeroRelationHistoriqueRessourceEleve, ANumeroRessource, AGenreRessourceHistorique); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosRelationsHistoriquesRessourceEleve, TypeOptionOperationTableau AOption) override { return Relayer<2>(ANumerosRelationsHistoriquesRessourceEleve, AOption); }
};

class IServiceRelationHistoriqueRessourcePeriodeNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{FF37FCEC-09CC-429B-94AF-1B170A9E2489}");
    virtual void Creer(uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique, uint32_t ANumeroPeriodeNotationHistorique, uint16_t ACoefficient, TypeArrondiNote AArrondi, uint32_t& ANumeroCree) = 0;
    virtual void ModifierRessource(uint32_t ANumeroRelationHistoriqueRessourcePeriodeNotation, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosRelationsHistoriquesRessourcePeriodeNotation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRelationHistoriqueRessourcePeriodeNotation,
    ZV_METHODE(Creer, "ANumeroRessource", "AGenreRessourceHistorique", "ANumeroPeriodeNotationHistorique", "ACoefficient", "AArrondi", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierRessource, "ANumeroRelationHistoriqueRessourcePeriodeNotation", "ANumeroRessource", "AGenreRessourceHistorique"),
    ZV_METHODE(Supprimer, "ANumerosRelationsHistoriquesRessourcePeriodeNotation", "AOption"))

class TRelaisServiceRelationHistoriqueRessourcePeriodeNotation : public TRelaisServiceInvocable<IServiceRelationHistoriqueRessourcePeriodeNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique, uint32_t ANumeroPeriodeNotationHistorique, uint16_t ACoefficient, TypeArrondiNote AArrondi, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroRessource, AGenreRessourceHistorique, ANumeroPeriodeNotationHistorique, ACoefficient, AArrondi, ANumeroCree); }
    void ModifierRessource(uint32_t ANumeroRelationHistoriqueRessourcePeriodeNotation, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) override { Relayer<1>(ANumeroRelationHistoriqueRessourcePeriodeNotation, ANumeroRessource, AGenreRessourceHistorique); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosRelationsHistoriquesRessourcePeriodeNotation, TypeOptionOperationTableau AOption) override { return Relayer<2>(ANumerosRelationsHistoriquesRessourcePeriodeNotation, AOption); }
};

class IServiceRelationHistoriquePeriodeNotationModuleNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{193BBA19-303E-452F-8E6F-72BAEFAF39C3}");
    virtual void Creer(int32_t AAnnee, uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondiEleve, TypeArrondiNote AArrondiGeneral, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosHistoriquesPeriodeNotationModuleNotation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRelationHistoriquePeriodeNotationModuleNotation,
    ZV_METHODE(Creer, "AAnnee", "ANumeroModuleNotation", "ANumeroPeriodeNotation", "AArrondiEleve", "AArrondiGeneral", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosHistoriquesPeriodeNotationModuleNotation", "AOption"))

class TRelaisServiceRelationHistoriquePeriodeNotationModuleNotation : public TRelaisServiceInvocable<IServiceRelationHistoriquePeriodeNotationModuleNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(int32_t AAnnee, uint32_t ANumeroModuleNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondiEleve, TypeArrondiNote AArrondiGeneral, uint32_t& ANumeroCree) override { Relayer<0>(AAnnee, ANumeroModuleNotation, ANumeroPeriodeNotation, AArrondiEleve, AArrondiGeneral, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosHistoriquesPeriodeNotationModuleNotation, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosHistoriquesPeriodeNotationModuleNotation, AOption); }
};

class IServiceRelationHistoriquePeriodeNotationServiceNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C36A42E4-CD27-43EF-BB07-1F3174D110F0}");
    virtual void Creer(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosHistoriquesPeriodeNotationServiceNotation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRelationHistoriquePeriodeNotationServiceNotation,
    ZV_METHODE(Creer, "ANumeroServiceNotation", "ANumeroPeriodeNotation", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosHistoriquesPeriodeNotationServiceNotation", "AOption"))

class TRelaisServiceRelationHistoriquePeriodeNotationServiceNotation : public TRelaisServiceInvocable<IServiceRelationHistoriquePeriodeNotationServiceNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroServiceNotation, ANumeroPeriodeNotation, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosHistoriquesPeriodeNotationServiceNotation, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosHistoriquesPeriodeNotationServiceNotation, AOption); }
};

class IServiceRelationHistoriqueServiceNotationModuleNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{301D5C40-568E-46A6-B3B3-8F651E6DABC7}");
    virtual void Creer(uint32_t ANumeroServiceNotationHistorique, uint32_t ANumeroModuleNotationHistorique, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosRelationsHistoriquesServiceNotationModuleNotation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRelationHistoriqueServiceNotationModuleNotation,
    ZV_METHODE(Creer, "ANumeroServiceNotationHistorique", "ANumeroModuleNotationHistorique", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosRelationsHistoriquesServiceNotationModuleNotation", "AOption"))

class TRelaisServiceRelationHistoriqueServiceNotationModuleNotation : public TRelaisServiceInvocable<IServiceRelationHistoriqueServiceNotationModuleNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroServiceNotationHistorique, uint32_t ANumeroModuleNotationHistorique, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroServiceNotationHistorique, ANumeroModuleNotationHistorique, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosRelationsHistoriquesServiceNotationModuleNotation, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosRelationsHistoriquesServiceNotationModuleNotation, AOption); }
};

class IServiceServiceNotationHistorique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D6BE1662-687C-469B-80FB-5D183D6D1B7A}");
    virtual void Creer(const QString& ALibelleMatiere, bool AFacultatif, uint16_t ACoefficient, uint16_t AMoyenneEliminatoireECTS, int32_t ANombrePointsECTS, uint16_t AMoyenneSeuilECTS, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosServicesNotationHistoriques, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceServiceNotationHistorique,
    ZV_METHODE(Creer, "ALibelleMatiere", "AFacultatif", "ACoefficient", "AMoyenneEliminatoireECTS", "ANombrePointsECTS", "AMoyenneSeuilECTS", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosServicesNotationHistoriques", "AOption"))

class TRelaisServiceServiceNotationHistorique : public TRelaisServiceInvocable<IServiceServiceNotationHistorique> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelleMatiere, bool AFacultatif, uint16_t ACoefficient, uint16_t AMoyenneEliminatoireECTS, int32_t ANombrePointsECTS, uint16_t AMoyenneSeuilECTS, uint32_t& ANumeroCree) override { Relayer<0>(ALibelleMatiere, AFacultatif, ACoefficient, AMoyenneEliminatoireECTS, ANombrePointsECTS, AMoyenneSeuilECTS, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosServicesNotationHistoriques, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosServicesNotationHistoriques, AOption); }
};

class IServiceModuleNotationHistorique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{CC822301-05A2-49C6-9D31-7F2403CA6826}");
    virtual void Creer(int32_t AAnnee, const QString& ALibelle, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique, uint16_t ACoefficient, uint32_t AOrdre, int32_t ANombrePointsECTS, uint16_t AMoyenneSeuilECTS, uint32_t& ANumeroCree) = 0;
    virtual void ModifierRessource(uint32_t ANumeroModuleNotationHistorique, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosModulesNotationHistoriques, TypeOptionOperationTableau AOption) = 0;
    virtual bool SupprimerAnneeDeRessource(int32_t AAnneeHistorique, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceModuleNotationHistorique,
    ZV_METHODE(Creer, "AAnnee", "ALibelle", "ANumeroRessource", "AGenreRessourceHistorique", "ACoefficient", "AOrdre", "ANombrePointsECTS", "AMoyenneSeuilECTS", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierRessource, "ANumeroModuleNotationHistorique", "ANumeroRessource", "AGenreRessourceHistorique"),
    ZV_METHODE(Supprimer, "ANumerosModulesNotationHistoriques", "AOption"),
    ZV_METHODE(SupprimerAnneeDeRessource, "AAnneeHistorique", "ANumeroRessource", "AGenreRessourceHistorique"))

class TRelaisServiceModuleNotationHistorique : public TRelaisServiceInvocable<IServiceModuleNotationHistorique> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(int32_t AAnnee, const QString& ALibelle, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique, uint16_t ACoefficient, uint32_t AOrdre, int32_t ANombrePointsECTS, uint16_t AMoyenneSeuilECTS, uint32_t& ANumeroCree) override { Relayer<0>(AAnnee, ALibelle, ANumeroRessource, AGenreRessourceHistorique, ACoefficient, AOrdre, ANombrePointsECTS, AMoyenneSeuilECTS, ANumeroCree); }
    void ModifierRessource(uint32_t ANumeroModuleNotationHistorique, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) override { Relayer<1>(ANumeroModuleNotationHistorique, ANumeroRessource, AGenreRessourceHistorique); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosModulesNotationHistoriques, TypeOptionOperationTableau AOption) override { return Relayer<2>(ANumerosModulesNotationHistoriques, AOption); }
    bool SupprimerAnneeDeRessource(int32_t AAnneeHistorique, uint32_t ANumeroRessource, TypeGenreTableHistorique AGenreRessourceHistorique) override { return Relayer<3>(AAnneeHistorique, ANumeroRessource, AGenreRessourceHistorique); }
};

class IServicePeriodeNotationHistorique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{79F2790E-6140-41DC-A133-091B6922BC0D}");
    virtual void Creer(int32_t AAnnee, const QString& ALibelle, TDateTime ADateDebut, uint32_t ANumeroCalendrierNotationHistorique, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosPeriodesNotationHistorique, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePeriodeNotationHistorique,
    ZV_METHODE(Creer, "AAnnee", "ALibelle", "ADateDebut", "ANumeroCalendrierNotationHistorique", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosPeriodesNotationHistorique", "AOption"))

class TRelaisServicePeriodeNotationHistorique : public TRelaisServiceInvocable<IServicePeriodeNotationHistorique> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(int32_t AAnnee, const QString& ALibelle, TDateTime ADateDebut, uint32_t ANumeroCalendrierNotationHistorique, uint32_t& ANumeroCree) override { Relayer<0>(AAnnee, ALibelle, ADateDebut, ANumeroCalendrierNotationHistorique, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosPeriodesNotationHistorique, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosPeriodesNotationHistorique, AOption); }
};

class IServiceCalendrierNotationHistorique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B60FBEEF-C61A-4E91-BE21-85665A2622DD}");
    virtual void Creer(int32_t AAnnee, const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosCalendriersNotationHistoriques, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCalendrierNotationHistorique,
    ZV_METHODE(Creer, "AAnnee", "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumerosCalendriersNotationHistoriques", "AOption"))

class TRelaisServiceCalendrierNotationHistorique : public TRelaisServiceInvocable<IServiceCalendrierNotationHistorique> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(int32_t AAnnee, const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(AAnnee, ALibelle, ANumeroCree); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosCalendriersNotationHistoriques, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosCalendriersNotationHistoriques, AOption); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesHistorique();

} // namespace zv
