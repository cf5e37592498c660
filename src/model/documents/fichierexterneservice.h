#pragma once
// The service through which every change of an external file goes: it keeps the record and the
// file on disk in step, and keeps the content a file had before its first change since the last
// save (in "_SysTransaction" of the base folder, one file per record number), so that RollBack can
// put it back. It answers inside the process only.

#include "proxies/servicebasetransactionnel.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace zv {

class IControleBase;
class TFluxSerialisable;
class TStream;
class TXiFichierExterne;

class IServiceFichierExterne : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
    // A record and its file with the content of AStream; a full path of 260 characters or more
    // raises "Le nom de fichier est trop long. Veuillez le renommer." before anything is created.
    virtual void CreerFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TStream* AStream,
                              uint32_t& ANumeroCree) = 0;
    // The record only.
    virtual void CreerEnregistrement(const QString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                     const QString& ACheckSum, uint32_t& ANumeroCree) = 0;
    // The record of a file already on disk; nothing when there is no such file.
    virtual void CreerEnregistrementFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TStream* AStream,
                                            uint32_t& ANumeroCree) = 0;
    virtual void ModifierNomFichier(uint32_t ANumeroFichierExterne, const QString& ANomFichierRelatif,
                                    bool ARenommageFichierPhysique) = 0;
    virtual void ModifierFichier(uint32_t ANumeroFichierExterne, TStream* AStream, bool AFichierPhysiqueSeulement) = 0;
    virtual bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TStream* AStream) = 0;
    virtual bool RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif,
                                         uint32_t AGenre) = 0;
    virtual void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) = 0;
    virtual void SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) = 0;
    virtual bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) = 0;
    virtual void SupprimerArticle(uint32_t ANumeroFichierExterne) = 0;
    virtual void SupprimerFichiersObsoletes() = 0;
    virtual void SupprimerRollBackInformations() = 0;
    virtual void RollBack() = 0;
    // A new stream positioned at 0 (none on failure, which raises).
    virtual void GetStreamFichier(uint32_t ANumeroFichierExterne, std::unique_ptr<TFluxSerialisable>& AStream) = 0;
    virtual void SynchroniserAvecFichierPhysique() = 0;
};

class TServiceFichierExterne : public TImplemente<TServiceBaseTransactionnel, IServiceFichierExterne> {
    ZV_CLASSE(TServiceFichierExterne, TServiceBaseTransactionnel)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AControle: the base's switches (the first one off asks for rollback copies).
    TServiceFichierExterne(TListeProxiesServicesInvocables* AProxies, TXiFichierExterne* ATable,
                           IControleBase* AControle, TBaseXi* ABaseXi)
        : TImplemente(AProxies, ABaseXi), FTable(ATable), FControle(AControle) {}

    void CreerFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TStream* AStream,
                      uint32_t& ANumeroCree) override;
    void CreerEnregistrement(const QString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                             const QString& ACheckSum, uint32_t& ANumeroCree) override;
    void CreerEnregistrementFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TStream* AStream,
                                    uint32_t& ANumeroCree) override;
    void ModifierNomFichier(uint32_t ANumeroFichierExterne, const QString& ANomFichierRelatif,
                            bool ARenommageFichierPhysique) override;
    void ModifierFichier(uint32_t ANumeroFichierExterne, TStream* AStream, bool AFichierPhysiqueSeulement) override;
    bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TStream* AStream) override;
    bool RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif,
                                 uint32_t AGenre) override;
    void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) override;
    void SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) override;
    bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) override;
    void SupprimerArticle(uint32_t ANumeroFichierExterne) override;
    void SupprimerFichiersObsoletes() override;
    void SupprimerRollBackInformations() override;
    void RollBack() override;
    void GetStreamFichier(uint32_t ANumeroFichierExterne, std::unique_ptr<TFluxSerialisable>& AStream) override;
    void SynchroniserAvecFichierPhysique() override {}

protected:
    void RecenserProxies() override;
    // Called before any content is written to disk; nothing here.
    virtual void AvantEcritureContenu(const QString& ANomFichierRelatif, TStream* AStream);

private:
    // The content to keep before a change, when the first switch is off and the file reads.
    std::unique_ptr<TFluxSerialisable> PrendreCopie(uint32_t ANumero);
    void GarderCopie(uint32_t ANumero, const std::unique_ptr<TFluxSerialisable>& ACopie);
    // The full path, resolved inside the kind's folder; raises when the path leaves it.
    QString CheminComplet(uint32_t AGenre, const QString& ACheminRelatif);
    void VerifierLongueur(uint32_t AGenre, const QString& ACheminRelatif);
    void EcrireContenu(const QString& ACheminComplet, TStream* AStream);

    TXiFichierExterne* FTable; // not owned
    IControleBase* FControle;  // not owned
};

// Registers the external-file service on AProxies, the local proxies of the base.
void RecenserServiceFichierExterne(TListeProxiesServicesInvocables* AProxies, TXiFichierExterne* ATable,
                                   IControleBase* AControle, TBaseXi* ABaseXi);

} // namespace zv
