#pragma once
// Descriptions of invocable interfaces: for each method of a service or event interface, the size
// of its argument frame, where the interface pointer and each parameter lie in it, which
// parameters go to the service and which come back, and a serialiser per parameter
// (serialisateurparametre.h). Built from an interface's declaration (serviceinvocable.h), written
// to and read from a formatter, and used to marshal calls.
//
// A frame (TypeCadreAppel) is an array of pointers; slot k stands for bytes 4k..4k+3 of the
// original 32-bit argument frame, so the offsets computed below are the identity of the slots.
// Every parameter's slot holds the address of its value, whether passed by value or by reference.

#include "foundation/core/objetinterfacable.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class IFormatter;
class TCustomFormatSerialisation;
class ISerialisateurParametre;
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

using TypeCadreAppel = void**;

enum class TypeModeParametre : uint8_t { mpEntrant, mpSortant, mpParReference };
ZV_ENUMERATION_NOMS(TypeModeParametre, mpEntrant, mpSortant, mpParReference)
// One byte, bits 0 to 2.
using TypeModesParametre = TEnsemble<TypeModeParametre::mpEntrant, TypeModeParametre::mpParReference>;
// "[mpEntrant,mpSortant]"
QString TexteModes(TypeModesParametre AModes);

// What a declaration says of a parameter: the original platform's parameter flags.
enum class TypeDrapeauParametre : uint8_t { pfVar, pfConst, pfArray, pfAddress, pfReference, pfOut };
using TypeDrapeauxParametre = TEnsemble<TypeDrapeauParametre::pfVar, TypeDrapeauParametre::pfOut>;

// The modes of a parameter from its flags; ATaille is its frame size, AReel true for floats.
constexpr TypeModesParametre ModesDeDrapeaux(TypeDrapeauxParametre ADrapeaux, int32_t ATaille, bool AReel) {
    using enum TypeModeParametre;
    using D = TypeDrapeauParametre;
    if (ADrapeaux.EstVide())
        return {mpEntrant};
    if (ADrapeaux == TypeDrapeauxParametre{D::pfAddress})
        return {mpEntrant, mpSortant};
    if (ADrapeaux.Contient(D::pfVar))
        return {mpEntrant, mpSortant, mpParReference};
    if (ADrapeaux.Contient(D::pfConst))
        return !ADrapeaux.Contient(D::pfArray) && !AReel && ATaille > 4 ? TypeModesParametre{mpEntrant, mpParReference}
                                                                           : TypeModesParametre{mpEntrant};
    if (ADrapeaux.Contient(D::pfOut))
        return {mpSortant, mpParReference};
    return {};
}

// ---- The declaration of an interface as the description builder reads it (the C++ stand-in for
// an interface's run-time type information), made by the templates of serviceinvocable.h.

struct TDescriptionParametre {
    const char* FNom = "";
    TypeDrapeauxParametre FDrapeaux{};
    int32_t FTailleSurPile = 4;     // the value's frame size, a multiple of 4
    bool FReel = false;             // a float
    bool FTableauOuvert = false;
    Ref<ISerialisateurParametre> (*FCreerSerialisateur)() = nullptr; // none: no serialiser
};

struct TDescriptionMethode {
    const char* FNom = "";
    const TDescriptionParametre* FResultat = nullptr; // none for a procedure
    bool FResultatDansEax = false;
    const TDescriptionParametre* FParametres = nullptr;
    int32_t FNombreParametres = 0;
};

struct TDescriptionInterface {
    TGUID FGuid{};
    const char* FNom = "";
    const TDescriptionMethode* FMethodes = nullptr; // the declared methods, after those of IInterface
    int32_t FNombreMethodes = 0;
};

struct TDispositionParametre {
    int32_t FOffset = 0;
    TypeModesParametre FModes{};
};

