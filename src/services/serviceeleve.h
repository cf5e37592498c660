#pragma once
// The student service: creation with a generated login and password, the identity, address,
// telephone and schooling fields, the connection identifiers and the photo. Every change needs
// the current user's right on students (creation 24, modification 26). Logins and passwords stay
// enciphered: no clear text of them reaches a message or a result.
//
// The memberships over time and the deletion of students are not served yet: they raise
// EOperationNonApplicable.

#include "model/people/authentifiants.h"
#include "model/people/serviceseleve.h"
#include "services/servicebase.h"

#include <functional>

namespace zv {

class IServiceAuthentifiant;

struct TypeEleve;

class TServiceEleve : public TImplemente<TServiceZV, IServiceEleve> {
    ZV_CLASSE(TServiceEleve, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceEleve(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumeroCree) override;
    void InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree, uint32_t& ANumeroCree) override;
    Ref<IResultat> InsererTableauDansLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessource, TDateTime ADateEntree, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> InsererTableauDansTableauRessource(std::span<const uint32_t> ATableauEleves, std::span<const uint32_t> ATableauRessources, TDateTime ADateEntree, TypeOptionOperationTableau AOption) override;
    void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
    Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override;
    void ModifierNom(uint32_t ANumeroEleve, const QString& ANom) override;
    void ModifierNomJF(uint32_t ANumeroEleve, const QString& ANomJF) override;
    void ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom) override;
    Ref<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational) override;
    Ref<IResultat> ModifierNumeroSecuriteS(uint32_t ANumeroEleve, const QString& ANumeroSecuriteS) override;
    Ref<IResultat> ModifierCleSecuriteS(uint32_t ANumeroEleve, const QString& ACleSecuriteS) override;
    Ref<IResultat> ModifierCommentaire(uint32_t ANumeroEleve, const QString& ACommentaire) override;
    Ref<IResultat> ModifierCotisation(uint32_t ANumeroEleve, TypeCotisation ACotisation) override;
    Ref<IResultat> ModifierNumeroContrat(uint32_t ANumeroEleve, const QString& ANumeroContrat) override;
    void ModifierAssurance(uint32_t ANumeroEleve, uint32_t ANumeroAssurance) override;
    void ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) override;
    void ModifierMotifCotisation(uint32_t ANumeroEleve, uint32_t ANumeroMotifCotisation) override;
    void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) override;
    void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) override;
    Ref<IResultat> ModifierLieuTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroLieu, TypeOptionOperationTableau AOption) override;
    void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override;
    void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override;
    Ref<IResultat> ModifierSexeTableau(std::span<const uint32_t> ATableauEleves, bool ASexe, TypeOptionOperationTableau AOption) override;
    void ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus) override;
    void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
    Ref<IResultat> ModifierRedoublantTableau(std::span<const uint32_t> ATableauEleves, bool ARedoublant, TypeOptionOperationTableau AOption) override;
    void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) override;
    Ref<IResultat> ModifierModaliteAdmissionTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroModalite, TypeOptionOperationTableau AOption) override;
    void ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail) override;
    void ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
    Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) override;
    void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
    void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) override;
    void ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephoneFixe) override;
    void ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephonePortable) override;
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif) override;
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauEleves, const QString& AIndicatif, TypeOptionOperationTableau AOption) override;
    void ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur) override;
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override;
    Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauEleves, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) override;
    Ref<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(std::span<const uint32_t> ATableauEleves, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant) override;
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant) override;
    void ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override;
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauEleves, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) override;
    void AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) override;
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) override;
    void ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate, bool AAvecSuppressionNote) override;
    Ref<IResultat> ModifierDateEntreeDansTableauPromoEleve(std::span<const uint32_t> ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
    void ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate, bool AAvecSuppressionNote) override;
    Ref<IResultat> ModifierDateSortieDansTableauPromoEleve(std::span<const uint32_t> ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
    void SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin) override;
    void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS) override;
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override;
    void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) override;
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauEleves, bool AEstPublie, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierPromotionsTableau(std::span<const uint32_t> ATableauEleves, TDateTime ADateChangement, std::span<const uint32_t> ATabPromosAAjouterSurAnnee, std::span<const uint32_t> ATabPromosASupprimerSurAnnee, std::span<const uint32_t> ATabPromosEntree, std::span<const uint32_t> ATabPromosSortie, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> TransfererTableauVersLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessourceOrigine, uint32_t ANumeroRessourceDest, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroEleve) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
    Ref<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> RetirerTableauDeLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessource, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> RetirerTableauDuTableauRessources(std::span<const uint32_t> ATableauEleves, std::span<const uint32_t> ATableauRessources, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerTousDesRessourcesTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(std::span<const uint32_t> ATableauEleves, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerTableauRelationsRessourceEleve(std::span<const uint32_t> ATableauRelationsRessourceEleve, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    // Right 26, the student read, AChanger applied and the record written when it answers true.
    void ModifierChamp(uint32_t AEleve, const std::function<bool(TypeEleve&)>& AChanger);
    Ref<IResultat> PourChaque(std::span<const uint32_t> AEleves, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
    // The student's authenticator of that kind; 0 when none.
    uint32_t Authentifiant(uint32_t AEleve, TypeGenreAuthentifiant AGenre) const;
    void CreerAuthentifiant(uint32_t AEleve, TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin,
                            const TypeMotDePasseChiffre& AMotDePasse);
    void ChangerMotDePasse(uint32_t AAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);
    // The accounts' service of the base, none when the base did not register it.
    Ref<IServiceAuthentifiant> ServiceAuthentifiant() const;
};

// Puts the student service on the proxy list of the base.
void RecenserServiceEleve(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV);

} // namespace zv
