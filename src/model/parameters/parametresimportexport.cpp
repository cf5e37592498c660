#include "model/parameters/parametresimportexport.h"

#include "foundation/serialisation/serialisation.h"

namespace zv {

namespace parametresimportexport {

const char* const cNomsImportAscii[cNombreImportsAscii] = {
    "Matieres",       "Enseignants",    "Groupes", "Promotions", "Salles",       "Etudiants",
    "Cursus",         "Cours",          "Calendrier", "BaseStatutaire", "MatieresPerso.", "LiensTDOptions",
    "Parents",        "Logisticiens",   "Entreprises", "MaitresDeStage", "Stages"};

constexpr double cDixHuitHeures = 0.75;

TypeImportAsciiAutomatique SansBitHaut(TypeImportAsciiAutomatique AType) {
    return TypeImportAsciiAutomatique(uint8_t(AType) & 0x7F);
}

} // namespace parametresimportexport

using namespace parametresimportexport;

QString NomImportAscii(TypeImportAsciiAutomatique AType) {
    return AType < cNombreImportsAscii ? QString::fromLatin1(cNomsImportAscii[AType]) : QString();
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

#define ZV_ECRIRE_IMPORTSQL(Champ, Valeur, Creer, Nom)                                                               \
    const TypeImportAsciiAutomatique type = SansBitHaut(AType);                                                      \
    EcrireParametre(FValeurs[type].Champ, AValeur, op##Champ, [&] {                                                  \
        return TypeArgumentsParametres{CreerParametreInteger(type, QStringLiteral("AType" #Champ)),                 \
                                       Creer(Valeur, QStringLiteral("A" #Champ))};                                   \
    }, QStringLiteral(Nom))

void TParametresImportSQL::SetNomFormat(TypeImportAsciiAutomatique AType, const QString& AValeur) {
    ZV_ECRIRE_IMPORTSQL(NomFormat, AValeur, CreerParametreString, "SQLNOMFORMAT");
}
void TParametresImportSQL::SetActif(TypeImportAsciiAutomatique AType, bool AValeur) {
    ZV_ECRIRE_IMPORTSQL(Actif, AValeur, CreerParametreBooleen, "SQLACTIF");
}
void TParametresImportSQL::SetFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AValeur) {
    ZV_ECRIRE_IMPORTSQL(Frequence, int32_t(AValeur), CreerParametreInteger, "SQLFREQUENCE");
}
void TParametresImportSQL::SetHeure(TypeImportAsciiAutomatique AType, TDateTime AValeur) {
    ZV_ECRIRE_IMPORTSQL(Heure, AValeur, CreerParametreDateTime, "SQLHEURE");
}
void TParametresImportSQL::SetIntervalle(TypeImportAsciiAutomatique AType, int32_t AValeur) {
    ZV_ECRIRE_IMPORTSQL(Intervalle, AValeur, CreerParametreInteger, "SQLINTERVALLE");
}

#undef ZV_ECRIRE_IMPORTSQL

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

} // namespace zv