// Lays out a method's frame: the result first (parameter 0 of ASortie for a function), then the
// interface pointer, then each declared parameter. ASortie has room for every parameter, result
// included. AFonction says whether AMethode has a result: told apart from FResultat because gcc does
// not take the address of a static compared to null as a constant when null checks are instrumented.
constexpr void DisposerMethode(const TDescriptionMethode& AMethode, bool AFonction, TDispositionParametre* ASortie,
                               int32_t& ATaillePile, int32_t& AOffsetInterface) {
    using enum TypeModeParametre;
    ATaillePile = 0;
    int i = 0;
    if (AFonction) {
        if (AMethode.FResultatDansEax)
            ASortie[i++] = {0, {mpSortant}};
        else {
            ASortie[i++] = {8, {mpSortant, mpParReference}};
            ATaillePile += 4;
        }
    }
    AOffsetInterface = ATaillePile + 8;
    ATaillePile += 4;
    for (int k = 0; k < AMethode.FNombreParametres; ++k) {
        const TDescriptionParametre& p = AMethode.FParametres[k];
        const TypeModesParametre modes = ModesDeDrapeaux(p.FDrapeaux, p.FTailleSurPile, p.FReel);
        ASortie[i++] = {8 + ATaillePile, modes};
        ATaillePile += modes.Contient(mpParReference) ? 4 : p.FTailleSurPile;
    }
}

// ---- Containers: one value of a parameter for the length of a call.

class TConteneurParametre : public TObject {
public:
    TConteneurParametre(const QString& ANom, void* AAdresseValeur) : FNom(ANom), FAdresseValeur(AAdresseValeur) {}
    ~TConteneurParametre() override;

    QString FNom;
    void* FAdresseValeur;
};

// ---- Descriptions.

class TInfoParametreServiceInvocable : public TObject {
public:
    TInfoParametreServiceInvocable();
    ~TInfoParametreServiceInvocable() override;

    void SetSerialisateur(ISerialisateurParametre* ASerialisateur);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // A serialiser that is not a parameter serialiser raises EIntfCastError.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

    // The address of the value: every slot holds the address of its value.
    void* GetAdresseValeurSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile) const;
    void SetAdresseValeurSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, void* AAdresse) const;
    // The value comes back into the same object: modes exactly {mpEntrant, mpSortant}.
    bool RetourSurPlace() const;
    // The value's frame size (the serialiser's).
    int32_t TailleSurPile() const;

    std::unique_ptr<TConteneurParametre> CreerConteneurEx() const;
    void LireAutresParametresSurPileEx(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) const;
    void EcrireAutresParametresSurPileEx(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) const;
    void ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) const;
    void FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) const;
    int32_t TailleMemoireEx() const;
    void CopierMemoireEx(const void* APtrSrc, void* APtrDst, bool ALibererDst) const;
    void ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur) const;
    void DetruireConteneurEx(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) const;

    QString FNom;
    int32_t FOffset = 0;
    TypeModesParametre FModes{};
    Ref<ISerialisateurParametre> FSerialisateur;
    bool FNePasLibererLaValeur = false;
    bool FPlusieursParametres = false;
};

// A list of parameter descriptions; when it owns them, emptying it frees them.
class TypeListeInfoParametresServiceInvocable {
public:
    TypeListeInfoParametresServiceInvocable() = default;
    explicit TypeListeInfoParametresServiceInvocable(bool AProprietaire) : FProprietaireInfoParametres(AProprietaire) {}
    TypeListeInfoParametresServiceInvocable(const TypeListeInfoParametresServiceInvocable&) = delete;
    TypeListeInfoParametresServiceInvocable& operator=(const TypeListeInfoParametresServiceInvocable&) = delete;
    ~TypeListeInfoParametresServiceInvocable() { Vider(); }

