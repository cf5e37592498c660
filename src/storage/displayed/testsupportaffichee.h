#pragma once
// Test helper (header only; tests include it, the program never): a file-handling side without
// windows whose dialogs answer from scripts and which records every message, title, dialog and
// progress window; a base of the tests that the list of open bases makes at position 0; and the
// set-up that registers the list, the manager's instantiator, the event journals and the folders.

#include "application/journals/journauxevenements.h"
#include "application/journals/testsupportjournaux.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/testsupportprocess.h"
#include "records/formatters/binaryformatter.h"
#include "storage/displayed/dialoguesgestionfichier.h"
#include "storage/displayed/gestionnairebaseaffichee.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/debugnetbase.h"
#include "storage/sessions/listenetbases.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zv::test {

class TIHMGestionFichierEssai;

class TProgressionFichierEssai : public TImplemente<TObjetInterfacable, IProgressionFichier> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TProgressionFichierEssai(TIHMGestionFichierEssai* AIHM, const QString& ATexte) : TImplemente(true), FIHM(AIHM), FTexte(ATexte) {}
    void Avancer(int32_t) override {}
    void Afficher() override;
    void Masquer() override;
    void SetTexte(const QString& ATexte) override { FTexte = ATexte; }

private:
    TIHMGestionFichierEssai* FIHM;
    QString FTexte;
};

// Every dialog answers the next scripted answer: a save or open dialog the next name (an empty
// one, or none left, cancels), the question the next answer (Yes when none left), the recovery
// dialog the next choice (No when none left).
class TIHMGestionFichierEssai : public TImplemente<TObjetInterfacable, IIHMGestionFichier, IDialoguesGestionFichier> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TIHMGestionFichierEssai() : TImplemente(true) {}

    Ref<IProgressionFichier> CreerProgression(const QString& ATexte, uint32_t AOptions) override {
        FJournal << QStringLiteral("progression %1 %2").arg(AOptions).arg(ATexte).trimmed();
        return Creer<TProgressionFichierEssai>(this, ATexte);
    }
    void AfficherException(const std::exception& AException) override {
        FJournal << QStringLiteral("exception ") + QString::fromUtf8(AException.what());
    }
    void AfficherErreur(const QString& AMessage, const QString& ATitre) override {
        if (!AMessage.isEmpty())
            FJournal << QStringLiteral("erreur [%1] %2").arg(ATitre, AMessage);
    }
    bool ChoisirFichierSauvegarde(QString& ANomFichier, const QString& AExtension, uint32_t, const QString& ATitre,
                                  const QString& ARepertoireInitial) override {
        FJournal << QStringLiteral("sauvegarde [%1] %2 %3 %4").arg(ATitre, ANomFichier, AExtension, ARepertoireInitial).trimmed();
        const QString nom = FNomsSauvegarde.isEmpty() ? QString() : FNomsSauvegarde.takeFirst();
        if (nom.isEmpty())
            return false;
        ANomFichier = nom;
        return true;
    }
    bool ChoisirFichierOuverture(QString& ANomFichier, const QString& AExtension, uint32_t) override {
        FJournal << QStringLiteral("ouverture %1 %2").arg(ANomFichier, AExtension);
        const QString nom = FNomsOuverture.isEmpty() ? QString() : FNomsOuverture.takeFirst();
        if (nom.isEmpty())
            return false;
        ANomFichier = nom;
        return true;
    }
    TypeReponseQuestion Confirmer(const QString& AQuestion) override {
        FJournal << QStringLiteral("question ") + AQuestion;
        return FReponses.isEmpty() ? TypeReponseQuestion::Oui : FReponses.takeFirst();
    }
    TypeChoixRecuperation ChoisirRecuperation(const QString& ANomBase, TDateTime, TDateTime) override {
        FJournal << QStringLiteral("récupération ") + ANomBase;
        return FChoixRecuperation.isEmpty() ? TypeChoixRecuperation::Non : FChoixRecuperation.takeFirst();
    }

    // The lines starting with APrefixe.
    QStringList Lignes(const QString& APrefixe) const {
        QStringList lignes;
        for (const QString& ligne : FJournal)
            if (ligne.startsWith(APrefixe))
                lignes << ligne;
        return lignes;
    }

    QStringList FJournal;
    QStringList FNomsSauvegarde;
    QStringList FNomsOuverture;
    QList<TypeReponseQuestion> FReponses;
    QList<TypeChoixRecuperation> FChoixRecuperation;
    // Progress windows shown and not hidden yet.
    int32_t FProgressionsVisibles = 0;
};

inline void TProgressionFichierEssai::Afficher() {
    ++FIHM->FProgressionsVisibles;
    FIHM->FJournal << QStringLiteral("afficher");
}

inline void TProgressionFichierEssai::Masquer() {
    --FIHM->FProgressionsVisibles;
    FIHM->FJournal << QStringLiteral("masquer");
}

// The base of the tests as the list makes it: it gives a clone, and keeps its user's parameters,
// a text, in its user's ".util" file when it works with them.
class TNetBaseAfficheeEssai : public TNetBaseTransEssai {
public:
    TNetBaseAfficheeEssai(TBaseXiNet* ABaseXi, uint32_t AEtats, int32_t APosition, bool AAvecParametres)
        : TNetBaseTransEssai(ABaseXi, AEtats, APosition), FAvecParametres(AAvecParametres) {}

    bool AvecParametresUtilisateurs() override { return FAvecParametres; }
    void ApresEnregistrerSous(const QString& AAncienNom) override { FAnciensNoms << AAncienNom; }

