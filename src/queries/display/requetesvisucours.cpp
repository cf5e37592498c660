#include "queries/display/requetesvisucours.h"

#include "foundation/text/chaineressource.h"
#include "model/calendars/calendriers.h"
#include "model/curricula/cursus.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "records/indexes/indexcomparaison.h"

namespace zv {

TRequetesVisuCours::TRequetesVisuCours(TXiCours* AXiCours, TRequetesVisuMatiere* ARequetesVisuMatiere,
                                       TRequetesVisuCursus* ARequetesVisuCursus,
                                       TRequetesVisuTypologieCours* ARequetesVisuTypologieCours,
                                       TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                       TRequetesParametresTemps* ARequetesParametresTemps,
                                       TParametresLibelleHeure* AParametresLibelleHeure,
                                       TParametresTemps* AParametresTemps,
                                       TXiRelationCoursCursus* AXiRelationCoursCursus,
                                       TXiCopieUtilisateur* AXiCopieUtilisateur)
    : FXiCours(AXiCours), FRequetesVisuMatiere(ARequetesVisuMatiere), FRequetesVisuCursus(ARequetesVisuCursus),
      FRequetesVisuTypologieCours(ARequetesVisuTypologieCours), FRequetesVisuProfesseur(ARequetesVisuProfesseur),
      FRequetesVisuParametresTemps(ARequetesVisuParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresLibelleHeure(AParametresLibelleHeure), FParametresTemps(AParametresTemps),
      FXiRelationCoursCursus(AXiRelationCoursCursus), FXiCopieUtilisateur(AXiCopieUtilisateur) {}

TRequetesVisuMatiere::TRequetesVisuMatiere(TXiMatiere* AXiMatiere)
    : FXiMatiere(AXiMatiere) {}

TRequetesVisuCursus::TRequetesVisuCursus(TXiCursus* AXiCursus, TRequetesVisuCalendrier* ARequetesVisuCalendrier,
                                         TXiPeriode* AXiPeriode, TXiCalendrier* AXiCalendrier,
                                         TXiRessource* AXiRessource, TXiRessourceCursus* AXiRessourceCursus,
                                         TXiModule* AXiModule)
    : FXiCursus(AXiCursus), FRequetesVisuCalendrier(ARequetesVisuCalendrier), FXiPeriode(AXiPeriode),
      FXiCalendrier(AXiCalendrier), FXiRessource(AXiRessource), FXiRessourceCursus(AXiRessourceCursus),
      FXiModule(AXiModule) {}

TRequetesVisuCalendrier::TRequetesVisuCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode)
    : FXiCalendrier(AXiCalendrier), FXiPeriode(AXiPeriode) {}

TRequetesVisuTypologieCours::TRequetesVisuTypologieCours(TXiTypologieCours* AXiTypologieCours)
    : FXiTypologieCours(AXiTypologieCours) {}

TRequetesVisuParametresTemps::TRequetesVisuParametresTemps(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps) {}

TRequetesVisuLibelleHeure::TRequetesVisuLibelleHeure(TParametresTemps* AParametresTemps,
                                                     TRequetesParametresTemps* ARequetesParametresTemps,
                                                     TParametresLibelleHeure* AParametresLibelleHeure)
    : FParametresTemps(AParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresLibelleHeure(AParametresLibelleHeure) {}

TRequetesVisuAnnulationCours::TRequetesVisuAnnulationCours(TXiAnnulationCours* AXiAnnulationCours,
                                                           TRequetesVisuTypologieCours* ARequetesVisuTypologieCours,
                                                           TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                                           TRequetesParametresTemps* ARequetesParametresTemps,
                                                           TRequetesAnnulationCours* ARequetesAnnulationCours,
                                                           TParametresLibelleHeure* AParametresLibelleHeure,
                                                           TParametresTemps* AParametresTemps,
                                                           TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                                                           TXiMotifAnnulation* AXiMotifAnnulation)
    : FXiAnnulationCours(AXiAnnulationCours), FRequetesVisuTypologieCours(ARequetesVisuTypologieCours),
      FRequetesVisuParametresTemps(ARequetesVisuParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps),
      FRequetesAnnulationCours(ARequetesAnnulationCours), FParametresLibelleHeure(AParametresLibelleHeure),
      FParametresTemps(AParametresTemps), FXiRelationAnnulationCoursRessource(AXiRelationAnnulationCoursRessource),
      FXiMotifAnnulation(AXiMotifAnnulation) {}

TRequetesVisuAbsenceEleve::TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve,
                                                     TParametresTemps* AParametresTemps,
                                                     TRequetesVisuMatiere* ARequetesVisuMatiere,
                                                     TRequetesSeance* ARequetesSeance,
                                                     TRequetesElevesCours* ARequetesElevesCours, TXiCours* AXiCours)
    : FXiAbsenceEleve(AXiAbsenceEleve), FParametresTemps(AParametresTemps), FRequetesVisuMatiere(ARequetesVisuMatiere),
      FRequetesSeance(ARequetesSeance), FRequetesElevesCours(ARequetesElevesCours), FXiCours(AXiCours) {}

TRequetesVisuOral::TRequetesVisuOral(TParametresLibelleHeure* AParametresLibelleHeure, TRequetesOral* ARequetesOral,
                                     TXiCours* AXiCours, TXiRelationOralEleve* AXiRelationOralEleve, TXiOral* AXiOral,
                                     TParametresTemps* AParametresTemps)
    : FParametresLibelleHeure(AParametresLibelleHeure), FRequetesOral(ARequetesOral), FXiCours(AXiCours),
      FXiRelationOralEleve(AXiRelationOralEleve), FXiOral(AXiOral), FParametresTemps(AParametresTemps) {}

TRequetesVisuDemandeReservation::TRequetesVisuDemandeReservation(TXiDemandeReservation* AXiDemandeReservation,
                                                                 TRequetesVisuFamille* ARequetesVisuFamille,
                                                                 TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                                                                 TRequetesVisuSalle* ARequetesVisuSalle,
                                                                 TRequetesVisuClasse* ARequetesVisuClasse,
                                                                 TRequetesVisuGroupe* ARequetesVisuGroupe,
                                                                 TRequetesFamille* ARequetesFamille,
                                                                 TRequetesDemandeReservation* ARequetesDemandeReservation,
                                                                 TRequetesCours* ARequetesCours,
                                                                 TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                                                 TRequetesParametresTemps* ARequetesParametresTemps,
                                                                 TParametresLibelleHeure* AParametresLibelleHeure,
                                                                 TParametresTemps* AParametresTemps,
                                                                 TXiRessource* AXiRessource, TXiPeriode* AXiPeriode,
                                                                 TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
                                                                 TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                                                 TXiRelationCours* AXiRelationCours,
                                                                 TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                                 TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                                                 TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire)
    : FXiDemandeReservation(AXiDemandeReservation), FRequetesVisuFamille(ARequetesVisuFamille),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur), FRequetesVisuSalle(ARequetesVisuSalle),
      FRequetesVisuClasse(ARequetesVisuClasse), FRequetesVisuGroupe(ARequetesVisuGroupe),
      FRequetesFamille(ARequetesFamille), FRequetesDemandeReservation(ARequetesDemandeReservation),
      FRequetesCours(ARequetesCours), FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
      FRequetesParametresTemps(ARequetesParametresTemps), FParametresLibelleHeure(AParametresLibelleHeure),
      FParametresTemps(AParametresTemps), FXiRessource(AXiRessource), FXiPeriode(AXiPeriode),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours), FXiRelationCours(AXiRelationCours),
      FXiCopieUtilisateur(AXiCopieUtilisateur), FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
      FXiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire) {}

