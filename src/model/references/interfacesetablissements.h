#pragma once
// The establishment and print format services' interfaces, in slot order.

#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "model/documents/formatsimpression.h"
#include "model/references/etablissements.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceEtablissement : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5D981312-A820-4519-BA00-D48C38EBEC75}");
    virtual void Creer(uint32_t ARangEtablissement, const QString& ANumeroRNE, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroEtablissement, const QString& ANom) = 0;
    virtual void ModifierRang(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) = 0;
    virtual void ModifierAdresse(uint32_t ANumeroEtablissement, const QString& AAdresse) = 0;
    virtual void ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) = 0;
    virtual void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const QString& ANumeroRNE) = 0;
    virtual void ModifierCP(uint32_t ANumeroEtablissement, const QString& ACodePostal) = 0;
    virtual void ModifierVille(uint32_t ANumeroEtablissement, const QString& AVille) = 0;
    virtual void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const QString& ATelSecretariat) = 0;
    virtual void ModifierFax(uint32_t ANumeroEtablissement, const QString& AFax) = 0;
    virtual void ModifierOrigineConstruction(uint32_t ANumeroEtablissement, TypeOrigineConstruction AOrigineConstruction) = 0;
    virtual void ModifierCheminExportTirosco(uint32_t ANumeroEtablissement, const QString& ACheminExportTirosco) = 0;
    virtual void ModifierNumeroHebergement(uint32_t ANumeroEtablissement, const QString& ANumeroHebergement) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceEtablissement,
    ZV_METHODE(Creer, "ARangEtablissement", "ANumeroRNE", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroEtablissement", "ANom"),
    ZV_METHODE(ModifierRang, "ANumeroEtablissement", "ARangEtablissement"),
    ZV_METHODE(ModifierAdresse, "ANumeroEtablissement", "AAdresse"),
    ZV_METHODE(ModifierGenreEtablissement, "ANumeroEtablissement", "ANumeroGenreEtablissement"),
    ZV_METHODE(ModifierNumeroRNE, "ANumeroEtablissement", "ANumeroRNE"),
    ZV_METHODE(ModifierCP, "ANumeroEtablissement", "ACodePostal"),
    ZV_METHODE(ModifierVille, "ANumeroEtablissement", "AVille"),
    ZV_METHODE(ModifierTelSecretariat, "ANumeroEtablissement", "ATelSecretariat"),
    ZV_METHODE(ModifierFax, "ANumeroEtablissement", "AFax"),
    ZV_METHODE(ModifierOrigineConstruction, "ANumeroEtablissement", "AOrigineConstruction"),
    ZV_METHODE(ModifierCheminExportTirosco, "ANumeroEtablissement", "ACheminExportTirosco"),
    ZV_METHODE(ModifierNumeroHebergement, "ANumeroEtablissement", "ANumeroHebergement"))

class TRelaisServiceEtablissement : public TRelaisServiceInvocable<IServiceEtablissement> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ARangEtablissement, const QString& ANumeroRNE, uint32_t& ANumeroCree) override { Relayer<0>(ARangEtablissement, ANumeroRNE, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroEtablissement, const QString& ANom) override { Relayer<1>(ANumeroEtablissement, ANom); }
    void ModifierRang(uint32_t ANumeroEtablissement, uint32_t ARangEtablissement) override { Relayer<2>(ANumeroEtablissement, ARangEtablissement); }
    void ModifierAdresse(uint32_t ANumeroEtablissement, const QString& AAdresse) override { Relayer<3>(ANumeroEtablissement, AAdresse); }
    void ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) override { Relayer<4>(ANumeroEtablissement, ANumeroGenreEtablissement); }
    void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const QString& ANumeroRNE) override { Relayer<5>(ANumeroEtablissement, ANumeroRNE); }
    void ModifierCP(uint32_t ANumeroEtablissement, const QString& ACodePostal) override { Relayer<6>(ANumeroEtablissement, ACodePostal); }
    void ModifierVille(uint32_t ANumeroEtablissement, const QString& AVille) override { Relayer<7>(ANumeroEtablissement, AVille); }
    void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const QString& ATelSecretariat) override { Relayer<8>(ANumeroEtablissement, ATelSecretariat); }
    void ModifierFax(uint32_t ANumeroEtablissement, const QString& AFax) override { Relayer<9>(ANumeroEtablissement, AFax); }
    void ModifierOrigineConstruction(uint32_t ANumeroEtablissement, TypeOrigineConstruction AOrigineConstruction) override { Relayer<10>(ANumeroEtablissement, AOrigineConstruction); }
    void ModifierCheminExportTirosco(uint32_t ANumeroEtablissement, const QString& ACheminExportTirosco) override { Relayer<11>(ANumeroEtablissement, ACheminExportTirosco); }
    void ModifierNumeroHebergement(uint32_t ANumeroEtablissement, const QString& ANumeroHebergement) override { Relayer<12>(ANumeroEtablissement, ANumeroHebergement); }
};

class IServiceFormatImpression : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{830BFEE8-D816-4037-960A-3CF8732547AD}");
    virtual void Creer(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat, TFluxSerialisable* AStreamFichier) = 0;
    virtual void ModifierNom(uint32_t ANumeroFormatImpression, const QString& ANomDuFormat) = 0;
    virtual void RecupererStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) = 0;
    virtual void ModifierStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) = 0;
    virtual void Supprimer(uint32_t ANumeroFormatImpression) = 0;
    virtual void SupprimerArticle(uint32_t ANumeroFormatImpression) = 0;
    virtual void VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceFormatImpression,
    ZV_METHODE(Creer, "ANomDuFormat", "AGenreFormat", "AStreamFichier"),
    ZV_METHODE(ModifierNom, "ANumeroFormatImpression", "ANomDuFormat"),
    ZV_METHODE(RecupererStreamFichier, "ANumeroFormatImpression", ParAdresse("AStreamFichier")),
    ZV_METHODE(ModifierStreamFichier, "ANumeroFormatImpression", "AStreamFichier"),
    ZV_METHODE(Supprimer, "ANumeroFormatImpression"),
    ZV_METHODE(SupprimerArticle, "ANumeroFormatImpression"),
    ZV_METHODE(VerifierStreamFichier, "ANumeroFormatImpression", Sortant("AFichierSynchrone")))

class TRelaisServiceFormatImpression : public TRelaisServiceInvocable<IServiceFormatImpression> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat, TFluxSerialisable* AStreamFichier) override { Relayer<0>(ANomDuFormat, AGenreFormat, AStreamFichier); }
    void ModifierNom(uint32_t ANumeroFormatImpression, const QString& ANomDuFormat) override { Relayer<1>(ANumeroFormatImpression, ANomDuFormat); }
    void RecupererStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) override { Relayer<2>(ANumeroFormatImpression, AStreamFichier); }
    void ModifierStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) override { Relayer<3>(ANumeroFormatImpression, AStreamFichier); }
    void Supprimer(uint32_t ANumeroFormatImpression) override { Relayer<4>(ANumeroFormatImpression); }
    void SupprimerArticle(uint32_t ANumeroFormatImpression) override { Relayer<5>(ANumeroFormatImpression); }
    void VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) override { Relayer<6>(ANumeroFormatImpression, AFichierSynchrone); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesEtablissements();

} // namespace zv
