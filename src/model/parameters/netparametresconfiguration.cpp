#include "model/parameters/netparametresconfiguration.h"

#include "foundation/time/customtime.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresconfiguration.h"
#include "records/formatters/binaryformatter.h"

namespace zv {

namespace netparametresconfiguration {

bool LireOctet(TBinaryFormatter& AFormateur) {
    uint8_t octet = 0;
    AFormateur.LireByte(octet);
    return octet != 0;
}

void EcrireOctet(TBinaryFormatter& AFormateur, bool AValeur) {
    AFormateur.EcrireByte(AValeur ? 1 : 0);
}

} // namespace netparametresconfiguration

using namespace netparametresconfiguration;

TNetParametresConfiguration::TNetParametresConfiguration(TNetBaseTrans* ABase, TParametresConfiguration* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("CFG")), FConfiguration(AParametres) {}

void TNetParametresConfiguration::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    TParametresConfiguration& c = *FConfiguration;
    c.SetLienSelonElevesAutresClasses(LireOctet(AFormateur));
    c.SetModulesEtCursusActives(LireOctet(AFormateur));
    c.SetSuiviModificationPageHTML(LireOctet(AFormateur));
    c.SetCFAActive(LireOctet(AFormateur));
    QString texte;
    AFormateur.LireChaine(texte);
    c.SetNomFichierHTML(texte);
    c.SetGestionParEleves(LireOctet(AFormateur));
    c.SetGestionEffectif(LireOctet(AFormateur));
    c.SetConserverTrace(LireOctet(AFormateur));
    uint32_t cardinal = 0;
    AFormateur.LireCardinal(cardinal);
    c.SetJoursConservationJournaux(cardinal);
    AFormateur.LireInteger(c.FDateDebutFormation);
    AFormateur.LireInteger(c.FDateDernierEnregistrementFormation);
    AFormateur.LireChaine(texte);
    c.SetIndicatifSMSDefaut(TexteSansPlusInitial(texte));
    c.FBaseConsultable = LireOctet(AFormateur);
    if (!VersionInferieureA(10, 0, 0)) {
        c.SetGestionDesStages(LireOctet(AFormateur));
        AFormateur.LireCardinal(cardinal);
        c.SetDeviseCoutHoraire(TypeDevise(cardinal & 0xFF));
    }
    if (!VersionInferieureA(11, 0, 0)) {
        AFormateur.LireCardinal(cardinal);
        c.SetGenreLibelleGrille(TypeGenreLibelleGrille(cardinal & 0xFF));
    }
    if (!VersionInferieureA(12, 0, 0)) {
        int32_t taille = 0;
        AFormateur.LireInteger(taille);
        c.SetTailleMaximalePieceJointe(taille);
    }
}

void TNetParametresConfiguration::Ecrire(TBinaryFormatter& AFormateur) {
    TParametresConfiguration& c = *FConfiguration;
    c.FDateDebutFormation = 0;
    c.FDateDernierEnregistrementFormation = 0;
    TNetParametresBase::Ecrire(AFormateur);
    EcrireOctet(AFormateur, c.GetLienSelonElevesAutresClasses());
    EcrireOctet(AFormateur, c.GetModulesEtCursusActives());
    EcrireOctet(AFormateur, c.GetSuiviModificationPageHTML());
    EcrireOctet(AFormateur, c.GetCFAActive());
    AFormateur.EcrireChaine(c.GetNomFichierHTML());
    EcrireOctet(AFormateur, c.GetGestionParEleves());
    EcrireOctet(AFormateur, c.GetGestionEffectif());
    EcrireOctet(AFormateur, c.GetConserverTrace());
    AFormateur.EcrireCardinal(c.GetJoursConservationJournaux());
    AFormateur.EcrireInteger(c.FDateDebutFormation);
    AFormateur.EcrireInteger(c.FDateDernierEnregistrementFormation);
    AFormateur.EcrireChaine(c.GetIndicatifSMSDefaut());
    EcrireOctet(AFormateur, true);
    EcrireOctet(AFormateur, c.GetGestionDesStages());
    AFormateur.EcrireCardinal(uint32_t(c.GetDeviseCoutHoraire()));
    AFormateur.EcrireCardinal(uint32_t(c.GetGenreLibelleGrille()));
    AFormateur.EcrireInteger(c.GetTailleMaximalePieceJointe());
}

TNetParametresStatutProfesseur::TNetParametresStatutProfesseur(TNetBaseTrans* ABase, TParametresStatutProfesseur* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("STPR")), FStatut(AParametres) {}

void TNetParametresStatutProfesseur::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    const bool centiemes = VersionInferieureA(11, 0, 0);
    const auto duree = [&](int32_t AValeur) { return centiemes ? TCustomTime::CentihourToMinute(AValeur) : AValeur; };
    int32_t valeurs[8] = {};
    for (int32_t& valeur : valeurs)
        AFormateur.LireInteger(valeur);
    using S = TParametresStatutProfesseur;
    FStatut->SetAncienApportParDefautProfesseur(duree(valeurs[0]));
    FStatut->SetValeur(S::vsNbMoisParDefaut, valeurs[1]);
    FStatut->SetValeur(S::vsT3MinParDefaut, duree(valeurs[2]));
    FStatut->SetValeur(S::vsCycleT1, valeurs[3]);
    FStatut->SetValeur(S::vsSeuilHSS, duree(valeurs[4]));
    FStatut->SetValeur(S::vsMaxHSS, duree(valeurs[5]));
    FStatut->SetValeur(S::vsSeuilHSA, duree(valeurs[6]));
    FStatut->SetValeur(S::vsMaxHSA, duree(valeurs[7]));
}

void TNetParametresStatutProfesseur::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    AFormateur.EcrireInteger(FStatut->GetAncienApportParDefautProfesseur());
    for (int i = 0; i < TParametresStatutProfesseur::cNombreValeursStatut; ++i)
        AFormateur.EcrireInteger(FStatut->GetValeur(TParametresStatutProfesseur::TypeValeurStatut(i)));
}

} // namespace zv
