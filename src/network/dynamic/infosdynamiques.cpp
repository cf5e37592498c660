#include "network/dynamic/infosdynamiques.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/lignedecommande.h"
#include "foundation/process/threadprincipal.h"
#include "foundation/systeme/registre.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/xml/documentxml.h"
#include "network/dynamic/ouvertureurl.h"
#include "network/dynamic/serviceinfosdynamiques.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

#include <thread>

namespace zv {

namespace infosdynamiques {

std::mutex VerrouReglages;
QString CleAcces;
QString DossierCache;

const QString CheminStyle = QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style");

} // namespace infosdynamiques

void DefinirCleAccesInfosDynamiques(const QString& ACle) {
    std::lock_guard verrou(infosdynamiques::VerrouReglages);
    infosdynamiques::CleAcces = ACle;
}

QString CleAccesInfosDynamiques() {
    std::lock_guard verrou(infosdynamiques::VerrouReglages);
    return infosdynamiques::CleAcces;
}

void DefinirDossierCacheInfosDynamiques(const QString& ADossier) {
    std::lock_guard verrou(infosdynamiques::VerrouReglages);
    infosdynamiques::DossierCache = ADossier;
}

QString NomFichierCache() {
    QString dossier;
    {
        std::lock_guard verrou(infosdynamiques::VerrouReglages);
        dossier = infosdynamiques::DossierCache;
    }
    const QString nom = QStringLiteral("CacheInfosDyn.xml");
    if (dossier.isEmpty()) {
        // One cache per version and interface language.
        Ref<IDossierSpecial> dossiers;
        if (EstThreadPrincipal() && TSingletonDictionnaireExtensions::TryGet(dossiers)) {
            QString chemin;
            dossiers->Dossier(TypeDossierWindows::DW_Commun, TypeNiveauDossierSpecial::NDS_AppliVersionnee,
                              ODS_Creer | ODS_Langue, nom, chemin);
            return chemin;
        }
        dossier = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zorvane");
    }
    QDir().mkpath(dossier);
    return QDir(dossier).filePath(nom);
}

TInfosDynamiques::TInfosDynamiques(const QString& ANomFichierCache) : FNomFichierCache(ANomFichierCache) {}

TInfosDynamiques::~TInfosDynamiques() = default;

void TInfosDynamiques::GetXMLCache(TDocumentXml& ADocument, bool AFromFile) {
    if (ADocument.Racine())
        return;
    if (AFromFile && QFile::exists(FNomFichierCache)) {
        try {
            ADocument.ChargerFichier(FNomFichierCache);
            if (ADocument.Racine().Nom() != u"cache_infosdyn")
                Exception(QStringLiteral("root invalide")).Raise();
        } catch (const Exception&) {
            // "Erreur Lecture Fichier XML Cache": nobody shows it; the cache is rebuilt.
            ADocument.Vider();
            QFile::remove(FNomFichierCache);
        }
        return;
    }
    ADocument.Vider();
    ADocument.Noeud().AjouterElement(QStringLiteral("cache_infosdyn"));
}

void TInfosDynamiques::EcrireXML(TDocumentXml& ADocument, const TNoeudXml& ARacineReponse) {
    if (const TNoeudXml ancienne = ADocument.Racine())
        ADocument.Noeud().SupprimerEnfant(ancienne);
    TNoeudXml racine = ADocument.Noeud().AjouterElement(QStringLiteral("cache_infosdyn"));
    racine.AjouterNoeud(ARacineReponse);
    FMessagesLus.SaveToXML(racine.AjouterElement(QStringLiteral("users")));
}

int32_t TInfosDynamiques::LireStatut() {
    int32_t statut = 2;
    if (!TryStrToInt(LireValeurSession(QStringLiteral("Infos Dynamiques")), statut) || statut < 0 || statut > 2)
        statut = 2;
    return statut;
}

void TInfosDynamiques::EcrireStatut(int32_t AStatut) {
    EcrireValeurSession(QStringLiteral("Infos Dynamiques"), QString::number(AStatut < 0 || AStatut > 2 ? 2 : AStatut));
}

void TInfosDynamiques::Charger(TDocumentXml& ADocument) {
    GetXMLCache(ADocument, true);
    const TNoeudXml n = ADocument.Noeud();
    FFeuilleDeStyle.LoadFromXML(n.SelectionnerNoeud(infosdynamiques::CheminStyle));
    FMessages.LoadFromXML(n.SelectionnerNoeud(QStringLiteral("/cache_infosdyn/InfosDynamiques/channel")));
    FMenus.LoadFromXML(n.SelectionnerNoeud(QStringLiteral("/cache_infosdyn/InfosDynamiques/menus")));
}

void TInfosDynamiques::AfficheNewsStd(TypeEnsCibleInfosDyn ACibles, uint16_t ALicenceInfosDyn, bool AForceAffichage,
                                      const TypeLoginChiffre& ALogin, const QSet<int32_t>& APriorites,
                                      IHTMLAffichable* AHTMLAffichable) {
    const TypeLicenceInfosDyn licence = TypeLicenceInfosDyn::De16Bits(ALicenceInfosDyn);
    TDocumentXml document;
    Charger(document);
    const QStringList* lus = nullptr;
    QStringList affiches;
    if (!AForceAffichage) {
        FMessagesLus.LoadFromXML(document.Noeud().SelectionnerNoeud(QStringLiteral("/cache_infosdyn/users")));
        if (const TUserMessagesLus* utilisateur = FMessagesLus.Chercher(ALogin))
            lus = &utilisateur->FGuids;
    }
    const QString html = FMessages.GetHTML(ACibles, licence, APriorites, lus, AForceAffichage ? nullptr : &affiches);
    if (!AForceAffichage && html.isEmpty())
        return;
    AHTMLAffichable->SetHTML(Format(QStringLiteral("<HTML><STYLE>%s %s</STYLE><BODY>%s</BODY></HTML>"),
                                    {FFeuilleDeStyle.FHTML, AHTMLAffichable->GetStyleBarresDefilement(), html}));
    AHTMLAffichable->SetMarquageVisible(!APriorites.isEmpty());
    if (!TLigneDeCommande::ParametrePresent(QStringLiteral("UnitTests")))
        AHTMLAffichable->Afficher();
    if (!AHTMLAffichable->GetMarquageCoche())
        return;
    TNoeudXml users = document.Noeud().SelectionnerNoeud(QStringLiteral("/cache_infosdyn/users"));
    if (!users)
        users = document.Racine().AjouterElement(QStringLiteral("users"));
    const QString login = ALogin.EnTexte();
    TNoeudXml user;
    for (const TNoeudXml& u : users.SelectionnerNoeuds(QStringLiteral("user")))
        if (u.Attribut(QStringLiteral("login")) == login)
            user = u;
    if (!user) {
        user = users.AjouterElement(QStringLiteral("user"));
        user.SetAttribut(QStringLiteral("login"), login);
    }
    for (const QString& guid : affiches)
        user.AjouterElement(QStringLiteral("item_guid")).AjouterTexte(guid);
    document.SauverFichier(FNomFichierCache);
}

int32_t TInfosDynamiques::DetruireMenusDyn(TElementMenu* AMenuPere) {
    int32_t n = 0;
    for (auto i = int32_t(AMenuPere->Enfants.size()) - 1; i >= 0; --i)
        if (dynamic_cast<TMenuItemDynamique*>(AMenuPere->Enfants[size_t(i)].get())) {
            AMenuPere->Enfants.erase(AMenuPere->Enfants.begin() + i);
            ++n;
        }
    return n;
}

void TInfosDynamiques::ConstruireMenusStd(TypeEnsCibleInfosDyn ACibles, uint16_t ALicenceInfosDyn, int32_t APosition,
                                          std::function<void()> AOnClickNews, TElementMenu* AMenuPere) {
    const TypeLicenceInfosDyn licence = TypeLicenceInfosDyn::De16Bits(ALicenceInfosDyn);
    try {
        const int32_t retires = DetruireMenusDyn(AMenuPere);
        if (APosition >= 0)
            APosition = std::max(0, APosition - retires);
        TDocumentXml document;
        Charger(document);
        auto voir = std::make_unique<TMenuItemDynamique>();
        voir->Caption = QStringLiteral("Voir les informations...");
        voir->SurClic = std::move(AOnClickNews);
        voir->Actif = FMessages.CompterMessagesPourCible(ACibles, licence) > 0;
        AMenuPere->Inserer(APosition, std::move(voir));
        if (FMenus.CompterMenusPourCible(ACibles, licence) == 0)
            return;
        int32_t position = APosition < 0 ? -1 : APosition + 1;
        std::function<void(const TMenusRSS&, TElementMenu*, int32_t&)> ajouter =
            [&](const TMenusRSS& AMenus, TElementMenu* APere, int32_t& APos) {
                for (const auto& m : AMenus.Elements()) {
                    if (!m->Concerne(ACibles, licence))
                        continue;
                    if (m->FMenus && m->FMenus->CompterMenusPourCible(ACibles, licence) == 0)
                        continue;
                    auto element = std::make_unique<TMenuItemDynamiqueURL>();
                    element->Caption = m->FCaption;
                    if (!m->FMenus) {
                        element->FURL = m->FURL;
                        element->SurClic = [url = m->FURL] { OuvrirUrlRecue(url); };
                    }
                    TElementMenu* insere = APere->Inserer(APos, std::move(element));
                    if (APos >= 0)
                        ++APos;
                    if (m->FMenus) {
                        int32_t fin = -1;
                        ajouter(*m->FMenus, insere, fin);
                    }
                }
            };
        ajouter(FMenus, AMenuPere, position);
    } catch (...) {
    }
}

QString TThreadInfosDynamiques::ConstruireDemande(const TypeDemandeInfosDynamiques& D, const QString& AVersionStyle,
                                                  const QString& ADateConstruction) {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("Demande"));
    const std::pair<const char16_t*, QString> enfants[] = {
        {u"Produit", D.Produit},
        {u"Version", D.Version.EnChaine(QStringLiteral("."))},
        {u"Composant", D.Composant},
        {u"VS", D.Vs ? QStringLiteral("1") : QStringLiteral("0")},
        {u"ID_Langue", D.IDLangue},
        {u"PaysDistribution", D.PaysDistribution},
        {u"StyleSheetVersion", AVersionStyle},
        {u"MagicKey", CleAccesInfosDynamiques()},
        {u"LastBuiltDate", ADateConstruction},
    };
    for (const auto& [nom, texte] : enfants) {
        TNoeudXml element = racine.AjouterElement(QString::fromUtf16(nom));
        if (!texte.isEmpty())
            element.AjouterTexte(texte);
    }
    TOptionsEcritureXml options;
    options.Declaration = false;
    return QString::fromUtf8(document.Sauver(options));
}

