#include "storage/displayed/gestionnairebaseaffichee.h"

#include "application/journals/journauxevenements.h"
#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/guid.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/informationapplication.h"
#include "foundation/process/lignedecommande.h"
#include "foundation/text/format.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netformatter.h"
#include "storage/displayed/etapesbaseaffichee.h"
#include "storage/displayed/recuperationbackupnetbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sessions/debugnetbase.h"
#include "storage/sessions/listenetbases.h"
#include "storage/sessions/netbasetrans.h"
#include "storage/sessions/sessiondetravail.h"

#include <QtCore/QFileInfo>

namespace zv {

namespace gestionnairebaseaffichee {

// Hides a progress window when the step ends, on failure too.
struct TMasquerProgression {
    IProgressionFichier* FProgression;
    ~TMasquerProgression() {
        if (FProgression)
            FProgression->Masquer();
    }
};

template <class I>
Ref<I> ExtensionRecensee() {
    Ref<I> extension;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions())
        TSingletonDictionnaireExtensions::TryGet(extension);
    return extension;
}

std::unique_ptr<TGestionnaireNetBaseAffichee> Gestionnaire(IIHMGestionFichier* AIHMGestionFichier) {
    return TSingletonDictionnaireExtensions::Get<IInstanciateurGestionNetBaseAffichee>()->Instancier(AIHMGestionFichier);
}

} // namespace gestionnairebaseaffichee

using namespace gestionnairebaseaffichee;

// ---- TGestionnaireNetBaseAffichee

TGestionnaireNetBaseAffichee::TGestionnaireNetBaseAffichee(IListeNetBases* AListeNetBases,
                                                           IIHMGestionFichier* AIHMGestionFichier)
    : FListeNetBases(AListeNetBases), FIHMGestionFichier(AIHMGestionFichier) {}

TGestionnaireNetBaseAffichee::~TGestionnaireNetBaseAffichee() = default;

TBaseXi* TGestionnaireNetBaseAffichee::GetBaseXi() {
    return FListeNetBases ? FListeNetBases->BaseXi(0) : nullptr;
}

void TGestionnaireNetBaseAffichee::AjouterFonction(const TGUID& AIID, IInterface* AFonction) {
    FListeFonctions.insert(GUIDToString(AIID), AFonction);
}

Ref<IInterface> TGestionnaireNetBaseAffichee::GetFonction(const TGUID& AIID) const {
    return FListeFonctions.value(GUIDToString(AIID));
}

Ref<IProgressionFichier> TGestionnaireNetBaseAffichee::AfficherProgression(const QString& ATexte, uint32_t AOptions) {
    Ref<IProgressionFichier> progression = FIHMGestionFichier ? FIHMGestionFichier->CreerProgression(ATexte, AOptions)
                                                              : Ref<IProgressionFichier>();
    if (progression)
        progression->Afficher();
    return progression;
}

void TGestionnaireNetBaseAffichee::AbandonnerBaseCourante() {
    if (TNetBase* base = FListeNetBases->NetBase(0)) {
        try {
            base->FermerBase();
        } catch (const std::exception&) {
            // The base goes all the same.
        }
    }
    FListeNetBases->SupprimerNetBase(0);
}

bool TGestionnaireNetBaseAffichee::LireBase(const QString& ANomFichier, QString& ATracesDebug,
                                            const QString& ANomFichierEnregistrerSous,
                                            TypeOptionsLireBase AOptionsLireBase) {
    ATracesDebug.clear();
    const bool sansMessages = AOptionLireBase(AOptionsLireBase, TypeOptionLireBase::OLB_DesactiverMessagesMetiersBase);
    QString recuperation;
    bool lue = false;
    {
        const Ref<IProgressionFichier> progression = AfficherProgression(QString(), options_progression::Pourcentage);
        const TMasquerProgression masquer{progression.get()};
        TNetBase* base = FListeNetBases->CreerNetBase(0, nullptr);
        // What the base's reporter kept of the read, before the base goes on failure.
        const auto copierTraces = [base, &ATracesDebug] {
            if (IDebugNetBase* debug = base->DebugNetBase())
                debug->GetDerniereErreur(ATracesDebug);
        };
        try {
            if (!QFileInfo(ANomFichier).isFile())
                throw EExceptionNet(Format(QStringLiteral("Fichier inexistant ou inacessible (%s)"), {ANomFichier}));
            if (sansMessages)
                base->EntrerEtat(etats_net_base::SansMessagesMetiers);
            lue = FILireBase && FILireBase->Lire(base, ANomFichier, AOptionsLireBase, ANomFichierEnregistrerSous,
                                                 progression.get());
            copierTraces();
        } catch (const EExceptionAbandonPourRecuperationBackup& e) {
            copierTraces();
            recuperation = e.FNomFichierBackup;
            AbandonnerBaseCourante();
        } catch (...) {
            copierTraces();
            AbandonnerBaseCourante();
            throw;
        }
        if (recuperation.isEmpty()) {
            if (!lue)
                AbandonnerBaseCourante();
            else if (sansMessages)
                base->QuitterEtat(etats_net_base::SansMessagesMetiers);
        }
    }
    if (recuperation.isEmpty())
        return lue;
    if (!FermerBaseElementaire(false))
        return false;
    return LireBase(recuperation, ATracesDebug, ANomFichierEnregistrerSous, AOptionsLireBase);
}

