// A stand-in for the installation's update service, built from the program's own channel code:
// it serves IServiceServeurSvcMaj on a socket and calls back the clients that connect. The tests
// start it as a second process and read what it did on its standard output, one line per event.
//
//   zv_faux_svcmaj <socket> [derniere=13.0.0.1] [disponible=0|1] [autres=N] [erreur=place|mime]
//                           [arret=1: after InstallerVersion, ask to stop then stop]
//                           [arretdirect=1: once ready, stop the client without asking]

#include "foundation/errors/resultat.h"
#include "network/channel/interlocuteurservicecommunication.h"
#include "network/channel/reglagescanal.h"
#include "network/channel/testsupportcanal.h"
#include "network/initialisation.h"
#include "network/update/protocolesvcmaj.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QTimer>

#include <cstdio>

namespace zv {
namespace fauxservicesvcmaj {

QHash<QString, QString> Options;

void Noter(const QString& ALigne) {
    std::fputs(qUtf8Printable(ALigne + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString Texte(const TypeVersionSvcMaj& AVersion) { return VersionDeSvcMaj(AVersion).EnChaine(); }

TypeVersionSvcMaj Version(const QString& ATexte) {
    TypeVersionSvcMaj v;
    for (const QString& n : ATexte.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        v.append(uint8_t(n.toInt()));
    return v;
}

void LeverErreur() {
    const QString erreur = Options.value(QStringLiteral("erreur"));
    Ref<IResultat> resultat;
    if (erreur == QLatin1String("place"))
        resultat = Ref<IResultat>(Creer<TSvcMajErreurPlaceDisqueInsuffisante>(12, QStringLiteral("C:")).get());
    else if (erreur == QLatin1String("mime"))
        resultat = Ref<IResultat>(
            Creer<TSvcMajErreurTypeMimeNonValide>(QStringLiteral("text/html"), QStringLiteral("<html>proxy</html>")).get());
    if (resultat)
        throw EResultat(resultat.get());
}

void ArreterClient(IInterlocuteur* AInterlocuteur, bool ADemander);

class TFauxServeurSvcMaj : public TImplemente<TServiceInvocable, IServiceServeurSvcMaj> {
    ZV_CLASSE(TFauxServeurSvcMaj, TServiceInvocable)
public:
    using TImplemente::TImplemente;
    void ChangerOptionsMaj(uint32_t, const TypeOptionsSvcMaj& AOptionsMaj, int32_t AHeureMaj) override {
        Noter(QStringLiteral("ChangerOptionsMaj %1 %2")
                  .arg(AOptionsMaj.Contient(TypeOptionSvcMaj::osmMajAutomatique) ? 1 : 0)
                  .arg(AHeureMaj));
    }
    int32_t ChercherDerniereVersion(uint32_t, bool, TypeVersionSvcMaj& AVersion) override {
        AVersion = Version(Options.value(QStringLiteral("derniere")));
        return 0;
    }
    bool VersionDisponible(uint32_t, const TypeVersionSvcMaj& AVersion) override {
        Noter(QStringLiteral("VersionDisponible ") + Texte(AVersion));
        return Options.value(QStringLiteral("disponible")) == QLatin1String("1");
    }
    void TelechargerVersion(uint32_t, const TypeVersionSvcMaj& AVersion) override {
        Noter(QStringLiteral("TelechargerVersion ") + Texte(AVersion));
        LeverErreur();
    }
    int32_t NombreAutresClientsDeMemeExecutable(uint32_t) override {
        return Options.value(QStringLiteral("autres"), QStringLiteral("0")).toInt();
    }
    void InstallerVersion(uint32_t, const TypeVersionSvcMaj& AVersion) override {
        Noter(QStringLiteral("InstallerVersion ") + Texte(AVersion));
        // The stop is asked while the client still waits for this call's reply.
        if (Options.value(QStringLiteral("arret")) == QLatin1String("1"))
            ArreterClient(nullptr, true);
    }
    void ValiderParametresWinhttp() override { Noter(QStringLiteral("ValiderParametresWinhttp")); }
    bool ServiceTelechargementAccessible() override { return true; }
    bool DroitDEcrireDans(const QString&) override { return true; }
    QString GetJournal(std::span<const QString> ACategories, int32_t AIndiceJournal) override {
        Noter(QStringLiteral("GetJournal %1 %2").arg(QStringList(ACategories.begin(), ACategories.end()).join(QLatin1Char(',')))
                  .arg(AIndiceJournal));
        return QStringLiteral("<ROOT><EVENTS><EVENT metainfo=\"TEvenementFinTele\" produit=\"ZVN\"/></EVENTS></ROOT>");
    }
    bool InstallerVersionAEchoue(uint32_t, const TypeVersionSvcMaj&, int32_t) override { return false; }
    void ChercherDerniereVersionEx(uint32_t, bool AForcerInterrogation, TypeVersionSvcMaj& AVersion) override {
        Noter(QStringLiteral("ChercherDerniereVersionEx %1").arg(AForcerInterrogation ? 1 : 0));
        AVersion = Version(Options.value(QStringLiteral("derniere")));
    }

protected:
    void RecenserProxies() override {
        RecenserProxyGenerique(InfoServiceSousCleAmorce(InfoServiceInvocable<IServiceServeurSvcMaj>()).get(), 32);
    }
};

Ref<IInterlocuteur> Client;

void ArreterClient(IInterlocuteur*, bool ADemander) {
    if (!Client)
        return;
    try {
        const Ref<IServiceClientSvcMaj> service = Client->GetListeProxies()->GetService<IServiceClientSvcMaj>();
        if (ADemander) {
            QString raison;
            const bool possible = service->ArretPossiblePourMaj(raison);
            Noter(QStringLiteral("ArretPossiblePourMaj %1 %2").arg(possible ? 1 : 0).arg(raison));
            if (!possible)
                return;
        }
        bool relancer = true;
        service->ArretPourMaj(relancer);
        Noter(QStringLiteral("ArretPourMaj %1").arg(relancer ? 1 : 0));
    } catch (const Exception& e) {
        Noter(QStringLiteral("Erreur ") + e.Message());
    }
}

class TAbonneFaux : public TImplemente<TObjetInterfacable, IAbonneInterlocuteurServiceCommunication> {
    ZV_CLASSE(TAbonneFaux, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAbonneFaux() : TImplemente(true) {}
    void SurConnexion(IInterlocuteur* AInterlocuteur) override {
        Client = Ref<IInterlocuteur>(AInterlocuteur);
        QTimer::singleShot(0, [] { Accueillir(); });
    }
    void SurDeconnexion(IInterlocuteur*) override {
        Noter(QStringLiteral("Deconnexion"));
        Client = nullptr;
        QCoreApplication::quit();
    }
    void SurTrace(const QString&) override {}
    void SurErreur(IInterlocuteur*, const QString& AMessage) override { Noter(QStringLiteral("ErreurCanal ") + AMessage); }
    void SurDebutAttenteAppelSynchrone(IInterlocuteur*, int32_t) override {}
    void SurFinAttenteAppelSynchrone(IInterlocuteur*, int32_t) override {}

    static void Accueillir() {
        if (!Client)
            return;
        try {
            const TypeInfoMajSvcMaj info = Client->GetListeProxies()->GetService<IServiceClientSvcMaj>()->GetInfoMaj();
            Noter(QStringLiteral("GetInfoMaj %1 %2 %3 %4 %5 %6")
                      .arg(info.NomProduit, info.NomComposant, info.Version().EnChaine())
                      .arg(info.OptionsMaj.Contient(TypeOptionSvcMaj::osmMajAutomatique) ? 1 : 0)
                      .arg(info.HeureMaj)
                      .arg(info.IdProcessus));
            Client->GetListeProxies()->GetService<INotifClientSvcMaj>()->PretAServir();
            Noter(QStringLiteral("PretAServir"));
        } catch (const Exception& e) {
            Noter(QStringLiteral("Erreur ") + e.Message());
            return;
        }
        if (Options.value(QStringLiteral("arretdirect")) == QLatin1String("1"))
            ArreterClient(nullptr, false);
    }
};

int Executer(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    InitialiserReseau();
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        Noter(QStringLiteral("usage: zv_faux_svcmaj <socket> [option=valeur...]"));
        return 2;
    }
    for (const QString& a : arguments.mid(2))
        Options.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
    Ref<TInterlocuteurLocalServiceCommunication> local = Creer<TInterlocuteurLocalServiceCommunication>(
        0, TReglagesCanal::IdentifiantEmetteur(), TypesDeClientServicesClientSvcMaj,
        Creer<test::TPointDAttacheServeurTubeNomme>(arguments.at(1)).get());
    CreerService<TFauxServeurSvcMaj>(local->GetListeProxies());
    Ref<TAbonneFaux> abonne = Creer<TAbonneFaux>();
    local->GetAbonnes().Abonner(abonne.get());
    try {
        local->SetActif(true);
    } catch (const Exception& e) {
        Noter(QStringLiteral("Erreur ") + e.Message());
        return 1;
    }
    Noter(QStringLiteral("PRET"));
    const int code = application.exec();
    local->SetActif(false);
    local->GetListeProxies()->Vider();
    return code;
}

} // namespace fauxservicesvcmaj
} // namespace zv

int main(int argc, char** argv) { return zv::fauxservicesvcmaj::Executer(argc, argv); }
