#pragma once
// Class meta-information: a process-wide registry of classes (found by class or by their
// upper-case name) and of interface types declared by GUID. The instantiators that create
// instances of a class are attached to its entry as extensions answering IInstanciateur.
//
// Registration is explicit: each layer has a registration function, called in a fixed order at
// start-up, that declares its classes with DeclarerMetaInfoClasse(TFoo::Classe()).

#include "foundation/core/classefinalisable.h"
#include "foundation/core/objetinterfacableextensible.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zv {

class IMetaInfo : public virtual IInterfaceExtensible {
public:
    static constexpr TGUID IID = Guid("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
    virtual QString GetNom() = 0;
};

class IMetaInfoClasse : public virtual IMetaInfo {
public:
    static constexpr TGUID IID = Guid("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
    virtual const TClasse* GetClasse() = 0;
    // The parent class's entry; none for the root class.
    virtual Ref<IMetaInfoClasse> GetParent() = 0;
};

class IAvecMetaInfoClasse : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
    virtual void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) = 0;
};

class ICacheGuid : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
    virtual TGUID GetGuid() = 0;
    virtual void SetGuid(const TGUID& AGuid) = 0;
    virtual bool GetGuidConnu() = 0;
    virtual void SetGuidConnu(bool AConnu) = 0;
};

class IInstanciateur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
    // A new instance; the caller owns it (see each family for whether it frees itself at zero).
    virtual TObject* Instancier() = 0;
    // A new instance's IInterface, or none when no object was created.
    virtual Ref<IInterface> InstancierInterface() = 0;
};

// An entry of the registry: an interface type declared by GUID and name, or (TMetaInfoClasse) a
// class. Instantiators and other extensions are attached to it with AjouterInterface.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfo,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse {
    ZV_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TMetaInfo(const TGUID& AGuid, bool AGuidConnu, const QString& ANom)
        : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(ANom) {}

    QString GetNom() override { return FNom; }
    TGUID GetGuid() override { return FGuid; }
    void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
    bool GetGuidConnu() override { return FGuidConnu; }
    void SetGuidConnu(bool AConnu) override { FGuidConnu = AConnu; }
    // The process registry's entry of this entry's own class.
    void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    TGUID FGuid;
    bool FGuidConnu;
    QString FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
    ZV_CLASSE(TMetaInfoClasse, TMetaInfo)
public:
    TMetaInfoClasse(const TClasse& AClasse, const Ref<IMetaInfoClasse>& AParent)
        : TMetaInfo(TGUID{}, false, AClasse.ClassName().toUpper()), FClasse(&AClasse), FParent(AParent) {}

    const TClasse* GetClasse() override { return FClasse; }
    Ref<IMetaInfoClasse> GetParent() override { return FParent; }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    const TClasse* FClasse;
    Ref<IMetaInfoClasse> FParent;
};

// The registry proper. Names are keys in upper case, so look-ups ignore case; several entries may
// share a name.
class TListeMetaInfo {
public:
    TListeMetaInfo() = default;
    TListeMetaInfo(const TListeMetaInfo&) = delete;
    TListeMetaInfo& operator=(const TListeMetaInfo&) = delete;

    // Declares an entry by GUID under ANom and AAutresNoms, or returns the one already declared
    // with that GUID (the names are then ignored).
    Ref<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAutresNoms = {});
    // The entry of a class, created on first request together with those of its ancestors (root
    // first); none for no class.
    Ref<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
    // The single entry registered under the name, or none (also when ambiguous). Looking up adds
    // nothing, so names read from a stream never grow the registry.
    Ref<IMetaInfo> GetMetaInfoParNom(const QString& ANom) const;

    // The number of entries under the name, -1 when the name has no list.
    qsizetype NombreEntrees(const QString& ANom) const;
    // The number of names that have a list.
    qsizetype NombreNoms() const { return FAssocStringInterface.size(); }

private:
    QList<Ref<IMetaInfo>>& Liste(const QString& ANom);

    QHash<QString, QList<Ref<IMetaInfo>>> FAssocStringInterface;
    QHash<TGUID, Ref<IMetaInfo>> FAssocGuidInterface;
};

// Base of the instantiators: holds the class whose instances it creates.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
    ZV_CLASSE(TCustomInstanciateur, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The family's constructor of instances of the class, as a function (the platform's virtual
    // constructor); none in instantiators that create otherwise.
    using TypeFabrique = TObject* (*)();

    explicit TCustomInstanciateur(const TClasse& AClasse, TypeFabrique AFabrique = nullptr)
        : TObjetInterfacable(true), FClasse(&AClasse), FFabrique(AFabrique) {}
    // A new instance from the factory, owned by the caller; none without a factory.
    TObject* Instancier() override { return FFabrique ? FFabrique() : nullptr; }
    Ref<IInterface> InstancierInterface() override;
    const TClasse& GetClasse() const { return *FClasse; }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;
    const TClasse* FClasse;
    TypeFabrique FFabrique;
};

// Static class owning the registry and its lock. The look-ups do not take the lock: callers that
// may race with another thread bracket them with EntrerSectionCritique/SortirSectionCritique
// (or hold a TVerrouMetaInfo).
class TSingletonMetaInfo : public TClasseFinalisable {
public:
    TSingletonMetaInfo() = delete;

    // Declares an entry by GUID, or returns the one already declared with that GUID.
    static Ref<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const QString& ANom,
                                      const QStringList& AAutresNoms = {});
    // The entry of a class, created on first request together with those of its ancestors.
    static Ref<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
    // The single entry registered under the name (any case), or none (also when ambiguous); adds
    // nothing.
    static Ref<IMetaInfo> GetMetaInfoParNom(const QString& ANom);
    // The number of names the registry holds.
    static qsizetype NombreNoms();

    static void EntrerSectionCritique();
    static void SortirSectionCritique();
    static void FinaliserSectionCritique();
    // Frees the registry (class finalisation at program end).
    static void Finaliser();
};

class TVerrouMetaInfo {
public:
    TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
    ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
    TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
    TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// The class's entry; when it does not yet answer IInstanciateur, declares the class's
// instantiators on it first (the class operation DeclarerInstanciateurs of its family).
Ref<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse);

} // namespace zv
