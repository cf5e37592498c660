#pragma once
// Test helper (header only; tests and benchmarks include it, the program never): the queries'
// database with shortcuts that add grading records.

#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/modulesnotation.h"
#include "model/grading/servicesnotation.h"
#include "queries/grading/requetesnotation.h"
#include "queries/testsupportrequetes.h"

namespace zv::test {

constexpr TypeNote NoteEssai(uint32_t AEntier, uint32_t ACentiemes = 0) {
    return TypeNote(AEntier * 256 + ACentiemes);
}

struct TBaseNotationEssai : TBaseRequetesEssai {
    TBaseXiZV& b = Xi();

    uint32_t Calendrier() {
        TypeCalendrierNotation c;
        c.Libelle = QStringLiteral("Semestres");
        return b.XiCalendrierNotation->Ajouter(c);
    }
    uint32_t Periode(uint32_t ACalendrier, TDateTime ADebut, TDateTime AFin, uint32_t ACouleur = 0) {
        TypePeriodeNotation p;
        p.Libelle = QStringLiteral("P%1").arg(b.XiPeriodeNotation->NbArticles() + 1);
        p.NumeroCalendrierNotation = ACalendrier;
        p.DateDebut = ADebut;
        p.DateFin = AFin;
        p.Couleur = ACouleur;
        return b.XiPeriodeNotation->Ajouter(p);
    }
    uint32_t RelierRessourcePeriode(uint32_t ARessource, uint32_t APeriode, TDateTime ADebut = TDateTime(),
                                    TDateTime AFin = TDateTime()) {
        TypeRelationRessourcePeriodeNotation r;
        r.NumeroRessource = ARessource;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroCalendrierNotation = b.XiPeriodeNotation->CalendrierNotationDePeriode(APeriode);
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        r.Coefficient = NoteEssai(1);
        return b.XiRelationRessourcePeriodeNotation->Ajouter(r);
    }
    uint32_t Service(uint32_t ARessource = 0, bool AFacultatif = false) {
        TypeServiceNotation s;
        s.NumeroMatiere = FMatiere;
        s.Facultatif = AFacultatif;
        s.MoyenneEliminatoireECTS = NoteIndefinie;
        s.MoyenneSeuilECTS = NoteIndefinie;
        const uint32_t service = b.XiServiceNotation->Ajouter(s);
        if (ARessource != 0) {
            TypeRelationRessourceServiceNotation r;
            r.NumeroServiceNotation = service;
            r.NumeroRessource = ARessource;
            b.XiRelationRessourceServiceNotation->Ajouter(r);
        }
        return service;
    }
    uint32_t Module(uint32_t AClasse, TypeNote ACoefficient = NoteEssai(1)) {
        TypeModuleNotation m;
        m.Libelle = QStringLiteral("M%1").arg(b.XiModuleNotation->NbArticles() + 1);
        m.NumeroRessource = AClasse;
        m.Coefficient = ACoefficient;
        m.Ordre = uint32_t(b.XiModuleNotation->ModulesNotationDeRessource(AClasse).size());
        m.MoyenneSeuilECTS = NoteIndefinie;
        return b.XiModuleNotation->Ajouter(m);
    }
    uint32_t RelierServiceModule(uint32_t AService, uint32_t AModule, uint32_t APere = 0) {
        TypeRelationServiceNotationModuleNotation r;
        r.NumeroServiceNotation = AService;
        r.NumeroModuleNotation = AModule;
        r.NumeroServicePere = APere;
        r.Ordre = uint32_t(b.XiRelationServiceNotationModuleNotation->ServicesDeModuleEtPere(AModule, APere).size());
        return b.XiRelationServiceNotationModuleNotation->Ajouter(r);
    }
    // A grade kind of the service with its coefficient.
    uint32_t Genre(uint32_t AService, TypeNote ACoefficient = NoteEssai(1)) {
        TypeGenreNotation g;
        g.Libelle = QStringLiteral("G%1").arg(b.XiGenreNotation->NbArticles() + 1);
        const uint32_t genre = b.XiGenreNotation->Ajouter(g);
        TypeRelationServiceNotationGenreNotation r;
        r.NumeroServiceNotation = AService;
        r.NumeroGenreNotation = genre;
        r.Coefficient = ACoefficient;
        b.XiRelationServiceNotationGenreNotation->Ajouter(r);
        return genre;
    }
    // The service active in the period, with coefficient 1 and no weighting of the extremes.
    uint32_t RelierServicePeriode(uint32_t AService, uint32_t APeriode, bool AAvecBonus = false,
                                  TypeNote ACoefficient = NoteEssai(1)) {
        TypeRelationPeriodeNotationServiceNotation r;
        r.NumeroServiceNotation = AService;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroCalendrierNotation = b.XiPeriodeNotation->CalendrierNotationDePeriode(APeriode);
        r.PeriodeActive = true;
        r.AvecBonus = AAvecBonus;
        r.CoefficientService = ACoefficient;
        r.CoefficientNoteHaute = r.CoefficientNoteBasse = NoteEssai(1);
        return b.XiRelationPeriodeNotationServiceNotation->Ajouter(r);
    }
    uint32_t Devoir(uint32_t AService, TDateTime ADate, TypeNote ACoefficient = NoteEssai(1),
                    TypeNote ABareme = NoteEssai(20), uint32_t AGenre = 0) {
        if (AGenre == 0 && FGenreParDefaut == 0) {
            TypeGenreNotation g;
            g.Libelle = QStringLiteral("Devoir");
            FGenreParDefaut = b.XiGenreNotation->Ajouter(g);
        }
        TypeDevoir d;
        d.NumeroGenreNotation = AGenre != 0 ? AGenre : FGenreParDefaut;
        d.NumeroServiceNotation = AService;
        d.DateDevoir = ADate;
        d.Coefficient = ACoefficient;
        d.Bareme = ABareme;
        return b.XiDevoir->Ajouter(d);
    }
    uint32_t RelierDevoir(uint32_t ADevoir, uint32_t ARessource, uint32_t APeriode) {
        TypeRelationDevoirRessourcePeriodeNotation r;
        r.NumeroDevoir = ADevoir;
        r.NumeroRessource = ARessource;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroCalendrierNotation = b.XiPeriodeNotation->CalendrierNotationDePeriode(APeriode);
        return b.XiRelationDevoirRessourcePeriodeNotation->Ajouter(r);
    }
    uint32_t Noter(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote) {
        TypeNoteDEleve n;
        n.NumeroDevoir = ADevoir;
        n.NumeroEleve = AEleve;
        n.Note = ANote;
        return b.XiNoteDEleve->Ajouter(n);
    }

    uint32_t FGenreParDefaut = 0;
};

} // namespace zv::test
