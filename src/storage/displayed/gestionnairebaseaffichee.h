#pragma once
// The displayed-base manager: every command that opens, creates, saves, copies, saves under
// another name or closes the displayed base (position 0 of the list of open bases) goes through
// it. It orders the steps (etapesbaseaffichee.h), wraps them in progress windows and keeps the
// list consistent: a read or a creation that fails leaves no base at position 0.
//
// Callers keep no manager: they ask the registered IInstanciateurGestionNetBaseAffichee for a
// fresh one, call one operation and free it; the entry functions below do exactly that.

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/informationapplication.h"
#include "storage/displayed/interfacesbaseaffichee.h"
#include "storage/sessions/listenetbases.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

namespace zv {

class TBaseXi;
class TListeNetFormatterClass;

class TGestionnaireNetBaseAffichee {
public:
    TGestionnaireNetBaseAffichee(IListeNetBases* AListeNetBases, IIHMGestionFichier* AIHMGestionFichier);
    ~TGestionnaireNetBaseAffichee();
    TGestionnaireNetBaseAffichee(const TGestionnaireNetBaseAffichee&) = delete;
    TGestionnaireNetBaseAffichee& operator=(const TGestionnaireNetBaseAffichee&) = delete;

    // The database of the displayed base; none when position 0 is empty.
    TBaseXi* GetBaseXi();
    IListeNetBases* ListeNetBases() const noexcept { return FListeNetBases.get(); }
    IIHMGestionFichier* IHMGestionFichier() const noexcept { return FIHMGestionFichier.get(); }

    // Additional functions of the edition, by the GUID of their interface.
    void AjouterFonction(const TGUID& AIID, IInterface* AFonction);
    Ref<IInterface> GetFonction(const TGUID& AIID) const;
    template <class I>
    bool GetFonction(Ref<I>& AFonction) const {
        AFonction = Supports<I>(GetFonction(I::IID).get());
        return bool(AFonction);
    }

    // Reads ANomFichier into a new base at position 0. A missing file raises "Fichier inexistant ou
    // inacessible (%s)"; a failed read closes the base without writing and removes it. When the
    // user takes the newer recovery copy, the base is read again from it.
    bool LireBase(const QString& ANomFichier, QString& ATracesDebug, const QString& ANomFichierEnregistrerSous,
                  TypeOptionsLireBase AOptionsLireBase);
    // Closes the displayed base (asking), then creates a new one with AParametrageCreationBase, or
    // with parameters the user edits when none is given.
    bool CreerBase(IParametrageCreationBase* AParametrageCreationBase, const QString& ANomFichierOuRepInitial);
    bool Enregistrer();
    bool EnregistrerBaseSous(const QString& ARepertoire);
    bool CreerUneCopie(QString& ARepertoire);
    // True when position 0 is empty; false when the user keeps the base (or the save failed).
    bool FermerBaseAvecConfirmation(bool AQuitterApplication);
    bool FermerBaseElementaire(bool AEcrireParametresUtilisateurSiNecessaire);

    // The steps, given by the instantiator right after construction.
    IEnregistrerBase* AuxEnregistrerBase() const noexcept { return FIEnregistrerBase.get(); }
    void SetAuxEnregistrerBase(IEnregistrerBase* AEtape) { FIEnregistrerBase = AEtape; }
    IEnregistrerSous* AuxEnregistrerSous() const noexcept { return FIEnregistrerSous.get(); }
    void SetAuxEnregistrerSous(IEnregistrerSous* AEtape) { FIEnregistrerSous = AEtape; }
    ICreerCopieBase* AuxCreerCopieBase() const noexcept { return FICreerCopieBase.get(); }
    void SetAuxCreerCopieBase(ICreerCopieBase* AEtape) { FICreerCopieBase = AEtape; }
    IGestionFermetureBase* AuxGestionFermetureBase() const noexcept { return FIGestionFermetureBase.get(); }
    void SetAuxGestionFermetureBase(IGestionFermetureBase* AEtape) { FIGestionFermetureBase = AEtape; }
    ILireBase* AuxLireBase() const noexcept { return FILireBase.get(); }
    void SetAuxLireBase(ILireBase* AEtape) { FILireBase = AEtape; }
    ICreerBase* AuxCreerBase() const noexcept { return FICreerBase.get(); }
    void SetAuxCreerBase(ICreerBase* AEtape) { FICreerBase = AEtape; }
    IGestionParametresCreationBase* AuxGestionParametresCreationBase() const noexcept {
        return FIGestionParametresCreationBase.get();
    }
    void SetAuxGestionParametresCreationBase(IGestionParametresCreationBase* AEtape) {
        FIGestionParametresCreationBase = AEtape;
    }

private:
    // Closes the base of position 0 (false when it is not loaded) and removes it, whatever happens.
    bool FermerBaseCourante(bool AEcrireParametresUtilisateur);
    // Closes the base of position 0 without writing anything and removes it.
    void AbandonnerBaseCourante();
    Ref<IProgressionFichier> AfficherProgression(const QString& ATexte, uint32_t AOptions);

