#pragma once
// Derived fields kept inside the records of working tables:
// - a sort field (TChampTri): a 4-byte integer field receiving each record's rank in a caller's
//   order, so that an ordinary index on it lists the records in that order; with parents
//   (TChampTriAvecParente) the records form a tree and every record comes after its ancestors,
//   siblings in the caller's order;
// - a computed Boolean field (TCalculChampBool): a Boolean field computed from the record number;
//   with parents, parents are computed before their children.
// The owner calls MettreAJour after changing what the field depends on; every value written goes
// through Modifier of the table, so hooks and indexes follow.
//
// Parent links must form a tree: a record that is its own ancestor through other records raises
// EExceptionCycleParente from MettreAJour, before anything of the cycle is written.

#include "foundation/errors/exception.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace zv {

class TCustomXi;
class TInfoChamp;

class IChampTri : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}");
    virtual void MettreAJour() = 0;
};

class IMajChampBool : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E91F686F-54AF-44E2-A6E2-406450699C37}");
    virtual void MettreAJour() = 0;
};

class EExceptionCycleParente : public Exception {
    ZV_EXCEPTION(EExceptionCycleParente, Exception)
public:
    using Exception::Exception;
};

// Negative, 0 or positive as record A sorts before, with or after record B.
using TypeComparaisonChampTri = int32_t (*)(TObject* ADonnees, const void* A, const void* B);
using TypeCalculChampBool = bool (*)(TObject* ADonnees, uint32_t ANumero);

class TChampTri : public TImplemente<TObjetInterfacable, IChampTri> {
    ZV_CLASSE(TChampTri, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // ADonnees is not owned and must outlive the field.
    TChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TypeComparaisonChampTri AComparer, TObject* ADonnees);

    // Rewrites every rank when the stored ranks no longer follow the order; nothing otherwise.
    void MettreAJour() override;

protected:
    static int32_t Comparer(void* ASoi, const void* A, const void* B);
    int32_t Rang(const void* AData) const;

    TCustomXi* FXi;
    int32_t FOffsetChamp;
    TypeComparaisonChampTri FComparer;
    TObject* FDonnees;
    std::vector<uint32_t> FNumeros;
};

class TChampTriAvecParente : public TChampTri {
    ZV_CLASSE(TChampTriAvecParente, TChampTri)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AChampParent: a Cardinal holding the parent's number in the same table, 0 for a root.
    TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                         TypeComparaisonChampTri AComparer, TObject* ADonnees);

    void MettreAJour() override;

private:
    static int32_t ComparerArbre(TObject* ASoi, const void* A, const void* B);
    // ANumero, then its ancestors; true when AAutre is met among them.
    bool Chaine(uint32_t ANumero, uint32_t AAutre, std::vector<uint32_t>& AChaine) const;

    TypeComparaisonChampTri FComparerBase;
    TObject* FDonneesBase;
    int32_t FOffsetParent;
    std::vector<uint32_t> FChaine1, FChaine2;
};

class TCalculChampBool : public TImplemente<TObjetInterfacable, IMajChampBool> {
    ZV_CLASSE(TCalculChampBool, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, TypeCalculChampBool ACalcul, TObject* ADonnees);

    // Writes the records whose value changed, in ascending number order.
    void MettreAJour() override;

protected:
    void Calculer(uint32_t ANumero);
    void LibererBuffer();

    TCustomXi* FXi;
    int32_t FOffsetChamp;
    TypeCalculChampBool FCalcul;
    TObject* FDonnees;
    void* FBuffer = nullptr;
};

class TCalculChampBoolAvecParente : public TCalculChampBool {
    ZV_CLASSE(TCalculChampBoolAvecParente, TCalculChampBool)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                TypeCalculChampBool ACalcul, TObject* ADonnees);

    // Each record after its parent.
    void MettreAJour() override;

private:
    int32_t FOffsetParent;
};

// None computes anything at creation.
void CreerChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer,
                   TObject* ADonnees);
void CreerChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                              Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer, TObject* ADonnees);
void CreerCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, Ref<IMajChampBool>& AResultat,
                          TypeCalculChampBool ACalcul, TObject* ADonnees);
void CreerCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                     Ref<IMajChampBool>& AResultat, TypeCalculChampBool ACalcul, TObject* ADonnees);
// The same with field names; EExceptionErreurCreationIndex for a name that is not a field of the
// right size (4 bytes for a rank or a parent, 1 for a Boolean).
void CreerChampTri(TCustomXi* AXi, const QString& AChamp, Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer,
                   TObject* ADonnees);
void CreerChampTriAvecParente(TCustomXi* AXi, const QString& AChamp, const QString& AChampParent,
                              Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer, TObject* ADonnees);
void CreerCalculChampBool(TCustomXi* AXi, const QString& AChamp, Ref<IMajChampBool>& AResultat,
                          TypeCalculChampBool ACalcul, TObject* ADonnees);
void CreerCalculChampBoolAvecParente(TCustomXi* AXi, const QString& AChamp, const QString& AChampParent,
                                     Ref<IMajChampBool>& AResultat, TypeCalculChampBool ACalcul, TObject* ADonnees);

} // namespace zv