bool TGestionnaireNetBaseAffichee::CreerBase(IParametrageCreationBase* AParametrageCreationBase,
                                             const QString& ANomFichierOuRepInitial) {
    // The parameter object made here goes after the reference to it.
    std::unique_ptr<TObjetInterfacable> objetParametrage;
    Ref<IParametrageCreationBase> parametrage(AParametrageCreationBase);
    if (!parametrage) {
        if (FIGestionParametresCreationBase)
            objetParametrage.reset(FIGestionParametresCreationBase->CreerParametrage());
        parametrage = Supports<IParametrageCreationBase>(static_cast<IInterface*>(objetParametrage.get()));
        if (!parametrage)
            throw Exception(QStringLiteral("L'objet doit implémenter l'interface IParametrageCreationBase"));
        if (FListeNetBases->NetBaseChargee(0))
            parametrage->InitialiserDepuis(FListeNetBases->NetBase(0));
    }
    if (!FermerBaseAvecConfirmation(false))
        return false;
    if (objetParametrage && !FIGestionParametresCreationBase->EditerParametrage(objetParametrage.get()))
        return false;
    const Ref<IProgressionFichier> progression = AfficherProgression(QString(), options_progression::Continue);
    const TMasquerProgression masquer{progression.get()};
    TNetBase* base = FListeNetBases->CreerNetBase(0, nullptr);
    bool cree = false;
    try {
        cree = FICreerBase && FICreerBase->Creer(base, parametrage.get(), progression.get(), ANomFichierOuRepInitial);
    } catch (...) {
        AbandonnerBaseCourante();
        throw;
    }
    if (!cree)
        AbandonnerBaseCourante();
    return cree;
}

bool TGestionnaireNetBaseAffichee::Enregistrer() {
    TNetBase* base = FListeNetBases->NetBase(0);
    if (!base || !FIEnregistrerBase)
        return false;
    const Ref<IProgressionFichier> progression =
        AfficherProgression(QStringLiteral("Enregistrement en cours..."), options_progression::Pourcentage);
    const TMasquerProgression masquer{progression.get()};
    return FIEnregistrerBase->Enregistrer(base, progression.get());
}

bool TGestionnaireNetBaseAffichee::EnregistrerBaseSous(const QString& ARepertoire) {
    TNetBase* base = FListeNetBases->NetBase(0);
    if (!base || !FIEnregistrerSous)
        return false;
    const Ref<IProgressionFichier> progression =
        AfficherProgression(QStringLiteral("Enregistrement en cours..."), options_progression::Pourcentage);
    const TMasquerProgression masquer{progression.get()};
    return FIEnregistrerSous->EnregistrerSous(base, QString(), ARepertoire, progression.get(), QString(), false);
}

bool TGestionnaireNetBaseAffichee::CreerUneCopie(QString& ARepertoire) {
    TNetBase* base = FListeNetBases->NetBase(0);
    if (!base || !FICreerCopieBase)
        return false;
    const Ref<IProgressionFichier> progression =
        AfficherProgression(QStringLiteral("Enregistrement en cours..."), options_progression::Continue);
    const TMasquerProgression masquer{progression.get()};
    return FICreerCopieBase->CreerCopieInteractive(base, ARepertoire);
}

bool TGestionnaireNetBaseAffichee::FermerBaseCourante(bool AEcrireParametresUtilisateur) {
    TNetBase* base = FListeNetBases->NetBase(0);
    struct TRetirer {
        IListeNetBases* FListe;
        ~TRetirer() { FListe->SupprimerNetBase(0); }
    } retirer{FListeNetBases.get()};
    if (!base->EstChargee())
        return false;
    if (auto* baseTrans = dynamic_cast<TNetBaseTrans*>(base); baseTrans && baseTrans->Session())
        baseTrans->Session()->TerminerModifications();
    if (FIGestionFermetureBase)
        FIGestionFermetureBase->Fermer(base, AEcrireParametresUtilisateur);
    else
        base->FermerBase();
    return true;
}