TRequetesVisuFamille::TRequetesVisuFamille(TXiFamille* AXiFamille, TXiSousFamille* AXiSousFamille)
    : FXiFamille(AXiFamille), FXiSousFamille(AXiSousFamille) {}

// ---- Labels of subjects, curricula, calendars, typologies and hours

namespace {

ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_TouteLAnnee, u"Toute l'année");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Aucun1, u"Aucun");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_H, u"h");

const QString cTiret = QStringLiteral(" - ");

// AValeur after the separator, or alone in an empty text.
void AjouterPartie(QString& ATexte, const QString& ASeparateur, const QString& AValeur) {
    ATexte = ATexte.isEmpty() ? AValeur : ATexte + ASeparateur + AValeur;
}

TCardinalDynArray TrierParIndex(TIndexComparaison_* AIndex, const TCardinalDynArray& ANumeros) {
    TCardinalDynArray tries;
    AIndex->TrierNumeros(ANumeros, tries, false);
    return tries;
}

} // namespace

QString TRequetesVisuMatiere::LibelleEtCouleurMatiere(uint32_t AMatiere, const TypeParametresAffichage& AParams,
                                                      TColor& ACouleur, const QString& ASeparateur) const {
    ACouleur = clWhite;
    const TypeMatiere* matiere = FXiMatiere->Donnees(AMatiere);
    if (!matiere)
        return {};
    QString texte;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Code))
        texte = matiere->CodeMatiere;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Nom) && !matiere->Libelle.isEmpty())
        AjouterPartie(texte, ASeparateur, matiere->Libelle);
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_LibelleLong) && !matiere->NomComplet.isEmpty())
        AjouterPartie(texte, ASeparateur, matiere->NomComplet);
    ACouleur = matiere->CouleurMatiere;
    if (texte.isEmpty() && !AvecParametre(AParams, TypeParametreAffichage::PAI_SansValeurParDefaut))
        texte = matiere->Libelle;
    return texte;
}

