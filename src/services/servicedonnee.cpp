#include "services/servicedonnee.h"

#include "foundation/crypto/customcodage.h"
#include "foundation/domains/methodesdomaine.h"
#include "model/base/basexizv.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/cours.h"
#include "model/links/disponibilites.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "model/publication/publicationsurinternet.h"
#include "model/resources/ressources.h"
#include "queries/resources/requetesressources.h"
#include "records/transactions/transactionportee.h"

#include <algorithm>
#include <functional>

namespace zv {

namespace servicedonnee {

// One span: [Debut, Fin], places included.
struct TypeIntervalle {
    int32_t Debut = 0;
    int32_t Fin = -1;
    bool EstVide() const { return Fin < Debut; }
};

// The cut of a new span [a, b] and an existing one [s, e]: the left and right parts, each
// belonging to the new span or to the existing one, and the common part.
struct TypeDecoupe {
    TypeIntervalle Gauche, Commun, Droite;
    bool GaucheDuNouveau = false, DroiteDuNouveau = false;
    TypeDecoupe(int32_t a, int32_t b, int32_t s, int32_t e) {
        if (a < s) {
            Gauche = {a, s - 1};
            GaucheDuNouveau = true;
        } else if (s < a) {
            Gauche = {s, a - 1};
        }
        Commun = {std::max(a, s), std::min(b, e)};
        if (e < b) {
            Droite = {e + 1, b};
            DroiteDuNouveau = true;
        } else if (b < e) {
            Droite = {b + 1, e};
        }
    }
};

inline bool SeChevauchent(int32_t a, int32_t b, int32_t s, int32_t e) { return a <= e && s <= b; }

// The span writer and remover over one availability table, TArticle having the owner's number in
// the member AProprietaire.
template <class TXi, class TArticle>
class TDisponibilites {
public:
    TDisponibilites(TXi& AXi, uint32_t TArticle::*AProprietaire,
                    std::function<TCardinalDynArray(uint32_t)> ADisponibilitesDe)
        : FXi(AXi), FProprietaire(AProprietaire), FDisponibilitesDe(std::move(ADisponibilitesDe)) {}

    // The owner's records of the kind, in key order.
    TCardinalDynArray DuGenre(uint32_t N, TypeGenreDisponibilite G) const {
        TCardinalDynArray numeros;
        for (const uint32_t n : FDisponibilitesDe(N))
            if (FXi.ArticleExistant(n).Genre == G)
                numeros.append(n);
        return numeros;
    }

    void Ajouter(uint32_t N, int32_t a, int32_t b, const TypeDomaine& D, TypeGenreDisponibilite G) {
        if (G == TypeGenreDisponibilite::GRDisponibilite)
            Enlever(N, a, b, D, TypeGenreDisponibilite::GRVoeu);
        else
            for (const uint32_t n : DuGenre(N, TypeGenreDisponibilite::GRDisponibilite)) {
                const TArticle indispo = FXi.ArticleExistant(n);
                const TypeDomaine& R = indispo.DomaineDisponibilite;
                if (!SeChevauchent(a, b, indispo.PlaceDebut, indispo.PlaceFin) || R.EstDisjoint(D))
                    continue;
                // The wish goes only where the unavailability is not.
                if (a < indispo.PlaceDebut)
                    Ajouter(N, a, indispo.PlaceDebut - 1, D, G);
                if (b > indispo.PlaceFin)
                    Ajouter(N, indispo.PlaceFin + 1, b, D, G);
                if (!(D - R).EstVide())
                    Ajouter(N, a, b, D - R, G);
                return;
            }
        for (const uint32_t n : DuGenre(N, G)) {
            const TArticle existant = FXi.ArticleExistant(n);
            const int32_t s = existant.PlaceDebut, e = existant.PlaceFin;
            const TypeDomaine& R = existant.DomaineDisponibilite;
            if (SeChevauchent(a, b, s, e)) {
                if (R == D) {
                    const int32_t debut = std::min(a, s), fin = std::max(b, e);
                    if (debut < s || fin > e) {
                        Supprimer(n);
                        Ajouter(N, debut, fin, D, G);
                    }
                    return;
                }
                const TypeDecoupe decoupe(a, b, s, e);
                Supprimer(n);
                Ajouter(N, decoupe.Commun.Debut, decoupe.Commun.Fin, D + R, G);
                if (!decoupe.Gauche.EstVide())
                    Ajouter(N, decoupe.Gauche.Debut, decoupe.Gauche.Fin, decoupe.GaucheDuNouveau ? D : R, G);
                if (!decoupe.Droite.EstVide())
                    Ajouter(N, decoupe.Droite.Debut, decoupe.Droite.Fin, decoupe.DroiteDuNouveau ? D : R, G);
                return;
            }
            if ((s == b + 1 || e == a - 1) && R == D) {
                Supprimer(n);
                Ajouter(N, std::min(a, s), std::max(b, e), D, G);
                return;
            }
        }
        Creer(N, a, b, D, G);
    }

