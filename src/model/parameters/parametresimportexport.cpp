#include "model/parameters/parametresimportexport.h"

#include "foundation/serialisation/serialisation.h"
#include "storage/sql/structuretable.h"

#include <span>

namespace zv {

namespace parametresimportexport {

const char* const cNomsImportAscii[cNombreImportsAscii] = {
    "Matieres",       "Enseignants",    "Groupes", "Promotions", "Salles",       "Etudiants",
    "Cursus",         "Cours",          "Calendrier", "BaseStatutaire", "MatieresPerso.", "LiensTDOptions",
    "Parents",        "Logisticiens",   "Entreprises", "MaitresDeStage", "Stages"};

constexpr double cDixHuitHeures = 0.75;

template <class TType>
TType SansBitHaut(TType AType) {
    return TType(uint8_t(AType) & 0x7F);
}

// Export kinds follow the import kinds, without "LiensTDOptions".
constexpr int cPremierExportDecale = teaParents;

template <class TTableau, class FFaire>
void PourChaqueGenre(TTableau& AValeurs, int ANombre, FFaire&& AFaire) {
    for (int i = 0; i < ANombre; ++i)
        AFaire(AValeurs[i]);
}

TypeFrequenceImportExport LireFrequence(IFormatter* AFormateur) {
    int32_t frequence = 0;
    AFormateur->LireInteger(frequence);
    return TypeFrequenceImportExport(frequence);
}

// The recorded kind of operation ANumeroOperation ("AType" and the parameter's name), when it is one
// of the ANombreGenres kinds; AArgument receives the name of the value's argument.
bool GenreDepuisDictionnaire(int32_t ANumeroOperation, std::span<const char* const> ANoms, int ANombreGenres,
                             const TDictionnaireParametres& ADictionnaire, int32_t& AType, QString& AArgument) {
    if (ANumeroOperation < 0 || ANumeroOperation >= int32_t(ANoms.size()))
        return false;
    const QString nom = QString::fromLatin1(ANoms[ANumeroOperation]);
    AType = ADictionnaire.GetInteger(QStringLiteral("AType") + nom);
    AArgument = QStringLiteral("A") + nom;
    return AType >= 0 && (AType & 0x7F) < ANombreGenres;
}

} // namespace parametresimportexport

using namespace parametresimportexport;

QString NomImportAscii(TypeImportAsciiAutomatique AType) {
    return AType < cNombreImportsAscii ? QString::fromLatin1(cNomsImportAscii[AType]) : QString();
}

QString NomExportAscii(TypeExportAsciiAutomatique AType) {
    if (AType >= cNombreExportsAscii)
        return QString();
    return NomImportAscii(TypeImportAsciiAutomatique(AType < cPremierExportDecale ? AType : AType + 1));
}

#define ZV_ECRIRE_EXPORTSQL(Champ, Valeur, Creer, Nom)                                                               \
    EcrireParametre(FValeurs.Champ, AValeur, op##Champ,                                                              \
                    [&] { return TypeArgumentsParametres{Creer(Valeur, QStringLiteral("A" #Champ))}; },            \
                    QStringLiteral(Nom))

void TParametresExportSQL::SetRepertoire(const QString& AValeur) {
    ZV_ECRIRE_EXPORTSQL(Repertoire, AValeur, CreerParametreString, "SQLEXREPERTOIRE");
}
void TParametresExportSQL::SetActif(bool AValeur) {
    ZV_ECRIRE_EXPORTSQL(Actif, AValeur, CreerParametreBooleen, "SQLEXACTIF");
}
void TParametresExportSQL::SetFrequence(TypeFrequenceImportExport AValeur) {
    ZV_ECRIRE_EXPORTSQL(Frequence, int32_t(AValeur), CreerParametreInteger, "SQLEXFREQUENCE");
}
void TParametresExportSQL::SetHeure(TDateTime AValeur) {
    ZV_ECRIRE_EXPORTSQL(Heure, AValeur, CreerParametreDateTime, "SQLEXHEURE");
}
void TParametresExportSQL::SetIntervalle(int32_t AValeur) {
    ZV_ECRIRE_EXPORTSQL(Intervalle, AValeur, CreerParametreInteger, "SQLEXINTERVALLE");
}
void TParametresExportSQL::SetFormat(TypeFormatSpecifiqueSQL AValeur) {
    ZV_ECRIRE_EXPORTSQL(Format, int32_t(AValeur), CreerParametreInteger, "SQLEXFORMAT");
}
void TParametresExportSQL::SetNomFichier(const QString& AValeur) {
    ZV_ECRIRE_EXPORTSQL(NomFichier, AValeur, CreerParametreString, "SQLEXNOMFICHIER");
}
void TParametresExportSQL::SetEncodage(TypeEncodageFichier AValeur) {
    ZV_ECRIRE_EXPORTSQL(Encodage, int32_t(AValeur), CreerParametreInteger, "SQLEXENCODAGE");
}

#undef ZV_ECRIRE_EXPORTSQL

void TParametresExportSQL::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireChaine(FValeurs.Repertoire);
    AFormateur->EcrireBooleen(FValeurs.Actif);
    AFormateur->EcrireInteger(int32_t(FValeurs.Frequence));
    AFormateur->EcrireDateHeure(FValeurs.Heure.Valeur);
    AFormateur->EcrireInteger(FValeurs.Intervalle);
    AFormateur->EcrireInteger(int32_t(FValeurs.Format));
    AFormateur->EcrireChaine(FValeurs.NomFichier);
    AFormateur->EcrireInteger(int32_t(FValeurs.Encodage));
}

void TParametresExportSQL::Deserialiser(IFormatter* AFormateur) {
    int32_t enumeration = 0;
    AFormateur->LireChaine(FValeurs.Repertoire);
    AFormateur->LireBooleen(FValeurs.Actif);
    AFormateur->LireInteger(enumeration);
    FValeurs.Frequence = TypeFrequenceImportExport(enumeration);
    AFormateur->LireDateHeure(FValeurs.Heure.Valeur);
    AFormateur->LireInteger(FValeurs.Intervalle);
    AFormateur->LireInteger(enumeration);
    FValeurs.Format = TypeFormatSpecifiqueSQL(enumeration);
    AFormateur->LireChaine(FValeurs.NomFichier);
    AFormateur->LireInteger(enumeration);
    FValeurs.Encodage = TypeEncodageFichier(enumeration);
}

void TParametresExportSQL::InitialiserNouvelleBase() {
    FValeurs = TParametresExportAutoSQL();
    FValeurs.Heure = TDateTime(cDixHuitHeures);
    FValeurs.Intervalle = 12;
    FValeurs.NomFichier = QStringLiteral("_ZV_SQL.sql");
}

void TParametresExportSQL::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    const auto entier = [&](const char* ANom) { return ADictionnaire.GetInteger(QString::fromLatin1(ANom)); };
    switch (ANumeroOperation) {
    case opRepertoire: SetRepertoire(ADictionnaire.GetString(QStringLiteral("ARepertoire"))); break;
    case opActif: SetActif(ADictionnaire.GetBooleen(QStringLiteral("AActif"))); break;
    case opFrequence: SetFrequence(TypeFrequenceImportExport(entier("AFrequence"))); break;
    case opHeure: SetHeure(ADictionnaire.GetDateTime(QStringLiteral("AHeure"))); break;
    case opIntervalle: SetIntervalle(entier("AIntervalle")); break;
    case opFormat: SetFormat(TypeFormatSpecifiqueSQL(entier("AFormat"))); break;
    case opNomFichier: SetNomFichier(ADictionnaire.GetString(QStringLiteral("ANomFichier"))); break;
    case opEncodage: SetEncodage(TypeEncodageFichier(entier("AEncodage"))); break;
    default: break;
    }
}

#define ZV_ECRIRE_TIROSCO(Champ, Valeur, Creer, Nom)                                                                 \
    EcrireParametre(FValeurs.Champ, AValeur, op##Champ,                                                              \
                    [&] { return TypeArgumentsParametres{Creer(Valeur, QStringLiteral("A" #Champ))}; },            \
                    QStringLiteral(Nom))

void TParametresExportTirosco::SetRepertoire(const QString& AValeur) {
    ZV_ECRIRE_TIROSCO(Repertoire, AValeur, CreerParametreString, "PEXNREPERTOIRE");
}
void TParametresExportTirosco::SetActif(bool AValeur) {
    ZV_ECRIRE_TIROSCO(Actif, AValeur, CreerParametreBooleen, "EXPNECTIF");
}
void TParametresExportTirosco::SetFrequence(TypeFrequenceImportExport AValeur) {
    ZV_ECRIRE_TIROSCO(Frequence, int32_t(AValeur), CreerParametreInteger, "EXPNFREQUENCE");
}
void TParametresExportTirosco::SetHeure(TDateTime AValeur) {
    ZV_ECRIRE_TIROSCO(Heure, AValeur, CreerParametreDateTime, "EXPNHEURE");
}
void TParametresExportTirosco::SetIntervalle(int32_t AValeur) {
    ZV_ECRIRE_TIROSCO(Intervalle, AValeur, CreerParametreInteger, "EXPNINTERVALLE");
}
void TParametresExportTirosco::SetGestionGroupe(TypeGestionGroupeExportVersTirosco AValeur) {
    ZV_ECRIRE_TIROSCO(GestionGroupe, int32_t(AValeur), CreerParametreInteger, "EXPNGESTIONGROUPE");
}

#undef ZV_ECRIRE_TIROSCO

void TParametresExportTirosco::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireChaine(FValeurs.Repertoire);
    AFormateur->EcrireBooleen(FValeurs.Actif);
    AFormateur->EcrireInteger(int32_t(FValeurs.Frequence));
    AFormateur->EcrireDateHeure(FValeurs.Heure.Valeur);
    AFormateur->EcrireInteger(FValeurs.Intervalle);
    AFormateur->EcrireInteger(int32_t(FValeurs.GestionGroupe));
}

void TParametresExportTirosco::Deserialiser(IFormatter* AFormateur) {
    int32_t enumeration = 0;
    AFormateur->LireChaine(FValeurs.Repertoire);
    AFormateur->LireBooleen(FValeurs.Actif);
    AFormateur->LireInteger(enumeration);
    FValeurs.Frequence = TypeFrequenceImportExport(enumeration);
    AFormateur->LireDateHeure(FValeurs.Heure.Valeur);
    AFormateur->LireInteger(FValeurs.Intervalle);
    AFormateur->LireInteger(enumeration);
    FValeurs.GestionGroupe = TypeGestionGroupeExportVersTirosco(enumeration);
}

void TParametresExportTirosco::InitialiserNouvelleBase() {
    FValeurs = TParametresExportAutoTirosco();
    FValeurs.Heure = TDateTime(cDixHuitHeures);
    FValeurs.Intervalle = 12;
    FValeurs.GestionGroupe = TypeGestionGroupeExportVersTirosco::GGEP_ConservationDansListeGroupe;
}

void TParametresExportTirosco::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    const auto entier = [&](const char* ANom) { return ADictionnaire.GetInteger(QString::fromLatin1(ANom)); };
    switch (ANumeroOperation) {
    case opRepertoire: SetRepertoire(ADictionnaire.GetString(QStringLiteral("ARepertoire"))); break;
    case opActif: SetActif(ADictionnaire.GetBooleen(QStringLiteral("AActif"))); break;
    case opFrequence: SetFrequence(TypeFrequenceImportExport(entier("AFrequence"))); break;
    case opHeure: SetHeure(ADictionnaire.GetDateTime(QStringLiteral("AHeure"))); break;
    case opIntervalle: SetIntervalle(entier("AIntervalle")); break;
    case opGestionGroupe: SetGestionGroupe(TypeGestionGroupeExportVersTirosco(entier("AGestionGroupe"))); break;
    default: break;
    }
}

#define ZV_ECRIRE_PAR_GENRE(Champ, Valeur, Creer, Nom)                                                               \
    const auto type = SansBitHaut(AType);                                                                            \
    EcrireParametre(FValeurs[type].Champ, AValeur, op##Champ, [&] {                                                  \
        return TypeArgumentsParametres{CreerParametreInteger(type, QStringLiteral("AType" #Champ)),                 \
                                       Creer(Valeur, QStringLiteral("A" #Champ))};                                   \
    }, QStringLiteral(Nom))

void TParametresImportSQL::SetNomFormat(TypeImportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(NomFormat, AValeur, CreerParametreString, "SQLNOMFORMAT");
}
void TParametresImportSQL::SetActif(TypeImportAsciiAutomatique AType, bool AValeur) {
    ZV_ECRIRE_PAR_GENRE(Actif, AValeur, CreerParametreBooleen, "SQLACTIF");
}
void TParametresImportSQL::SetFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AValeur) {
    ZV_ECRIRE_PAR_GENRE(Frequence, int32_t(AValeur), CreerParametreInteger, "SQLFREQUENCE");
}
void TParametresImportSQL::SetHeure(TypeImportAsciiAutomatique AType, TDateTime AValeur) {
    ZV_ECRIRE_PAR_GENRE(Heure, AValeur, CreerParametreDateTime, "SQLHEURE");
}
void TParametresImportSQL::SetIntervalle(TypeImportAsciiAutomatique AType, int32_t AValeur) {
    ZV_ECRIRE_PAR_GENRE(Intervalle, AValeur, CreerParametreInteger, "SQLINTERVALLE");
}


void TParametresImportSQL::Serialiser(IFormatter* AFormateur) {
    for (const auto& valeurs : FValeurs)
        AFormateur->EcrireChaine(valeurs.NomFormat);
    for (const auto& valeurs : FValeurs)
        AFormateur->EcrireBooleen(valeurs.Actif);
    for (const auto& valeurs : FValeurs)
        AFormateur->EcrireInteger(int32_t(valeurs.Frequence));
    for (const auto& valeurs : FValeurs)
        AFormateur->EcrireDateHeure(valeurs.Heure.Valeur);
    for (const auto& valeurs : FValeurs)
        AFormateur->EcrireInteger(valeurs.Intervalle);
}

void TParametresImportSQL::Deserialiser(IFormatter* AFormateur) {
    for (auto& valeurs : FValeurs)
        AFormateur->LireChaine(valeurs.NomFormat);
    for (auto& valeurs : FValeurs)
        AFormateur->LireBooleen(valeurs.Actif);
    for (auto& valeurs : FValeurs) {
        int32_t frequence = 0;
        AFormateur->LireInteger(frequence);
        valeurs.Frequence = TypeFrequenceImportExport(frequence);
    }
    for (auto& valeurs : FValeurs)
        AFormateur->LireDateHeure(valeurs.Heure.Valeur);
    for (auto& valeurs : FValeurs)
        AFormateur->LireInteger(valeurs.Intervalle);
}

void TParametresImportSQL::InitialiserNouvelleBase() {
    for (auto& valeurs : FValeurs) {
        valeurs = TParametresImportAutoSQL();
        valeurs.NomFormat = QStringLiteral("ImportAutoSQL.xml");
        valeurs.Heure = TDateTime(cDixHuitHeures);
        valeurs.Intervalle = 12;
    }
}

void TParametresImportSQL::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    static const char* const noms[] = {"NomFormat", "Actif", "Frequence", "Heure", "Intervalle"};
    if (ANumeroOperation < opNomFormat || ANumeroOperation > opIntervalle)
        return;
    const QString nom = QString::fromLatin1(noms[ANumeroOperation]);
    const int32_t type = ADictionnaire.GetInteger(QStringLiteral("AType") + nom);
    if (type < 0 || (type & 0x7F) >= cNombreImportsAscii)
        return;
    const auto t = TypeImportAsciiAutomatique(type);
    const QString argument = QStringLiteral("A") + nom;
    switch (ANumeroOperation) {
    case opNomFormat: SetNomFormat(t, ADictionnaire.GetString(argument)); break;
    case opActif: SetActif(t, ADictionnaire.GetBooleen(argument)); break;
    case opFrequence: SetFrequence(t, TypeFrequenceImportExport(ADictionnaire.GetInteger(argument))); break;
    case opHeure: SetHeure(t, ADictionnaire.GetDateTime(argument)); break;
    case opIntervalle: SetIntervalle(t, ADictionnaire.GetInteger(argument)); break;
    default: break;
    }
}

void TParametresExportICAL::SetRepertoire(TypeGenreRessourceImp AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(Repertoire, AValeur, CreerParametreString, "REPERTOIRE");
}
void TParametresExportICAL::SetNomFichier(TypeGenreRessourceImp AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(NomFichier, AValeur, CreerParametreString, "NOMFICHIER");
}
void TParametresExportICAL::SetExtension(TypeGenreRessourceImp AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(Extension, AValeur, CreerParametreString, "EXTENSION");
}
void TParametresExportICAL::SetActif(TypeGenreRessourceImp AType, bool AValeur) {
    ZV_ECRIRE_PAR_GENRE(Actif, AValeur, CreerParametreBooleen, "ACTIF");
}
void TParametresExportICAL::SetFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AValeur) {
    ZV_ECRIRE_PAR_GENRE(Frequence, int32_t(AValeur), CreerParametreInteger, "FREQUENCE");
}
void TParametresExportICAL::SetHeure(TypeGenreRessourceImp AType, TDateTime AValeur) {
    ZV_ECRIRE_PAR_GENRE(Heure, AValeur, CreerParametreDateTime, "HEURE");
}
void TParametresExportICAL::SetIntervalle(TypeGenreRessourceImp AType, int32_t AValeur) {
    ZV_ECRIRE_PAR_GENRE(Intervalle, AValeur, CreerParametreInteger, "INTERVALLE");
}
void TParametresExportICAL::SetNomFichierAvecUID(TypeGenreRessourceImp AType, bool AValeur) {
    ZV_ECRIRE_PAR_GENRE(NomFichierAvecUID, AValeur, CreerParametreBooleen, "NOMFICHIERAVECUID");
}
void TParametresExportICAL::SetNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool AValeur) {
    ZV_ECRIRE_PAR_GENRE(NomFichierAvecCleUnique, AValeur, CreerParametreBooleen, "NOMFICHIERAVECCLEUNIQUE");
}

void TParametresExportTexte::SetNomFormat(TypeExportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(NomFormat, AValeur, CreerParametreString, "TEXNOMFORMAT");
}
void TParametresExportTexte::SetRepertoire(TypeExportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(Repertoire, AValeur, CreerParametreString, "TEXREPERTOIRE");
}
void TParametresExportTexte::SetNomFichier(TypeExportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(NomFichier, AValeur, CreerParametreString, "TEXNOMFICHIER");
}
void TParametresExportTexte::SetExtension(TypeExportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(Extension, AValeur, CreerParametreString, "TEXEXTENSION");
}
void TParametresExportTexte::SetActif(TypeExportAsciiAutomatique AType, bool AValeur) {
    ZV_ECRIRE_PAR_GENRE(Actif, AValeur, CreerParametreBooleen, "TEXACTIF");
}
void TParametresExportTexte::SetFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AValeur) {
    ZV_ECRIRE_PAR_GENRE(Frequence, int32_t(AValeur), CreerParametreInteger, "TEXFREQUENCE");
}
void TParametresExportTexte::SetHeure(TypeExportAsciiAutomatique AType, TDateTime AValeur) {
    ZV_ECRIRE_PAR_GENRE(Heure, AValeur, CreerParametreDateTime, "TEXHEURE");
}
void TParametresExportTexte::SetIntervalle(TypeExportAsciiAutomatique AType, int32_t AValeur) {
    ZV_ECRIRE_PAR_GENRE(Intervalle, AValeur, CreerParametreInteger, "TEXINTERVALLE");
}

void TParametresImportTexte::SetNomFormat(TypeImportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(NomFormat, AValeur, CreerParametreString, "TIMNOMFORMAT");
}
void TParametresImportTexte::SetRepertoire(TypeImportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_PAR_GENRE(Repertoire, AValeur, CreerParametreString, "TIMREPERTOIRE");
}
void TParametresImportTexte::SetActif(TypeImportAsciiAutomatique AType, bool AValeur) {
    ZV_ECRIRE_PAR_GENRE(Actif, AValeur, CreerParametreBooleen, "TIMACTIF");
}
void TParametresImportTexte::SetFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AValeur) {
    ZV_ECRIRE_PAR_GENRE(Frequence, int32_t(AValeur), CreerParametreInteger, "TIMFREQUENCE");
}
void TParametresImportTexte::SetHeure(TypeImportAsciiAutomatique AType, TDateTime AValeur) {
    ZV_ECRIRE_PAR_GENRE(Heure, AValeur, CreerParametreDateTime, "TIMHEURE");
}
void TParametresImportTexte::SetIntervalle(TypeImportAsciiAutomatique AType, int32_t AValeur) {
    ZV_ECRIRE_PAR_GENRE(Intervalle, AValeur, CreerParametreInteger, "TIMINTERVALLE");
}

#undef ZV_ECRIRE_PAR_GENRE

void TParametresExportICAL::Serialiser(IFormatter* AFormateur) {
    const int n = cNombreGenresRessourceImp;
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.Repertoire); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.NomFichier); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.Extension); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireBooleen(AValeurs.Actif); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireInteger(int32_t(AValeurs.Frequence)); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireDateHeure(AValeurs.Heure.Valeur); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireInteger(AValeurs.Intervalle); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireBooleen(AValeurs.NomFichierAvecUID); });
    PourChaqueGenre(FValeurs, n,
                    [&](const auto& AValeurs) { AFormateur->EcrireBooleen(AValeurs.NomFichierAvecCleUnique); });
}

