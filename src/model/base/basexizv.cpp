#include "model/base/basexizv.h"

#include "foundation/time/semaineetplace.h"
#include "model/base/tablesbasezv.h"
#include "model/bookings/demandesreservation.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/curricula/cursus.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/families/genrefamilles.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/historiquenotation.h"
#include "model/internships/stages.h"
#include "model/messages/typesmessages.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/parametrestemps.h"
#include "model/panels/panneaux.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/tables/genresressource.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/protectionacces.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "storage/sessions/listenetbases.h"

namespace zv {

namespace basexizv {

TEtapesRequetesBaseZV GEtapesRequetesBaseZV;

} // namespace basexizv

void RecenserEtapesRequetesBaseZV(const TEtapesRequetesBaseZV& AEtapes) {
    basexizv::GEtapesRequetesBaseZV = AEtapes;
}

TBaseXiZV::TBaseXiZV(int32_t AValeur, Ref<IGestionUtilisateurConnecte> AGestionUtilisateurConnecte)
    : TBaseXi(AValeur), FGestionUtilisateurConnecte(std::move(AGestionUtilisateurConnecte)),
      FVoisins(std::make_unique<TVoisinsBaseZV>()) {}

// The owned objects (the caches) go first, while the tables they follow are reached through this
// base's members. The adapters then go with the members, before the tables that hold them: nothing
// calls them while the tables are freed.
TBaseXiZV::~TBaseXiZV() {
    DetruireObjetsPossedes();
    delete std::exchange(FactoryTypeSemaineEtPlace, nullptr);
}

void TBaseXiZV::DeclarerParametres() {
    for (const TDeclarationParametresBaseZV& declaration : ParametresBaseZV())
        AjouterParametres(declaration.FCreer(TFabriqueBaseZV(*this, *FVoisins, *declaration.FClasse, declaration.FRecus)));
}

void TBaseXiZV::DeclarerTables() {
    for (const TDeclarationTableBaseZV& declaration : TablesBaseZV())
        AjouterTable(declaration.FCreer(TFabriqueBaseZV(*this, *FVoisins, *declaration.FClasse, declaration.FRecus)));
}

void TBaseXiZV::DeclarerGenres() {
    TAssocParGenreValeurEtTable& genres = *AssocGenres();

    genres.Ajouter(TypeDemandeurDemandeReservation::ddrProfesseur, XiRessource);
    genres.Ajouter(TypeDemandeurDemandeReservation::ddrUtilisateur, XiCopieUtilisateur);

    genres.Ajouter(TypeGenreApport::ApportCursus, XiCursus);
    genres.Ajouter(TypeGenreApport::ApportModule, XiModule);

    genres.Ajouter(TypeGenreFamilles::GF_Matieres, XiMatiere);
    genres.Ajouter(TypeGenreFamilles::GF_Professeurs, XiRessource);
    genres.Ajouter(TypeGenreFamilles::GF_Classes, XiRessource);
    genres.Ajouter(TypeGenreFamilles::GF_Eleves, XiEleve);
    genres.Ajouter(TypeGenreFamilles::GF_Salles, XiRessource);
    genres.Ajouter(TypeGenreFamilles::GF_Cursus, XiCursus);
    genres.Ajouter(TypeGenreFamilles::GF_Modules, XiModule);
    genres.Ajouter(TypeGenreFamilles::GF_Cours, XiCours);
    genres.Ajouter(TypeGenreFamilles::GF_Entreprises, XiEntreprise);
    genres.Ajouter(TypeGenreFamilles::GF_MaitresDeStage, XiMaitreDeStage);
    genres.Ajouter(TypeGenreFamilles::GF_PeriodesNotation, XiPeriodeNotation);
    genres.Ajouter(TypeGenreFamilles::GF_PanneauLumineux, XiPanneauLumineux);
    genres.Ajouter(TypeGenreFamilles::GF_CalendriersNotation, XiCalendrierNotation);
    genres.Ajouter(TypeGenreFamilles::GF_Calendriers, XiCalendrier);

    genres.Ajouter(TypeGenreConnexion::GConnex_Eleve, XiEleve);
    genres.Ajouter(TypeGenreConnexion::GConnex_Personnel, XiPersonnel);
    genres.Ajouter(TypeGenreConnexion::GConnex_Professeur, XiRessource);
    genres.Ajouter(TypeGenreConnexion::GConnex_Salle, XiRessource);
    genres.Ajouter(TypeGenreConnexion::GConnex_PanneauLumineux, XiPanneauLumineux);
    genres.Ajouter(TypeGenreConnexion::GConnex_Responsable, XiResponsable);

    genres.Ajouter(TypeGenreAdministre::Grp, XiCopieGroupeUtilisateur);
    genres.Ajouter(TypeGenreAdministre::User, XiCopieUtilisateur);

    for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                     TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle})
        genres.Ajouter(genre, XiRessource);

    genres.Ajouter(TypeGenreIndividu::GI_Enseignant, XiRessource);
    genres.Ajouter(TypeGenreIndividu::GI_Etudiant, XiEleve);
    genres.Ajouter(TypeGenreIndividu::GI_Parent, XiResponsable);
    genres.Ajouter(TypeGenreIndividu::GI_Personnel, XiPersonnel);
    genres.Ajouter(TypeGenreIndividu::GI_ResponsableEntreprise, XiEntreprise);
    genres.Ajouter(TypeGenreIndividu::GI_MaitreDeStage, XiMaitreDeStage);

    genres.Ajouter(TypeGenreModifiant::dmUtilisateur, XiCopieUtilisateur);
    genres.Ajouter(TypeGenreModifiant::dmRessource, XiRessource);

    genres.Ajouter(TypeGenreTableHistorique::TH_Eleve, XiEleve);
    genres.Ajouter(TypeGenreTableHistorique::TH_EleveHistorique, XiEleveHistorique);
    genres.Ajouter(TypeGenreTableHistorique::TH_Promo, XiRessource);
    genres.Ajouter(TypeGenreTableHistorique::TH_PromoHistorique, XiRessourceHistorique);
}