    void Enlever(uint32_t N, int32_t a, int32_t b, const TypeDomaine& D, TypeGenreDisponibilite G) {
        for (const uint32_t n : DuGenre(N, G)) {
            TArticle existant = FXi.ArticleExistant(n);
            const int32_t s = existant.PlaceDebut, e = existant.PlaceFin;
            if (!SeChevauchent(a, b, s, e))
                continue;
            const TypeDomaine R = existant.DomaineDisponibilite;
            const TypeDecoupe decoupe(a, b, s, e);
            if ((R - D).EstVide()) {
                Supprimer(n);
            } else {
                existant.PlaceDebut = decoupe.Commun.Debut;
                existant.PlaceFin = decoupe.Commun.Fin;
                existant.DomaineDisponibilite = R - D;
                Modifier(n, existant);
            }
            const auto partie = [&](const TypeIntervalle& AIntervalle, bool ADuRetrait) {
                if (AIntervalle.EstVide())
                    return;
                if (ADuRetrait)
                    Enlever(N, AIntervalle.Debut, AIntervalle.Fin, D, G);
                else
                    Creer(N, AIntervalle.Debut, AIntervalle.Fin, R, G);
            };
            partie(decoupe.Gauche, decoupe.GaucheDuNouveau);
            partie(decoupe.Droite, decoupe.DroiteDuNouveau);
            return;
        }
    }

    void Creer(uint32_t N, int32_t a, int32_t b, const TypeDomaine& D, TypeGenreDisponibilite G) {
        TArticle article;
        FXi.InitialiserArticle(article);
        article.Genre = G;
        article.*FProprietaire = N;
        article.PlaceDebut = a;
        article.PlaceFin = b;
        article.DomaineDisponibilite = D;
        FXi.Ajouter(article);
    }

private:
    // The checked changes raise when the table refuses; a refused write must reach the
    // transaction, never be ignored.
    void Supprimer(uint32_t n) {
        if (!FXi.Supprimer(n))
            throw EExceptionArticleInexistant(&FXi, n);
    }
    void Modifier(uint32_t n, const TArticle& AArticle) {
        if (!FXi.ModifierArticle(n, AArticle))
            throw EExceptionArticleInexistant(&FXi, n);
    }

