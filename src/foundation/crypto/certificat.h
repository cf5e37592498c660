#pragma once
// Certificates over OpenSSL. A certificate's context is an OpenSSL X509 certificate; its private
// key, when the machine has it, lies in a key container: a PEM file of the folder of private keys
// (DossierClesPrivees), readable by its owner and at most the program's group (droitswindows.h).
// A certificate finds its key by matching the key's public half, so no path is kept with it.

#include "foundation/time/datetime.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstdint>

struct x509_st;
struct evp_pkey_st;

namespace zv {

enum class TUsageEtendu : uint8_t { ueAuthentificationClient, ueAuthentificationServeur };
using TUsagesEtendus = TEnsemble<TUsageEtendu::ueAuthentificationClient, TUsageEtendu::ueAuthentificationServeur>;

// Forms of a subject name: the values alone, with the attributes' numbers, with their names.
constexpr uint32_t CERT_SIMPLE_NAME_STR = 1;
constexpr uint32_t CERT_OID_NAME_STR = 2;
constexpr uint32_t CERT_X500_NAME_STR = 3;

class ICertificat : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4B874E05-3674-4486-A202-ED29CC1A5BA1}");
    // The certificate held, none when empty; it stays the certificate's.
    virtual x509_st* GetContexte() = 0;
    // Holds AContexte, whose reference it takes over, instead of the certificate held.
    virtual void SetContexte(x509_st* AContexte) = 0;
    // The certificate's DER bytes; raises "Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s".
    virtual QByteArray Serialiser() = 0;
    // Holds the certificate of DER or PEM bytes; raises "Erreur de désérialisation d'un certificat
    // [0x%0:.8x] : %1:s".
    virtual void Deserialiser(const QByteArray& ADonnees) = 0;
    // The subject in the form AType ("CN=serveur, O=Exemple, C=FR" for CERT_X500_NAME_STR), the
    // attributes in their stored order; empty for an empty certificate.
    virtual QString GetNomSujet(uint32_t AType) = 0;
    // From the certificate's extended key usage; empty without it.
    virtual TUsagesEtendus GetUsagesEtendus() = 0;
    // The start and end of validity in local time, time of day dropped.
    virtual TDateTime GetDebutValidite() = 0;
    virtual TDateTime GetFinValidite() = 0;
    // Raises "Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s".
    virtual void GetEmpreinteSha1(std::array<uint8_t, 20>& AEmpreinte) = 0;
    // True, with APresente, when the key was found or is known to be missing; false when a key
    // container could not be read.
    virtual bool ChercherClePrivee(bool& APresente) = 0;
    // Sets the rights of the private key's container from the SDDL descriptor ADescripteur; raises
    // "Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s" without a key and
    // "Impossible de modifier les droits du conteneur de la clé privée du certificat importé
    // [0x%0:.8x] : %1:s" when the rights cannot be set.
    virtual void DonnerDroitsCleePrivee(const QString& ADescripteur) = 0;
    // The signature of the SHA-1 hash of ADonnees with the private key, big-endian.
    virtual QByteArray SignerSha1(const QByteArray& ADonnees) = 0;
};

class TCertificat : public TImplemente<TObjetInterfacable, ICertificat> {
    ZV_CLASSE(TCertificat, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TCertificat() : TImplemente(true) {}
    ~TCertificat() override;

    x509_st* GetContexte() override { return FContexte; }
    void SetContexte(x509_st* AContexte) override;
    QByteArray Serialiser() override;
    void Deserialiser(const QByteArray& ADonnees) override;
    QString GetNomSujet(uint32_t AType) override;
    TUsagesEtendus GetUsagesEtendus() override;
    TDateTime GetDebutValidite() override;
    TDateTime GetFinValidite() override;
    void GetEmpreinteSha1(std::array<uint8_t, 20>& AEmpreinte) override;
    bool ChercherClePrivee(bool& APresente) override;
    void DonnerDroitsCleePrivee(const QString& ADescripteur) override;
    QByteArray SignerSha1(const QByteArray& ADonnees) override;

private:
    // The path of the container holding the certificate's key: 1 found, 0 none, -1 a container
    // could not be read.
    int CheminClePrivee(QString& AChemin);

    x509_st* FContexte = nullptr;
};

// An empty certificate.
Ref<ICertificat> CreerCertificat();

// The private key of the certificate, a new key the caller frees (EVP_PKEY_free); none when the
// machine does not hold it or its container cannot be read.
evp_pkey_st* ClePriveeCertificat(ICertificat* ACertificat);

// The folder of private-key containers ("*.key" files, PEM, unencrypted, protected by their
// permissions); by default "/var/lib/zorvane/ClesPrivees".
QString DossierClesPrivees();
void DefinirDossierClesPrivees(const QString& ADossier);

} // namespace zv
