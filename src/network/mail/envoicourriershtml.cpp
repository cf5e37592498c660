#include "network/mail/envoicourriershtml.h"

#include "foundation/errors/erreur.h"
#include "foundation/errors/exception.h"
#include "foundation/process/informationapplication.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "network/mail/clientsmtp.h"
#include "network/utilities/utilitairesreseau.h"

namespace zv {

namespace envoicourriershtml {

const QLatin1StringView cCrLfEnvoi("\r\n");

// Forgets the client and the e-mails however the sending ends.
struct TFinEnvoi {
    TClientSmtp*& FClient;
    std::vector<std::unique_ptr<TCourrierHtml>>& FCourriers;
    ~TFinEnvoi() {
        delete FClient;
        FClient = nullptr;
        FCourriers.clear();
    }
};

QString MessageDe(const std::exception& AException) {
    if (const auto* e = dynamic_cast<const Exception*>(&AException))
        return e->Message();
    return QString::fromLocal8Bit(AException.what());
}

} // namespace envoicourriershtml

using namespace envoicourriershtml;

void TResultatEnvoiCourriersHtml::AjouterEchec(const QString& AMessage, const QStringList& ADestinataires) {
    ++FNombreNonEnvoyes;
    AjouterResultat(Creer<TErreur>(AMessage).get());
    for (const QString& destinataire : ADestinataires)
        FDestinatairesEnEchec.Add(destinataire);
}

bool TResultatEnvoiCourriersHtml::EstErreur() {
    return FNombreNonEnvoyes > 0;
}

QString TResultatEnvoiCourriersHtml::GetMessage() {
    const int32_t n = FNombreEnvoyes;
    const int32_t f = FNombreNonEnvoyes;
    const int32_t t = n + f;
    if (t == 0)
        return QStringLiteral("Aucun courrier électronique n'a été envoyé");
    if (f == 0)
        return t == 1 ? QStringLiteral("Le courrier électronique a été envoyé avec succès.")
                      : Format(QStringLiteral("Les %d courriers électroniques ont été envoyés avec succès."), {t});
    QString message;
    if (n > 0) {
        message = n == 1 ? Format(QStringLiteral("Un courrier électronique sur %d a été envoyé avec succès."), {t})
                         : Format(QStringLiteral("%0:d courriers électroniques sur %1:d ont été envoyés avec succès."), {n, t});
        message += cCrLfEnvoi;
        message += f == 1 ? Format(QStringLiteral("Un courrier électronique sur %d n'a pas pu être envoyé."), {t})
                          : Format(QStringLiteral("%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés."), {f, t});
    } else {
        message = t == 1 ? QStringLiteral("Le courrier électronique n'a pas pu être envoyé.")
                         : Format(QStringLiteral("Aucun courrier électronique sur %d n'a pu être envoyé."), {t});
    }
    message += cCrLfEnvoi;
    const QStringList destinataires = FDestinatairesEnEchec.Items();
    if (destinataires.size() == 1) {
        message += Format(QStringLiteral("Le destinataire concerné est %s."), {destinataires.first()});
    } else {
        message += QStringLiteral("Les destinataires concernés sont :");
        for (const QString& destinataire : destinataires)
            message += cCrLfEnvoi + QLatin1Char('\t') + destinataire;
    }
    return message;
}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const QString& ANomGeneriqueProduit, const QString& ANomProduitEtVersion)
    : FPartieVariable(FormatDateTime(QStringLiteral("yyyymmddhhnnss"), Now(), FormatSettings())),
      FNomMailer(ANomProduitEtVersion) {
    QString generique = ANomGeneriqueProduit;
    generique.replace(QLatin1Char(' '), QLatin1Char('_'));
    FSuffixeMessageId = QLatin1Char('.') + generique + QLatin1Char('@') + NomDnsCompletPoste();
}

std::unique_ptr<TEnvoiCourriersHtml> TEnvoiCourriersHtml::CreateStd(IInformationApplication* AInformationApplication) {
    const QString produit = AInformationApplication->GetNomProduit();
    TypeVersion version;
    AInformationApplication->GetVersion(version);
    return std::make_unique<TEnvoiCourriersHtml>(produit, produit + QLatin1Char(' ') + version.EnChaine());
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

QString TEnvoiCourriersHtml::SeparateurSuivant() const {
    return QStringLiteral("NouvelleSection") + FPartieVariable + QString::number(FCourriers.size());
}

void TEnvoiCourriersHtml::Adopter(std::unique_ptr<TCourrierHtml> ACourrier) {
    ACourrier->SetNomMailer(FNomMailer);
    ACourrier->SetIdentifiant(FPartieVariable + QString::number(FCourriers.size()) + FSuffixeMessageId);
    FCourriers.push_back(std::move(ACourrier));
}

TCourrierHtml* TEnvoiCourriersHtml::CourrierHtml(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= NombreCourriersHtml())
        throw ERangeError(Format(QStringLiteral("Indice de courrier hors limites (%d)"), {AIndice}));
    return FCourriers[size_t(AIndice)].get();
}

void TEnvoiCourriersHtml::SetProgression(IProgression* AProgression) {
    FProgression = AProgression;
}

Ref<IResultat> TEnvoiCourriersHtml::EnvoyerTout(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente,
                                                TTraceurSmtp* ATraceur) {
    if (FClientSmtp)
        throw Exception(QStringLiteral("Erreur interne (réentrance)"));
    if (FCourriers.empty())
        return Creer<TErreur>(QStringLiteral("Il n'y a aucun courrier électronique à envoyer."));

    Ref<TResultatEnvoiCourriersHtml> resultat = Creer<TResultatEnvoiCourriersHtml>(true);
    const QString date = TCourrierHtml::GetDateRfc822();
    for (const auto& courrier : FCourriers)
        courrier->Finaliser(date);

    TFinEnvoi fin{FClientSmtp, FCourriers};
    try {
        FClientSmtp = new TClientSmtp(AParametres, AAttente, ATraceur);
        FClientSmtp->DebutSessionSmtp();
    } catch (const std::exception& e) {
        Ref<IResultat> erreur = Creer<TErreur>(MessageDe(e));
        erreur->AjouterResultat(resultat.get());
        return erreur;
    }

    for (const auto& courrier : FCourriers) {
        const QStringList destinataires = courrier->AdressesDestinataires();
        try {
            FClientSmtp->Envoyer(courrier->EntetesEtContenu(AParametres), destinataires);
            resultat->AjouterEnvoye();
            if (AParametres.ConserverUneCopie) {
                try {
                    courrier->CreerCopieDeSauvegarde(AParametres.AdresseDesCopies);
                    FClientSmtp->Envoyer(courrier->EntetesEtContenu(AParametres), courrier->AdressesDestinataires());
                } catch (const std::exception&) {
                    // The archive copy is a convenience: its failure leaves the e-mail sent.
                }
            }
        } catch (const std::exception& e) {
            resultat->AjouterEchec(MessageDe(e), destinataires);
        }
        if (FProgression)
            FProgression->Avancer(1);
    }
    FClientSmtp->FinSessionSmtp();
    return resultat;
}

} // namespace zv
