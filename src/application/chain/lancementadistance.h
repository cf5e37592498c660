#pragma once
// Two process-wide facts about how the program was started: from a network drive (or as a local
// copy of an executable that lives on one), and as a system service ("-svc" or "/svc").
//
// Whoever starts a local copy in place of a program on a network drive writes the switches
// "-CopieLocale", "-ExeOriginal <path>" and "-Contexte <text>"; this program only reads them.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>

#include <memory>

namespace zv {

class TLancementADistance {
public:
    // Read from the command line and the executable's folder, once.
    TLancementADistance();

    bool EstLanceSurDisqueDistant() const noexcept { return FEstLanceSurDisqueDistant; }
    bool EstInitialementLanceSurDisqueDistant() const noexcept { return FEstInitialementLanceSurDisqueDistant; }
    const QString& ExeOriginalDistant() const noexcept { return FExeOriginalDistant; }
    // The original executable then every argument but the three switches of the local copy (and
    // the values of "ExeOriginal" and "Contexte"), each followed by a blank. An argument holding
    // a blank or a double quote is written between double quotes, inner quotes doubled, so that
    // a path with spaces comes back whole (QProcess::splitCommand reads it so).
    QString LigneDeCommandeOriginale() const;

private:
    bool FEstLanceSurDisqueDistant = false;
    bool FEstInitialementLanceSurDisqueDistant = false;
    QString FExeOriginalDistant;
};

class TSingletonLancementADistance : public TClasseFinalisable {
public:
    static bool EstLanceSurDisqueDistant();
    static bool EstInitialementLanceSurDisqueDistant();
    static QString ExeOriginalDistant();
    static QString LigneDeCommandeOriginale();
    static void Finaliser();

private:
    static const TLancementADistance& Lancement();
};

// Why a service run stops, reported as its exit code (0, 1000, 1001, 1002, 1003).
enum class TypeRaisonArretServiceNT : uint8_t {
    RA_NonSpecifiee,
    RA_MiseAJour,
    RA_TropInstancesLancees,
    RA_ServeurMemeContexteExecution,
    RA_FichierControleIncorrect
};

uint32_t CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison);

// The run as a system service. This edition never registers a service run, so the stop reason
// and the end report go nowhere; the command line alone tells whether it was started as one.
class TSingletonServiceNTMaravel : public TClasseNonInstanciable {
public:
    // Whether the command line holds "svc" after "-" or "/", case ignored.
    static bool EstLance();
    static void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison);
    static void SignalerFinApplicationAuServiceControlManager();
};

} // namespace zv
