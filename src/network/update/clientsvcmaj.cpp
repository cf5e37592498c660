#include "network/update/clientsvcmaj.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/errors/resultat.h"
#include "foundation/process/informationapplication.h"
#include "foundation/process/messagesimple.h"
#include "foundation/text/format.h"
#include "foundation/xml/documentxml.h"
#include "network/channel/finapplication.h"

namespace zv {

namespace clientsvcmaj {

const QString& TexteDejaDerniereVersion() {
    static const QString t = QStringLiteral("Vous disposez déjà de la dernière version.");
    return t;
}

QString Question(bool ADisponible) {
    return ADisponible ? QStringLiteral("Une version plus récente est disponible. Voulez-vous l'installer ?")
                       : QStringLiteral("Voulez-vous télécharger et installer une version plus récente ?");
}

// Simple messages: kind 1 a confirmation, buttons Yes (bit 0) and No (bit 1); 6 yes, 7 no.
constexpr uint8_t GenreConfirmation = 1;
constexpr uint16_t BoutonsOuiNon = 3;
constexpr int32_t ReponseNon = 7;

} // namespace clientsvcmaj

using namespace clientsvcmaj;

void TClientSvcMaj::ChargerJournal(const QStringList& ACategories, int32_t AIndiceJournal,
                                   std::unique_ptr<TDocumentXml>& ADocument) {
    ADocument = std::make_unique<TDocumentXml>();
    const QString texte = FClient->GetJournal(ACategories, AIndiceJournal);
    ADocument->Charger(texte);
}

void TClientSvcMaj::RechercherMiseAJour() {
    if (FClient->GetParametres().OptionsMaj.Contient(TypeOptionSvcMaj::osmDerniereVersion))
        VerifierDerniereVersion(false);
    else
        ProposerVersion(FClient->GetVersionDisponible(), true, false);
}

bool TClientSvcMajGraphique::Demander(const QString& AQuestion, bool ASilencieux) {
    if (ApplicationSeTermine())
        return false;
    if (ASilencieux && FAccepterSilencieusement)
        return true;
    if (ASilencieux && FConfirmationAvecDelai)
        return AfficherMessageSimpleAvecDelai(AQuestion, QString(), 20000, GenreConfirmation, BoutonsOuiNon, 0, 0)
               != ReponseNon;
    return QuestionOuiNonSimple(AQuestion, QString()) == 6;
}

void TClientSvcMajGraphique::Informer(const QString& ATexte) {
    if (!ApplicationSeTermine())
        MessageSimpleInformation(ATexte);
}

template <class F>
void TClientSvcMajGraphique::Garde(F AEtapes) {
    try {
        AEtapes();
    } catch (const EAbort&) {
        // not connected: nothing to show
    } catch (const EResultat& e) {
        const Ref<IErreurTypeMimeNonValide> mime = Supports<IErreurTypeMimeNonValide>(const_cast<EResultat&>(e).GetResultat());
        const Ref<IInterfaceUtilisateurSvcMaj> ui = InterfaceUtilisateurSvcMaj();
        if (mime && ui)
            ui->AfficherPageHtml(QStringLiteral("Mise à jour impossible"),
                                 QStringLiteral("Un proxy empêche la mise à jour automatique d'Maravel de fonctionner "
                                                "correctement."),
                                 mime->ContenuReponse(), e.Message());
        else
            Informer(e.Message());
    } catch (const Exception& e) {
        Informer(e.Message());
    }
}

void TClientSvcMajGraphique::VerifierDerniereVersion(bool ASilencieux) {
    TypeVersion courante;
    FClient->InformationApplication()->GetVersion(courante);
    TypeVersion trouvee;
    try {
        FClient->ChercherDerniereVersion(!ASilencieux, trouvee);
        FClient->SetVersionDisponible(trouvee);
    } catch (const EAbort&) {
        return;
    } catch (const Exception& e) {
        if (!ASilencieux)
            Informer(e.Message());
        return;
    }
    if (ASilencieux && !FClient->GetParametres().MajDemarrage)
        return;
    if (!(trouvee > courante)) {
        if (!ASilencieux)
            Informer(TexteDejaDerniereVersion());
        return;
    }
    EtapesInstallation(trouvee, ASilencieux,
                       FAvertissementMotDePasse
                           ? QStringLiteral("\r\nAttention, vous pourrez être amené à saisir votre mot de passe SPR.")
                           : QString());
}

void TClientSvcMajGraphique::EtapesInstallation(const TypeVersion& AVersion, bool ASilencieux, const QString& ASuiteQuestion) {
    Garde([&] {
        const bool disponible = FClient->VersionDisponible(AVersion);
        if (!Demander(Question(disponible) + ASuiteQuestion, ASilencieux))
            return;
        Installer(AVersion, disponible, ASilencieux);
    });
}

void TClientSvcMajGraphique::Installer(const TypeVersion& AVersion, bool ADisponible, bool ASilencieux) {
    if (!ADisponible)
        FClient->TelechargerVersion(AVersion);
    if (FClient->NombreAutresClientsDeMemeExecutable() != 0
        && !Demander(Format(QStringLiteral("%s est lancé plusieurs fois. Acceptez-vous l'arrêt des autres processus pour mise "
                                           "à jour ?"),
                            {FClient->InformationApplication()->GetNomProduitEdition()}),
                     ASilencieux))
        return;
    // The service then asks the program to stop.
    FClient->InstallerVersion(AVersion);
}

void TClientSvcMajGraphique::ProposerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool ASilencieux) {
    FClient->SetVersionDisponible(AVersion);
    TypeVersion courante;
    FClient->InformationApplication()->GetVersion(courante);
    if (!(AVersion > courante)) {
        if (!ASilencieux)
            Informer(TexteDejaDerniereVersion());
        return;
    }
    const bool refuseAvant = ASilencieux && !FClient->GetParametres().MajDemarrage;
    bool disponible = false;
    try {
        disponible = FClient->VersionDisponible(AVersion);
    } catch (const EAbort&) {
        return;
    } catch (const Exception& e) {
        if (refuseAvant)
            return;
        Informer(e.Message());
    }
    QString question = Question(disponible);
    if (!AConnexionPossible) {
        question = QStringLiteral("Cette version ne vous permet pas de vous connecter.\r\n") + question;
    } else {
        if (refuseAvant || (ASilencieux && !disponible))
            return;
    }
    if (Demander(question, ASilencieux))
        Garde([&] { Installer(AVersion, disponible, ASilencieux); });
}

