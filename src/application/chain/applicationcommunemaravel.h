#pragma once
// The link of the application chain shared by every product of the maker: the start-up checks
// (operating system, XML layer, short date format), the interlocutor manager through which
// services are called, the default commit mode, one copy per workstation, and the questions on
// the exclusive mode.

#include "application/chain/applicationmaravel.h"

#include <cstdint>

namespace zv {

struct TFormatSettings;
struct TOptionsEcritureXml;

enum class TypeInfoModeExclusif : uint8_t {
    IME_PassageModeExclusifSupporte,
    IME_ExclusifOn,
    IME_ConsultationTemporaire,
    IME_ChangementAutorise,
    IME_ChangementAutorisePourLesDroitsSeulement
};

class TApplicationCommuneMaravel : public TApplicationDBMaravel {
    ZV_CLASSE(TApplicationCommuneMaravel, TApplicationDBMaravel)
public:
    using TApplicationDBMaravel::TApplicationDBMaravel;

    // The declared application object as this class; EInvalidCast when it is of another class.
    static TApplicationCommuneMaravel* GetApplicationCommuneMaravel();

    // The checks in order, the first failure stopping the start-up; then the interlocutor
    // manager, registered under IGestionnaireInterlocuteurs.
    void Initialize() override;
    // Registers TModeCommitApplication under IModeCommit when no commit mode is registered.
    void LancerApplication() override;
    void Finalize() override;

    virtual QString NomCommercial() { return {}; }
    // Accepts: the system's version is not checked here.
    virtual void VerifierVersionWindows() {}
    // Raises the XML layer's message when its self-test fails (AutoTestXml).
    virtual void VerifierParseurXML();
    // Replaces the short date format by "dd/MM/yyyy" when a date written with it does not read back.
    virtual void VerifierFormatDate();
    virtual bool IsModeExclusifInfo(TypeInfoModeExclusif AInfo);
    bool ChangeModeExclusif(bool AOn, const QString& AChaineCommande, bool AbSilencieux);
    // There is no exclusive mode to change here: true.
    virtual bool ChangeModeExclusif(bool, uint8_t, bool, const QString&, bool) { return true; }
    virtual void GestionContexteTestsUnitaires(bool) {}

    // Whether one of the ANombreMax instance names (ANom, then ANom followed by 2, 3...) is free;
    // the first free one is kept for the life of the process. A copy already running under a
    // name is asked to come to the front.
    bool EstLancementAutorise(const QString& ANom, const QString& AClasseFenetre, int32_t ANombreMax);
    // Raises (with "Cette application ne peut être lancée qu'une seule fois sur ce poste.", or the
    // count's message, when AAvecMessage) when no instance name is free.
    void VerifierNombreLancements(bool AAvecMessage, const QString& ANom, int32_t ANombreMax,
                                  const QString& AClasseFenetre);
};

// Builds, writes and queries a small namespaced document with the XML layer; raises with the
// XML layer's message when anything is not as expected. AOptions: how the document is written.
void AutoTestXml(const TOptionsEcritureXml& AOptions);
// Whether today written with the short date format of AFormatSettings reads back.
bool FormatDateCourteRelisible(const TFormatSettings& AFormatSettings);
// The vendor's address given with the XML layer's message (a setting).
QString& AdresseTelechargementParseurXml();

} // namespace zv
