#pragma once
// For tests (header only): the fake update service started as a second process, what it printed,
// an application information of the standalone edition, and the screens' answers the update
// client asks for.

#include "application/settings/persistanceparametresapplicatif.h"
#include "foundation/core/testsupportchemins.h"
#include "foundation/process/testsupportprocess.h"
#include "network/channel/finapplication.h"
#include "network/channel/reglagescanal.h"
#include "network/channel/testsupportcanal.h"
#include "network/initialisation.h"
#include "network/update/clientbasniveausvcmaj.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

namespace zv {
namespace test {

class TInformationApplicationMonoposte : public TInformationApplicationEssai {
public:
    TInformationApplicationMonoposte()
        : TInformationApplicationEssai(QStringLiteral("ZORVANE"), TypeVersion::Create({12, 0, 2, 7})) {}
    TypeGenreApplicationMaravel GetGenre() override { return TypeGenreApplicationMaravel::GAI_Monoposte; }
    TypeProduitMaravel GetProduit() override { return TypeProduitMaravel::PMV_ZV; }
};

class TInterfaceUtilisateurSvcMajEssai : public TImplemente<TObjetInterfacable, IInterfaceUtilisateurSvcMaj> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TInterfaceUtilisateurSvcMajEssai() : TImplemente(true) {}
    bool EstEnSaisie() override { return FEnSaisie; }
    bool BaseOuverteModifiee() override { return FBaseModifiee; }
    int32_t ConfirmerAvecDelai(const QString& ATexte, uint32_t) override {
        FConfirmations << ATexte;
        return FReponseConfirmation;
    }
    void AfficherPageHtml(const QString& ATitre, const QString& AExplication, const QString& AContenu,
                          const QString& AMessageErreur) override {
        FPages << (QStringList{ATitre, AExplication, AContenu, AMessageErreur}).join(QLatin1Char('|'));
    }
    bool FEnSaisie = false;
    bool FBaseModifiee = false;
    int32_t FReponseConfirmation = 1;
    QStringList FConfirmations;
    QStringList FPages;
};

// Handles messages until APredicat holds (a guard ends a wait that would hang).
template <class P>
bool PomperJusqua(P APredicat) {
    QTimer battement;
    battement.start(20);
    const QDeadlineTimer garde(20000);
    while (!APredicat() && !garde.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return APredicat();
}

// The fake update service on a socket of a private folder, with its options ("derniere=13.0",
// "arret=1"...); the channel's socket setting names it until the end.
class TFauxServiceSvcMaj {
public:
    TFauxServiceSvcMaj() : FChemin(FDossier.filePath(QStringLiteral("svcmaj"))) {
        TReglagesCanal::Definir(TReglageCanal::rcCheminTubeSvcMaj, FChemin);
    }
    ~TFauxServiceSvcMaj() {
        if (FProcessus.state() != QProcess::NotRunning) {
            FProcessus.terminate();
            if (!FProcessus.waitForFinished(5000))
                FProcessus.kill();
            FProcessus.waitForFinished(5000);
        }
        TReglagesCanal::Retablir(TReglageCanal::rcCheminTubeSvcMaj);
    }
    TFauxServiceSvcMaj(const TFauxServiceSvcMaj&) = delete;
    TFauxServiceSvcMaj& operator=(const TFauxServiceSvcMaj&) = delete;

    // Starts it and waits for it to listen.
    bool Demarrer(const QStringList& AOptions = {}) {
        FProcessus.start(test::DossierExecutable() + QStringLiteral("/" ZV_FAUX_SVCMAJ), QStringList{FChemin} + AOptions);
        return FProcessus.waitForStarted(10000) && Attendre(QStringLiteral("PRET"));
    }
    // Waits for a line it printed.
    bool Attendre(const QString& ALigne) {
        return PomperJusqua([&] {
            FProcessus.waitForReadyRead(5);
            FSortie += QString::fromUtf8(FProcessus.readAllStandardOutput());
            return Lignes().contains(ALigne);
        });
    }
    QStringList Lignes() const { return FSortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    const QString& Chemin() const { return FChemin; }
    const QTemporaryDir& Dossier() const { return FDossier; }

private:
    QTemporaryDir FDossier;
    QString FChemin;
    QProcess FProcessus;
    QString FSortie;
};

} // namespace test
} // namespace zv