QString TRequetesVisuMatiere::LibelleMatiere(uint32_t AMatiere, const TypeParametresAffichage& AParams,
                                             const QString& ASeparateur) const {
    TColor couleur = 0;
    return LibelleEtCouleurMatiere(AMatiere, AParams, couleur, ASeparateur);
}

TypeNomEtCouleur TRequetesVisuMatiere::NomEtCouleurMatiere(const TypeParametresAffichage& AParams, uint32_t AMatiere,
                                                           uint8_t) const {
    TypeNomEtCouleur resultat;
    if (AMatiere != 0)
        resultat.Nom = LibelleEtCouleurMatiere(AMatiere, AParams, resultat.Couleur, cTiret);
    return resultat;
}

TypeArrayOfNomEtCouleur TRequetesVisuMatiere::ListeNomEtCouleurMatieres(const TypeParametresAffichage& AParams,
                                                                        const TCardinalDynArray& AMatieres,
                                                                        const TypeEnsembleChampsTri& ATri,
                                                                        uint8_t AOctet) const {
    TypeArrayOfNomEtCouleur resultat;
    for (uint32_t matiere : TrierMatieres(AMatieres, ATri))
        if (matiere != 0)
            resultat.append(NomEtCouleurMatiere(AParams, matiere, AOctet));
    return resultat;
}

