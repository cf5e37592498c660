#pragma once
// Test helper (header only; tests and benchmarks include it, the program never): a generator that
// fills the database of a whole base with a realistic establishment scaled by one factor:
// teachers, rooms, promotions with their TD groups, students in them, subjects, placed courses with
// their resources, grading services with assignments and grades, the time grid and its labels. Deterministic (fixed seed), and every record goes through its table's own
// checked Ajouter, so a refused record stops the generation instead of making a smaller base.

#include "application/identity/informationapplication.h"
#include "foundation/time/datetime.h"
#include "model/base/basexizv.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/courses/relationscours.h"
#include "model/grading/devoirs.h"
#include "model/grading/servicesnotation.h"
#include "model/initialisation.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/eleves.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "storage/basefile/testsupportnetbase.h"

#include <QtCore/QDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace zv::test {

// The establishment at a factor of 1; Echelle scales every count (each at least 1).
struct TTailleBaseGeneree {
    int32_t Professeurs = 2000;
    int32_t Salles = 2000;
    int32_t Promotions = 800;
    int32_t TDParPromotion = 2;
    int32_t Eleves = 20000; // spread evenly over the promotions
    int32_t Matieres = 200;
    int32_t Cours = 50000;  // spread evenly over the promotions
    int32_t MatieresParProfesseur = 2;
    int32_t ServicesParPromotion = 8;
    int32_t DevoirsParService = 2; // every student of the promotion has a grade in each

    static TTailleBaseGeneree Echelle(double AFacteur) {
        const TTailleBaseGeneree pleine;
        const auto echelle = [AFacteur](int32_t ANombre) {
            return std::max<int32_t>(1, int32_t(std::lround(ANombre * AFacteur)));
        };
        TTailleBaseGeneree t = pleine;
        t.Professeurs = echelle(pleine.Professeurs);
        t.Salles = echelle(pleine.Salles);
        t.Promotions = echelle(pleine.Promotions);
        t.Eleves = echelle(pleine.Eleves);
        t.Matieres = std::max<int32_t>(echelle(pleine.Matieres), pleine.ServicesParPromotion);
        t.Cours = echelle(pleine.Cours);
        return t;
    }
    int64_t Notes() const {
        return int64_t(Eleves) * ServicesParPromotion * DevoirsParService;
    }
};

// The numbers of what the generator made.
struct TBaseGeneree {
    std::vector<uint32_t> Professeurs, Salles, Promotions, TD, Eleves, Matieres, Cours, Services, Devoirs;
};

// Fills ABase (TBaseXiZV, or a test database with the same members) with an establishment of
// ATaille. Raises Exception naming the table when a record is refused.
template <class TBase>
class TGenerateurBaseZV {
public:
    TGenerateurBaseZV(TBase& ABase, const TTailleBaseGeneree& ATaille) : FBase(ABase), FTaille(ATaille) {}

    TBaseGeneree Generer() {
        Parametres();
        Matieres();
        Ressources();
        Eleves();
        Cours();
        Notation();
        return FFait;
    }

    // The first Monday of the year (31/08/2026), Monday to Saturday, 2 places an hour, 10 hours a
    // day, labels from 8 o'clock; the other blocks as in a new base.
    void Parametres() {
        TypeValeursTemps temps;
        temps.PremiereDate = EncodeDate(2026, 8, 31);
        FBase.ReinitialiserParametres(temps);
        FBase.ParametresLibelleHeure->GenererHoraires(0, QStringLiteral("08h00"));
    }

    void Matieres() {
        for (int32_t i = 0; i < FTaille.Matieres; ++i) {
            TypeMatiere m;
            FBase.XiMatiere->InitialiserArticle(m);
            m.CodeMatiere = QStringLiteral("MAT%1").arg(i);
            m.Libelle = QStringLiteral("Matière %1").arg(i);
            m.NomComplet = QStringLiteral("Enseignement de la matière %1").arg(i);
            FFait.Matieres.push_back(Verifier(FBase.XiMatiere->Ajouter(m), "MATIERE"));
        }
    }