void TParametresExportICAL::DeserialiserGenres(IFormatter* AFormateur, int ANombreGenres) {
    const int n = ANombreGenres;
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.Repertoire); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.NomFichier); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.Extension); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireBooleen(AValeurs.Actif); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AValeurs.Frequence = LireFrequence(AFormateur); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireDateHeure(AValeurs.Heure.Valeur); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireInteger(AValeurs.Intervalle); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireBooleen(AValeurs.NomFichierAvecUID); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireBooleen(AValeurs.NomFichierAvecCleUnique); });
}

void TParametresExportICAL::InitialiserNouvelleBase() {
    for (auto& valeurs : FValeurs) {
        valeurs = TParametresExportAutoICAL();
        valeurs.Repertoire = QStringLiteral("C:\\ICAL");
        valeurs.Extension = QStringLiteral(".ics");
        valeurs.Heure = TDateTime(cDixHuitHeures);
        valeurs.Intervalle = 12;
        valeurs.NomFichierAvecCleUnique = true;
    }
}

void TParametresExportICAL::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    static const char* const noms[] = {"Repertoire", "NomFichier", "Extension", "Actif", "Frequence", "Heure",
                                       "Intervalle", "NomFichierAvecUID", "NomFichierAvecCleUnique"};
    int32_t type = 0;
    QString argument;
    if (!GenreDepuisDictionnaire(ANumeroOperation, noms, cNombreGenresRessourceImp, ADictionnaire, type, argument))
        return;
    const auto t = TypeGenreRessourceImp(type);
    switch (ANumeroOperation) {
    case opRepertoire: SetRepertoire(t, ADictionnaire.GetString(argument)); break;
    case opNomFichier: SetNomFichier(t, ADictionnaire.GetString(argument)); break;
    case opExtension: SetExtension(t, ADictionnaire.GetString(argument)); break;
    case opActif: SetActif(t, ADictionnaire.GetBooleen(argument)); break;
    case opFrequence: SetFrequence(t, TypeFrequenceImportExport(ADictionnaire.GetInteger(argument))); break;
    case opHeure: SetHeure(t, ADictionnaire.GetDateTime(argument)); break;
    case opIntervalle: SetIntervalle(t, ADictionnaire.GetInteger(argument)); break;
    case opNomFichierAvecUID: SetNomFichierAvecUID(t, ADictionnaire.GetBooleen(argument)); break;
    case opNomFichierAvecCleUnique: SetNomFichierAvecCleUnique(t, ADictionnaire.GetBooleen(argument)); break;
    default: break;
    }
}

