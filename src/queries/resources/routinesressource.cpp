#include "queries/resources/routinesressource.h"

#include "foundation/text/chaineressource.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/customtime.h"
#include "foundation/time/datetime.h"
#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/courses/requetescours.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/links/ressourcesconcernees.h"
#include "queries/resources/comptessallesgroupe.h"
#include "queries/resources/extractionutilisateur.h"
#include "queries/resources/partition.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "records/indexes/indexcomparaison.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zv {

ZV_CHAINE_RESSOURCE(SupRessource_RS_DestinataireSMS, u"Destinataire SMS");

namespace {

using G = TypeGenreRessource;

const TypeRessource* Ressource(TBaseXiZV& ABase, uint32_t ARessource) {
    return ABase.XiRessource->Donnees(ARessource);
}

uint32_t RessourceCourante(TBaseXiZV& ABase) {
    return ABase.XiRessource->GestionCourant()->NumeroArticleCourant();
}

// The courses in which the resource takes part, over all weeks, ascending.
TCardinalDynArray CoursDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    TypeEnsembleCardinal cours;
    for (uint32_t relation : ABase.XiRelationCours->RelationsDeRessource(ARessource))
        cours.Add(ABase.XiRelationCours->Donnees(relation)->NumeroCours);
    return cours.Items();
}

bool EstPlace(TypeEtatCours AEtat) {
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::TjsPose || AEtat == TypeEtatCours::Pose;
}

// The hours and minutes of a number of places of the grid; empty for none.
QString PlacesEnTexte(TBaseXiZV& ABase, int32_t APlaces, bool AAvecDiese, const QString& AUnite) {
    const int32_t placesParHeure = ABase.ParametresTemps->PlacesParHeure();
    if (APlaces == 0 || placesParHeure <= 0)
        return {};
    return TCustomTime::FormaterHeure(int64_t(APlaces) * 3600 / placesParHeure,
                                      TCustomTime::TypeFormatHeure::FH_HeuresMinutes, AUnite,
                                      AAvecDiese ? QStringLiteral("#0") : QStringLiteral("0"), QStringLiteral("00"),
                                      QString());
}

QString DateNaissance(const TypeRessource* ARessource) {
    if (!ARessource || !(ARessource->InfoNaissance.Date.Valeur > 0))
        return {};
    return FormatDateTime(FormatSettings().ShortDateFormat, ARessource->InfoNaissance.Date, FormatSettings());
}

QString LibellePortable(const TypeRessource* ARessource, bool AAvecIndicatif, bool AAvecMarqueSMS) {
    if (!ARessource)
        return {};
    QString texte;
    const QString numero = Trim(ARessource->Telephone.Portable.Numero);
    if (!numero.isEmpty()) {
        const QString indicatif = Trim(ARessource->Telephone.Portable.Indicatif);
        if (AAvecIndicatif && !indicatif.isEmpty())
            texte = QLatin1Char('(') + indicatif + QStringLiteral(") ");
        texte += numero;
    }
    if (AAvecMarqueSMS && ARessource->AvecReceptionSMS) {
        if (!texte.isEmpty())
            texte += QStringLiteral(" - ");
        texte += SupRessource_RS_DestinataireSMS.Texte();
    }
    return texte;
}

QString NomPrenomProfesseur(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecCivilite, bool AAvecPrenom) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    if (!r || r->Genre != G::Professeur)
        return {};
    QString texte = r->Nom;
    if (AAvecPrenom) {
        const QString prenom = Trim(r->Prenom);
        if (!texte.isEmpty() && !prenom.isEmpty())
            texte += QLatin1Char(' ');
        texte += prenom;
    }
    if (AAvecCivilite) {
        const QString civilite = ABase.RequetesVisuProfesseur->CiviliteProfesseur(ARessource);
        if (!civilite.isEmpty() && !texte.isEmpty())
            texte.prepend(QLatin1Char(' '));
        texte.prepend(civilite);
    }
    return texte;
}

