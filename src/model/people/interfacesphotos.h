#pragma once
// The photo services' interfaces, in slot order: the photos of teachers and students kept as external
// files of the base, and their reading for another process.

#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "model/messages/typesmessages.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServicePhoto : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{000E7230-D1D8-4135-A2E9-CD4B254143DB}");
    virtual void CreerEtAffecterPhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu, TFluxSerialisable* AStream) = 0;
    virtual void MettreAJourPhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu, TFluxSerialisable* AStream) = 0;
    virtual void SupprimerPhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) = 0;
    virtual Ref<IResultat> SupprimerPhotosTableauIndividus(std::span<const uint32_t> ATableauIndividus, TypeGenreIndividu AGenreIndividu, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePhoto,
    ZV_METHODE(CreerEtAffecterPhotoIndividu, "ANumeroIndividu", "AGenreIndividu", "AStream"),
    ZV_METHODE(MettreAJourPhotoIndividu, "ANumeroIndividu", "AGenreIndividu", "AStream"),
    ZV_METHODE(SupprimerPhotoIndividu, "ANumeroIndividu", "AGenreIndividu"),
    ZV_METHODE(SupprimerPhotosTableauIndividus, "ATableauIndividus", "AGenreIndividu", "AOption"))

class TRelaisServicePhoto : public TRelaisServiceInvocable<IServicePhoto> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerEtAffecterPhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu, TFluxSerialisable* AStream) override { Relayer<0>(ANumeroIndividu, AGenreIndividu, AStream); }
    void MettreAJourPhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu, TFluxSerialisable* AStream) override { Relayer<1>(ANumeroIndividu, AGenreIndividu, AStream); }
    void SupprimerPhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) override { Relayer<2>(ANumeroIndividu, AGenreIndividu); }
    Ref<IResultat> SupprimerPhotosTableauIndividus(std::span<const uint32_t> ATableauIndividus, TypeGenreIndividu AGenreIndividu, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauIndividus, AGenreIndividu, AOption); }
};

class IServicePhotoServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{74847B8F-1C22-466E-AFF9-2AAFBBB44A9C}");
    virtual void LirePhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu, TFluxSerialisable* AStream) = 0;
    virtual void LirePhotosIndividus(std::span<const uint32_t> AListeIndividus, TypeGenreIndividu AGenreIndividu, TFluxSerialisable*& AStream) = 0;
    virtual QList<bool> FiltrerIndividusAvecPhoto(std::span<const uint32_t> ANumerosIndividus, TypeGenreIndividu AGenreIndividu) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePhotoServeur,
    ZV_METHODE(LirePhotoIndividu, "ANumeroIndividu", "AGenreIndividu", ParAdresse("AStream")),
    ZV_METHODE(LirePhotosIndividus, "AListeIndividus", "AGenreIndividu", Sortant("AStream")),
    ZV_METHODE(FiltrerIndividusAvecPhoto, "ANumerosIndividus", "AGenreIndividu"))

class TRelaisServicePhotoServeur : public TRelaisServiceInvocable<IServicePhotoServeur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void LirePhotoIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu, TFluxSerialisable* AStream) override { Relayer<0>(ANumeroIndividu, AGenreIndividu, AStream); }
    void LirePhotosIndividus(std::span<const uint32_t> AListeIndividus, TypeGenreIndividu AGenreIndividu, TFluxSerialisable*& AStream) override { Relayer<1>(AListeIndividus, AGenreIndividu, AStream); }
    QList<bool> FiltrerIndividusAvecPhoto(std::span<const uint32_t> ANumerosIndividus, TypeGenreIndividu AGenreIndividu) override { return Relayer<2>(ANumerosIndividus, AGenreIndividu); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesPhotos();

} // namespace zv
