#include "storage/sessions/contexteserialisation.h"

namespace zv {

void TContexteSerialisation::SetObjetNomme(const QString& ANom, TObject* AObjet) {
    if (AObjet)
        FObjets.insert(ANom, AObjet);
    else
        FObjets.remove(ANom);
}

void TContexteSerialisation::SetInterfaceNommee(const QString& ANom, IInterface* AValeur) {
    if (AValeur)
        FInterfaces.insert(ANom, Ref<IInterface>(AValeur));
    else
        FInterfaces.remove(ANom);
}

} // namespace zv
