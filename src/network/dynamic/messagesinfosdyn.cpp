#include "network/dynamic/messagesinfosdyn.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/xml/documentxml.h"
#include "network/utilities/comparateurloginschiffres.h"

namespace zv {

namespace messagesinfosdyn {

const QString DonneesMessage = QStringLiteral("Données insuffisantes pour afficher le message correctement");
const QString DonneesMenu = QStringLiteral("Données insuffisantes pour afficher le menu correctement");

// The text of the node an expression selects, or none.
bool Texte(const TNoeudXml& ANoeud, const QString& AXPath, QString& ATexte) {
    const TNoeudXml n = ANoeud.SelectionnerNoeud(AXPath);
    if (!n)
        return false;
    ATexte = n.Valeur();
    return true;
}

bool Concerne(TypeEnsCibleInfosDyn ACiblesUtilisateur, TypeEnsCibleInfosDyn ACibles,
              const TypeLicencesInfosDyn& ALicences, const TypeLicenceInfosDyn& ALicence) {
    return ((ACiblesUtilisateur | EnsCible(CID_Tous)) & ACibles) != 0 && ALicence.EstConcerne(ALicences);
}

TypeLicencesInfosDyn Licences(const TNoeudXml& ANoeud) {
    TypeLicencesInfosDyn licences;
    QString texte;
    if (!Texte(ANoeud, QStringLiteral("licence/text()"), texte) || !ConvertStrToEnsLicenceInfosDyn(texte, licences))
        licences = {};
    return licences;
}

} // namespace messagesinfosdyn

bool TypeLicenceInfosDyn::EstConcerne(const TypeLicencesInfosDyn& ALicences) const {
    return ModeUtilisation <= 7 && (ALicences.ModesUtilisation & (1u << ModeUtilisation)) &&
           (ALicences.InfosLicence & ~InfosLicence) == 0;
}

bool ConvertStrToEnsCibleInfosDyn(const QString& AStrValue, TypeEnsCibleInfosDyn& ACible) {
    static const std::pair<const char16_t*, TypeCibleInfosDyn> mots[] = {
        {u"tous", CID_Tous}, {u"prof", CID_Professeur}, {u"admin", CID_Administrateur},
        {u"spr", CID_SPR},   {u"consultant", CID_Consultant}, {u"autre", CID_Autre}};
    ACible = 0;
    for (const QString& mot : AStrValue.split(u','))
        for (const auto& [texte, cible] : mots)
            if (mot.compare(QString::fromUtf16(texte), Qt::CaseInsensitive) == 0)
                ACible |= EnsCible(cible);
    return ACible != 0;
}

bool ConvertStrToEnsLicenceInfosDyn(const QString& AStrValue, TypeLicencesInfosDyn& ALicences) {
    static const std::pair<const char16_t*, TypeModeUtilisation> modes[] = {
        {u"normal", MU_Normal}, {u"demo", MU_Demonstration}, {u"evaluation", MU_Evaluation},
        {u"pedagogique", MU_Pedagogique}, {u"location", MU_Location}};
    static const std::pair<const char16_t*, TypeInfoLicenceInfosDyn> infos[] = {
        {u"heberge", ILID_Heberge}, {u"!heberge", ILID_NonHeberge}, {u"sms", ILID_SMS},
        {u"!sms", ILID_NonSMS},     {u"pointnet", ILID_PointNet},  {u"!pointnet", ILID_NonPointNet}};
    ALicences = {0, 0};
    for (const QString& mot : AStrValue.split(u',')) {
        if (mot.compare(u"tous", Qt::CaseInsensitive) == 0)
            ALicences.ModesUtilisation |= ModesUtilisationTous;
        for (const auto& [texte, mode] : modes)
            if (mot.compare(QString::fromUtf16(texte), Qt::CaseInsensitive) == 0)
                ALicences.ModesUtilisation |= uint8_t(1u << mode);
        for (const auto& [texte, info] : infos)
            if (mot.compare(QString::fromUtf16(texte), Qt::CaseInsensitive) == 0)
                ALicences.InfosLicence |= EnsLicence(info);
    }
    return ALicences.ModesUtilisation != 0;
}

void TFeuilleDeStyle::LoadFromXML(const TNoeudXml& AStyle) {
    FVersion = AStyle ? AStyle.Attribut(QStringLiteral("version")) : QString();
    FHTML = AStyle ? AStyle.Texte() : QString();
}

bool TMessageRSS::LoadFromXML(const TNoeudXml& AItem, QString& AErreur) {
    using messagesinfosdyn::Texte;
    QString cibles, priorite;
    if (!Texte(AItem, QStringLiteral("guid/text()"), FGUID) || !Texte(AItem, QStringLiteral("description/text()"), FHTML) ||
        !Texte(AItem, QStringLiteral("target/text()"), cibles) || !ConvertStrToEnsCibleInfosDyn(cibles, FCibles)) {
        AErreur = messagesinfosdyn::DonneesMessage;
        return false;
    }
    Texte(AItem, QStringLiteral("category/text()"), FCategorie);
    FPriorite = 0;
    if (Texte(AItem, QStringLiteral("priority/text()"), priorite) && !TryStrToInt(priorite, FPriorite))
        FPriorite = 0;
    FLicencesInfoDyn = messagesinfosdyn::Licences(AItem);
    return true;
}

bool TMessageRSS::Concerne(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const {
    return messagesinfosdyn::Concerne(ACibles, FCibles, FLicencesInfoDyn, ALicence);
}

void TMessagesRSS::LoadFromXML(const TNoeudXml& AChannel) {
    FElements.clear();
    if (!AChannel)
        return;
    for (const TNoeudXml& item : AChannel.SelectionnerNoeuds(QStringLiteral("item"))) {
        auto message = std::make_unique<TMessageRSS>();
        QString erreur;
        if (message->LoadFromXML(item, erreur))
            FElements.push_back(std::move(message));
    }
}

int32_t TMessagesRSS::CompterMessagesPourCible(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const {
    int32_t n = 0;
    for (const auto& m : FElements)
        n += m->Concerne(ACibles, ALicence);
    return n;
}

QString TMessagesRSS::GetHTML(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence,
                              const QSet<int32_t>& APriorites, const QStringList* ALus, QStringList* AAffiches) const {
    QString html;
    for (const auto& m : FElements) {
        if (!m->Concerne(ACibles, ALicence) || (!APriorites.isEmpty() && !APriorites.contains(m->FPriorite)) ||
            (ALus && ALus->contains(m->FGUID)))
            continue;
        if (!html.isEmpty())
            html += QStringLiteral("<BR><BR><HR>");
        html += m->FHTML;
        if (AAffiches)
            AAffiches->append(m->FGUID);
    }
    return html;
}

bool TMenuRSS::LoadFromXML(const TNoeudXml& AMenu, QString& AErreur) {
    using messagesinfosdyn::Texte;
    if (!Texte(AMenu, QStringLiteral("title/text()"), FCaption)) {
        AErreur = messagesinfosdyn::DonneesMenu;
        return false;
    }
    if (const TNoeudXml sousMenus = AMenu.SelectionnerNoeud(QStringLiteral("menus"))) {
        FCibles = CiblesToutes;
        FLicencesInfoDyn = {};
        FMenus = std::make_unique<TMenusRSS>();
        FMenus->LoadFromXML(sousMenus);
        return true;
    }
    if (!Texte(AMenu, QStringLiteral("link/text()"), FURL)) {
        AErreur = messagesinfosdyn::DonneesMenu;
        return false;
    }
    QString cibles;
    if (!Texte(AMenu, QStringLiteral("target/text()"), cibles) || !ConvertStrToEnsCibleInfosDyn(cibles, FCibles))
        FCibles = CiblesToutes;
    FLicencesInfoDyn = messagesinfosdyn::Licences(AMenu);
    return true;
}

bool TMenuRSS::Concerne(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const {
    return messagesinfosdyn::Concerne(ACibles, FCibles, FLicencesInfoDyn, ALicence);
}

void TMenusRSS::LoadFromXML(const TNoeudXml& ANoeud) {
    FElements.clear();
    if (!ANoeud)
        return;
    for (const TNoeudXml& noeud : ANoeud.SelectionnerNoeuds(QStringLiteral("menu"))) {
        auto menu = std::make_unique<TMenuRSS>();
        QString erreur;
        if (menu->LoadFromXML(noeud, erreur))
            FElements.push_back(std::move(menu));
    }
}

int32_t TMenusRSS::CompterMenusPourCible(TypeEnsCibleInfosDyn ACibles, const TypeLicenceInfosDyn& ALicence) const {
    int32_t n = 0;
    for (const auto& m : FElements) {
        n += m->Concerne(ACibles, ALicence);
        if (m->FMenus)
            n += m->FMenus->CompterMenusPourCible(ACibles, ALicence);
    }
    return n;
}

void TUsersMessagesLus::LoadFromXML(const TNoeudXml& AUsers) {
    FElements.clear();
    if (!AUsers)
        return;
    for (const TNoeudXml& user : AUsers.SelectionnerNoeuds(QStringLiteral("user"))) {
        TUserMessagesLus lus;
        try {
            lus.FLogin.DepuisTexte(user.Attribut(QStringLiteral("login")));
        } catch (const Exception&) {
            continue;
        }
        for (const TNoeudXml& guid : user.SelectionnerNoeuds(QStringLiteral("item_guid")))
            if (const QString texte = guid.Texte(); !texte.isEmpty())
                lus.FGuids.append(texte);
        if (TUserMessagesLus* existant = Chercher(lus.FLogin))
            existant->FGuids += lus.FGuids;
        else
            FElements.push_back(std::move(lus));
    }
}

void TUsersMessagesLus::Filtrer(const QStringList& AGuids) {
    for (TUserMessagesLus& lus : FElements)
        lus.FGuids.removeIf([&](const QString& AGuid) { return !AGuids.contains(AGuid); });
}

void TUsersMessagesLus::SaveToXML(TNoeudXml AUsers) const {
    for (const TUserMessagesLus& lus : FElements) {
        TNoeudXml user = AUsers.AjouterElement(QStringLiteral("user"));
        user.SetAttribut(QStringLiteral("login"), lus.FLogin.EnTexte());
        for (const QString& guid : lus.FGuids)
            user.AjouterElement(QStringLiteral("item_guid")).AjouterTexte(guid);
    }
}

TUserMessagesLus* TUsersMessagesLus::Chercher(const TypeLoginChiffre& ALogin) {
    Ref<IComparateurEgaliteLogins> comparateur = Creer<TComparateurLoginsChiffres>();
    for (TUserMessagesLus& lus : FElements)
        if (comparateur->Equals(lus.FLogin, ALogin))
            return &lus;
    return nullptr;
}

TElementMenu* TElementMenu::Inserer(int32_t APosition, std::unique_ptr<TElementMenu> AElement) {
    TElementMenu* element = AElement.get();
    if (APosition < 0 || APosition >= int32_t(Enfants.size()))
        Enfants.push_back(std::move(AElement));
    else
        Enfants.insert(Enfants.begin() + APosition, std::move(AElement));
    return element;
}

} // namespace zv