bool TGestionnaireNetBaseAffichee::FermerBaseAvecConfirmation(bool AQuitterApplication) {
    TNetBase* base = FListeNetBases->NetBase(0);
    if (!base)
        return true;
    if (FIGestionFermetureBase && !FIGestionFermetureBase->ConfirmerFermeture(base, AQuitterApplication))
        return false;
    return FermerBaseCourante(true);
}

bool TGestionnaireNetBaseAffichee::FermerBaseElementaire(bool AEcrireParametresUtilisateurSiNecessaire) {
    if (!FListeNetBases->NetBase(0))
        return true;
    return FermerBaseCourante(AEcrireParametresUtilisateurSiNecessaire);
}

// ---- TInstanciateurGestionNetBaseAffichee

TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee(IIHMGestionFichier* AIHMGestionFichier,
                                                                           IInformationApplication* AInformation,
                                                                           IDossierSpecial* ADossiers,
                                                                           IListeNetBases* AListeNetBases, bool AOption)
    : TImplemente(true), FIHMGestionFichier(AIHMGestionFichier), FInformation(AInformation), FDossiers(ADossiers),
      FListeNetBases(AListeNetBases), FOption(AOption) {}

std::unique_ptr<TGestionnaireNetBaseAffichee>
TInstanciateurGestionNetBaseAffichee::Instancier(IIHMGestionFichier* AIHMGestionFichier) {
    IIHMGestionFichier* ihm = AIHMGestionFichier ? AIHMGestionFichier : FIHMGestionFichier.get();
    auto gestionnaire = std::make_unique<TGestionnaireNetBaseAffichee>(FListeNetBases.get(), ihm);
    ConfigurerManager(ihm, FListeNetBases.get(), *gestionnaire);
    return gestionnaire;
}

void TInstanciateurGestionNetBaseAffichee::ConfigurerManager(IIHMGestionFichier*, IListeNetBases*,
                                                             TGestionnaireNetBaseAffichee&) {}

// ---- TInstanciateurGestionNetBaseAfficheeMonoposte

Ref<IFournisseurEtatAutorisations> TInstanciateurGestionNetBaseAfficheeMonoposte::CreerFournisseurEtatAutorisations() {
    return nullptr;
}

Ref<TListeNetFormatterClass> TInstanciateurGestionNetBaseAfficheeMonoposte::ListeFormattersCopieDeSauvegarde() {
    return CreerListeNetFormatterClassZV();
}

void TInstanciateurGestionNetBaseAfficheeMonoposte::ConfigurerManager(IIHMGestionFichier* AIHMGestionFichier,
                                                                      IListeNetBases* AListeNetBases,
                                                                      TGestionnaireNetBaseAffichee& AManager) {
    (void)AListeNetBases;
    const Ref<IGestionUtilisateurConnecte> utilisateur = ExtensionRecensee<IGestionUtilisateurConnecte>();
    const Ref<IJournauxEvenements> journaux = ExtensionRecensee<IJournauxEvenements>();
    const Ref<ICreerCopieDeSauvegardeNetBase> copieDeSauvegarde =
        zv::Creer<TAuxCreerCopieDeSauvegardeNetBase>(ListeFormattersCopieDeSauvegarde().get());
    const Ref<IFournisseurEtatAutorisations> etat = CreerFournisseurEtatAutorisations();
    const bool consultation = etat && etat->EstEnConsultation();
    const Ref<ICreerCopieBase> copie =
        zv::Creer<TAuxCreerCopieBase>(AIHMGestionFichier, FInformation.get(), copieDeSauvegarde.get());
    const Ref<IEnregistrerSous> enregistrerSous =
        zv::Creer<TAuxEnregistrerSousServeur>(AIHMGestionFichier, utilisateur.get(), journaux.get(), FInformation.get(),
                                              FDossiers.get(), copie.get(), copieDeSauvegarde.get());
    const Ref<IEnregistrerBase> enregistrer =
        zv::Creer<TAuxEnregistrerBaseServeur>(AIHMGestionFichier, utilisateur.get(), journaux.get(), FInformation.get(),
                                              FDossiers.get(), copie.get(), true, enregistrerSous.get());
    uint8_t flags = flags_fermeture::ParametresUtilisateur;
    if (consultation)
        flags |= flags_fermeture::JamaisEnregistrer;
    if (!TLigneDeCommande::ParametrePresent(QStringLiteral("UnitTests")))
        flags |= flags_fermeture::PoserQuestion;
    const Ref<IGestionFermetureBase> fermeture = zv::Creer<TAuxGestionFermetureBaseServeur>(
        AIHMGestionFichier, enregistrer.get(), utilisateur.get(), FInformation.get(), flags);
    const Ref<IGestionRecuperationBackupNetBase> recuperation = zv::Creer<TRecuperationBackupNetBase>(AIHMGestionFichier);
    const Ref<ILireBase> lire =
        zv::Creer<TAuxLireBaseServeur>(AIHMGestionFichier, etat.get(), FOption, recuperation.get(), true,
                                       FInformation.get(), enregistrerSous.get(), utilisateur.get());
    const Ref<ICreerBase> creer =
        zv::Creer<TAuxCreerBaseServeur>(AIHMGestionFichier, FInformation.get(), utilisateur.get(), copieDeSauvegarde.get());
    AManager.SetAuxEnregistrerBase(enregistrer.get());
    AManager.SetAuxEnregistrerSous(enregistrerSous.get());
    AManager.SetAuxCreerCopieBase(copie.get());
    AManager.SetAuxGestionFermetureBase(fermeture.get());
    AManager.SetAuxLireBase(lire.get());
    AManager.SetAuxCreerBase(creer.get());
}

