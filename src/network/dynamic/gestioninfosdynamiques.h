#pragma once
// The dynamic-information manager: starts the fetch at launch, shows the messages of given
// priorities once a run, adds the dynamic entries to the assistance menu and follows the
// connected user. Its window and menus are the graphical layer's, reached through interfaces.

#include "foundation/core/objetinterfacable.h"
#include "network/dynamic/infosdynamiques.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

namespace zv {

class IGestionInfosDynamiques : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{EDC47E24-E551-47FE-AEDD-FD39FD8F4516}");
    virtual int32_t GetStatut() = 0;
    virtual void SetStatut(int32_t AStatut) = 0;
    virtual void LancerDemande(const TypeDemandeInfosDynamiques& AInfosDemande) = 0;
    virtual void AfficherMessages(const QList<int32_t>& APriorites, bool AForceAffichage) = 0;
    virtual void InvaliderMenusBaseChargee() = 0;
    // The dynamic entries of AMenuPere, from APosition.
    virtual void MettreAJourMenus(TElementMenu* AMenuPere, int32_t APosition, bool ABaseChargee, bool ADetruire) = 0;
    virtual void NotifierChangementUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginChiffre& ALogin) = 0;
};

class TEtatInfosDynamiques {
public:
    // The fetch under way, shared with its thread; none once it ended.
    std::shared_ptr<TEtatPartageInfosDynamiques> Fetch;

    // No fetch runs and the cache file exists.
    bool InformationsDisponibles(const QString& ANomFichierCache);
    void NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginChiffre& ALogin);
    // May take priorities out of APriorites.
    bool IlYaDesMessagesAAfficher(QSet<int32_t>& APriorites) const;
    void MarquerLesMessagesPrioritairesVus(const QSet<int32_t>& APriorites);

    bool MenusBaseNonChargeeTraites() const { return FMenusBaseNonChargee; }
    bool MenusBaseChargeeTraites() const { return FMenusBaseChargee; }
    void SetMenusTraites(bool ABaseChargee, bool ATraites) { (ABaseChargee ? FMenusBaseChargee : FMenusBaseNonChargee) = ATraites; }
    const TypeLoginChiffre& LoginUserConnecte() const { return FLoginUserConnecte; }
    TypeEnsCibleInfosDyn TypeUsersConnectes() const { return FCibles; }

private:
    bool FMenusBaseNonChargee = false;
    bool FMenusBaseChargee = false;
    TypeLoginChiffre FLoginUserConnecte;
    bool FMessagesPrioritairesVusParUtilisateurIdentifie = false;
    bool FMessagesPrioritairesVusParUtilisateurAnonyme = false;
    TypeEnsCibleInfosDyn FCibles = EnsCible(CID_Tous);
};

class TGestionInfosDynamiques : public TImplemente<TObjetInterfacable, IGestionInfosDynamiques> {
    ZV_CLASSE(TGestionInfosDynamiques, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TFabriqueFenetre = std::function<Ref<IHTMLAffichable>()>;

    // AFabriqueFenetre opens the message window; ALicenceInfosDyn is the installation's 16-bit
    // profile; an empty cache name is the program's cache file.
    TGestionInfosDynamiques(TFabriqueFenetre AFabriqueFenetre, uint16_t ALicenceInfosDyn,
                            const QString& ANomFichierCache = QString());
    // A fetch under way is left: once a cache write under way ended, the thread writes nothing.
    ~TGestionInfosDynamiques() override;

    int32_t GetStatut() override { return FStatut; }
    void SetStatut(int32_t AStatut) override { FStatut = AStatut; }
    void LancerDemande(const TypeDemandeInfosDynamiques& AInfosDemande) override;
    void AfficherMessages(const QList<int32_t>& APriorites, bool AForceAffichage) override;
    void InvaliderMenusBaseChargee() override { FEtat.SetMenusTraites(true, false); }
    void MettreAJourMenus(TElementMenu* AMenuPere, int32_t APosition, bool ABaseChargee, bool ADetruire) override;
    void NotifierChangementUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginChiffre& ALogin) override {
        FEtat.NotificationUtilisateurChange(ATypeUsers, ALogin);
    }

    TEtatInfosDynamiques& Etat() { return FEtat; }

private:
    int32_t FStatut = 0;
    TEtatInfosDynamiques FEtat;
    Ref<IHTMLAffichable> FFenetre;
    TFabriqueFenetre FFabriqueFenetre;
    uint16_t FLicenceInfosDyn;
    QString FNomFichierCache;
};

// Showing HTML in the embedded browser of the message window.
class INavigateurInfosDyn {
public:
    virtual ~INavigateurInfosDyn() = default;
    virtual void Naviguer(const QString& AUrl, uint32_t AFlags) = 0;
    // 4 once complete.
    virtual int32_t EtatPret() = 0;
    virtual void ChargerDocument(const QString& AHTML) = 0;
};

class TUsageWebBrowser {
public:
    TUsageWebBrowser() = delete;
    // No history entry, no read from and no write to the cache.
    static constexpr uint32_t FlagsNavigation = 14;
    static constexpr int32_t LongueurMaxAbout = 2057;
    static void AfficherHTML(INavigateurInfosDyn* ANavigateur, const QString& AHTML);
    // The page of a body with its style and background colour (0x00BBGGRR; a negative system
    // colour is the light grey 15790320).
    static QString PageBody(const QString& ABody, int32_t ABGColor, const QString& AStyle);
};

} // namespace zv
