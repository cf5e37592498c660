#pragma once
// The creations the initial templates go through. The service layer gives the full services; what
// stands here is the least they do: a checked change in a transaction of the table, the file of a
// letter template going through the base's external-file service.

#include "foundation/core/objetinterfacable.h"
#include "foundation/time/datetime.h"
#include "model/messages/typesmessages.h"

#include <QtCore/QString>

namespace zv {

class TBaseXi;
class TStream;
class TXiLettreType;
class TXiSMSType;

class IServiceSMSType : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6F3B2A41-C9D7-4E58-9A1B-3D7E5C8F0A62}");
    // A new template; its number. Raises when the table refuses it.
    virtual uint32_t Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenreDestinataire,
                           TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                           const TypeOptionsVisibiliteMessage& AOptionsVisibilite) = 0;
};

class IServiceLettreType : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B27E4D90-51A3-4C6F-8E2D-7A9C1F3B5D84}");
    // A new template with its file ANomFichier (letter-template kind) holding AStreamFichier; its
    // number. Raises, leaving no file record behind, when the file or the template is refused.
    virtual uint32_t Creer(const QString& ANomFichier, TStream* AStreamFichier, TypeOrigineCreationLettreType AOrigine,
                           const QString& ALibelle, TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                           TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
                           const TypeOptionsVisibiliteMessage& AOptionsVisibilite) = 0;
    // The template's file gets AStreamFichier (its record the new size and digest); the template
    // is marked with its file present.
    virtual void ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TStream* AStreamFichier) = 0;
};

Ref<IServiceSMSType> CreerServiceSMSType(TXiSMSType* AXi);
// The external-file service is the one registered on the proxies of ABaseXi.
Ref<IServiceLettreType> CreerServiceLettreType(TXiLettreType* AXi, TBaseXi* ABaseXi);

} // namespace zv
