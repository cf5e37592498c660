#include "foundation/time/semaineetplace.h"

#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

namespace {

// Texts of positions and intervals, in the notation of FormatDateTime.
const QString Type_SemaineEtPlace_RS_TIMESEPARATOR = QStringLiteral("h");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_LE_A = QStringLiteral("\"le\" dd/mm à h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE = QStringLiteral("dd/mm h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUAUJ = QStringLiteral("%s %s à %s");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUJ = QStringLiteral("dd/mm \"de\" h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_AUJ = QStringLiteral("h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUAUJ = QStringLiteral("Du %s %s au %s %s");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUJ = QStringLiteral("dd/mm \"à\" h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_AUJ = QStringLiteral(" dd/mm \"à\" h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUAU = QStringLiteral("%s %s");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DU = QStringLiteral("\"Le\" dd/mm \"de\" h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_AU = QStringLiteral("\"à\" h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUAU = QStringLiteral("%s %s");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_DU = QStringLiteral("\"Du\" dd/mm \"à\" h\"h\"nn");
const QString Type_SemaineEtPlace_RS_SEMAINEETPLACE_AU = QStringLiteral("\"au\" dd/mm \"à\" h\"h\"nn");

constexpr int64_t cMsParJour = 86400000;
constexpr int64_t cMsParSemaine = 7 * cMsParJour;

int32_t PlacesParSemaine(const TParametresSemaineEtPlace* AParametres) {
    return AParametres && AParametres->PlacesParSemaine ? AParametres->PlacesParSemaine() : 0;
}

int32_t PlacesParJour(const TParametresSemaineEtPlace* AParametres) {
    return AParametres && AParametres->PlacesParJour ? AParametres->PlacesParJour() : 0;
}

TDateTime PremiereDate(const TParametresSemaineEtPlace* AParametres) {
    return AParametres && AParametres->PremiereDate ? AParametres->PremiereDate() : TDateTime();
}

// Monday when the grid gives no day.
TypeJourZV JourDeLaPlace(const TParametresSemaineEtPlace* AParametres, int32_t APlace) {
    if (!AParametres || !AParametres->FuncPlaceDansLaGrilleEnJourZV)
        return TypeJourZV::ZV_Lundi;
    const TypeJourZV jour = AParametres->FuncPlaceDansLaGrilleEnJourZV(APlace);
    return jour >= TypeJourZV::ZV_Lundi && jour <= TypeJourZV::ZV_Dimanche ? jour : TypeJourZV::ZV_Lundi;
}

bool EstUnJourOuvre(const TParametresSemaineEtPlace* AParametres, TDateTime ADate) {
    return AParametres && AParametres->FJoursOuvres && AParametres->FJoursOuvres->EstUnJourOuvre(ADate);
}

// The days since 1899-12-30 as a continuous number (a negative TDateTime keeps its time positive).
double JoursLineaires(TDateTime ADate) {
    const double jour = std::trunc(ADate.Valeur);
    return ADate.Valeur >= 0 ? ADate.Valeur : jour + std::fabs(ADate.Valeur - jour);
}

// Reads up to 9 digits.
bool LireNombre(QStringView ATexte, qsizetype& APos, int& AValeur) {
    const qsizetype debut = APos;
    AValeur = 0;
    while (APos < ATexte.size() && APos - debut < 9 && ATexte[APos] >= u'0' && ATexte[APos] <= u'9')
        AValeur = AValeur * 10 + (ATexte[APos++].unicode() - u'0');
    return APos > debut;
}

// An hour label read as a time with "h" between hours, minutes and seconds ("8h00", "8", "8h00h30");
// 0 when it is not one.
TDateTime LireHoraire(const QString& ALibelle) {
    const QStringView texte = QStringView(ALibelle).trimmed();
    const QChar separateur = Type_SemaineEtPlace_RS_TIMESEPARATOR.isEmpty() ? QChar() : Type_SemaineEtPlace_RS_TIMESEPARATOR[0];
    qsizetype pos = 0;
    int heures = 0, minutes = 0, secondes = 0;
    if (!LireNombre(texte, pos, heures))
        return TDateTime();
    if (!separateur.isNull() && pos < texte.size() && texte[pos] == separateur) {
        ++pos;
        if (!LireNombre(texte, pos, minutes))
            return TDateTime();
        if (pos < texte.size() && texte[pos] == separateur) {
            ++pos;
            if (!LireNombre(texte, pos, secondes))
                return TDateTime();
        }
    }
    TDateTime temps;
    if (pos != texte.size() || !TryEncodeTime(heures, minutes, secondes, 0, temps))
        return TDateTime();
    return temps;
}

QString FormaterDate(const QString& AFormat, TDateTime ADate) {
    return FormatDateTime(AFormat, ADate, FormatSettings());
}

QString NomJourCourt(const TypeSemaineEtPlace& APosition) {
    return TJourZV::JourToStr(JourDeLaPlace(APosition.Parametres, APosition.Place), false, false, true);
}

// The position ALineaire places after place 0 of week 1; week 0 place 0 at the lowest.
void PlacerLineaire(TypeSemaineEtPlace& APosition, int64_t ALineaire, int64_t APlacesParSemaine) {
    int64_t semaine = (ALineaire >= 0 ? ALineaire / APlacesParSemaine
                                      : -((-ALineaire + APlacesParSemaine - 1) / APlacesParSemaine)) + 1;
    int64_t place = ALineaire - (semaine - 1) * APlacesParSemaine;
    if (semaine < 0) {
        semaine = 0;
        place = 0;
    }
    semaine = std::min<int64_t>(semaine, std::numeric_limits<TypeIntervalleDomaineHebdomadaire>::max());
    APosition.Semaine = TypeIntervalleDomaineHebdomadaire(semaine);
    APosition.Place = int32_t(place);
}

void Deplacer(TypeSemaineEtPlace& APosition, int64_t APlaces) {
    const int64_t pps = PlacesParSemaine(APosition.Parametres);
    if (pps <= 0)
        return;
    PlacerLineaire(APosition, (int64_t(APosition.Semaine) - 1) * pps + APosition.Place + APlaces, pps);
}

// The position one place after APosition, when it is within the year.
bool PositionSuivante(const TypeSemaineEtPlace& APosition, TypeSemaineEtPlace& ASuivante) {
    if (PlacesParSemaine(APosition.Parametres) <= 0)
        return false;
    ASuivante = APosition;
    Deplacer(ASuivante, 1);
    return ASuivante.Semaine <= 52;
}

} // namespace

void TypeSemaineEtPlace::Initialize(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t APlace,
                                    TParametresSemaineEtPlace* AParametres) {
    Semaine = ASemaine;
    Place = APlace;
    Parametres = AParametres;
}

void TypeSemaineEtPlace::Initialize(TDateTime ADate, TParametresSemaineEtPlace* AParametres) {
    Parametres = AParametres;
    Place = 0;
    const TDateTime premiereDate = PremiereDate(AParametres);
    const double ecart = JoursLineaires(ADate) - JoursLineaires(premiereDate);
    if (!(ecart > 0)) {
        // A date before the first date (or no date at all) is the first position of the year.
        Semaine = 1;
        return;
    }
    const int64_t semaines = std::llround(std::min(ecart, 1e7) * double(cMsParJour)) / cMsParSemaine;
    Semaine = TypeIntervalleDomaineHebdomadaire(std::min<int64_t>(semaines + 1, 52));
    // The places of the working days of the week before the date's own day.
    const TDateTime debutSemaine = premiereDate + 7.0 * (Semaine - 1);
    const double jourDeLaDate = std::trunc(ADate.Valeur);
    const int32_t parJour = PlacesParJour(AParametres);
    for (int k = 0; k < 7; ++k) {
        const TDateTime jour = debutSemaine + double(k);
        if (std::trunc(jour.Valeur) >= jourDeLaDate)
            break;
        if (EstUnJourOuvre(AParametres, jour))
            Place += parJour;
    }
}

void TypeSemaineEtPlace::IncPlace(int32_t AValue) {
    Deplacer(*this, AValue);
}

void TypeSemaineEtPlace::DecPlace(int32_t AValue) {
    Deplacer(*this, -int64_t(AValue));
}

TDateTime TypeSemaineEtPlace::ToDateTime(TypePositionPlage APoitionPlace) const {
    const TypeJourZV jour = JourDeLaPlace(Parametres, Place);
    const int32_t parJour = PlacesParJour(Parametres);
    const int32_t placeDuJour = parJour > 0 ? (Place % parJour + parJour) % parJour : Place;
    QString libelle;
    if (Parametres && Parametres->LibelleHeures)
        libelle = Parametres->LibelleHeures(APoitionPlace, placeDuJour);
    return PremiereDate(Parametres) + 7.0 * (double(Semaine) - 1) + double(Ord(jour) - 1) + LireHoraire(libelle).Valeur;
}

QString TypeSemaineEtPlace::ToString(bool AAvecArticles_LeA) const {
    return FormaterDate(AAvecArticles_LeA ? Type_SemaineEtPlace_RS_SEMAINEETPLACE_LE_A
                                          : Type_SemaineEtPlace_RS_SEMAINEETPLACE,
                        ToDateTime(TypePositionPlage::H_Debut));
}

void TypeIntervalSemaineEtPlace::Initialize(TypeIntervalleDomaineHebdomadaire ASemaineDu, int32_t APlaceDu,
                                            TypeIntervalleDomaineHebdomadaire ASemaineAu, int32_t APlaceAu,
                                            TParametresSemaineEtPlace* AParametres) {
    FParametres = AParametres;
    Du.Initialize(ASemaineDu, APlaceDu, AParametres);
    Au.Initialize(ASemaineAu, APlaceAu, AParametres);
}

int32_t TypeIntervalSemaineEtPlace::DureeEnPlaces() const {
    const int64_t duree = int64_t(PlacesParSemaine(FParametres)) * (int64_t(Au.Semaine) - int64_t(Du.Semaine)) +
                          int64_t(Au.Place) - Du.Place + 1;
    return int32_t(std::clamp<int64_t>(duree, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool TypeIntervalSemaineEtPlace::FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const {
    return AInterval.Du >= Du && AInterval.Au <= Au;
}

bool TypeIntervalSemaineEtPlace::Intersects(const TypeIntervalSemaineEtPlace& AInterval1,
                                            const TypeIntervalSemaineEtPlace& AInterval2) {
    return AInterval1.Du <= AInterval2.Au && AInterval1.Au >= AInterval2.Du;
}

TypeIntervalSemaineEtPlace TypeIntervalSemaineEtPlace::GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                                       const TypeIntervalSemaineEtPlace& AInterval2) {
    TypeIntervalSemaineEtPlace r;
    const TypeIntervalSemaineEtPlace& debut = AInterval1.Du > AInterval2.Du ? AInterval1 : AInterval2;
    r.Du = debut.Du;
    r.FParametres = debut.FParametres;
    r.Au = AInterval1.Au < AInterval2.Au ? AInterval1.Au : AInterval2.Au;
    return r;
}

bool TypeIntervalSemaineEtPlace::AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1,
                                               const TypeIntervalSemaineEtPlace& AInterval2) {
    TypeSemaineEtPlace suivante;
    return (PositionSuivante(AInterval1.Au, suivante) && suivante == AInterval2.Du) ||
           (PositionSuivante(AInterval2.Au, suivante) && suivante == AInterval1.Du);
}

QString TypeIntervalSemaineEtPlace::ToString(bool AIgnorerDuAuSiMemeJour, bool AEnMinuscule,
                                             bool AAvecLibelleJour) const {
    const TDateTime duDate = Du.ToDateTime(TypePositionPlage::H_Debut);
    const TDateTime auDate = Au.ToDateTime(TypePositionPlage::H_Fin);
    const bool memeJour = AIgnorerDuAuSiMemeJour && std::trunc(duDate.Valeur) == std::trunc(auDate.Valeur);
    QString texte;
    if (AAvecLibelleJour && memeJour)
        texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUAUJ,
                       {NomJourCourt(Du), FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUJ, duDate),
                        FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_AUJ, auDate)});
    else if (AAvecLibelleJour)
        texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUAUJ,
                       {NomJourCourt(Du), FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUJ, duDate),
                        NomJourCourt(Au), FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_AUJ, auDate)});
    else if (memeJour)
        texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DUAU,
                       {FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_DU, duDate),
                        FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_MEMEJOUR_AU, auDate)});
    else
        texte = Format(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DUAU,
                       {FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_DU, duDate),
                        FormaterDate(Type_SemaineEtPlace_RS_SEMAINEETPLACE_AU, auDate)});
    return AEnMinuscule ? texte.toLower() : texte;
}

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(IGrilleTemps* AGrilleTemps)
    : FParametresSemaineEtPlace(std::make_unique<TParametresSemaineEtPlace>()), FGrilleTemps(AGrilleTemps) {
    if (!AGrilleTemps)
        return;
    // The grid is kept alive by FGrilleTemps as long as the parameters that call it.
    IGrilleTemps* grille = AGrilleTemps;
    TParametresSemaineEtPlace& p = *FParametresSemaineEtPlace;
    p.PlacesParSemaine = [grille] { return grille->GetPlacesParSemaine(); };
    p.PremiereDate = [grille] { return grille->GetPremiereDate(); };
    p.LibelleHeures = [grille](TypePositionPlage APosition, int32_t APlace) { return grille->GetHoraire(APosition, APlace); };
    p.PlacesParJour = [grille] { return grille->GetPlacesParJour(); };
    p.FuncPlaceDansLaGrilleEnJourZV = [grille](int32_t APlace) { return grille->PlaceDansLaGrilleEnJourZV(APlace); };
    p.FJoursOuvres = grille->GetJoursOuvres();
}

