#include "model/messages/servicesmessages.h"

#include "model/base/servicesminimaux.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/messages/modelesmessages.h"
#include "records/database/basexi.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesmessages {

class TServiceSMSTypeMinimal : public TImplemente<TObjetInterfacable, IServiceSMSType> {
    ZV_CLASSE(TServiceSMSTypeMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceSMSTypeMinimal(TXiSMSType* AXi) : TImplemente(true), FXi(AXi) {}

    Ref<IResultat> Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenreDestinataire,
                         TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                         const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override {
        TypeSMSTypeCP sms;
        FXi->InitialiserArticle(sms);
        sms._OrigineCreation = ValeurOrdinaleEnumere(AOrigine);
        sms._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire);
        sms._Categorie = OrdinalCategorieMessage(ACategorie);
        sms.Libelle = ALibelle;
        sms.Texte = ATexte;
        sms.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
        sms._OptionsVisibilite = EnsembleEnCardinal(AOptionsVisibilite);
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(sms);
        transaction.Valider();
        return nullptr;
    }

    Ref<IResultat> ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceSMSType", "ModifierLibelle"); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t, int32_t) override { OperationNonAssuree("IServiceSMSType", "ModifierOrigineCreation"); }
    Ref<IResultat> ModifierTexte(uint32_t, const QString&) override { OperationNonAssuree("IServiceSMSType", "ModifierTexte"); }
    Ref<IResultat> ModifierProposeParDefaut(uint32_t, bool) override { OperationNonAssuree("IServiceSMSType", "ModifierProposeParDefaut"); }
    Ref<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceSMSType", "ModifierProposeParDefautTableau"); }
    Ref<IResultat> Supprimer(uint32_t) override { OperationNonAssuree("IServiceSMSType", "Supprimer"); }
    Ref<IResultat> Modifier(uint32_t, TypeOrigineCreationSMSType, TypeGenreIndividu, TypeCategorieMessage, const QString&, const QString&, bool, const TypeOptionsVisibiliteMessage&) override { OperationNonAssuree("IServiceSMSType", "Modifier"); }
    Ref<IResultat> ModifierGenreDestinataire(uint32_t, TypeGenreIndividu) override { OperationNonAssuree("IServiceSMSType", "ModifierGenreDestinataire"); }
    Ref<IResultat> ModifierCategorie(uint32_t, TypeCategorieMessage) override { OperationNonAssuree("IServiceSMSType", "ModifierCategorie"); }

private:
    TXiSMSType* FXi;
};

class TServiceLettreTypeMinimal : public TImplemente<TObjetInterfacable, IServiceLettreType> {
    ZV_CLASSE(TServiceLettreTypeMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceLettreTypeMinimal(TXiLettreType* AXi, TBaseXi* ABaseXi) : TImplemente(true), FXi(AXi), FBaseXi(ABaseXi) {}

    Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                         TypeOrigineCreationLettreType AOrigine, const QString& ALibelle, TypeCategorieMessage ACategorie,
                         TDateTime ADateCreation, TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
                         const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override {
        TypeLettreTypeCP lettre;
        FXi->InitialiserArticle(lettre);
        lettre._OrigineCreation = OrdinalOrigineCreationLettreType(AOrigine);
        lettre.Libelle = ALibelle;
        lettre._Categorie = OrdinalCategorieMessage(ACategorie);
        lettre.DateCreation = ADateCreation;
        lettre._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire);
        lettre._GenreCible = OrdinalGenreIndividu(AGenreCible);
        lettre.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
        lettre._OptionsVisibilite = EnsembleEnCardinal(AOptionsVisibilite);
        lettre.FichierPresent = true;
        const Ref<IServiceFichierExterne> fichiers = ServiceFichiers();
        fichiers->CreerFichier(ANomFichier, genres_fichier_externe::LettreType, AStreamFichier,
                               lettre.NumeroFichierExterne);
        try {
            TTransactionPortee transaction(*FXi);
            ANumeroCree = FXi->Ajouter(lettre);
            transaction.Valider();
            return nullptr;
        } catch (...) {
            fichiers->SupprimerFichier(lettre.NumeroFichierExterne, true);
            throw;
        }
    }