    TXi& FXi;
    uint32_t TArticle::*FProprietaire;
    std::function<TCardinalDynArray(uint32_t)> FDisponibilitesDe;
};

TDisponibilites<TXiDisponibiliteRessource, TypeDisponibiliteRessource> DisponibilitesRessource(TBaseXiZV& ABase) {
    TXiDisponibiliteRessource* xi = ABase.XiDisponibiliteRessource;
    return {*xi, &TypeDisponibiliteRessource::NumeroRessource,
            [xi](uint32_t N) { return xi->DisponibilitesDeRessource(N); }};
}

TDisponibilites<TXiDisponibiliteCours, TypeDisponibiliteCours> DisponibilitesCours(TBaseXiZV& ABase) {
    TXiDisponibiliteCours* xi = ABase.XiDisponibiliteCours;
    return {*xi, &TypeDisponibiliteCours::NumeroCours, [xi](uint32_t N) { return xi->DisponibilitesDeCours(N); }};
}

// The places of a placed course, [Place, Place + Duree - 1]; empty when it is not in the grid.
TypeIntervalle PlacesDuCours(const TypeCours& ACours, int32_t ANombrePlaces) {
    if (ACours.Place < 0 || ACours.Place >= ANombrePlaces)
        return {};
    return {ACours.Place, ACours.Place + std::max(ACours.Duree, 1) - 1};
}

bool SansConflit(TBaseXiZV& ABase, uint32_t ARessource1, uint32_t ARessource2, const TypeDomaine& ADomaine) {
    const TXiRelationCours& relations = *ABase.XiRelationCours;
    const TXiCours& cours = *ABase.XiCours;
    const int32_t nombrePlaces = ABase.ParametresTemps->NombrePlacesParSemaine();
    const TCardinalDynArray relations2 = relations.RelationsDeRessource(ARessource2);
    for (const uint32_t r1 : relations.RelationsDeRessource(ARessource1)) {
        const TypeRelationCours& relation1 = relations.ArticleExistant(r1);
        const TypeCours* cours1 = cours.Donnees(relation1.NumeroCours);
        if (!cours1)
            continue;
        const TypeDomaine semaines = relation1.DomaineRelation * cours1->DomaineCours * ADomaine;
        const TypeIntervalle places1 = PlacesDuCours(*cours1, nombrePlaces);
        if (semaines.EstVide() || places1.EstVide())
            continue;
        for (const uint32_t r2 : relations2) {
            const TypeRelationCours& relation2 = relations.ArticleExistant(r2);
            if (relation2.NumeroCours == relation1.NumeroCours)
                continue;
            const TypeCours* cours2 = cours.Donnees(relation2.NumeroCours);
            if (!cours2)
                continue;
            const TypeIntervalle places2 = PlacesDuCours(*cours2, nombrePlaces);
            if (places2.EstVide() || !SeChevauchent(places1.Debut, places1.Fin, places2.Debut, places2.Fin))
                continue;
            if (!(semaines * relation2.DomaineRelation * cours2->DomaineCours).EstVide())
                return false;
        }
    }
    return true;
}

} // namespace servicedonnee

using namespace servicedonnee;

void TServiceDonnee::AjouterDisponibiliteCours(uint32_t ANumeroCours, int32_t APremierePlace, int32_t ADernierePlace,
                                               const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre,
                                               Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiDisponibiliteCours);
    if (FBaseXiZV->XiCours->Existe(ANumeroCours))
        DisponibilitesCours(*FBaseXiZV).Ajouter(ANumeroCours, APremierePlace, ADernierePlace, ADomaine, AGenre);
    transaction->Valider();
}

void TServiceDonnee::AjouterDisponibiliteRessource(uint32_t ANumeroRessource, int32_t APremierePlace,
                                                   int32_t ADernierePlace, const TypeDomaine& ADomaine,
                                                   TypeGenreDisponibilite AGenre, Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiDisponibiliteRessource);
    if (FBaseXiZV->XiRessource->Existe(ANumeroRessource))
        DisponibilitesRessource(*FBaseXiZV).Ajouter(ANumeroRessource, APremierePlace, ADernierePlace, ADomaine, AGenre);
    transaction->Valider();
}

void TServiceDonnee::EnleverDisponibiliteCours(uint32_t ANumeroCours, int32_t APremierePlace, int32_t ADernierePlace,
                                               const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre,
                                               Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FBaseXiZV->XiCours->Existe(ANumeroCours))
        DisponibilitesCours(*FBaseXiZV).Enlever(ANumeroCours, APremierePlace, ADernierePlace, ADomaine, AGenre);
}

void TServiceDonnee::EnleverDisponibiliteRessource(uint32_t ANumeroRessource, int32_t APremierePlace,
                                                   int32_t ADernierePlace, const TypeDomaine& ADomaine,
                                                   TypeGenreDisponibilite AGenre, Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    if (FBaseXiZV->XiRessource->Existe(ANumeroRessource))
        DisponibilitesRessource(*FBaseXiZV).Enlever(ANumeroRessource, APremierePlace, ADernierePlace, ADomaine, AGenre);
}

void TServiceDonnee::SupprimerDisponibilitesCours(uint32_t ANumeroCours) {
    for (const uint32_t n : FBaseXiZV->XiDisponibiliteCours->DisponibilitesDeCours(ANumeroCours))
        FBaseXiZV->XiDisponibiliteCours->Supprimer(n);
}

void TServiceDonnee::SupprimerDisponibilitesRessource(uint32_t ANumeroRessource) {
    for (const uint32_t n : FBaseXiZV->XiDisponibiliteRessource->DisponibilitesDeRessource(ANumeroRessource))
        FBaseXiZV->XiDisponibiliteRessource->Supprimer(n);
}

