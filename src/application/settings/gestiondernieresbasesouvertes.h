#pragma once
// The recently opened bases, most recent first, kept in the section "DernieresBasesLues" of the
// program's settings file:
//
//     <DernieresBasesLues VERSION="1">
//         <NbMaxBasesVisibles>10</NbMaxBasesVisibles>
//         <NbBasesMemorisees>2</NbBasesMemorisees>
//         <BasesMemorisees0>/srv/bases/lycee.zv</BasesMemorisees0>
//         <BasesMemorisees1>/srv/bases/college.zv</BasesMemorisees1>
//     </DernieresBasesLues>
//
// The list also gives the default folder and file of the open and create dialogs
// (CheminParDefautBase). Reading and writing never raise from here.

#include "application/settings/persistanceparametresapplicatif.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/invocateurmultiple.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace zv {

enum class TypeEvenementBasesOuvertes : uint8_t {
    evt_ChangementOrdre,  // the list changed
    evt_ChangementNbBases // the number shown changed
};

using TEvenementBasesOuvertes = TMethode<void(TypeEvenementBasesOuvertes AEvenement)>;

class IGestionDernieresBasesOuvertes : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8FD77D2A-1723-4616-A1FA-149F6DF9BD12}");
    // How many the menus show.
    virtual int32_t GetNbMaxBasesVisibles() = 0;
    // At most GetNbMaxBasesMemorisees; saves and tells evt_ChangementNbBases.
    virtual void SetNbMaxBasesVisibles(int32_t ANombre) = 0;
    // How many paths the list holds at most.
    virtual int32_t GetNbMaxBasesMemorisees() = 0;
    virtual int32_t GetNbBases() = 0;
    // 0 is the most recent; "" beyond the last.
    virtual QString GetBase(int32_t AIndex) = 0;
    virtual void GetEvenement(Ref<IInvocateurMultiple<TEvenementBasesOuvertes>>& AEvenement) = 0;
    // Adding puts the path first (moved when listed, the oldest dropped from a full list);
    // removing deletes it when listed. Paths compare exactly. Saves and tells evt_ChangementOrdre.
    virtual void Memoriser(const QString& AChemin, bool AAjouter) = 0;
};

class TGestionDernieresBasesOuvertes : public TImplemente<TObjetInterfacable, IGestionDernieresBasesOuvertes> {
    ZV_CLASSE(TGestionDernieresBasesOuvertes, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Loads the section at once from the store's own document (a section of a model is ignored).
    // Without a store nothing is read or written. ANombreMaxMemorise is taken up to 99.
    TGestionDernieresBasesOuvertes(IPersistanceParametresApplicatif* APersistance, int32_t ANombreMaxMemorise);

    int32_t GetNbMaxBasesVisibles() override { return FNbMaxBasesVisibles; }
    void SetNbMaxBasesVisibles(int32_t ANombre) override;
    int32_t GetNbMaxBasesMemorisees() override { return FNbMaxBasesMemorisees; }
    int32_t GetNbBases() override { return int32_t(FBases.size()); }
    QString GetBase(int32_t AIndex) override;
    void GetEvenement(Ref<IInvocateurMultiple<TEvenementBasesOuvertes>>& AEvenement) override;
    void Memoriser(const QString& AChemin, bool AAjouter) override;

private:
    void Charger();
    void Sauver();
    void Notifier(TypeEvenementBasesOuvertes AEvenement);

    Ref<IPersistanceParametresApplicatif> FPersistance;
    Ref<IInvocateurMultiple<TEvenementBasesOuvertes>> FEvenement;
    int32_t FNbMaxBasesMemorisees;
    int32_t FNbMaxBasesVisibles = 10;
    QStringList FBases;
};

// The default path of an open or create dialog for files of AExtension (".zv"): with the list of
// recent bases registered (and able to hold a path), the most recent one, or "<its folder>*.zv"
// when it has another extension and does not exist; without it, the program's folder, then
// ASousDossier, then "*.zv". When the folder of that path does not exist, "*.zv". A default
// ("*" in it) is emptied with AViderSiDefaut.
void CheminParDefautBase(const QString& AExtension, const QString& ASousDossier, bool AViderSiDefaut, QString& AChemin);

} // namespace zv
