#pragma once
// HTML e-mails: the MIME text of an e-mail with its recipients, subject, date, identifier, an HTML
// body in 7-bit ASCII, attachments and embedded pictures, and the archive copy of a sent e-mail.
//
// The skeleton is a multipart/mixed e-mail whose first part is a multipart/related body whose first
// part is the HTML; attachments are further parts of the e-mail, pictures further parts of the
// body. Without them both multiparts reduce away and the e-mail is one text/html part.

#include "network/mail/objetmime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>

namespace zv {

struct TDateTime;
struct TypeParametresSmtp;
class TStream;

class TCourrierHtml : public TObjetMime {
public:
    enum class TypeDestinataire : uint8_t { Direct, EnCopie, EnCopieCachee };

    explicit TCourrierHtml(const QString& ASeparateur);
    ~TCourrierHtml() override;

    // An address text (FormerAdresseEMail's form or a bare address) of the kind; a CR or LF in it
    // is refused.
    void AjouterDestinataire(const QString& ADestinataire, TypeDestinataire AType);
    void AjouterDestinataire(const QStringList& ADestinataires, TypeDestinataire AType);
    // A header line of the caller's; a CR or LF in it is refused.
    void AjouterEntetePersonnalise(const QString& AEntete);

    // The whole message text, headers and body, as sent.
    QString EntetesEtContenu(const TypeParametresSmtp& AParametres) const;
    // The bare addresses of the three kinds, sorted, without duplicates.
    QStringList AdressesDestinataires() const;

    // One address text per address of AEmail (split at ";"): "\"name\" <address>", or "<address>"
    // without a name. Double quotes and angle brackets of the name and addresses become "_"; a CR
    // or LF is refused.
    static QStringList FormerAdresseEMail(const QString& APrenom, const QString& ANom, const QString& AEmail);
    // The current local date in RFC 822 form.
    static QString GetDateRfc822();
    // ADate (local) with the zone of bias ABiais minutes (UTC = local + bias): "Tue, 03 Mar 2026
    // 14:05:09 +0100" for a bias of -60.
    static QString FormaterDateRfc822(TDateTime ADate, int32_t ABiais);
    static QString DebutHTML(const QString& ATitre);
    static QString FinHTML();
    // The media type of a file name, from the text after its last "."; "application/octet-stream"
    // for an extension not known.
    static QString TypeMediaDeNomFichier(const QString& ANomFichier);
    // The text after the last "." of the name; empty without one.
    static QString ExtraireExtension(const QString& ANomCompletFichier);

    // An attachment part named after ANomPieceJointe in ASCII; empty without a stream.
    TObjetMime* AjouterPieceJointe(TStream* APieceJointe, const QString& ANomPieceJointe);
    // Turns the e-mail into its archive copy: the list of the recipients inserted at the top of
    // the body, the identifier prefixed with "Copy", and AAdresseCopie (split at ";") the only
    // recipients.
    void CreerCopieDeSauvegarde(const QString& AAdresseCopie);
    // Sets the date; the batch sender calls it on every e-mail before sending.
    virtual void Finaliser(const QString& ADateRfc822);

    const TypeListeString& Destinataires(TypeDestinataire AType) const { return FDestinataires[size_t(AType)]; }
    TObjetMime* Corps() const { return GetSection(0); }
    TObjetMime* SectionHtml() const { return Corps()->GetSection(0); }
    // Characters beyond ASCII are kept as HTML entities and given back decoded.
    QString ContenuHtml() const;
    void SetContenuHtml(const QString& AContenu);

    const QString& Titre() const { return FTitre; }
    void SetTitre(const QString& ATitre);
    const QString& NomMailer() const { return FNomMailer; }
    void SetNomMailer(const QString& ANomMailer);
    const QString& Identifiant() const { return FIdentifiant; }
    void SetIdentifiant(const QString& AIdentifiant);
    const QString& DateRfc822() const { return FDateRfc822; }
    const QString& DeLaPartDe() const { return FDeLaPartDe; }
    void SetDeLaPartDe(const QString& ADeLaPartDe);

protected:
    std::array<TypeListeString, 3> FDestinataires;
    QString FTitre;
    QString FNomMailer;
    QString FIdentifiant;
    QString FDateRfc822;
    QString FDeLaPartDe;
    TypeListeString FEntetesSup;
};

// An HTML e-mail whose body is a column of embedded pictures with captions.
class TCourrierImagesHtml : public TCourrierHtml {
public:
    // The boundary is "CorpsEMail" followed by ASeparateur.
    explicit TCourrierImagesHtml(const QString& ASeparateur);

    // A picture part of the body, identified by AIdentifiantImage, and its HTML.
    void AjouterImageCorpsEMail(TStream* AImage, const QString& ATypeMedia, const QString& AIdentifiantImage,
                                const QString& AInfoBulle, const QString& ALegende, bool AReduireImage);
    // Sets the date and writes the body: the introduction, then the pictures.
    void Finaliser(const QString& ADateRfc822) override;

    const QString& IntroductionHtml() const { return FIntroductionHtml; }
    void SetIntroductionHtml(const QString& AIntroduction) { FIntroductionHtml = AIntroduction; }

protected:
    QString FIntroductionHtml;
    QString FBalisesImgCorpsEMail;
};

} // namespace zv
