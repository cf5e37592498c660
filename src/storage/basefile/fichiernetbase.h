#pragma once
// The base file as its base sees it: name and extension, the open network file, the units to
// write in order, and the formatter in use. It reads a whole base file, writes one in a single
// copy (built in memory first, so a failure leaves the file on disk as it was), appends the
// commands made between two saves, and flushes.

#include "storage/basefile/commandes.h"
#include "storage/units/fichierreseau.h"
#include "storage/units/netdonnee.h"

#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace zv {

class TBinaryFormatter;
class TNetBase;
class TNetFormatter;

class TFichierNetBase : public TImplemente<TObjetInterfacable, INetEnvoiPartiel> {
    ZV_CLASSE(TFichierNetBase, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TFichierNetBase(TNetBase* ABase, const QString& AExtension);
    ~TFichierNetBase() override;

    // The extension, ".zvn" for the application's bases; the file name always carries it.
    void SetExtension(const QString& AExtension);
    // The extension of ANom, when it has one, becomes the extension; without one it stays.
    void PrendreExtension(const QString& ANom);
    const QString& GetExtension() const noexcept { return FExtension; }
    const QString& GetNomFichier() const noexcept { return FNomFichier; }
    // Nothing for an empty name; with APrendreExtension the name's own extension, when it has one,
    // becomes the extension.
    virtual bool SetNomFichier(const QString& ANom, bool APrendreExtension, Ref<IErreur>& AErreur);

    bool EstOuvert() const;
    bool Existe() const;
    // True when the file did not exist or was deleted.
    bool Supprimer();
    TFichierReseau* GetFichierReseau() const noexcept { return FFichierReseau.get(); }
    void SetFichierReseau(std::unique_ptr<TFichierReseau> AFichier);
    // Gives the file object AFichier to read and write through, and hands back the one it had.
    std::unique_ptr<TFichierReseau> EchangerFichierReseau(std::unique_ptr<TFichierReseau> AFichier) {
        FFichierReseau.swap(AFichier);
        return AFichier;
    }
    TNetBase* GetNetBase() const noexcept { return FBase; }
    TypeModeOuvertureFichier ModeOuverture() const noexcept { return FModeOuverture; }

    // Closes any open file, then creates the file in AMode ("Impossible de créer le fichier %s").
    virtual bool Creer(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur);
    // Opens the existing file in AMode when not open ("Le fichier %s n'existe pas", "Impossible
    // d'ouvrir le fichier %s").
    bool Ouvrir(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur);
    void Fermer();
    // Clears the commands-appended flag and pushes the file's buffers to the disk; raises
    // EExceptionEcritureFichierPhysique on failure.
    void Flush();
    int64_t Taille() const;
    // A missing or invalid open file raises EExceptionEcritureFichier "Fichier ouvert invalide", or
    // with ARouvrir is opened again in the base's mode ("RéOuverture fichier impossible").
    void VerifierOuvert(bool ARouvrir);

    // Units to write, in order, no unit twice; a unit freed leaves the list.
    void AjouterNetDonnee(TCustomNetDonnee* ADonnee);
    const std::vector<TCustomNetDonnee*>& NetDonnees() const noexcept { return FNetDonnees; }
    bool CommandesAjoutees() const noexcept { return FCommandesAjoutees; }
    // Appends the blocks of the commands to write into the file, in one copy at its end.
    void EcrireCommandes(const QList<TypeCommandeSerialisee>& ACommandes, Ref<IErreur>& AErreur);
    // Writes the whole file into AFormateur as a length-prefixed stream.
    void EcrireDansFormateur(TBinaryFormatter& AFormateur);

    // Reads the whole file; AListeTables receives the class names of the in-memory tables read.
    void Lire(QStringList& AListeTables, Ref<IErreur>& AErreur);
    // Writes the whole base into ACible, or into the open file (none). A physical failure of the
    // final copy or flush is retried once, after reopening, with AReessayer.
    void Ecrire(TBinaryFormatter* ACible, bool AReessayer, Ref<IErreur>& AErreur);

    // The parameter blocks of the base; nothing here.
    virtual void LireParametres(TNetFormatter&) {}
    virtual void EcrireParametres(TNetFormatter&) {}

    void ActiverEnvoiPartiel() override { SetEnvoiPartiel(true); }
    void DesactiverEnvoiPartiel() override { SetEnvoiPartiel(false); }
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

protected:
    // Replaces the open file's content by the bytes of ASource; answers the bytes copied.
    virtual int64_t CopierDansFichier(TStream* ACible, TMemoryStream& ASource);
    void LireNetDonnees(TNetFormatter& AFormateur, QStringList& AListeTables, Ref<IErreur>& AErreur);
    void LireCommandes(TNetFormatter& AFormateur, Ref<IErreur>& AErreur);

private:
    void EcrireUneFois(TBinaryFormatter* ACible, Ref<IErreur>& AErreur);

    bool FEnvoiPartiel = false;
    QString FExtension;
    QString FNomFichier;
    std::vector<TCustomNetDonnee*> FNetDonnees;
    bool FCommandesAjoutees = false;
    TNetBase* FBase;
    TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
    std::unique_ptr<TFichierReseau> FFichierReseau;
};

} // namespace zv
