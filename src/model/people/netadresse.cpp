#include "model/people/netadresse.h"

#include "model/references/listesreference.h"
#include "stored/tables/netxizv.h"

namespace zv {

void TAdresseNetHelper::NetAdresseToAdresse(const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur,
                                            TypeAdresse& AAdresse, const TypeNetAdresse& AAdresseNet) const {
    AAdresse.Adresse1 = AAdresseNet.Adresse1;
    AAdresse.Adresse2 = AAdresseNet.Adresse2;
    AAdresse.Adresse3 = AAdresseNet.Adresse3;
    AAdresse.Adresse4 = AAdresseNet.Adresse4;
    AAdresse.CodePostal = AAdresseNet.CodePostal;
    AAdresse.Ville = IdentVersNumero(FXiLieu, AAdresseNet.IdentLieu, false, ATableCourante, AErreur, true, 0);
    AAdresse.NumeroPays = IdentVersNumero(FXiPays, AAdresseNet.IdentPays, false, ATableCourante, AErreur, true, 0);
    AAdresse.NumeroProvince =
        IdentVersNumero(FXiProvince, AAdresseNet.IdentProvince, false, ATableCourante, AErreur, true, 0);
}

void TAdresseNetHelper::AdresseToNetAdresse(const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur,
                                            TypeNetAdresse& AAdresseNet, const TypeAdresse& AAdresse) const {
    AAdresseNet.Adresse1 = AAdresse.Adresse1;
    AAdresseNet.Adresse2 = AAdresse.Adresse2;
    AAdresseNet.Adresse3 = AAdresse.Adresse3;
    AAdresseNet.Adresse4 = AAdresse.Adresse4;
    AAdresseNet.CodePostal = AAdresse.CodePostal;
    AAdresseNet.IdentLieu = NumeroVersIdent(FXiLieu, AAdresse.Ville, false, ATableCourante, AErreur);
    AAdresseNet.IdentPays = NumeroVersIdent(FXiPays, AAdresse.NumeroPays, false, ATableCourante, AErreur);
    AAdresseNet.IdentProvince = NumeroVersIdent(FXiProvince, AAdresse.NumeroProvince, false, ATableCourante, AErreur);
}

} // namespace zv