void TParametresExportTexte::Serialiser(IFormatter* AFormateur) {
    const int n = cNombreExportsAscii;
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.NomFormat); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.Repertoire); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.NomFichier); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.Extension); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireBooleen(AValeurs.Actif); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireInteger(int32_t(AValeurs.Frequence)); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireDateHeure(AValeurs.Heure.Valeur); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireInteger(AValeurs.Intervalle); });
}

void TParametresExportTexte::Deserialiser(IFormatter* AFormateur) {
    const int n = cNombreExportsAscii;
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.NomFormat); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.Repertoire); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.NomFichier); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.Extension); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireBooleen(AValeurs.Actif); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AValeurs.Frequence = LireFrequence(AFormateur); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireDateHeure(AValeurs.Heure.Valeur); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireInteger(AValeurs.Intervalle); });
}

void TParametresExportTexte::InitialiserNouvelleBase() {
    for (int i = 0; i < cNombreExportsAscii; ++i) {
        auto& valeurs = FValeurs[i];
        valeurs = TParametresExportAutoASCII();
        valeurs.NomFormat = QStringLiteral("ExportAuto.xml");
        valeurs.NomFichier = QStringLiteral("EXPAUTO_") + NomExportAscii(TypeExportAsciiAutomatique(i));
        valeurs.Extension = QStringLiteral(".txt");
        valeurs.Heure = TDateTime(cDixHuitHeures);
        valeurs.Intervalle = 12;
    }
}

