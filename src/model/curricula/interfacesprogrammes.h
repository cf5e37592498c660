#pragma once
// The teaching programme services' interfaces, in slot order: the programmes and their contents.

#include "foundation/arrays/dynarray.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceProgramme : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4BBBD4FB-17BC-4073-9C5E-101BBDE0B44D}");
    virtual void Creer(uint32_t ANumeroRessource, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauProgramme, TCardinalDynArray& ATableauProgrammeDupliques, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierNom(uint32_t ANumeroProgramme, const QString& ANomProgramme) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProgrammes, TypeOptionOperationTableau AOption) = 0;
    virtual void AssocierUnService(uint32_t ANumeroProgramme, std::span<const uint32_t> ATableauRessource, std::span<const uint32_t> ATableauProf, uint32_t ANumeroMatiere) = 0;
    virtual void EnleverLeServiceAssocie(uint32_t ANumeroProgramme) = 0;
    virtual void EnleverLeServiceAssocieI(uint32_t AIdentRPR) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceProgramme,
    ZV_METHODE(Creer, "ANumeroRessource", "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(DupliquerTableau, "ATableauProgramme", Sortant("ATableauProgrammeDupliques"), "AOption"),
    ZV_METHODE(ModifierNom, "ANumeroProgramme", "ANomProgramme"),
    ZV_METHODE(SupprimerTableau, "ATableauProgrammes", "AOption"),
    ZV_METHODE(AssocierUnService, "ANumeroProgramme", "ATableauRessource", "ATableauProf", "ANumeroMatiere"),
    ZV_METHODE(EnleverLeServiceAssocie, "ANumeroProgramme"),
    ZV_METHODE(EnleverLeServiceAssocieI, "AIdentRPR"))

class TRelaisServiceProgramme : public TRelaisServiceInvocable<IServiceProgramme> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroRessource, const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroRessource, ANom, ANumeroCree); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauProgramme, TCardinalDynArray& ATableauProgrammeDupliques, TypeOptionOperationTableau AOption) override { return Relayer<1>(ATableauProgramme, ATableauProgrammeDupliques, AOption); }
    void ModifierNom(uint32_t ANumeroProgramme, const QString& ANomProgramme) override { Relayer<2>(ANumeroProgramme, ANomProgramme); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProgrammes, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauProgrammes, AOption); }
    void AssocierUnService(uint32_t ANumeroProgramme, std::span<const uint32_t> ATableauRessource, std::span<const uint32_t> ATableauProf, uint32_t ANumeroMatiere) override { Relayer<4>(ANumeroProgramme, ATableauRessource, ATableauProf, ANumeroMatiere); }
    void EnleverLeServiceAssocie(uint32_t ANumeroProgramme) override { Relayer<5>(ANumeroProgramme); }
    void EnleverLeServiceAssocieI(uint32_t AIdentRPR) override { Relayer<6>(AIdentRPR); }
};

class IServiceProgrammeContenu : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7A08D9F2-0E5E-47F1-B3B5-3EAB4959DDB7}");
    virtual void Creer(uint32_t ANumeroProgramme, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void CreerXNouveaux(uint32_t ANumeroProgramme, uint32_t ANombre, TCardinalDynArray& ANumerosCrees) = 0;
    virtual Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauProgrammeContenu, TCardinalDynArray& ATableauProgrammeContenuDupliques, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierNom(uint32_t ANumeroProgrammeContenu, const QString& ANomProgrammeContenu) = 0;
    virtual void ModifierDescription(uint32_t ANumeroProgrammeContenu, const QString& ADescriptionProgrammeContenu) = 0;
    virtual void ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu, bool AAvecInversion) = 0;
    virtual void ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) = 0;
    virtual void ModifierDelai(uint32_t ANumeroProgrammeContenu, int32_t ADelaiProgrammeContenu) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProgrammeContenus, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterURLs(uint32_t ANumeroContenu, std::span<const uint32_t> ATableauURL) = 0;
    virtual Ref<IResultat> EnleverURLs(uint32_t ANumeroContenu, std::span<const uint32_t> ATableauURL) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceProgrammeContenu,
    ZV_METHODE(Creer, "ANumeroProgramme", "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(CreerXNouveaux, "ANumeroProgramme", "ANombre", Sortant("ANumerosCrees")),
    ZV_METHODE(DupliquerTableau, "ATableauProgrammeContenu", Sortant("ATableauProgrammeContenuDupliques"), "AOption"),
    ZV_METHODE(ModifierNom, "ANumeroProgrammeContenu", "ANomProgrammeContenu"),
    ZV_METHODE(ModifierDescription, "ANumeroProgrammeContenu", "ADescriptionProgrammeContenu"),
    ZV_METHODE(ModifierNoOrdre, "ANumeroProgrammeContenu", "ANoOrdreProgrammeContenu", "AAvecInversion"),
    ZV_METHODE(ModifierNbSeance, "ANumeroProgrammeContenu", "ANbSeanceProgrammeContenu"),
    ZV_METHODE(ModifierDelai, "ANumeroProgrammeContenu", "ADelaiProgrammeContenu"),
    ZV_METHODE(SupprimerTableau, "ATableauProgrammeContenus", "AOption"),
    ZV_METHODE(AjouterURLs, "ANumeroContenu", "ATableauURL"),
    ZV_METHODE(EnleverURLs, "ANumeroContenu", "ATableauURL"))

class TRelaisServiceProgrammeContenu : public TRelaisServiceInvocable<IServiceProgrammeContenu> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroProgramme, const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroProgramme, ANom, ANumeroCree); }
    void CreerXNouveaux(uint32_t ANumeroProgramme, uint32_t ANombre, TCardinalDynArray& ANumerosCrees) override { Relayer<1>(ANumeroProgramme, ANombre, ANumerosCrees); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauProgrammeContenu, TCardinalDynArray& ATableauProgrammeContenuDupliques, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauProgrammeContenu, ATableauProgrammeContenuDupliques, AOption); }
    void ModifierNom(uint32_t ANumeroProgrammeContenu, const QString& ANomProgrammeContenu) override { Relayer<3>(ANumeroProgrammeContenu, ANomProgrammeContenu); }
    void ModifierDescription(uint32_t ANumeroProgrammeContenu, const QString& ADescriptionProgrammeContenu) override { Relayer<4>(ANumeroProgrammeContenu, ADescriptionProgrammeContenu); }
    void ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu, bool AAvecInversion) override { Relayer<5>(ANumeroProgrammeContenu, ANoOrdreProgrammeContenu, AAvecInversion); }
    void ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) override { Relayer<6>(ANumeroProgrammeContenu, ANbSeanceProgrammeContenu); }
    void ModifierDelai(uint32_t ANumeroProgrammeContenu, int32_t ADelaiProgrammeContenu) override { Relayer<7>(ANumeroProgrammeContenu, ADelaiProgrammeContenu); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProgrammeContenus, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauProgrammeContenus, AOption); }
    Ref<IResultat> AjouterURLs(uint32_t ANumeroContenu, std::span<const uint32_t> ATableauURL) override { return Relayer<9>(ANumeroContenu, ATableauURL); }
    Ref<IResultat> EnleverURLs(uint32_t ANumeroContenu, std::span<const uint32_t> ATableauURL) override { return Relayer<10>(ANumeroContenu, ATableauURL); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesProgrammes();

} // namespace zv