    // Adds ANombre new descriptions; answers the position of the first.
    int32_t CreerInfoParametres(int32_t ANombre);
    void AjouterInfoParametre(TInfoParametreServiceInvocable* AInfo);
    void Vider();
    int32_t Nombre() const { return int32_t(FInfoParametres.size()); }
    TInfoParametreServiceInvocable* Item(int32_t AIndice) const { return FInfoParametres[size_t(AIndice)]; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // Empties the list, makes it owner and refills it.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

    // A dotted name ("AEntree.Elements.Nom"): AListe receives the chain of descriptions from the
    // deepest to the one of this list. False when a part names nothing, or names a parameter
    // whose serialiser has no sub-parameters.
    bool GetListeInfoParametreDeNom(const QString& ANom, TypeListeInfoParametresServiceInvocable& AListe) const;

    std::vector<TInfoParametreServiceInvocable*> FInfoParametres;
    bool FProprietaireInfoParametres = false;
};

class TInfoMethodeServiceInvocable : public TObject {
public:
    TInfoMethodeServiceInvocable();
    ~TInfoMethodeServiceInvocable() override;

    int32_t CreerInfoParametres(int32_t ANombre);
    int32_t GetNombreParametres() const { return FInfoParametres.Nombre(); }
    TInfoParametreServiceInvocable* GetIEmeInfoParametre(int32_t AIndice) const { return FInfoParametres.Item(AIndice); }
    bool GetListeInfoParametreDeNom(const QString& ANom, TypeListeInfoParametresServiceInvocable& AListe) const;
    // The description a dotted name designates; none when it names nothing.
    TInfoParametreServiceInvocable* GetInfoParametre(const QString& ANom) const;
    // Gives the designated parameter or record field a specialised serialiser; raises when the
    // name designates nothing.
    void SetSerialisateurParametre(const QString& ANom, ISerialisateurParametre* ASerialisateur);
    void NoterParametreInterface();

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

    QString FNom;
    int32_t FTaillePile = 0;
    bool FResultatDansEax = false;
    int32_t FAutorisationsSpeciales = 0;
    int32_t FOffsetInterface = 0;
    TypeListeInfoParametresServiceInvocable FInfoParametres{true};
};

class IInfoServiceInvocable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
    virtual TGUID GetGuid() = 0;
    // AIndice must be valid.
    virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) = 0;
    // The first method named ANom, ignoring case; none.
    virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const QString& ANom) = 0;
    virtual int32_t GetNombreMethodes() = 0;
    virtual QString GetNom() = 0;
    // False as soon as a parameter comes back (and, when AStrict is false, does not also go).
    virtual bool SansParametreSortant(bool AStrict) = 0;
    virtual void SerialiserInfo(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserInfo(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void SerialiserInfoPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IAvecInfoServiceInvocable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}");
    virtual Ref<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

// A description; frees itself with its last reference. Method i is the method in slot i of the
// interface: 0 "QueryInterface", 1 "_AddRef", 2 "_Release", then the declared methods.
class TInfoServiceInvocable : public TImplemente<TObjetInterfacable, IInfoServiceInvocable> {
    ZV_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TInfoServiceInvocable();
    ~TInfoServiceInvocable() override;

    TGUID GetGuid() override { return FGuid; }
    TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) override { return FMethodes[size_t(AIndice)].get(); }
    TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const QString& ANom) override;
    int32_t GetNombreMethodes() override { return int32_t(FMethodes.size()); }
    QString GetNom() override { return FNom; }
    bool SansParametreSortant(bool AStrict) override;
    void SerialiserInfo(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Mirrors SerialiserInfo; a serialiser read must be a parameter serialiser (else
    // EIntfCastError), and only parameter serialiser classes are ever created.
    void DeserialiserInfo(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserInfoPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // True once the description was read from a stream (DeserialiserInfo): it may come from
    // another process and is checked before a service executes a call with it.
    bool EstLue() const noexcept { return FLue; }

    TGUID FGuid{};
    QString FNom;
    std::vector<std::unique_ptr<TInfoMethodeServiceInvocable>> FMethodes;

protected:
    // Adds the three methods of IInterface.
    void AjouterMethodesIInterface();

private:
    bool FLue = false;
};

// A description built from an interface's declaration.
class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
    ZV_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)
public:
    explicit TInfoServiceInvocableAuto(const TDescriptionInterface& ADescription);
};

} // namespace zv
