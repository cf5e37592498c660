#pragma once
// The internet-publication settings service: creates, changes and deletes the typed variables of
// TXiPublicationSurInternet, each change a single write of the table. Publication settings
// publish the base's data: every operation needs an administrator of the data server.
//
// Until the interface is declared invocable with its record parameters, the service answers
// inside the process only (a local proxy).

#include "model/publication/publicationsurinternet.h"
#include "model/publication/servicespublication.h"
#include "services/servicebase.h"

namespace zv {

class TServicePublicationSurInternet : public TImplemente<TServiceZV, IServicePublicationSurInternet> {
    ZV_CLASSE(TServicePublicationSurInternet, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // A record of the table's defaults with the given fields, Valeur and ValeurParDefaut both
    // AValeur; its number in ANumeroCree.
    void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
               TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) override;
    // Nothing written when neither the value nor the flag changes. Otherwise the value, with the
    // default following it when AModifie is false, and the flag.
    void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const QString& AValeur, bool AModifie) override;
    // Writes Indice when it changes.
    void ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) override;
    // When Publie changes: Publie and Modifie written; otherwise nothing (AModifie ignored).
    void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool AModifie) override;
    // The record must exist; the table's references decide for its children.
    void Supprimer(uint32_t ANumeroPublicationSurInternet) override;

protected:
    void RecenserProxies() override;

private:
    void Ecrire(uint32_t ANumero, const TypePublicationSurInternet& AVariable);
};

} // namespace zv
