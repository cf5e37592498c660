#include "model/parameters/netparametresbase.h"

#include "model/parameters/parametresbase.h"
#include "records/formatters/binaryformatter.h"

namespace zv {

namespace netparametresbase {

bool LireOctetBase(TBinaryFormatter& AFormateur) {
    uint8_t octet = 0;
    AFormateur.LireByte(octet);
    return octet != 0;
}

} // namespace netparametresbase

using namespace netparametresbase;

TNetParametresNotation::TNetParametresNotation(TNetBaseTrans* ABase, TParametresNotation* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("Notation")), FNotation(AParametres) {}

void TNetParametresNotation::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    if (!VersionInferieureA(11, 0, 0)) {
        int32_t bareme = 0;
        AFormateur.LireInteger(bareme);
        FNotation->SetBaremeNotation(bareme);
    }
    if (!VersionInferieureA(12, 0, 0))
        for (int i = 0; i < TParametresNotation::cNombreAffichages; ++i)
            FNotation->SetAffichage(TParametresNotation::TypeAffichageNotation(i), LireOctetBase(AFormateur));
    if (!VersionInferieureA(12, 0, 1)) {
        QString texte;
        AFormateur.LireChaine(texte);
        FNotation->SetHintRattrapage(texte);
    }
}

void TNetParametresNotation::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    AFormateur.EcrireInteger(FNotation->GetBaremeNotation());
    for (int i = 0; i < TParametresNotation::cNombreAffichages; ++i)
        AFormateur.EcrireByte(FNotation->GetAffichage(TParametresNotation::TypeAffichageNotation(i)) ? 1 : 0);
    AFormateur.EcrireChaine(FNotation->GetHintRattrapage());
}

TNetParametresProprietes::TNetParametresProprietes(TNetBaseTrans* ABase, TParametresProprietes* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("PROPRIETES")), FProprietes(AParametres) {}

void TNetParametresProprietes::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    double date = 0;
    AFormateur.LireDateHeure(date);
    LireCanary(AFormateur);
    QString carte;
    AFormateur.LireChaine(carte);
    FProprietes->SetDateDerniereModification(TDateTime(date));
    FProprietes->SetCarteIdentite(carte);
    if (!VersionInferieureA(11, 0, 0)) {
        FProprietes->SetVersionHebergee(LireOctetBase(AFormateur));
        uint32_t options = 0;
        AFormateur.LireCardinal(options);
        FProprietes->SetOptionsVS(TypeOptionsVS(options & 0xFF));
        FProprietes->SetVerificationBaseNecessaire(LireOctetBase(AFormateur));
    }
    if (VersionInferieureA(12, 0, 2))
        FProprietes->SetVerificationBaseNecessaire(true);
}

void TNetParametresProprietes::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    AFormateur.EcrireDateHeure(FProprietes->GetDateDerniereModification().Valeur);
    EcrireCanary(AFormateur);
    AFormateur.EcrireChaine(FProprietes->GetCarteIdentite());
    AFormateur.EcrireByte(FProprietes->GetVersionHebergee() ? 1 : 0);
    AFormateur.EcrireCardinal(FProprietes->GetOptionsVS());
    AFormateur.EcrireByte(FProprietes->GetVerificationBaseNecessaire() ? 1 : 0);
}

TNetParametresModificationTraduction::TNetParametresModificationTraduction(TNetBaseTrans* ABase,
                                                                           TParametresModificationTraduction* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("ModifTraduction")), FModification(AParametres) {}

void TNetParametresModificationTraduction::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    FModification->SetAvecRemplacement(LireOctetBase(AFormateur));
    FRemplacements.clear();
    // Compared on two numbers.
    const TypeVersion version = VersionLecture();
    if (version.Numeros.empty() || TypeVersion::Create(version, 2) >= TypeVersion::Create({11, 0}))
        return;
    int32_t nombre = 0;
    AFormateur.LireInteger(nombre);
    for (int32_t i = 0; i < nombre; ++i) {
        TypeRemplacement remplacement;
        AFormateur.LireChaine(remplacement.ValeurDefaut);
        AFormateur.LireChaine(remplacement.ValeurModifiee);
        FRemplacements.append(remplacement);
    }
}

void TNetParametresModificationTraduction::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    AFormateur.EcrireByte(FModification->GetAvecRemplacement() ? 1 : 0);
}

} // namespace zv
