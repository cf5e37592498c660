#pragma once
// Test helper (header only; tests and benchmarks include it, the program never): a base with a
// promotion and two partitions of TD groups, a teacher and a room of a room group, courses placed
// or not on them, and the listing of what an evaluation context sees of a course.

#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "placement/contextes/contexteeval.h"
#include "queries/links/cacheliens.h"
#include "queries/testsupportrequetes.h"

#include <QtCore/QStringList>

#include <memory>

namespace zv::test {

struct TBasePlacementEssai : TBaseRequetesEssai {
    uint32_t Promotion = 0, T1 = 0, T2 = 0, L1 = 0, L2 = 0, Prof = 0, GroupeSalles = 0, Salle = 0;

    TBasePlacementEssai() {
        using G = TypeGenreRessource;
        TBaseXiZV& b = Xi();
        Promotion = AjouterRessource(G::Classe, QStringLiteral("L1"));
        T1 = AjouterRessource(G::TD, QStringLiteral("TD1"));
        T2 = AjouterRessource(G::TD, QStringLiteral("TD2"));
        L1 = AjouterRessource(G::TD, QStringLiteral("Anglais"));
        L2 = AjouterRessource(G::TD, QStringLiteral("Espagnol"));
        Prof = AjouterRessource(G::Professeur, QStringLiteral("Durand"));
        GroupeSalles = AjouterRessource(G::Salle, QStringLiteral("Amphis"), 2);
        Salle = AjouterRessource(G::Salle, QStringLiteral("Amphi A"));
        const uint32_t groupes = b.XiPartition->Ajouter({0, QStringLiteral("Groupes"), Promotion, 0});
        const uint32_t langues = b.XiPartition->Ajouter({0, QStringLiteral("Langues"), Promotion, 0});
        for (auto [td, partition] : {std::pair{T1, groupes}, {T2, groupes}, {L1, langues}, {L2, langues}}) {
            b.XiRelationRessourcePartition->Ajouter({0, td, partition});
            RelierRessources(Promotion, td);
        }
        RelierRessources(GroupeSalles, Salle);
        new TCacheLiens(nullptr, &b); // the base owns and frees it
        // One student in the promotion, TD1 and English links them over the year.
        Eleve = AjouterEleve(QStringLiteral("Martin"));
        for (uint32_t r : {Promotion, T1, L1})
            Inscrire(Eleve, r);
    }
    uint32_t Eleve = 0;
    uint32_t RelierRessources(uint32_t AConteneur, uint32_t AComposante) {
        TBaseXiZV& b = Xi();
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        return b.XiRelationRessources->Ajouter(r);
    }
    // A course of ADuree slots over ADomaine, placed at APlace (not placed when negative), with a
    // relation to each resource over the same weeks.
    uint32_t Cours(int32_t APlace, const TypeDomaine& ADomaine, std::initializer_list<uint32_t> ARessources,
                   int32_t ADuree = 2) {
        const uint32_t cours = AjouterCours([&](TypeCours& c) {
            c.Duree = ADuree;
            c.DomainePotentiel = ADomaine;
            c.DomaineCours = APlace >= 0 ? ADomaine : TypeDomaine();
            c.NombreSemaines = ADomaine.NombreSemaines();
            if (APlace >= 0) {
                c.Etat = TypeEtatCours::Pose;
                c.Place = APlace;
            }
        });
        int32_t ordre = 1;
        for (uint32_t r : ARessources)
            Relier(cours, r, ADomaine, ordre++);
        return cours;
    }
    std::unique_ptr<TContexteEvalCours> Contexte(uint32_t ACours, const TypeDomaine& AEvalue,
                                                 const TypeDomaine& ASelfGenantFixe = {}) {
        return std::make_unique<TContexteEvalCours>(TContexteMasterZV::DeBase(Xi(), AEvalue), ASelfGenantFixe,
                                                    Xi().XiCours->ArticleExistant(ACours).Duree, ACours);
    }
};

// Runs of weeks: "1-4,7"; "-" for none.
inline QString TexteDomaine(const TypeDomaine& ADomaine) {
    QStringList runs;
    for (uint32_t s = 1; s <= 52; ++s) {
        if (!ADomaine.Contient(s))
            continue;
        uint32_t fin = s;
        while (fin < 52 && ADomaine.Contient(fin + 1))
            ++fin;
        runs << (fin == s ? QString::number(s) : QStringLiteral("%1-%2").arg(s).arg(fin));
        s = fin;
    }
    return runs.isEmpty() ? QStringLiteral("-") : runs.join(u',');
}

// One line per evaluated resource (number, presence, echo weeks, relations), then one line per
// non-empty cousinage list: the kind, then each cousin as number@day:slot over its weeks, with
// "/j" and the day's weeks for the cousin's day when it has per-day weeks.
inline QString DumpContexte(const TContexteEvalCours& AContexte) {
    QStringList lignes;
    lignes << QStringLiteral("cours %1 durée %2 semaines %3")
                  .arg(AContexte.CoursEvalue())
                  .arg(AContexte.DureeEvaluee())
                  .arg(TexteDomaine(AContexte.DomaineEvalue()));
    for (const TRessourceEvalueeZV* r : AContexte.RessourcesEvalueesZV()) {
        QStringList relations;
        for (uint32_t rel : r->FRelationsAssociees)
            relations << QString::number(rel);
        lignes << QStringLiteral("ressource %1 présence %2 écho %3 relations %4")
                      .arg(r->FNumero)
                      .arg(TexteDomaine(r->FDomainePresence), TexteDomaine(r->FDomainePresenceParEcho),
                           relations.join(u' '));
        for (int d = 0; d < cNombreDependancesCousinage; ++d) {
            const auto dependance = TypeDependanceCousinage(d);
            const TypeListeCousinages& liste = r->GetCousinages(dependance);
            if (liste.empty())
                continue;
            QStringList cousins;
            for (const TCousinage* c : liste) {
                QString texte = QStringLiteral("%1@%2:%3 %4")
                                    .arg(c->FNumeroCousin)
                                    .arg(c->CoordCousin.Jour)
                                    .arg(c->CoordCousin.Horaire)
                                    .arg(TexteDomaine(c->DomaineCousinageTousJours));
                if (c->AvecDomainesParJour())
                    texte += QStringLiteral("/j ") + TexteDomaine(c->DomaineCousinageMemeJour);
                cousins << texte;
            }
            static const char* const noms[] = {"cFixe", "cSynchrone", "cSynchroneSelf",
                                               "cHorsDomaine", "cHorsDomaineSelf", "cNonPlace"};
            lignes << QStringLiteral("  %1: %2").arg(QLatin1StringView(noms[d]), cousins.join(QStringLiteral(", ")));
        }
    }
    return lignes.join(u'\n') + u'\n';
}

} // namespace zv::test
