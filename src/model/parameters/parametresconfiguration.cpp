#include "model/parameters/parametresconfiguration.h"

#include "application/identity/informationapplication.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/text/formatsettings.h"
#include "platform/dossierssysteme.h"
#include "storage/sessions/netparametresbase.h"
#include "storage/sql/structuretable.h"

#include <QtCore/QFileInfo>

#include <cmath>

namespace zv {

namespace parametresconfiguration {

TypeArgumentsParametres Booleen(bool AValeur, const char* ANom) {
    return {CreerParametreBooleen(AValeur, QString::fromLatin1(ANom))};
}

TypeArgumentsParametres Chaine(const QString& AValeur, const char* ANom) {
    return {CreerParametreString(AValeur, QString::fromLatin1(ANom))};
}

const char* const cNomsStatut[TParametresStatutProfesseur::cNombreValeursStatut] = {
    "ANbMoisParDefaut", "AT3MinParDefaut", "ACycleT1", "ASeuilHSS", "AMaxHSS", "ASeuilHSA", "AMaxHSA"};

} // namespace parametresconfiguration

using namespace parametresconfiguration;

QString SymboleDevise(TypeDevise ADevise) {
    switch (TypeDevise(uint8_t(ADevise) & 0x7F)) {
    case TypeDevise::DCH_Euro: return QStringLiteral("€");
    case TypeDevise::DCH_Dollar: return QStringLiteral("$");
    case TypeDevise::DCH_LivreSterling: return QStringLiteral("£");
    case TypeDevise::DCH_EuroEnLettres: return QStringLiteral("euro");
    case TypeDevise::DCH_FrancSuisse: return QStringLiteral("CHF");
    }
    return QString();
}

QString SymboleDevisePluriel(TypeDevise ADevise) {
    if (TypeDevise(uint8_t(ADevise) & 0x7F) == TypeDevise::DCH_EuroEnLettres)
        return QStringLiteral("euros");
    return SymboleDevise(ADevise);
}

QString FormaterMontantAvecDevise(TypeDevise ADevise, int32_t ANbDecimales, bool AEspaceLarge, double AMontant) {
    int32_t decimales = 2;
    if (ANbDecimales != 2 && ANbDecimales >= 1 && std::llround(AMontant * 1000) % 10 > 0)
        decimales = ANbDecimales;
    // Halves away from zero, as the number formats round.
    const double echelle = std::pow(10.0, decimales);
    const long long unites = std::llround(std::fabs(AMontant) * echelle);
    const QString entier = QString::number(unites / (long long)echelle);
    QString groupe;
    for (int i = 0; i < entier.size(); ++i) {
        if (i > 0 && (entier.size() - i) % 3 == 0)
            groupe += QLatin1Char(' ');
        groupe += entier[i];
    }
    QString texte = (AMontant < 0 && unites > 0 ? QStringLiteral("-") : QString()) + groupe + FormatSettings().DecimalSeparator
                  + QStringLiteral("%1").arg(unites % (long long)echelle, decimales, 10, QLatin1Char('0'));
    const QString symbole = AMontant > 0 && AMontant < 1 ? SymboleDevise(ADevise) : SymboleDevisePluriel(ADevise);
    return texte + QString(AEspaceLarge ? 3 : 1, QLatin1Char(' ')) + symbole;
}

void TParametresConfiguration::SetLienSelonElevesAutresClasses(bool AValeur) {
    EcrireParametre(FLienSelonElevesAutresClasses, AValeur, opLienSelonElevesAutresClasses,
                    [&] { return Booleen(AValeur, "ALienSelonElevesAutresClasses"); }, QStringLiteral("LIENSAUTRESCLASSES"));
}
void TParametresConfiguration::SetModulesEtCursusActives(bool AValeur) {
    EcrireParametre(FModulesEtCursusActives, AValeur, opModulesEtCursusActives,
                    [&] { return Booleen(AValeur, "AModulesEtCursusActives"); });
}
void TParametresConfiguration::SetSuiviModificationPageHTML(bool AValeur) {
    EcrireParametre(FSuiviModificationPageHTML, AValeur, opSuiviModificationPageHTML,
                    [&] { return Booleen(AValeur, "ASuiviModificationPageHTML"); });
}
void TParametresConfiguration::SetCFAActive(bool AValeur) {
    EcrireParametre(FCFAActive, AValeur, opCFAActive, [&] { return Booleen(AValeur, "ACFAActive"); });
}
void TParametresConfiguration::SetNomEtablissementSPR(const QString& AValeur) {
    EcrireParametre(FNomEtablissementSPR, AValeur, opNomEtablissementSPR, [&] { return Chaine(AValeur, "ANomEtablissementSPR"); });
}
void TParametresConfiguration::SetNomFichierHTML(const QString& AValeur) {
    EcrireParametre(FNomFichierHTML, AValeur, opNomFichierHTML, [&] { return Chaine(AValeur, "ANomFichierHTML"); });
}
void TParametresConfiguration::SetGestionParEleves(bool AValeur) {
    EcrireParametre(FGestionParEleves, AValeur, opGestionParEleves, [&] { return Booleen(AValeur, "AGestionParEleves"); },
                    QStringLiteral("GESTELEVES"));
}
void TParametresConfiguration::SetGestionEffectif(bool AValeur) {
    EcrireParametre(FGestionEffectif, AValeur, opGestionEffectif, [&] { return Booleen(AValeur, "AGestionEffectif"); },
                    QStringLiteral("GESTEFFECTIF"));
}
void TParametresConfiguration::SetConserverTrace(bool AValeur) {
    EcrireParametre(FConserverTrace, AValeur, opConserverTrace, [&] { return Booleen(AValeur, "AConserverTrace"); });
}
void TParametresConfiguration::SetJoursConservationJournaux(uint32_t AValeur) {
    EcrireParametre(FJoursConservationJournaux, AValeur, opJoursConservationJournaux, [&] {
        return TypeArgumentsParametres{CreerParametreCardinal(AValeur, QStringLiteral("AJoursConservationJournaux"))};
    });
}
void TParametresConfiguration::SetIndicatifSMSDefaut(const QString& AValeur) {
    EcrireParametre(FIndicatifSMSDefaut, AValeur, opIndicatifSMSDefaut, [&] { return Chaine(AValeur, "AIndicatifSMSDefaut"); });
}
void TParametresConfiguration::SetGestionDesStages(bool AValeur) {
    EcrireParametre(FGestionDesStages, AValeur, opGestionDesStages, [&] { return Booleen(AValeur, "AGestionDesStages"); },
                    QStringLiteral("GESTSTAGES"));
}
void TParametresConfiguration::SetDeviseCoutHoraire(TypeDevise AValeur) {
    EcrireParametre(FDeviseCoutHoraire, AValeur, opDeviseCoutHoraire, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(int32_t(AValeur), QStringLiteral("ADeviseCoutHoraire"))};
    });
}
void TParametresConfiguration::SetGenreLibelleGrille(TypeGenreLibelleGrille AValeur) {
    EcrireParametre(FGenreLibelleGrille, AValeur, opGenreLibelleGrille, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(int32_t(AValeur), QStringLiteral("AGenreLibelleGrille"))};
    });
}
void TParametresConfiguration::SetTailleMaximalePieceJointe(int32_t AValeur) {
    EcrireParametre(FTailleMaximalePieceJointe, AValeur, opTailleMaximalePieceJointe, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(AValeur, QStringLiteral("ATailleMaximalePieceJointe"))};
    });
}
void TParametresConfiguration::SetOldEffectifDesCoursCalcule(bool AValeur) {
    EcrireSansEnregistrer(FOldEffectifDesCoursCalcule, AValeur);
}

