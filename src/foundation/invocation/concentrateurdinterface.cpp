#include "foundation/invocation/concentrateurdinterface.h"

#include <QtCore/QVarLengthArray>

namespace zv {

// --- TConcentrateurDInterface ---

TConcentrateurDInterface::~TConcentrateurDInterface() = default;

void TConcentrateurDInterface::Initialiser(IInfoServiceInvocable* ADescription) {
    std::unique_ptr<TRelaisServiceInvocableBase> relais = CreerRelais(ADescription->GetGuid(), this);
    FDescription = ADescription;
    FInterfaceGeneree = std::move(relais);
}

Ref<IInterface> TConcentrateurDInterface::GetInterfaceGeneree() const {
    return FInterfaceGeneree ? Ref<IInterface>(FInterfaceGeneree->GetInterface()) : Ref<IInterface>();
}

int32_t TConcentrateurDInterface::Executer(int32_t ANumero, TypeCadreAppel ACadre) {
    switch (ANumero) {
    case 0:
        return RepondreIInterface(ACadre,
                        QueryInterface(*static_cast<const TGUID*>(ACadre[3]), static_cast<void**>(ACadre[4])), 12);
    case 1:
        return RepondreIInterface(ACadre, _AddRef(), 4);
    case 2:
        return RepondreIInterface(ACadre, _Release(), 4); // the hub may be gone now
    default:
        return 4;
    }
}

int32_t TConcentrateurDInterface::RejouerAppel(IInterface* ACible, int32_t ANumero, TypeCadreAppel ACadre) {
    return zv::RejouerAppel(ACible, FDescription.get(), ANumero, ACadre);
}

bool TConcentrateurDInterface::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    if (TObjetInterfacable::GetInterfaceInterne(AIID, AObjet))
        return true;
    if (FDescription && FInterfaceGeneree && AIID == FDescription->GetGuid()) {
        *AObjet = FInterfaceGeneree->GetPointeurInterface();
        return true;
    }
    return false;
}

// --- TConcentrateurInvocateurMultiple ---

int32_t TConcentrateurInvocateurMultiple::Executer(int32_t ANumero, TypeCadreAppel ACadre) {
    if (ANumero < 3 || !FDescription || ANumero >= FDescription->GetNombreMethodes())
        return TConcentrateurDInterface::Executer(ANumero, ACadre);
    const Ref<IInterface> garde(static_cast<IInvocateurMultipleInterface*>(FInvocateur));
    const TInfoMethodeServiceInvocable* methode = FDescription->GetInfoMethodeDIndice(ANumero);
    const int32_t taille = methode->FTaillePile;
    if (FInvocateur->FSuspensions != 0)
        return taille;
    const QList<Ref<IInterface>> abonnes = FInvocateur->FAbonnes;
    if (abonnes.isEmpty())
        return taille;
    // The subscribers see the caller's arguments; their results go nowhere.
    QVarLengthArray<void*, 16> cadre(ACadre, ACadre + (taille + 8) / 4);
    if (methode->GetNombreParametres() > 0) {
        const TInfoParametreServiceInvocable* resultat = methode->GetIEmeInfoParametre(0);
        if (resultat->FNom == QLatin1String("Result"))
            cadre[resultat->FOffset / 4] = nullptr;
    }
    for (const Ref<IInterface>& abonne : abonnes)
        RejouerAppel(abonne.get(), ANumero, cadre.data());
    return taille;
}

// --- TObjInvocateurMultipleInterface ---

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(IInfoServiceInvocable* ADescription)
    : TObjetInterfacable(true),
      FConcentrateur(CreerObjet<TConcentrateurInvocateurMultiple>(this)),
      FDescription(ADescription) {
    FConcentrateur->SetConteneur(static_cast<IInvocateurMultipleInterface*>(this), false);
    FConcentrateur->Initialiser(ADescription);
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() = default;

void TObjInvocateurMultipleInterface::GetInvocateur(Ref<IInterface>& AInvocateur) {
    AInvocateur = FConcentrateur->GetInterfaceGeneree();
}

void TObjInvocateurMultipleInterface::Ajouter(IInterface* AAbonne) {
    if (!AAbonne)
        return;
    Ref<IInterface> abonne(AAbonne);
    void* interface = nullptr;
    if (AAbonne->QueryInterface(FDescription->GetGuid(), &interface) != S_OK)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    const Ref<IInterface> rendue = Ref<IInterface>::Attacher(AAbonne); // the reference QueryInterface took
    for (const Ref<IInterface>& present : std::as_const(FAbonnes))
        if (present.get() == AAbonne)
            return;
    FAbonnes.append(std::move(abonne));
}

void TObjInvocateurMultipleInterface::Enlever(IInterface* AAbonne) {
    for (qsizetype i = 0; i < FAbonnes.size(); ++i)
        if (FAbonnes.at(i).get() == AAbonne) {
            // Released once out of the list.
            const Ref<IInterface> retire = FAbonnes.takeAt(i);
            return;
        }
}

bool TObjInvocateurMultipleInterface::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IAvecInfoServiceInvocable>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

} // namespace zv
