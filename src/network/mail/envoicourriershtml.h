#pragma once
// Sending a batch of HTML e-mails in one SMTP session, with one result that counts the e-mails
// sent and not sent and names the recipients whose e-mail failed.
//
//     TEnvoiCourriersHtml envoi(QStringLiteral("Zorvane"), QStringLiteral("Zorvane 2027"));
//     TCourrierHtml* courrier = envoi.AjouterCourrierHtml();
//     courrier->AjouterDestinataire(adresse, TCourrierHtml::TypeDestinataire::Direct);
//     ...
//     Ref<IResultat> resultat = envoi.EnvoyerTout(parametres, nullptr, nullptr);

#include "foundation/containers/ensemble.h"
#include "foundation/errors/resultat.h"
#include "foundation/process/progression.h"
#include "network/mail/courrierhtml.h"
#include "network/mail/parametressmtp.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace zv {

class IAttenteRetourAsynchrone;
class IInformationApplication;
class TClientSmtp;
class TTraceurSmtp;

// The result of a sending: an error when at least one e-mail was not sent.
class TResultatEnvoiCourriersHtml : public TResultat {
    ZV_CLASSE(TResultatEnvoiCourriersHtml, TResultat)
public:
    explicit TResultatEnvoiCourriersHtml(bool ALibererAZero = false) : TResultat(ALibererAZero) {}

    // The counts sent and not sent, then the lines naming the recipients of the failed e-mails.
    QString GetMessage() override;
    bool EstErreur() override;

    void AjouterEnvoye() { ++FNombreEnvoyes; }
    // One e-mail not sent: an error with AMessage as sub-result, its recipients noted.
    void AjouterEchec(const QString& AMessage, const QStringList& ADestinataires);

    int32_t NombreEnvoyes() const { return FNombreEnvoyes; }
    int32_t NombreNonEnvoyes() const { return FNombreNonEnvoyes; }
    const TypeEnsembleString& DestinatairesEnEchec() const { return FDestinatairesEnEchec; }

private:
    int32_t FNombreEnvoyes = 0;
    int32_t FNombreNonEnvoyes = 0;
    TypeEnsembleString FDestinatairesEnEchec;
};

// Named mail settings offered by the mail settings screen.
struct TypeProfilMessagerie {
    QString Identifiant;
    QString Nom;
    TypeParametresSmtp Parametres;
};
using TArrayProfilMessagerie = QList<TypeProfilMessagerie>;

class TEnvoiCourriersHtml {
public:
    // ANomGeneriqueProduit names the message identifiers, ANomProduitEtVersion is the X-Mailer.
    TEnvoiCourriersHtml(const QString& ANomGeneriqueProduit, const QString& ANomProduitEtVersion);
    // The product's name and version from the application's information.
    static std::unique_ptr<TEnvoiCourriersHtml> CreateStd(IInformationApplication* AInformationApplication);
    ~TEnvoiCourriersHtml();
    TEnvoiCourriersHtml(const TEnvoiCourriersHtml&) = delete;
    TEnvoiCourriersHtml& operator=(const TEnvoiCourriersHtml&) = delete;

    // A new e-mail of the class (derived from TCourrierHtml, built from its boundary) with its
    // boundary, mailer and identifier, owned by the batch.
    template <class T>
    T* AjouterCourrier() {
        auto courrier = std::make_unique<T>(SeparateurSuivant());
        T* resultat = courrier.get();
        Adopter(std::move(courrier));
        return resultat;
    }
    TCourrierHtml* AjouterCourrierHtml() { return AjouterCourrier<TCourrierHtml>(); }

    // Sends every e-mail of the batch in one session, then empties the batch. The result is a
    // TResultatEnvoiCourriersHtml; an error to open the session is instead an error holding the
    // batch's result so far.
    Ref<IResultat> EnvoyerTout(const TypeParametresSmtp& AParametres, IAttenteRetourAsynchrone* AAttente,
                               TTraceurSmtp* ATraceur);

    TCourrierHtml* CourrierHtml(int32_t AIndice) const;
    int32_t NombreCourriersHtml() const { return int32_t(FCourriers.size()); }
    IProgression* Progression() const { return FProgression.get(); }
    void SetProgression(IProgression* AProgression);

private:
    QString SeparateurSuivant() const;
    void Adopter(std::unique_ptr<TCourrierHtml> ACourrier);

    std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
    QString FPartieVariable;
    QString FNomMailer;
    QString FSuffixeMessageId;
    TClientSmtp* FClientSmtp = nullptr;
    Ref<IProgression> FProgression;
};

} // namespace zv
