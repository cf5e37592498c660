#pragma once
// Application settings files: the settings that belong to the installation, not to a base, in
// small XML files ".xcfg" shared by several processes (two instances of the program, the update
// client...):
//
//     <?xml version="1.0" encoding="UTF-8"?>
//     <ROOT VERSION="12.0.2.7">
//         <DernieresBasesLues VERSION="1">
//             <NbMaxBasesVisibles>10</NbMaxBasesVisibles>
//             ...
//
// One store owns one file: it loads it whole, hands out its sections (the children of the root,
// each owned by one part of the program) and writes it whole when one of them asks. To read:
// ChercherNoeud, and use the node only when found; to write: ObtenirNoeud (name, version, true),
// fill the node, then Sauvegarder. Every read and write of the file takes a lock shared by every
// process of the machine, named from the file's path (case ignored); the file is written under a
// temporary name and renamed, so that a reader never sees half a file.

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/types/version.h"
#include "foundation/xml/documentxml.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <memory>

namespace zv {

class TVerrouFichier;

// The settings an earlier version of the program saved, offered to a newer one until it saves
// its own (application/settings/recuperateurconfiguration.h).
class IRecuperateurConfiguration : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4A72542A-CF31-4827-B531-87124D317691}");
    // Keeps ADocument as the model of the running version.
    virtual void EnregistrerModele(const TDocumentXml& ADocument) = 0;
    // The model of the newest earlier version; null when there is none or it does not load.
    virtual void ChargerModele(std::unique_ptr<TDocumentXml>& ADocument) = 0;
};

class IPersistanceParametresApplicatif : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{82CD5F7D-0452-4735-A581-B3FB0563599B}");
    // Writes the document to the file, stamping the root with the application's version; false
    // when writing failed.
    virtual bool Sauvegarder() = 0;
    // Reloads the file. A missing or unreadable file gives an empty "ROOT" (nothing written); a
    // file that does not parse, or whose root is not "ROOT" (case ignored), is kept beside it as
    // "<file>.bak" and the store starts empty.
    virtual void Charger() = 0;
    // The root element. Nodes handed out stay valid until the next Charger or Reinitialiser.
    virtual TNoeudXml Racine() = 0;
    // The section the XPath ANom selects from the root, in the file's document, else in the
    // model of an earlier version (ADepuisModele). AVersion is its attribute "VERSION" (1 when
    // missing or not a number), unchanged when nothing is found.
    virtual bool ChercherNoeud(const QString& ANom, TNoeudXml& ANoeud, int32_t& AVersion, bool& ADepuisModele) = 0;
    // The section ANom for writing: with ARecreer an existing one is replaced by an empty one
    // placed last; a missing one is added last. A non-zero AVersion is written in "VERSION".
    virtual void ObtenirNoeud(const QString& ANom, int32_t AVersion, bool ARecreer, TNoeudXml& ANoeud) = 0;
    // The version that last saved the file; empty when not stamped. A piece that is not an
    // integer raises EConvertError.
    virtual void LireVersion(TypeVersion& AVersion) = 0;
    // Empties the document and saves it.
    virtual void Reinitialiser() = 0;
    virtual TypeNiveauDossierSpecial Niveau() = 0;
};

class IListePersistanceParametresApplicatif : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B2EA519B-0992-4FCB-A983-1B7EDE147D27}");
    // False, and APersistance emptied, when no store has that level.
    virtual bool Persistance(TypeNiveauDossierSpecial ANiveau, Ref<IPersistanceParametresApplicatif>& APersistance) = 0;
    // Under the store's own level; a second store of a level raises EListError.
    virtual void AjouterPersistance(IPersistanceParametresApplicatif* APersistance) = 0;
};

class TPersistanceParametresApplicatif : public TImplemente<TObjetInterfacable, IPersistanceParametresApplicatif> {
    ZV_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The file AChemin; an empty path is the program's file name with ".xcfg" beside the program,
    // a path ending with a separator a folder holding that name. Level NDS_Societe.
    TPersistanceParametresApplicatif(const QString& AChemin, IRecuperateurConfiguration* AModele);
    // "config.xcfg" in the folder Dossier (DW_Commun, ANiveau, both options, ANomFichier).
    TPersistanceParametresApplicatif(IDossierSpecial* ADossiers, TypeNiveauDossierSpecial ANiveau,
                                     const QString& ANomFichier, IRecuperateurConfiguration* AModele);
    // The program's file name with ".xcfg" in the working folder. Level NDS_Application.
    TPersistanceParametresApplicatif(IDossierSpecial* ADossiers, IRecuperateurConfiguration* AModele);
    ~TPersistanceParametresApplicatif() override;

    bool Sauvegarder() override;
    void Charger() override;
    TNoeudXml Racine() override;
    bool ChercherNoeud(const QString& ANom, TNoeudXml& ANoeud, int32_t& AVersion, bool& ADepuisModele) override;
    void ObtenirNoeud(const QString& ANom, int32_t AVersion, bool ARecreer, TNoeudXml& ANoeud) override;
    void LireVersion(TypeVersion& AVersion) override;
    void Reinitialiser() override;
    TypeNiveauDossierSpecial Niveau() override { return FNiveau; }

    const QString& Fichier() const noexcept { return FFichier; }
    // "Global\" and the MD5 of the path in lower case, 32 upper-case hexadecimal digits: the name
    // of the machine-wide lock, whose file is those digits with ".lock".
    const QString& NomVerrou() const noexcept { return FNomVerrou; }

private:
    void Initialiser(const QString& AFichier);
    void ContenuVide();

    Ref<IRecuperateurConfiguration> FModele;
    TypeNiveauDossierSpecial FNiveau = TypeNiveauDossierSpecial::NDS_Societe;
    std::unique_ptr<TDocumentXml> FDocument;
    std::unique_ptr<TDocumentXml> FDocumentModele;
    bool FModeleDemande = false;
    QString FFichier;
    QString FNomVerrou;
    std::unique_ptr<TVerrouFichier> FVerrou;
};

class TListePersistanceParametresApplicatif
    : public TImplemente<TObjetInterfacable, IListePersistanceParametresApplicatif> {
    ZV_CLASSE(TListePersistanceParametresApplicatif, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TListePersistanceParametresApplicatif() : TImplemente(true) {}

    bool Persistance(TypeNiveauDossierSpecial ANiveau, Ref<IPersistanceParametresApplicatif>& APersistance) override;
    void AjouterPersistance(IPersistanceParametresApplicatif* APersistance) override;

private:
    QMap<TypeNiveauDossierSpecial, Ref<IPersistanceParametresApplicatif>> FPersistances;
};

// The program's file name with the extension ".xcfg" ("zorvane.xcfg").
QString NomFichierParametresProgramme();

// Writes a settings document (the declaration, then the nodes as they stand) under a temporary
// name renamed over AFichier, readable and writable by the owner and the program's group; raises
// EErreurXml when it cannot be written.
void SauverDocumentParametres(const TDocumentXml& ADocument, const QString& AFichier);

} // namespace zv
