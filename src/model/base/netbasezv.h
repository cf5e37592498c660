#pragma once
// The application's base on disk. TNetBaseZV declares what a base file holds and in which order:
// "PARAMBASE" with the twenty parameter blocks bound to the database's blocks, the stored tables of
// tablesstockeeszv.h, then "NOTIFICATIONS". Its file object, TNetFichierParametresZV, reads and
// writes the "PARAM" block in the layout of every file version. TNetBaseClientServeurZV is the
// class the program opens its bases with: it refuses files too old to read and copies the folder
// of external files after a save as.

#include "storage/sessions/netbasetrans.h"
#include "storage/sessions/netparametresbase.h"

#include <vector>

namespace zv {

class IProgression;
class TBaseXiZV;
class TNetParametresBaseZV;

// Makes the progression of a long step: its title and its number of steps.
class IDebutProgression : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4C2E8B17-D6A3-4F90-8E51-B27A9C03F6D4}");
    virtual Ref<IProgression> DebuterProgression(const QString& ATitre, int32_t ANombrePas) = 0;
};

class TNetBaseZV;

// "PARAMBASE" of the application: its blocks, in declaration order, are bound to the database's
// blocks for as long as the unit lives.
class TNetDonneeParametresBaseZV : public TNetDonneeParametresBase {
    ZV_CLASSE(TNetDonneeParametresBaseZV, TNetDonneeParametresBase)
public:
    explicit TNetDonneeParametresBaseZV(TNetBaseZV* ABase);
    // Unbinds the blocks from the database's.
    ~TNetDonneeParametresBaseZV() override;

    // Binds ABloc (none is ignored) to its in-memory block and keeps it.
    void AjouterBloc(std::unique_ptr<TNetParametresBaseZV> ABloc);
    const std::vector<TNetParametresBaseZV*>& Blocs() const noexcept { return FBlocs; }
    // None for an unknown tag.
    TNetParametresBaseZV* Bloc(const QString& ATag) const;
    // The base is going: the unit no longer tells it of its end.
    void OublierBase() noexcept { FBaseZV = nullptr; }

private:
    TNetBaseZV* FBaseZV;
    std::vector<TNetParametresBaseZV*> FBlocs;
    // The blocks are bound to the database's (not for a clone).
    bool FLies;
};

class TNetBaseZV : public TNetBaseTrans {
    ZV_CLASSE(TNetBaseZV, TNetBaseTrans)
public:
    // ABaseXi: the database, not owned, freed after the base.
    TNetBaseZV(int32_t APosition, TBaseXiZV* ABaseXi, TListeNetFormatterClass* AFormatters, uint32_t AEtats = 0);
    ~TNetBaseZV() override;

    TBaseXiZV* BaseXiZV() const noexcept { return FBaseXiZV; }

    // "PARAMBASE", then each parameter block made over the database's block of its class,
    // attached to it.
    void DeclarerParametres() override;
    // The parameters, the stored tables in file order, then "NOTIFICATIONS".
    void DeclarerNetDonnees() override;

    TNetDonneeParametresBaseZV* DonneeParametres() const noexcept { return FDonneeParametres; }
    // The stored block of tag ATag; none before the units are declared.
    TNetParametresBaseZV* NetParametres(const QString& ATag) const;

    // After a save as, AAncienNom being the name before; nothing here.
    virtual void ApresEnregistrerSous(const QString& AAncienNom, IDebutProgression* AProgression);
    void ApresEnregistrerSous(const QString& AAncienNom) override { ApresEnregistrerSous(AAncienNom, nullptr); }

protected:
    // A base of this class on the same database that only writes (state 9): the copies and the
    // recovery copy go through it.
    std::unique_ptr<TNetBase> CreerClone() override;
    // The configuration block forgets the training dates; the properties block takes the moment of
    // the write (0 for a write whose content must not depend on it, state 13).
    void AvantEcriture(Ref<IErreur>& AErreur) override;

private:
    friend class TNetDonneeParametresBaseZV;
    void SurEvenement(TypeEvenementNetBase AEvenement);

    TBaseXiZV* FBaseXiZV;
    // Owned by the base's units; none once freed.
    TNetDonneeParametresBaseZV* FDonneeParametres = nullptr;
    int32_t FAbonnement = 0;
};

class TNetBaseClientServeurZV : public TNetBaseZV {
    ZV_CLASSE(TNetBaseClientServeurZV, TNetBaseZV)
public:
    using TNetBaseZV::TNetBaseZV;

    // The inherited verdict; without one, a file of the application's formats is accepted down to
    // the first version number of the program minus 3, and refused below with the version to go
    // through first.
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override;
    // Unless the companion folder keeps its path, the new one is replaced by a copy of the old one
    // (links are not followed, nothing is written outside the new folder).
    void ApresEnregistrerSous(const QString& AAncienNom, IDebutProgression* AProgression) override;
    using TNetBaseZV::ApresEnregistrerSous;
    // The inherited transaction, with the information of the base's transaction participants
    // appended in their order (participantstransaction.h).
    Ref<ITransactionBase> DebuterTransaction(bool ASimulation) override;

protected:
    // The inherited step; what it reports is dropped.
    void ApresLecture(Ref<IErreur>& AErreur) override;
};

// The base file of the application (".zvn"): its "PARAM" block holds the parameter blocks of the
// base, in the layout of the file's version.
class TNetFichierParametresZV : public TFichierNetBaseVerrouille {
    ZV_CLASSE(TNetFichierParametresZV, TFichierNetBaseVerrouille)
public:
    explicit TNetFichierParametresZV(TNetBaseZV* ABase);

    // A file newer than the program (three numbers) raises EExceptionAbandonLectureVersionUlterieure
    // before anything is read. Under a change of time grid, the grid read becomes the old one and
    // the chosen grid the base's.
    void LireParametres(TNetFormatter& AFormateur) override;
    void EcrireParametres(TNetFormatter& AFormateur) override;

private:
    TNetBaseZV* FBaseZV;
};

} // namespace zv
