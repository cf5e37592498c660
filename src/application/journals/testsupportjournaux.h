#pragma once
// Test helper (header only; tests include it, the program never): event journals that keep every
// entry written.

#include "application/journals/journauxevenements.h"

#include <QtCore/QStringList>

namespace zv::test {

class TJournauxEvenementsEssai : public TImplemente<TObjetInterfacable, IJournauxEvenements> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TJournauxEvenementsEssai() : TImplemente(true) {}

    void Initialiser() override {}
    // "category|priority|level|title|detail".
    void Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                const QString& AInfos) override {
        FLignes << QStringList{ACategorie, APriorite, QString::number(ANiveau), AInfos, ADetail}.join(QLatin1Char('|'));
    }
    void AjouterCategorie(const QString&, const QString&, uint32_t, uint32_t, bool, int32_t, const QString&) override {}
    void SetNiveauActivation(const QString&, uint32_t) override {}
    void SetActif(int32_t, bool) override {}
    Ref<IJournalEvenements> GetJournal(int32_t) override { return {}; }
    QString GetNomFichier(int32_t) override { return {}; }
    TStream* GetFlux(int32_t) override { return nullptr; }
    void Afficher(int32_t) override {}

    // The entries as "category|title|detail".
    QStringList Textes() const {
        QStringList textes;
        for (const QString& ligne : FLignes)
            textes << QStringList{ligne.section(u'|', 0, 0), ligne.section(u'|', 3)}.join(QLatin1Char('|'));
        return textes;
    }

    QStringList FLignes;
};

} // namespace zv::test
