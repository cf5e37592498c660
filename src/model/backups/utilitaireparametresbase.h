#pragma once
// Reads the header and parameter blocks of a base file under its own name, whatever its extension
// (a backup ".sauv", an archived ".arch"), and nothing else, through an auxiliary base made by an
// instantiator: at the first free position (at least 1) of the registered list of open bases, or,
// when none is registered, held by the reader alone. The base goes with the reader. While it lives, its position is the current base index of the process
// (IndiceNetBaseCourant); the index it found is put back when it goes, also when it could not be
// made.
//
//     TUtilitaireParametresBaseZV lecteur(nomFichier, instanciateur);
//     if (lecteur.LireParametres())
//         carte.LireCarteIdentite(lecteur.GetStrCarteIdentite());

#include "foundation/core/interface.h"

#include <QtCore/QString>

#include <cstdint>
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

private:
    // Saves the current base index and puts it back when it goes; the first member, so it goes
    // last, and also when the constructor raises.
    struct TIndiceCourantSauve {
        TIndiceCourantSauve();
        ~TIndiceCourantSauve();
        TIndiceCourantSauve(const TIndiceCourantSauve&) = delete;
        TIndiceCourantSauve& operator=(const TIndiceCourantSauve&) = delete;
        int32_t FIndice;
    };
    TIndiceCourantSauve FIndiceSauve;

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