    Ref<IListeNetBases> FListeNetBases;
    Ref<IIHMGestionFichier> FIHMGestionFichier;
    QHash<QString, Ref<IInterface>> FListeFonctions;
    Ref<IEnregistrerBase> FIEnregistrerBase;
    Ref<IEnregistrerSous> FIEnregistrerSous;
    Ref<ICreerCopieBase> FICreerCopieBase;
    Ref<IGestionFermetureBase> FIGestionFermetureBase;
    Ref<ILireBase> FILireBase;
    Ref<ICreerBase> FICreerBase;
    Ref<IGestionParametresCreationBase> FIGestionParametresCreationBase;
};

class IInstanciateurGestionNetBaseAffichee : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{84FB97C8-F8DF-428E-B98E-1E40233D615D}");
    // A manager on the list of open bases with AIHMGestionFichier, or the instantiator's own one.
    virtual std::unique_ptr<TGestionnaireNetBaseAffichee> Instancier(IIHMGestionFichier* AIHMGestionFichier) = 0;
};

class TInstanciateurGestionNetBaseAffichee : public TImplemente<TObjetInterfacable, IInstanciateurGestionNetBaseAffichee> {
    ZV_CLASSE(TInstanciateurGestionNetBaseAffichee, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TInstanciateurGestionNetBaseAffichee(IIHMGestionFichier* AIHMGestionFichier, IInformationApplication* AInformation,
                                         IDossierSpecial* ADossiers, IListeNetBases* AListeNetBases, bool AOption);

    std::unique_ptr<TGestionnaireNetBaseAffichee> Instancier(IIHMGestionFichier* AIHMGestionFichier) override;

protected:
    // Gives the manager its steps and functions; nothing here.
    virtual void ConfigurerManager(IIHMGestionFichier* AIHMGestionFichier, IListeNetBases* AListeNetBases,
                                   TGestionnaireNetBaseAffichee& AManager);

    Ref<IIHMGestionFichier> FIHMGestionFichier;
    Ref<IInformationApplication> FInformation;
    Ref<IDossierSpecial> FDossiers;
    Ref<IListeNetBases> FListeNetBases;
    bool FOption;
};

// The standalone edition: the steps of etapesbaseaffichee.h, wired to each other. The connected
// user and the event journals are those registered in the dictionary of extensions, when they
// are.
class TInstanciateurGestionNetBaseAfficheeMonoposte : public TInstanciateurGestionNetBaseAffichee {
    ZV_CLASSE(TInstanciateurGestionNetBaseAfficheeMonoposte, TInstanciateurGestionNetBaseAffichee)
public:
    using TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee;

protected:
    // The steps; AuxGestionParametresCreationBase stays empty at this level.
    void ConfigurerManager(IIHMGestionFichier* AIHMGestionFichier, IListeNetBases* AListeNetBases,
                           TGestionnaireNetBaseAffichee& AManager) override;
    // Whether the program runs in consultation; none here (never).
    virtual Ref<IFournisseurEtatAutorisations> CreerFournisseurEtatAutorisations();
    // The formatter classes that read the version of an existing file: the program's.
    virtual Ref<TListeNetFormatterClass> ListeFormattersCopieDeSauvegarde();
};

// The entry functions: each takes the registered instantiator (none is the dictionary's
// "Extension non recensée" exception, except where said), makes a manager with AIHMGestionFichier
// (none: the instantiator's own), calls one operation and frees the manager.
bool EnregistrerBaseAffichee(IIHMGestionFichier* AIHMGestionFichier = nullptr);
bool CreerUneCopieBaseAffichee(QString& ARepertoire, IIHMGestionFichier* AIHMGestionFichier = nullptr);
bool EnregistrerBaseAfficheeSous(const QString& ARepertoire, IIHMGestionFichier* AIHMGestionFichier = nullptr);
// False when no instantiator is registered.
bool FermerBaseAfficheeAvecConfirmation(bool AQuitterApplication, IIHMGestionFichier* AIHMGestionFichier = nullptr);
bool FermerBaseAfficheeElementaire(bool AEcrireParametresUtilisateurSiNecessaire,
                                   IIHMGestionFichier* AIHMGestionFichier = nullptr);
// 0 read, 1 the read failed, 2 the displayed base was kept (its close refused).
int32_t LireBaseAffichee(const QString& ANomFichier, IIHMGestionFichier* AIHMGestionFichier = nullptr,
                         const QString& ANomFichierEnregistrerSous = QString(), TypeOptionsLireBase AOptionsLireBase = 0);
// Also the database read (none unless 0) and the debug traces.
int32_t LireBaseAffichee(const QString& ANomFichier, IIHMGestionFichier* AIHMGestionFichier,
                         const QString& ANomFichierEnregistrerSous, TypeOptionsLireBase AOptionsLireBase,
                         TBaseXi*& ABaseXi, QString& ATracesDebug);
bool CreerBaseAffichee(IIHMGestionFichier* AIHMGestionFichier, IParametrageCreationBase* AParametrageCreationBase,
                       const QString& ANomFichierOuRepInitial);
// Also the database created (none on failure).
bool CreerBaseAffichee(IIHMGestionFichier* AIHMGestionFichier, IParametrageCreationBase* AParametrageCreationBase,
                       const QString& ANomFichierOuRepInitial, TBaseXi*& ABaseXi);

} // namespace zv