void TServiceDonnee::SupprimerDisponibilitesCoursDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) {
    for (const uint32_t n : FBaseXiZV->XiDisponibiliteCours->DisponibilitesDeCoursParGenre(ANumeroCours, AGenre))
        FBaseXiZV->XiDisponibiliteCours->Supprimer(n);
}

void TServiceDonnee::DupliquerDisponibilitesCours(uint32_t ACoursSource, uint32_t ACoursCible) {
    TXiDisponibiliteCours& xi = *FBaseXiZV->XiDisponibiliteCours;
    for (const uint32_t n : xi.DisponibilitesDeCours(ACoursSource)) {
        TypeDisponibiliteCours copie = xi.ArticleExistant(n);
        copie.Ident = 0;
        copie.NumeroCours = ACoursCible;
        xi.Ajouter(copie);
    }
}

void TServiceDonnee::CopierDisponibilitesRessource(uint32_t ARessourceSource, uint32_t ARessourceCible,
                                                   Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    TXiDisponibiliteRessource& xi = *FBaseXiZV->XiDisponibiliteRessource;
    SupprimerDisponibilitesRessource(ARessourceCible);
    for (const uint32_t n : xi.DisponibilitesDeRessource(ARessourceSource)) {
        TypeDisponibiliteRessource copie = xi.ArticleExistant(n);
        copie.Ident = 0;
        copie.NumeroRessource = ARessourceCible;
        xi.Ajouter(copie);
    }
}

void TServiceDonnee::SupprimerRelationCours(uint32_t ANumeroRelation) {
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiRelationCours);
    TXiRelationDemandeReservationRelationCours& liens = *FBaseXiZV->XiRelationDemandeReservationRelationCours;
    for (const uint32_t n : liens.RelationsDemandeRelationCoursDeRelationCours(ANumeroRelation))
        liens.Supprimer(n);
    FBaseXiZV->XiRelationCours->Supprimer(ANumeroRelation);
    transaction->Valider();
}

void TServiceDonnee::RecolorerPartitionsDeClasse(uint32_t ANumeroClasse) {
    TXiPartition& partitions = *FBaseXiZV->XiPartition;
    const TXiRelationRessourcePartition& parties = *FBaseXiZV->XiRelationRessourcePartition;
    uint32_t courante = cCouleurJaune;
    for (const TypeGenreRessource genre : {TypeGenreRessource::TD, TypeGenreRessource::Option})
        for (const uint32_t numero : partitions.PartitionsDeClasse(ANumeroClasse, genre).Items()) {
            TypePartition partition = partitions.ArticleExistant(numero);
            if (partition.Nom.isEmpty()) {
                partition.CouleurParties = cCouleurJaune;
                courante = cCouleurBleuCanard;
            } else if (!parties.RelationsDePartition(numero).isEmpty()) {
                courante = courante == cCouleurBleuCanard ? cCouleurPourpre : cCouleurBleuCanard;
                partition.CouleurParties = courante;
            }
            // A colour is cosmetic: a refused write leaves the partition as it was.
            try {
                partitions.ModifierArticle(numero, partition);
            } catch (const Exception&) {
            }
        }
}

int32_t TServiceDonnee::LongueurMinimaleMotDePasse(TBaseXiZV* ABase) {
    const uint32_t longueur = ABase && ABase->XiPublicationSurInternet ? ABase->XiPublicationSurInternet->LongueurMotDePasse() : 0;
    return longueur == 0 ? 8 : int32_t(std::min<uint32_t>(longueur, 1024));
}

QString TServiceDonnee::GenererMotDePasseAleatoire(TBaseXiZV* ABase, int32_t ALongueur) {
    const int32_t longueur = std::max(ALongueur, LongueurMinimaleMotDePasse(ABase));
    return TCustomCodage::GetRandomString(longueur, false,
                                          TypeEnsemblePwdChar{TypePwdChar::tcNum, TypePwdChar::tcMin, TypePwdChar::tcMaj},
                                          TypeEnsemblePwdChar{});
}

