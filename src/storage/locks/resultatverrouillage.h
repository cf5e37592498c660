#pragma once
// What the opening of a base file tells about each open mode it tries: the handler hears every
// failed mode, with the mode tried next, and the one that succeeded; a failure it raises stops the
// opening.

#include "foundation/core/objetinterfacable.h"
#include "storage/locks/modeouverture.h"

namespace zv {

class TFichierNetBase;
class TNetBase;

class IGestionResultatVerrouillageFichier : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D93B4E27-6C1A-4F85-A0E2-5B8C7F19D364}");
    // AMode failed on the file of AFichier; AModeSuivant is the mode tried next, GOF_Aucun after the last.
    virtual void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TFichierNetBase* AFichier,
                                TypeModeOuvertureFichier AModeSuivant) = 0;
    virtual void SuccesOuverture() = 0;
};

class TCustomGestionnaireResultatVerrouillageFichier
    : public TImplemente<TObjetInterfacable, IGestionResultatVerrouillageFichier> {
    ZV_CLASSE(TCustomGestionnaireResultatVerrouillageFichier, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TCustomGestionnaireResultatVerrouillageFichier() : TImplemente(true) {}

    void SuccesOuverture() override {}

    // A silenced handler shows nothing.
    void SetSilencieux(bool AValeur) noexcept { FSilencieux = AValeur; }
    bool Silencieux() const noexcept { return FSilencieux; }

    // Raises EExceptionVerrouillageFichier saying why the file of AFichier could not be opened
    // (read only, in use, or no right to create it), with its full path; with AAfficher, the
    // message is first shown to the user unless the handler is silenced. With the mode refused,
    // a detail names it and the mode another opening holds the file in (DetailEchecVerrouillage).
    [[noreturn]] void SignalerEchecVerrouillage(TNetBase* ANetBase, TFichierNetBase* AFichier, bool AAfficher,
                                                TypeModeOuvertureFichier AMode = TypeModeOuvertureFichier::GOF_Aucun);

private:
    bool FSilencieux = false;
};

// The message for a file that could not be opened: "la base %s est en lecture seule.", "la base %s
// est en cours d'utilisation." or "Vous ne possédez pas les droits permettant d'écrire le fichier %s".
QString MessageEchecVerrouillage(const QString& AChemin);

// "Ouverture en <mode> refusée : une autre ouverture tient le fichier en <mode>.", or without the
// holder when no other opening holds AChemin: "Ouverture en <mode> refusée.".
QString DetailEchecVerrouillage(const QString& AChemin, TypeModeOuvertureFichier AMode);

// An auxiliary base stops at its first refused mode, showing nothing.
class TGestionnaireResultatVerrouillageFichierAuxiliaire : public TCustomGestionnaireResultatVerrouillageFichier {
    ZV_CLASSE(TGestionnaireResultatVerrouillageFichierAuxiliaire, TCustomGestionnaireResultatVerrouillageFichier)
public:
    void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TFichierNetBase* AFichier,
                        TypeModeOuvertureFichier) override {
        SignalerEchecVerrouillage(ANetBase, AFichier, false, AMode);
    }
};

} // namespace zv
