#pragma once
// The student service's interface, in slot order (records and accounts, then memberships over time
// and deletions), and the least service the stored declarations go through: a checked change of the
// photo in a transaction of the table, the other operations refused until the service layer's own
// service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/time/datetime.h"
#include "model/references/listesreference.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class TXiEleve;

class IServiceEleve : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C5C4A63A-79CB-4F2A-A4AC-56FDD62504F7}");
    virtual void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumeroCree) = 0;
    virtual void InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> InsererTableauDansLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessource, TDateTime ADateEntree, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> InsererTableauDansTableauRessource(std::span<const uint32_t> ATableauEleves, std::span<const uint32_t> ATableauRessources, TDateTime ADateEntree, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) = 0;
    virtual Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierNom(uint32_t ANumeroEleve, const QString& ANom) = 0;
    virtual void ModifierNomJF(uint32_t ANumeroEleve, const QString& ANomJF) = 0;
    virtual void ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom) = 0;
    virtual Ref<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational) = 0;
    virtual Ref<IResultat> ModifierNumeroSecuriteS(uint32_t ANumeroEleve, const QString& ANumeroSecuriteS) = 0;
    virtual Ref<IResultat> ModifierCleSecuriteS(uint32_t ANumeroEleve, const QString& ACleSecuriteS) = 0;
    virtual Ref<IResultat> ModifierCommentaire(uint32_t ANumeroEleve, const QString& ACommentaire) = 0;
    virtual Ref<IResultat> ModifierCotisation(uint32_t ANumeroEleve, TypeCotisation ACotisation) = 0;
    virtual Ref<IResultat> ModifierNumeroContrat(uint32_t ANumeroEleve, const QString& ANumeroContrat) = 0;
    virtual void ModifierAssurance(uint32_t ANumeroEleve, uint32_t ANumeroAssurance) = 0;
    virtual void ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) = 0;
    virtual void ModifierMotifCotisation(uint32_t ANumeroEleve, uint32_t ANumeroMotifCotisation) = 0;
    virtual void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) = 0;
    virtual void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) = 0;
    virtual Ref<IResultat> ModifierLieuTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroLieu, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) = 0;
    virtual Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) = 0;
    virtual Ref<IResultat> ModifierSexeTableau(std::span<const uint32_t> ATableauEleves, bool ASexe, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus) = 0;
    virtual void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) = 0;
    virtual Ref<IResultat> ModifierRedoublantTableau(std::span<const uint32_t> ATableauEleves, bool ARedoublant, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) = 0;
    virtual Ref<IResultat> ModifierModaliteAdmissionTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroModalite, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail) = 0;
    virtual void ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse1) = 0;
    virtual void ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse2) = 0;
    virtual void ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse3) = 0;
    virtual void ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse4) = 0;
    virtual void ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal) = 0;
    virtual void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) = 0;
    virtual Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) = 0;
    virtual void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) = 0;
    virtual void ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephoneFixe) = 0;
    virtual void ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephonePortable) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif) = 0;
    virtual Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauEleves, const QString& AIndicatif, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) = 0;
    virtual Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauEleves, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) = 0;
    virtual Ref<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(std::span<const uint32_t> ATableauEleves, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant) = 0;
    virtual Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant) = 0;
    virtual void ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) = 0;
    virtual Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauEleves, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) = 0;
    virtual void AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) = 0;
    virtual Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate, bool AAvecSuppressionNote) = 0;
    virtual Ref<IResultat> ModifierDateEntreeDansTableauPromoEleve(std::span<const uint32_t> ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate, bool AAvecSuppressionNote) = 0;
    virtual Ref<IResultat> ModifierDateSortieDansTableauPromoEleve(std::span<const uint32_t> ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin) = 0;
    virtual void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS) = 0;
    virtual Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) = 0;
    virtual Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauEleves, bool AEstPublie, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierPromotionsTableau(std::span<const uint32_t> ATableauEleves, TDateTime ADateChangement, std::span<const uint32_t> ATabPromosAAjouterSurAnnee, std::span<const uint32_t> ATabPromosASupprimerSurAnnee, std::span<const uint32_t> ATabPromosEntree, std::span<const uint32_t> ATabPromosSortie, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> TransfererTableauVersLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessourceOrigine, uint32_t ANumeroRessourceDest, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroEleve) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RetirerTableauDeLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessource, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RetirerTableauDuTableauRessources(std::span<const uint32_t> ATableauEleves, std::span<const uint32_t> ATableauRessources, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerTousDesRessourcesTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(std::span<const uint32_t> ATableauEleves, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerTableauRelationsRessourceEleve(std::span<const uint32_t> ATableauRelationsRessourceEleve, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceEleve,
    ZV_METHODE(Creer, "ANom", "APrenom", "ADate", "ASexe", Sortant("ANumeroCree")),
    ZV_METHODE(InsererDansLaRessource, "ANumeroEleve", "ANumeroRessource", "ADateEntree", Sortant("ANumeroCree")),
    ZV_METHODE(InsererTableauDansLaRessource, "ATableauEleves", "ANumeroRessource", "ADateEntree", "AOption"),
    ZV_METHODE(InsererTableauDansTableauRessource, "ATableauEleves", "ATableauRessources", "ADateEntree", "AOption"),
    ZV_METHODE(ModifierCivilite, "ANumeroEleve", "ANumeroCivilite"),
    ZV_METHODE(ModifierCiviliteTableau, "ATableauEleves", "ANumeroCivilite", "AOption"),
    ZV_METHODE(ModifierNom, "ANumeroEleve", "ANom"),
    ZV_METHODE(ModifierNomJF, "ANumeroEleve", "ANomJF"),
    ZV_METHODE(ModifierPrenom, "ANumeroEleve", "APrenom"),
    ZV_METHODE(ModifierNumeroNational, "ANumeroEleve", "ANumeroNational"),
    ZV_METHODE(ModifierNumeroSecuriteS, "ANumeroEleve", "ANumeroSecuriteS"),
    ZV_METHODE(ModifierCleSecuriteS, "ANumeroEleve", "ACleSecuriteS"),
    ZV_METHODE(ModifierCommentaire, "ANumeroEleve", "ACommentaire"),
    ZV_METHODE(ModifierCotisation, "ANumeroEleve", "ACotisation"),
    ZV_METHODE(ModifierNumeroContrat, "ANumeroEleve", "ANumeroContrat"),
    ZV_METHODE(ModifierAssurance, "ANumeroEleve", "ANumeroAssurance"),
    ZV_METHODE(ModifierMutuelle, "ANumeroEleve", "ANumeroMutuelle"),
    ZV_METHODE(ModifierMotifCotisation, "ANumeroEleve", "ANumeroMotifCotisation"),
    ZV_METHODE(ModifierDate, "ANumeroEleve", "ADate"),
    ZV_METHODE(ModifierLieu, "ANumeroEleve", "ANumeroLieu"),
    ZV_METHODE(ModifierLieuTableau, "ATableauEleves", "ANumeroLieu", "AOption"),
    ZV_METHODE(ModifierPays, "ANumeroEleve", "ANumeroPays"),
    ZV_METHODE(ModifierPaysTableau, "ATableauEleves", "ANumeroPays", "AOption"),
    ZV_METHODE(ModifierSexe, "ANumeroEleve", "ASexe"),
    ZV_METHODE(ModifierSexeTableau, "ATableauEleves", "ASexe", "AOption"),
    ZV_METHODE(ModifierCursus, "ANumeroEleve", "ACursus"),
    ZV_METHODE(ModifierRedoublant, "ANumeroEleve", "ARedoublant"),
    ZV_METHODE(ModifierRedoublantTableau, "ATableauEleves", "ARedoublant", "AOption"),
    ZV_METHODE(ModifierModaliteAdmission, "ANumeroEleve", "ANumeroModaliteAdmission"),
    ZV_METHODE(ModifierModaliteAdmissionTableau, "ATableauEleves", "ANumeroModalite", "AOption"),
    ZV_METHODE(ModifierEmail, "ANumeroEleve", "AEmail"),
    ZV_METHODE(ModifierAdresse1, "ANumeroEleve", "AAdresse1"),
    ZV_METHODE(ModifierAdresse2, "ANumeroEleve", "AAdresse2"),
    ZV_METHODE(ModifierAdresse3, "ANumeroEleve", "AAdresse3"),
    ZV_METHODE(ModifierAdresse4, "ANumeroEleve", "AAdresse4"),
    ZV_METHODE(ModifierCodePostal, "ANumeroEleve", "ACodePostal"),
    ZV_METHODE(ModifierVille, "ANumeroEleve", "ANumeroVille"),
    ZV_METHODE(ModifierVilleTableau, "ATableauEleves", "ANumeroVille", "AOption"),
    ZV_METHODE(ModifierPaysAdresse, "ANumeroEleve", "ANumeroPays"),
    ZV_METHODE(ModifierProvinceAdresse, "ANumeroEleve", "ANumeroProvince"),
    ZV_METHODE(ModifierTelephoneFixe, "ANumeroEleve", "ATelephoneFixe"),
    ZV_METHODE(ModifierTelephonePortable, "ANumeroEleve", "ATelephonePortable"),
    ZV_METHODE(ModifierTelephonePortableIndicatif, "ANumeroEleve", "AIndicatif"),
    ZV_METHODE(ModifierTelephonePortableIndicatifTableau, "ATableauEleves", "AIndicatif", "AOption"),
    ZV_METHODE(ModifierProprio, "ANumeroEleve", "ANumeroCopieUtilisateur"),
    ZV_METHODE(ModifierProprioTableau, "ATableauEleves", "ANumeroCopieUtilisateur", "AOption"),
    ZV_METHODE(ModifierReceptionSMS, "ANumeroEleve", "AAvecReceptionSMS"),
    ZV_METHODE(ModifierReceptionSMSTableau, "ATableauEleves", "AAvecReceptionSMS", "AOption"),
    ZV_METHODE(ModifierDestinataireEnvoiInfo, "ANumeroEleve", "ADestinataireEnvoiInfo"),
    ZV_METHODE(ModifierDestinataireEnvoiInfoEleveTabeauPourTableau, "ATableauEleves", "ADestinataireEnvoiInfo", "AOption"),
    ZV_METHODE(ModifierIdentifiant, "ANumeroEleve", "AIdentifiant"),
    ZV_METHODE(EffacerIdentifiantTableau, "ATableauEleves", "AOption"),
    ZV_METHODE(ModifierIdentifiantConnexion, "ANumeroEleve", "AIdentifiant"),
    ZV_METHODE(ModifierMotDePasse, "ANumeroEleve", "AMotDePasse", "AMasquerMDP"),
    ZV_METHODE(ModifierMotDePasseDuTableau, "ATableauEleves", "AMotDePasse", "AMasquerMDP", "AOption"),
    ZV_METHODE(AffecterPhoto, "ANumeroEleve", "ANumeroPhoto"),
    ZV_METHODE(GenererAutomatiquementMotDePasseTableau, "ATableau", "ANbCaracteres", "AOption"),
    ZV_METHODE(ModifierDateEntreeDansLaPromoEleve, "ANumeroRelationRessourceEleve", "ADate", "AAvecSuppressionNote"),
    ZV_METHODE(ModifierDateEntreeDansTableauPromoEleve, "ATableauRelRessourcesEleves", "ADate", "AAvecSuppressionNote", "AOption"),
    ZV_METHODE(ModifierDateSortieDansLaPromoEleve, "ANumeroRelationRessourceEleve", "ADate", "AAvecSuppressionNote"),
    ZV_METHODE(ModifierDateSortieDansTableauPromoEleve, "ATableauRelRessourcesEleves", "ADate", "AAvecSuppressionNote", "AOption"),
    ZV_METHODE(SupprimerPromotionsAffecteesHorsDate, "ADateDebut", "ADateFin"),
    ZV_METHODE(ModifierIdentifiantCAS, "ANumeroEleve", "AIdentifiantCAS"),
    ZV_METHODE(EffacerIdentifiantCASTableau, "ATableauEleves", "AOption"),
    ZV_METHODE(ModifierPublication, "ANumeroEleve", "AEstPublie"),
    ZV_METHODE(ModifierPublicationTableau, "ATableauEleves", "AEstPublie", "AOption"),
    ZV_METHODE(ModifierPromotionsTableau, "ATableauEleves", "ADateChangement", "ATabPromosAAjouterSurAnnee", "ATabPromosASupprimerSurAnnee", "ATabPromosEntree", "ATabPromosSortie", "AAvecSuppressionNote", "AOption"),
    ZV_METHODE(TransfererTableauVersLaRessource, "ATableauEleves", "ANumeroRessourceOrigine", "ANumeroRessourceDest", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroEleve"),
    ZV_METHODE(SupprimerTableau, "ATableauEleves", "AOption"),
    ZV_METHODE(SupprimerTous, "AOption"),
    ZV_METHODE(RetirerDeLaRessource, "ANumeroEleve", "ANumeroRessource", "AAvecSuppressionNote", "AOption"),
    ZV_METHODE(RetirerTableauDeLaRessource, "ATableauEleves", "ANumeroRessource", "AAvecSuppressionNote", "AOption"),
    ZV_METHODE(RetirerTableauDuTableauRessources, "ATableauEleves", "ATableauRessources", "AAvecSuppressionNote", "AOption"),
    ZV_METHODE(SupprimerTousDesRessourcesTableau, "ATableauRessources", "AOption"),
    ZV_METHODE(SupprimerToutesLesPromosDesEtudiantsTableau, "ATableauEleves", "AAvecSuppressionNote", "AOption"),
    ZV_METHODE(SupprimerToutesLesNotesInutilesDesEtudiantsTableau, "ATableauEleves", "AOption"),
    ZV_METHODE(SupprimerTableauRelationsRessourceEleve, "ATableauRelationsRessourceEleve", "AAvecSuppressionNote", "AOption"))

class TRelaisServiceEleve : public TRelaisServiceInvocable<IServiceEleve> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumeroCree) override { Relayer<0>(ANom, APrenom, ADate, ASexe, ANumeroCree); }
    void InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree, uint32_t& ANumeroCree) override { Relayer<1>(ANumeroEleve, ANumeroRessource, ADateEntree, ANumeroCree); }
    Ref<IResultat> InsererTableauDansLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessource, TDateTime ADateEntree, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauEleves, ANumeroRessource, ADateEntree, AOption); }
    Ref<IResultat> InsererTableauDansTableauRessource(std::span<const uint32_t> ATableauEleves, std::span<const uint32_t> ATableauRessources, TDateTime ADateEntree, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauEleves, ATableauRessources, ADateEntree, AOption); }
    void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override { Relayer<4>(ANumeroEleve, ANumeroCivilite); }
    Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauEleves, ANumeroCivilite, AOption); }
    void ModifierNom(uint32_t ANumeroEleve, const QString& ANom) override { Relayer<6>(ANumeroEleve, ANom); }
    void ModifierNomJF(uint32_t ANumeroEleve, const QString& ANomJF) override { Relayer<7>(ANumeroEleve, ANomJF); }
    void ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom) override { Relayer<8>(ANumeroEleve, APrenom); }
    Ref<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational) override { return Relayer<9>(ANumeroEleve, ANumeroNational); }
    Ref<IResultat> ModifierNumeroSecuriteS(uint32_t ANumeroEleve, const QString& ANumeroSecuriteS) override { return Relayer<10>(ANumeroEleve, ANumeroSecuriteS); }
    Ref<IResultat> ModifierCleSecuriteS(uint32_t ANumeroEleve, const QString& ACleSecuriteS) override { return Relayer<11>(ANumeroEleve, ACleSecuriteS); }
    Ref<IResultat> ModifierCommentaire(uint32_t ANumeroEleve, const QString& ACommentaire) override { return Relayer<12>(ANumeroEleve, ACommentaire); }
    Ref<IResultat> ModifierCotisation(uint32_t ANumeroEleve, TypeCotisation ACotisation) override { return Relayer<13>(ANumeroEleve, ACotisation); }
    Ref<IResultat> ModifierNumeroContrat(uint32_t ANumeroEleve, const QString& ANumeroContrat) override { return Relayer<14>(ANumeroEleve, ANumeroContrat); }
    void ModifierAssurance(uint32_t ANumeroEleve, uint32_t ANumeroAssurance) override { Relayer<15>(ANumeroEleve, ANumeroAssurance); }
    void ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) override { Relayer<16>(ANumeroEleve, ANumeroMutuelle); }
    void ModifierMotifCotisation(uint32_t ANumeroEleve, uint32_t ANumeroMotifCotisation) override { Relayer<17>(ANumeroEleve, ANumeroMotifCotisation); }
    void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) override { Relayer<18>(ANumeroEleve, ADate); }
    void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) override { Relayer<19>(ANumeroEleve, ANumeroLieu); }
    Ref<IResultat> ModifierLieuTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroLieu, TypeOptionOperationTableau AOption) override { return Relayer<20>(ATableauEleves, ANumeroLieu, AOption); }
    void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override { Relayer<21>(ANumeroEleve, ANumeroPays); }
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override { return Relayer<22>(ATableauEleves, ANumeroPays, AOption); }
    void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override { Relayer<23>(ANumeroEleve, ASexe); }
    Ref<IResultat> ModifierSexeTableau(std::span<const uint32_t> ATableauEleves, bool ASexe, TypeOptionOperationTableau AOption) override { return Relayer<24>(ATableauEleves, ASexe, AOption); }
    void ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus) override { Relayer<25>(ANumeroEleve, ACursus); }
    void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override { Relayer<26>(ANumeroEleve, ARedoublant); }
    Ref<IResultat> ModifierRedoublantTableau(std::span<const uint32_t> ATableauEleves, bool ARedoublant, TypeOptionOperationTableau AOption) override { return Relayer<27>(ATableauEleves, ARedoublant, AOption); }
    void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) override { Relayer<28>(ANumeroEleve, ANumeroModaliteAdmission); }
    Ref<IResultat> ModifierModaliteAdmissionTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroModalite, TypeOptionOperationTableau AOption) override { return Relayer<29>(ATableauEleves, ANumeroModalite, AOption); }
    void ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail) override { Relayer<30>(ANumeroEleve, AEmail); }
    void ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse1) override { Relayer<31>(ANumeroEleve, AAdresse1); }
    void ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse2) override { Relayer<32>(ANumeroEleve, AAdresse2); }
    void ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse3) override { Relayer<33>(ANumeroEleve, AAdresse3); }
    void ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse4) override { Relayer<34>(ANumeroEleve, AAdresse4); }
    void ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal) override { Relayer<35>(ANumeroEleve, ACodePostal); }
    void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override { Relayer<36>(ANumeroEleve, ANumeroVille); }
    Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) override { return Relayer<37>(ATableauEleves, ANumeroVille, AOption); }
    void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) override { Relayer<38>(ANumeroEleve, ANumeroPays); }
    void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) override { Relayer<39>(ANumeroEleve, ANumeroProvince); }
    void ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephoneFixe) override { Relayer<40>(ANumeroEleve, ATelephoneFixe); }
    void ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephonePortable) override { Relayer<41>(ANumeroEleve, ATelephonePortable); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif) override { Relayer<42>(ANumeroEleve, AIndicatif); }
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauEleves, const QString& AIndicatif, TypeOptionOperationTableau AOption) override { return Relayer<43>(ATableauEleves, AIndicatif, AOption); }
    void ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur) override { Relayer<44>(ANumeroEleve, ANumeroCopieUtilisateur); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<45>(ATableauEleves, ANumeroCopieUtilisateur, AOption); }
    Ref<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override { return Relayer<46>(ANumeroEleve, AAvecReceptionSMS); }
    Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauEleves, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) override { return Relayer<47>(ATableauEleves, AAvecReceptionSMS, AOption); }
    void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) override { Relayer<48>(ANumeroEleve, ADestinataireEnvoiInfo); }
    Ref<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(std::span<const uint32_t> ATableauEleves, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) override { return Relayer<49>(ATableauEleves, ADestinataireEnvoiInfo, AOption); }
    void ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant) override { Relayer<50>(ANumeroEleve, AIdentifiant); }
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override { return Relayer<51>(ATableauEleves, AOption); }
    void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant) override { Relayer<52>(ANumeroEleve, AIdentifiant); }
    void ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override { Relayer<53>(ANumeroEleve, AMotDePasse, AMasquerMDP); }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauEleves, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) override { return Relayer<54>(ATableauEleves, AMotDePasse, AMasquerMDP, AOption); }
    void AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) override { Relayer<55>(ANumeroEleve, ANumeroPhoto); }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) override { return Relayer<56>(ATableau, ANbCaracteres, AOption); }
    void ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate, bool AAvecSuppressionNote) override { Relayer<57>(ANumeroRelationRessourceEleve, ADate, AAvecSuppressionNote); }
    Ref<IResultat> ModifierDateEntreeDansTableauPromoEleve(std::span<const uint32_t> ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<58>(ATableauRelRessourcesEleves, ADate, AAvecSuppressionNote, AOption); }
    void ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate, bool AAvecSuppressionNote) override { Relayer<59>(ANumeroRelationRessourceEleve, ADate, AAvecSuppressionNote); }
    Ref<IResultat> ModifierDateSortieDansTableauPromoEleve(std::span<const uint32_t> ATableauRelRessourcesEleves, TDateTime ADate, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<60>(ATableauRelRessourcesEleves, ADate, AAvecSuppressionNote, AOption); }
    void SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin) override { Relayer<61>(ADateDebut, ADateFin); }
    void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS) override { Relayer<62>(ANumeroEleve, AIdentifiantCAS); }
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override { return Relayer<63>(ATableauEleves, AOption); }
    void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) override { Relayer<64>(ANumeroEleve, AEstPublie); }
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauEleves, bool AEstPublie, TypeOptionOperationTableau AOption) override { return Relayer<65>(ATableauEleves, AEstPublie, AOption); }
    Ref<IResultat> ModifierPromotionsTableau(std::span<const uint32_t> ATableauEleves, TDateTime ADateChangement, std::span<const uint32_t> ATabPromosAAjouterSurAnnee, std::span<const uint32_t> ATabPromosASupprimerSurAnnee, std::span<const uint32_t> ATabPromosEntree, std::span<const uint32_t> ATabPromosSortie, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<66>(ATableauEleves, ADateChangement, ATabPromosAAjouterSurAnnee, ATabPromosASupprimerSurAnnee, ATabPromosEntree, ATabPromosSortie, AAvecSuppressionNote, AOption); }
    Ref<IResultat> TransfererTableauVersLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessourceOrigine, uint32_t ANumeroRessourceDest, TypeOptionOperationTableau AOption) override { return Relayer<67>(ATableauEleves, ANumeroRessourceOrigine, ANumeroRessourceDest, AOption); }
    void Supprimer(uint32_t ANumeroEleve) override { Relayer<68>(ANumeroEleve); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override { return Relayer<69>(ATableauEleves, AOption); }
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override { return Relayer<70>(AOption); }
    Ref<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<71>(ANumeroEleve, ANumeroRessource, AAvecSuppressionNote, AOption); }
    Ref<IResultat> RetirerTableauDeLaRessource(std::span<const uint32_t> ATableauEleves, uint32_t ANumeroRessource, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<72>(ATableauEleves, ANumeroRessource, AAvecSuppressionNote, AOption); }
    Ref<IResultat> RetirerTableauDuTableauRessources(std::span<const uint32_t> ATableauEleves, std::span<const uint32_t> ATableauRessources, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<73>(ATableauEleves, ATableauRessources, AAvecSuppressionNote, AOption); }
    Ref<IResultat> SupprimerTousDesRessourcesTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override { return Relayer<74>(ATableauRessources, AOption); }
    Ref<IResultat> SupprimerToutesLesPromosDesEtudiantsTableau(std::span<const uint32_t> ATableauEleves, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<75>(ATableauEleves, AAvecSuppressionNote, AOption); }
    Ref<IResultat> SupprimerToutesLesNotesInutilesDesEtudiantsTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) override { return Relayer<76>(ATableauEleves, AOption); }
    Ref<IResultat> SupprimerTableauRelationsRessourceEleve(std::span<const uint32_t> ATableauRelationsRessourceEleve, bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) override { return Relayer<77>(ATableauRelationsRessourceEleve, AAvecSuppressionNote, AOption); }
};

Ref<IServiceEleve> CreerServiceEleve(TXiEleve* AXi);

// Declares the interface invocable (model initialisation).
void DeclarerServiceEleve();

} // namespace zv