    Ref<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier) override {
        TypeLettreTypeCP lettre = FXi->ArticleExistant(ANumeroLettreType);
        ServiceFichiers()->ModifierFichier(lettre.NumeroFichierExterne, AStreamFichier, false);
        if (lettre.FichierPresent)
            return nullptr;
        lettre.FichierPresent = true;
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumeroLettreType, lettre);
        transaction.Valider();
        return nullptr;
    }

    Ref<IResultat> ModifierNomFichier(uint32_t, const QString&, const QString&) override { OperationNonAssuree("IServiceLettreType", "ModifierNomFichier"); }
    Ref<IResultat> ModifierStreamFichier(uint32_t, TFluxSerialisable*, bool) override { OperationNonAssuree("IServiceLettreType", "ModifierStreamFichier"); }
    Ref<IResultat> ModifierLibelle(uint32_t, const QString&) override { OperationNonAssuree("IServiceLettreType", "ModifierLibelle"); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t, int32_t) override { OperationNonAssuree("IServiceLettreType", "ModifierOrigineCreation"); }
    Ref<IResultat> ModifierIdentLettreTypeSuivante(uint32_t, uint32_t) override { OperationNonAssuree("IServiceLettreType", "ModifierIdentLettreTypeSuivante"); }
    Ref<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t, uint32_t) override { OperationNonAssuree("IServiceLettreType", "ModifierDelaiLettreTypeSuivante"); }
    Ref<IResultat> ModifierProposeeParDefaut(uint32_t, bool) override { OperationNonAssuree("IServiceLettreType", "ModifierProposeeParDefaut"); }
    Ref<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceLettreType", "ModifierProposeeParDefautTableau"); }
    Ref<IResultat> ModifierFichierPresent(uint32_t, bool) override { OperationNonAssuree("IServiceLettreType", "ModifierFichierPresent"); }
    Ref<IResultat> ModifierEntete(uint32_t, uint32_t) override { OperationNonAssuree("IServiceLettreType", "ModifierEntete"); }
    Ref<IResultat> RestaurerLettreOriginale(uint32_t) override { OperationNonAssuree("IServiceLettreType", "RestaurerLettreOriginale"); }
    Ref<IResultat> Supprimer(uint32_t) override { OperationNonAssuree("IServiceLettreType", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceLettreType", "SupprimerTableau"); }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { OperationNonAssuree("IServiceLettreType", "SupprimerToutes"); }
    Ref<IResultat> ModifierCategorie(uint32_t, TypeCategorieMessage) override { OperationNonAssuree("IServiceLettreType", "ModifierCategorie"); }

private:
    // Raises when the base's proxies hold no external-file service.
    Ref<IServiceFichierExterne> ServiceFichiers() const {
        if (!FBaseXi || !FBaseXi->Proxies())
            throw Exception(QStringLiteral("Service des fichiers externes absent"));
        return FBaseXi->Proxies()->GetService<IServiceFichierExterne>();
    }

    TXiLettreType* FXi;
    TBaseXi* FBaseXi;
};

} // namespace servicesmessages

Ref<IServiceSMSType> CreerServiceSMSType(TXiSMSType* AXi) {
    return Creer<servicesmessages::TServiceSMSTypeMinimal>(AXi);
}

Ref<IServiceLettreType> CreerServiceLettreType(TXiLettreType* AXi, TBaseXi* ABaseXi) {
    return Creer<servicesmessages::TServiceLettreTypeMinimal>(AXi, ABaseXi);
}

void DeclarerServicesModelesMessages() {
    DeclarerServiceInvocable<IServiceSMSType, TRelaisServiceSMSType>();
    DeclarerServiceInvocable<IServiceLettreType, TRelaisServiceLettreType>();
}

} // namespace zv