void TParametresConfiguration::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireBooleen(FLienSelonElevesAutresClasses);
    AFormateur->EcrireBooleen(FModulesEtCursusActives);
    AFormateur->EcrireBooleen(FSuiviModificationPageHTML);
    AFormateur->EcrireBooleen(FCFAActive);
    AFormateur->EcrireChaine(FNomEtablissementSPR);
    AFormateur->EcrireChaine(FNomFichierHTML);
    AFormateur->EcrireBooleen(FGestionParEleves);
    AFormateur->EcrireBooleen(FGestionEffectif);
    AFormateur->EcrireBooleen(FConserverTrace);
    AFormateur->EcrireCardinal(FJoursConservationJournaux);
    AFormateur->EcrireChaine(FIndicatifSMSDefaut);
    AFormateur->EcrireBooleen(FGestionDesStages);
    AFormateur->EcrireInteger(int32_t(FDeviseCoutHoraire));
    AFormateur->EcrireInteger(int32_t(FGenreLibelleGrille));
    AFormateur->EcrireInteger(FTailleMaximalePieceJointe);
}

void TParametresConfiguration::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireBooleen(FLienSelonElevesAutresClasses);
    AFormateur->LireBooleen(FModulesEtCursusActives);
    AFormateur->LireBooleen(FSuiviModificationPageHTML);
    AFormateur->LireBooleen(FCFAActive);
    AFormateur->LireChaine(FNomEtablissementSPR);
    AFormateur->LireChaine(FNomFichierHTML);
    AFormateur->LireBooleen(FGestionParEleves);
    AFormateur->LireBooleen(FGestionEffectif);
    AFormateur->LireBooleen(FConserverTrace);
    AFormateur->LireCardinal(FJoursConservationJournaux);
    AFormateur->LireChaine(FIndicatifSMSDefaut);
    AFormateur->LireBooleen(FGestionDesStages);
    int32_t enumeration = 0;
    AFormateur->LireInteger(enumeration);
    FDeviseCoutHoraire = TypeDevise(enumeration);
    AFormateur->LireInteger(enumeration);
    FGenreLibelleGrille = TypeGenreLibelleGrille(enumeration);
    AFormateur->LireInteger(FTailleMaximalePieceJointe);
}

