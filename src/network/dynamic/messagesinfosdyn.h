#pragma once
// The messages and menu entries of the dynamic information: read from the cache, chosen for the
// connected user and the installation, shown as one HTML page, marked as read, and added to a
// menu of the main window.

#include "foundation/core/interface.h"
#include "foundation/crypto/loginchiffre.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zv {

class TNoeudXml;

enum TypeCibleInfosDyn : uint8_t { CID_Tous, CID_Professeur, CID_Administrateur, CID_SPR, CID_Consultant, CID_Autre };
// A set of audiences, one bit per kind.
using TypeEnsCibleInfosDyn = uint8_t;
constexpr TypeEnsCibleInfosDyn EnsCible(TypeCibleInfosDyn ACible) { return uint8_t(1u << ACible); }
inline constexpr TypeEnsCibleInfosDyn CiblesToutes = 0x3F;

enum TypeInfoLicenceInfosDyn : uint8_t {
    ILID_Heberge, ILID_NonHeberge, ILID_SMS, ILID_NonSMS, ILID_PointNet, ILID_NonPointNet
};
using TypeInfosLicenceInfosDyn = uint8_t;
constexpr TypeInfosLicenceInfosDyn EnsLicence(TypeInfoLicenceInfosDyn AInfo) { return uint8_t(1u << AInfo); }

// The installation's usage mode.
enum TypeModeUtilisation : uint8_t { MU_Normal, MU_Demonstration, MU_Evaluation, MU_Pedagogique, MU_Location };
inline constexpr uint8_t ModesUtilisationTous = 31;

// The filter of a message or menu entry; the default is every usage mode and no feature.
struct TypeLicencesInfosDyn {
    uint8_t ModesUtilisation = ModesUtilisationTous;
    TypeInfosLicenceInfosDyn InfosLicence = 0;
};

// The installation: its usage mode and exactly one of each pair of features. Travels as 16 bits,
// the mode's ordinal in the low byte, the features in the high byte.
struct TypeLicenceInfosDyn {
    uint8_t ModeUtilisation = MU_Normal;
    TypeInfosLicenceInfosDyn InfosLicence = 0;

    static TypeLicenceInfosDyn De16Bits(uint16_t AValeur) { return {uint8_t(AValeur & 0xFF), uint8_t(AValeur >> 8)}; }
    uint16_t En16Bits() const { return uint16_t(ModeUtilisation | (InfosLicence << 8)); }
    bool EstConcerne(const TypeLicencesInfosDyn& ALicences) const;
};

// Audience words separated by ","; true when at least one is known.
bool ConvertStrToEnsCibleInfosDyn(const QString& AStrValue, TypeEnsCibleInfosDyn& ACible);
// Installation words; true when at least one usage mode is named.
bool ConvertStrToEnsLicenceInfosDyn(const QString& AStrValue, TypeLicencesInfosDyn& ALicences);

struct TFeuilleDeStyle {
    QString FVersion;
    QString FHTML;
    void LoadFromXML(const TNoeudXml& AStyle);
};

struct TMessageRSS {
    QString FGUID;
    QString FHTML;
    QString FCategorie;
    int32_t FPriorite = 0;
    TypeEnsCibleInfosDyn FCibles = 0;
    TypeLicencesInfosDyn FLicencesInfoDyn;
    // False, with the reason, when a required element is missing.
    bool LoadFromXML(const TNoeudXml& AItem, QString& AErreur);
    bool Concerne(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const;
};

class TMessagesRSS {
public:
    // The "item" children of the channel; refused ones are left out.
    void LoadFromXML(const TNoeudXml& AChannel);
    int32_t CompterMessagesPourCible(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const;
    // The messages for the user, of those priorities (any when empty), not read (when a read
    // list is given), separated by "<BR><BR><HR>"; their identifiers go to AAffiches.
    QString GetHTML(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence, const QSet<int32_t>& APriorites,
                    const QStringList* ALus, QStringList* AAffiches) const;
    const std::vector<std::unique_ptr<TMessageRSS>>& Elements() const { return FElements; }

private:
    std::vector<std::unique_ptr<TMessageRSS>> FElements;
};

class TMenusRSS;

struct TMenuRSS {
    QString FCaption;
    QString FURL;
    TypeEnsCibleInfosDyn FCibles = CiblesToutes;
    TypeLicencesInfosDyn FLicencesInfoDyn;
    // A folder's entries; none for a link.
    std::unique_ptr<TMenusRSS> FMenus;
    bool LoadFromXML(const TNoeudXml& AMenu, QString& AErreur);
    bool Concerne(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const;
};

class TMenusRSS {
public:
    // The "menu" children of ANoeud.
    void LoadFromXML(const TNoeudXml& ANoeud);
    // The entries for the user, each folder adding the count of its own entries.
    int32_t CompterMenusPourCible(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const;
    const std::vector<std::unique_ptr<TMenuRSS>>& Elements() const { return FElements; }

private:
    std::vector<std::unique_ptr<TMenuRSS>> FElements;
};

// One user's read messages.
struct TUserMessagesLus {
    TypeLoginChiffre FLogin;
    QStringList FGuids;
};

// The read marks of every user, keyed by enciphered login under the login comparer.
class TUsersMessagesLus {
public:
    // From "users"; a user whose login cannot be read is skipped.
    void LoadFromXML(const TNoeudXml& AUsers);
    // Keeps only the identifiers in AGuids.
    void Filtrer(const QStringList& AGuids);
    void SaveToXML(TNoeudXml AUsers) const;
    TUserMessagesLus* Chercher(const TypeLoginChiffre& ALogin);
    const std::vector<TUserMessagesLus>& Elements() const { return FElements; }

private:
    std::vector<TUserMessagesLus> FElements;
};

// The message window.
class IHTMLAffichable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D3F3D86A-F1FE-4141-BF38-6361DB87F1CC}");
    virtual void Afficher() = 0;
    virtual void SetHTML(const QString& AHTML) = 0;
    virtual QString GetStyleBarresDefilement() = 0;
    virtual void SetMarquageVisible(bool AVisible) = 0;
    virtual bool GetMarquageCoche() = 0;
};

// A menu entry as the dynamic information builds it; the graphical layer shows the tree as its
// menus.
class TElementMenu {
public:
    virtual ~TElementMenu() = default;
    QString Caption;
    bool Actif = true;
    std::function<void()> SurClic;
    std::vector<std::unique_ptr<TElementMenu>> Enfants;
    // At APosition, or at the end for -1; answers the entry.
    TElementMenu* Inserer(int32_t APosition, std::unique_ptr<TElementMenu> AElement);
};

// The entries the dynamic information adds, so that they can be removed again.
class TMenuItemDynamique : public TElementMenu {};

class TMenuItemDynamiqueURL : public TMenuItemDynamique {
public:
    QString FURL;
};

} // namespace zv
