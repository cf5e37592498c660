#pragma once
// The establishment header of bases before 10.0.1, kept in their parameter file as the block "ETAB":
// read only, and for files below 10.0.0 moved into the principal letterhead after the read.

#include "model/documents/netentetes.h"
#include "model/parameters/netparametresbasezv.h"
#include "storage/units/convertisseurs.h"

namespace zv {

class TBaseXi;
class TXiEntete;

// Keeps the header read and, after the whole read, gives it to the principal letterhead.
class TConvertisseurParametreEnteteAvant10 : public TImplemente<TObjetInterfacable, IConvertisseurPostLecture> {
    ZV_CLASSE(TConvertisseurParametreEnteteAvant10, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The principal letterhead is changed through the letterhead service of ABaseXi's proxies (the
    // table itself on a base without it).
    TConvertisseurParametreEnteteAvant10(TXiEntete* AXi, TBaseXi* ABaseXi);

    // Keeps a copy of AEntete, its bitmap logo turned into a JPEG of quality 90 (a logo that is no
    // bitmap is kept as it is).
    void ConserverEntete(const TypeNetEnteteCP& AEntete);
    const TypeNetEnteteCP& EnteteConservee() const noexcept { return FEntete; }

    // Copies the header kept into the principal letterhead, when there is one.
    Ref<IErreur> ExecuterPostLecture() override;

private:
    TXiEntete* FXi;
    TBaseXi* FBaseXi;
    TypeNetEnteteCP FEntete;
};

class TNetParametresEtablissementEntete : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresEtablissementEntete, TNetParametresBaseZV)
public:
    // AConvertisseur: receives the header read from a file below 10.0.0; none otherwise.
    TNetParametresEtablissementEntete(TNetBaseTrans* ABase, TConvertisseurParametreEnteteAvant10* AConvertisseur);

    // Raises EExceptionLectureFichier for another block name or a logo longer than the bytes left.
    void Lire(TBinaryFormatter& AFormateur) override;

    const TypeNetEnteteCP& EnteteLue() const noexcept { return FEntete; }

private:
    Ref<TConvertisseurParametreEnteteAvant10> FConvertisseur;
    TypeNetEnteteCP FEntete;
};

// The block reader of ABase; for a file below 10.0.0 read with converters, with its converter added
// under "ConvertionParametreEnteteAvant10_0_0".
std::unique_ptr<TNetParametresEtablissementEntete> CreerNetParametresEtablissementEntete(TNetBaseTrans* ABase,
                                                                                         TXiEntete* AXi);

} // namespace zv