void TParametresConfiguration::SerialiserRollback(IFormatter* AFormateur) {
    Serialiser(AFormateur);
    AFormateur->EcrireBooleen(FOldEffectifDesCoursCalcule);
}

void TParametresConfiguration::DeserialiserRollback(IFormatter* AFormateur) {
    Deserialiser(AFormateur);
    AFormateur->LireBooleen(FOldEffectifDesCoursCalcule);
}

void TParametresConfiguration::InitialiserNouvelleBase() {
    FLienSelonElevesAutresClasses = false;
    FModulesEtCursusActives = false;
    FSuiviModificationPageHTML = false;
    FCFAActive = false;
    FNomEtablissementSPR.clear();
    FJoursConservationJournaux = 5;
    FConserverTrace = false;
    FOldEffectifDesCoursCalcule = true;
    FGestionParEleves = true;
    FGestionDesStages = true;
    FGestionEffectif = false;
    switch (PaysDistribution()) {
    case TypePaysDistribution::ITALIE: FIndicatifSMSDefaut = QStringLiteral("+39"); break;
    case TypePaysDistribution::ANGLETERRE: FIndicatifSMSDefaut = QStringLiteral("+44"); break;
    default: FIndicatifSMSDefaut = QStringLiteral("+33"); break;
    }
    FDeviseCoutHoraire = TypeDevise::DCH_Euro;
    FGenreLibelleGrille = TypeGenreLibelleGrille::glg_Horaire;
    FTailleMaximalePieceJointe = 5000;
    QString dossier = DossierExecutable();
    if (!dossier.isEmpty() && !dossier.endsWith(QLatin1Char('/')) && !dossier.endsWith(QLatin1Char('\\')))
        dossier += QLatin1Char('\\');
    QString nomBase;
    if (IPersistanceParametresBase* persistance = GetPersistance())
        nomBase = QFileInfo(QString(persistance->NomFichierBase()).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
    while (nomBase.endsWith(QLatin1Char(' ')))
        nomBase.chop(1);
    FNomFichierHTML = dossier + QStringLiteral("Dossier_HTML\\") + nomBase + QStringLiteral("\\index.htm");
    FDateDebutFormation = int32_t(std::trunc(Now().Valeur));
    FDateDernierEnregistrementFormation = FDateDebutFormation;
    FBaseConsultable = false;
}

void TParametresConfiguration::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    const auto booleen = [&](const char* ANom) { return ADictionnaire.GetBooleen(QString::fromLatin1(ANom)); };
    const auto chaine = [&](const char* ANom) { return ADictionnaire.GetString(QString::fromLatin1(ANom)); };
    switch (ANumeroOperation) {
    case opLienSelonElevesAutresClasses: SetLienSelonElevesAutresClasses(booleen("ALienSelonElevesAutresClasses")); break;
    case opModulesEtCursusActives: SetModulesEtCursusActives(booleen("AModulesEtCursusActives")); break;
    case opSuiviModificationPageHTML: SetSuiviModificationPageHTML(booleen("ASuiviModificationPageHTML")); break;
    case opCFAActive: SetCFAActive(booleen("ACFAActive")); break;
    case opNomEtablissementSPR: SetNomEtablissementSPR(chaine("ANomEtablissementSPR")); break;
    case opNomFichierHTML: SetNomFichierHTML(chaine("ANomFichierHTML")); break;
    case opGestionParEleves: SetGestionParEleves(booleen("AGestionParEleves")); break;
    case opGestionEffectif: SetGestionEffectif(booleen("AGestionEffectif")); break;
    case opConserverTrace: SetConserverTrace(booleen("AConserverTrace")); break;
    case opJoursConservationJournaux:
        SetJoursConservationJournaux(ADictionnaire.GetCardinal(QStringLiteral("AJoursConservationJournaux")));
        break;
    case opIndicatifSMSDefaut: SetIndicatifSMSDefaut(chaine("AIndicatifSMSDefaut")); break;
    case opGestionDesStages: SetGestionDesStages(booleen("AGestionDesStages")); break;
    case opDeviseCoutHoraire: SetDeviseCoutHoraire(TypeDevise(ADictionnaire.GetInteger(QStringLiteral("ADeviseCoutHoraire")))); break;
    case opGenreLibelleGrille:
        SetGenreLibelleGrille(TypeGenreLibelleGrille(ADictionnaire.GetInteger(QStringLiteral("AGenreLibelleGrille"))));
        break;
    case opTailleMaximalePieceJointe:
        SetTailleMaximalePieceJointe(ADictionnaire.GetInteger(QStringLiteral("ATailleMaximalePieceJointe")));
        break;
    default: break;
    }
}

