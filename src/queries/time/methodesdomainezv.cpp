#include "queries/time/methodesdomainezv.h"

namespace zv {

namespace methodesdomainezv {

int JourLibrairies(TypeJourZV AJour) {
    return TJourZV::IJourZVEnIJourOuvreDesLibrairies(Ord(AJour));
}

TDateTime FinDeLAnnee(TDateTime APremiereDate) {
    return TDateTime(APremiereDate.Valeur + 364);
}

TDomaineDynArray Plages(const TypeDomaine& ADomaine) {
    TDomaineDynArray plages;
    DomaineEnSequences(ADomaine, plages);
    return plages;
}

} // namespace methodesdomainezv

QString TMethodesDomaineZV::ToStrDatePremiereSemaineZV(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                       TypeJourZV AJourZVDeb, const QString& AFormatDate) {
    if (ADomaine.EstVide())
        return QStringLiteral("?");
    return DateDebutDomaineEnChaine(ADomaine, methodesdomainezv::JourLibrairies(AJourZVDeb), AFormatDate, APremiereDate,
                                    APremiereDate);
}

QString TMethodesDomaineZV::ToStrDateZV(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourZV AJourZVDeb,
                                        TypeJourZV AJourZVFin, const QString& AFormatDate) {
    if (ADomaine.EstVide())
        return QStringLiteral("?");
    return SequenceEnChaineDeDates(ADomaine, methodesdomainezv::JourLibrairies(AJourZVDeb),
                                   methodesdomainezv::JourLibrairies(AJourZVFin), AFormatDate,
                                   methodesdomainezv::FinDeLAnnee(APremiereDate), APremiereDate, APremiereDate);
}

QString TMethodesDomaineZV::ToStrDatesZV(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourZV AJourZVDeb,
                                         TypeJourZV AJourZVFin, const QString& AFormatDate) {
    if (ADomaine.EstVide())
        return QString();
    return DomaineEnChaineDeDates(ADomaine, methodesdomainezv::JourLibrairies(AJourZVDeb),
                                  methodesdomainezv::JourLibrairies(AJourZVFin), QStringLiteral("-"), AFormatDate,
                                  methodesdomainezv::FinDeLAnnee(APremiereDate), APremiereDate, APremiereDate);
}

bool TMethodesDomaineZV::LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine,
                                                                const TIntervalDatetimeDynArray& AIntervallesDates,
                                                                TDateTime APremiereDate, TypeJourZV AJourZVDeb,
                                                                TypeJourZV AJourZVFin) {
    if (ADomaine.EstVide())
        return false;
    for (const TypeDomaine& plage : methodesdomainezv::Plages(ADomaine)) {
        const TDateTime debut =
            TJourZV::DateDuJourZVEtDeLaSemaineNumero(APremiereDate, AJourZVDeb, int(plage.PremiereSemaine()));
        const TDateTime fin =
            TJourZV::DateDuJourZVEtDeLaSemaineNumero(APremiereDate, AJourZVFin, int(plage.DerniereSemaine()));
        bool couverte = false;
        for (const TypeIntervalDateTime& intervalle : AIntervallesDates)
            if (intervalle.DateDebut <= debut && fin <= intervalle.DateFin) {
                couverte = true;
                break;
            }
        if (!couverte)
            return false;
    }
    return true;
}

TIntervalDatetimeDynArray TMethodesDomaineZV::DomaineEnIntervallesDeDates(TDateTime APremiereDate,
                                                                          const TypeDomaine& ADomaine) {
    TIntervalDatetimeDynArray intervalles;
    for (const TypeDomaine& plage : methodesdomainezv::Plages(ADomaine))
        intervalles.append(CreerIntervalle(
            TJourZV::DateDuJourZVEtDeLaSemaineNumero(APremiereDate, TypeJourZV::ZV_Lundi, int(plage.PremiereSemaine())),
            TJourZV::DateDuJourZVEtDeLaSemaineNumero(APremiereDate, TypeJourZV::ZV_Dimanche,
                                                     int(plage.DerniereSemaine()))));
    return intervalles;
}

TypeDomaine TMethodesDomaineZV::IntervallesDeDatesEnDomaine(TDateTime APremiereDate,
                                                            const TIntervalDatetimeDynArray& AIntervallesDate) {
    TypeDomaine domaine;
    for (const TypeIntervalDateTime& intervalle : AIntervallesDate)
        domaine.AjouterDomaine(CreerDepuisDates(intervalle.DateDebut, intervalle.DateFin, APremiereDate));
    return domaine;
}

} // namespace zv
