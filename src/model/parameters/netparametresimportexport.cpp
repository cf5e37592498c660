#include "model/parameters/netparametresimportexport.h"

#include "model/parameters/parametresimportexport.h"
#include "records/formatters/binaryformatter.h"

namespace zv {

namespace netparametresimportexport {

// The common tail of the older layouts: Byte active, signed byte frequency, Double time, Integer interval.
template <class TValeurs>
void LireAncienneActivation(TBinaryFormatter& AFormateur, TValeurs& AValeurs) {
    int8_t frequence = 0;
    uint8_t actif = 0;
    AFormateur.LireByte(actif);
    AValeurs.Actif = actif != 0;
    AFormateur.LireShortInt(frequence);
    AValeurs.Frequence = TypeFrequenceImportExport(frequence);
    AFormateur.LireDouble(AValeurs.Heure.Valeur);
    AFormateur.LireInteger(AValeurs.Intervalle);
}

bool LireAncienBooleen(TBinaryFormatter& AFormateur) {
    uint8_t octet = 0;
    AFormateur.LireByte(octet);
    return octet != 0;
}

} // namespace netparametresimportexport

using namespace netparametresimportexport;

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
    AFormateur.LireChaine(valeurs.Repertoire);
    LireAncienneActivation(AFormateur, valeurs);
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
    AFormateur.LireChaine(valeurs.Repertoire);
    LireAncienneActivation(AFormateur, valeurs);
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

TNetParametresExportICAL::TNetParametresExportICAL(TNetBaseTrans* ABase, TParametresExportICAL* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("PRMEXPICAL")), FExport(AParametres) {}

void TNetParametresExportICAL::Lire(TBinaryFormatter& AFormateur) {
    if (!VersionInferieureA(11, 0, 0)) {
        TNetParametresBase::Lire(AFormateur);
        if (VersionInferieureA(12, 0, 0))
            FExport->DeserialiserGenres(&AFormateur, MatiereImp + 1);
        else
            FExport->Deserialiser(&AFormateur);
        return;
    }
    const int dernier = VersionInferieureA(10, 0, 0) ? ParentImp : MaitreDeStageImp;
    for (int genre = ProfesseurImp; genre <= dernier; ++genre) {
        if (genre == PartieImp)
            continue;
        TParametresExportAutoICAL valeurs = FExport->GetRec(TypeGenreRessourceImp(genre));
        AFormateur.LireChaine(valeurs.Repertoire);
        AFormateur.LireChaine(valeurs.NomFichier);
        AFormateur.LireChaine(valeurs.Extension);
        LireAncienneActivation(AFormateur, valeurs);
        valeurs.NomFichierAvecUID = LireAncienBooleen(AFormateur);
        valeurs.NomFichierAvecCleUnique = LireAncienBooleen(AFormateur);
        FExport->AffecterValeurs(TypeGenreRessourceImp(genre), valeurs);
    }
}

void TNetParametresExportICAL::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    FExport->Serialiser(&AFormateur);
}

TNetParametresExportTexte::TNetParametresExportTexte(TNetBaseTrans* ABase, TParametresExportTexte* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("PRMEXPTXT")), FExport(AParametres) {}

void TNetParametresExportTexte::Lire(TBinaryFormatter& AFormateur) {
    if (!VersionInferieureA(11, 0, 0)) {
        TNetParametresBase::Lire(AFormateur);
        FExport->Deserialiser(&AFormateur);
        return;
    }
    const int nombre = VersionInferieureA(10, 0, 0) ? teaParents + 1 : cNombreExportsAscii;
    for (int genre = 0; genre < nombre; ++genre) {
        TParametresExportAutoASCII valeurs = FExport->GetRec(TypeExportAsciiAutomatique(genre));
        AFormateur.LireChaine(valeurs.NomFormat);
        AFormateur.LireChaine(valeurs.Repertoire);
        AFormateur.LireChaine(valeurs.NomFichier);
        AFormateur.LireChaine(valeurs.Extension);
        LireAncienneActivation(AFormateur, valeurs);
        FExport->AffecterValeurs(TypeExportAsciiAutomatique(genre), valeurs);
    }
}

void TNetParametresExportTexte::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    FExport->Serialiser(&AFormateur);
}

TNetParametresImportTexte::TNetParametresImportTexte(TNetBaseTrans* ABase, TParametresImportTexte* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("PRMIMPTXT")), FImport(AParametres) {}

void TNetParametresImportTexte::Lire(TBinaryFormatter& AFormateur) {
    if (!VersionInferieureA(11, 0, 0)) {
        TNetParametresBase::Lire(AFormateur);
        FImport->Deserialiser(&AFormateur);
        return;
    }
    const int nombre = VersionInferieureA(10, 0, 0) ? tiaParents + 1 : cNombreImportsAscii;
    for (int genre = 0; genre < nombre; ++genre) {
        TParametresImportAutoASCII valeurs = FImport->GetRec(TypeImportAsciiAutomatique(genre));
        AFormateur.LireChaine(valeurs.NomFormat);
        AFormateur.LireChaine(valeurs.Repertoire);
        LireAncienneActivation(AFormateur, valeurs);
        FImport->AffecterValeurs(TypeImportAsciiAutomatique(genre), valeurs);
    }
}

void TNetParametresImportTexte::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    FImport->Serialiser(&AFormateur);
}

} // namespace zv