    bool FAvecParametres;
    QString FParametres;
    QStringList FAnciensNoms;
    int32_t FInitialisations = 0;

protected:
    std::unique_ptr<TNetBase> CreerClone() override {
        return std::make_unique<TNetBaseTransEssai>(static_cast<TBaseXiNet*>(BaseXi()),
                                                    Etats() | 1u << etats_net_base::SansPersonnalisation, Position());
    }
    void LireParametresUtilisateurs(TBinaryFormatter& AFormateur) override { AFormateur.LireChaine(FParametres); }
    void EcrireParametresUtilisateurs(TBinaryFormatter& AFormateur) override { AFormateur.EcrireChaine(FParametres); }
    void InitialiserParametresUtilisateurs() override {
        FParametres = QStringLiteral("défaut");
        ++FInitialisations;
    }
};

class TSessionSuivieEssai : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

class TInstanciateurBaseAfficheeEssai : public TCustomInstanciateurBase {
public:
    TInstanciateurBaseAfficheeEssai() : TCustomInstanciateurBase(false) {}
    // The list frees both.
    void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        auto* baseXi = CreerBaseXi<TBaseXiNet>(ARang).release();
        ABaseXi = baseXi;
        auto* base = new TNetBaseAfficheeEssai(baseXi, 0, ARang, FAvecParametres);
        base->SetPersonnalisation(this);
        base->SetDebugNetBase(Creer<TDebugNetBase>(false).get());
        ANetBase = base;
    }
    Ref<IServicePublicationBase> GetServicePublication() override { return {}; }
    Ref<ISessionDeTravail> CreerSessionDeTravail(TNetBase* ANetBase) override {
        return Creer<TSessionSuivieEssai>(&static_cast<TNetBaseTrans*>(ANetBase)->Invocateurs(), ANetBase);
    }

    bool FAvecParametres = false;
};

// The list of open bases on the bases of the tests, the standalone manager's instantiator with
// the scripted file-handling side, event journals, and the application folders in "App" of a
// temporary folder, all registered for the lifetime of the object.
struct TBaseAfficheeEssai {
    TBaseAfficheeEssai() {
        InitialiserStockage();
        FDossiers = Creer<TDossierSpecialEssai>(Chemin(QStringLiteral("App")));
        FListe = Creer<TListeNetBases>(FInstanciateurBase.get(), nullptr);
        FInstanciateur = Creer<TInstanciateurGestionNetBaseAfficheeMonoposte>(FIHM.get(), nullptr, FDossiers.get(),
                                                                              FListe.get(), false);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(FListe.get()));
        TSingletonDictionnaireExtensions::AjouterExtension<IInstanciateurGestionNetBaseAffichee>(
            IInstanciateurGestionNetBaseAffichee::IID, FInstanciateur.get());
        TSingletonDictionnaireExtensions::AjouterExtension<IJournauxEvenements>(IJournauxEvenements::IID, FJournaux.get());
    }
    ~TBaseAfficheeEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        FListe->Vider();
    }
    // Registers AInstanciateur in place of the one registered.
    void RecenserInstanciateur(TInstanciateurGestionNetBaseAffichee* AInstanciateur) {
        FInstanciateur = AInstanciateur;
        TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
        TSingletonDictionnaireExtensions::AjouterExtension<IInstanciateurGestionNetBaseAffichee>(
            IInstanciateurGestionNetBaseAffichee::IID, AInstanciateur);
    }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }
    TNetBaseAfficheeEssai* Base() const { return static_cast<TNetBaseAfficheeEssai*>(FListe->NetBase(0)); }
    TBaseXiNet* Xi() const { return static_cast<TBaseXiNet*>(FListe->BaseXi(0)); }
    // A base file ANom holding the rooms given, written by a program of version AVersion (the
    // current one when empty).
    QString EcrireBase(const QString& ANom, const QStringList& ASalles, const TypeVersion& AVersion = {}) {
        std::unique_ptr<TVersionProgrammeEssai> version;
        if (!AVersion.Numeros.empty())
            version = std::make_unique<TVersionProgrammeEssai>(AVersion);
        TBaseTransEssai essai;
        for (const QString& salle : ASalles)
            essai.AjouterSalle(salle.toUtf8().constData());
        QDir().mkpath(QFileInfo(Chemin(ANom)).absolutePath());
        essai.Base().Fichier()->SetExtension(QLatin1Char('.') + QFileInfo(ANom).suffix());
        essai.Base().Creer(Chemin(ANom));
        return Chemin(ANom);
    }
    QStringList Salles() const {
        QStringList noms;
        for (uint32_t n = 1; Xi() && noms.size() < Xi()->FSalles->NbArticles(); ++n)
            if (const TypeSalleNet* s = Xi()->FSalles->Donnees(n))
                noms << s->Nom;
        return noms;
    }

    QTemporaryDir FDossier;
    Ref<TIHMGestionFichierEssai> FIHM = Creer<TIHMGestionFichierEssai>();
    Ref<TJournauxEvenementsEssai> FJournaux = Creer<TJournauxEvenementsEssai>();
    Ref<TInstanciateurBaseAfficheeEssai> FInstanciateurBase = Creer<TInstanciateurBaseAfficheeEssai>();
    Ref<TDossierSpecialEssai> FDossiers;
    Ref<TListeNetBases> FListe;
    Ref<TInstanciateurGestionNetBaseAffichee> FInstanciateur;
};

} // namespace zv::test
