#pragma once
// Reads the header and parameter blocks of a base file, and nothing else, through an auxiliary
// base made by an instantiator: at the first free position (at least 1) of the registered list of
// open bases, or, when none is registered, held by the reader alone. The base goes with the
// reader.
//
//     TUtilitaireParametresBaseZV lecteur(nomFichier, instanciateur);
//     if (lecteur.LireParametres())
//         carte.LireCarteIdentite(lecteur.GetStrCarteIdentite());

#include "foundation/core/interface.h"

#include <QtCore/QString>

#include <memory>

namespace zv {

class IInstanciateurBase;
class IListeNetBases;
class TBaseXi;
class TBaseXiZV;
class TCarteIdentiteZV;
class TNetBase;

class TUtilitaireParametresBase {
public:
    TUtilitaireParametresBase(const QString& ANomFichier, IInstanciateurBase* AInstanciateurBase);
    virtual ~TUtilitaireParametresBase();
    TUtilitaireParametresBase(const TUtilitaireParametresBase&) = delete;
    TUtilitaireParametresBase& operator=(const TUtilitaireParametresBase&) = delete;

    // The header and parameter blocks, read-only; false on any failure.
    bool LireParametres();
    virtual QString GetStrCarteIdentite() = 0;
    virtual bool VerifierNomBaseOriginal(const TCarteIdentiteZV&, const QString&) { return true; }

    TNetBase* NetBase() const noexcept { return FNetBase; }
    int32_t RangBase() const noexcept { return FRangBase; }

protected:
    TNetBase* FNetBase = nullptr;
    TBaseXi* FBaseXi = nullptr;
    int32_t FRangBase = -1;
    QString FNomFichier;

private:
    Ref<IListeNetBases> FListe;
    // Without a list, the pair the instantiator made.
    std::unique_ptr<TNetBase> FNetBasePropre;
    std::unique_ptr<TBaseXi> FBaseXiPropre;
};

class TUtilitaireParametresBaseZV : public TUtilitaireParametresBase {
public:
    using TUtilitaireParametresBase::TUtilitaireParametresBase;

    // None when the instantiator made another kind of database.
    TBaseXiZV* GetBaseXiZV() const;
    // The card of the "PROPRIETES" block read.
    QString GetStrCarteIdentite() override;
};

} // namespace zv