    // Teachers with their subjects, rooms, promotions and their TD groups.
    void Ressources() {
        static const char* const cPrenoms[] = {"Claire", "Marc", "Sophie", "Paul", "Anne", "Luc", "Julie", "Henri"};
        for (int32_t i = 0; i < FTaille.Professeurs; ++i) {
            TypeRessource r;
            FBase.XiRessource->InitialiserRessourceDeGenre(r, TypeGenreRessource::Professeur);
            r.Nom = QStringLiteral("Enseignant%1").arg(Melange(i, FTaille.Professeurs));
            r.Prenom = QString::fromUtf8(cPrenoms[i % 8]);
            r.Code = QStringLiteral("P%1").arg(i);
            r.Email = QStringLiteral("enseignant%1@exemple.fr").arg(i);
            r.QuotiteService = 192 * 60;
            const uint32_t prof = Verifier(FBase.XiRessource->Ajouter(r), "RESSOURCE");
            FFait.Professeurs.push_back(prof);
            for (int32_t k = 0; k < FTaille.MatieresParProfesseur; ++k) {
                TypeRelationRessourceMatiere rm;
                FBase.XiRelationRessourceMatiere->InitialiserArticle(rm);
                rm.GenreRessource = TypeGenreRessource::Professeur;
                rm.NumeroRessource = prof;
                rm.NumeroMatiere = FFait.Matieres[size_t(i + k * 7) % FFait.Matieres.size()];
                Verifier(FBase.XiRelationRessourceMatiere->Ajouter(rm), "RELATIONRESSOURCEMATIERE");
            }
        }
        for (int32_t i = 0; i < FTaille.Salles; ++i) {
            TypeRessource r;
            FBase.XiRessource->InitialiserRessourceDeGenre(r, TypeGenreRessource::Salle);
            r.Nom = QStringLiteral("Salle %1").arg(i);
            r.Code = QStringLiteral("S%1").arg(i);
            r.EffectifSaisi = 20 + int32_t(Hasard(60));
            FFait.Salles.push_back(Verifier(FBase.XiRessource->Ajouter(r), "RESSOURCE"));
        }
        for (int32_t i = 0; i < FTaille.Promotions; ++i) {
            TypeRessource r;
            FBase.XiRessource->InitialiserRessourceDeGenre(r, TypeGenreRessource::Classe);
            r.Nom = QStringLiteral("Promotion %1").arg(i);
            r.Code = QStringLiteral("PR%1").arg(i);
            const uint32_t promotion = Verifier(FBase.XiRessource->Ajouter(r), "RESSOURCE");
            FFait.Promotions.push_back(promotion);
            for (int32_t k = 0; k < FTaille.TDParPromotion; ++k) {
                TypeRessource td;
                FBase.XiRessource->InitialiserRessourceDeGenre(td, TypeGenreRessource::TD);
                td.Nom = QStringLiteral("TD %1.%2").arg(i).arg(k + 1);
                td.Code = QStringLiteral("TD%1.%2").arg(i).arg(k + 1);
                const uint32_t groupe = Verifier(FBase.XiRessource->Ajouter(td), "RESSOURCE");
                FFait.TD.push_back(groupe);
                TypeRelationRessources rr;
                FBase.XiRelationRessources->InitialiserArticle(rr);
                rr.GenreRessource1 = TypeGenreRessource::Classe;
                rr.NumeroRessource1 = promotion;
                rr.GenreRessource2 = TypeGenreRessource::TD;
                rr.NumeroRessource2 = groupe;
                Verifier(FBase.XiRelationRessources->Ajouter(rr), "RELATIONRESSOURCES");
            }
        }
    }

    // Each student in his promotion and one of its TD groups, for the whole year.
    void Eleves() {
        static const char* const cPrenoms[] = {"Léa", "Hugo", "Chloé", "Louis", "Emma", "Jules", "Inès", "Nathan"};
        TCardinalDynArray civilites;
        FBase.XiCivilite->ListeNumeros(civilites);
        for (int32_t i = 0; i < FTaille.Eleves; ++i) {
            TypeEleve e;
            FBase.XiEleve->InitialiserArticle(e);
            e.Nom = QStringLiteral("Nom%1").arg(Melange(i, FTaille.Eleves));
            e.Prenom = QString::fromUtf8(cPrenoms[i % 8]);
            e.Identifiant = QStringLiteral("ID%1").arg(i);
            e.NumeroNational = QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'));
            e.InfoNaissance.Date = EncodeDate(2000 + i % 8, 1 + i % 12, 1 + i % 28);
            e.Email = QStringLiteral("eleve%1@exemple.fr").arg(i);
            if (!civilites.isEmpty())
                e.NumeroCivilite = civilites[i % civilites.size()];
            const uint32_t eleve = Verifier(FBase.XiEleve->Ajouter(e), "ELEVE");
            FFait.Eleves.push_back(eleve);
            const size_t promotion = PromotionDEleve(i);
            AjouterEleveA(eleve, TypeGenreRessource::Classe, FFait.Promotions[promotion]);
            AjouterEleveA(eleve, TypeGenreRessource::TD,
                          FFait.TD[promotion * size_t(FTaille.TDParPromotion) + size_t(i % FTaille.TDParPromotion)]);
        }
    }

