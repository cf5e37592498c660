#pragma once
// Certificate stores. On this platform a store is a folder holding one PEM file per certificate,
// named after its SHA-1 thumbprint ("<40 hexadecimal digits>.crt"); its handle is the folder's
// path. The system stores are the folders of DossierMagasinsSysteme, one per store name.

#include "foundation/crypto/certificat.h"

#include <QtCore/QList>

namespace zv {

class IMagasinCertificats : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{EFB255D9-8E5D-4655-94E5-687C46936CA1}");
    // The store's folder, empty when none is held.
    virtual QString GetHandle() = 0;
    virtual void SetHandle(const QString& AHandle) = 0;
    // Every certificate of the store, each in its own context, in the order of their file names;
    // a file that holds no certificate is skipped.
    virtual QList<Ref<ICertificat>> GetCertificats() = 0;
    // Adds the certificate, replacing an identical one; ANouveau is the certificate as stored.
    // When ADescripteur is given and the certificate's private key is found, the key's container
    // gets those rights. A failure raises "Échec de l'ajout d'un certificat dans un magasin de
    // certificats [0x%0:.8x] : %1:s".
    virtual void Ajouter(ICertificat* ACertificat, const QString& ADescripteur, Ref<ICertificat>& ANouveau) = 0;
    // The first certificate with that SHA-1 thumbprint, or none.
    virtual Ref<ICertificat> ChercherParEmpreinte(const std::array<uint8_t, 20>& AEmpreinte) = 0;
    // The first certificate whose subject contains ASujet, case ignored, or none.
    virtual Ref<ICertificat> ChercherParSujet(const QString& ASujet) = 0;
};

class TMagasinCertificats : public TImplemente<TObjetInterfacable, IMagasinCertificats> {
    ZV_CLASSE(TMagasinCertificats, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TMagasinCertificats() : TImplemente(true) {}

    QString GetHandle() override { return FDossier; }
    void SetHandle(const QString& AHandle) override { FDossier = AHandle; }
    QList<Ref<ICertificat>> GetCertificats() override;
    void Ajouter(ICertificat* ACertificat, const QString& ADescripteur, Ref<ICertificat>& ANouveau) override;
    Ref<ICertificat> ChercherParEmpreinte(const std::array<uint8_t, 20>& AEmpreinte) override;
    Ref<ICertificat> ChercherParSujet(const QString& ASujet) override;

private:
    QString FDossier;
};

// An empty store.
Ref<IMagasinCertificats> CreerMagasinCertificats();
// The existing system store ANom of the machine (AMachine) or of the current user; raises
// "Impossible d'ouvrir le magasin de certificats "%0:s" [0x%1:.8x] : %2:s" when there is none or
// when ANom is not a plain name.
Ref<IMagasinCertificats> OuvrirMagasinSysteme(const QString& ANom, bool AMachine);

// The folder of the system stores: by default "/var/lib/zorvane/Certificats" for the machine and
// "Zorvane/Certificats" in the user's data folder.
QString DossierMagasinsSysteme(bool AMachine);
void DefinirDossierMagasinsSysteme(bool AMachine, const QString& ADossier);

} // namespace zv