// ---- Entry functions

bool EnregistrerBaseAffichee(IIHMGestionFichier* AIHMGestionFichier) {
    return Gestionnaire(AIHMGestionFichier)->Enregistrer();
}

bool CreerUneCopieBaseAffichee(QString& ARepertoire, IIHMGestionFichier* AIHMGestionFichier) {
    return Gestionnaire(AIHMGestionFichier)->CreerUneCopie(ARepertoire);
}

bool EnregistrerBaseAfficheeSous(const QString& ARepertoire, IIHMGestionFichier* AIHMGestionFichier) {
    return Gestionnaire(AIHMGestionFichier)->EnregistrerBaseSous(ARepertoire);
}

bool FermerBaseAfficheeAvecConfirmation(bool AQuitterApplication, IIHMGestionFichier* AIHMGestionFichier) {
    const Ref<IInstanciateurGestionNetBaseAffichee> instanciateur = ExtensionRecensee<IInstanciateurGestionNetBaseAffichee>();
    return instanciateur && instanciateur->Instancier(AIHMGestionFichier)->FermerBaseAvecConfirmation(AQuitterApplication);
}

bool FermerBaseAfficheeElementaire(bool AEcrireParametresUtilisateurSiNecessaire, IIHMGestionFichier* AIHMGestionFichier) {
    const Ref<IInstanciateurGestionNetBaseAffichee> instanciateur = ExtensionRecensee<IInstanciateurGestionNetBaseAffichee>();
    return instanciateur &&
           instanciateur->Instancier(AIHMGestionFichier)->FermerBaseElementaire(AEcrireParametresUtilisateurSiNecessaire);
}

int32_t LireBaseAffichee(const QString& ANomFichier, IIHMGestionFichier* AIHMGestionFichier,
                         const QString& ANomFichierEnregistrerSous, TypeOptionsLireBase AOptionsLireBase, TBaseXi*& ABaseXi,
                         QString& ATracesDebug) {
    ABaseXi = nullptr;
    const std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = Gestionnaire(AIHMGestionFichier);
    if (!gestionnaire->FermerBaseAvecConfirmation(false))
        return 2;
    if (!gestionnaire->LireBase(ANomFichier, ATracesDebug, ANomFichierEnregistrerSous, AOptionsLireBase))
        return 1;
    ABaseXi = gestionnaire->GetBaseXi();
    return 0;
}

int32_t LireBaseAffichee(const QString& ANomFichier, IIHMGestionFichier* AIHMGestionFichier,
                         const QString& ANomFichierEnregistrerSous, TypeOptionsLireBase AOptionsLireBase) {
    TBaseXi* baseXi = nullptr;
    QString traces;
    return LireBaseAffichee(ANomFichier, AIHMGestionFichier, ANomFichierEnregistrerSous, AOptionsLireBase, baseXi, traces);
}

bool CreerBaseAffichee(IIHMGestionFichier* AIHMGestionFichier, IParametrageCreationBase* AParametrageCreationBase,
                       const QString& ANomFichierOuRepInitial, TBaseXi*& ABaseXi) {
    ABaseXi = nullptr;
    const std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = Gestionnaire(AIHMGestionFichier);
    if (!gestionnaire->CreerBase(AParametrageCreationBase, ANomFichierOuRepInitial))
        return false;
    ABaseXi = gestionnaire->GetBaseXi();
    return true;
}

bool CreerBaseAffichee(IIHMGestionFichier* AIHMGestionFichier, IParametrageCreationBase* AParametrageCreationBase,
                       const QString& ANomFichierOuRepInitial) {
    TBaseXi* baseXi = nullptr;
    return CreerBaseAffichee(AIHMGestionFichier, AParametrageCreationBase, ANomFichierOuRepInitial, baseXi);
}

} // namespace zv
