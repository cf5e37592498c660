#pragma once
// The base's own copies of the users and user groups of the users base, which every owner,
// creator and recipient of the base names. Creating, renaming and deleting a copy and handing
// over what a user copy owns are reserved to administrators of the data server.
//
// A copy still in use is not deleted: a user copy owning data or named as a course's creator or
// last modifier or in a booking request, a group copy with members or addressed by a booking
// request. A user copy named only in access protections goes with them and with its staff record.
// The services of the other records are asked through the base's proxy list when the base has
// them; otherwise the records are changed directly, in the same transaction.

#include "foundation/types/version.h"
#include "model/users/interfacescopiesutilisateurs.h"
#include "services/servicebase.h"

namespace zv {

class TServiceCopieUtilisateur : public TImplemente<TServiceZV, IServiceCopieUtilisateur> {
    ZV_CLASSE(TServiceCopieUtilisateur, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceCopieUtilisateur(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const QString& ANom, const QString& APrenom) override;
    Ref<IResultat> Supprimer(uint32_t ANumeroCopieUtilisateur) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCopieUtilisateur, TypeOptionOperationTableau AOption) override;
    // Subjects, resources, courses, students, calendars, curricula, families, course models and
    // modules, kind after kind; a kind that fails does not stop the others, and when the copy
    // still owns data afterwards TResultatBaseModificationImpossible is raised.
    void TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) override;

protected:
    void RecenserProxies() override;

private:
    void SupprimerCopie(uint32_t ANumeroCopieUtilisateur);
};

class TServiceCopieGroupeUtilisateur : public TImplemente<TServiceZV, IServiceCopieGroupeUtilisateur> {
    ZV_CLASSE(TServiceCopieGroupeUtilisateur, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceCopieGroupeUtilisateur(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString& ANom) override;
    Ref<IResultat> Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

// Brings the copies of the users base's groups and users, and the staff records of the users, in
// line with the users base of the process. A copy is never deleted: one whose original is gone
// keeps its records and loses its link (NoOriginal 0). The synchronisations run in the base's
// internal scope, write the tables directly and stop at the first exception, keeping what they
// changed. Without a users base they change nothing.
class TServiceAdministreUtilisateur : public TImplemente<TServiceZV, IServiceAdministreUtilisateur> {
    ZV_CLASSE(TServiceAdministreUtilisateur, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAdministreUtilisateur(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    // Called from outside the base's internal scope, each synchronisation needs an administrator
    // of the data server.
    // The groups, then the users (AVersionLue: the version of the base as it was read), then the
    // staff records with deletion.
    void SynchroniserGeneral(const TypeVersion& AVersionLue) override;
    void SynchroniserCopieGroupeUtilisateur() override;
    // Below version 8 a copy named after a user's login (and without first name) is that user's.
    void SynchroniserCopieUtilisateur(const TypeVersion& AVersionLue) override;
    // A staff record for each copy of a user with a group for this base; with AAvecSuppression,
    // the staff record of a copy whose user is gone or has no group any more is deleted.
    void SynchroniserPersonnel(bool AAvecSuppression) override;

protected:
    void RecenserProxies() override;
};

class TProxiesServicesLocauxZV;

// The step of a base's local services that has the base's copies follow the users base each time
// the base has been read (or made new), with the version of what was read; a failure is journaled
// and leaves the base as read.
void EtapeSynchronisationUtilisateurs(TProxiesServicesLocauxZV& AProxies, TBaseXiZV& ABase);

} // namespace zv
