#include "application/chain/lancementadistance.h"

#include "foundation/process/lignedecommande.h"
#include "foundation/systeme/mvpartition.h"
#include "platform/dossierssysteme.h"
#include "records/tables/optionslibrairies.h"

namespace zv {

namespace lancementadistance {

const QString CCopieLocale = QStringLiteral("CopieLocale");
const QString CExeOriginal = QStringLiteral("ExeOriginal");
const QString CContexte = QStringLiteral("Contexte");

QString ArgumentCite(const QString& AArgument) {
    if (!AArgument.isEmpty() && !AArgument.contains(QLatin1Char(' ')) && !AArgument.contains(QLatin1Char('\t')) &&
        !AArgument.contains(QLatin1Char('"')))
        return AArgument;
    QString cite = AArgument;
    cite.replace(QLatin1Char('"'), QLatin1String("\"\"\""));
    return QLatin1Char('"') + cite + QLatin1Char('"');
}

std::unique_ptr<TLancementADistance> GLancement;

} // namespace lancementadistance

TLancementADistance::TLancementADistance() {
    FEstLanceSurDisqueDistant = OptionsLibrairies().LancementADistance.Simuler ||
                                TMVPartition::EstDisqueDistant(DossierExecutable());
    FEstInitialementLanceSurDisqueDistant = TLigneDeCommande::ParametrePresent(lancementadistance::CCopieLocale);
    TLigneDeCommande::ValeurParam(lancementadistance::CExeOriginal, FExeOriginalDistant);
}

QString TLancementADistance::LigneDeCommandeOriginale() const {
    using namespace lancementadistance;
    QString ligne = (FExeOriginalDistant.isEmpty() ? QString() : ArgumentCite(FExeOriginalDistant)) + QLatin1Char(' ');
    const int32_t nombre = TLigneDeCommande::ParamCount();
    for (int32_t i = 1; i <= nombre; ++i) {
        if (TLigneDeCommande::IemeParametreEst(i, CCopieLocale))
            continue;
        if (TLigneDeCommande::IemeParametreEst(i, CExeOriginal) || TLigneDeCommande::IemeParametreEst(i, CContexte)) {
            ++i;
            continue;
        }
        ligne += ArgumentCite(TLigneDeCommande::ParamStr(i)) + QLatin1Char(' ');
    }
    return ligne;
}

const TLancementADistance& TSingletonLancementADistance::Lancement() {
    if (!lancementadistance::GLancement) {
        lancementadistance::GLancement = std::make_unique<TLancementADistance>();
        RecenserPourFinalisation<TSingletonLancementADistance>();
    }
    return *lancementadistance::GLancement;
}

bool TSingletonLancementADistance::EstLanceSurDisqueDistant() {
    return Lancement().EstLanceSurDisqueDistant();
}

bool TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() {
    return Lancement().EstInitialementLanceSurDisqueDistant();
}

QString TSingletonLancementADistance::ExeOriginalDistant() {
    return Lancement().ExeOriginalDistant();
}

QString TSingletonLancementADistance::LigneDeCommandeOriginale() {
    return Lancement().LigneDeCommandeOriginale();
}

void TSingletonLancementADistance::Finaliser() {
    lancementadistance::GLancement.reset();
}

uint32_t CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison) {
    return ARaison == TypeRaisonArretServiceNT::RA_NonSpecifiee ? 0 : 999 + uint32_t(ARaison);
}

bool TSingletonServiceNTMaravel::EstLance() {
    const int32_t nombre = TLigneDeCommande::ParamCount();
    for (int32_t i = 1; i <= nombre; ++i) {
        const QString argument = TLigneDeCommande::ParamStr(i);
        if (argument.size() == 4 && (argument.at(0) == QLatin1Char('-') || argument.at(0) == QLatin1Char('/')) &&
            QStringView(argument).mid(1).compare(QLatin1String("svc"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TSingletonServiceNTMaravel::SignalerRaisonArret(TypeRaisonArretServiceNT) {}

void TSingletonServiceNTMaravel::SignalerFinApplicationAuServiceControlManager() {}

} // namespace zv