bool TClientSvcMajGraphiquePrincipal::VerifierMiseAJourAuLancement(bool ASilencieux) {
    VerifierDerniereVersion(ASilencieux);
    return ApplicationSeTermine();
}

void TClientSvcMaj::Arreter() {
    if (auto* client = dynamic_cast<TClientBasNiveauSvcMaj*>(FClient.get()))
        client->Arreter();
}

Ref<IClientSvcMajPrincipal> RecenserClientSvcMajMonoposte(IInformationApplication* AInformationApplication,
                                                          IPersistanceParametresApplicatif* APersistance) {
    const Ref<TClientBasNiveauSvcMaj> bas = Creer<TClientBasNiveauSvcMajGraphiqueAvecBase>(
        AInformationApplication, true, ParametresDefautClientSvcMajMonoposte(), APersistance);
    const Ref<TClientSvcMajGraphiquePrincipal> client = Creer<TClientSvcMajGraphiquePrincipal>(bas.get(), false, false, false);
    // One interface reference for both, so that withdrawing one withdraws the other.
    TSingletonDictionnaireExtensions::AjouterExtensions({IClientSvcMaj::IID, IClientSvcMajPrincipal::IID},
                                                        static_cast<TObjetInterfacable*>(client.get()));
    return Ref<IClientSvcMajPrincipal>(client.get());
}

void RetirerClientSvcMaj() {
    Ref<IClientSvcMaj> client;
    if (TSingletonDictionnaireExtensions::TryGet(client)) {
        TSingletonDictionnaireExtensions::SupprimerExtension(IClientSvcMaj::IID);
        if (auto* c = dynamic_cast<TClientSvcMaj*>(client.get()))
            c->Arreter();
    }
}

} // namespace zv
