#include "foundation/domains/methodesdomaine.h"

#include "foundation/time/calendrier.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/formatsettings.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace zv {

ZV_CHAINE_RESSOURCE(MethodesDomaine_RS_DomaineLe, u"le");
ZV_CHAINE_RESSOURCE(MethodesDomaine_RS_DomaineDu, u"du");
ZV_CHAINE_RESSOURCE(MethodesDomaine_RS_DomaineAu, u"au");
ZV_CHAINE_RESSOURCE(MethodesDomaine_RS_DomaineEntreLe, u"entre le");
ZV_CHAINE_RESSOURCE(MethodesDomaine_RS_DomaineEtLe, u"et le");
ZV_CHAINE_RESSOURCE(MethodesDomaine_RS_Semaine, u"semaine");

namespace {


// Appends ADebut to AFin, wrapping from 53 to 1. False when an end lies outside 1 to 53: the walk
// would never meet it.
bool AjouterPlage(TypeListeCardinal& AListe, uint32_t ADebut, uint32_t AFin) {
    if (ADebut < 1 || ADebut > 53 || AFin < 1 || AFin > 53)
        return false;
    uint32_t s = ADebut;
    AListe.Append(s);
    while (s != AFin) {
        s = s == 53 ? 1 : s + 1;
        AListe.Append(s);
    }
    return true;
}

TDateTime JourEntier(TDateTime ADate) {
    return TDateTime(std::trunc(ADate.Valeur));
}

// Day AJour of week ASemaine, whole day.
TDateTime JourDeSemaine(TDateTime APremiereDate, uint32_t ASemaine, int AJour) {
    return JourEntier(APremiereDate + (7.0 * (double(ASemaine) - 1) + AJour));
}

uint16_t Annee(TDateTime ADate) {
    uint16_t a, m, j;
    DecodeDate(ADate, a, m, j);
    return a;
}

bool MemeAnnee(TDateTime A, TDateTime B) {
    return Annee(A) == Annee(B);
}

bool MemeMois(TDateTime A, TDateTime B) {
    uint16_t a1, m1, j1, a2, m2, j2;
    DecodeDate(A, a1, m1, j1);
    DecodeDate(B, a2, m2, j2);
    return a1 == a2 && m1 == m2;
}

} // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
    uint32_t debut, fin;
    bool seule;
    PremiereSequence(ADomaine, debut, fin, seule);
    return seule;
}

void TMethodesDomaine::SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(ADebut, AFin);
    ADomaine.EnleverDomaine(semaines);
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, int ANombreSemaines) {
    TypeDomaine resultat;
    uint64_t v = ADomaine.ValeurMasquee();
    for (int n = 0; v && n < ANombreSemaines; ++n, v &= v - 1)
        resultat.AjouterSemaine(uint32_t(std::countr_zero(v)));
    return resultat;
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
    const int w = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate);
    TypeDomaine resultat;
    if (w <= 0)
        return resultat;
    if (w > 52)
        return AOnRemplit ? TypeDomaine::Complet() : resultat;
    if (!AOnRemplit)
        resultat.AjouterSemaine(uint32_t(w));
    else if (ADateComprise)
        resultat.AjouterIntervalle(1, uint32_t(w));
    else if (w > 1)
        resultat.AjouterIntervalle(1, uint32_t(w - 1));
    return resultat;
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
    const bool inverse = ADateFin < ADateDebut;
    const int debut = TMethodesCalendrier::NumeroSemaine(inverse ? ADateFin : ADateDebut, APremiereDate);
    const int fin = TMethodesCalendrier::NumeroSemaine(inverse ? ADateDebut : ADateFin, APremiereDate);
    TypeDomaine resultat;
    if (debut >= 1 && debut <= 52 && fin >= 1 && fin <= 52)
        resultat.AjouterIntervalle(uint32_t(debut), uint32_t(fin));
    return resultat;
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire,
                                                    TDateTime APremiereDate) {
    const TypeListeCardinal nombres = ChaineEnListeSemaines(AValeur);
    TypeDomaine resultat;
    if (!ACalendaire) {
        for (uint32_t n : nombres)
            if (n >= 1 && n <= 52)
                resultat.AjouterSemaine(n);
        return resultat;
    }
    // A number names the week ToStrDomaine writes with it: the week whose first day lies in that
    // ISO week. The 52 first days are a week apart, so no number names two weeks, and a written
    // domain reads back to the same weeks whatever the first date's day of the week.
    std::array<uint8_t, 54> semaineDuNumero{};
    for (uint32_t w = 1; w <= 52; ++w) {
        const int numero = TMethodesCalendrier::NumeroSemaineCalendaire(APremiereDate + 7.0 * (double(w) - 1));
        if (numero >= 1 && numero <= 53 && semaineDuNumero[size_t(numero)] == 0)
            semaineDuNumero[size_t(numero)] = uint8_t(w);
    }
    for (uint32_t n : nombres)
        if (n < semaineDuNumero.size() && semaineDuNumero[n] != 0)
            resultat.AjouterSemaine(semaineDuNumero[n]);
    return resultat;
}

