#include "model/parameters/netparametresimportexport.h"

#include "model/parameters/parametresimportexport.h"
#include "records/formatters/binaryformatter.h"

namespace zv {

TNetParametresExportSQL::TNetParametresExportSQL(TNetBaseTrans* ABase, TParametresExportSQL* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("PRMEXPSQL")), FExport(AParametres) {}

void TNetParametresExportSQL::Lire(TBinaryFormatter& AFormateur) {
    if (!VersionInferieureA(11, 0, 0)) {
        TNetParametresBase::Lire(AFormateur);
        FExport->Deserialiser(&AFormateur);
        return;
    }
    TParametresExportAutoSQL valeurs = FExport->GetRec();
    int8_t octet = 0;
    uint8_t actif = 0;
    AFormateur.LireChaine(valeurs.Repertoire);
    AFormateur.LireByte(actif);
    valeurs.Actif = actif != 0;
    AFormateur.LireShortInt(octet);
    valeurs.Frequence = TypeFrequenceImportExport(octet);
    AFormateur.LireDouble(valeurs.Heure.Valeur);
    AFormateur.LireInteger(valeurs.Intervalle);
    AFormateur.LireShortInt(octet);
    valeurs.Format = TypeFormatSpecifiqueSQL(octet);
    AFormateur.LireChaine(valeurs.NomFichier);
    if (VersionInferieureA(10, 0, 0)) {
        valeurs.Encodage = TypeEncodageFichier::TEF_Utf8;
    } else {
        AFormateur.LireShortInt(octet);
        valeurs.Encodage = TypeEncodageFichier(octet);
    }
    FExport->AffecterValeurs(valeurs);
}

void TNetParametresExportSQL::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    FExport->Serialiser(&AFormateur);
}

TNetParametresExportTirosco::TNetParametresExportTirosco(TNetBaseTrans* ABase, TParametresExportTirosco* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("PRMEXPTIROSCO")), FExport(AParametres) {}

void TNetParametresExportTirosco::Lire(TBinaryFormatter& AFormateur) {
    if (!VersionInferieureA(11, 0, 0)) {
        TNetParametresBase::Lire(AFormateur);
        FExport->Deserialiser(&AFormateur);
        return;
    }
    TParametresExportAutoTirosco valeurs = FExport->GetRec();
    int8_t octet = 0;
    uint8_t actif = 0;
    AFormateur.LireChaine(valeurs.Repertoire);
    AFormateur.LireByte(actif);
    valeurs.Actif = actif != 0;
    AFormateur.LireShortInt(octet);
    valeurs.Frequence = TypeFrequenceImportExport(octet);
    AFormateur.LireDouble(valeurs.Heure.Valeur);
    AFormateur.LireInteger(valeurs.Intervalle);
    AFormateur.LireShortInt(octet);
    valeurs.GestionGroupe = TypeGestionGroupeExportVersTirosco(octet);
    FExport->AffecterValeurs(valeurs);
}

void TNetParametresExportTirosco::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    FExport->Serialiser(&AFormateur);
}

TNetParametresImportSQL::TNetParametresImportSQL(TNetBaseTrans* ABase, TParametresImportSQL* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("PRMIMPSQL")) {}

void TNetParametresImportSQL::Lire(TBinaryFormatter& AFormateur) {
    if (VersionInferieureA(11, 0, 1))
        return;
    TNetParametresBase::Lire(AFormateur);
    ParametresZV()->Deserialiser(&AFormateur);
}

void TNetParametresImportSQL::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    ParametresZV()->Serialiser(&AFormateur);
}

} // namespace zv