void TParametresExportTexte::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    static const char* const noms[] = {"NomFormat", "Repertoire", "NomFichier", "Extension",
                                       "Actif",     "Frequence",  "Heure",      "Intervalle"};
    int32_t type = 0;
    QString argument;
    if (!GenreDepuisDictionnaire(ANumeroOperation, noms, cNombreExportsAscii, ADictionnaire, type, argument))
        return;
    const auto t = TypeExportAsciiAutomatique(type);
    switch (ANumeroOperation) {
    case opNomFormat: SetNomFormat(t, ADictionnaire.GetString(argument)); break;
    case opRepertoire: SetRepertoire(t, ADictionnaire.GetString(argument)); break;
    case opNomFichier: SetNomFichier(t, ADictionnaire.GetString(argument)); break;
    case opExtension: SetExtension(t, ADictionnaire.GetString(argument)); break;
    case opActif: SetActif(t, ADictionnaire.GetBooleen(argument)); break;
    case opFrequence: SetFrequence(t, TypeFrequenceImportExport(ADictionnaire.GetInteger(argument))); break;
    case opHeure: SetHeure(t, ADictionnaire.GetDateTime(argument)); break;
    case opIntervalle: SetIntervalle(t, ADictionnaire.GetInteger(argument)); break;
    default: break;
    }
}