QString LibelleCodeNom(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecCode, bool AAvecCivilite, bool AAvecPrenom,
                       bool AFormeProfesseur, const QString& APrefixe) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    if (!r || r->Genre != G::Professeur)
        return {};
    const QString code = AAvecCode ? Trim(r->Code) : QString();
    QString autre;
    if (AFormeProfesseur)
        autre = Trim(NomPrenomProfesseur(ABase, ARessource, AAvecCivilite, AAvecPrenom));
    else if (AAvecCode && code.isEmpty())
        autre = Trim(r->Nom);
    if (code.isEmpty())
        return autre;
    if (autre.isEmpty())
        return code;
    return code + QLatin1Char(' ') + Trim(QString(APrefixe + QLatin1Char(' ') + autre));
}

QString MatieresEnTexte(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    if (!r)
        return {};
    TypeEnsembleCardinal matieres;
    for (uint32_t relation : ABase.XiRelationRessourceMatiere->RelationsDeRessource(ARessource)) {
        const TypeRelationRessourceMatiere* rm = ABase.XiRelationRessourceMatiere->Donnees(relation);
        if (rm->GenreRessource == r->Genre)
            matieres.Add(rm->NumeroMatiere);
    }
    TCardinalDynArray triees;
    ABase.XiMatiere->IndexLibelleCode()->TrierNumeros(matieres.Items(), triees, true);
    QStringList libelles;
    for (uint32_t matiere : triees)
        libelles << ABase.XiMatiere->LibelleDeMatiere(matiere);
    return libelles.join(QStringLiteral(", "));
}

QString NomGroupeDeSalles(TBaseXiZV& ABase, uint32_t ASalle) {
    const TypeRessource* groupe = Ressource(ABase, ABase.RequetesSalles->GroupeDeSallesDeLaSalle(ASalle));
    return groupe ? groupe->Nom : QString();
}

// Sets the extraction flag of the link from AConteneur to AComposante, when there is one.
void MarquerLien(TBaseXiZV& ABase, uint32_t AConteneur, uint32_t AComposante, bool AExtrait) {
    const uint32_t numero = ABase.RequetesRessources->RelationEntreRessources(AConteneur, AComposante);
    const TypeRelationRessources* lien = ABase.XiRelationRessources->Donnees(numero);
    if (!lien || lien->EstExtrait == AExtrait)
        return;
    TypeRelationRessources copie = *lien;
    copie.EstExtrait = AExtrait;
    ABase.XiRelationRessources->EcrireArticleLocal(numero, copie);
}

// Walks the resources of the kinds, in the order of the index on kind, each made current.
bool ParcourirRessourcesDeGenres(TBaseXiZV& ABase, std::initializer_list<G> AGenres,
                                 const std::function<bool(uint32_t)>& AFiltre, const TypeRappelRessource& ARappel,
                                 void* ADonnees) {
    TPositionCouranteSauvee position(ABase.XiRessource);
    bool reponse = false;
    for (G genre : AGenres)
        for (uint32_t numero : ABase.XiRessource->NumerosParGenre(genre)) {
            if (!AFiltre(numero) || !ABase.XiRessource->GestionCourant()->Acceder(numero))
                continue;
            reponse = ARappel(ABase, ADonnees);
            if (reponse)
                return reponse;
        }
    return reponse;
}

} // namespace

// ---- Searches and checks.

bool RessourceExisteParNomPrenom(TBaseXiZV& ABase, TypeGenreRessource AGenre, const QString& ANom,
                                 const QString& APrenom) {
    for (uint32_t numero : ABase.XiRessource->NumerosParGenre(AGenre)) {
        const TypeRessource* r = Ressource(ABase, numero);
        if (r->Nom == ANom && r->Prenom == APrenom)
            return ABase.XiRessource->GestionCourant()->Acceder(numero);
    }
    return false;
}

uint32_t OptionDeClasseParNomEtCode(TBaseXiZV& ABase, uint32_t AClasse, const QString& ANom, const QString& ACode) {
    for (uint32_t partie : ABase.RequetesClasses->TDEtOptionsDeLaClasse(AClasse)) {
        const TypeRessource* r = Ressource(ABase, partie);
        if (r && r->Genre == G::Option && r->Nom.compare(ANom, Qt::CaseInsensitive) == 0 &&
            r->Code.compare(ACode, Qt::CaseInsensitive) == 0)
            return partie;
    }
    return 0;
}