void TBaseXiZV::DeclarerRequetes() {
    if (basexizv::GEtapesRequetesBaseZV.FRequetes)
        basexizv::GEtapesRequetesBaseZV.FRequetes(*this);
}

void TBaseXiZV::DeclarerRequetesVisu() {
    if (basexizv::GEtapesRequetesBaseZV.FRequetesVisu)
        basexizv::GEtapesRequetesBaseZV.FRequetesVisu(*this);
}

void TBaseXiZV::ReinitialiserParametres(const TypeValeursTemps& ATemps) {
    ParametresTemps->InitialiserTemps(ATemps);
    // The SQL import settings keep their values.
    const std::initializer_list<TParametresBaseZV*> blocs{
        ParametresLibelleHeure, ParametresLibelleSequence, ParametresDemiPension, ParametresSite,
        ParametresConfiguration, ParametresProprietes, ParametresModificationTraduction, ParametresStatutProfesseur,
        ParametresExportICAL, ParametresExportTirosco, ParametresExportSQL, ParametresExportTexte,
        ParametresImportTexte, ParametresArchivage, ParametresSauvegarde, ParametresSauvegardeMonoposte,
        ParametresIndispoParDefaut, ParametresNotation};
    for (TParametresBaseZV* bloc : blocs)
        bloc->InitialiserNouvelleBase();
}

void TBaseXiZV::InitialiserParametres() {
    TBaseXi::InitialiserParametres();
    ReinitialiserParametres(ValeursTempsParDefaut());
}

TBaseXiZV* BaseXiZVCourante() {
    TBaseXi* base = BaseXiDIndice(0);
    if (!base || !base->ClassType().InheritsFrom(TBaseXiZV::Classe()))
        return nullptr;
    return static_cast<TBaseXiZV*>(base);
}

} // namespace zv
