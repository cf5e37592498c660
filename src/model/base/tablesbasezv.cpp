#include "model/base/tablesbasezv.h"

#include "foundation/text/format.h"
#include "model/absences/absences.h"
#include "model/absences/annulationscours.h"
#include "model/base/basexizv.h"
#include "model/base/comptesanciensbasezv.h"
#include "model/bookings/demandesreservation.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/modelescours.h"
#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/curricula/cursus.h"
#include "model/curricula/programmes.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/formatsimpression.h"
#include "model/documents/importations.h"
#include "model/documents/maquettes.h"
#include "model/documents/modificationstraduction.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/modulesnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/grading/tablesnotation.h"
#include "model/internships/stages.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/messages/messagesenvoyes.h"
#include "model/messages/modelesmessages.h"
#include "model/orals/oraux.h"
#include "model/panels/panneaux.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/publication/publicationsurinternet.h"
#include "model/references/etablissements.h"
#include "model/references/listesreference.h"
#include "model/resources/defautsressource.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/subjects/matieres.h"
#include "model/users/autorisationprofesseur.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"

namespace zv {

// ---- TVoisinsBaseZV

TVoisinsBaseZV::TVoisinsBaseZV() = default;
TVoisinsBaseZV::~TVoisinsBaseZV() = default;

// ---- TFabriqueBaseZV

void TFabriqueBaseZV::VerifierRecu(const TClasse& AClasse) const {
    if (!FRecus.contains(&AClasse))
        throw Exception(Format(QStringLiteral("Base : %s ne reçoit pas %s"), {FClasse.ClassName(), AClasse.ClassName()}));
}

TXiClientServeur_* TFabriqueBaseZV::TableRecue(const TClasse& AClasse) const {
    VerifierRecu(AClasse);
    if (TXiClientServeur_* table = FBase.GetTableFromType(&AClasse))
        return table;
    throw Exception(Format(QStringLiteral("Base : %s reçoit la table %s, qui n'est pas encore créée"),
                           {FClasse.ClassName(), AClasse.ClassName()}));
}

TParametresBase* TFabriqueBaseZV::ParametresRecus(const TClasse& AClasse) const {
    VerifierRecu(AClasse);
    for (int32_t i = 0; i < FBase.NbParametresBase(); ++i) {
        TParametresBase* parametres = FBase.GetParametresBaseFromIndex(i);
        if (&parametres->ClassType() == &AClasse)
            return parametres;
    }
    throw Exception(Format(QStringLiteral("Base : %s reçoit les paramètres %s, qui ne sont pas encore créés"),
                           {FClasse.ClassName(), AClasse.ClassName()}));
}

std::function<uint32_t()> TFabriqueBaseZV::UtilisateurConnecte() const {
    // The table keeps its own reference to the manager.
    const Ref<IGestionUtilisateurConnecte> gestion(FBase.GestionUtilisateurConnecte());
    return [gestion]() -> uint32_t { return gestion ? gestion->GetNumeroUtilisateur() : 0; };
}

const IRessourcesNotation* TFabriqueBaseZV::RessourcesNotation() const {
    TXiRessource* ressources = Recu<TXiRessource>();
    if (!FVoisins.FRessourcesNotation)
        FVoisins.FRessourcesNotation = std::make_unique<TRessourcesNotation>(ressources);
    return FVoisins.FRessourcesNotation.get();
}

const IMatieresNotation* TFabriqueBaseZV::MatieresNotation() const {
    TXiMatiere* matieres = Recu<TXiMatiere>();
    if (!FVoisins.FMatieresNotation)
        FVoisins.FMatieresNotation = std::make_unique<TMatieresNotation>(matieres);
    return FVoisins.FMatieresNotation.get();
}

const IDefautsRessource* TFabriqueBaseZV::DefautsRessource() const {
    TXiStatutProfesseur* statuts = Recu<TXiStatutProfesseur>();
    TXiCalendrier* calendriers = Recu<TXiCalendrier>();
    TXiAutorisationProfesseur* profils = Recu<TXiAutorisationProfesseur>();
    TXiMaquetteBulletin* bulletins = Recu<TXiMaquetteBulletin>();
    TXiMaquetteReleve* releves = Recu<TXiMaquetteReleve>();
    if (!FVoisins.FDefautsRessource)
        FVoisins.FDefautsRessource =
            std::make_unique<TDefautsRessourceTables>(statuts, calendriers, profils, bulletins, releves);
    return FVoisins.FDefautsRessource.get();
}

IComptesAnciensRessource* TFabriqueBaseZV::ComptesAnciens() const {
    if (!FVoisins.FComptesAnciens)
        FVoisins.FComptesAnciens = std::make_unique<TComptesAnciensBaseZV>(FBase);
    return FVoisins.FComptesAnciens.get();
}

namespace tablesbasezv {

template <class... T>
QList<const TClasse*> Recus() {
    return {&T::Classe()...};
}

template <class T>
TDeclarationParametresBaseZV Parametres(T* TBaseXiZV::*AMembre, QList<const TClasse*> ARecus,
                                        std::type_identity_t<std::function<T*(const TFabriqueBaseZV&)>> ACreer) {
    return {&T::Classe(), std::move(ARecus),
            [AMembre, ACreer](const TFabriqueBaseZV& F) -> TParametresBase* { return F.Base().*AMembre = ACreer(F); },
            [AMembre](const TBaseXiZV& B) -> TParametresBase* { return B.*AMembre; }};
}

template <class T>
TDeclarationParametresBaseZV Parametres(T* TBaseXiZV::*AMembre) {
    return Parametres(AMembre, {}, [](const TFabriqueBaseZV&) { return new T(); });
}

template <class T>
TDeclarationTableBaseZV Table(T* TBaseXiZV::*AMembre, QList<const TClasse*> ARecus,
                              std::type_identity_t<std::function<T*(const TFabriqueBaseZV&)>> ACreer) {
    return {&T::Classe(), std::move(ARecus),
            [AMembre, ACreer](const TFabriqueBaseZV& F) -> TXiClientServeur_* { return F.Base().*AMembre = ACreer(F); },
            [AMembre](const TBaseXiZV& B) -> TXiClientServeur_* { return B.*AMembre; }};
}

template <class T>
TDeclarationTableBaseZV Table(T* TBaseXiZV::*AMembre) {
    return Table(AMembre, {}, [](const TFabriqueBaseZV&) { return CreerObjet<T>(); });
}

TTablesEntreprise TablesEntreprise(const TFabriqueBaseZV& F) {
    TTablesEntreprise tables;
    tables.XiActivite = F.Recu<TXiActiviteEntreprise>();
    tables.XiCivilite = F.Recu<TXiCivilite>();
    tables.XiCopieUtilisateur = F.Recu<TXiCopieUtilisateur>();
    tables.XiFonction = F.Recu<TXiFonctionDansEntreprise>();
    tables.XiLieu = F.Recu<TXiLieu>();
    tables.XiPays = F.Recu<TXiPays>();
    tables.XiProvince = F.Recu<TXiProvince>();
    return tables;
}

TTablesRessource TablesRessource(const TFabriqueBaseZV& F) {
    TTablesRessource tables;
    tables.Configuration = F.Recu<TParametresConfiguration>();
    tables.StatutProfesseur = F.Recu<TParametresStatutProfesseur>();
    tables.Notation = F.Recu<TParametresNotation>();
    tables.Temps = F.Recu<TParametresTemps>();
    tables.XiAutorisationProfesseur = F.Recu<TXiAutorisationProfesseur>();
    tables.XiCalendrier = F.Recu<TXiCalendrier>();
    tables.XiCivilite = F.Recu<TXiCivilite>();
    tables.XiCopieUtilisateur = F.Recu<TXiCopieUtilisateur>();
    tables.XiCoutHoraire = F.Recu<TXiCoutHoraire>();
    tables.XiFichierExterne = F.Recu<TXiFichierExterne>();
    tables.XiLieu = F.Recu<TXiLieu>();
    tables.XiMaquetteBulletin = F.Recu<TXiMaquetteBulletin>();
    tables.XiMaquetteReleve = F.Recu<TXiMaquetteReleve>();
    tables.XiPays = F.Recu<TXiPays>();
    tables.XiProvince = F.Recu<TXiProvince>();
    tables.XiSite = F.Recu<TXiSite>();
    tables.XiStatutProfesseur = F.Recu<TXiStatutProfesseur>();
    tables.Defauts = F.DefautsRessource();
    tables.ComptesAnciens = F.ComptesAnciens();
    return tables;
}

TTablesModelesAbsence ModelesAbsence(const TFabriqueBaseZV& F) {
    TTablesModelesAbsence modeles;
    modeles.XiLettreType = F.Recu<TXiLettreType>();
    modeles.XiSMSType = F.Recu<TXiSMSType>();
    return modeles;
}

TTablesCours TablesCours(const TFabriqueBaseZV& F) {
    TTablesCours tables;
    tables.Temps = F.Recu<TParametresTemps>();
    tables.XiCopieUtilisateur = F.Recu<TXiCopieUtilisateur>();
    tables.XiMatiere = F.Recu<TXiMatiere>();
    tables.XiPonderation = F.Recu<TXiPonderation>();
    tables.XiRegroupementCours = F.Recu<TXiRegroupementCours>();
    tables.XiRessource = F.Recu<TXiRessource>();
    tables.XiSite = F.Recu<TXiSite>();
    tables.XiTypologieCours = F.Recu<TXiTypologieCours>();
    return tables;
}

TTablesAnnulationCours TablesAnnulationCours(const TFabriqueBaseZV& F) {
    TTablesAnnulationCours tables;
    tables.Temps = F.Recu<TParametresTemps>();
    tables.XiCours = F.Recu<TXiCours>();
    tables.XiMatiere = F.Recu<TXiMatiere>();
    tables.XiMotifAnnulation = F.Recu<TXiMotifAnnulation>();
    tables.XiPonderation = F.Recu<TXiPonderation>();
    tables.XiSite = F.Recu<TXiSite>();
    tables.XiTypologieCours = F.Recu<TXiTypologieCours>();
    return tables;
}

TTablesDemandeReservation TablesDemandeReservation(const TFabriqueBaseZV& F) {
    TTablesDemandeReservation tables;
    tables.XiCopieUtilisateur = F.Recu<TXiCopieUtilisateur>();
    tables.XiCours = F.Recu<TXiCours>();
    tables.XiPeriode = F.Recu<TXiPeriode>();
    tables.XiSite = F.Recu<TXiSite>();
    return tables;
}

TTablesModeleCours TablesModeleCours(const TFabriqueBaseZV& F) {
    TTablesModeleCours tables;
    tables.Temps = F.Recu<TParametresTemps>();
    tables.XiCopieUtilisateur = F.Recu<TXiCopieUtilisateur>();
    tables.XiPonderation = F.Recu<TXiPonderation>();
    tables.XiSite = F.Recu<TXiSite>();
    tables.XiTypologieCours = F.Recu<TXiTypologieCours>();
    return tables;
}

} // namespace tablesbasezv

const QList<TDeclarationParametresBaseZV>& ParametresBaseZV() {
    using namespace tablesbasezv;
    static const QList<TDeclarationParametresBaseZV> liste{
        Parametres(&TBaseXiZV::ParametresArchivage),
        Parametres(&TBaseXiZV::ParametresConfiguration),
        Parametres(&TBaseXiZV::ParametresExportICAL),
        Parametres(&TBaseXiZV::ParametresExportTirosco),
        Parametres(&TBaseXiZV::ParametresExportSQL),
        Parametres(&TBaseXiZV::ParametresExportTexte),
        Parametres(&TBaseXiZV::ParametresImportSQL),
        Parametres(&TBaseXiZV::ParametresImportTexte),
        Parametres(&TBaseXiZV::ParametresIndispoParDefaut),
        Parametres(&TBaseXiZV::ParametresModificationTraduction),
        Parametres(&TBaseXiZV::ParametresNotation),
        Parametres(&TBaseXiZV::ParametresProprietes),
        Parametres(&TBaseXiZV::ParametresSauvegarde),
        Parametres(&TBaseXiZV::ParametresSauvegardeMonoposte),
        Parametres(&TBaseXiZV::ParametresStatutProfesseur),
        Parametres(&TBaseXiZV::ParametresTemps),
        Parametres(&TBaseXiZV::ParametresLibelleHeure, Recus<TParametresTemps>(),
                   [](const TFabriqueBaseZV& F) { return new TParametresLibelleHeure(F.Recu<TParametresTemps>()); }),
        Parametres(&TBaseXiZV::ParametresDemiPension, Recus<TParametresLibelleHeure, TParametresTemps>(),
                   [](const TFabriqueBaseZV& F) {
                       return new TParametresDemiPension(F.Recu<TParametresTemps>(),
                                                         F.Recu<TParametresLibelleHeure>());
                   }),
        Parametres(&TBaseXiZV::ParametresLibelleSequence, Recus<TParametresTemps>(),
                   [](const TFabriqueBaseZV& F) { return new TParametresLibelleSequence(F.Recu<TParametresTemps>()); }),
        Parametres(&TBaseXiZV::ParametresSite, Recus<TParametresTemps>(),
                   [](const TFabriqueBaseZV& F) { return new TParametresSite(F.Recu<TParametresTemps>()); }),
    };
    return liste;
}

// Besides the neighbours they refer to, the resource table, the cancelled courses and the requested
// courses of bookings receive the time block: what a file read under another grid holds moves to
// this base's grid.
const QList<TDeclarationTableBaseZV>& TablesBaseZV() {
    using namespace tablesbasezv;
    static const QList<TDeclarationTableBaseZV> liste{
        Table(&TBaseXiZV::XiActiviteEntreprise),
        Table(&TBaseXiZV::XiAssurance),
        Table(&TBaseXiZV::XiAutorisationProfesseur),
        Table(&TBaseXiZV::XiAvantageEnNature),
        Table(&TBaseXiZV::XiCalendrierNotationHistorique),
        Table(&TBaseXiZV::XiCivilite),
        Table(&TBaseXiZV::XiCopieGroupeUtilisateur),
        Table(&TBaseXiZV::XiCopieUtilisateur, Recus<>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiCopieUtilisateur>(F.UtilisateurConnecte()); }),
        Table(&TBaseXiZV::XiCalendrier, Recus<TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiCalendrier>(F.Recu<TXiCopieUtilisateur>()); }),
        Table(&TBaseXiZV::XiCalendrierNotation, Recus<TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiCalendrierNotation>(F.Recu<TXiCopieUtilisateur>());
              }),
        Table(&TBaseXiZV::XiCoutHoraire),
        Table(&TBaseXiZV::XiCursus, Recus<TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiCursus>(F.Recu<TXiCopieUtilisateur>()); }),
        Table(&TBaseXiZV::XiDecision),
        Table(&TBaseXiZV::XiEleveHistorique),
        Table(&TBaseXiZV::XiEntete),
        Table(&TBaseXiZV::XiFamille, Recus<TParametresConfiguration, TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiFamille>(F.Recu<TParametresConfiguration>(), F.Recu<TXiCopieUtilisateur>());
              }),
        Table(&TBaseXiZV::XiFichierExterne),
        Table(&TBaseXiZV::XiFonctionDansEntreprise),
        Table(&TBaseXiZV::XiFormatImpression, Recus<TXiFichierExterne>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiFormatImpression>(F.Recu<TXiFichierExterne>()); }),
        Table(&TBaseXiZV::XiGenreEtablissement),
        Table(&TBaseXiZV::XiEtablissement, Recus<TXiGenreEtablissement>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiEtablissement>(F.Recu<TXiGenreEtablissement>()); }),
        Table(&TBaseXiZV::XiGenreNotation),
        Table(&TBaseXiZV::XiJourFerie),
        Table(&TBaseXiZV::XiLibelleMatiereCursus),
        Table(&TBaseXiZV::XiLienParente),
        Table(&TBaseXiZV::XiQuillor),
        Table(&TBaseXiZV::XiMailType),
        Table(&TBaseXiZV::XiMatiere, Recus<TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiMatiere>(F.Recu<TXiCopieUtilisateur>()); }),
        Table(&TBaseXiZV::XiModaliteAdmission),
        Table(&TBaseXiZV::XiModificationTraduction),
        Table(&TBaseXiZV::XiModule, Recus<TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiModule>(F.Recu<TXiCopieUtilisateur>()); }),
        Table(&TBaseXiZV::XiMatiereCursus, Recus<TXiCursus, TXiModule, TXiMatiere, TXiLibelleMatiereCursus>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiMatiereCursus>(F.Recu<TXiLibelleMatiereCursus>(), F.Recu<TXiMatiere>());
              }),
        Table(&TBaseXiZV::XiMotifAnnulation),
        Table(&TBaseXiZV::XiMotifCotisation),
        Table(&TBaseXiZV::XiMutuelle),
        Table(&TBaseXiZV::XiPanneauLumineux, Recus<TParametresTemps, TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiPanneauLumineux>(F.Recu<TParametresTemps>(), F.Recu<TXiCopieUtilisateur>());
              }),
        Table(&TBaseXiZV::XiInfoAfficheePanneauLumineux, Recus<TXiPanneauLumineux>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiInfoAfficheePanneauLumineux>(F.Recu<TXiPanneauLumineux>());
              }),
        Table(&TBaseXiZV::XiPays),
        Table(&TBaseXiZV::XiLieu, Recus<TXiPays>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiLieu>(F.Recu<TXiPays>()); }),
        Table(&TBaseXiZV::XiPeriode, Recus<TXiCalendrier>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiPeriode>(F.Recu<TXiCalendrier>()); }),
        Table(&TBaseXiZV::XiPeriodeNotation, Recus<TXiCalendrierNotation, TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiPeriodeNotation>(F.Recu<TXiCalendrierNotation>(),
                                                        F.Recu<TXiCopieUtilisateur>());
              }),
        Table(&TBaseXiZV::XiPeriodeNotationHistorique, Recus<TXiCalendrierNotationHistorique>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiPeriodeNotationHistorique>(F.Recu<TXiCalendrierNotationHistorique>());
              }),
        Table(&TBaseXiZV::XiPersonnel, Recus<TXiCivilite, TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiPersonnel>(F.Recu<TXiCivilite>(), F.Recu<TXiCopieUtilisateur>());
              }),
        Table(&TBaseXiZV::XiPonderation),
        Table(&TBaseXiZV::XiProfession),
        Table(&TBaseXiZV::XiProvince),
        Table(&TBaseXiZV::XiEleve, Recus<TParametresConfiguration, TXiProvince, TXiPays, TXiMutuelle,
                                         TXiMotifCotisation, TXiModaliteAdmission, TXiLieu, TXiFichierExterne,
                                         TXiCopieUtilisateur, TXiCivilite, TXiAssurance>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiEleve>(F.Recu<TParametresConfiguration>(), F.Recu<TXiAssurance>(),
                                              F.Recu<TXiCivilite>(), F.Recu<TXiCopieUtilisateur>(),
                                              F.Recu<TXiFichierExterne>(), F.Recu<TXiLieu>(),
                                              F.Recu<TXiModaliteAdmission>(), F.Recu<TXiMotifCotisation>(),
                                              F.Recu<TXiMutuelle>(), F.Recu<TXiPays>(), F.Recu<TXiProvince>());
              }),
        Table(&TBaseXiZV::XiEntreprise, Recus<TXiActiviteEntreprise, TXiProvince, TXiPays, TXiLieu,
                                              TXiFonctionDansEntreprise, TXiCopieUtilisateur, TXiCivilite>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiEntreprise>(TablesEntreprise(F)); }),
        Table(&TBaseXiZV::XiMaitreDeStage, Recus<TXiCivilite, TXiFonctionDansEntreprise, TXiEntreprise,
                                                 TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiMaitreDeStage>(F.Recu<TXiCivilite>(), F.Recu<TXiCopieUtilisateur>(),
                                                      F.Recu<TXiEntreprise>(), F.Recu<TXiFonctionDansEntreprise>());
              }),
        Table(&TBaseXiZV::XiPublicationSurInternet),
        Table(&TBaseXiZV::XiRapportDImport, Recus<TXiFichierExterne>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiRapportDImport>(F.Recu<TXiFichierExterne>()); }),
        Table(&TBaseXiZV::XiRegroupementCours),
        Table(&TBaseXiZV::XiRelationCursusModule, Recus<TXiCursus, TXiModule>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationCursusModule>(F.Recu<TXiCursus>(), F.Recu<TXiModule>());
              }),
        Table(&TBaseXiZV::XiRelationMatieres, Recus<TXiMatiere>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiRelationMatieres>(F.Recu<TXiMatiere>()); }),
        Table(&TBaseXiZV::XiRessourceHistorique),
        Table(&TBaseXiZV::XiServiceNotation, Recus<TParametresNotation, TXiMatiere>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiServiceNotation>(F.Recu<TParametresNotation>(), F.MatieresNotation());
              }),
        Table(&TBaseXiZV::XiDevoir, Recus<TXiGenreNotation, TXiServiceNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiDevoir>(F.Recu<TXiGenreNotation>(), F.Recu<TXiServiceNotation>());
              }),
        Table(&TBaseXiZV::XiNoteDEleve, Recus<TXiDevoir, TXiEleve>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiNoteDEleve>(F.Recu<TXiDevoir>(), F.Recu<TXiEleve>());
              }),
        Table(&TBaseXiZV::XiRelationPeriodeNotationServiceNotation, Recus<TXiCalendrierNotation, TXiServiceNotation,
                                                                          TXiPeriodeNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationPeriodeNotationServiceNotation>(F.Recu<TXiCalendrierNotation>(),
                                                                               F.Recu<TXiServiceNotation>(),
                                                                               F.Recu<TXiPeriodeNotation>());
              }),
        Table(&TBaseXiZV::XiAppreciation, Recus<TXiEleve, TXiRelationPeriodeNotationServiceNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiAppreciation>(F.Recu<TXiEleve>(),
                                                     F.Recu<TXiRelationPeriodeNotationServiceNotation>());
              }),
        Table(&TBaseXiZV::XiRelationEleveServiceNotation, Recus<TXiEleve,
                                                                TXiRelationPeriodeNotationServiceNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationEleveServiceNotation>(F.Recu<TXiEleve>(),
                      F.Recu<TXiRelationPeriodeNotationServiceNotation>());
              }),
        Table(&TBaseXiZV::XiRelationServiceNotationGenreNotation, Recus<TXiGenreNotation, TXiServiceNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationServiceNotationGenreNotation>(F.Recu<TXiGenreNotation>(),
                                                                             F.Recu<TXiServiceNotation>());
              }),
        Table(&TBaseXiZV::XiRelationServicesNotation, Recus<TXiServiceNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationServicesNotation>(F.Recu<TXiServiceNotation>());
              }),
        Table(&TBaseXiZV::XiServiceNotationHistorique),
        Table(&TBaseXiZV::XiRelationHistoriquePeriodeNotationServiceNotation, Recus<TXiCalendrierNotationHistorique,
                                                                                    TXiServiceNotationHistorique,
                                                                                    TXiPeriodeNotationHistorique>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationHistoriquePeriodeNotationServiceNotation>(
                      F.Recu<TXiCalendrierNotationHistorique>(), F.Recu<TXiPeriodeNotationHistorique>(),
                      F.Recu<TXiServiceNotationHistorique>());
              }),
        Table(&TBaseXiZV::XiSignature),
        Table(&TBaseXiZV::XiMaquetteBulletin, Recus<TXiEntete, TXiSignature>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiMaquetteBulletin>(F.Recu<TXiEntete>(), F.Recu<TXiSignature>());
              }),
        Table(&TBaseXiZV::XiMaquetteReleve, Recus<TXiEntete, TXiSignature>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiMaquetteReleve>(F.Recu<TXiEntete>(), F.Recu<TXiSignature>());
              }),
        Table(&TBaseXiZV::XiSite),
        Table(&TBaseXiZV::XiSituation),
        Table(&TBaseXiZV::XiResponsable, Recus<TXiCivilite, TXiSituation, TXiProvince, TXiProfession, TXiPays,
                                               TXiLieu>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiResponsable>(F.Recu<TXiCivilite>(), F.Recu<TXiLieu>(), F.Recu<TXiPays>(),
                                                    F.Recu<TXiProfession>(), F.Recu<TXiProvince>(),
                                                    F.Recu<TXiSituation>());
              }),
        Table(&TBaseXiZV::XiRelationEleveResponsable, Recus<TXiEleve, TXiResponsable, TXiLienParente>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationEleveResponsable>(F.Recu<TXiEleve>(), F.Recu<TXiLienParente>(),
                                                                 F.Recu<TXiResponsable>());
              }),
        Table(&TBaseXiZV::XiSourceImportAuto),
        Table(&TBaseXiZV::XiSousFamille, Recus<TParametresConfiguration, TXiFamille>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiSousFamille>(F.Recu<TParametresConfiguration>(), F.Recu<TXiFamille>());
              }),
        Table(&TBaseXiZV::XiStatutProfesseur),
        Table(&TBaseXiZV::XiRessource, Recus<TParametresConfiguration, TXiStatutProfesseur, TXiSite, TXiProvince,
                                             TXiPays, TXiMaquetteReleve, TXiMaquetteBulletin, TXiLieu,
                                             TXiFichierExterne, TXiCoutHoraire, TXiCopieUtilisateur, TXiCivilite,
                                             TXiCalendrier, TXiAutorisationProfesseur, TParametresStatutProfesseur,
                                             TParametresNotation, TParametresTemps>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiRessource>(TablesRessource(F)); }),
        Table(&TBaseXiZV::XiAuthentifiant, Recus<TXiEleve, TXiRessource, TXiResponsable, TXiPersonnel>(),
              [](const TFabriqueBaseZV&) { return CreerObjet<TXiAuthentifiant>(); }),
        Table(&TBaseXiZV::XiDisponibiliteRessource, Recus<TXiRessource>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiDisponibiliteRessource>(F.Recu<TXiRessource>()); }),
        Table(&TBaseXiZV::XiDocumentJoint, Recus<TXiFichierExterne, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiDocumentJoint>(F.Recu<TXiFichierExterne>(), F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiLettreType, Recus<TXiEntete, TXiFichierExterne>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiLettreType>(F.Recu<TXiEntete>(), F.Recu<TXiFichierExterne>());
              }),
        Table(&TBaseXiZV::XiLettreEnvoyee, Recus<TXiEntete, TXiLettreType, TXiFichierExterne>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiLettreEnvoyee>(F.Recu<TXiEntete>(), F.Recu<TXiFichierExterne>(),
                                                      F.Recu<TXiLettreType>());
              }),
        Table(&TBaseXiZV::XiLiensPartie, Recus<TXiRessource>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiLiensPartie>(F.Recu<TXiRessource>()); }),
        Table(&TBaseXiZV::XiModuleNotation, Recus<TParametresNotation, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiModuleNotation>(F.Recu<TParametresNotation>(), F.RessourcesNotation());
              }),
        Table(&TBaseXiZV::XiModuleNotationHistorique, Recus<TParametresNotation, TXiRessourceHistorique,
                                                            TXiRessource>(),
              [](const TFabriqueBaseZV&) { return CreerObjet<TXiModuleNotationHistorique>(); }),
        Table(&TBaseXiZV::XiPartition, Recus<TXiRessource>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiPartition>(F.Recu<TXiRessource>()); }),
        Table(&TBaseXiZV::XiProgramme, Recus<TXiRessource>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiProgramme>(F.Recu<TXiRessource>()); }),
        Table(&TBaseXiZV::XiProgrammeContenu, Recus<TXiProgramme>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiProgrammeContenu>(F.Recu<TXiProgramme>()); }),
        Table(&TBaseXiZV::XiProtectionRessource, Recus<TXiCopieGroupeUtilisateur, TXiRessource,
                                                       TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiProtectionRessource>(F.Recu<TXiRessource>()); }),
        Table(&TBaseXiZV::XiQuotitesProfesseur, Recus<TParametresConfiguration, TXiStatutProfesseur, TXiRessource,
                                                      TParametresStatutProfesseur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiQuotitesProfesseur>(F.Recu<TParametresConfiguration>(), F.Recu<TXiRessource>(),
                                                           F.Recu<TXiStatutProfesseur>());
              }),
        Table(&TBaseXiZV::XiRelationCoordinateurPromotion, Recus<TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationCoordinateurPromotion>(F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationCoutProfesseur, Recus<TXiCoutHoraire, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationCoutProfesseur>(F.Recu<TXiRessource>(), F.Recu<TXiCoutHoraire>());
              }),
        Table(&TBaseXiZV::XiRelationDevoirRessourcePeriodeNotation, Recus<TXiCalendrierNotation, TXiRessource,
                                                                          TXiPeriodeNotation, TXiDevoir>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationDevoirRessourcePeriodeNotation>(F.Recu<TXiCalendrierNotation>(),
                                                                               F.RessourcesNotation(),
                                                                               F.Recu<TXiPeriodeNotation>(),
                                                                               F.Recu<TXiDevoir>());
              }),
        Table(&TBaseXiZV::XiRelationDocumentJoint, Recus<TXiDocumentJoint, TXiProgrammeContenu>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationDocumentJoint>(F.Recu<TXiDocumentJoint>(),
                                                              F.Recu<TXiProgrammeContenu>());
              }),
        Table(&TBaseXiZV::XiRelationEleveRessourcePeriodeNotation, Recus<TXiDecision, TXiRessource,
                                                                         TXiPeriodeNotation, TXiEleve>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationEleveRessourcePeriodeNotation>(F.Recu<TXiDecision>(),
                                                                              F.RessourcesNotation(),
                                                                              F.Recu<TXiPeriodeNotation>(),
                                                                              F.Recu<TXiEleve>());
              }),
        Table(&TBaseXiZV::XiRelationHistoriquePeriodeNotationModuleNotation, Recus<TXiCalendrierNotationHistorique,
                                                                                   TXiPeriodeNotationHistorique,
                                                                                   TXiModuleNotationHistorique>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationHistoriquePeriodeNotationModuleNotation>(
                      F.Recu<TXiCalendrierNotationHistorique>(), F.Recu<TXiModuleNotationHistorique>(),
                      F.Recu<TXiPeriodeNotationHistorique>());
              }),
        Table(&TBaseXiZV::XiRelationHistoriqueRessourceEleve, Recus<TXiEleve, TXiRessourceHistorique, TXiRessource,
                                                                    TXiEleveHistorique>(),
              [](const TFabriqueBaseZV&) { return CreerObjet<TXiRelationHistoriqueRessourceEleve>(); }),
        Table(&TBaseXiZV::XiMoyenneHistorique, Recus<TParametresNotation, TXiServiceNotationHistorique,
                                                     TXiRelationHistoriqueRessourceEleve,
                                                     TXiPeriodeNotationHistorique>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiMoyenneHistorique>(F.Recu<TXiPeriodeNotationHistorique>(),
                                                          F.Recu<TXiRelationHistoriqueRessourceEleve>(),
                                                          F.Recu<TXiServiceNotationHistorique>());
              }),
        Table(&TBaseXiZV::XiRelationHistoriqueRessourcePeriodeNotation, Recus<TXiCalendrierNotationHistorique,
                                                                              TXiRessourceHistorique, TXiRessource,
                                                                              TXiPeriodeNotationHistorique>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationHistoriqueRessourcePeriodeNotation>(
                      F.Recu<TXiCalendrierNotationHistorique>(), F.Recu<TXiPeriodeNotationHistorique>(),
                      F.RessourcesNotation(), F.Recu<TXiRessourceHistorique>());
              }),
        Table(&TBaseXiZV::XiRelationHistoriqueServiceNotationModuleNotation, Recus<TXiModuleNotationHistorique,
                                                                                   TXiServiceNotationHistorique>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationHistoriqueServiceNotationModuleNotation>(
                      F.Recu<TXiModuleNotationHistorique>(), F.Recu<TXiServiceNotationHistorique>());
              }),
        Table(&TBaseXiZV::XiRelationLogisticienSalle, Recus<TXiPersonnel, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationLogisticienSalle>(F.Recu<TXiPersonnel>(), F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationPanneauLumineuxRessource, Recus<TXiPanneauLumineux, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationPanneauLumineuxRessource>(F.Recu<TXiPanneauLumineux>(),
                                                                         F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationPeriodeNotationModuleNotation, Recus<TXiCalendrierNotation, TXiPeriodeNotation,
                                                                         TXiModuleNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationPeriodeNotationModuleNotation>(F.Recu<TXiCalendrierNotation>(),
                                                                              F.Recu<TXiPeriodeNotation>(),
                                                                              F.Recu<TXiModuleNotation>());
              }),
        Table(&TBaseXiZV::XiRelationProfesseurDiplome, Recus<TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationProfesseurDiplome>(F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationProgrammeRessource, Recus<TXiMatiere, TXiRessource, TXiProgramme>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationProgrammeRessource>(F.Recu<TXiMatiere>(), F.Recu<TXiProgramme>(),
                                                                   F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationRessourceEleve, Recus<TXiEleve, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationRessourceEleve>(F.Recu<TXiEleve>(), F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationRessourceMatiere, Recus<TXiMatiere, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationRessourceMatiere>(F.Recu<TXiRessource>(), F.Recu<TXiMatiere>());
              }),
        Table(&TBaseXiZV::XiRelationRessourcePartition, Recus<TXiPartition, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationRessourcePartition>(F.Recu<TXiRessource>(), F.Recu<TXiPartition>());
              }),
        Table(&TBaseXiZV::XiRelationRessourcePeriodeNotation, Recus<TXiCalendrierNotation, TXiRessource,
                                                                    TXiPeriodeNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationRessourcePeriodeNotation>(F.Recu<TXiCalendrierNotation>(),
                                                                         F.RessourcesNotation(),
                                                                         F.Recu<TXiPeriodeNotation>());
              }),
        Table(&TBaseXiZV::XiRelationRessources, Recus<TXiRessource>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiRelationRessources>(F.Recu<TXiRessource>()); }),
        Table(&TBaseXiZV::XiRelationRessourceServiceNotation, Recus<TXiRessource, TXiServiceNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationRessourceServiceNotation>(F.RessourcesNotation(),
                                                                         F.Recu<TXiServiceNotation>());
              }),
        Table(&TBaseXiZV::XiRelationServiceNotationModuleNotation, Recus<TXiModuleNotation, TXiServiceNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationServiceNotationModuleNotation>(F.Recu<TXiModuleNotation>(),
                                                                              F.Recu<TXiServiceNotation>());
              }),
        Table(&TBaseXiZV::XiRessourceCursus, Recus<TXiCursus, TXiRessource, TXiPeriode>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRessourceCursus>(F.Recu<TXiCursus>(), F.Recu<TXiPeriode>(),
                                                        F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiSMSType),
        Table(&TBaseXiZV::XiMotifAbsence, Recus<TXiLettreType, TXiSMSType>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiMotifAbsence>(ModelesAbsence(F)); }),
        Table(&TBaseXiZV::XiAbsenceEleve, Recus<TXiCopieUtilisateur, TXiSMSType, TXiRessource, TXiMotifAbsence,
                                                TXiLettreType, TXiEleve>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiAbsenceEleve>(F.Recu<TXiEleve>(), F.Recu<TXiMotifAbsence>(),
                                                     ModelesAbsence(F));
              }),
        Table(&TBaseXiZV::XiSMSEnvoye, Recus<TXiSMSType>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiSMSEnvoye>(F.Recu<TXiSMSType>()); }),
        Table(&TBaseXiZV::XiStage, Recus<TParametresConfiguration, TXiRessource, TXiMaitreDeStage, TXiEntreprise,
                                         TXiEleve>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiStage>(F.Recu<TParametresConfiguration>(), F.Recu<TXiEleve>(),
                                              F.Recu<TXiEntreprise>(), F.Recu<TXiMaitreDeStage>(),
                                              F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiDatesDeStage, Recus<TXiStage>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiDatesDeStage>(F.Recu<TXiStage>()); }),
        Table(&TBaseXiZV::XiDocumentDeStage, Recus<TXiFichierExterne, TXiStage>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiDocumentDeStage>(F.Recu<TXiFichierExterne>(), F.Recu<TXiStage>());
              }),
        Table(&TBaseXiZV::XiRelationStageAvantageEnNature, Recus<TXiAvantageEnNature, TXiStage>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationStageAvantageEnNature>(F.Recu<TXiAvantageEnNature>(),
                                                                      F.Recu<TXiStage>());
              }),
        Table(&TBaseXiZV::XiTrajetSite, Recus<TXiSite>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiTrajetSite>(F.Recu<TXiSite>()); }),
        Table(&TBaseXiZV::XiTypologieCours),
        Table(&TBaseXiZV::XiApportCursus, Recus<TXiMatiereCursus, TXiTypologieCours>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiApportCursus>(F.Recu<TXiMatiereCursus>(), F.Recu<TXiTypologieCours>());
              }),
        Table(&TBaseXiZV::XiCours, Recus<TParametresTemps, TXiTypologieCours, TXiSite, TXiRessource,
                                         TXiRegroupementCours, TXiPonderation, TXiMatiere, TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiCours>(TablesCours(F)); }),
        Table(&TBaseXiZV::XiRelationParenteCours, Recus<TXiCours>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiRelationParenteCours>(F.Recu<TXiCours>()); }),
        Table(&TBaseXiZV::XiAnnulationCours, Recus<TXiCopieUtilisateur, TXiTypologieCours, TXiSite, TXiRessource,
                                                   TXiPonderation, TXiMotifAnnulation, TXiMatiere, TXiCours,
                                                   TParametresTemps>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiAnnulationCours>(TablesAnnulationCours(F)); }),
        Table(&TBaseXiZV::XiAppel, Recus<TXiCours>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiAppel>(F.Recu<TXiCours>()); }),
        Table(&TBaseXiZV::XiDemandeReservation, Recus<TXiCopieUtilisateur, TXiSite, TXiRessource, TXiPeriode,
                                                      TXiCours>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiDemandeReservation>(TablesDemandeReservation(F));
              }),
        Table(&TBaseXiZV::XiDemandeReservationHistoriqueCours, Recus<TXiDemandeReservation, TXiTypologieCours,
                                                                     TXiMatiere, TParametresTemps>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiDemandeReservationHistoriqueCours>(F.Recu<TXiDemandeReservation>(),
                                                                          F.Recu<TXiMatiere>(),
                                                                          F.Recu<TXiTypologieCours>(),
                                                                          F.Recu<TParametresTemps>());
              }),
        Table(&TBaseXiZV::XiDisponibiliteCours, Recus<TXiCours>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiDisponibiliteCours>(F.Recu<TXiCours>()); }),
        Table(&TBaseXiZV::XiModeleCours, Recus<TParametresTemps, TXiTypologieCours, TXiSite, TXiPonderation,
                                               TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiModeleCours>(TablesModeleCours(F)); }),
        Table(&TBaseXiZV::XiOral, Recus<TXiCours, TXiLettreType>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiOral>(F.Recu<TXiCours>(), F.Recu<TXiLettreType>());
              }),
        Table(&TBaseXiZV::XiPersonnalisationCursus, Recus<TXiApportCursus, TXiRessourceCursus>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiPersonnalisationCursus>(F.Recu<TXiApportCursus>(),
                                                               F.Recu<TXiRessourceCursus>());
              }),
        Table(&TBaseXiZV::XiProtectionCours, Recus<TXiCopieGroupeUtilisateur, TXiCours, TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) { return CreerObjet<TXiProtectionCours>(F.Recu<TXiCours>()); }),
        Table(&TBaseXiZV::XiProtectionModeleCours, Recus<TXiCopieGroupeUtilisateur, TXiModeleCours,
                                                         TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiProtectionModeleCours>(F.Recu<TXiModeleCours>());
              }),
        Table(&TBaseXiZV::XiRelationAnnulationCoursRessource, Recus<TXiAnnulationCours, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationAnnulationCoursRessource>(F.Recu<TXiAnnulationCours>(),
                                                                         F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationCours, Recus<TXiCours, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationCours>(F.Recu<TXiCours>(), F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationCoursCursus, Recus<TXiCours, TXiModule, TXiCursus>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationCoursCursus>(F.Recu<TXiCours>(), F.Recu<TXiCursus>(),
                                                            F.Recu<TXiModule>());
              }),
        Table(&TBaseXiZV::XiRelationDemandeReservationDestinataire, Recus<TXiCopieGroupeUtilisateur,
                                                                          TXiDemandeReservation,
                                                                          TXiCopieUtilisateur>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationDemandeReservationDestinataire>(F.Recu<TXiDemandeReservation>());
              }),
        Table(&TBaseXiZV::XiRelationDemandeReservationHistoriqueCoursRessource, Recus<
              TXiDemandeReservationHistoriqueCours, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationDemandeReservationHistoriqueCoursRessource>(
                      F.Recu<TXiDemandeReservationHistoriqueCours>(), F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationDemandeReservationRelationCours, Recus<TXiDemandeReservation, TXiRelationCours>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationDemandeReservationRelationCours>(F.Recu<TXiDemandeReservation>(),
                                                                                F.Recu<TXiRelationCours>());
              }),
        Table(&TBaseXiZV::XiRelationDemandeReservationSalleInitiale, Recus<TXiDemandeReservation, TXiRessource>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationDemandeReservationSalleInitiale>(F.Recu<TXiDemandeReservation>(),
                                                                                F.Recu<TXiRessource>());
              }),
        Table(&TBaseXiZV::XiRelationDemandeReservationSousFamille, Recus<TXiDemandeReservation, TXiSousFamille>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationDemandeReservationSousFamille>(F.Recu<TXiDemandeReservation>(),
                                                                              F.Recu<TXiSousFamille>());
              }),
        Table(&TBaseXiZV::XiRelationFamille, Recus<TXiCalendrier, TXiSousFamille, TXiRessource, TXiPeriodeNotation,
                                                   TXiPanneauLumineux, TXiModule, TXiMatiere, TXiMaitreDeStage,
                                                   TXiFamille, TXiEntreprise, TXiEleve, TXiCursus, TXiCours,
                                                   TXiCalendrierNotation>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationFamille>(F.Recu<TXiFamille>(), F.Recu<TXiSousFamille>());
              }),
        Table(&TBaseXiZV::XiRelationModeleCoursFamille, Recus<TXiModeleCours, TXiSousFamille>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationModeleCoursFamille>(F.Recu<TXiModeleCours>(),
                                                                   F.Recu<TXiSousFamille>());
              }),
        Table(&TBaseXiZV::XiRelationOralEleve, Recus<TXiEleve, TXiOral>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationOralEleve>(F.Recu<TXiOral>(), F.Recu<TXiEleve>());
              }),
        Table(&TBaseXiZV::XiURL),
        Table(&TBaseXiZV::XiRelationURLProgrammeContenu, Recus<TXiProgrammeContenu, TXiURL>(),
              [](const TFabriqueBaseZV& F) {
                  return CreerObjet<TXiRelationURLProgrammeContenu>(F.Recu<TXiProgrammeContenu>(), F.Recu<TXiURL>());
              }),
    };
    return liste;
}

} // namespace zv