TypeEnsembleCardinal MatieresDesCoursDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    TypeEnsembleCardinal matieres;
    for (uint32_t numero : CoursDeRessource(ABase, ARessource)) {
        const TypeCours* cours = ABase.XiCours->Donnees(numero);
        if (cours && cours->ParenteCours != TypeParenteCours::CoursPere)
            matieres.Add(cours->NumeroMatiere);
    }
    return matieres;
}

TypeEnsembleCardinal ClassesDesCoursDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    TypeEnsembleCardinal classes;
    for (uint32_t cours : CoursDeRessource(ABase, ARessource))
        for (uint32_t r : ABase.RequetesCours->RessourcesDuCoursToutesSemaines(cours)) {
            const TypeRessource* ressource = Ressource(ABase, r);
            if (ressource && (ressource->Genre == G::Classe || ressource->Genre == G::TD || ressource->Genre == G::Option))
                classes.Add(r);
        }
    return classes;
}

TCardinalDynArray RelationsDeGroupesExtraites(TBaseXiZV& ABase) {
    TCardinalDynArray relations;
    const TXiRelationRessources& liens = *ABase.XiRelationRessources;
    for (uint32_t numero : liens.RelationsDeConteneursDeGenre(G::Groupe)) {
        const TypeRelationRessources* lien = liens.Donnees(numero);
        const TypeRelationRessources* propre =
            liens.Donnees(liens.RelationDeRessources(G::Groupe, lien->NumeroRessource1, G::Groupe, lien->NumeroRessource1));
        if (!propre || !propre->EstExtrait)
            continue;
        if (lien->NumeroRessource2 == lien->NumeroRessource1 ||
            ABase.RequetesVisuRessources->RessourceEstExtraite(lien->NumeroRessource2, false, {}))
            relations.append(numero);
    }
    return relations;
}

void ExtraireClasseEtParties(TBaseXiZV& ABase, uint32_t AClasse, bool AAvecPartitions) {
    const bool extraite = !ABase.RequetesVisuRessources->RessourceEstExtraite(AClasse, false, {});
    TExtractionUtilisateur* extraction = ExtractionUtilisateurDeBase(&ABase);
    TypeEnsembleCardinal ressources;
    for (uint32_t partition : ABase.XiPartition->PartitionsDeClasse(AClasse)) {
        if (AAvecPartitions) {
            if (extraction && extraction->PartitionEstExtraite(partition))
                ressources.Add(ABase.XiRelationRessourcePartition->RessourcesDePartition(partition).Items());
        } else {
            ExtrairePartition(&ABase, partition, extraite);
        }
        if (extraction)
            extraction->ExtrairePartitionDansExtraction(partition, extraite);
    }
    if (!AAvecPartitions)
        ressources.Add(ABase.RequetesRessources->SousRessources(AClasse));
    for (uint32_t ressource : ressources.Items()) {
        MarquerLien(ABase, AClasse, ressource, extraite);
        if (ABase.XiRessource->GenreDeRessource(ressource) == G::Salle && Ressource(ABase, ressource))
            MarquerLien(ABase, ressource, ressource, extraite);
    }
}

bool EstSalleDUnGroupe(TBaseXiZV& ABase, uint32_t ASalle) {
    return ABase.RequetesSalles->EstDansUnGroupeDeSalles(ASalle);
}

int32_t NombreMaxOccurrencesDansUnCours(TBaseXiZV& ABase) {
    const uint32_t ressource = RessourceCourante(ABase);
    int32_t maximum = 0;
    for (uint32_t cours : CoursDeRessource(ABase, ressource)) {
        std::array<int32_t, 53> parSemaine{};
        for (uint32_t numero : ABase.XiRelationCours->RelationsDeCoursEtRessource(cours, ressource)) {
            const TypeDomaine& domaine = ABase.XiRelationCours->Donnees(numero)->DomaineRelation;
            for (uint32_t semaine = 1; semaine <= 52; ++semaine)
                if (domaine.Contient(semaine))
                    maximum = std::max(maximum, ++parSemaine[semaine]);
        }
    }
    return maximum;
}