void TexteModeCalculHS(TypeModeCalculHS AMode, QString& ATexte) {
    switch (AMode) {
    case TypeModeCalculHS::AvecT3Min: ATexte = QStringLiteral("AvecT3Min"); break;
    case TypeModeCalculHS::CalculReel: ATexte = QStringLiteral("CalculReel"); break;
    }
}

QString TextePeriodeQRXDeporte(TypePeriodeQRXDeporte APeriode) {
    switch (APeriode) {
    case TypePeriodeQRXDeporte::pesd_Jour: return QStringLiteral("pesd_Jour");
    case TypePeriodeQRXDeporte::pesd_Semaine: return QStringLiteral("pesd_Semaine");
    }
    return QString();
}

void TParametresStatutProfesseur::SetValeur(TypeValeurStatut AValeur, int32_t ANouvelle) {
    EcrireParametre(FValeurs[AValeur], ANouvelle, cPremiereOperation + AValeur, [&] {
        return TypeArgumentsParametres{CreerParametreInteger(ANouvelle, QString::fromLatin1(cNomsStatut[AValeur]))};
    });
}

void TParametresStatutProfesseur::SetAncienApportEnAnnuel(bool AValeur) {
    EcrireSansEnregistrer(FAncienApportEnAnnuel, AValeur);
}

void TParametresStatutProfesseur::SetAncienApportParDefautProfesseur(int32_t AValeur) {
    EcrireSansEnregistrer(FAncienApportParDefautProfesseur, AValeur);
}

void TParametresStatutProfesseur::Serialiser(IFormatter* AFormateur) {
    for (int32_t valeur : FValeurs)
        AFormateur->EcrireInteger(valeur);
}

void TParametresStatutProfesseur::Deserialiser(IFormatter* AFormateur) {
    for (int32_t& valeur : FValeurs)
        AFormateur->LireInteger(valeur);
}

void TParametresStatutProfesseur::SerialiserRollback(IFormatter* AFormateur) {
    Serialiser(AFormateur);
    AFormateur->EcrireBooleen(FAncienApportEnAnnuel);
    AFormateur->EcrireInteger(FAncienApportParDefautProfesseur);
}

void TParametresStatutProfesseur::DeserialiserRollback(IFormatter* AFormateur) {
    Deserialiser(AFormateur);
    AFormateur->LireBooleen(FAncienApportEnAnnuel);
    AFormateur->LireInteger(FAncienApportParDefautProfesseur);
}

void TParametresStatutProfesseur::InitialiserNouvelleBase() {
    FValeurs = {12, 11090, 3, 2100, 180, 86100, 7800};
    FAncienApportEnAnnuel = true;
    FAncienApportParDefautProfesseur = 0;
}

