#pragma once
// The frame every parameter block of a base shares: the block's short name at its head, checked on
// reading, and the canary 0xFFEFCDAB placed between groups of values, so that a reader of a wrong
// layout stops at once instead of reading shifted values. The blocks of a base are kept by the
// unit "PARAMBASE", which receives the "MP" commands of their changes.

#include "storage/basefile/commandes.h"
#include "storage/units/netdonnee.h"

#include <QtCore/QHash>

#include <memory>

namespace zv {

class TBinaryFormatter;
class TNetBaseTrans;
class TParametresBase;

// The link an in-memory parameter record holds to its stored block.
class IPersistanceParametresBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B6D21F98-0E4C-4A73-8C59-F3A7E16B2D04}");
    // Asks the base to record a command for the parameters changed.
    virtual void NotifierModification(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres,
                                      bool AForcer) = 0;
    // A parameter changed: the loaded base is marked as changed; true when the change is not
    // journalled (the base's second switch is off). True with no base.
    virtual bool ModificationLocale() = 0;
    virtual int32_t PositionBase() = 0;
    virtual QString NomFichierBase() = 0;
    virtual bool BaseChargee() = 0;
};

class TNetParametresBase : public TImplemente<TObjetInterfacable, IPersistanceParametresBase> {
    ZV_CLASSE(TNetParametresBase, TObjetInterfacable)
public:
    static constexpr uint32_t Canary = 0xFFEFCDABu;

    // ABase and AParametres are not owned; either may be none.
    TNetParametresBase(TNetBaseTrans* ABase, TParametresBase* AParametres, const QString& ANom);

    // The block's name. A block class reads or writes its own fields after calling these.
    virtual void Lire(TBinaryFormatter& AFormateur);
    virtual void Ecrire(TBinaryFormatter& AFormateur);
    // Replays the values of an "MP" command for AIndex; a block class with a record gives them to it.
    virtual void Affecter(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres);

    static void EcrireCanary(TBinaryFormatter& AFormateur);
    // Raises EExceptionLectureFichier "Canary non vérifié (décalage ?)" for any other value.
    static void LireCanary(TBinaryFormatter& AFormateur);

    const QString& Nom() const noexcept { return FNom; }
    TParametresBase* Parametres() const noexcept { return FParametres; }

    void NotifierModification(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres,
                              bool AForcer) override;
    bool ModificationLocale() override;
    int32_t PositionBase() override;
    QString NomFichierBase() override;
    bool BaseChargee() override;

private:
    QString FNom;
    TNetBaseTrans* FBase;
    TParametresBase* FParametres;
};

class TDictionnaireNetParametresBase {
public:
    // A second block of the same name is a fault of the caller.
    void AjouterNetParametresBase(std::unique_ptr<TNetParametresBase> ABloc);
    TNetParametresBase* GetParametre(const QString& ANom) const;

private:
    QHash<QString, std::shared_ptr<TNetParametresBase>> FBlocs;
};

// "PARAMBASE": no content of its own in the file; replays "MP" commands on its blocks.
class TNetDonneeParametresBase : public TCustomNetDonnee {
    ZV_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
public:
    explicit TNetDonneeParametresBase(TNetBase* ABase);

    // None is ignored.
    void AjouterNetParametresBase(std::unique_ptr<TNetParametresBase> ABloc);
    TDictionnaireNetParametresBase& Dictionnaire() noexcept { return FDictionnaire; }

    void LireEntete(TBinaryFormatter&, Ref<IErreur>&) override {}
    void LireDonnees(TBinaryFormatter&, Ref<IErreur>&) override {}
    void EcrireEntete(TBinaryFormatter&, Ref<IErreur>&) override {}
    void EcrireDonnees(TBinaryFormatter&, Ref<IErreur>&) override {}
    // An "MP" naming a block it does not keep is ignored.
    void AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>& AErreur) override;

private:
    TDictionnaireNetParametresBase FDictionnaire;
};

} // namespace zv