bool CoursDeRessourceSeChevauchent(TBaseXiZV& ABase) {
    const uint32_t ressource = RessourceCourante(ABase);
    const int32_t nombrePlaces = ABase.ParametresTemps->NombrePlacesParSemaine();
    std::vector<TypeDomaine> parPlace(size_t(std::max(nombrePlaces, 0)));
    for (uint32_t numero : CoursDeRessource(ABase, ressource)) {
        const TypeCours* cours = ABase.XiCours->Donnees(numero);
        if (!cours || !EstPlace(cours->Etat))
            continue;
        const TypeDomaine semaines = cours->DomaineCours * ABase.XiRelationCours->DomaineDeRessourceDansCours(numero, ressource);
        if (semaines.EstVide())
            continue;
        for (int32_t place = cours->Place; place < cours->Place + cours->Duree; ++place) {
            if (place < 0 || place >= nombrePlaces)
                continue;
            TypeDomaine& domaine = parPlace[size_t(place)];
            if (!domaine.EstDisjoint(semaines))
                return true;
            domaine = domaine + semaines;
        }
    }
    return false;
}

uint8_t ControlerChangementNombreSalles(TBaseXiZV& ABase, uint32_t ASalle, int32_t ANombre) {
    namespace C = changement_nombre_salles;
    const TypeRessource* salle = Ressource(ABase, ASalle);
    if (!salle || salle->Genre != G::Salle)
        return C::PasUneSalle;
    TPositionCouranteSauvee position(ABase.XiRessource);
    const bool estGroupe = salle->NombreSalles > 1;
    if (!estGroupe && ANombre >= 2) {
        if (EstSalleDUnGroupe(ABase, ASalle))
            return C::SalleDUnGroupe;
        return ABase.XiRelationLogisticienSalle->LogisticiensDeSalle(ASalle).Count() > 0 ? C::PerdSesLogisticiens
                                                                                         : C::DevientGroupe;
    }
    if (estGroupe && salle->NombreSalles < ANombre)
        return C::GroupeAgrandi;
    if (!estGroupe || ANombre >= salle->NombreSalles)
        return C::SansChangement;
    ABase.XiRessource->GestionCourant()->Acceder(ASalle);
    if (ANombre < 2) {
        if (ABase.RequetesRessources->NombreSousRessources(ASalle) > 0)
            return C::ContientDesSalles;
        const int32_t occurrences = NombreMaxOccurrencesDansUnCours(ABase);
        if (occurrences == 0)
            return C::GroupeDevientSalle;
        if (occurrences >= 2)
            return C::CoursEnPlusieursExemplaires;
        return CoursDeRessourceSeChevauchent(ABase) ? C::CoursSeChevauchent : C::GroupeDevientSalle;
    }
    return ANombre < NombreSallesMinimumDuGroupe(ABase) ? C::SallesSimultanees : C::GroupeReduit;
}

bool PourChaqueRessourceDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre, const TypeRappelRessource& ARappel,
                                void* ADonnees) {
    return ParcourirRessourcesDeGenres(ABase, {AGenre}, [](uint32_t) { return true; }, ARappel, ADonnees);
}

int32_t NombreRessourcesDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre) {
    int32_t nombre = 0;
    PourChaqueRessourceDeGenre(ABase, AGenre, [&nombre](TBaseXiZV&, void*) { return ++nombre, false; }, nullptr);
    return nombre;
}

bool PourChaqueClasseDuCalendrierCourant(TBaseXiZV& ABase, const TypeRappelRessource& ARappel, void* ADonnees) {
    const uint32_t calendrier = ABase.XiCalendrier->GestionCourant()->NumeroArticleCourant();
    return ParcourirRessourcesDeGenres(
        ABase, {G::Classe, G::TD, G::Option},
        [&ABase, calendrier](uint32_t ANumero) { return Ressource(ABase, ANumero)->NumeroCalendrier == calendrier; },
        ARappel, ADonnees);
}

bool RessourceCouranteDansEnsemble(TBaseXiZV& ABase, void* ADonnees) {
    return static_cast<const TypeEnsembleCardinal*>(ADonnees)->Contains(RessourceCourante(ABase));
}