void TParametresImportTexte::Serialiser(IFormatter* AFormateur) {
    const int n = cNombreImportsAscii;
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.NomFormat); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireChaine(AValeurs.Repertoire); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireBooleen(AValeurs.Actif); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireInteger(int32_t(AValeurs.Frequence)); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireDateHeure(AValeurs.Heure.Valeur); });
    PourChaqueGenre(FValeurs, n, [&](const auto& AValeurs) { AFormateur->EcrireInteger(AValeurs.Intervalle); });
}

void TParametresImportTexte::Deserialiser(IFormatter* AFormateur) {
    const int n = cNombreImportsAscii;
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.NomFormat); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireChaine(AValeurs.Repertoire); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireBooleen(AValeurs.Actif); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AValeurs.Frequence = LireFrequence(AFormateur); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireDateHeure(AValeurs.Heure.Valeur); });
    PourChaqueGenre(FValeurs, n, [&](auto& AValeurs) { AFormateur->LireInteger(AValeurs.Intervalle); });
}

void TParametresImportTexte::InitialiserNouvelleBase() {
    for (auto& valeurs : FValeurs) {
        valeurs = TParametresImportAutoASCII();
        valeurs.NomFormat = QStringLiteral("ImportAuto.xml");
        valeurs.Heure = TDateTime(cDixHuitHeures);
        valeurs.Intervalle = 12;
    }
}