    // Placed courses of 1 to 2 hours on 10 to 30 weeks, each with a teacher, a room and the
    // promotion or one of its TD groups; the subject is one of the promotion's. A course goes to
    // the file only with its creator and last modifier, so the teacher is both.
    void Cours() {
        const TParametresTemps& temps = *FBase.ParametresTemps;
        const int32_t placesParJour = temps.DernierePlaceJour() + 1;
        const int32_t jours = temps.NombrePlacesParSemaine() / std::max(placesParJour, 1);
        for (int32_t i = 0; i < FTaille.Cours; ++i) {
            const size_t promotion = size_t(i) % FFait.Promotions.size();
            const uint32_t professeur = FFait.Professeurs[Hasard(uint32_t(FFait.Professeurs.size()))];
            TypeCours c;
            FBase.XiCours->InitialiserArticle(c);
            // Made and last changed by its teacher.
            c.Createur = TypeModifiant{TypeGenreModifiant::dmRessource, professeur};
            c.DernierModifiant = c.Createur;
            c.DateModif = EncodeDate(2026, 7, 1 + int32_t(Hasard(30)));
            c.NumeroMatiere = MatiereDePromotion(promotion, int32_t(Hasard(uint32_t(FTaille.ServicesParPromotion))));
            c.Duree = 2 + int32_t(Hasard(3));
            c.Place = int32_t(Hasard(uint32_t(jours))) * placesParJour +
                      int32_t(Hasard(uint32_t(std::max(placesParJour - c.Duree, 1))));
            c.Etat = TypeEtatCours::Pose;
            const int32_t debut = 1 + int32_t(Hasard(20));
            const int32_t fin = std::min(52, debut + 10 + int32_t(Hasard(20)));
            TypeDomaine semaines;
            for (int32_t s = debut; s <= fin; ++s)
                semaines = semaines + TypeDomaine{s};
            c.DomaineCours = semaines;
            c.DomainePotentiel = semaines;
            c.NombreSemaines = semaines.NombreSemaines();
            c.Memo = (i % 10 == 0) ? QStringLiteral("Cours %1 : apporter le matériel").arg(i) : QString();
            const uint32_t cours = Verifier(FBase.XiCours->Ajouter(c), "COURS");
            FFait.Cours.push_back(cours);
            const uint32_t public_ = Hasard(3) == 0
                                         ? FFait.Promotions[promotion]
                                         : FFait.TD[promotion * size_t(FTaille.TDParPromotion) +
                                                    Hasard(uint32_t(FTaille.TDParPromotion))];
            for (uint32_t ressource : {professeur, FFait.Salles[Hasard(uint32_t(FFait.Salles.size()))], public_}) {
                TypeRelationCours r;
                FBase.XiRelationCours->InitialiserArticle(r);
                r.NumeroCours = cours;
                r.NumeroRessource = ressource;
                r.DomaineRelation = semaines;
                Verifier(FBase.XiRelationCours->Ajouter(r), "RELATIONCOURS");
            }
        }
    }