TypeVerificationLien TServiceDonnee::VerifierLienEntreRessources(TBaseXiZV* ABase, uint32_t ARessource1,
                                                                 uint32_t ARessource2, bool AAvecClassesMeres) {
    const TXiRessource& ressources = *ABase->XiRessource;
    const TypeRessource* r1 = ressources.Donnees(ARessource1);
    const TypeRessource* r2 = ressources.Donnees(ARessource2);
    if (!r1 || !r2 || ARessource1 == ARessource2)
        return TypeVerificationLien::RessourceInvalide;
    const auto horsLien = [](TypeGenreRessource AGenre) {
        return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Groupe ||
               AGenre == TypeGenreRessource::Salle;
    };
    if (horsLien(r1->Genre) || horsLien(r2->Genre))
        return TypeVerificationLien::GenreImpossible;
    const TRequetesRessources& requetes = *ABase->RequetesRessources;
    if (r1->Genre == TypeGenreRessource::Classe && r2->Genre != TypeGenreRessource::Classe &&
        requetes.ClasseMere(ARessource2) == ARessource1)
        return TypeVerificationLien::ClasseEtSesParties;
    if (r1->Genre != TypeGenreRessource::Classe && r2->Genre == TypeGenreRessource::Classe &&
        requetes.ClasseMere(ARessource1) == ARessource2)
        return TypeVerificationLien::ClasseEtSesParties;
    if (!EmploisDuTempsCompatibles(ABase, ARessource1, ARessource2, TDateTime(), TDateTime(), AAvecClassesMeres))
        return TypeVerificationLien::EmploisDuTemps;
    return TypeVerificationLien::Possible;
}

bool TServiceDonnee::EmploisDuTempsCompatibles(TBaseXiZV* ABase, uint32_t ARessource1, uint32_t ARessource2,
                                               TDateTime ADateFin, TDateTime ADateDebut, bool AAvecClassesMeres) {
    const TParametresTemps& temps = *ABase->ParametresTemps;
    const TDateTime debut = ADateDebut.Valeur == 0 ? temps.GetPremiereDate() : ADateDebut;
    const TDateTime fin = ADateFin.Valeur == 0 ? temps.DerniereDate() : ADateFin;
    const TypeDomaine domaine = TMethodesDomaine::CreerDepuisDates(debut, fin, temps.GetPremiereDate());
    bool compatibles = SansConflit(*ABase, ARessource1, ARessource2, domaine);
    if (AAvecClassesMeres && compatibles) {
        const TRequetesRessources& requetes = *ABase->RequetesRessources;
        const uint32_t classe1 = requetes.ClasseMere(ARessource1);
        const uint32_t classe2 = requetes.ClasseMere(ARessource2);
        if (classe1 != classe2) {
            if (classe1 != 0 && classe1 != ARessource1)
                compatibles = SansConflit(*ABase, classe1, ARessource2, domaine);
            if (compatibles && classe2 != 0 && classe2 != ARessource2)
                compatibles = SansConflit(*ABase, ARessource1, classe2, domaine);
        }
    }
    return compatibles;
}

bool TServiceDonnee::RessourceSansCoursSurIndisponibilites(TBaseXiZV* ABase, uint32_t ARessourceIndispo,
                                                           uint32_t ARessourceCours) {
    const TXiRessource& ressources = *ABase->XiRessource;
    uint32_t indispo = ARessourceIndispo;
    if (ressources.EstDeGenres(indispo, TypeGenresRessource{TypeGenreRessource::TD, TypeGenreRessource::Option}))
        if (const uint32_t classe = ABase->RequetesRessources->ClasseMere(indispo))
            indispo = classe;
    const TXiDisponibiliteRessource& dispos = *ABase->XiDisponibiliteRessource;
    const TXiRelationCours& relations = *ABase->XiRelationCours;
    const int32_t nombrePlaces = ABase->ParametresTemps->NombrePlacesParSemaine();
    for (const uint32_t r : relations.RelationsDeRessource(ARessourceCours)) {
        const TypeRelationCours& relation = relations.ArticleExistant(r);
        const TypeCours* cours = ABase->XiCours->Donnees(relation.NumeroCours);
        if (!cours)
            continue;
        const TypeIntervalle places = PlacesDuCours(*cours, nombrePlaces);
        if (places.EstVide())
            continue;
        for (const uint32_t d : dispos.DisponibilitesDeRessourceSurDomaine(
                 indispo, cours->DomaineCours, TypeGenresDisponibilite{TypeGenreDisponibilite::GRDisponibilite}).Items()) {
            const TypeDisponibiliteRessource& dispo = dispos.ArticleExistant(d);
            if (SeChevauchent(places.Debut, places.Fin, dispo.PlaceDebut, dispo.PlaceFin))
                return false;
        }
    }
    return true;
}

} // namespace zv