void TParametresImportTexte::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    static const char* const noms[] = {"NomFormat", "Repertoire", "Actif", "Frequence", "Heure", "Intervalle"};
    int32_t type = 0;
    QString argument;
    if (!GenreDepuisDictionnaire(ANumeroOperation, noms, cNombreImportsAscii, ADictionnaire, type, argument))
        return;
    const auto t = TypeImportAsciiAutomatique(type);
    switch (ANumeroOperation) {
    case opNomFormat: SetNomFormat(t, ADictionnaire.GetString(argument)); break;
    case opRepertoire: SetRepertoire(t, ADictionnaire.GetString(argument)); break;
    case opActif: SetActif(t, ADictionnaire.GetBooleen(argument)); break;
    case opFrequence: SetFrequence(t, TypeFrequenceImportExport(ADictionnaire.GetInteger(argument))); break;
    case opHeure: SetHeure(t, ADictionnaire.GetDateTime(argument)); break;
    case opIntervalle: SetIntervalle(t, ADictionnaire.GetInteger(argument)); break;
    default: break;
    }
}

// ---- SQL descriptions

namespace parametresimportexport {

// The name of an enumeration value; empty outside the enumeration.
template <size_t N>
QString NomValeur(const char* const (&ANoms)[N], int AValeur) {
    return AValeur >= 0 && AValeur < int(N) ? QString::fromLatin1(ANoms[AValeur]) : QString();
}

const char* const cNomsFrequence[] = {"FE_Fermeture", "FE_Enregistrement", "FE_HeureFixe", "FE_IntervalleRegulier"};
const char* const cNomsGestionGroupe[] = {"GGEP_Suppression", "GGEP_ConservationDansListeGroupe"};
const char* const cNomsFormatSQL[] = {"FSSQL_Aucun", "FSSQL_MySQL", "FSSQL_Oracle"};
const char* const cNomsGenresRessourceImp[cNombreGenresRessourceImp] = {
    "ProfesseurImp", "GroupeImp",        "ClasseImp",     "TDImp",           "OptionImp",      "PartieImp",
    "SalleImp",      "EleveImp",         "ParentImp",     "PersonnelImp",    "RespEntrepriseImp", "MaitreDeStageImp",
    "ParticipantConseilImp", "ResponsableImp", "PresidentImp", "AutreImp",    "MatiereImp",     "PartitionImp",
    "AucunImp"};

// When and how often: "ACTIF", "FREQUENCE" (the value's name), "HEURE", "INTERVALLE".
void AjouterPlanification(TStructureTable& AStructure) {
    AStructure.Ajouter<TStructureChampBoolean>("ACTIF");
    AStructure.Ajouter<TStructureChampChaine>("FREQUENCE", 50);
    AStructure.Ajouter<TStructureChampDate>("HEURE");
    AStructure.Ajouter<TStructureChampInteger>("INTERVALLE");
}

template <class TValeurs>
void RemplirPlanification(TDictionnaireStructureChamp& AChamps, const TValeurs& AValeurs) {
    AChamps.Remplir("ACTIF", AValeurs.Actif);
    AChamps.Remplir("FREQUENCE", NomValeur(cNomsFrequence, int(AValeurs.Frequence)));
    AChamps.Remplir("HEURE", AValeurs.Heure.Valeur);
    AChamps.Remplir("INTERVALLE", AValeurs.Intervalle);
}

// Row ALigne of a block of ANombre rows: its index, or -1 beyond.
int IndiceLigne(int32_t ALigne, int ANombre) {
    return ALigne >= 1 && ALigne <= ANombre ? ALigne - 1 : -1;
}

} // namespace parametresimportexport

