#include "model/parameters/parametressauvegarde.h"

#include "foundation/serialisation/serialisation.h"
#include "storage/sessions/netparametresbase.h"
#include "storage/sql/structuretable.h"

#include <QtCore/QDir>

#include <cmath>

namespace zv {

namespace parametressauvegarde {

QString CheminBase(const TParametresBaseZV& ABloc) {
    IPersistanceParametresBase* persistance = ABloc.GetPersistance();
    return persistance ? persistance->NomFichierBase() : QString();
}

} // namespace parametressauvegarde

using namespace parametressauvegarde;

QString RepertoireBaseEtSousRepertoire(const QString& ACheminBase, const QString& ASousRepertoire) {
    const qsizetype separateur = std::max(ACheminBase.lastIndexOf(QLatin1Char('/')), ACheminBase.lastIndexOf(QLatin1Char('\\')));
    if (separateur < 0)
        return ASousRepertoire;
    return ACheminBase.left(separateur + 1) + ASousRepertoire;
}

#define ZV_ECRIRE_ARCHIVAGE(Champ, Type, Creer, Nom)                                                                  \
    EcrireParametre(FValeurs.Champ, AValeur, op##Champ,                                                              \
                    [&] { return TypeArgumentsParametres{Creer(Type(AValeur), QStringLiteral("A" #Champ))}; },     \
                    QStringLiteral(Nom))

void TParametresArchivage::SetArchivageActif(bool AValeur) {
    ZV_ECRIRE_ARCHIVAGE(ArchivageActif, bool, CreerParametreBooleen, "ARCHIVAGEACTIF");
}
void TParametresArchivage::SetOptionsArchivage(TypeOptionsArchivage AValeur) {
    ZV_ECRIRE_ARCHIVAGE(OptionsArchivage, uint32_t, CreerParametreCardinal, "OPTIONSARCHIVAGE");
}
void TParametresArchivage::SetHeureArchivage(TDateTime AValeur) {
    ZV_ECRIRE_ARCHIVAGE(HeureArchivage, TDateTime, CreerParametreDateTime, "HEUREARCHIVAGE");
}
void TParametresArchivage::SetNombreArchivesMax(int32_t AValeur) {
    ZV_ECRIRE_ARCHIVAGE(NombreArchivesMax, int32_t, CreerParametreInteger, "NOMBREARCHIVESMAX");
}
void TParametresArchivage::SetRepertoireArchivage(const QString& AValeur) {
    ZV_ECRIRE_ARCHIVAGE(RepertoireArchivage, QString, CreerParametreString, "REPERTOIREARCHIVAGE");
}
void TParametresArchivage::SetDateProchainArchivage(TDateTime AValeur) {
    ZV_ECRIRE_ARCHIVAGE(DateProchainArchivage, TDateTime, CreerParametreDateTime, "DATEPROCHAINARCHIVAGE");
}
void TParametresArchivage::SetAvecPhoto(bool AValeur) {
    ZV_ECRIRE_ARCHIVAGE(AvecPhoto, bool, CreerParametreBooleen, "AVECPHOTO");
}
void TParametresArchivage::SetAvecDocJoint(bool AValeur) {
    ZV_ECRIRE_ARCHIVAGE(AvecDocJoint, bool, CreerParametreBooleen, "AVECDOCJOINT");
}
void TParametresArchivage::SetAvecLettreType(bool AValeur) {
    ZV_ECRIRE_ARCHIVAGE(AvecLettreType, bool, CreerParametreBooleen, "AVECLETTRETYPE");
}

#undef ZV_ECRIRE_ARCHIVAGE

QString TParametresArchivage::RepertoireParDefaut() const {
    return RepertoireBaseEtSousRepertoire(CheminBase(*this), QStringLiteral("Archives"));
}

TypeParametresArchivage TParametresArchivage::ValeursParDefaut(bool AAvecReport, TDateTime AMaintenant) const {
    TypeParametresArchivage valeurs;
    valeurs.ArchivageActif = true;
    valeurs.OptionsArchivage = 1u << uint8_t(TypeOptionArchivage::oaQuotidien);
    valeurs.HeureArchivage = TDateTime(1.0 / 3);
    valeurs.NombreArchivesMax = 15;
    valeurs.RepertoireArchivage = RepertoireParDefaut();
    valeurs.DateProchainArchivage = TDateTime(std::trunc(AMaintenant.Valeur) + valeurs.HeureArchivage.Valeur);
    if (AAvecReport && valeurs.DateProchainArchivage < AMaintenant)
        valeurs.DateProchainArchivage += 1;
    return valeurs;
}

void TParametresArchivage::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireBooleen(FValeurs.ArchivageActif);
    AFormateur->EcrireCardinal(FValeurs.OptionsArchivage);
    AFormateur->EcrireDateHeure(FValeurs.HeureArchivage.Valeur);
    AFormateur->EcrireInteger(FValeurs.NombreArchivesMax);
    AFormateur->EcrireChaine(FValeurs.RepertoireArchivage);
    AFormateur->EcrireDateHeure(FValeurs.DateProchainArchivage.Valeur);
    AFormateur->EcrireBooleen(FValeurs.AvecPhoto);
    AFormateur->EcrireBooleen(FValeurs.AvecDocJoint);
    AFormateur->EcrireBooleen(FValeurs.AvecLettreType);
}

void TParametresArchivage::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireBooleen(FValeurs.ArchivageActif);
    uint32_t options = 0;
    AFormateur->LireCardinal(options);
    FValeurs.OptionsArchivage = TypeOptionsArchivage(options & 0xFF);
    AFormateur->LireDateHeure(FValeurs.HeureArchivage.Valeur);
    AFormateur->LireInteger(FValeurs.NombreArchivesMax);
    AFormateur->LireChaine(FValeurs.RepertoireArchivage);
    AFormateur->LireDateHeure(FValeurs.DateProchainArchivage.Valeur);
    AFormateur->LireBooleen(FValeurs.AvecPhoto);
    AFormateur->LireBooleen(FValeurs.AvecDocJoint);
    AFormateur->LireBooleen(FValeurs.AvecLettreType);
}

void TParametresArchivage::InitialiserNouvelleBase() {
    FValeurs = ValeursParDefaut(false, Now());
}

void TParametresArchivage::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    switch (ANumeroOperation) {
    case opArchivageActif: SetArchivageActif(ADictionnaire.GetBooleen(QStringLiteral("AArchivageActif"))); break;
    case opOptionsArchivage:
        SetOptionsArchivage(TypeOptionsArchivage(ADictionnaire.GetCardinal(QStringLiteral("AOptionsArchivage")) & 0xFF));
        break;
    case opHeureArchivage: SetHeureArchivage(ADictionnaire.GetDateTime(QStringLiteral("AHeureArchivage"))); break;
    case opNombreArchivesMax: SetNombreArchivesMax(ADictionnaire.GetInteger(QStringLiteral("ANombreArchivesMax"))); break;
    case opRepertoireArchivage: SetRepertoireArchivage(ADictionnaire.GetString(QStringLiteral("ARepertoireArchivage"))); break;
    case opDateProchainArchivage:
        SetDateProchainArchivage(ADictionnaire.GetDateTime(QStringLiteral("ADateProchainArchivage")));
        break;
    case opAvecPhoto: SetAvecPhoto(ADictionnaire.GetBooleen(QStringLiteral("AAvecPhoto"))); break;
    case opAvecDocJoint: SetAvecDocJoint(ADictionnaire.GetBooleen(QStringLiteral("AAvecDocJoint"))); break;
    case opAvecLettreType: SetAvecLettreType(ADictionnaire.GetBooleen(QStringLiteral("AAvecLettreType"))); break;
    default: break;
    }
}

#define ZV_ECRIRE_SAUVEGARDE(Champ, Type, Creer, Nom)                                                                 \
    EcrireParametre(FValeurs.Champ, AValeur, op##Champ,                                                              \
                    [&] { return TypeArgumentsParametres{Creer(Type(AValeur), QStringLiteral("A" #Champ))}; },     \
                    QStringLiteral(Nom))

void TParametresSauvegarde::SetSauvegardeActive(bool AValeur) {
    ZV_ECRIRE_SAUVEGARDE(SauvegardeActive, bool, CreerParametreBooleen, "SAUVEGARDEACTIVE");
}
void TParametresSauvegarde::SetFrequenceSauvegarde(int32_t AValeur) {
    ZV_ECRIRE_SAUVEGARDE(FrequenceSauvegarde, int32_t, CreerParametreInteger, "FREQUENCESAUVEGARDE");
}
void TParametresSauvegarde::SetRepertoireSauvegarde(const QString& AValeur) {
    ZV_ECRIRE_SAUVEGARDE(RepertoireSauvegarde, QString, CreerParametreString, "REPERTOIRESAUVEGARDE");
}
void TParametresSauvegarde::SetCompteurDerniereSauvegarde(int32_t AValeur) {
    ZV_ECRIRE_SAUVEGARDE(CompteurDerniereSauvegarde, int32_t, CreerParametreInteger, "COMPTEURDERNIERESAUVEGARDE");
}
void TParametresSauvegarde::SetDateDerniereSauvegarde(TDateTime AValeur) {
    ZV_ECRIRE_SAUVEGARDE(DateDerniereSauvegarde, TDateTime, CreerParametreDateTime, "DATEDERNIERESAUVEGARDE");
}

#undef ZV_ECRIRE_SAUVEGARDE

QString TParametresSauvegarde::RepertoireParDefaut() const {
    return RepertoireBaseEtSousRepertoire(CheminBase(*this), FSousRepertoire);
}

TypeParametresSauvegarde TParametresSauvegarde::ValeursParDefaut() const {
    TypeParametresSauvegarde valeurs;
    valeurs.SauvegardeActive = true;
    valeurs.FrequenceSauvegarde = 24;
    valeurs.RepertoireSauvegarde = RepertoireParDefaut();
    return valeurs;
}

void TParametresSauvegarde::VerifierRepertoireSauvegarde() {
    if (!FValeurs.RepertoireSauvegarde.isEmpty())
        return;
    FValeurs.RepertoireSauvegarde = RepertoireParDefaut();
    QDir().mkpath(FValeurs.RepertoireSauvegarde);
}

void TParametresSauvegarde::Serialiser(IFormatter* AFormateur) {
    AFormateur->EcrireBooleen(FValeurs.SauvegardeActive);
    AFormateur->EcrireInteger(FValeurs.FrequenceSauvegarde);
    AFormateur->EcrireChaine(FValeurs.RepertoireSauvegarde);
    AFormateur->EcrireInteger(FValeurs.CompteurDerniereSauvegarde);
    AFormateur->EcrireDateHeure(FValeurs.DateDerniereSauvegarde.Valeur);
}

void TParametresSauvegarde::Deserialiser(IFormatter* AFormateur) {
    AFormateur->LireBooleen(FValeurs.SauvegardeActive);
    AFormateur->LireInteger(FValeurs.FrequenceSauvegarde);
    AFormateur->LireChaine(FValeurs.RepertoireSauvegarde);
    AFormateur->LireInteger(FValeurs.CompteurDerniereSauvegarde);
    AFormateur->LireDateHeure(FValeurs.DateDerniereSauvegarde.Valeur);
}

void TParametresSauvegarde::AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) {
    switch (ANumeroOperation) {
    case opSauvegardeActive: SetSauvegardeActive(ADictionnaire.GetBooleen(QStringLiteral("ASauvegardeActive"))); break;
    case opFrequenceSauvegarde: SetFrequenceSauvegarde(ADictionnaire.GetInteger(QStringLiteral("AFrequenceSauvegarde"))); break;
    case opRepertoireSauvegarde:
        SetRepertoireSauvegarde(ADictionnaire.GetString(QStringLiteral("ARepertoireSauvegarde")));
        break;
    case opCompteurDerniereSauvegarde:
        SetCompteurDerniereSauvegarde(ADictionnaire.GetInteger(QStringLiteral("ACompteurDerniereSauvegarde")));
        break;
    case opDateDerniereSauvegarde:
        SetDateDerniereSauvegarde(ADictionnaire.GetDateTime(QStringLiteral("ADateDerniereSauvegarde")));
        break;
    default: break;
    }
}

// ---- SQL descriptions

bool TParametresArchivage::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_ARCHIVAGE");
    AStructure.Ajouter<TStructureChampBoolean>("ARCHIVAGEACTIF");
    AStructure.Ajouter<TStructureChampCardinal>("OPTIONS");
    AStructure.Ajouter<TStructureChampDate>("HEUREARCHIVAGE");
    AStructure.Ajouter<TStructureChampInteger>("NOMBREARCHIVESMAX");
    AStructure.Ajouter<TStructureChampChaine>("REPERTOIREARCH", 255);
    AStructure.Ajouter<TStructureChampDate>("DATEPROCHAINARCH");
    for (const char* nom : {"AVECPHOTO", "AVECDOCJOINT", "AVECLETTRETYPE"})
        AStructure.Ajouter<TStructureChampBoolean>(nom);
    return true;
}

void TParametresArchivage::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    AChamps.Remplir("ARCHIVAGEACTIF", FValeurs.ArchivageActif);
    AChamps.Remplir("OPTIONS", uint32_t(FValeurs.OptionsArchivage));
    AChamps.Remplir("HEUREARCHIVAGE", FValeurs.HeureArchivage.Valeur);
    AChamps.Remplir("NOMBREARCHIVESMAX", FValeurs.NombreArchivesMax);
    AChamps.Remplir("REPERTOIREARCH", FValeurs.RepertoireArchivage);
    AChamps.Remplir("DATEPROCHAINARCH", FValeurs.DateProchainArchivage.Valeur);
    AChamps.Remplir("AVECPHOTO", FValeurs.AvecPhoto);
    AChamps.Remplir("AVECDOCJOINT", FValeurs.AvecDocJoint);
    AChamps.Remplir("AVECLETTRETYPE", FValeurs.AvecLettreType);
}

bool TParametresSauvegarde::DeclarerStructure(TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_SAUVEGARDE");
    AStructure.Ajouter<TStructureChampBoolean>("SAUVEGARDEACTIVE");
    AStructure.Ajouter<TStructureChampInteger>("FREQUENCESAUV");
    AStructure.Ajouter<TStructureChampChaine>("REPERTOIRESAUV", 255);
    AStructure.Ajouter<TStructureChampInteger>("COMPTEURSAUV");
    AStructure.Ajouter<TStructureChampDate>("DATEDERNIERESAUV");
    return true;
}

void TParametresSauvegarde::RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) {
    if (ALigne > NombreLignes())
        return;
    AChamps.Remplir("SAUVEGARDEACTIVE", FValeurs.SauvegardeActive);
    AChamps.Remplir("FREQUENCESAUV", FValeurs.FrequenceSauvegarde);
    AChamps.Remplir("REPERTOIRESAUV", FValeurs.RepertoireSauvegarde);
    AChamps.Remplir("COMPTEURSAUV", FValeurs.CompteurDerniereSauvegarde);
    AChamps.Remplir("DATEDERNIERESAUV", FValeurs.DateDerniereSauvegarde.Valeur);
}

bool TParametresSauvegardeMonoposte::DeclarerStructure(TStructureTable& AStructure) {
    TParametresSauvegarde::DeclarerStructure(AStructure);
    AStructure.FNomTable = QStringLiteral("ZVN_PARAM_BASE_SAUVEGARDE_MONOPOSTE");
    return true;
}

} // namespace zv
