#pragma once
// For tests (header only; the program never includes it): a service of the tests on the database
// of the queries' tests, a journal of course operations that notes what it receives, and a users
// base with one connected user whose group holds the rights a test gives it.

#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/subjects/matieres.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"
#include "queries/courses/derniereoperationcours.h"
#include "queries/testsupportrequetes.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/initialisation.h"
#include "services/journaloperationcours.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"
#include "services/servicebase.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <initializer_list>

namespace zv {

class IServiceEssai : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{368AC87C-278A-43A9-9B4A-B84FEC7F21CE}");
    // A weighting; needs right 16.
    virtual void SupprimerPonderation(uint32_t ANumero) = 0;
    // Weightings; a numerator of 99 is refused with TResultatBaseAnnulationElementAffecteAAutreElement.
    virtual Ref<IResultat> SupprimerPonderationTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerCoursTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) = 0;
    // The name of a resource, and the number of the resource that follows it by name (0: none).
    virtual QString NomRessource(uint32_t ANumero, uint32_t& ASuivante) = 0;
    // AGenre 0: a resource, read by its name; 1: the number itself, as text.
    virtual QString NomSelonGenre(uint32_t ANumero, uint8_t AGenre) = 0;
};

ZV_SERVICE_INVOCABLE(IServiceEssai,
    ZV_METHODE(SupprimerPonderation, "ANumero"),
    ZV_METHODE(SupprimerPonderationTableau, "ANumeros", "AOption"),
    ZV_METHODE(SupprimerCoursTableau, "ANumeros", "AOption"),
    ZV_METHODE(NomRessource, "ANumero", Sortant("ASuivante")),
    ZV_METHODE(NomSelonGenre, "ANumero", "AGenre"))

class TRelaisServiceEssai : public TRelaisServiceInvocable<IServiceEssai> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void SupprimerPonderation(uint32_t ANumero) override { Relayer<0>(ANumero); }
    Ref<IResultat> SupprimerPonderationTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) override {
        return Relayer<1>(ANumeros, AOption);
    }
    Ref<IResultat> SupprimerCoursTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) override {
        return Relayer<2>(ANumeros, AOption);
    }
    QString NomRessource(uint32_t ANumero, uint32_t& ASuivante) override { return Relayer<3>(ANumero, ASuivante); }
    QString NomSelonGenre(uint32_t ANumero, uint8_t AGenre) override { return Relayer<4>(ANumero, AGenre); }
};

class TServiceEssai : public TImplemente<TServiceZV, IServiceEssai> {
    ZV_CLASSE(TServiceEssai, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceEssai(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABase) : TImplemente(AProxies, nullptr, ABase) {}

    void SupprimerPonderation(uint32_t ANumero) override {
        FTentatives.append(ANumero);
        TXiPonderation& table = *FBaseXiZV->XiPonderation;
        VerifierSuppressionAutorisee(table, ANumero);
        VerifierDroit(DroitSupprimerRessources());
        if (table.ArticleExistant(ANumero).Numerateur == 99)
            Creer<TResultatBaseAnnulationElementAffecteAAutreElement>(true)->CreerException()->Raise();
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
        table.Supprimer(ANumero);
        transaction->Valider();
    }
    Ref<IResultat> SupprimerPonderationTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) override {
        return ExecuterTableau(ANumeros, AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiPonderation,
                               [&](uint32_t ANumero) { SupprimerPonderation(ANumero); });
    }
    Ref<IResultat> SupprimerCoursTableau(const QList<uint32_t>& ANumeros, TypeOptionOperationTableau AOption) override {
        const Ref<INotifieurDebutFinOperationCours> operation =
            TOperationUtilisateur::SetOperation(TypeOperationUtilisateur::TO_CoursSuppression, FBaseXiZV, TypeModifiant());
        TXiCours& table = *FBaseXiZV->XiCours;
        return ExecuterTableau(
            ANumeros, AOption, TypeOperationTableau::Suppression, table,
            [&](uint32_t ANumero) {
                VerifierSuppressionAutorisee(table, ANumero);
                const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
                table.Supprimer(ANumero);
                transaction->Valider();
            },
            TypeJournalTableau::SuppressionCours);
    }
    QString NomRessource(uint32_t ANumero, uint32_t& ASuivante) override {
        const TXiRessource& table = *FBaseXiZV->XiRessource;
        const QString nom = table.ArticleExistant(ANumero).Nom;
        ASuivante = 0;
        for (uint32_t n = 1; n < table.ProchainNumero(); ++n)
            if (const TypeRessource* r = table.Donnees(n); r && r->Nom > nom && (ASuivante == 0 || r->Nom < table.Donnees(ASuivante)->Nom))
                ASuivante = n;
        return nom;
    }
    QString NomSelonGenre(uint32_t ANumero, uint8_t AGenre) override {
        return AGenre == 0 ? FBaseXiZV->XiRessource->ArticleExistant(ANumero).Nom : QString::number(ANumero);
    }

    QList<uint32_t> FTentatives;

protected:
    void RecenserProxies() override {
        const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEssai>();
        TXiRessource* ressources = FBaseXiZV->XiRessource;
        DeclarerParametreNumeroArticle(info.get(), QStringLiteral("SupprimerPonderation"), QStringLiteral("ANumero"),
                                       FBaseXiZV->XiPonderation);
        DeclarerParametreNumeroArticle(info.get(), QStringLiteral("NomRessource"), QStringLiteral("ANumero"), ressources);
        DeclarerParametreNumeroArticle(info.get(), QStringLiteral("NomRessource"), QStringLiteral("ASuivante"), ressources);
        DeclarerParametreNumeroEtGenreArticle(info.get(), QStringLiteral("NomSelonGenre"), QStringLiteral("ANumero"),
                                              {ressources, nullptr}, QStringLiteral("AGenre"));
        RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
    }
};