bool TParametresExportSQL::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_EXPORT_SQL");
    AStructure.Ajouter<TStructureChampChaine>("REPERTOIRE", 255);
    AjouterPlanification(AStructure);
    AStructure.Ajouter<TStructureChampChaine>("FORMAT", 50);
    AStructure.Ajouter<TStructureChampChaine>("NOMFICHIER", 255);
    // Declared, never given a value.
    AStructure.Ajouter<TStructureChampChaine>("EXTENTION", 255);
    return true;
}

void TParametresExportSQL::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (IndiceLigne(ALigne, NombreLignes()) < 0)
        return;
    AChamps.Remplir("REPERTOIRE", FValeurs.Repertoire);
    RemplirPlanification(AChamps, FValeurs);
    AChamps.Remplir("FORMAT", NomValeur(cNomsFormatSQL, int(FValeurs.Format)));
    AChamps.Remplir("NOMFICHIER", FValeurs.NomFichier);
}

bool TParametresExportTirosco::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_EXPORT_TIROSCO");
    AStructure.Ajouter<TStructureChampChaine>("REPERTOIRE", 255);
    AjouterPlanification(AStructure);
    AStructure.Ajouter<TStructureChampChaine>("GESTIONGP", 50);
    return true;
}

void TParametresExportTirosco::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (IndiceLigne(ALigne, NombreLignes()) < 0)
        return;
    AChamps.Remplir("REPERTOIRE", FValeurs.Repertoire);
    RemplirPlanification(AChamps, FValeurs);
    AChamps.Remplir("GESTIONGP", NomValeur(cNomsGestionGroupe, int(FValeurs.GestionGroupe)));
}

