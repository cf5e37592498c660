#pragma once
// The error report: an exception that escapes to the application's event loop is shown in the
// program's information box, with a button that sends a report (an XML document) to the maker's
// web service on a secondary thread, after the user typed a comment. The reply is ignored.

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/exception.h"
#include "foundation/time/datetime.h"
#include "foundation/types/version.h"
#include "network/http/traitementlongbloquant.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace zv {

class IInformationApplication;

class IGestionRapportErreur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7910B3FD-17AA-4BCD-8508-0893E635466F}");
    virtual void TraiterException(TObject* ASender, const Exception& AException) = 0;
};

// The application's handler of unhandled exceptions: the event loop's boundary calls the one
// installed (none: the default box).
using TGestionnaireExceptionsApplication = std::function<void(TObject* ASender, const Exception& AException)>;
void InstallerGestionnaireExceptionsApplication(TGestionnaireExceptionsApplication AGestionnaire);
// Calls the installed handler; false when there is none.
bool TraiterExceptionApplication(TObject* ASender, const Exception& AException);

// The windows the report manager shows.
class IAffichageRapportErreur {
public:
    virtual ~IAffichageRapportErreur() = default;
    // The information box, modal, with the button ABouton besides "Fermer"; a click on it runs
    // ASurBouton while the box is open.
    virtual void AfficherInformation(const QString& ATitre, const QString& AMessage, const QString& ABouton,
                                     const std::function<void()>& ASurBouton) = 0;
    // The multi-line input; false when cancelled.
    virtual bool SaisirTexteMemo(const QString& ATitreFenetre, const QString& ATitreChamp,
                                 const QString& AExplication, QString& ATexte) = 0;
};

// "yyyy-mm-ddThh:nn:ss.zzz" followed by "Z" for a zero offset, or by the offset "+hh:mm" / "-hh:mm".
QString DateHeureXmlSchema(TDateTime ADate, int32_t ADecalageUtcSecondes);
// The local offset from UTC at that local date-time.
int32_t DecalageUtcLocal(TDateTime ADate);
// The operating system: name, kernel version and word size.
QString DescriptionSysteme();

class TGestionRapportErreur : public TImplemente<TObjetInterfacable, IGestionRapportErreur> {
    ZV_CLASSE(TGestionRapportErreur, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Installs TraiterException as the application's handler.
    explicit TGestionRapportErreur(IInformationApplication* AInformationApplication);
    // Removes the handler.
    ~TGestionRapportErreur() override;

    virtual QString TexteAffichageCourant() = 0;
    // Sends a report; a failure while gathering its data is swallowed (no report).
    void EnvoyerRapport(const Exception* AException, const QString& ACommentaire, TDateTime ADate);

protected:
    void InstallerGestionnaire();

    Ref<IInformationApplication> FInformationApplication;
};

class TGestionRapportErreurAdminServeur : public TGestionRapportErreur {
    ZV_CLASSE(TGestionRapportErreurAdminServeur, TGestionRapportErreur)
public:
    TGestionRapportErreurAdminServeur(IInformationApplication* AInformationApplication,
                                      IAffichageRapportErreur* AAffichage);

    QString TexteAffichageCourant() override { return QString(); }
    // Shows the box (never for the silent abort).
    void TraiterException(TObject* ASender, const Exception& AException) override;

private:
    void CommenterEtEnvoyer();

    IAffichageRapportErreur* FAffichage;
    std::unique_ptr<Exception> FException;
    TDateTime FDateErreur{};
};

class TGestionRapportErreurGraphique : public TGestionRapportErreurAdminServeur {
    ZV_CLASSE(TGestionRapportErreurGraphique, TGestionRapportErreurAdminServeur)
public:
    // AAdresseCourante: the address of the display the user is looking at (none: empty).
    TGestionRapportErreurGraphique(IInformationApplication* AInformationApplication,
                                   IAffichageRapportErreur* AAffichage, std::function<QString()> AAdresseCourante);

    QString TexteAffichageCourant() override { return FAdresseCourante ? FAdresseCourante() : QString(); }

private:
    std::function<QString()> FAdresseCourante;
};

// The report's data besides the product's.
struct TypeDonneesRapportErreur {
    QString IdClient;
    QString IdMachine;
    TDateTime Date{};
    int32_t DecalageUtcSecondes = 0;
    QString Os;
    QString ClassName;
    QString CauseTechnique;
    QString AffichageCourant;
    QChar FormatDecimal = u',';
    QString Commentaire;
    bool Admin = false;
    bool DisqueDistant = false;
};

class TServiceRapportErreur : public TServiceRequeteHttpThreadSecondaire {
    ZV_CLASSE(TServiceRapportErreur, TServiceRequeteHttpThreadSecondaire)
public:
    TServiceRapportErreur(const QString& ANomProduit, const QString& AAdresseErreur, const TypeVersion& AVersion,
                          const QString& APaysDistrib, const QString& ANomComposant);

    // Builds the report and posts it.
    void Envoyer(const TypeDonneesRapportErreur& ADonnees);
    // The document "RapportErreur", in UTF-8.
    QByteArray ConstruireRapport(const TypeDonneesRapportErreur& ADonnees) const;
    // "RapportErreurTest.url" when active, else the maker's endpoint.
    static QString AdresseRapport();

protected:
    // The reply is ignored, and so is a failure.
    void TraiterReponse(const QByteArray&, const QString&, std::unique_ptr<Exception>) override {}

private:
    QString FNomProduit;
    QString FNomComposant;
    QString FPaysDistrib;
    TypeVersion FVersion;
    QString FAdresseErreur;
};

} // namespace zv
