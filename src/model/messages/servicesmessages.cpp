#include "model/messages/servicesmessages.h"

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

    uint32_t Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenreDestinataire,
                   TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                   const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override {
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
        const uint32_t numero = FXi->Ajouter(sms);
        transaction.Valider();
        return numero;
    }

private:
    TXiSMSType* FXi;
};

class TServiceLettreTypeMinimal : public TImplemente<TObjetInterfacable, IServiceLettreType> {
    ZV_CLASSE(TServiceLettreTypeMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceLettreTypeMinimal(TXiLettreType* AXi, TBaseXi* ABaseXi) : TImplemente(true), FXi(AXi), FBaseXi(ABaseXi) {}

    uint32_t Creer(const QString& ANomFichier, TStream* AStreamFichier, TypeOrigineCreationLettreType AOrigine,
                   const QString& ALibelle, TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                   TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
                   const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override {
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
            const uint32_t numero = FXi->Ajouter(lettre);
            transaction.Valider();
            return numero;
        } catch (...) {
            fichiers->SupprimerFichier(lettre.NumeroFichierExterne, true);
            throw;
        }
    }

    void ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TStream* AStreamFichier) override {
        TypeLettreTypeCP lettre = FXi->ArticleExistant(ANumeroLettreType);
        ServiceFichiers()->ModifierFichier(lettre.NumeroFichierExterne, AStreamFichier, false);
        if (lettre.FichierPresent)
            return;
        lettre.FichierPresent = true;
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumeroLettreType, lettre);
        transaction.Valider();
    }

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

} // namespace zv