bool TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(TBaseXiZV& ABase, uint32_t ASalle, int32_t AEffectif,
                                                             const TCardinalDynArray& ASousFamilles, uint32_t ASite) {
    const TypeRessource& salle = ABase.XiRessource->ArticleExistant(ASalle);
    if (ASite != 0 && ASite != salle.NumeroSite)
        return false;
    if (AEffectif != 0 && salle.EffectifSaisi != 0 && salle.EffectifSaisi < AEffectif)
        return false;
    if (ASousFamilles.isEmpty())
        return true;
    const TypeListeCardinal sousFamilles =
        ABase.XiRelationFamille->SousFamillesDeElementParGenre(ASalle, TypeGenreFamilles::GF_Salles);
    return std::all_of(ASousFamilles.begin(), ASousFamilles.end(),
                       [&sousFamilles](uint32_t ASousFamille) { return sousFamilles.Contains(ASousFamille); });
}

// ---- Texts.

QString CodeDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? r->Code : QString();
}

QString PrenomDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? r->Prenom : QString();
}

QString NomJFDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? r->NomJF : QString();
}

QString DateNaissanceCourante(TBaseXiZV& ABase) {
    return DateNaissance(Ressource(ABase, RessourceCourante(ABase)));
}

QString DateNaissanceDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    return DateNaissance(Ressource(ABase, ARessource));
}

QString TelephoneFixeDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? r->Telephone.Fixe : QString();
}

QString NumeroPortableDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? r->Telephone.Portable.Numero : QString();
}

QString IndicatifPortableDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? r->Telephone.Portable.Indicatif : QString();
}

QString LibellePortableCourant(TBaseXiZV& ABase, bool AAvecIndicatif, bool AAvecMarqueSMS) {
    return LibellePortable(Ressource(ABase, RessourceCourante(ABase)), AAvecIndicatif, AAvecMarqueSMS);
}

QString LibellePortableDeRessource(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecIndicatif, bool AAvecMarqueSMS) {
    return LibellePortable(Ressource(ABase, ARessource), AAvecIndicatif, AAvecMarqueSMS);
}

QString NomPrenomProfesseurCourant(TBaseXiZV& ABase, bool AAvecCivilite, bool AAvecPrenom) {
    return NomPrenomProfesseur(ABase, RessourceCourante(ABase), AAvecCivilite, AAvecPrenom);
}

QString NomPrenomDeProfesseur(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecCivilite, bool AAvecPrenom) {
    return NomPrenomProfesseur(ABase, ARessource, AAvecCivilite, AAvecPrenom);
}

QString LibelleCodeNomCourant(TBaseXiZV& ABase, bool AAvecCode, bool AAvecCivilite, bool AAvecPrenom,
                              bool AFormeProfesseur, const QString& APrefixe) {
    return LibelleCodeNom(ABase, RessourceCourante(ABase), AAvecCode, AAvecCivilite, AAvecPrenom, AFormeProfesseur,
                          APrefixe);
}

QString LibelleCodeNomDeRessource(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecCode, bool AAvecCivilite,
                                  bool AAvecPrenom, bool AFormeProfesseur, const QString& APrefixe) {
    return LibelleCodeNom(ABase, ARessource, AAvecCode, AAvecCivilite, AAvecPrenom, AFormeProfesseur, APrefixe);
}

QString LibelleRessourceOuGroupe(TBaseXiZV& ABase, uint32_t ARessource, const TypeParametresAffichage& AParams,
                                 bool AAvecMarqueurs) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    if (!r)
        return {};
    TypeParametresAffichage params = AParams;
    if (!AAvecMarqueurs)
        params.Inclure(TypeParametreAffichage::PAI_SansChevrons);
    const QString separateur = QStringLiteral(" - ");
    if (r->Genre == G::Groupe)
        return ABase.RequetesVisuGroupe->LibelleGroupe(ARessource, params, separateur);
    return ABase.RequetesVisuClasse->LibelleClasse(ARessource, params, separateur);
}

QString MatieresDeRessourceEnTexte(TBaseXiZV& ABase, uint32_t ARessource) {
    return MatieresEnTexte(ABase, ARessource);
}

QString MatieresDeRessourceCouranteEnTexte(TBaseXiZV& ABase) {
    return MatieresEnTexte(ABase, RessourceCourante(ABase));
}

QString NomGroupeDeSallesCourant(TBaseXiZV& ABase) {
    return NomGroupeDeSalles(ABase, RessourceCourante(ABase));
}

QString NomGroupeDeSallesDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    return NomGroupeDeSalles(ABase, ARessource);
}