QString TThreadInfosDynamiques::DemanderInfos(const TypeDemandeInfosDynamiques& AInfosDemande, const QString& AUrl,
                                              const QString& AVersionStyle, const QString& ADateConstruction) {
    try {
        const TDemandeInfos demande{ConstruireDemande(AInfosDemande, AVersionStyle, ADateConstruction)};
        return GetInfosDynamiquesPortType(AUrl.isEmpty() ? UrlInfosDynamiquesParDefaut() : AUrl)
            ->DemanderInfosDynamiques(demande)
            .Reponse;
    } catch (...) {
        return QString();
    }
}

void TThreadInfosDynamiques::Lancer(const TypeDemandeInfosDynamiques& AInfosDemande, const QString& AUrl,
                                    const QString& ANomFichierCache, std::shared_ptr<TEtatPartageInfosDynamiques> AEtat) {
    std::thread([AInfosDemande, AUrl, ANomFichierCache, etat = std::move(AEtat)] {
        Executer(AInfosDemande, AUrl, ANomFichierCache, *etat);
        etat->Termine.store(true, std::memory_order_release);
    }).detach();
}

void TThreadInfosDynamiques::Executer(const TypeDemandeInfosDynamiques& AInfosDemande, const QString& AUrl,
                                      const QString& ANomFichierCache, TEtatPartageInfosDynamiques& AEtat) {
    try {
        TInfosDynamiques infos(ANomFichierCache);
        TDocumentXml cache;
        bool cacheCharge = false;
        QString versionStyle, dateConstruction;
        std::unique_ptr<TDocumentXml> style;
        if (QFile::exists(ANomFichierCache)) {
            infos.GetXMLCache(cache, true);
            cacheCharge = bool(cache.Racine());
            if (cacheCharge) {
                const TNoeudXml n = cache.Noeud();
                if (const TNoeudXml s = n.SelectionnerNoeud(infosdynamiques::CheminStyle)) {
                    versionStyle = s.Attribut(QStringLiteral("version"));
                    style = std::make_unique<TDocumentXml>();
                    style->Noeud().AjouterNoeud(s);
                }
                dateConstruction =
                    n.SelectionnerNoeud(QStringLiteral("/cache_infosdyn/InfosDynamiques/LastBuiltDate/text()")).Valeur();
            }
        }
        const QString reponse = DemanderInfos(AInfosDemande, AUrl, versionStyle, dateConstruction);
        if (reponse.isEmpty())
            return;

        std::lock_guard verrou(AEtat.SectionCritique);
        if (AEtat.Abandonne)
            return;
        TDocumentXml document;
        try {
            document.Charger(reponse);
        } catch (const EErreurXml&) {
            return; // "Xml reçu invalide"
        }
        const TNoeudXml canal = document.Noeud().SelectionnerNoeud(QStringLiteral("/InfosDynamiques/channel"));
        if (style && canal && !canal.SelectionnerNoeud(QStringLiteral("style")))
            TNoeudXml(canal).AjouterNoeud(style->Racine());
        QStringList guids;
        for (const TNoeudXml& g : document.Noeud().SelectionnerNoeuds(QStringLiteral("/InfosDynamiques/channel/item/guid")))
            guids.append(g.Texte());
        if (cacheCharge) {
            infos.MessagesLus().LoadFromXML(cache.Noeud().SelectionnerNoeud(QStringLiteral("/cache_infosdyn/users")));
            infos.MessagesLus().Filtrer(guids);
        } else
            infos.GetXMLCache(cache, false);
        infos.EcrireXML(cache, document.Racine());
        cache.SauverFichier(ANomFichierCache);
    } catch (...) {
    }
}

} // namespace zv
