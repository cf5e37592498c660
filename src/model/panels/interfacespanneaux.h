#pragma once
// The information panel service's interface, in slot order: the panels' settings, the resources
// whose courses they show and their connection identity.

#include "foundation/crypto/loginchiffre.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/panels/panneaux.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServicePanneauLumineux : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A40BBC72-BA44-4163-915C-5BD0BB029F70}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroPanneauLumineux, const QString& ANom) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPanneauLumineux, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauPanneauxLumineux, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiantConnexion(uint32_t ANumeroPanneauLumineux, const TypeLoginChiffre& AIdentifiant) = 0;
    virtual Ref<IResultat> ModifierNomEtablissement(std::span<const uint32_t> ATableauPanneauxLumineux, const QString& ANomEtablissement, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNomPage(std::span<const uint32_t> ATableauPanneauxLumineux, const QString& ANomPage, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierJeuxCouleurPolice(std::span<const uint32_t> ATableauPanneauxLumineux, TypeJeuxCouleurPolice AJeuxCouleurPolice, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierIntervalleDefilement(std::span<const uint32_t> ATableauPanneauxLumineux, int32_t ANombreSeconde, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNombrePlaceAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, int32_t ANombreNombrePlaceAffiche, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNatureCours(std::span<const uint32_t> ATableauPanneauxLumineux, const TypeEnsembleNatureCours& AEnsNaturesCours, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierTheme(std::span<const uint32_t> ATableauPanneauxLumineux, TypeTheme ATheme, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoefPolice(std::span<const uint32_t> ATableauPanneauxLumineux, int32_t ACoefPolice, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierVisibiliteInfoAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, TypeGenreAffichePanneau AGenreAffiche, bool AVisible, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierOrdreInfoAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, TypeGenreAffichePanneau AGenreAffiche, int32_t ADifferentiel, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> CreerRelationPanneauxRessource(uint32_t ANumeroPanneauxLumineux, std::span<const uint32_t> ATableauRessources, TCardinalDynArray& ANumerosCrees, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerRelationPanneauxRessource(std::span<const uint32_t> ATableauPanneauxLumineux, std::span<const uint32_t> ATableauNumeroRessource, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMemoAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, bool AMemoAffiche, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierPublication(std::span<const uint32_t> ATableauPanneauxLumineux, bool AEstPublie, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePanneauLumineux,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroPanneauLumineux", "ANom"),
    ZV_METHODE(SupprimerTableau, "ATableauPanneauLumineux", "AOption"),
    ZV_METHODE(ModifierProprioTableau, "ATableauPanneauxLumineux", "ANumeroCopieUtilisateur", "AOption"),
    ZV_METHODE(ModifierIdentifiantConnexion, "ANumeroPanneauLumineux", "AIdentifiant"),
    ZV_METHODE(ModifierNomEtablissement, "ATableauPanneauxLumineux", "ANomEtablissement", "AOption"),
    ZV_METHODE(ModifierNomPage, "ATableauPanneauxLumineux", "ANomPage", "AOption"),
    ZV_METHODE(ModifierJeuxCouleurPolice, "ATableauPanneauxLumineux", "AJeuxCouleurPolice", "AOption"),
    ZV_METHODE(ModifierIntervalleDefilement, "ATableauPanneauxLumineux", "ANombreSeconde", "AOption"),
    ZV_METHODE(ModifierNombrePlaceAffiche, "ATableauPanneauxLumineux", "ANombreNombrePlaceAffiche", "AOption"),
    ZV_METHODE(ModifierNatureCours, "ATableauPanneauxLumineux", "AEnsNaturesCours", "AOption"),
    ZV_METHODE(ModifierTheme, "ATableauPanneauxLumineux", "ATheme", "AOption"),
    ZV_METHODE(ModifierCoefPolice, "ATableauPanneauxLumineux", "ACoefPolice", "AOption"),
    ZV_METHODE(ModifierVisibiliteInfoAffiche, "ATableauPanneauxLumineux", "AGenreAffiche", "AVisible", "AOption"),
    ZV_METHODE(ModifierOrdreInfoAffiche, "ATableauPanneauxLumineux", "AGenreAffiche", "ADifferentiel", "AOption"),
    ZV_METHODE(CreerRelationPanneauxRessource, "ANumeroPanneauxLumineux", "ATableauRessources", Sortant("ANumerosCrees"), "AOption"),
    ZV_METHODE(SupprimerRelationPanneauxRessource, "ATableauPanneauxLumineux", "ATableauNumeroRessource", "AOption"),
    ZV_METHODE(ModifierMemoAffiche, "ATableauPanneauxLumineux", "AMemoAffiche", "AOption"),
    ZV_METHODE(ModifierPublication, "ATableauPanneauxLumineux", "AEstPublie", "AOption"))

class TRelaisServicePanneauLumineux : public TRelaisServiceInvocable<IServicePanneauLumineux> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroPanneauLumineux, const QString& ANom) override { Relayer<1>(ANumeroPanneauLumineux, ANom); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPanneauLumineux, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauPanneauLumineux, AOption); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauPanneauxLumineux, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauPanneauxLumineux, ANumeroCopieUtilisateur, AOption); }
    void ModifierIdentifiantConnexion(uint32_t ANumeroPanneauLumineux, const TypeLoginChiffre& AIdentifiant) override { Relayer<4>(ANumeroPanneauLumineux, AIdentifiant); }
    Ref<IResultat> ModifierNomEtablissement(std::span<const uint32_t> ATableauPanneauxLumineux, const QString& ANomEtablissement, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauPanneauxLumineux, ANomEtablissement, AOption); }
    Ref<IResultat> ModifierNomPage(std::span<const uint32_t> ATableauPanneauxLumineux, const QString& ANomPage, TypeOptionOperationTableau AOption) override { return Relayer<6>(ATableauPanneauxLumineux, ANomPage, AOption); }
    Ref<IResultat> ModifierJeuxCouleurPolice(std::span<const uint32_t> ATableauPanneauxLumineux, TypeJeuxCouleurPolice AJeuxCouleurPolice, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauPanneauxLumineux, AJeuxCouleurPolice, AOption); }
    Ref<IResultat> ModifierIntervalleDefilement(std::span<const uint32_t> ATableauPanneauxLumineux, int32_t ANombreSeconde, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauPanneauxLumineux, ANombreSeconde, AOption); }
    Ref<IResultat> ModifierNombrePlaceAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, int32_t ANombreNombrePlaceAffiche, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauPanneauxLumineux, ANombreNombrePlaceAffiche, AOption); }
    Ref<IResultat> ModifierNatureCours(std::span<const uint32_t> ATableauPanneauxLumineux, const TypeEnsembleNatureCours& AEnsNaturesCours, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauPanneauxLumineux, AEnsNaturesCours, AOption); }
    Ref<IResultat> ModifierTheme(std::span<const uint32_t> ATableauPanneauxLumineux, TypeTheme ATheme, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauPanneauxLumineux, ATheme, AOption); }
    Ref<IResultat> ModifierCoefPolice(std::span<const uint32_t> ATableauPanneauxLumineux, int32_t ACoefPolice, TypeOptionOperationTableau AOption) override { return Relayer<12>(ATableauPanneauxLumineux, ACoefPolice, AOption); }
    Ref<IResultat> ModifierVisibiliteInfoAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, TypeGenreAffichePanneau AGenreAffiche, bool AVisible, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauPanneauxLumineux, AGenreAffiche, AVisible, AOption); }
    Ref<IResultat> ModifierOrdreInfoAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, TypeGenreAffichePanneau AGenreAffiche, int32_t ADifferentiel, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauPanneauxLumineux, AGenreAffiche, ADifferentiel, AOption); }
    Ref<IResultat> CreerRelationPanneauxRessource(uint32_t ANumeroPanneauxLumineux, std::span<const uint32_t> ATableauRessources, TCardinalDynArray& ANumerosCrees, TypeOptionOperationTableau AOption) override { return Relayer<15>(ANumeroPanneauxLumineux, ATableauRessources, ANumerosCrees, AOption); }
    Ref<IResultat> SupprimerRelationPanneauxRessource(std::span<const uint32_t> ATableauPanneauxLumineux, std::span<const uint32_t> ATableauNumeroRessource, TypeOptionOperationTableau AOption) override { return Relayer<16>(ATableauPanneauxLumineux, ATableauNumeroRessource, AOption); }
    Ref<IResultat> ModifierMemoAffiche(std::span<const uint32_t> ATableauPanneauxLumineux, bool AMemoAffiche, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauPanneauxLumineux, AMemoAffiche, AOption); }
    Ref<IResultat> ModifierPublication(std::span<const uint32_t> ATableauPanneauxLumineux, bool AEstPublie, TypeOptionOperationTableau AOption) override { return Relayer<18>(ATableauPanneauxLumineux, AEstPublie, AOption); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicePanneauLumineux();

} // namespace zv
