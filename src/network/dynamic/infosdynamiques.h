#pragma once
// The dynamic information: news messages and menu entries fetched at each start from the maker's
// web service by a worker thread, which asks only for what changed since the cached copy and
// writes the answer into a local XML cache. Everything that shows messages or builds menus reads
// the cache, never the network.

#include "foundation/types/version.h"
#include "network/dynamic/messagesinfosdyn.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace zv {

class TDocumentXml;
class TNoeudXml;

// What the application tells of itself to the service.
struct TypeDemandeInfosDynamiques {
    QString Produit;
    QString Composant;
    QString IDLangue;
    QString PaysDistribution;
    bool Vs = false;
    TypeVersion Version;
};

// The access key sent as "MagicKey": a setting of the installation.
void DefinirCleAccesInfosDynamiques(const QString& ACle);
QString CleAccesInfosDynamiques();
// Puts the cache in another folder (tests); empty returns to the special folder.
void DefinirDossierCacheInfosDynamiques(const QString& ADossier);
// The cache file, "CacheInfosDyn.xml" in the machine's common folder of the running version and
// interface language (the special-folder service), or in the folder set above.
QString NomFichierCache();

class TInfosDynamiques {
public:
    explicit TInfosDynamiques(const QString& ANomFichierCache);
    ~TInfosDynamiques();

    // Does nothing when ADocument already holds a root. From the file when asked and the file
    // exists: a file that does not load or whose root is not "cache_infosdyn" is deleted and the
    // document left empty. Otherwise a new document with the root "cache_infosdyn".
    void GetXMLCache(TDocumentXml& ADocument, bool AFromFile);
    // Replaces the cache's root by a new "cache_infosdyn" holding a copy of the answer's root and
    // the read marks under "users".
    void EcrireXML(TDocumentXml& ADocument, const TNoeudXml& ARacineReponse);

    // The activation status kept in the user's session values: 0 off, 1 on, 2 not chosen (also
    // for a missing, non-numeric or out-of-range value).
    static int32_t LireStatut();
    static void EcrireStatut(int32_t AStatut);

    // Shows the messages for the user in the window; marks the shown ones as read when the user
    // ticks the box.
    void AfficheNewsStd(TypeEnsCibleInfosDyn ACibles, uint16_t ALicenceInfosDyn, bool AForceAffichage,
                        const TypeLoginChiffre& ALogin, const QSet<int32_t>& APriorites,
                        IHTMLAffichable* AHTMLAffichable);
    // Rebuilds the dynamic entries of AMenuPere: "Voir les informations..." at APosition (-1: at
    // the end) and the entries for the user after it. A failure leaves the menu as it is.
    void ConstruireMenusStd(TypeEnsCibleInfosDyn ACibles, uint16_t ALicenceInfosDyn, int32_t APosition,
                            std::function<void()> AOnClickNews, TElementMenu* AMenuPere);
    // Removes the dynamic entries among AMenuPere's direct entries; how many.
    static int32_t DetruireMenusDyn(TElementMenu* AMenuPere);

    const TFeuilleDeStyle& FeuilleDeStyle() const { return FFeuilleDeStyle; }
    const TMessagesRSS& Messages() const { return FMessages; }
    const TMenusRSS& Menus() const { return FMenus; }
    TUsersMessagesLus& MessagesLus() { return FMessagesLus; }

private:
    void Charger(TDocumentXml& ADocument);

    QString FNomFichierCache;
    TUsersMessagesLus FMessagesLus;
    TFeuilleDeStyle FFeuilleDeStyle;
    TMessagesRSS FMessages;
    TMenusRSS FMenus;
};

// What the fetch thread shares with its manager: the lock held while the cache is written, the
// end of the fetch and the manager's leave. Both keep it alive.
struct TEtatPartageInfosDynamiques {
    std::mutex SectionCritique;
    std::atomic<bool> Termine = false;
    // Set under SectionCritique by a manager that goes: the thread writes nothing afterwards.
    bool Abandonne = false;
};

// The fetch: runs on a thread of its own, which frees everything it used when it ends.
class TThreadInfosDynamiques {
public:
    // An empty address is the service's default one.
    static void Lancer(const TypeDemandeInfosDynamiques& AInfosDemande, const QString& AUrl,
                       const QString& ANomFichierCache, std::shared_ptr<TEtatPartageInfosDynamiques> AEtat);
    // The thread body (also for running a fetch on the calling thread).
    static void Executer(const TypeDemandeInfosDynamiques& AInfosDemande, const QString& AUrl,
                         const QString& ANomFichierCache, TEtatPartageInfosDynamiques& AEtat);
    // The request document sent to the service.
    static QString ConstruireDemande(const TypeDemandeInfosDynamiques& AInfosDemande, const QString& AVersionStyle,
                                     const QString& ADateConstruction);
    // The service's answer; empty on any failure.
    static QString DemanderInfos(const TypeDemandeInfosDynamiques& AInfosDemande, const QString& AUrl,
                                 const QString& AVersionStyle, const QString& ADateConstruction);
};

} // namespace zv
