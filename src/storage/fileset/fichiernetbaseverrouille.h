#pragma once
// The base file as a base opens it: locked in its open mode for as long as it is open (the lock
// lives on a descriptor of its own, so reopening the file never drops it), saved by replacing it
// whole (temporary file, flush, lock, rename), commands appended and on the disk before a commit
// returns. Opening tries a list of modes in order; reading works on a copy of the file in memory.

#include "storage/basefile/fichiernetbase.h"
#include "storage/locks/ecrituresure.h"
#include "storage/locks/modeouverture.h"

namespace zv {

class IGestionResultatVerrouillageFichier;

// Asked, when a base is opened in a mode that writes, whether a newer recovery copy must be used
// instead; ATexte is then the text of the abandon.
class IGestionRecuperation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{2F6A9C14-B7E3-4D52-8A0F-C61E93B7D528}");
    virtual bool UtiliserRecuperation(const QString& ANomFichier, QString& ATexte) = 0;
};

class TFichierNetBaseVerrouille : public TFichierNetBase {
    ZV_CLASSE(TFichierNetBaseVerrouille, TFichierNetBase)
public:
    using TFichierNetBase::TFichierNetBase;

    // Takes AMode's lock, then opens the file in AMode. False, with AErreur, when either fails.
    bool OuvrirVerrouille(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur);
    // Creates the file, then takes AMode's lock on it.
    bool Creer(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur) override;
    // Closes the file and drops its lock.
    void FermerVerrou();
    const TVerrouOuverture& Verrou() const noexcept { return FVerrou; }
    // Cuts the file to ALongueur (a torn command block at its end) when its mode writes.
    bool Couper(int64_t ALongueur);
    // The same cut, kept until AppliquerCoupe (once the open has succeeded) or the next append,
    // which makes it first; closing or replacing the file forgets it, so a failed open leaves the
    // file as it was.
    void DifererCoupe(int64_t ALongueur) noexcept { FCoupeDifferee = ALongueur; }
    bool AppliquerCoupe();

    // Appends the blocks of the commands to write to the file; they are on the disk when it
    // returns. A failure raises EExceptionEcritureFichier and leaves the file as it was.
    void AjouterCommandesDurablement(const QList<TypeCommandeSerialisee>& ACommandes);

    // How saves and appends write (tests stop the process at a step).
    TOptionsEcritureSure FOptionsEcriture;

protected:
    // Replaces the file by ASource without ever writing over it, and keeps it locked.
    int64_t CopierDansFichier(TStream* ACible, TMemoryStream& ASource) override;

private:
    TVerrouOuverture FVerrou;
    int64_t FCoupeDifferee = -1;
};

// Opens the file of ABase by trying AModes in order: a file that exists is opened, one that does
// not is created while the base creates it (states 2 and 10) or writes its own file (state 14), and
// otherwise the mode counts as a success with no file open. Each failed mode is told to
// AGestionResultat with the mode tried next (which may raise to stop), the success too; a mode that
// writes then asks AGestionRecuperation whether a recovery copy must be used instead, which raises
// EExceptionAbandonPourRecuperationBackup. Answers the mode that opened, GOF_Aucun when none did.
TypeModeOuvertureFichier OuvrirFichierParModes(TNetBase& ABase, TFichierNetBaseVerrouille& AFichier,
                                               const TModeOuvertureFichierDynArray& AModes,
                                               IGestionRecuperation* AGestionRecuperation,
                                               IGestionResultatVerrouillageFichier* AGestionResultat);

// Hands a file object a copy in memory of what it reads, and gives its file back afterwards.
class IFournisseurFluxLecture : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A5E07B39-1C64-4F2D-9E83-0B7D4C6A12F9}");
    virtual void Preparer(TFichierNetBase* AFichier) = 0;
    virtual void Restituer(TFichierNetBase* AFichier) = 0;
};

class TFournisseurFluxLecture : public TImplemente<TObjetInterfacable, IFournisseurFluxLecture> {
    ZV_CLASSE(TFournisseurFluxLecture, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TFournisseurFluxLecture() : TImplemente(true) {}

    void Preparer(TFichierNetBase* AFichier) override;
    // The file object opens its file again in the mode it had, or keeps none when none was open.
    void Restituer(TFichierNetBase* AFichier) override;

protected:
    virtual void Remplir(TFichierNetBase* AFichier, TMemoryStream& AFlux) = 0;

private:
    bool FEtaitOuvert = false;
    TypeModeOuvertureFichier FMode = TypeModeOuvertureFichier::GOF_Aucun;
};

// Copies the open, locked base file. A command block torn at its end by a crash is left out, so
// the base reads as it was before that commit; Rapport() then says so.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
    ZV_CLASSE(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)
public:
    const QString& Rapport() const noexcept { return FRapport; }
    // The length read of the file: shorter than the file when a torn block was left out.
    int64_t LongueurLue() const noexcept { return FLongueurLue; }

protected:
    // "Fichier %s non verrouillé" without a lock; a copy of another size than the file raises
    // EExceptionLectureFichier.
    void Remplir(TFichierNetBase* AFichier, TMemoryStream& AFlux) override;

private:
    QString FRapport;
    int64_t FLongueurLue = 0;
};

// Reads a base stored inside another formatter's stream (a byte count, then the bytes).
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
    ZV_CLASSE(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture)
public:
    explicit TFournisseurFluxLectureFluxAgglomere(TBinaryFormatter& AFormateur) : FFormateur(AFormateur) {}

protected:
    void Remplir(TFichierNetBase* AFichier, TMemoryStream& AFlux) override;

private:
    TBinaryFormatter& FFormateur;
};

} // namespace zv
