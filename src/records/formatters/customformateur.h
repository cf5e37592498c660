#pragma once
// The base of every formatter: it owns the stream and the encoding of strings, decides whether a
// short read or write raises, and writes and reads what does not depend on the representation:
// meta-information names, classes, whole objects under a serialisation filter, and values by their
// type information. Descendants give the bytes (or text) of each simple value.

#include "foundation/errors/exception.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/serialisation/serialisation.h"

#include <memory>

namespace zv {

class TCustomFormateur : public TObjetInterfacable, public IFormatter {
    ZV_CLASSE(TCustomFormateur, TObjetInterfacable)
public:
    // Without a stream, works on a memory stream of its own (and owns it whatever AProprietaire
    // says); otherwise owns AFlux only if AProprietaire. Without an encoding, UTF-8. Does not free
    // itself when its reference count falls to zero.
    TCustomFormateur(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire);
    ~TCustomFormateur() override;

    // Bounds the nesting of objects being read, so that a damaged stream cannot exhaust the stack.
    static constexpr int ProfondeurLectureMax = 256;

    TStream* GetFlux() override;
    const TEncoding* GetEncodage() final { return FEncodage; }
    void SetEncodage(const TEncoding* AEncodage) final { FEncodage = AEncodage; }
    bool GetDeclencherExceptions() final { return FDeclencherExceptions; }
    void SetDeclencherExceptions(bool AValeur) final { FDeclencherExceptions = AValeur; }
    Ref<IContexteSerialisation> GetContexte() final { return FContexte; }
    void SetContexte(IContexteSerialisation* AContexte) final { FContexte = AContexte; }
    // Objects and meta-information names are no longer framed by named structures.
    void SansBalises() { FSansBalises = true; }

    // A meta-information by its name, "NIL" for none.
    virtual int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo);
    virtual int32_t LireMetaInfo(Ref<IMetaInfo>& AMetaInfo);
    // Bytes put before each raw block, and before each object (none in every formatter).
    virtual int32_t TailleEnteteBloc() { return 0; }
    virtual int32_t TailleEnteteObjet() { return 0; }

    int32_t EcrireClasse(const TClasse* AClasse) override;
    int32_t LireClasse(const TClasse*& AClasse) override;
    int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) override;
    // One byte at a time.
    int32_t EcrireOctets(const void* ADonnees, int32_t ANombre) override;
    int32_t LireOctets(void* ADonnees, int32_t ANombre) override;

    int32_t EcrireEntier(int32_t AValeur) final { return EcrireInteger(AValeur); }
    int32_t LireEntier(int32_t& AValeur) final;
    int32_t EcrireNaturel(uint32_t AValeur) final { return EcrireCardinal(AValeur); }
    int32_t LireNaturel(uint32_t& AValeur) final;
    int32_t EcrireReel(double AValeur) final { return EcrireDouble(AValeur); }
    int32_t LireReel(double& AValeur) final;

    // The object operations answer the result of writing or reading the meta-information name.
    int32_t EcrireObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) final;
    // The object read frees itself with its last reference.
    int32_t LireObjet(TypeClasseFormatSerialisation AFormat, Ref<IInterface>& AObjet,
                      const TClasse* AClasseAttendue = nullptr) final;
    int32_t EcrireInstance(TObject* AObjet, TypeClasseFormatSerialisation AFormat) final;
    // An object that frees itself with its last reference cannot be handed over as an instance: it
    // is read with LireObjet.
    std::unique_ptr<TObject> LireInstance(TypeClasseFormatSerialisation AFormat,
                                          const TClasse* AClasseAttendue = nullptr) final;

    // The exceptions of a short read ("Erreur de lecture du flux") and of a short write ("Erreur
    // d'écriture dans le flux"), built, not raised.
    static std::unique_ptr<Exception> ExceptionLecture();
    static std::unique_ptr<Exception> ExceptionEcriture();

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

    // Reads an object: its meta-information name, then a new instance of its class filled by the
    // filter. The instance is created only when its class is AClasseAttendue or derives from it
    // (any class when none). On failure AInstance and AObjet hold what was created, for the caller
    // to free.
    int32_t LireObjetEtInstance(TypeClasseFormatSerialisation AFormat, TObject*& AInstance,
                                Ref<IInterface>& AObjet, const TClasse* AClasseAttendue);

    // -1 after a short read or write when not raising.
    int32_t Echec(bool ALecture) const;

    bool FProprietaireFlux;
    bool FDeclencherExceptions = true;
    TStream* FFlux;
    const TEncoding* FEncodage;
    Ref<IContexteSerialisation> FContexte;
    bool FSansBalises = false;

private:
    std::unique_ptr<TStream> FFluxPossede;
    int FProfondeurLecture = 0;
};

} // namespace zv
