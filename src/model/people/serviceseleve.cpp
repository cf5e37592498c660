#include "model/people/serviceseleve.h"

#include "model/base/servicesminimaux.h"
#include "foundation/errors/exception.h"
#include "model/people/eleves.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace serviceseleve {

class TServiceEleveMinimal : public TImplemente<TObjetInterfacable, IServiceEleve> {
    ZV_CLASSE(TServiceEleveMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceEleveMinimal(TXiEleve* AXi) : TImplemente(true), FXi(AXi) {}

    // ANumeroPhoto: a record of the external files, 0 for none.
    void AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) override {
        TypeEleve eleve = FXi->ArticleExistant(ANumeroEleve);
        eleve.NumeroPhoto = ANumeroPhoto;
        TTransactionPortee transaction(*FXi);
        if (!FXi->ModifierArticle(ANumeroEleve, eleve))
            throw Exception(QStringLiteral("Modification de la photo refusée"));
        transaction.Valider();
    }

    void Creer(const QString&, const QString&, TDateTime, bool, uint32_t&) override { OperationNonAssuree("IServiceEleve", "Creer"); }
    void InsererDansLaRessource(uint32_t, uint32_t, TDateTime, uint32_t&) override { OperationNonAssuree("IServiceEleve", "InsererDansLaRessource"); }
    Ref<IResultat> InsererTableauDansLaRessource(std::span<const uint32_t>, uint32_t, TDateTime, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "InsererTableauDansLaRessource"); }
    Ref<IResultat> InsererTableauDansTableauRessource(std::span<const uint32_t>, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "InsererTableauDansTableauRessource"); }
    void ModifierCivilite(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierCivilite"); }
    Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierCiviliteTableau"); }
    void ModifierNom(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierNom"); }
    void ModifierNomJF(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierNomJF"); }
    void ModifierPrenom(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierPrenom"); }
    Ref<IResultat> ModifierNumeroNational(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierNumeroNational"); }
    Ref<IResultat> ModifierNumeroSecuriteS(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierNumeroSecuriteS"); }
    Ref<IResultat> ModifierCleSecuriteS(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierCleSecuriteS"); }
    Ref<IResultat> ModifierCommentaire(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierCommentaire"); }
    Ref<IResultat> ModifierCotisation(uint32_t, TypeCotisation) override { OperationNonAssuree("IServiceEleve", "ModifierCotisation"); }
    Ref<IResultat> ModifierNumeroContrat(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierNumeroContrat"); }
    void ModifierAssurance(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierAssurance"); }
    void ModifierMutuelle(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierMutuelle"); }
    void ModifierMotifCotisation(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierMotifCotisation"); }
    void ModifierDate(uint32_t, TDateTime) override { OperationNonAssuree("IServiceEleve", "ModifierDate"); }
    void ModifierLieu(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierLieu"); }
    Ref<IResultat> ModifierLieuTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierLieuTableau"); }
    void ModifierPays(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierPays"); }
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierPaysTableau"); }
    void ModifierSexe(uint32_t, bool) override { OperationNonAssuree("IServiceEleve", "ModifierSexe"); }
    Ref<IResultat> ModifierSexeTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierSexeTableau"); }
    void ModifierCursus(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierCursus"); }
    void ModifierRedoublant(uint32_t, bool) override { OperationNonAssuree("IServiceEleve", "ModifierRedoublant"); }
    Ref<IResultat> ModifierRedoublantTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierRedoublantTableau"); }
    void ModifierModaliteAdmission(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierModaliteAdmission"); }
    Ref<IResultat> ModifierModaliteAdmissionTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierModaliteAdmissionTableau"); }
    void ModifierEmail(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierEmail"); }
    void ModifierAdresse1(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierAdresse1"); }
    void ModifierAdresse2(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierAdresse2"); }
    void ModifierAdresse3(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierAdresse3"); }
    void ModifierAdresse4(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierAdresse4"); }
    void ModifierCodePostal(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierCodePostal"); }
    void ModifierVille(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierVille"); }
    Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierVilleTableau"); }
    void ModifierPaysAdresse(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierPaysAdresse"); }
    void ModifierProvinceAdresse(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierProvinceAdresse"); }
    void ModifierTelephoneFixe(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierTelephoneFixe"); }
    void ModifierTelephonePortable(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierTelephonePortable"); }
    void ModifierTelephonePortableIndicatif(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierTelephonePortableIndicatif"); }
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t>, const QString&, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierTelephonePortableIndicatifTableau"); }
    void ModifierProprio(uint32_t, uint32_t) override { OperationNonAssuree("IServiceEleve", "ModifierProprio"); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierProprioTableau"); }
    Ref<IResultat> ModifierReceptionSMS(uint32_t, bool) override { OperationNonAssuree("IServiceEleve", "ModifierReceptionSMS"); }
    Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierReceptionSMSTableau"); }
    void ModifierDestinataireEnvoiInfo(uint32_t, bool) override { OperationNonAssuree("IServiceEleve", "ModifierDestinataireEnvoiInfo"); }
    Ref<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierDestinataireEnvoiInfoEleveTabeauPourTableau"); }
    void ModifierIdentifiant(uint32_t, const QString&) override { OperationNonAssuree("IServiceEleve", "ModifierIdentifiant"); }
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "EffacerIdentifiantTableau"); }
    void ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) override { OperationNonAssuree("IServiceEleve", "ModifierIdentifiantConnexion"); }
    void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) override { OperationNonAssuree("IServiceEleve", "ModifierMotDePasse"); }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t>, const TypeMotDePasseChiffre&, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierMotDePasseDuTableau"); }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "GenererAutomatiquementMotDePasseTableau"); }
    void ModifierDateEntreeDansLaPromoEleve(uint32_t, TDateTime, bool) override { OperationNonAssuree("IServiceEleve", "ModifierDateEntreeDansLaPromoEleve"); }
    Ref<IResultat> ModifierDateEntreeDansTableauPromoEleve(std::span<const uint32_t>, TDateTime, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierDateEntreeDansTableauPromoEleve"); }
    void ModifierDateSortieDansLaPromoEleve(uint32_t, TDateTime, bool) override { OperationNonAssuree("IServiceEleve", "ModifierDateSortieDansLaPromoEleve"); }
    Ref<IResultat> ModifierDateSortieDansTableauPromoEleve(std::span<const uint32_t>, TDateTime, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierDateSortieDansTableauPromoEleve"); }
    void SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) override { OperationNonAssuree("IServiceEleve", "SupprimerPromotionsAffecteesHorsDate"); }
    void ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) override { OperationNonAssuree("IServiceEleve", "ModifierIdentifiantCAS"); }
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "EffacerIdentifiantCASTableau"); }
    void ModifierPublication(uint32_t, bool) override { OperationNonAssuree("IServiceEleve", "ModifierPublication"); }
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierPublicationTableau"); }
    Ref<IResultat> ModifierPromotionsTableau(std::span<const uint32_t>, TDateTime, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "ModifierPromotionsTableau"); }
    Ref<IResultat> TransfererTableauVersLaRessource(std::span<const uint32_t>, uint32_t, uint32_t, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "TransfererTableauVersLaRessource"); }
    void Supprimer(uint32_t) override { OperationNonAssuree("IServiceEleve", "Supprimer"); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "SupprimerTableau"); }
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "SupprimerTous"); }
    Ref<IResultat> RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "RetirerDeLaRessource"); }
    Ref<IResultat> RetirerTableauDeLaRessource(std::span<const uint32_t>, uint32_t, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "RetirerTableauDeLaRessource"); }
    Ref<IResultat> RetirerTableauDuTableauRessources(std::span<const uint32_t>, std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "RetirerTableauDuTableauRessources"); }
    Ref<IResultat> SupprimerTousDesRessourcesTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "SupprimerTousDesRessourcesTableau"); }
    Ref<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "SupprimerToutesLesPromosDesEtudiantsTableau"); }
    Ref<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "SupprimerToutesLesNotesInutilesDesEtudiantsTableau"); }
    Ref<IResultat> SupprimerTableauRelationsRessourceEleve(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { OperationNonAssuree("IServiceEleve", "SupprimerTableauRelationsRessourceEleve"); }

private:
    TXiEleve* FXi;
};

} // namespace serviceseleve

Ref<IServiceEleve> CreerServiceEleve(TXiEleve* AXi) {
    return Creer<serviceseleve::TServiceEleveMinimal>(AXi);
}

void DeclarerServiceEleve() {
    DeclarerServiceInvocable<IServiceEleve, TRelaisServiceEleve>();
}

} // namespace zv