bool TParametresExportICAL::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_EXPORT_ICAL");
    for (const char* nom : {"TYPE", "REPERTOIRE", "NOMFICHIER", "EXTENSION"})
        AStructure.Ajouter<TStructureChampChaine>(nom, 255);
    AjouterPlanification(AStructure);
    AStructure.Ajouter<TStructureChampBoolean>("NOMFICHIERAVECUID");
    AStructure.Ajouter<TStructureChampBoolean>("NOMFICHIERAVECCLEUNIQUE");
    return true;
}

int32_t TParametresExportICAL::NombreLignes() const {
    return cNombreGenresRessourceImp;
}

void TParametresExportICAL::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    const int genre = IndiceLigne(ALigne, NombreLignes());
    if (genre < 0)
        return;
    const TParametresExportAutoICAL& valeurs = FValeurs[genre];
    AChamps.Remplir("TYPE", NomValeur(cNomsGenresRessourceImp, genre));
    AChamps.Remplir("REPERTOIRE", valeurs.Repertoire);
    AChamps.Remplir("NOMFICHIER", valeurs.NomFichier);
    AChamps.Remplir("EXTENSION", valeurs.Extension);
    RemplirPlanification(AChamps, valeurs);
    AChamps.Remplir("NOMFICHIERAVECUID", valeurs.NomFichierAvecUID);
    AChamps.Remplir("NOMFICHIERAVECCLEUNIQUE", valeurs.NomFichierAvecCleUnique);
}

bool TParametresExportTexte::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_EXPORT_TEXTE");
    for (const char* nom : {"TYPE", "FORMAT", "REPERTOIRE", "NOMFICHIER", "EXTENSION"})
        AStructure.Ajouter<TStructureChampChaine>(nom, 255);
    AjouterPlanification(AStructure);
    return true;
}

int32_t TParametresExportTexte::NombreLignes() const {
    return cNombreExportsAscii;
}

void TParametresExportTexte::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    const int genre = IndiceLigne(ALigne, NombreLignes());
    if (genre < 0)
        return;
    const TParametresExportAutoASCII& valeurs = FValeurs[genre];
    AChamps.Remplir("TYPE", NomExportAscii(TypeExportAsciiAutomatique(genre)));
    AChamps.Remplir("FORMAT", valeurs.NomFormat);
    AChamps.Remplir("REPERTOIRE", valeurs.Repertoire);
    AChamps.Remplir("NOMFICHIER", valeurs.NomFichier);
    AChamps.Remplir("EXTENSION", valeurs.Extension);
    RemplirPlanification(AChamps, valeurs);
}

bool TParametresImportSQL::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_IMPORT_SQL");
    AStructure.Ajouter<TStructureChampChaine>("TYPE", 255);
    AStructure.Ajouter<TStructureChampChaine>("FORMAT", 255);
    AjouterPlanification(AStructure);
    return true;
}

int32_t TParametresImportSQL::NombreLignes() const {
    return cNombreImportsAscii;
}

void TParametresImportSQL::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    const int genre = IndiceLigne(ALigne, NombreLignes());
    if (genre < 0)
        return;
    AChamps.Remplir("TYPE", NomImportAscii(TypeImportAsciiAutomatique(genre)));
    AChamps.Remplir("FORMAT", FValeurs[genre].NomFormat);
    RemplirPlanification(AChamps, FValeurs[genre]);
}

bool TParametresImportTexte::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_IMPORT_TEXTE");
    for (const char* nom : {"TYPE", "FORMAT", "REPERTOIRE"})
        AStructure.Ajouter<TStructureChampChaine>(nom, 255);
    AjouterPlanification(AStructure);
    return true;
}

int32_t TParametresImportTexte::NombreLignes() const {
    return cNombreImportsAscii;
}

void TParametresImportTexte::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    const int genre = IndiceLigne(ALigne, NombreLignes());
    if (genre < 0)
        return;
    AChamps.Remplir("TYPE", NomImportAscii(TypeImportAsciiAutomatique(genre)));
    AChamps.Remplir("FORMAT", FValeurs[genre].NomFormat);
    AChamps.Remplir("REPERTOIRE", FValeurs[genre].Repertoire);
    RemplirPlanification(AChamps, FValeurs[genre]);
}

} // namespace zv