TFactoryTypeSemaineEtPlace::~TFactoryTypeSemaineEtPlace() = default;

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace() const {
    return GetSemaineEtPlace(0, 0);
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaine,
                                                                 int32_t APlace) const {
    TypeSemaineEtPlace r;
    r.Initialize(ASemaine, APlace, Parametres());
    return r;
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TDateTime ADateTime) const {
    TypeSemaineEtPlace r;
    r.Initialize(ADateTime, Parametres());
    return r;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace() const {
    return GetIntervalSemaineEtPlace(0u, 0u, 0u, 0u);
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(uint32_t ASemaineDu, uint32_t APlaceDu,
                                                                                 uint32_t ASemaineAu,
                                                                                 uint32_t APlaceAu) const {
    TypeIntervalSemaineEtPlace r;
    r.Initialize(ASemaineDu, int32_t(APlaceDu), ASemaineAu, int32_t(APlaceAu), Parametres());
    return r;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const {
    TypeIntervalSemaineEtPlace r;
    r.FParametres = Parametres();
    r.Du = GetSemaineEtPlace(ADu);
    r.Au = GetSemaineEtPlace(AAu);
    return r;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntersectionIntervals(
    const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2) const {
    TypeIntervalSemaineEtPlace r = TypeIntervalSemaineEtPlace::GetIntersection(AInterval1, AInterval2);
    r.FParametres = Parametres();
    r.Du.Parametres = Parametres();
    r.Au.Parametres = Parametres();
    return r;
}

} // namespace zv