QString TRequetesVisuMatiere::LibelleListeMatieres(const TCardinalDynArray& AMatieres,
                                                   const TypeParametresAffichage& AParams,
                                                   const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const {
    TypeListeString libelles;
    for (uint32_t matiere : TrierMatieres(AMatieres, ATri))
        libelles.Append(LibelleMatiere(matiere, AParams, ASeparateur));
    return libelles.JoindreAvecVirgules();
}

QString TRequetesVisuMatiere::LibelleListeMatieresParNom(const TCardinalDynArray& AMatieres) const {
    return LibelleListeMatieres(AMatieres, {TypeParametreAffichage::PAI_Nom}, {TypeParamChampTri::CT_Nom},
                                QStringLiteral(", "));
}

TCardinalDynArray TRequetesVisuMatiere::TrierMatieres(const TCardinalDynArray& AMatieres,
                                                      const TypeEnsembleChampsTri& ATri) const {
    if (ATri.Contient(TypeParamChampTri::CT_Code))
        return TrierParIndex(FXiMatiere->IndexCodeLibelle(), AMatieres);
    if (ATri.Contient(TypeParamChampTri::CT_LibelleLong))
        return TrierParIndex(FXiMatiere->IndexNomComplet(), AMatieres);
    if (ATri.Contient(TypeParamChampTri::CT_Couleur))
        return TrierParIndex(FXiMatiere->IndexCouleur(), AMatieres);
    return TrierParIndex(FXiMatiere->IndexLibelleCode(), AMatieres);
}

void TRequetesVisuMatiere::ArticlePourTriMatiere(uint32_t AMatiere, TypeArticlePourTri& AArticle) const {
    ViderArticlePourTri(AArticle);
    const TypeMatiere* matiere = FXiMatiere->Donnees(AMatiere);
    if (!matiere)
        return;
    AArticle.Genre = TypeCategorieRessource::CR_Matieres;
    AArticle.Numero = AMatiere;
    AArticle.Nom = matiere->Libelle;
    AArticle.Code = matiere->CodeMatiere;
    AArticle.Couleur = matiere->CouleurMatiere;
    AArticle.LibelleLong = matiere->NomComplet;
}

TypeArrayArticlesPourTri TRequetesVisuMatiere::ArticlesPourTriMatieres(const TCardinalDynArray& AMatieres,
                                                                       const TypeEnsembleChampsTri& ATri) const {
    const TCardinalDynArray tries = TrierMatieres(AMatieres, ATri);
    TypeArrayArticlesPourTri articles(tries.size());
    for (qsizetype i = 0; i < tries.size(); ++i)
        ArticlePourTriMatiere(tries.at(i), articles[i]);
    return articles;
}

int32_t TRequetesVisuMatiere::RangMatiereSelonCritere(uint32_t AMatiere, TypeParamChampTri ACritere) const {
    switch (ACritere) {
    case TypeParamChampTri::CT_Couleur:
        return FXiMatiere->IndexCouleur()->RangDeNumero(AMatiere);
    case TypeParamChampTri::CT_Code:
        return FXiMatiere->IndexCodeLibelle()->RangDeNumero(AMatiere);
    case TypeParamChampTri::CT_LibelleLong:
        return FXiMatiere->IndexNomComplet()->RangDeNumero(AMatiere);
    case TypeParamChampTri::CT_Nom:
        return FXiMatiere->IndexLibelleCode()->RangDeNumero(AMatiere);
    default:
        return 0;
    }
}

QString TRequetesVisuCursus::LibelleCursus(uint32_t ACursus, const TypeParametresAffichage& AParams,
                                           const QString& ASeparateur) const {
    const TypeCursus* cursus = FXiCursus->Donnees(ACursus);
    if (!cursus)
        return {};
    QString texte;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Code))
        texte = cursus->Code;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Nom) && !cursus->Libelle.isEmpty())
        AjouterPartie(texte, ASeparateur, cursus->Libelle);
    if (texte.isEmpty() && !AvecParametre(AParams, TypeParametreAffichage::PAI_SansValeurParDefaut))
        texte = cursus->Libelle;
    return texte;
}