QString TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate) {
    const auto nombre = [&](int ASemaine) {
        return TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(ASemaine), APremiereDate, ACalendaire);
    };
    QString texte;
    const uint64_t v = ADomaine.ValeurMasquee();
    int longueur = 0;
    // Position 53 is never set: it closes a run reaching week 52.
    for (int w = 1; w <= 53; ++w) {
        if (v >> w & 1) {
            ++longueur;
        } else if (longueur > 0) {
            if (!texte.isEmpty())
                texte += u',';
            if (longueur > 1)
                texte += nombre(w - longueur) + u"..";
            texte += nombre(w - 1);
            longueur = 0;
        }
    }
    return u'[' + texte + u']';
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine) {
    return uint32_t(MotDomaineMensuel(ADomaine) >> 1) & 0x1FFFu;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
    return DomaineMensuelDeMot(uint16_t((AValeur & 0x1FFFu) << 1));
}

TypeDomaine TMethodesDomaine::SemainesDuMois(uint8_t AMois, TDateTime APremiereDate) {
    TypeDomaine resultat;
    if (AMois < 1 || AMois > 13)
        return resultat;
    int debut = 0, fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
    if (fin >= debut)
        resultat.AjouterIntervalle(uint32_t(debut), uint32_t(fin));
    return resultat;
}

QString TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                              bool AAvecSemainesCalendaires) {
    const uint32_t premiere = ADomaine.PremiereSemaine();
    const uint32_t derniere = ADomaine.DerniereSemaine();
    QString texte = MethodesDomaine_RS_Semaine.Texte() + u' ' +
                    TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
    if (derniere != premiere)
        texte += u" - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
    return texte;
}

TypeDomaine TMethodesIntegerParSemaine::DomaineDepassantSeuil(const TypeIntegerParSemaine& AValeurs, int ASeuil,
                                                              const TypeDomaine& ADomaine) {
    TypeDomaine resultat;
    for (uint64_t v = ADomaine.ValeurMasquee(); v; v &= v - 1) {
        const uint32_t w = uint32_t(std::countr_zero(v));
        if (AValeurs[w] > ASeuil)
            resultat.AjouterSemaine(w);
    }
    return resultat;
}

int CompterCaracteresEnTete(const QString& AText, QChar ACaractere) {
    int n = 0;
    while (n < AText.size() && AText.at(n) == ACaractere)
        ++n;
    return n;
}

TypeListeCardinal ChaineEnListeSemaines(const QString& AValeur) {
    const QString texte = Trim(AValeur);
    if (!texte.startsWith(u'[') || texte.indexOf(u']') != texte.size() - 1)
        return {};
    TypeListeCardinal liste;
    QStringView reste = QStringView(texte).mid(1, texte.size() - 2);
    bool plageOuverte = false;
    uint32_t debutPlage = 1;
    while (!reste.isEmpty()) {
        // A piece ends at a comma when no dot comes first, otherwise at the dot.
        const qsizetype virgule = reste.indexOf(u',');
        const qsizetype point = reste.indexOf(u'.');
        const bool finParVirgule = point < 0 || (virgule >= 0 && virgule < point);
        const qsizetype coupure = finParVirgule ? virgule : point;
        const QString morceau = Trim(coupure < 0 ? reste : reste.left(coupure));
        reste = coupure < 0 ? QStringView() : reste.mid(coupure + 1);
        if (!finParVirgule && morceau.isEmpty())
            continue; // the second dot of ".."
        // Numbers are held in a byte: one that does not fit makes the whole text unreadable, rather
        // than wrapping to another week ("[300]" is not week 44). Range ends are checked below.
        int32_t nombre = 0;
        if (!TryStrToInt(morceau, nombre) || nombre < 0 || nombre > 255)
            return {};
        const uint32_t valeur = uint32_t(nombre);
        if (plageOuverte) {
            if (valeur == debutPlage)
                liste.Append(valeur);
            else if (!AjouterPlage(liste, debutPlage, valeur))
                return {};
            plageOuverte = false;
        } else if (finParVirgule) {
            liste.Append(valeur);
        } else {
            debutPlage = valeur;
            plageOuverte = true;
        }
    }
    return liste;
}

void AnalyserFormatDate(const QString& AFormat, int& J, int& D, int& M, int& Y, bool& AFyy) {
    J = D = M = Y = 0;
    AFyy = false;
    QString reste = Trim(AFormat);
    const auto lire = [&reste](QChar ACaractere) {
        const int n = CompterCaracteresEnTete(reste, ACaractere);
        reste = Trim(QStringView(reste).mid(n));
        return n;
    };
    if (reste.contains(u'j'))
        J = lire(u'j');
    D = lire(u'd');
    M = lire(u'm');
    if (reste.startsWith(u"fyy"))
        AFyy = true;
    else if (reste.contains(u'y'))
        Y = CompterCaracteresEnTete(reste, u'y');
}