void TParametresStatutProfesseur::AffecterDepuisDictionnaire(int32_t ANumeroOperation,
                                                             const TDictionnaireParametres& ADictionnaire) {
    const int32_t indice = ANumeroOperation - cPremiereOperation;
    if (indice < 0 || indice >= cNombreValeursStatut)
        return;
    SetValeur(TypeValeurStatut(indice), ADictionnaire.GetInteger(QString::fromLatin1(cNomsStatut[indice])));
}

// ---- SQL descriptions

bool TParametresConfiguration::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_CONFIG");
    for (const char* nom : {"LIENSELONAUTRESCLASSES", "MODULESETCURSUSACTIVES", "SUIVIMODIFICATIONPAGEHTML", "ACTIVATIONCFA"})
        AStructure.Ajouter<TStructureChampBoolean>(nom);
    AStructure.Ajouter<TStructureChampChaine>("NOMETABLISSEMENTSPR", 255);
    AStructure.Ajouter<TStructureChampChaine>("NOMFICHIERCOMPLETHTML", 255);
    AStructure.Ajouter<TStructureChampBoolean>("CONSERVERTRACE");
    AStructure.Ajouter<TStructureChampCardinal>("JOURSCONSERVATIONJOURNAUX");
    for (const char* nom : {"OLDEFFECTIFDESCOURSCALCULE", "GESTIONPARELEVES", "GESTIONEFFECTIFSAISI"})
        AStructure.Ajouter<TStructureChampBoolean>(nom);
    AStructure.Ajouter<TStructureChampChaine>("INDICATIFSMSDEFAUT", 50);
    AStructure.Ajouter<TStructureChampBoolean>("GESTIONDESSTAGES");
    AStructure.Ajouter<TStructureChampChaine>("DEVISECOUTHORAIRE", 50);
    AStructure.Ajouter<TStructureChampChaine>("GENRELIBELLEGRILLE", 50);
    return true;
}

void TParametresConfiguration::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    AChamps.Remplir("LIENSELONAUTRESCLASSES", FLienSelonElevesAutresClasses);
    AChamps.Remplir("MODULESETCURSUSACTIVES", FModulesEtCursusActives);
    AChamps.Remplir("SUIVIMODIFICATIONPAGEHTML", FSuiviModificationPageHTML);
    AChamps.Remplir("ACTIVATIONCFA", FCFAActive);
    AChamps.Remplir("NOMETABLISSEMENTSPR", FNomEtablissementSPR);
    AChamps.Remplir("NOMFICHIERCOMPLETHTML", FNomFichierHTML);
    AChamps.Remplir("CONSERVERTRACE", FConserverTrace);
    AChamps.Remplir("JOURSCONSERVATIONJOURNAUX", FJoursConservationJournaux);
    AChamps.Remplir("OLDEFFECTIFDESCOURSCALCULE", FOldEffectifDesCoursCalcule);
    AChamps.Remplir("GESTIONPARELEVES", FGestionParEleves);
    AChamps.Remplir("GESTIONEFFECTIFSAISI", FGestionEffectif);
    AChamps.Remplir("INDICATIFSMSDEFAUT", FIndicatifSMSDefaut);
    AChamps.Remplir("GESTIONDESSTAGES", FGestionDesStages);
    AChamps.Remplir("DEVISECOUTHORAIRE", SymboleDevise(FDeviseCoutHoraire));
    AChamps.Remplir("GENRELIBELLEGRILLE", LibelleGenreLibelleGrille(FGenreLibelleGrille));
}

namespace parametresconfiguration {

const char* const cColonnesStatut[TParametresStatutProfesseur::cNombreValeursStatut] = {
    "NBMOISPARDEFAUT", "T3MIN", "CYCLET1", "SEUILHSS", "MAXHSS", "SEUILHSA", "MAXHSA"};

} // namespace parametresconfiguration

bool TParametresStatutProfesseur::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASES_STATUTENS");
    for (const char* nom : parametresconfiguration::cColonnesStatut)
        AStructure.Ajouter<TStructureChampInteger>(nom);
    return true;
}

void TParametresStatutProfesseur::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    for (int i = 0; i < cNombreValeursStatut; ++i)
        AChamps.Remplir(parametresconfiguration::cColonnesStatut[i], FValeurs[i]);
}

} // namespace zv