// What a journal of course operations receives, one line per call.
class TJournalEssai : public TJournalisationOperationCours {
    ZV_CLASSE(TJournalEssai, TJournalisationOperationCours)
public:
    void JournaliserOperation(TypeOperationUtilisateur AOperation, bool AFlag, uint32_t ANumeroCours) override {
        FLignes.append(QStringLiteral("operation %1 %2 %3").arg(int(AOperation)).arg(AFlag).arg(ANumeroCours));
    }
    void JournaliserTexte(const QString& ATexte, bool AFlag, uint32_t ANumeroCours) override {
        FLignes.append(QStringLiteral("texte %1 %2 %3").arg(ATexte).arg(AFlag).arg(ANumeroCours));
    }
    void SupprimerJournauxInutiles() override { FLignes.append(QStringLiteral("purge")); }
    QStringList FLignes;
};

namespace test {

// The queries' database with the service of the tests on its proxy list.
struct TBaseServicesEssai : TBaseRequetesEssai {
    TBaseServicesEssai() {
        InitialiserServices();
        DeclarerServiceInvocable<IServiceEssai, TRelaisServiceEssai>();
        Xi().SetProxies(&FProxies);
        FService = CreerService<TServiceEssai>(&FProxies, &Xi());
    }
    ~TBaseServicesEssai() {
        FService = nullptr;
        FProxies.Vider();
        Xi().SetProxies(nullptr);
    }
    uint32_t AjouterPonderation(int32_t ANumerateur) {
        TypePonderation ponderation;
        ponderation.Numerateur = ANumerateur;
        ponderation.Denominateur = ++FDenominateur; // weightings are unique
        return Xi().XiPonderation->Ajouter(ponderation);
    }
    Ref<IServiceEssai> Service() { return FProxies.GetService<IServiceEssai>(); }

    TListeProxiesServicesInvocables FProxies;
    Ref<TServiceEssai> FService;
    int32_t FDenominateur = 100;
};

// A users base of its own (a new users file in a temporary folder) made the process's, and its
// connected-user manager in the dictionary of extensions, both withdrawn at the end.
struct TUtilisateursEssai {
    TUtilisateursEssai() : FGestion(FDossier.path() + QStringLiteral("/Planning.profils")) {
        FGestion.Ouvrir(false);
        FGestion.Recenser();
        FConnecte = Creer<TGestionUtilisateurConnecte>(CreerTableUtilisateursUTI(FGestion.BaseXi()).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                           static_cast<IGestionUtilisateurConnecte*>(FConnecte.get()));
    }
    ~TUtilisateursEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        FGestion.Retirer();
    }
    TBaseXiUTI& Xi() { return *FGestion.BaseXi(); }

    // A group of kind AAutorisation holding exactly the rights ADroits (their numbers).
    uint32_t AjouterGroupe(const QString& ANom, TypeGenreAutorisation AAutorisation, std::initializer_list<int32_t> ADroits) {
        TypeGroupeUtilisateurs groupe;
        Xi().XiGroupeUtilisateurs->InitialiserArticle(groupe);
        groupe.Nom = ANom;
        groupe.Autorisations = AAutorisation;
        std::vector<uint8_t>& octets = groupe.Droits[size_t(TypeGenreClientMetier::GCM_QRX)];
        octets.assign(32, 0);
        octets[54 / 8] |= uint8_t(1u << (54 % 8)); // a set of today's layout
        for (const int32_t droit : ADroits) {
            const int32_t element = ElementStockeDuDroit(droit);
            octets[size_t(element / 8)] |= uint8_t(1u << (element % 8));
        }
        return Xi().XiGroupeUtilisateurs->Ajouter(groupe);
    }
    // A user of the group on the current server, connected with AStatut; his number.
    uint32_t Connecter(uint32_t AGroupe, TypeStatutConnexion AStatut = TypeStatutConnexion::AutoriseModif) {
        TypeUtilisateur utilisateur;
        Xi().XiUtilisateur->InitialiserArticle(utilisateur);
        utilisateur.Nom = QStringLiteral("Utilisateur %1").arg(++FUtilisateurs);
        utilisateur.LoginUtilisateur.SetLoginEnClair(QStringLiteral("u%1").arg(FUtilisateurs));
        utilisateur.LoginUtilisateur.FModeComparaison = ocIgnorerCasse | ocIgnorerAccents;
        const uint32_t numero = Xi().XiUtilisateur->Ajouter(utilisateur);
        TypeAffectationUtilisateur affectation;
        affectation.NumeroServeurDonnees = Xi().XiServeurDonnees->ServeurCourant;
        affectation.NumeroUtilisateur = numero;
        affectation.NumeroGroupeUtilisateurs = AGroupe;
        Xi().XiAffectationUtilisateur->Ajouter(affectation);
        FConnecte->SetConnexion(0, 0, 0, AStatut, false, Xi().XiUtilisateur->IdentDepuisNumero(numero), 0);
        return numero;
    }

    QTemporaryDir FDossier;
    TGestionBaseUtilisateurs FGestion;
    Ref<TGestionUtilisateurConnecte> FConnecte;
    int32_t FUtilisateurs = 0;
};

} // namespace test

} // namespace zv
