#pragma once
// Test helper (header only; tests include it, the program never): a small catalogue of columns
// and its registration for the life of a test.

#include "application/session/utilisateurconnecte.h"
#include "preferences/columns/supcolon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace zv::test {

// Columns of three lists: the subjects shown (a placeholder, "ColA" and "ColB" shown by default,
// "ColB" not removable, "ColC" hidden), the subject services printed ("ColService") and the panels
// shown ("ColPanneau"). It also knows "ColNouvelle" of the subjects, of which it makes no record.
class TCatalogueColonnesEssai : public TColonneHelper {
public:
    struct TypeColonneEssai {
        TypeGenreInfosColonne Genre;
        TypeEnumereListe Liste;
        const char* Nom;
        const char* LibelleCourt;
        const char* LibelleLong;
        int32_t Rang;
        bool Visible;
    };
    static constexpr TypeEnumereListe cMatieres = TypeEnumereListe::ListeAffichageMatiere;
    static constexpr TypeEnumereListe cServices = TypeEnumereListe::ListeImpressionServiceMatiere;
    static constexpr TypeEnumereListe cPanneaux = TypeEnumereListe::ListeAffichagePanneauLumineux;
    static constexpr TypeColonneEssai cColonnes[] = {
        {TypeGenreInfosColonne::Affichage, cMatieres, "ColBidonEssai", "", "", 0, false},
        {TypeGenreInfosColonne::Affichage, cMatieres, "ColA", "A", "Colonne A", 1, true},
        {TypeGenreInfosColonne::Affichage, cMatieres, "ColB", "B", "Colonne B", 2, true},
        {TypeGenreInfosColonne::Affichage, cMatieres, "ColC", "C", "Colonne C", 3, false},
        {TypeGenreInfosColonne::Impression, cServices, "ColService", "S", "Service", 1, true},
        {TypeGenreInfosColonne::Affichage, cPanneaux, "ColPanneau", "P", "Panneau", 1, true},
    };

    static const TCatalogueColonnesEssai* Instance() {
        static const TCatalogueColonnesEssai catalogue;
        return &catalogue;
    }
    static const TypeColonneEssai* Colonne(const QString& ANom) {
        const auto it = std::find_if(std::begin(cColonnes), std::end(cColonnes),
                                     [&](const TypeColonneEssai& c) { return ANom == QLatin1String(c.Nom); });
        return it == std::end(cColonnes) ? nullptr : it;
    }
    // Column i has the widths 10 i to 10 i + 7.
    static TypeTableauTaille Tailles(int AColonne) {
        TypeTableauTaille tailles{};
        for (int k = 0; k < cNombreGenresResolution; ++k)
            tailles[size_t(k)] = 10 * AColonne + k;
        return tailles;
    }

    bool IlExisteUneColonneDeNom(const QString& ANomColonne, TXiFamille*) const override {
        return Colonne(ANomColonne) || ANomColonne == QLatin1String("ColNouvelle");
    }
    bool InitialiserLibellesColonnes(TypeInfosColonne& AInfos) const override {
        const TypeColonneEssai* c = Colonne(AInfos.NomColonne);
        if (!c)
            return false;
        AInfos.LibelleCourt = QString::fromUtf8(c->LibelleCourt);
        AInfos.LibelleLong = QString::fromUtf8(c->LibelleLong);
        return true;
    }
    void InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const override {
        Changer(ATable, cMatieres, "ColB", [](TypeInfosColonne& AInfos) {
            AInfos.Attributs.Exclure(TypeAttributColonne::ColSupprimable);
        });
    }
    void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const override {
        for (const TypeColonneEssai& c : cColonnes)
            if (c.Visible)
                Changer(ATable, c.Liste, c.Nom,
                        [](TypeInfosColonne& AInfos) { AInfos.Attributs.Inclure(TypeAttributColonne::ColVisible); });
    }
    void CreerPointeursInfosColonneParDefaut(TypeAcces, TXiInfosColonne& ATable, bool AAvecRangAZero) const override {
        int i = 0;
        for (const TypeColonneEssai& c : cColonnes) {
            TypeInfosColonne infos;
            infos.Genre = c.Genre;
            infos.Liste = c.Liste;
            infos.NomColonne = QString::fromUtf8(c.Nom);
            if (i != 0)
                infos.Attributs = {TypeAttributColonne::ColAutorise, TypeAttributColonne::ColEditable,
                                   TypeAttributColonne::ColSupprimable};
            infos.Rang = AAvecRangAZero ? 0 : c.Rang;
            infos.Taille = Tailles(i++);
            ATable.Ajouter(infos);
        }
    }
    bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfos) const override {
        return AInfos.NomColonne == QLatin1String("ColBidonEssai");
    }

private:
    template <class F>
    static void Changer(TXiInfosColonne& ATable, TypeEnumereListe AListe, const char* ANom, F AChangement) {
        if (const uint32_t numero = ATable.NumeroDeColonne(AListe, QString::fromUtf8(ANom))) {
            TypeInfosColonne infos = *ATable.Donnees(numero);
            AChangement(infos);
            ATable.Modifier(numero, infos);
        }
    }
};

// While it lives, the test catalogue is registered (answering for the names of the subjects and
// panels lists) and the table holds the defaults; then both are forgotten.
struct TCatalogueColonnesRecense {
    TCatalogueColonnesRecense() {
        RecenserCatalogueColonnes(TCatalogueColonnesEssai::Instance(),
                                  {TCatalogueColonnesEssai::cMatieres, TCatalogueColonnesEssai::cPanneaux});
        InitialiserInfosColonnesParDefaut(TypeAcces::Modification, false);
    }
    ~TCatalogueColonnesRecense() {
        OublierCataloguesColonnes();
        CreerTableInfosColonnes();
    }
    TCatalogueColonnesRecense(const TCatalogueColonnesRecense&) = delete;
    TCatalogueColonnesRecense& operator=(const TCatalogueColonnesRecense&) = delete;

    static TypeInfosColonne Infos(TypeEnumereListe AListe, const char* ANom) {
        const TXiInfosColonne& table = TableInfosColonnes();
        const TypeInfosColonne* infos = table.Donnees(table.NumeroDeColonne(AListe, QString::fromUtf8(ANom)));
        EXPECT_NE(infos, nullptr) << ANom;
        return infos ? *infos : TypeInfosColonne{};
    }
    static void Changer(TypeEnumereListe AListe, const char* ANom,
                        const std::function<void(TypeInfosColonne&)>& AChangement) {
        TXiInfosColonne& table = TableInfosColonnes();
        const uint32_t numero = table.NumeroDeColonne(AListe, QString::fromUtf8(ANom));
        ASSERT_NE(numero, 0u) << ANom;
        TypeInfosColonne infos = *table.Donnees(numero);
        AChangement(infos);
        table.Modifier(numero, infos);
    }
};

} // namespace zv::test