QString TRequetesVisuCursus::LibelleListeCursus(const TCardinalDynArray& ACursus,
                                                const TypeParametresAffichage& AParams,
                                                const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const {
    TypeListeString libelles;
    for (uint32_t cursus : TrierCursus(ACursus, ATri))
        libelles.Append(LibelleCursus(cursus, AParams, ASeparateur));
    return libelles.JoindreAvecVirgules();
}

TCardinalDynArray TRequetesVisuCursus::TrierCursus(const TCardinalDynArray& ACursus,
                                                   const TypeEnsembleChampsTri& ATri) const {
    return TrierParIndex(ATri.Contient(TypeParamChampTri::CT_Code) ? FXiCursus->IndexCodeLibelle()
                                                           : FXiCursus->IndexLibelleCode(),
                 ACursus);
}

TypeArrayArticlesPourTri TRequetesVisuCursus::ArticlesPourTriCursus(const TCardinalDynArray& ACursus,
                                                                    const TypeEnsembleChampsTri& ATri) const {
    TypeArrayArticlesPourTri articles;
    for (uint32_t numero : TrierCursus(ACursus, ATri)) {
        const TypeCursus* cursus = FXiCursus->Donnees(numero);
        TypeArticlePourTri article;
        article.Genre = TypeCategorieRessource::CR_Cursus;
        article.Numero = numero;
        article.Nom = cursus->Libelle;
        article.Code = cursus->Code;
        articles.append(std::move(article));
    }
    return articles;
}

QString TRequetesVisuCursus::LibelleModule(uint32_t AModule, const TypeParametresAffichage& AParams,
                                           const QString& ASeparateur) const {
    const TypeModule* module = FXiModule->Donnees(AModule);
    if (!module)
        return {};
    QString texte;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Code))
        texte = module->Code;
    // The name is added even when empty.
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Nom))
        AjouterPartie(texte, ASeparateur, module->Libelle);
    if (texte.isEmpty() && !AvecParametre(AParams, TypeParametreAffichage::PAI_SansValeurParDefaut))
        texte = module->Libelle;
    return texte;
}

QString TRequetesVisuCursus::LibelleListeModules(const TCardinalDynArray& AModules,
                                                 const TypeParametresAffichage& AParams,
                                                 const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const {
    TypeListeString libelles;
    for (uint32_t module : TrierModules(AModules, ATri))
        libelles.Append(LibelleModule(module, AParams, ASeparateur));
    return libelles.JoindreAvecVirgules();
}

TCardinalDynArray TRequetesVisuCursus::TrierModules(const TCardinalDynArray& AModules,
                                                    const TypeEnsembleChampsTri& ATri) const {
    return TrierParIndex(ATri.Contient(TypeParamChampTri::CT_Code) ? FXiModule->IndexCodeLibelle()
                                                           : FXiModule->IndexLibelleCode(),
                 AModules);
}

int32_t TRequetesVisuCursus::RangModuleSelonCritere(uint32_t AModule, TypeParamChampTri ACritere) const {
    if (ACritere == TypeParamChampTri::CT_Code)
        return FXiModule->IndexCodeLibelle()->RangDeNumero(AModule);
    if (ACritere == TypeParamChampTri::CT_Nom)
        return FXiModule->IndexLibelleCode()->RangDeNumero(AModule);
    return 0;
}

QString TRequetesVisuCursus::LibelleCursusDeRessource(uint32_t ARessource,
                                                      const TypeParametresAffichage& AParams) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource || (ressource->Genre != TypeGenreRessource::Classe && ressource->Genre != TypeGenreRessource::TD &&
                       ressource->Genre != TypeGenreRessource::Option))
        return {};
    // Ascending periods; two curricula of one period both shown, in the links' order.
    TypeListeString entrees;
    for (uint32_t numero : FXiRessourceCursus->RessourcesCursusDeRessource(ARessource)) {
        const TypeRessourceCursus* lien = FXiRessourceCursus->Donnees(numero);
        if (!lien)
            continue;
        QString entree;
        if (const TypePeriode* periode = FXiPeriode->Donnees(lien->NumeroPeriode))
            entree = periode->Libelle + QStringLiteral(" : ");
        entrees.Append(entree + LibelleCursus(lien->NumeroCursus, AParams, cTiret));
    }
    return entrees.JoindreAvecVirgules();
}

