#pragma once
// The services' interfaces of the import reports (each kept as an external XML file of the base)
// and of the records of automatic-import sources, and of the deletion of a user's parameter files,
// in slot order.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/process/informationapplication.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/datetime.h"
#include "model/documents/importations.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IServiceRapportDImport : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{73E1DB5A-B9BC-4843-9EF4-B366D17D8838}");
    virtual Ref<IResultat> Creer(const QString& ALibelle, TDateTime ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier, const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroRapportDImport) = 0;
    virtual void RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable* AStream) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRapportDImport,
    ZV_METHODE(Creer, "ALibelle", "ADate", "ACreateur", "AStreamFichier", "AProduitsUtilisateurs", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroRapportDImport", "ADate", "ACreateur", "AStreamFichier"),
    ZV_METHODE(Supprimer, "ANumeroRapportDImport"),
    ZV_METHODE(RecupererStreamFichier, "ANumeroRapportDImport", ParAdresse("AStream")))

class TRelaisServiceRapportDImport : public TRelaisServiceInvocable<IServiceRapportDImport> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    Ref<IResultat> Creer(const QString& ALibelle, TDateTime ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier, const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) override { return Relayer<0>(ALibelle, ADate, ACreateur, AStreamFichier, AProduitsUtilisateurs, ANumeroCree); }
    void Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier) override { Relayer<1>(ANumeroRapportDImport, ADate, ACreateur, AStreamFichier); }
    Ref<IResultat> Supprimer(uint32_t ANumeroRapportDImport) override { return Relayer<2>(ANumeroRapportDImport); }
    void RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable* AStream) override { Relayer<3>(ANumeroRapportDImport, AStream); }
};

class IServiceSourceImportAuto : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{CDE33501-5824-4DA6-830E-FC8ED2A64F44}");
    virtual Ref<IResultat> Creer(const QString& ATypeDonnees, TDateTime ADateDImport, bool ASansErreur, int32_t ALignesOK, const QString& ACauseErreur, const QString& ACheminFichier, const QString& ANomFichier, TDateTime ADateModifFichier, const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> SupprimerAnciennes(const QString& ATypeDonnees, TDateTime ADateLimite) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroSourceImportAuto) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSourceImportAuto,
    ZV_METHODE(Creer, "ATypeDonnees", "ADateDImport", "ASansErreur", "ALignesOK", "ACauseErreur", "ACheminFichier", "ANomFichier", "ADateModifFichier", "AProduitsUtilisateurs", Sortant("ANumeroCree")),
    ZV_METHODE(SupprimerAnciennes, "ATypeDonnees", "ADateLimite"),
    ZV_METHODE(Supprimer, "ANumeroSourceImportAuto"))

class TRelaisServiceSourceImportAuto : public TRelaisServiceInvocable<IServiceSourceImportAuto> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    Ref<IResultat> Creer(const QString& ATypeDonnees, TDateTime ADateDImport, bool ASansErreur, int32_t ALignesOK, const QString& ACauseErreur, const QString& ACheminFichier, const QString& ANomFichier, TDateTime ADateModifFichier, const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) override { return Relayer<0>(ATypeDonnees, ADateDImport, ASansErreur, ALignesOK, ACauseErreur, ACheminFichier, ANomFichier, ADateModifFichier, AProduitsUtilisateurs, ANumeroCree); }
    Ref<IResultat> SupprimerAnciennes(const QString& ATypeDonnees, TDateTime ADateLimite) override { return Relayer<1>(ATypeDonnees, ADateLimite); }
    Ref<IResultat> Supprimer(uint32_t ANumeroSourceImportAuto) override { return Relayer<2>(ANumeroSourceImportAuto); }
};

class IServiceFichierParametreUtilisateur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{84ADADCF-2D92-4B74-9F54-8C52DB493AED}");
    virtual Ref<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur, TypeProduitMaravel AGenreClient, bool& AUtilisateurConnecte, bool& AFichierInexistant) = 0;
    virtual Ref<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur, TypeProduitMaravel AGenreClient, bool& AUtilisateurConnecte, bool& AFichierInexistant) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceFichierParametreUtilisateur,
    ZV_METHODE(SupprimerFichierParametreUtilisateur, "ANumeroUtilisateur", "AGenreClient", Sortant("AUtilisateurConnecte"), Sortant("AFichierInexistant")),
    ZV_METHODE(SupprimerFichierParametreImpression, "ANumeroUtilisateur", "AGenreClient", Sortant("AUtilisateurConnecte"), Sortant("AFichierInexistant")))

class TRelaisServiceFichierParametreUtilisateur : public TRelaisServiceInvocable<IServiceFichierParametreUtilisateur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    Ref<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur, TypeProduitMaravel AGenreClient, bool& AUtilisateurConnecte, bool& AFichierInexistant) override { return Relayer<0>(ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte, AFichierInexistant); }
    Ref<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur, TypeProduitMaravel AGenreClient, bool& AUtilisateurConnecte, bool& AFichierInexistant) override { return Relayer<1>(ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte, AFichierInexistant); }
};

// Declares the interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesImportations();

} // namespace zv
