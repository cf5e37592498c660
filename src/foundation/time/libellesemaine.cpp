#include "foundation/time/libellesemaine.h"

#include "foundation/time/calendrier.h"
#include "foundation/domains/domaine.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/jours.h"

namespace zv {

namespace {

const QString Chaines_Clients_RS_Semaine1 = QStringLiteral("Semaine");
const QString Chaines_ClientsGraphiques_RS_DuDate = QStringLiteral("du");
const QString Chaines_ClientsGraphiques_RS_AuDate = QStringLiteral("au");

TDateTime PremierJourOuvre(int32_t ANoSemaine, TDateTime APremiereDate, const TJoursOuvres& AJoursOuvres) {
    return TJourZV::DateDuJourZVEtDeLaSemaineNumero(APremiereDate, AJoursOuvres.RecupererLePremierJour(), ANoSemaine);
}

TDateTime DernierJourOuvre(int32_t ANoSemaine, TDateTime APremiereDate, const TJoursOuvres& AJoursOuvres) {
    return TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(AJoursOuvres.RecupererLeDernierJour(),
                                                       PremierJourOuvre(ANoSemaine, APremiereDate, AJoursOuvres));
}

QString DateCourte(TDateTime ADate) {
    const TFormatSettings& fs = FormatSettings();
    return FormatDateTime(fs.ShortDateFormat, ADate, fs);
}

QString DuAu(const QString& ADu, const QString& AAu) {
    return Chaines_ClientsGraphiques_RS_DuDate + QLatin1Char(' ') + ADu + QLatin1Char(' ') +
           Chaines_ClientsGraphiques_RS_AuDate + QLatin1Char(' ') + AAu;
}

} // namespace

QString LibelleCalendrier(uint32_t ANumero, const TLecteurLibelleCalendrier& ALire) {
    QString libelle;
    if (!ALire || !ALire(ANumero, libelle))
        return QString();
    return libelle;
}

QString LibelleSemaineAvecDates(int32_t ANumeroSemaine, TDateTime APremiereDate, const TJoursOuvres& AJoursOuvres,
                                bool ACalendaire) {
    return Chaines_Clients_RS_Semaine1 + QLatin1Char(' ') +
           TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(ANumeroSemaine), APremiereDate, ACalendaire) +
           QStringLiteral(" (") +
           DuAu(DateCourte(PremierJourOuvre(ANumeroSemaine, APremiereDate, AJoursOuvres)),
                DateCourte(DernierJourOuvre(ANumeroSemaine, APremiereDate, AJoursOuvres))) +
           QLatin1Char(')');
}

QString DatesDeLaSemaineEnChaine(int32_t ANoSemaine, const QString& AFormat, TDateTime APremiereDate,
                                 const TJoursOuvres& AJoursOuvres) {
    const TFormatSettings& fs = FormatSettings();
    return DuAu(FormatDateTime(AFormat, PremierJourOuvre(ANoSemaine, APremiereDate, AJoursOuvres), fs),
                FormatDateTime(AFormat, DernierJourOuvre(ANoSemaine, APremiereDate, AJoursOuvres), fs));
}

QString DernierJourOuvreDeLaSemaineEnChaine(uint32_t ANoSemaine, TDateTime APremiereDate,
                                            const TJoursOuvres& AJoursOuvres) {
    if (ANoSemaine < 1 || ANoSemaine > 52)
        return QString();
    return DateCourte(DernierJourOuvre(int32_t(ANoSemaine), APremiereDate, AJoursOuvres));
}

QString DernierJourOuvreDuDomaineEnChaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                          const TJoursOuvres& AJoursOuvres) {
    return DernierJourOuvreDeLaSemaineEnChaine(ADomaine.DerniereSemaine(), APremiereDate, AJoursOuvres);
}

} // namespace zv