QString TRequetesVisuCursus::LibelleCursusAvecPeriode(uint32_t ALien, const TypeParametresAffichage& AParams) const {
    const TypeRessourceCursus* lien = FXiRessourceCursus->Donnees(ALien);
    if (!lien)
        return {};
    const QString cursus = LibelleCursus(lien->NumeroCursus, AParams, cTiret);
    if (const TypePeriode* periode = FXiPeriode->Donnees(lien->NumeroPeriode))
        return u'<' + FRequetesVisuCalendrier->LibelleCalendrierDePeriode(lien->NumeroPeriode) +
               QStringLiteral("> ") + periode->Libelle + QStringLiteral(" : ") + cursus;
    if (lien->NumeroPeriode != 0)
        return {};
    const TypeRessource* ressource = FXiRessource->Donnees(lien->NumeroRessource);
    const TypeCalendrier* calendrier = ressource ? FXiCalendrier->Donnees(ressource->NumeroCalendrier) : nullptr;
    if (!calendrier)
        return {};
    return u'<' + calendrier->Libelle + QStringLiteral("> ") + Chaines_ClientsServeurs_RS_TouteLAnnee.Texte() +
           QStringLiteral(" : ") + cursus;
}

QString TRequetesVisuCalendrier::LibelleCalendrierDePeriode(uint32_t APeriode) const {
    const TypePeriode* periode = FXiPeriode->Donnees(APeriode);
    const TypeCalendrier* calendrier = periode ? FXiCalendrier->Donnees(periode->NumeroCalendrier) : nullptr;
    return calendrier ? calendrier->Libelle : QString();
}

QString TRequetesVisuTypologieCours::NomTypologie(uint32_t ATypologie, bool AVidePourAucun) const {
    const TypeTypologieCours* typologie = FXiTypologieCours->Donnees(ATypologie);
    if (!typologie)
        return {};
    if (FXiTypologieCours->EstAucune(ATypologie))
        return AVidePourAucun ? QString() : Chaines_ClientsServeurs_RS_Aucun1.Texte();
    return typologie->Nom;
}

TColor TRequetesVisuTypologieCours::CouleurTypologie(uint32_t ATypologie) const {
    const TypeTypologieCours* typologie = FXiTypologieCours->Donnees(ATypologie);
    return typologie ? typologie->Couleur : clBtnFace;
}

QString TRequetesVisuParametresTemps::FormaterHeure(uint32_t AN, const QString& ASeparateur, bool AGroupe) const {
    static const char* const minutes6[] = {"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
    static const char* const minutes4[] = {"00", "07", "15", "22", "30", "37", "45", "52"};
    static const char* const minutes2[] = {"00", "15", "30", "45"};
    static const char* const minutes1[] = {"00", "30"};
    const QString separateur = ASeparateur.isEmpty() ? Chaines_ClientsServeurs_RS_H.Texte() : ASeparateur;
    // Half-places per hour and the minutes of each remainder.
    uint32_t demiPlaces = 0;
    const char* const* minutes = nullptr;
    switch (FParametresTemps->PlacesParHeure()) {
    case 6:
        demiPlaces = 12;
        minutes = minutes6;
        break;
    case 4:
        demiPlaces = 8;
        minutes = minutes4;
        break;
    case 2:
        demiPlaces = 4;
        minutes = minutes2;
        break;
    case 1:
        demiPlaces = 2;
        minutes = minutes1;
        break;
    default:
        return {};
    }
    QString heures = QString::number(AN / demiPlaces);
    if (AGroupe)
        for (qsizetype i = heures.size() - 3; i > 0; i -= 3)
            heures.insert(i, u' ');
    QString texte = heures + separateur + QLatin1StringView(minutes[AN % demiPlaces]);
    if (texte.indexOf(separateur) == 1)
        texte.prepend(u' ');
    return texte;
}

} // namespace zv