QString FormaterDateSelonDescripteur(int J, int D, int M, int Y, TDateTime ADate) {
    const QChar separateur = M == 2 ? u'/' : u' ';
    QString motif = QString(J, u'd') + u' ' + QString(D, u'd') + separateur + QString(M, u'm') + separateur +
                    QString(Y, u'y');
    motif = Trim(motif);
    if (motif.endsWith(u'/'))
        motif.chop(1);
    return Trim(FormatDateTime(motif, ADate, FormatSettings()));
}

QString DateDebutDomaineEnChaine(const TypeDomaine& ADomaine, int AJour, const QString& AFormat, TDateTime ADateMin,
                                 TDateTime APremiereDate) {
    if (ADomaine.EstVide())
        return QStringLiteral("?");
    QString format = Trim(AFormat).toLower();
    QString prefixe;
    if (format.contains(u"le")) {
        prefixe = MethodesDomaine_RS_DomaineLe.Texte() + u' ';
        format.remove(0, 2);
    }
    TDateTime date = JourDeSemaine(APremiereDate, ADomaine.PremiereSemaine(), AJour);
    if (date < ADateMin)
        date = ADateMin;
    int j, d, m, y;
    bool fyy;
    AnalyserFormatDate(format, j, d, m, y, fyy);
    return Trim(QString(prefixe + FormaterDateSelonDescripteur(j, d, m, y, date)));
}

QString SequenceEnChaineDeDates(const TypeDomaine& ADomaine, int AJourDebut, int AJourFin, const QString& AFormat,
                                TDateTime ADateMax, TDateTime ADateMin, TDateTime APremiereDate) {
    if (ADomaine.EstVide())
        return QStringLiteral("?");
    const bool unique = ADomaine.NombreSemaines() == 1 && AJourDebut == AJourFin;

    QString format = Trim(AFormat).toLower();
    QString prefixe, milieu;
    bool tiret = false;
    if (format.contains(u"au")) {
        if (!unique)
            milieu = MethodesDomaine_RS_DomaineAu.Texte();
        if (format.contains(u"du")) {
            prefixe = (unique ? MethodesDomaine_RS_DomaineLe : MethodesDomaine_RS_DomaineDu).Texte();
            format.remove(0, 4);
        } else {
            format.remove(0, 2);
        }
    } else if (format.contains(u"entrele")) {
        if (unique) {
            prefixe = MethodesDomaine_RS_DomaineLe.Texte();
        } else {
            prefixe = MethodesDomaine_RS_DomaineEntreLe.Texte();
            milieu = MethodesDomaine_RS_DomaineEtLe.Texte();
        }
        format.remove(0, 7);
    } else if (format.contains(u"tiret")) {
        tiret = true;
        if (!unique)
            milieu = QStringLiteral("-");
        format.remove(0, 5);
    }
    if (!prefixe.isEmpty())
        prefixe += u' ';
    if (!milieu.isEmpty())
        milieu = u' ' + milieu + u' ';

    int j, d, m, y;
    bool fyy;
    AnalyserFormatDate(format, j, d, m, y, fyy);

    TDateTime debut = JourDeSemaine(APremiereDate, ADomaine.PremiereSemaine(), AJourDebut);
    if (debut < JourEntier(ADateMin))
        debut = JourEntier(ADateMin);
    TDateTime fin = JourDeSemaine(APremiereDate, ADomaine.DerniereSemaine(), AJourFin);
    if (fin > JourEntier(ADateMax))
        fin = JourEntier(ADateMax);

    if (unique)
        return prefixe + FormaterDateSelonDescripteur(j, d, m, y, debut);

    const bool memeAnnee = MemeAnnee(debut, fin);
    if (fyy && y == 0 && !memeAnnee)
        y = 2;
    const QString texteFin = FormaterDateSelonDescripteur(j, d, m, y, fin);
    // The start leaves out what the end already says.
    if (!tiret) {
        if (y > 0 && m > 2 && memeAnnee)
            y = 0;
        if (m > 2 && MemeMois(debut, fin))
            m = 0;
    }
    return prefixe + FormaterDateSelonDescripteur(j, d, m, y, debut) + milieu + texteFin;
}

QString DomaineEnChaineDeDates(const TypeDomaine& ADomaine, int AJourDebut, int AJourFin, const QString& ASeparateur,
                               const QString& AFormat, TDateTime ADateMax, TDateTime ADateMin,
                               TDateTime APremiereDate) {
    TDomaineDynArray sequences;
    DomaineEnSequences(ADomaine, sequences);
    QString texte;
    for (const TypeDomaine& sequence : std::as_const(sequences)) {
        if (!texte.isEmpty() && !ASeparateur.isEmpty())
            texte += u' ' + ASeparateur;
        texte += u' ' + SequenceEnChaineDeDates(sequence, AJourDebut, AJourFin, AFormat, ADateMax, ADateMin,
                                                APremiereDate);
        texte = Trim(texte);
    }
    return texte;
}

} // namespace zv
