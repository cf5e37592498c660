#include "model/parameters/netparametressauvegarde.h"

#include "foundation/process/optionscommunproduits.h"
#include "foundation/serialisation/flux.h"
#include "model/parameters/parametressauvegarde.h"
#include "records/formatters/binaryformatter.h"

namespace zv {

namespace netparametressauvegarde {

bool LireOctetSauvegarde(TBinaryFormatter& AFormateur) {
    uint8_t octet = 0;
    AFormateur.LireByte(octet);
    return octet != 0;
}

int32_t Frequence(int32_t AValeur, std::initializer_list<std::pair<int32_t, int32_t>> ACorrespondances) {
    for (const auto& [lue, frequence] : ACorrespondances)
        if (lue == AValeur)
            return frequence;
    return 24;
}

} // namespace netparametressauvegarde

using namespace netparametressauvegarde;

bool TCustomNetParametresSauvegardeArchivage::ConserverCopieBruteParDefaut() {
    return OptionsCommunProduits().sauvegardeserveur.changementinterdit;
}

void TCustomNetParametresSauvegardeArchivage::Lire(TBinaryFormatter& AFormateur) {
    if (VersionInferieureA(11, 0, 0)) {
        FCopieBrute.clear();
        LireAvant11(AFormateur);
        return;
    }
    TNetParametresBase::Lire(AFormateur);
    TStream* flux = AFormateur.GetFlux();
    const int64_t debut = flux->GetPosition();
    ParametresZV()->Deserialiser(&AFormateur);
    FCopieBrute.clear();
    if (FConserverCopieBrute) {
        const int64_t fin = flux->GetPosition();
        FCopieBrute.resize(fin - debut);
        flux->SetPosition(debut);
        flux->ReadBuffer(FCopieBrute.data(), FCopieBrute.size());
    }
}

void TCustomNetParametresSauvegardeArchivage::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    if (!FCopieBrute.isEmpty())
        AFormateur.GetFlux()->WriteBuffer(FCopieBrute.constData(), FCopieBrute.size());
    else
        ParametresZV()->Serialiser(&AFormateur);
}

TNetParametresSauvegarde::TNetParametresSauvegarde(TNetBaseTrans* ABase, TParametresSauvegarde* AParametres)
    : TNetParametresSauvegarde(ABase, AParametres, QStringLiteral("PRMSAUV")) {}

TNetParametresSauvegarde::TNetParametresSauvegarde(TNetBaseTrans* ABase, TParametresSauvegarde* AParametres, const QString& ANom)
    : TCustomNetParametresSauvegardeArchivage(ABase, AParametres, ANom), FSauvegarde(AParametres) {}

void TNetParametresSauvegarde::LireAvant11(TBinaryFormatter& AFormateur) {
    TypeParametresSauvegarde valeurs = FSauvegarde->GetRec();
    valeurs.SauvegardeActive = LireOctetSauvegarde(AFormateur);
    int32_t intervalle = 0;
    AFormateur.LireInteger(intervalle);
    valeurs.FrequenceSauvegarde = Frequence(intervalle, {{2, 12}, {4, 6}, {6, 4}, {12, 2}, {24, 1}});
    AFormateur.LireChaine(valeurs.RepertoireSauvegarde);
    valeurs.RepertoireSauvegarde = valeurs.RepertoireSauvegarde.trimmed();
    double ignore = 0;
    AFormateur.LireDouble(ignore);
    valeurs.DateDerniereSauvegarde = TDateTime();
    FSauvegarde->AffecterValeurs(valeurs);
}

TNetParametresSauvegardeMonoposte::TNetParametresSauvegardeMonoposte(TNetBaseTrans* ABase, TParametresSauvegarde* AParametres)
    : TNetParametresSauvegarde(ABase, AParametres, QStringLiteral("PRMSAUVMONO")) {}

void TNetParametresSauvegardeMonoposte::LireAvant11(TBinaryFormatter& AFormateur) {
    TypeParametresSauvegarde valeurs = FSauvegarde->GetRec();
    valeurs.SauvegardeActive = LireOctetSauvegarde(AFormateur);
    AFormateur.LireChaine(valeurs.RepertoireSauvegarde);
    int32_t indice = 0;
    AFormateur.LireInteger(indice);
    valeurs.FrequenceSauvegarde = Frequence(indice, {{1, 12}, {2, 6}, {3, 4}, {4, 2}, {5, 1}});
    double ignore = 0;
    AFormateur.LireDouble(ignore);
    valeurs.DateDerniereSauvegarde = TDateTime();
    FSauvegarde->AffecterValeurs(valeurs);
}

TNetParametresArchivage::TNetParametresArchivage(TNetBaseTrans* ABase, TParametresArchivage* AParametres)
    : TCustomNetParametresSauvegardeArchivage(ABase, AParametres, QStringLiteral("PRMARCHV")), FArchivage(AParametres) {}

void TNetParametresArchivage::LireAvant11(TBinaryFormatter& AFormateur) {
    TypeParametresArchivage valeurs = FArchivage->GetRec();
    valeurs.ArchivageActif = LireOctetSauvegarde(AFormateur);
    AFormateur.LireDouble(valeurs.HeureArchivage.Valeur);
    AFormateur.LireInteger(valeurs.NombreArchivesMax);
    AFormateur.LireChaine(valeurs.RepertoireArchivage);
    valeurs.RepertoireArchivage = valeurs.RepertoireArchivage.trimmed();
    AFormateur.LireDouble(valeurs.DateProchainArchivage.Valeur);
    const bool avec = LireOctetSauvegarde(AFormateur);
    valeurs.AvecPhoto = avec;
    valeurs.AvecDocJoint = avec;
    valeurs.AvecLettreType = avec;
    FArchivage->AffecterValeurs(valeurs);
}

} // namespace zv