    // The services of each promotion (one a subject of the promotion), their assignments and a
    // grade of every student of the promotion in each.
    void Notation() {
        TCardinalDynArray genres = FBase.XiGenreNotation->GenresOrdonnes();
        if (genres.isEmpty()) {
            TypeGenreNotation g;
            FBase.XiGenreNotation->InitialiserArticle(g);
            g.Libelle = QStringLiteral("Devoir surveillé");
            g.Abreviation = QStringLiteral("DS");
            genres.append(Verifier(FBase.XiGenreNotation->Ajouter(g), "GENRENOTATION"));
        }
        std::vector<std::vector<uint32_t>> elevesDePromotion(FFait.Promotions.size());
        for (size_t i = 0; i < FFait.Eleves.size(); ++i)
            elevesDePromotion[PromotionDEleve(int32_t(i))].push_back(FFait.Eleves[i]);
        for (size_t p = 0; p < FFait.Promotions.size(); ++p)
            for (int32_t k = 0; k < FTaille.ServicesParPromotion; ++k) {
                TypeServiceNotation s;
                FBase.XiServiceNotation->InitialiserArticle(s);
                s.NumeroMatiere = MatiereDePromotion(p, k);
                const uint32_t service = Verifier(FBase.XiServiceNotation->Ajouter(s), "SERVICENOTATION");
                FFait.Services.push_back(service);
                TypeRelationRessourceServiceNotation rs;
                FBase.XiRelationRessourceServiceNotation->InitialiserArticle(rs);
                rs.NumeroRessource = FFait.Promotions[p];
                rs.NumeroServiceNotation = service;
                Verifier(FBase.XiRelationRessourceServiceNotation->Ajouter(rs), "RELATIONRESSOURCESERVICENOTATION");
                for (int32_t d = 0; d < FTaille.DevoirsParService; ++d) {
                    TypeDevoir devoir;
                    FBase.XiDevoir->InitialiserArticle(devoir);
                    devoir.NumeroServiceNotation = service;
                    devoir.NumeroGenreNotation = genres[d % genres.size()];
                    devoir.DateDevoir = EncodeDate(2026, 10 + d % 3, 1 + int32_t(Hasard(28)));
                    devoir.Coefficient = 100;
                    devoir.Bareme = 2000;
                    const uint32_t numero = Verifier(FBase.XiDevoir->Ajouter(devoir), "DEVOIR");
                    FFait.Devoirs.push_back(numero);
                    for (uint32_t eleve : elevesDePromotion[p]) {
                        TypeNoteDEleve n;
                        FBase.XiNoteDEleve->InitialiserArticle(n);
                        n.NumeroDevoir = numero;
                        n.NumeroEleve = eleve;
                        n.Note = TypeNote(Hasard(2001));
                        Verifier(FBase.XiNoteDEleve->Ajouter(n), "NOTEDELEVE");
                    }
                }
            }
    }

private:
    static uint32_t Verifier(uint32_t ANumero, const char* ATable) {
        if (ANumero == 0)
            throw Exception(QStringLiteral("Base générée : enregistrement refusé par ") + QString::fromLatin1(ATable));
        return ANumero;
    }
    // Below ABorne (above 0); the raw output of the engine, the same on every platform.
    uint32_t Hasard(uint32_t ABorne) { return uint32_t(FHasard() % ABorne); }
    // A permutation of 0..ANombre-1, so that names are not added in their order.
    static uint64_t Melange(int32_t AIndice, int32_t ANombre) {
        return uint64_t(AIndice) * 2654435761u % uint64_t(std::max(ANombre, 1));
    }
    size_t PromotionDEleve(int32_t AIndice) const {
        return size_t(int64_t(AIndice) * FTaille.Promotions / std::max(FTaille.Eleves, 1));
    }
    uint32_t MatiereDePromotion(size_t APromotion, int32_t AService) const {
        return FFait.Matieres[(APromotion * size_t(FTaille.ServicesParPromotion) + size_t(AService)) %
                              FFait.Matieres.size()];
    }
    void AjouterEleveA(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationRessourceEleve r;
        FBase.XiRelationRessourceEleve->InitialiserArticle(r);
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        Verifier(FBase.XiRelationRessourceEleve->Ajouter(r), "RELATIONRESSOURCEELEVE");
    }

    TBase& FBase;
    TTailleBaseGeneree FTaille;
    std::mt19937 FHasard{20261217u};
    TBaseGeneree FFait;
};

// The program's own version as the one a base writes when no application information is registered.
struct TVersionProgrammeBase : TVersionProgrammeEssai {
    TVersionProgrammeBase() : TVersionProgrammeEssai(VersionProgramme()) {}
};

// A new base of the program's version in a temporary folder (TNetBaseZVEssai) that the generator
// fills; both command switches off until Creer, as a base is made.
struct TBaseGenereeEssai : TVersionProgrammeBase, TNetBaseZVEssai {
    // Fills the database with an establishment of the size of AFacteur.
    TBaseGeneree Generer(double AFacteur) {
        return TGenerateurBaseZV<TBaseXiZV>(Xi(), TTailleBaseGeneree::Echelle(AFacteur)).Generer();
    }
    // Saves the base to ANom in the folder (or to ANom when it is absolute) and turns both
    // switches on.
    void Creer(const QString& ANom) {
        Base().Creer(QDir::isAbsolutePath(ANom) ? ANom : Chemin(ANom));
        Base().SetControle1(true);
        Base().SetControle2(true);
    }
};

} // namespace zv::test