QString PeriodesNotationEnTexte(TBaseXiZV& ABase, uint32_t ARessource, bool APeriodesSansCalendrier) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    if (!r)
        return {};
    uint32_t classe = 0;
    if (r->Genre == G::Classe)
        classe = ARessource;
    else if (r->Genre == G::TD || r->Genre == G::Option)
        classe = ABase.XiRelationRessourcePartition->ClasseDeRelation(ARessource);
    if (classe == 0)
        return {};
    const TXiPeriodeNotation& periodes = *ABase.XiPeriodeNotation;
    TCardinalDynArray numeros;
    for (uint32_t periode : ABase.XiRelationRessourcePeriodeNotation->PeriodesDeRessource(classe))
        if (periodes.Existe(periode))
            numeros.append(periode);
    // The periods' own order: calendar, start, name.
    std::stable_sort(numeros.begin(), numeros.end(), [&periodes](uint32_t A, uint32_t B) {
        const TypePeriodeNotation* a = periodes.Donnees(A);
        const TypePeriodeNotation* b = periodes.Donnees(B);
        if (a->NumeroCalendrierNotation != b->NumeroCalendrierNotation)
            return a->NumeroCalendrierNotation < b->NumeroCalendrierNotation;
        if (a->DateDebut != b->DateDebut)
            return a->DateDebut < b->DateDebut;
        return a->Libelle < b->Libelle;
    });
    if (!APeriodesSansCalendrier) {
        QString libelle;
        for (uint32_t periode : numeros)
            if (const TypeCalendrierNotation* calendrier =
                    ABase.XiCalendrierNotation->Donnees(periodes.Donnees(periode)->NumeroCalendrierNotation))
                libelle = calendrier->Libelle;
        return libelle;
    }
    QStringList libelles;
    for (uint32_t periode : numeros)
        if (!ABase.XiCalendrierNotation->Existe(periodes.Donnees(periode)->NumeroCalendrierNotation))
            libelles << periodes.Donnees(periode)->Libelle;
    return libelles.join(QStringLiteral(", "));
}

QString EffectifSaisiEnTexte(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r && r->EffectifSaisi > 0 ? QString::number(r->EffectifSaisi) : QString();
}

QString MaxHeuresJourEnTexte(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecDiese, const QString& AUnite) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? PlacesEnTexte(ABase, r->MaxHeuresJour, AAvecDiese, AUnite) : QString();
}

QString MaxHeuresHebdoEnTexte(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecDiese, const QString& AUnite) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r ? PlacesEnTexte(ABase, r->MaxHeuresHebdo, AAvecDiese, AUnite) : QString();
}

QString QuotiteServiceEnTexte(TBaseXiZV& ABase, uint32_t ARessource, const QString& AUnite) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    if (!r || r->QuotiteService == 0)
        return {};
    return TCustomTime::FormaterHeure(int64_t(r->QuotiteService) * 60, TCustomTime::TypeFormatHeure::FH_HeuresMinutes,
                                      AUnite, QStringLiteral("0"), QStringLiteral("00"), QString());
}

QString NombreSallesEnTexte(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    return r && r->NombreSalles > 1 ? QString::number(r->NombreSalles) : QString();
}

QString CalendrierDeRessourceEnTexte(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    const TypeCalendrier* calendrier = r ? ABase.XiCalendrier->Donnees(r->NumeroCalendrier) : nullptr;
    return calendrier ? calendrier->Libelle : QString();
}

QString ProprietaireDeRessourceEnTexte(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    if (!r || !ABase.XiCopieUtilisateur->Existe(r->Proprietaire))
        return {};
    return ABase.XiCopieUtilisateur->CiviliteNomPrenom(r->Proprietaire);
}

QString GroupeProprietaireDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    const TypeRessource* r = Ressource(ABase, ARessource);
    const TypeCopieUtilisateur* copie = r ? ABase.XiCopieUtilisateur->Donnees(r->Proprietaire) : nullptr;
    const TypeCopieGroupeUtilisateur* groupe =
        copie ? ABase.XiCopieGroupeUtilisateur->Donnees(copie->NoCopieGroupe) : nullptr;
    return groupe ? groupe->Nom : QString();
}

} // namespace zv
